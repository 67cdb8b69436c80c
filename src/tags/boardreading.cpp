#include "tags/boardreading.h"

#include "tags/ascii.h"
#include "tags/boardsizes.h"
#include "tags/bbcodescanner.h"
#include "tags/charref.h"
#include "tags/composedpost.h"
#include "tags/htmlscanner.h"
#include "tags/tagsyntax.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace tags {

namespace {

// Elements open at once beyond this many are left out: it keeps the work of each tag
// bounded, whatever the post holds.
constexpr std::size_t kMostOpen = 64;

// What an open element gives the text inside it.
struct Open {
    const ElementName* element;
    std::optional<std::uint32_t> colour;
    std::optional<SizeValue> size;
    std::optional<bool> bold;  // a span's font-weight may also take bold away
    std::optional<bool> italic;
    bool underline = false;
    bool strike = false;
    bool link = false;  // an anchor with an address
    std::string address;
    std::size_t linkNumber = 0;
};

// A span's style="...": the declarations a board lets through.
void readStyle(std::string_view style, Open& open)
{
    while (!style.empty()) {
        const std::size_t semicolon = style.find(';');
        const std::string_view declaration = style.substr(0, semicolon);
        style = semicolon == std::string_view::npos ? std::string_view() : style.substr(semicolon + 1);
        const std::size_t colon = declaration.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string_view property = trimmed(declaration.substr(0, colon));
        const std::string_view value = trimmed(declaration.substr(colon + 1));
        const auto is = [](std::string_view a, std::string_view b) { return equalsIgnoringCase(a, b); };
        if (is(property, "color")) {
            open.colour = readColour(value);
        } else if (is(property, "font-size")) {
            open.size = readCssSize(value);
        } else if (is(property, "font-weight")) {
            if (is(value, "bold") || is(value, "bolder") || is(value, "700") || is(value, "800") ||
                is(value, "900"))
                open.bold = true;
            else if (is(value, "normal") || is(value, "lighter") || is(value, "400"))
                open.bold = false;
        } else if (is(property, "font-style")) {
            if (is(value, "italic") || is(value, "oblique"))
                open.italic = true;
            else if (is(value, "normal"))
                open.italic = false;
        } else if (is(property, "text-decoration") || is(property, "text-decoration-line")) {
            // A decoration goes on over the text inside, whatever is said there.
            for (std::size_t at = 0; at < value.size();) {
                const std::size_t blank = value.find(' ', at);
                const std::string_view word = value.substr(at, blank - at);
                open.underline |= is(word, "underline");
                open.strike |= is(word, "line-through");
                at = blank == std::string_view::npos ? value.size() : blank + 1;
            }
        }
    }
}

// What a copied page holds besides the span board's elements: elements whose content a
// browser does not show, and elements that stand on lines of their own.
constexpr std::array<std::string_view, 5> kUnshown{"head", "style", "script", "title", "template"};
constexpr std::array<std::string_view, 18> kBlocks{
    "p", "div", "li", "tr", "h1", "h2", "h3", "h4", "h5", "h6",
    "blockquote", "pre", "table", "ul", "ol", "dt", "dd", "hr",
};

// The other names a copied page gives the span board's elements. Each is read as the board's
// own element, so that a closing tag of either name closes it; a font is a span of its colour.
struct OtherName {
    std::string_view name;
    std::string_view boardName;
};
constexpr std::array kOtherNames{
    OtherName{"strong", "b"}, OtherName{"em", "i"},  OtherName{"ins", "u"},
    OtherName{"strike", "s"}, OtherName{"del", "s"}, OtherName{"font", "span"},
};

bool listed(std::span<const std::string_view> names, std::string_view name)
{
    return std::any_of(names.begin(), names.end(),
                       [&](std::string_view listedName) { return equalsIgnoringCase(listedName, name); });
}

std::string_view boardNameOf(std::string_view name)
{
    for (const OtherName& other : kOtherNames)
        if (equalsIgnoringCase(other.name, name))
            return other.boardName;
    return name;
}

// The copied part of a clipboard's HTML: between the marks a copy carries, else the body's
// content, else all of it.
std::string_view copiedPart(std::string_view html)
{
    constexpr std::string_view kStart = "<!--StartFragment-->";
    constexpr std::string_view kEnd = "<!--EndFragment-->";
    const auto upTo = [&](std::size_t from, std::string_view end) {
        const std::size_t at = findIgnoringCase(html, end, from);
        return html.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from);
    };
    if (const std::size_t start = findIgnoringCase(html, kStart); start != std::string_view::npos)
        return upTo(start + kStart.size(), kEnd);
    if (const std::size_t body = findIgnoringCase(html, "<body"); body != std::string_view::npos)
        if (const std::size_t open = html.find('>', body); open != std::string_view::npos)
            return upTo(open + 1, "</body");
    return html;
}

// The text of a copied page laid out as a browser lays it out, passed on to the sink: a run
// of blanks and line ends is one space, shown only after something on its line and before
// something more; a block's edge breaks the line unless a line starts there already; the line
// breaks at the end are left out. A tag the board reads counts as something on the line: a
// blank before an opening one shows before it, one before a closing tag after it.
class BrowserLayout final {
public:
    explicit BrowserLayout(BoardSink& sink) : m_sink(sink) {}

    // Text as the page has it: its blanks and line ends fold.
    void typed(std::string_view text)
    {
        std::size_t at = 0;
        while (at < text.size()) {
            std::size_t end = at;
            while (end < text.size() && !ascii::isBlank(text[end]))
                ++end;
            if (end > at)
                shown(text.substr(at, end - at));
            if (end < text.size())
                m_blank = true;
            at = end + 1;
        }
    }

    // Characters that show as they are: a reference's, which no blank of the page folds.
    void shown(std::string_view characters)
    {
        showBlank();
        m_blank = false;
        put();
        m_sink.text(characters);
        m_lineStart = false;
    }

    void lineBreak()
    {
        m_blank = false;
        ++m_breaks;
        m_lineStart = true;
    }

    void blockEdge()
    {
        if (!m_lineStart)
            lineBreak();
        m_blank = false;
    }

    // Before a tag the board reads (an image too).
    void tag(bool opening)
    {
        if (opening)
            showBlank();
        put();
        m_lineStart = false;
    }

private:
    void showBlank()
    {
        if (!m_blank || m_lineStart)
            return;
        m_blank = false;
        m_sink.text(" ");
    }

    // The line breaks that something follows.
    void put()
    {
        for (; m_breaks > 0; --m_breaks)
            m_sink.lineBreak();
    }

    BoardSink& m_sink;
    bool m_lineStart = true;  // nothing on the line yet
    bool m_blank = false;     // a blank not yet shown
    std::size_t m_breaks = 0;  // line breaks not yet passed on
};

// A reference's characters as the board shows them. One to a line feed or a carriage return
// is a blank to the browser like a space, never a break of the line: it is read as a space, so
// that a post read and written again shows as it did.
std::string shownCharacters(CharacterReference reference)
{
    for (char32_t* c : {&reference.first, &reference.second})
        if (*c == U'\n' || *c == U'\r')
            *c = U' ';
    return charactersOf(reference);
}

// A [color=] or [size=] value as the board reads it into what the element gives; false when the
// board does not take it (a forum then shows the tag as typed).
bool readValue(Dialect dialect, Effect effect, std::string_view value, Open& opened)
{
    if (effect == Effect::Size) {
        opened.size = readBoardSize(dialect, value);
        return opened.size.has_value();
    }
    const bool hex = !value.empty() && std::all_of(value.begin() + (value[0] == '#'), value.end(),
                                                   [](char c) { return ascii::hexValue(c) >= 0; });
    const std::size_t digits = value.size() - (!value.empty() && value[0] == '#');
    switch (dialect) {
    case Dialect::MyBB:
        // A word of letters, or 3 or 6 hex digits with or without "#"; a word no browser knows
        // takes the tag and gives no colour.
        if (hex && (digits == 3 || digits == 6)) {
            opened.colour = readColour(value[0] == '#' ? value : "#" + std::string(value));
            return true;
        }
        if (value.empty() || !std::all_of(value.begin(), value.end(), ascii::isLetter))
            return false;
        opened.colour = readColour(value);
        return true;
    case Dialect::PhpBB:
    case Dialect::Smf:
        // "#RGB", "#RRGGBB", a name or rgb(), not the digits alone.
        if (hex && value[0] != '#')
            return false;
        break;
    default:
        break;
    }
    opened.colour = readColour(value);
    return opened.colour.has_value();
}

// The tags MyBB pairs, by the starts of both, in order. An opening tag is read only with a
// closing tag of its name after it. [color] and [size] pair as MyBB's repeated replacing pairs
// them: each closing tag with the first opening tag before it not yet paired. The other tags
// are replaced once from the left: an opening tag takes the first closing tag after it, and an
// opening tag of its name between them is text.
std::vector<std::size_t> pairedTags(std::string_view post, Dialect dialect)
{
    const TagSyntax& syntax = syntaxOf(dialect);
    struct Tag {
        std::size_t start;
        bool closing;
    };
    std::array<std::vector<Tag>, 16> byElement;
    BBCodeScanner scanner(post);
    MarkupToken token;
    for (std::size_t start = 0; scanner.next(token); start = scanner.position()) {
        if (token.kind != MarkupToken::Kind::Tag)
            continue;
        const ElementName* element = readElement(syntax, token.name);
        if (!element || element->effect == Effect::Image || (token.closing && token.hasValue))
            continue;
        Open opened{};
        if (!token.closing && (element->effect == Effect::Colour || element->effect == Effect::Size) &&
            !readValue(dialect, element->effect, token.value, opened))
            continue;
        byElement[std::size_t(element - syntax.reads.data())].push_back({start, token.closing});
    }
    std::vector<std::size_t> paired;
    for (std::size_t index = 0; index < syntax.reads.size() && index < byElement.size(); ++index) {
        const std::vector<Tag>& tags = byElement[index];
        const Effect effect = syntax.reads[index].effect;
        if (effect == Effect::Colour || effect == Effect::Size) {
            std::size_t waiting = 0;  // the first opening tag not yet paired
            std::vector<std::size_t> openings;
            for (const Tag& tag : tags) {
                if (!tag.closing) {
                    openings.push_back(tag.start);
                } else if (waiting < openings.size()) {
                    paired.push_back(openings[waiting++]);
                    paired.push_back(tag.start);
                }
            }
            continue;
        }
        for (std::size_t at = 0; at < tags.size(); ++at) {
            if (tags[at].closing)
                continue;
            std::size_t closer = at + 1;
            while (closer < tags.size() && !tags[closer].closing)
                ++closer;
            if (closer == tags.size())
                break;
            paired.push_back(tags[at].start);
            paired.push_back(tags[closer].start);
            at = closer;
        }
    }
    std::sort(paired.begin(), paired.end());
    return paired;
}

// data-size="level 4", "smf 3".
std::optional<SizeValue> readKeptSize(std::string_view kept)
{
    for (const auto& [name, unit] : {std::pair{"level ", SizeValue::Unit::Level}, std::pair{"smf ", SizeValue::Unit::SmfLevel}})
        if (kept.size() == std::string_view(name).size() + 1 && kept.substr(0, kept.size() - 1) == name &&
            kept.back() >= '1' && kept.back() <= '7')
            return SizeValue{unit, kept.back() - '0'};
    return std::nullopt;
}

class Reading final {
public:
    // layout: the post is a copied page, read as the span board reads what a browser shows of
    // it, laid out there.
    // keptSizes: the program's kept form, whose spans give a size no CSS holds in data-size.
    Reading(std::string_view post, Dialect dialect, BoardSink& sink, BrowserLayout* layout = nullptr,
            bool keptSizes = false)
        : m_post(post), m_dialect(dialect), m_syntax(syntaxOf(dialect)), m_sink(sink), m_layout(layout),
          m_keptSizes(keptSizes)
    {
        m_open.reserve(kMostOpen);
    }

    int run()
    {
        MarkupToken token;
        if (m_syntax.family == MarkupFamily::BBCode) {
            if (m_syntax.closerNeeded)
                m_paired = pairedTags(m_post, m_dialect);
            BBCodeScanner scanner(m_post);
            for (std::size_t start = 0; scanner.next(token); start = scanner.position())
                if (token.kind == MarkupToken::Kind::Tag)
                    bbcodeTag(token, scanner, start);
                else
                    plain(token);
        } else {
            const HtmlScanner::Tags tags = m_layout ? HtmlScanner::Tags::Browser
                                           : m_syntax.family == MarkupFamily::Html ? HtmlScanner::Tags::Board
                                                                                   : HtmlScanner::Tags::None;
            HtmlScanner scanner(m_post, tags, m_syntax.references);
            while (scanner.next(token))
                if (token.kind == MarkupToken::Kind::Tag)
                    htmlTag(token, scanner);
                else
                    plain(token);
        }
        return m_keptAsText;
    }

private:
    void plain(const MarkupToken& token)
    {
        if (m_layout) {
            if (token.kind == MarkupToken::Kind::Reference)
                m_layout->shown(shownCharacters(token.reference));
            else
                m_layout->typed(token.raw);  // a line end too is a blank to a browser
            return;
        }
        switch (token.kind) {
        case MarkupToken::Kind::LineBreak:
            m_sink.lineBreak();
            break;
        case MarkupToken::Kind::Reference:
            m_sink.text(shownCharacters(token.reference));
            break;
        default:
            m_sink.text(token.raw);
        }
    }

    void asTyped(const MarkupToken& token)
    {
        ++m_keptAsText;
        m_sink.text(token.raw);
    }

    void htmlTag(const MarkupToken& token, HtmlScanner& scanner)
    {
        std::string_view name = token.name;
        if (m_layout) {
            if (listed(kUnshown, name)) {
                if (!token.closing)
                    scanner.skipPastClosing(name);
                return;
            }
            if (listed(kBlocks, name))
                return m_layout->blockEdge();
            name = boardNameOf(name);
        }
        const ElementName* element = readElement(m_syntax, name);
        if (!element) {
            if (!m_layout)  // a browser shows no tag
                asTyped(token);
            return;
        }
        if (element->effect == Effect::LineBreak)
            return m_layout ? m_layout->lineBreak() : m_sink.lineBreak();
        if (m_layout)
            m_layout->tag(!token.closing);
        if (token.closing) {
            if (element->effect != Effect::Image)
                close(element);
            return;
        }
        const std::vector<Attribute> attributes = readAttributes(token.rest);
        const auto decoded = [&](std::string_view name) -> std::optional<std::string> {
            const auto value = attributeValue(attributes, name);
            return value ? std::optional(decodeReferences(*value)) : std::nullopt;
        };
        Open opened{};
        opened.element = element;
        switch (element->effect) {
        case Effect::Image:
            return m_sink.image(decoded("src").value_or(std::string()));
        case Effect::FontFace:
            if (const auto colour = decoded("color"))
                opened.colour = readColour(*colour);
            if (const auto size = decoded("size"))
                opened.size = readBoardSize(Dialect::FontHtml, *size);
            break;
        case Effect::Style:
            if (m_layout && equalsIgnoringCase(token.name, "font")) {
                // A copied page's font gives its colour; its face and its size (of a scale
                // of its own) are left out.
                if (const auto colour = decoded("color"))
                    opened.colour = readColour(*colour);
            } else if (const auto style = decoded("style")) {
                readStyle(*style, opened);
            }
            if (m_keptSizes)
                if (const auto kept = decoded(kKeptSizeAttribute))
                    if (const std::optional<SizeValue> size = readKeptSize(*kept))
                        opened.size = size;
            break;
        case Effect::Link:
            close(element);  // a link inside a link ends the first one
            if (const auto href = decoded("href")) {
                opened.link = true;
                opened.address = std::string(trimmed(*href));
            }
            break;
        default:
            styleOf(opened);
        }
        open(std::move(opened));
    }

    void bbcodeTag(const MarkupToken& token, BBCodeScanner& scanner, std::size_t start)
    {
        const ElementName* element = readElement(m_syntax, token.name);
        if (!element || (token.closing && (token.hasValue || element->effect == Effect::Image)))
            return asTyped(token);
        if (m_syntax.closerNeeded && element->effect != Effect::Image && !paired(start))
            return asTyped(token);
        if (token.closing) {
            if (!close(element))
                asTyped(token);
            return;
        }
        const std::size_t after = scanner.position();
        // A url, email or img without an address takes the text up to its closing tag as it.
        const auto content = [&](BBCodeScanner::CloserSearch& search) -> std::optional<std::string_view> {
            const std::size_t end = search.from(m_post, after);
            if (end == std::string_view::npos)
                return std::nullopt;
            return m_post.substr(after, end - after);
        };
        Open opened{};
        opened.element = element;
        switch (element->effect) {
        case Effect::Image: {
            const std::optional<std::string_view> address = content(m_imageEnd);
            if (!address || token.hasValue)
                return asTyped(token);
            m_sink.image(*address);
            scanner.skipTo(after + address->size() + m_imageEnd.length());
            return;
        }
        case Effect::Colour:
        case Effect::Size:
            if (!readValue(m_dialect, element->effect, token.value, opened) && m_syntax.valuesChecked)
                return asTyped(token);
            break;
        case Effect::Link:
        case Effect::MailLink: {
            close(element);  // a link inside a link ends the first one
            std::string_view address = token.value;
            if (!token.hasValue) {
                const auto text = content(element->effect == Effect::Link ? m_urlEnd : m_emailEnd);
                if (!text)
                    return asTyped(token);
                address = *text;
            }
            opened.link = true;
            opened.address =
                linkedAddress({std::string(trimmed(address)), element->effect == Effect::MailLink});
            break;
        }
        default:
            styleOf(opened);
        }
        open(std::move(opened));
    }

    // Whether the tag that starts there is one of those MyBB pairs.
    bool paired(std::size_t start)
    {
        while (m_nextPaired < m_paired.size() && m_paired[m_nextPaired] < start)
            ++m_nextPaired;
        return m_nextPaired < m_paired.size() && m_paired[m_nextPaired] == start;
    }

    static void styleOf(Open& opened)
    {
        switch (opened.element->effect) {
        case Effect::Bold:
            opened.bold = true;
            break;
        case Effect::Italic:
            opened.italic = true;
            break;
        case Effect::Underline:
            opened.underline = true;
            break;
        case Effect::Strike:
            opened.strike = true;
            break;
        default:
            break;
        }
    }

    void open(Open element)
    {
        if (m_open.size() >= kMostOpen) {
            ++m_leftOut[indexOf(element.element)];
            return;
        }
        if (element.link)
            element.linkNumber = ++m_links;
        m_open.push_back(std::move(element));
        restyle();
    }

    std::size_t indexOf(const ElementName* element) const
    {
        return std::size_t(element - m_syntax.reads.data());
    }

    // Closes the latest open element of that kind; false when none is open. A tag left out
    // beyond kMostOpen takes the next closing tag of its kind with it.
    bool close(const ElementName* element)
    {
        if (int& leftOut = m_leftOut[indexOf(element)]; leftOut > 0) {
            --leftOut;
            return true;
        }
        for (std::size_t i = m_open.size(); i-- > 0;)
            if (m_open[i].element == element) {
                // SMF closes what was opened inside it too, and opens none of it again.
                m_open.erase(m_open.begin() + std::ptrdiff_t(i),
                             m_syntax.closesInner ? m_open.end() : m_open.begin() + std::ptrdiff_t(i) + 1);
                restyle();
                return true;
            }
        return false;
    }

    void restyle()
    {
        BoardLook look;
        for (const Open& open : m_open) {
            if (open.colour)
                look.colour = open.colour;
            if (open.size)
                look.size = open.size;
            if (open.bold)
                look.bold = *open.bold;
            if (open.italic)
                look.italic = *open.italic;
            look.underline |= open.underline;
            look.strike |= open.strike;
            if (open.link) {
                look.inLink = true;
                look.link = open.address;
                look.linkNumber = open.linkNumber;
                look.colour.reset();  // a link shows in the link colour, till a colour inside it
            }
        }
        m_sink.look(look);
    }

    std::string_view m_post;
    Dialect m_dialect;
    const TagSyntax& m_syntax;
    BoardSink& m_sink;
    BrowserLayout* m_layout;
    bool m_keptSizes;
    std::vector<Open> m_open;
    std::array<int, 16> m_leftOut{};  // tags left out beyond kMostOpen, by element read
    int m_keptAsText = 0;
    std::size_t m_links = 0;  // links opened
    std::vector<std::size_t> m_paired;  // MyBB: the starts of the tags it pairs, in order
    std::size_t m_nextPaired = 0;
    BBCodeScanner::CloserSearch m_urlEnd{"url"};
    BBCodeScanner::CloserSearch m_emailEnd{"email"};
    BBCodeScanner::CloserSearch m_imageEnd{"img"};
};

}  // namespace

int readAsBoard(std::string_view post, Dialect dialect, BoardSink& sink)
{
    return Reading(post, dialect, sink).run();
}

int readKeptForm(std::string_view post, BoardSink& sink)
{
    return Reading(post, Dialect::SpanHtml, sink, nullptr, true).run();
}

void readCopiedHtml(std::string_view html, BoardSink& sink)
{
    BrowserLayout layout(sink);
    Reading(copiedPart(html), Dialect::SpanHtml, sink, &layout).run();
}

}  // namespace tags
