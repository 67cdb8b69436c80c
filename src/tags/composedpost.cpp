#include "tags/composedpost.h"

#include <algorithm>
#include <iomanip>
#include <utility>

#include "tags/overloaded.h"
#include "tags/tagsyntax.h"

namespace tags {

namespace {

constexpr std::string_view kMailto = "mailto:";

}  // namespace

Link linkOfAddress(std::string_view address)
{
    const bool mail = equalsIgnoringCase(address.substr(0, kMailto.size()), kMailto);
    return {std::string(mail ? address.substr(kMailto.size()) : address), mail};
}

Link linkOfTypedAddress(std::string_view address)
{
    Link link = linkOfAddress(address);
    link.mail = link.mail || (address.find('@') != std::string_view::npos &&
                              address.find('/') == std::string_view::npos);
    return link;
}

std::string linkedAddress(const Link& link)
{
    return link.mail ? std::string(kMailto) + link.address : link.address;
}

void ComposedPost::appendText(std::string_view text, const RunStyle& style, const std::optional<Link>& link)
{
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        appendRun(text.substr(0, end), style, link);
        if (end == std::string_view::npos)
            break;
        appendBreak();
        const std::size_t length = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1;
        text.remove_prefix(end + length);
    }
}

void ComposedPost::appendRun(std::string_view text, const RunStyle& style, const std::optional<Link>& link)
{
    if (text.empty())
        return;
    if (!m_items.empty())
        if (auto* last = std::get_if<TextRun>(&m_items.back()); last && last->style == style && last->link == link) {
            last->text += text;
            return;
        }
    m_items.emplace_back(TextRun{std::string(text), style, link});
}

void ComposedPost::appendImage(std::string_view address, const std::optional<Link>& link)
{
    m_items.emplace_back(PostImage{std::string(address), link});
}

void ComposedPost::appendBreak()
{
    m_items.emplace_back(PostBreak{});
    ++m_breaks;
}

namespace {

bool sameQuote(const Quote& a, const Quote& b)
{
    return a.name == b.name && a.kept == b.kept && a.keptOn == b.keptOn;
}

// The shape in its one form: "starts" and itemGoesOn said only where they tell something,
// on a block that the line before has too, inside blocks that go on from it.
LineShape normalised(LineShape shape, const LineShape& before)
{
    bool goesOn = true;  // every block outside goes on from the line before
    for (std::size_t level = 0; level < shape.quotes.size(); ++level) {
        Quote& quote = shape.quotes[level];
        if (quote.kept.empty())
            quote.keptOn = Dialect::Plain;
        const bool sameAbove = goesOn && level < before.quotes.size() && sameQuote(before.quotes[level], quote);
        quote.starts = quote.starts && sameAbove;
        goesOn = sameAbove && !quote.starts;
    }
    goesOn = goesOn && shape.quotes.size() == before.quotes.size();
    for (std::size_t level = 0; level < shape.lists.size(); ++level) {
        ListLevel& list = shape.lists[level];
        const bool sameAbove = goesOn && level < before.lists.size() && before.lists[level].kind == list.kind;
        list.starts = list.starts && sameAbove;
        goesOn = sameAbove && !list.starts;
    }
    shape.itemGoesOn = shape.itemGoesOn && goesOn && !shape.lists.empty() && shape.lists.size() <= before.lists.size();
    if (shape.rule) {  // a rule is no code, nor aligned
        shape.code = false;
        shape.alignment = Alignment::Left;
    }
    if (!shape.code)
        shape.codeKept.clear();
    return shape;
}

}  // namespace

void ComposedPost::shapeLine(const LineShape& shape)
{
    if (!m_shapes.empty() && m_shapes.back().line == m_breaks)
        m_shapes.pop_back();
    const LineShape kept = normalised(shape, m_breaks == 0 ? LineShape{} : shapeOf(m_breaks - 1));
    if (kept != LineShape{})
        m_shapes.push_back({m_breaks, kept});
}

void ComposedPost::dropEmptyLastLines()
{
    while (!m_items.empty() && std::holds_alternative<PostBreak>(m_items.back()) &&
           shapeOf(m_breaks) == LineShape{}) {
        m_items.pop_back();
        --m_breaks;
        if (shapeOf(m_breaks) != LineShape{})
            break;
    }
}

const LineShape& ComposedPost::shapeOf(std::size_t line) const
{
    static const LineShape kNone;
    const auto at = std::lower_bound(m_shapes.begin(), m_shapes.end(), line,
                                     [](const ShapedLine& shaped, std::size_t wanted) { return shaped.line < wanted; });
    return at != m_shapes.end() && at->line == line ? at->shape : kNone;
}

std::ostream& operator<<(std::ostream& out, const RunStyle& style)
{
    constexpr const char* kUnits[] = {"level", "%", "px", "pt", "/100 em", "keyword", "smf level"};
    out << "RunStyle{";
    if (style.color)
        out << '#' << std::uppercase << std::hex << std::setw(6) << std::setfill('0') << *style.color << std::dec;
    else
        out << "no colour";
    if (style.size)
        out << ", " << style.size->number << ' ' << kUnits[int(style.size->unit)];
    for (const auto& [chosen, name] : {std::pair{style.bold, ", b"}, std::pair{style.italic, ", i"},
                                       std::pair{style.underline, ", u"}, std::pair{style.strike, ", s"}})
        if (chosen)
            out << name;
    return out << '}';
}

std::ostream& operator<<(std::ostream& out, const ComposedPost& post)
{
    const auto link = [&](const std::optional<Link>& link) {
        if (link)
            out << (link->mail ? " mail " : " link ") << '"' << link->address << '"';
    };
    out << "ComposedPost{";
    for (const PostItem& item : post.items())
        std::visit(Overloaded{
                       [&](const TextRun& run) {
                           out << "\n  \"" << run.text << "\" " << run.style;
                           link(run.link);
                       },
                       [&](const PostImage& image) {
                           out << "\n  image \"" << image.address << '"';
                           link(image.link);
                       },
                       [&](const PostBreak&) { out << "\n  break"; },
                   },
                   item);
    for (const ComposedPost::ShapedLine& shaped : post.shapedLines()) {
        const LineShape& shape = shaped.shape;
        out << "\n  line " << shaped.line << ':';
        for (const Quote& quote : shape.quotes)
            out << (quote.starts ? " new" : "") << " quote \"" << quote.name << '"' << quote.kept;
        for (const ListLevel& list : shape.lists)
            out << (list.starts ? " new" : "") << (list.kind == ListKind::Bullet ? " bullets" : " numbers");
        if (shape.itemGoesOn)
            out << " (item goes on)";
        if (shape.code)
            out << " code" << shape.codeKept;
        if (shape.alignment != Alignment::Left)
            out << (shape.alignment == Alignment::Centre ? " centred" : " right");
        if (shape.rule)
            out << " rule";
    }
    return out << '}';
}

}  // namespace tags
