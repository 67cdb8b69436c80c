#include "tags/postwriter.h"

#include "tags/ascii.h"
#include "tags/bbcodescanner.h"
#include "tags/blockmarkup.h"
#include "tags/boardreading.h"
#include "tags/boardsizes.h"
#include "tags/markupvalues.h"
#include "tags/charref.h"
#include "tags/forumcount.h"
#include "tags/markup.h"
#include "tags/overloaded.h"
#include "tags/tagsyntax.h"
#include "tags/utf8.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace tags {

namespace {

// The attributes a run's style gives, in the order they nest when their stretches are alike.
enum Slot { kColour, kSize, kBold, kItalic, kUnderline, kStrike, kSlotCount };

using SlotValues = std::array<std::optional<std::uint32_t>, kSlotCount>;

// An element open in the markup: the attributes it holds and its closing tag.
struct OpenElement {
    unsigned slots;  // bit per Slot
    SlotValues values;
    std::string close;
};

void appendEscaped(std::string& out, std::string_view text, bool attribute)
{
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"':
            if (attribute) {
                out += "&quot;";
                break;
            }
            [[fallthrough]];
        default: out += c;
        }
    }
}

// Whether BBCode's "[name=value]" gives back value as it is.
bool bbcodeValueKept(std::string_view value)
{
    if (value.find(']') != std::string_view::npos)
        return false;
    if (!value.empty() && (ascii::isBlank(value.front()) || ascii::isBlank(value.back())))
        return false;
    return !(value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front());
}

class Writer final {
public:
    // kept: the kept form, span HTML with every size as the post holds it.
    Writer(const ComposedPost& post, Dialect dialect, int largestPercent, bool kept = false)
        : m_post(post), m_items(post.items()), m_dialect(dialect), m_syntax(syntaxOf(dialect)),
          m_largestPercent(largestPercent), m_kept(kept)
    {
    }

    WrittenPost write()
    {
        m_out.reserve(m_items.size() * 16);
        if (m_post.shapedLines().empty())
            writeItems(0, m_items.size());
        else
            writeBlocks();
        checkTypedMarkup();
        checkForumChanges();
        return {std::move(m_out), m_unexpressed};
    }

private:
    // A block a line stands in, as it is opened and closed around the lines in it.
    struct Container {
        enum class Kind { Quote, List, Item, Align, Code, Rule } kind;
        const Quote* quote = nullptr;
        ListKind list = ListKind::Bullet;
        Alignment alignment = Alignment::Left;
        std::string_view codeKept;
        bool fresh = false;  // begins on this line, whatever was open before
        int items = 0;       // a list's items so far
        std::size_t from = 0;  // the line it opened on

        bool sameAs(const Container& other) const
        {
            if (kind != other.kind)
                return false;
            switch (kind) {
            case Kind::Quote:
                return quote->name == other.quote->name && quote->kept == other.quote->kept &&
                       quote->keptOn == other.quote->keptOn;
            case Kind::List:
                return list == other.list;
            case Kind::Align:
                return alignment == other.alignment;
            case Kind::Code:
                return codeKept == other.codeKept;
            default:
                return true;
            }
        }
    };

    static std::vector<Container> pathOf(const LineShape& shape)
    {
        using Kind = Container::Kind;
        std::vector<Container> path;
        for (const Quote& quote : shape.quotes)
            path.push_back({.kind = Kind::Quote, .quote = &quote, .fresh = quote.starts});
        for (std::size_t level = 0; level < shape.lists.size(); ++level) {
            path.push_back({.kind = Kind::List, .list = shape.lists[level].kind, .fresh = shape.lists[level].starts});
            path.push_back({.kind = Kind::Item, .fresh = level + 1 == shape.lists.size() && !shape.itemGoesOn});
        }
        if (shape.alignment != Alignment::Left)
            path.push_back({.kind = Kind::Align, .alignment = shape.alignment});
        if (shape.code)
            path.push_back({.kind = Kind::Code, .codeKept = shape.codeKept});
        if (shape.rule)
            path.push_back({.kind = Kind::Rule, .fresh = true});
        return path;
    }

    // Lines in blocks: lines that stand in the same blocks are written together, as a post
    // of no blocks is; between the others the blocks that end are closed and those that begin
    // opened, with the board's line break between them where it has one.
    void writeBlocks()
    {
        std::vector<std::size_t> lineStarts{0};
        for (std::size_t at = 0; at < m_items.size(); ++at)
            if (std::holds_alternative<PostBreak>(m_items[at]))
                lineStarts.push_back(at + 1);
        const auto lineEnd = [&](std::size_t line) {
            return line + 1 < lineStarts.size() ? lineStarts[line + 1] - 1 : m_items.size();
        };
        std::vector<Container> open;
        m_closedBefore.assign(lineStarts.size(), false);
        std::size_t groupFrom = 0;
        for (std::size_t line = 0; line < lineStarts.size(); ++line) {
            std::vector<Container> path = pathOf(m_post.shapeOf(line));
            std::size_t kept = 0;
            while (kept < open.size() && kept < path.size() && !path[kept].fresh && path[kept].sameAs(open[kept]))
                ++kept;
            const bool together = kept == open.size() && kept == path.size() && !(plain() && !open.empty());
            if (line > 0 && together)
                continue;
            if (line > 0)
                writeGroup(lineStarts[groupFrom], lineEnd(line - 1), open);
            const bool closes = kept < open.size();
            m_closedBefore[line] = closes;
            for (std::size_t i = open.size(); i-- > kept;) {
                checkEmptyEdges(open[i], line - 1, lineStarts, lineEnd);
                closeContainer(open[i]);
            }
            // A rule the board does not show leaves no line behind.
            const bool ruleLeftOut = !path.empty() && path.back().kind == Container::Kind::Rule && !ruleTag(m_dialect);
            // HTML has no line break around a block, but an empty line before one is a line.
            const bool emptyLineBefore = line > 0 && lineStarts[line - 1] == lineEnd(line - 1) && !closes;
            if (line > 0 && !ruleLeftOut &&
                (lineBreakBetween(kept == 0 ? nullptr : &open[kept - 1]) || (html() && emptyLineBefore)))
                m_out += '\n';
            open.resize(kept);
            for (std::size_t i = kept; i < path.size(); ++i) {
                open.push_back(path[i]);
                open.back().from = line;
                openContainer(open);
            }
            groupFrom = line;
        }
        writeGroup(lineStarts[groupFrom], lineEnd(lineStarts.size() - 1), open);
        for (std::size_t i = open.size(); i-- > 0;) {
            checkEmptyEdges(open[i], lineStarts.size() - 1, lineStarts, lineEnd);
            closeContainer(open[i]);
        }
    }

    // A block's empty first or last line, which a BBCode board takes off with the line break
    // beside its tag; in HTML a block of one empty line, which shows nothing.
    void checkEmptyEdges(const Container& container, std::size_t last, const std::vector<std::size_t>& lineStarts,
                         const auto& lineEnd)
    {
        if (container.kind == Container::Kind::Rule || plain())
            return;
        const auto empty = [&](std::size_t line) { return lineStarts[line] == lineEnd(line); };
        // A list keeps an empty item: its tag stands for it. But in HTML the line break before
        // the next item's tag, or the list's end, is the line's end: an item of more lines
        // loses an empty last one.
        if (container.kind == Container::Kind::Item && html() && container.from != last && empty(last))
            lack(Unexpressed::EmptyBlockLine);
        if (container.kind == Container::Kind::List || container.kind == Container::Kind::Item)
            return;
        // HTML shows no empty line right after a block inside it, either.
        if (bbcode() ? empty(container.from) || empty(last)
                     : empty(last) && (container.from == last || m_closedBefore[last]))
            lack(Unexpressed::EmptyBlockLine);
    }

    // Whether the board has a line break where blocks end or begin inside `inside` (none: at
    // the top of the post): BBCode keeps the post's own line breaks around a block, but list
    // items follow one another; HTML starts a block on a line of its own anyway.
    bool lineBreakBetween(const Container* inside) const
    {
        if (plain())
            return true;
        if (html())
            return false;
        return !inside || (inside->kind != Container::Kind::List && inside->kind != Container::Kind::Item);
    }

    void openContainer(std::vector<Container>& open)
    {
        using Kind = Container::Kind;
        Container& container = open.back();
        switch (container.kind) {
        case Kind::Quote: {
            const QuoteTag tag = m_kept ? keptQuoteTag(*container.quote) : quoteOpen(m_dialect, *container.quote);
            m_out += tag.open;
            if (tag.nameAsLine) {
                if (bbcode())
                    lack(Unexpressed::QuoteNameAsLine);
                writeLinePrefix(open, false);
                writeText(quoteNameLine(*container.quote));
                m_out += '\n';
            }
            break;
        }
        case Kind::List:
            m_out += listOpen(m_dialect, container.list);
            break;
        case Kind::Item:
            m_out += itemOpen(m_dialect);
            if (open.size() >= 2)
                ++open[open.size() - 2].items;
            break;
        case Kind::Align:
            if (const auto tags = alignTags(m_dialect, container.alignment))
                m_out += tags->open;
            else
                lack(Unexpressed::Alignment);
            break;
        case Kind::Code:
            if (m_kept && !container.codeKept.empty()) {
                m_out += "<pre data-kept=\"";
                appendEscaped(m_out, container.codeKept, true);
                m_out += "\">";
            } else {
                m_out += codeOpen(m_dialect, container.codeKept);
            }
            break;
        case Kind::Rule:
            if (const auto rule = ruleTag(m_dialect))
                m_out += *rule;
            else
                lack(Unexpressed::Rule);
            break;
        }
    }

    void closeContainer(const Container& container)
    {
        using Kind = Container::Kind;
        switch (container.kind) {
        case Kind::Quote:
            m_out += quoteClose(m_dialect);
            break;
        case Kind::List:
            m_out += listClose(m_dialect, container.list);
            break;
        case Kind::Item:
            m_out += itemClose(m_dialect);
            break;
        case Kind::Align:
            if (const auto tags = alignTags(m_dialect, container.alignment))
                m_out += tags->close;
            break;
        case Kind::Code:
            m_out += codeClose(m_dialect);
            break;
        case Kind::Rule:
            break;
        }
    }

    // The kept form's quote: its name and what a board's reading kept, in attributes of its own.
    QuoteTag keptQuoteTag(const Quote& quote) const
    {
        std::string tag = "<blockquote";
        for (const auto& [name, value] : {std::pair{"data-name", std::string_view(quote.name)},
                                          std::pair{"data-kept", std::string_view(quote.kept)}})
            if (!value.empty()) {
                tag += std::string(" ") + name + "=\"";
                appendEscaped(tag, value, true);
                tag += '"';
            }
        if (!quote.kept.empty())
            tag += " data-kept-on=\"" + std::to_string(int(quote.keptOn)) + '"';
        return {tag + '>', false};
    }

    // The no-tags board's marks at a line's start: "> " a quote, and an item's bullet or
    // number (an item of a list inside another one stepped in by a full-width space).
    void writeLinePrefix(const std::vector<Container>& open, bool item)
    {
        if (!plain())
            return;
        int depth = 0;
        for (const Container& container : open)
            if (container.kind == Container::Kind::Quote)
                m_out += "> ";
            else if (container.kind == Container::Kind::List)
                ++depth;
        if (!item || open.size() < 2 || open.back().kind != Container::Kind::Item || !open.back().fresh)
            return;
        for (int step = 1; step < depth; ++step)
            m_out += "\u3000";
        const Container& list = open[open.size() - 2];
        m_out += list.list == ListKind::Bullet ? std::string("\u30fb") : std::to_string(list.items) + ". ";
    }

    // The items of lines that stand in the same blocks.
    void writeGroup(std::size_t begin, std::size_t end, std::vector<Container>& open)
    {
        writeLinePrefix(open, true);
        if (!open.empty() && open.back().kind == Container::Kind::Code)
            writeCode(begin, end);
        else
            writeItems(begin, end);
        if (!open.empty() && open.back().kind == Container::Kind::Item)
            open.back().fresh = false;  // the item's bullet is written
    }

    // Code: its text exactly as typed, in no style, the board's own escapes alone (HTML's);
    // an image in it is left out.
    void writeCode(std::size_t begin, std::size_t end)
    {
        for (std::size_t at = begin; at < end; ++at) {
            if (const auto* run = std::get_if<TextRun>(&m_items[at])) {
                const std::size_t start = m_out.size();
                if (html())
                    appendEscaped(m_out, run->text, false);
                else
                    m_out += run->text;
                if (bbcode() && findIgnoringCase(std::string_view(m_out).substr(start), "[/code]") != std::string_view::npos)
                    lack(Unexpressed::TextAsMarkup);
            } else if (std::holds_alternative<PostImage>(m_items[at])) {
                lack(Unexpressed::Image);
            } else {
                m_out += '\n';
            }
        }
    }

    void writeItems(std::size_t from, std::size_t to)
    {
        // Segments of one link; a line break between two of them belongs to neither.
        for (std::size_t at = from; at < to;) {
            if (std::holds_alternative<PostBreak>(m_items[at])) {
                m_out += '\n';
                ++at;
                continue;
            }
            const std::optional<Link> link = linkOf(m_items[at]);
            std::size_t end = at + 1;
            for (std::size_t next = end; next < to; ++next) {
                if (std::holds_alternative<PostBreak>(m_items[next]))
                    continue;
                if (linkOf(m_items[next]) != link)
                    break;
                end = next + 1;
            }
            segment(at, end, link);
            at = end;
        }
    }

    static std::optional<Link> linkOf(const PostItem& item)
    {
        if (const auto* run = std::get_if<TextRun>(&item))
            return run->link;
        if (const auto* image = std::get_if<PostImage>(&item))
            return image->link;
        return std::nullopt;
    }

    void lack(Unexpressed what) { m_unexpressed |= unsigned(what); }

    bool html() const { return m_syntax.family == MarkupFamily::Html; }
    bool bbcode() const { return m_syntax.family == MarkupFamily::BBCode; }
    bool plain() const { return m_syntax.family == MarkupFamily::None; }

    // The link's address as the dialect writes it; none when it cannot hold it.
    std::optional<std::string> linkAddress(const Link& link)
    {
        if (plain()) {
            lack(Unexpressed::Link);
            return std::nullopt;
        }
        if (bbcode() && !bbcodeValueKept(link.address)) {
            lack(Unexpressed::Link);
            return std::nullopt;
        }
        std::string address;
        if (html())
            appendEscaped(address, link.address, true);
        else
            address = link.address;
        return address;
    }

    void segment(std::size_t begin, std::size_t end, const std::optional<Link>& link)
    {
        std::optional<std::string> address = link ? linkAddress(*link) : std::nullopt;
        if (address)
            m_out += linkOpen(m_syntax, *address, link->mail);
        styledStretch(begin, end);
        if (address)
            m_out += linkClose(m_syntax, link->mail);
        if (link && plain()) {
            // The no-tags board writes the address after the link's text.
            const bool text = std::any_of(m_items.begin() + std::ptrdiff_t(begin), m_items.begin() + std::ptrdiff_t(end),
                                          [](const PostItem& item) { return std::holds_alternative<TextRun>(item); });
            if (text && !link->address.empty())
                m_out += ' ';
            m_out += link->address;
        }
    }

    // What each of a run's attributes is written as in this dialect; none for what is not
    // written. A size is held in its slot as its unit and number.
    SlotValues valuesOf(const RunStyle& style)
    {
        SlotValues values;
        if (plain()) {
            if (style.color)
                lack(Unexpressed::Colour);
            if (style.size)
                lack(Unexpressed::Size);
            for (const auto& [chosen, what] : {std::pair{style.bold, Unexpressed::Bold},
                                               std::pair{style.italic, Unexpressed::Italic},
                                               std::pair{style.underline, Unexpressed::Underline},
                                               std::pair{style.strike, Unexpressed::Strike}})
                if (chosen)
                    lack(what);
            return values;
        }
        if (style.color)
            values[kColour] = *style.color & 0xFFFFFFu;
        if (style.size && m_kept) {
            values[kSize] = packedSize(*style.size);
        } else if (style.size) {
            const BoardSize written = sizeOnBoard(*style.size, m_dialect, m_largestPercent);
            if (written.aboveLargest)
                lack(Unexpressed::LargerSize);
            else if (written.size)
                values[kSize] = packedSize(*written.size);
        }
        if (style.strike && m_syntax.strike.empty())
            lack(Unexpressed::Strike);
        const std::array chosen{style.bold, style.italic, style.underline, style.strike && !m_syntax.strike.empty()};
        for (int slot = kBold; slot < kSlotCount; ++slot)
            if (chosen[std::size_t(slot - kBold)])
                values[std::size_t(slot)] = 1;
        return values;
    }

    // The element that sets the slots given (colour and size together only in HTML) to values.
    Markup elementOf(unsigned slots, const SlotValues& values) const
    {
        RunStyle style;
        if (slots & (1u << kColour))
            style.color = values[kColour];
        if (slots & (1u << kSize))
            style.size = unpackedSize(*values[kSize]);
        style.bold = slots & (1u << kBold);
        style.italic = slots & (1u << kItalic);
        style.underline = slots & (1u << kUnderline);
        style.strike = slots & (1u << kStrike);
        if (m_kept && style.size &&
            (style.size->unit == SizeValue::Unit::Level || style.size->unit == SizeValue::Unit::SmfLevel))
            return keptSizeMarkup(style);
        return lookMarkup(style, m_dialect);
    }

    // A span of a size no CSS size holds: its pixels, and the size itself in data-size.
    Markup keptSizeMarkup(RunStyle style) const
    {
        const SizeValue size = *style.size;
        style.size = SizeValue{SizeValue::Unit::Pixels, pixelsOf(size)};
        Markup markup = lookMarkup(style, m_dialect);
        const std::string kept = std::string(" ") + std::string(kKeptSizeAttribute) + "=\"" +
                                 (size.unit == SizeValue::Unit::SmfLevel ? "smf " : "level ") +
                                 std::to_string(size.number) + '"';
        markup.open.insert(markup.open.find('>'), kept);
        return markup;
    }

    void writeText(std::string_view text)
    {
        const std::size_t start = m_out.size();
        if (html())
            appendEscaped(m_out, text, false);
        else
            m_out += text;
        m_texts.emplace_back(start, m_out.size());
    }

    void writeImage(const PostImage& image)
    {
        if (plain()) {
            lack(Unexpressed::Image);
            if (!image.link)
                m_out += image.address;
            return;
        }
        // The board ends the image at the first closing tag: an address that holds one cannot
        // be written.
        if (bbcode() && BBCodeScanner::CloserSearch(m_syntax.image).from(image.address, 0) != std::string_view::npos) {
            lack(Unexpressed::Image);
            return;
        }
        // MyBB pairs a [size] or [color] with the first closing tag after it, in an address too.
        if (m_syntax.closerNeeded && image.address.find("[/") != std::string::npos) {
            lack(Unexpressed::Image);
            return;
        }
        std::string address;
        if (html())
            appendEscaped(address, image.address, true);
        else
            address = image.address;
        m_out += imageTag(m_syntax, address);
    }

    void writeBetween(const PostItem& item)
    {
        if (const auto* image = std::get_if<PostImage>(&item))
            writeImage(*image);
        else
            m_out += '\n';
    }

    // The items of one link: each attribute opened once around its stretch of runs; images
    // and line breaks go inside whatever holds over them.
    void styledStretch(std::size_t begin, std::size_t end)
    {
        std::vector<std::size_t> runs;  // the items that are runs
        std::vector<SlotValues> values;
        for (std::size_t at = begin; at < end; ++at)
            if (const auto* run = std::get_if<TextRun>(&m_items[at])) {
                runs.push_back(at);
                values.push_back(valuesOf(run->style));
            }
        // Where each slot's value holds on to, in bytes of text from the run's start.
        const std::size_t count = runs.size();
        std::vector<std::size_t> textEnd(count + 1, 0);  // bytes of text before run i
        for (std::size_t i = 0; i < count; ++i)
            textEnd[i + 1] = textEnd[i] + std::get<TextRun>(m_items[runs[i]]).text.size();
        std::vector<std::array<std::size_t, kSlotCount>> lastRun(count);
        for (std::size_t i = count; i-- > 0;)
            for (std::size_t slot = 0; slot < kSlotCount; ++slot)
                lastRun[i][slot] =
                    i + 1 < count && values[i][slot] && values[i + 1][slot] == values[i][slot] ? lastRun[i + 1][slot] : i;

        std::vector<OpenElement> open;
        const auto closeFrom = [&](std::size_t index) {
            while (open.size() > index) {
                m_out += open.back().close;
                open.pop_back();
            }
        };
        std::size_t at = begin;
        for (std::size_t i = 0; i < count; ++i) {
            // Close what does not hold over this run, and what was opened inside it.
            std::size_t keep = 0;
            while (keep < open.size() && std::all_of(std::begin(kSlots), std::end(kSlots), [&](std::size_t slot) {
                       return !(open[keep].slots & (1u << slot)) || open[keep].values[slot] == values[i][slot];
                   }))
                ++keep;
            closeFrom(keep);
            for (; at < runs[i]; ++at)
                writeBetween(m_items[at]);

            unsigned held = 0;
            for (const OpenElement& element : open)
                held |= element.slots;
            std::vector<std::size_t> needed;
            for (std::size_t slot = 0; slot < kSlotCount; ++slot)
                if (values[i][slot] && !(held & (1u << slot)))
                    needed.push_back(slot);
            // The longest stretch outside; alike ones in the slots' order.
            std::stable_sort(needed.begin(), needed.end(), [&](std::size_t a, std::size_t b) {
                return textEnd[lastRun[i][a] + 1] > textEnd[lastRun[i][b] + 1];
            });
            for (std::size_t n = 0; n < needed.size(); ++n) {
                unsigned slots = 1u << needed[n];
                // HTML writes a colour and a size that hold over the same runs in one element.
                if (html() && needed[n] == kColour && n + 1 < needed.size() && needed[n + 1] == kSize &&
                    lastRun[i][kColour] == lastRun[i][kSize]) {
                    slots |= 1u << kSize;
                    ++n;
                }
                const Markup markup = elementOf(slots, values[i]);
                m_out += markup.open;
                open.push_back({slots, values[i], markup.close});
            }
            writeText(std::get<TextRun>(m_items[runs[i]]).text);
            at = runs[i] + 1;
        }
        closeFrom(0);
        for (; at < end; ++at)
            writeBetween(m_items[at]);
    }

    // A "[" of a text that, with what follows it, makes a tag the board reads or takes in
    // markup written after the text; on the no-tags board, a character reference.
    void checkTypedMarkup()
    {
        std::size_t close = 0;  // the first "]" at or after the last place looked from
        bool searched = false;
        for (const auto& [start, end] : m_texts) {
            for (std::size_t at = start; at < end; ++at) {
                if (plain() && m_out[at] == '&' && readCharacterReference(std::string_view(m_out).substr(at)))
                    return lack(Unexpressed::TextAsMarkup);
                if (!bbcode() || m_out[at] != '[')
                    continue;
                const std::size_t nameAt = at + 1 < m_out.size() && m_out[at + 1] == '/' ? at + 2 : at + 1;
                if (nameAt >= m_out.size() || !ascii::isLetter(m_out[nameAt]))
                    continue;
                if (!searched || (close != std::string::npos && close < nameAt)) {
                    close = m_out.find(']', nameAt);
                    searched = true;
                }
                if (close == std::string::npos)
                    continue;
                if (close >= end)
                    return lack(Unexpressed::TextAsMarkup);
                std::string_view name = std::string_view(m_out).substr(nameAt, close - nameAt);
                name = name.substr(0, name.find('='));
                if (readElement(m_syntax, name))
                    return lack(Unexpressed::TextAsMarkup);
                at = close;
            }
        }
    }

    // What the forum the post goes to changes of it on its way in.
    void checkForumChanges()
    {
        const std::string_view out = m_out;
        if (m_dialect == Dialect::MyBB && !out.empty()) {
            if (trimmedByMyBB(utf8::decode(out, 0).code) ||
                trimmedByMyBB(utf8::decode(out, utf8::startBefore(out, out.size())).code))
                lack(Unexpressed::Trimmed);
            for (const auto& [start, end] : m_texts)
                if (decimalReferenceIn(out.substr(start, end - start)))
                    lack(Unexpressed::ReferenceShown);
        }
        if (m_dialect == Dialect::Smf) {
            bool astralBefore = false;  // the character before is beyond U+FFFF
            for (std::size_t at = 0; at < out.size();) {
                const utf8::Decoded c = utf8::decode(out, at);
                if (c.code > 0xFFFF)
                    lack(Unexpressed::AstralReference);
                if (c.code == 0x200D && astralBefore && at + c.length < out.size() &&
                    utf8::decode(out, at + c.length).code > 0xFFFF)
                    lack(Unexpressed::JoinerReplaced);
                astralBefore = c.code > 0xFFFF;
                at += c.length;
            }
        }
    }

    // "&#" digits ";", which MyBB lets through to the page as a reference.
    static bool decimalReferenceIn(std::string_view text)
    {
        for (std::size_t at = text.find("&#"); at != std::string_view::npos; at = text.find("&#", at + 2)) {
            std::size_t end = at + 2;
            while (end < text.size() && ascii::isDigit(text[end]))
                ++end;
            if (end > at + 2 && end < text.size() && text[end] == ';')
                return true;
        }
        return false;
    }

    static constexpr std::array<std::size_t, kSlotCount> kSlots{kColour, kSize, kBold, kItalic, kUnderline, kStrike};

    const ComposedPost& m_post;
    const std::vector<PostItem>& m_items;
    Dialect m_dialect;
    const TagSyntax& m_syntax;
    int m_largestPercent;
    bool m_kept;
    std::vector<bool> m_closedBefore;  // by line: a block closed right before it
    std::string m_out;
    unsigned m_unexpressed = 0;
    std::vector<std::pair<std::size_t, std::size_t>> m_texts;  // where the runs' texts stand in m_out
};

}  // namespace

WrittenPost writeComposedPost(const ComposedPost& post, Dialect dialect, int largestPercent)
{
    return Writer(post, dialect, largestPercent).write();
}

std::string writeKeptForm(const ComposedPost& post)
{
    return Writer(post, Dialect::SpanHtml, kLargestPercentRange.highest, true).write().text;
}

WrittenPost writeComposedPost(const ComposedPost& post, const Board& board)
{
    return writeComposedPost(post, board.dialect, board.largestPercent);
}

}  // namespace tags
