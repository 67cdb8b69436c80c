#include "tags/boardreading.h"

#include "tags/ascii.h"
#include "tags/boardsizes.h"
#include "tags/bbcodescanner.h"
#include "tags/charref.h"
#include "tags/composedpost.h"
#include "tags/htmlscanner.h"
#include "tags/tagsyntax.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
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
// Where a browser's layout puts what it lays out.
class LayoutOutput {
public:
    virtual void layoutText(std::string_view text) = 0;
    virtual void layoutBreak() = 0;

protected:
    ~LayoutOutput() = default;
};

class BrowserLayout final {
public:
    explicit BrowserLayout(LayoutOutput& sink) : m_sink(sink) {}

    // Text as the page has it: its blanks and line ends fold, but in pre.
    void typed(std::string_view text)
    {
        if (m_preformatted) {
            for (std::size_t at = 0; at < text.size();) {
                const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
                if (end > at)
                    shown(text.substr(at, end - at));
                if (end == text.size())
                    break;
                lineBreak();
                at = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
            }
            return;
        }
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
        m_sink.layoutText(characters);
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

    // Before a block the reading keeps (a quote, a list, code, a rule, a line's alignment): the
    // block starts its own line, and a line break right before it is the line's end.
    void blockTag()
    {
        if (m_breaks > 0)
            --m_breaks;
        put();
        m_blank = false;
        m_lineStart = true;
    }

    void setPreformatted(bool preformatted) { m_preformatted = preformatted; }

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
        m_sink.layoutText(" ");
    }

    // The line breaks that something follows.
    void put()
    {
        for (; m_breaks > 0; --m_breaks)
            m_sink.layoutBreak();
    }

    LayoutOutput& m_sink;
    bool m_preformatted = false;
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
    std::array<std::vector<Tag>, 32> byElement;
    BBCodeScanner scanner(post);
    BBCodeScanner::CloserSearch codeEnd("code");
    MarkupToken token;
    for (std::size_t start = 0; scanner.next(token); start = scanner.position()) {
        if (token.kind != MarkupToken::Kind::Tag)
            continue;
        const ElementName* element = readElement(syntax, token.name);
        if (element && element->effect == Effect::Code && !token.closing) {
            // MyBB takes code out before it pairs the other tags.
            if (const std::size_t end = codeEnd.from(post, scanner.position()); end != std::string_view::npos)
                scanner.skipTo(end);
            continue;
        }
        if (!element || element->effect == Effect::Image || isBlock(element->effect) ||
            (token.closing && token.hasValue))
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

enum class ReadAs { Board, Post, CopiedPage, KeptForm };

class Reading final : private LayoutOutput {
public:
    // A copied page is read as the span board reads what a browser shows of it, laid out as a
    // browser lays it out; the kept form as the span board with what its spans keep besides.
    Reading(std::string_view post, Dialect dialect, BoardSink& sink, ReadAs as = ReadAs::Board)
        : m_post(post), m_dialect(dialect), m_syntax(syntaxOf(dialect)), m_sink(sink),
          m_keptSizes(as == ReadAs::KeptForm), m_plainMarks(as == ReadAs::Post && dialect == Dialect::Plain)
    {
        m_open.reserve(kMostOpen);
        if (as == ReadAs::CopiedPage)
            m_layout = &m_browserLayout.emplace(static_cast<LayoutOutput&>(*this));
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
        if (!m_layout)
            finish();
        return m_keptAsText;
    }

private:
    void layoutText(std::string_view characters) override { text(characters); }
    void layoutBreak() override { breakLine(); }

    // The blocks a copied page keeps: quotes, code, lists, rules, and the alignment of a p or
    // a div (either with none is a block of the left).
    static std::optional<Effect> copiedBlock(std::string_view name)
    {
        constexpr std::pair<std::string_view, Effect> kCopied[] = {
            {"blockquote", Effect::Quote}, {"pre", Effect::Code},      {"ul", Effect::BulletList},
            {"ol", Effect::NumberList},    {"li", Effect::ListItem},   {"hr", Effect::Rule},
            {"div", Effect::Division},     {"p", Effect::Division},
        };
        for (const auto& [copied, effect] : kCopied)
            if (equalsIgnoringCase(copied, name))
                return effect;
        return std::nullopt;
    }

    void plain(const MarkupToken& token)
    {
        if (m_layout) {
            if (token.kind == MarkupToken::Kind::Reference)
                m_layout->shown(shownCharacters(token.reference));
            else
                m_layout->typed(token.raw);  // a line end too is a blank to a browser
            return;
        }
        if (m_plainMarks && m_lineEmpty && token.kind != MarkupToken::Kind::LineBreak) {
            std::string_view rest = token.kind == MarkupToken::Kind::Text ? token.raw : std::string_view();
            plainLineMarks(rest);
            if (token.kind == MarkupToken::Kind::Text) {
                if (!rest.empty())
                    text(rest);
                else
                    tellShape();
                return;
            }
        }
        switch (token.kind) {
        case MarkupToken::Kind::LineBreak:
            if (m_plainMarks && m_lineEmpty) {
                std::string_view none;
                plainLineMarks(none);
            }
            typedBreak();
            break;
        case MarkupToken::Kind::Reference:
            text(shownCharacters(token.reference));
            break;
        default:
            text(token.raw);
        }
    }

    // The no-tags board's blocks, from the marks at a line's start: "> " a quote each, then
    // an item's "・" or "1. " (stepped in by a full-width space a list deeper). A quote or list
    // goes on from the line before as long as its marks do.
    void plainLineMarks(std::string_view& text)
    {
        std::size_t quotes = 0;
        while (text.substr(0, 2) == "> ") {
            text.remove_prefix(2);
            ++quotes;
        }
        std::vector<Quote> before = std::move(m_blocks.quotes);
        m_blocks.quotes.assign(quotes, Quote{});
        for (std::size_t level = before.size(); level < quotes; ++level)
            m_blocks.quotes[level].starts = true;
        constexpr std::string_view kStep = "\u3000";
        constexpr std::string_view kBullet = "\u30fb";
        std::string_view item = text;
        std::size_t depth = 1;
        while (item.substr(0, kStep.size()) == kStep) {
            item.remove_prefix(kStep.size());
            ++depth;
        }
        std::optional<ListKind> kind;
        if (item.substr(0, kBullet.size()) == kBullet) {
            kind = ListKind::Bullet;
            item.remove_prefix(kBullet.size());
        } else {
            std::size_t digits = 0;
            while (digits < item.size() && digits < 9 && ascii::isDigit(item[digits]))
                ++digits;
            if (digits > 0 && item.substr(digits, 2) == ". ") {
                kind = ListKind::Number;
                item.remove_prefix(digits + 2);
            }
        }
        if (!kind || quotes != before.size()) {
            m_blocks.lists.clear();
            m_blocks.itemGoesOn = false;
        }
        if (!kind)
            return;
        text = item;
        depth = std::min(depth, m_blocks.lists.size() + 1);
        m_blocks.lists.resize(depth, ListLevel{*kind, true});
        if (m_blocks.lists.back().kind != *kind)
            m_blocks.lists.back() = ListLevel{*kind, true};
        m_blocks.itemGoesOn = false;
    }

    void asTyped(const MarkupToken& token)
    {
        ++m_keptAsText;
        text(token.raw);
    }

    // What the sink is told, with the blocks of each line: a block stands on lines of its own,
    // and on BBCode boards a line break right before or after a block's tag belongs to the tag.
    void text(std::string_view characters)
    {
        beforeContent();
        m_sink.text(characters);
    }

    void image(std::string_view address)
    {
        beforeContent();
        m_sink.image(address);
    }

    // A line break as typed (or <br>): on BBCode boards held back until it is known not to
    // stand right before a block's tag, and taken by a block's tag right before it.
    void typedBreak()
    {
        if (m_syntax.family != MarkupFamily::BBCode)
            return breakLine();
        if (std::exchange(m_breakAfterBlock, false))
            return;
        if (m_breakHeld)
            breakLine();
        m_breakHeld = true;
    }

    // The line ends: a line a block ended on ends first.
    void breakLine()
    {
        leaveEndedLine();
        tellShape();
        endLine();
    }

    void leaveEndedLine()
    {
        if (std::exchange(m_blockEnded, false))
            endLine();
    }

    void beforeContent()
    {
        m_breakAfterBlock = false;
        if (std::exchange(m_breakHeld, false))
            breakLine();
        leaveEndedLine();
        tellShape();
        m_lineEmpty = false;
    }

    void endLine()
    {
        ++m_linesEnded;
        m_sink.lineBreak();
        for (Quote& quote : m_blocks.quotes)
            quote.starts = false;
        for (ListLevel& list : m_blocks.lists)
            list.starts = false;
        m_blocks.itemGoesOn = !m_blocks.lists.empty();
        m_lineEmpty = true;
    }

    void tellShape()
    {
        LineShape shape = m_blocks;
        shape.alignment = m_alignments.empty() ? Alignment::Left : m_alignments.back();
        if (shape != m_told) {
            m_told = shape;
            m_sink.lineShape(shape);
        }
    }

    // A block's opening tag (or an item's, or a rule): it begins a line of its own. A line
    // break right before it is the end of the line before.
    void beforeBlock()
    {
        m_breakAfterBlock = false;
        if (std::exchange(m_breakHeld, false)) {
            leaveEndedLine();
            tellShape();
            endLine();
        } else if (std::exchange(m_blockEnded, false) || !m_lineEmpty) {
            endLine();
        }
    }

    // After a block's tag: on BBCode boards a line break right after it is the tag's.
    void afterBlockTag()
    {
        m_breakAfterBlock = m_syntax.family == MarkupFamily::BBCode;
    }

    // A block's closing tag: the line it stands on is the block's last. On BBCode boards a
    // line break right before it is the tag's, as the forums trim it.
    void beforeBlockEnd()
    {
        m_breakAfterBlock = false;
        m_breakHeld = false;
        if (m_lineEmpty && !m_blockEnded)
            tellShape();
    }

    enum class BlockKind { Quote, List, Code, Align };

    // The block a block tag's effect opens or closes (not an item's, nor a rule's).
    static BlockKind blockKindOf(Effect effect)
    {
        switch (effect) {
        case Effect::Quote: return BlockKind::Quote;
        case Effect::Code: return BlockKind::Code;
        case Effect::List:
        case Effect::BulletList:
        case Effect::NumberList: return BlockKind::List;
        default: return BlockKind::Align;  // [center], [right], [align], <div>
        }
    }

    void openBlock(BlockKind kind)
    {
        beforeBlock();
        m_blockOrder.push_back(kind);
        m_blockLines.push_back(m_linesEnded);
        afterBlockTag();
    }

    // Closes the latest block of the kind and the blocks opened inside it; false when none is
    // open.
    bool closeBlock(BlockKind kind)
    {
        if (int& leftOut = m_blocksLeftOut[std::size_t(kind)]; leftOut > 0) {
            --leftOut;
            return true;
        }
        const auto latest = std::find(m_blockOrder.rbegin(), m_blockOrder.rend(), kind);
        if (latest == m_blockOrder.rend())
            return false;
        const std::size_t keep = std::size_t(m_blockOrder.rend() - latest) - 1;
        // A block with nothing in it takes no line, as a browser shows it.
        const bool empty = m_lineEmpty && !m_blockEnded && m_blockLines[keep] == m_linesEnded &&
                           m_itemLine != m_linesEnded;  // an item's tag stands for an item
        if (!empty)
            beforeBlockEnd();
        else
            m_breakHeld = false;
        while (m_blockOrder.size() > keep) {
            switch (m_blockOrder.back()) {
            case BlockKind::Quote:
                m_blocks.quotes.pop_back();
                break;
            case BlockKind::List:
                m_blocks.lists.pop_back();
                break;
            case BlockKind::Code:
                m_blocks.code = false;
                m_blocks.codeKept.clear();
                break;
            case BlockKind::Align:
                m_alignments.pop_back();
                break;
            }
            m_blockOrder.pop_back();
            m_blockLines.pop_back();
        }
        m_blocks.itemGoesOn = false;
        m_blockEnded = !empty;
        afterBlockTag();
        return true;
    }

    void openQuote(Quote quote)
    {
        openBlock(BlockKind::Quote);
        quote.starts = true;
        m_blocks.quotes.push_back(std::move(quote));
        m_blocks.itemGoesOn = false;
    }

    void openList(ListKind kind)
    {
        openBlock(BlockKind::List);
        m_itemLine.reset();  // the item above holds this list: it is not empty
        m_blocks.lists.push_back({kind, true});
        m_blocks.itemGoesOn = false;
    }

    // An item of the innermost list; false outside a list.
    bool openItem()
    {
        if (m_blocks.lists.empty() || m_blockOrder.empty() || m_blockOrder.back() != BlockKind::List)
            return false;
        // An item with nothing in it is an item all the same.
        if (m_itemLine == m_linesEnded && m_lineEmpty && !m_blockEnded && !m_breakHeld) {
            tellShape();
            endLine();
        }
        beforeBlock();
        m_blocks.itemGoesOn = false;
        m_itemLine = m_linesEnded;
        afterBlockTag();
        return true;
    }

    void openAlignment(Alignment alignment)
    {
        openBlock(BlockKind::Align);
        m_alignments.push_back(alignment);
    }

    void openCode(std::string kept)
    {
        openBlock(BlockKind::Code);
        m_blocks.code = true;
        m_blocks.codeKept = std::move(kept);
    }

    void rule()
    {
        beforeBlock();
        m_blocks.rule = true;
        tellShape();
        m_blocks.rule = false;
        m_lineEmpty = false;
        m_blockEnded = true;
        afterBlockTag();
    }

    // Whether more blocks may open: beyond kMostOpen they are left out, their text kept.
    bool roomForBlock() const { return m_blockOrder.size() < kMostOpen; }

    // At the end: what is held back is the post's last line break, which ends nothing.
    void finish()
    {
        if (std::exchange(m_breakHeld, false))
            breakLine();
        if (m_lineEmpty && !m_blockEnded)
            tellShape();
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
            if (const std::optional<Effect> block = copiedBlock(name)) {
                m_layout->blockTag();
                if (*block == Effect::Code)
                    m_layout->setPreformatted(!token.closing);
                return htmlBlock(token, *block);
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
        if (isBlock(element->effect))
            return htmlBlock(token, element->effect);
        if (element->effect == Effect::LineBreak)
            return m_layout ? m_layout->lineBreak() : typedBreak();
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
            return image(decoded("src").value_or(std::string()));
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
        if (!element)  // [quote author=...], [list type=...]: a name, then attributes
            if (const ElementName* block = readElement(m_syntax, token.name.substr(0, token.name.find(' ')));
                block && (block->effect == Effect::Quote || block->effect == Effect::List) && !token.closing)
                element = block;
        if (element && isBlock(element->effect))
            return bbcodeBlock(token, element->effect, scanner);
        if (std::exchange(m_breakHeld, false))  // a line break before a tag that is no block's
            breakLine();
        m_breakAfterBlock = false;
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
            image(*address);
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

    // A block's tag in BBCode. On MyBB a block without its closing tag shows as typed, and so
    // does code without its end on SMF; elsewhere what is open closes at the end of the post.
    void bbcodeBlock(const MarkupToken& token, Effect effect, BBCodeScanner& scanner)
    {
        const auto closerFollows = [&](BBCodeScanner::CloserSearch& search) {
            return search.from(m_post, scanner.position()) != std::string_view::npos;
        };
        if (token.closing) {
            if (effect == Effect::ListItem) {  // [/*], [/li]: the item ends where the next begins
                m_breakHeld = false;
                m_breakAfterBlock = true;
                return;
            }
            if (effect == Effect::Rule || token.hasValue || !closeBlock(blockKindOf(effect)))
                asTyped(token);
            return;
        }
        if (!roomForBlock() && effect != Effect::ListItem && effect != Effect::Rule) {
            ++m_blocksLeftOut[std::size_t(blockKindOf(effect))];  // its text is read, its block left out
            return;
        }
        const bool closerNeeded = m_syntax.closerNeeded || (m_dialect == Dialect::Smf && effect == Effect::Code);
        switch (effect) {
        case Effect::Quote:
            if (closerNeeded && !closerFollows(m_quoteEnd))
                return asTyped(token);
            return openQuote(quoteOf(token.raw));
        case Effect::Code: {
            const std::size_t after = scanner.position();
            const std::size_t end = m_codeEnd.from(m_post, after);
            if (end == std::string_view::npos && closerNeeded)
                return asTyped(token);
            openCode(m_dialect == Dialect::PhpBB && token.hasValue ? "=" + std::string(token.value) : std::string());
            code(m_post.substr(after, end == std::string_view::npos ? std::string_view::npos : end - after));
            scanner.skipTo(end == std::string_view::npos ? m_post.size() : end);
            return;
        }
        case Effect::List: {
            if (closerNeeded && !closerFollows(m_listEnd))
                return asTyped(token);
            // [list=1], [list=a]; SMF's [list type=decimal] ("list type" the name read).
            const bool smfType = equalsIgnoringCase(trimmed(token.name), "list type");
            const bool numbers = m_dialect == Dialect::Smf ? smfType && equalsIgnoringCase(trimmed(token.value), "decimal")
                                                           : token.hasValue && !smfType && !trimmed(token.value).empty();
            return openList(numbers ? ListKind::Number : ListKind::Bullet);
        }
        case Effect::ListItem:
            if (!openItem())
                asTyped(token);
            return;
        case Effect::Centre:
        case Effect::Right:
            if (closerNeeded && !closerFollows(effect == Effect::Centre ? m_centreEnd : m_rightEnd))
                return asTyped(token);
            return openAlignment(effect == Effect::Centre ? Alignment::Centre : Alignment::Right);
        case Effect::Align: {
            if (!closerFollows(m_alignEnd))
                return asTyped(token);
            const std::string_view value = trimmed(token.value);
            return openAlignment(equalsIgnoringCase(value, "center") ? Alignment::Centre
                                 : equalsIgnoringCase(value, "right") ? Alignment::Right
                                                                     : Alignment::Left);
        }
        case Effect::Rule:
            if (token.hasValue)
                return asTyped(token);
            return rule();
        default:
            return asTyped(token);
        }
    }

    // A [quote...] tag's name and what it gives besides, kept for the forum that gave it.
    Quote quoteOf(std::string_view raw) const
    {
        std::string_view body = raw.substr(6, raw.size() - 7);  // past "[quote", before "]"
        Quote quote;
        std::string_view rest;
        if (!body.empty() && body.front() == '=') {
            body = body.substr(1);
            const std::string_view value = trimmed(body);
            if (!value.empty() && (value.front() == '"' || value.front() == '\'')) {
                const std::size_t close = value.find(value.front(), 1);
                quote.name = std::string(value.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
                rest = close == std::string_view::npos ? std::string_view() : value.substr(close + 1);
            } else if (const std::size_t blank = value.find(' ');
                       blank != std::string_view::npos && m_dialect != Dialect::BBCodePercent &&
                       m_dialect != Dialect::BBCodeLevel && value.find('=', blank) != std::string_view::npos) {
                quote.name = std::string(value.substr(0, blank));
                rest = value.substr(blank);
            } else {
                quote.name = std::string(value);
            }
        } else if (m_dialect == Dialect::Smf && findIgnoringCase(body, " author=") == 0) {
            body = body.substr(8);
            std::size_t end = body.size();
            for (const std::string_view next : {std::string_view(" link="), std::string_view(" date=")})
                end = std::min(end, findIgnoringCase(body, next));
            quote.name = std::string(trimmed(body.substr(0, end)));
            rest = body.substr(end);
        } else {
            rest = body;
        }
        // Blanks before the "]" are the tag's: a tag written again ends with none.
        while (!rest.empty() && ascii::isBlank(rest.back()))
            rest.remove_suffix(1);
        if ((m_dialect == Dialect::PhpBB || m_dialect == Dialect::MyBB || m_dialect == Dialect::Smf) && !rest.empty()) {
            quote.kept = std::string(rest);
            quote.keptOn = m_dialect;
        }
        return quote;
    }

    // Code's text exactly as typed, its first and last line breaks the tags'.
    void code(std::string_view content)
    {
        for (const std::string_view end : {std::string_view("\r\n"), std::string_view("\n"), std::string_view("\r")})
            if (content.substr(0, end.size()) == end) {
                content.remove_prefix(end.size());
                break;
            }
        for (const std::string_view end : {std::string_view("\r\n"), std::string_view("\n"), std::string_view("\r")})
            if (content.size() >= end.size() && content.substr(content.size() - end.size()) == end) {
                content.remove_suffix(end.size());
                break;
            }
        m_breakAfterBlock = false;
        while (!content.empty()) {
            const std::size_t end = content.find_first_of("\r\n");
            if (end != 0)
                text(content.substr(0, end));
            if (end == std::string_view::npos)
                break;
            breakLine();
            content.remove_prefix(end + (content[end] == '\r' && end + 1 < content.size() && content[end + 1] == '\n' ? 2 : 1));
        }
        if (m_lineEmpty)
            tellShape();
    }

    // A block's tag in HTML: a closing tag of nothing open does nothing, as in browsers.
    void htmlBlock(const MarkupToken& token, Effect effect)
    {
        if (token.closing) {
            if (effect != Effect::ListItem && effect != Effect::Rule)
                closeBlock(blockKindOf(effect));
            return;
        }
        if (!roomForBlock() && effect != Effect::ListItem && effect != Effect::Rule) {
            ++m_blocksLeftOut[std::size_t(blockKindOf(effect))];
            return;
        }
        const std::vector<Attribute> attributes = readAttributes(token.rest);
        const auto decoded = [&](std::string_view name) -> std::optional<std::string> {
            const auto value = attributeValue(attributes, name);
            return value ? std::optional(decodeReferences(*value)) : std::nullopt;
        };
        switch (effect) {
        case Effect::Quote: {
            Quote quote;
            if (m_keptSizes) {  // the kept form's quotes keep their names
                quote.name = decoded("data-name").value_or(std::string());
                quote.kept = decoded("data-kept").value_or(std::string());
                if (const auto on = decoded("data-kept-on"); on && !on->empty() && ascii::isDigit((*on)[0]))
                    quote.keptOn = Dialect(std::clamp(std::atoi(on->c_str()), 0, int(Dialect::Smf)));
            }
            return openQuote(std::move(quote));
        }
        case Effect::Code:
            return openCode(m_keptSizes ? decoded("data-kept").value_or(std::string()) : std::string());
        case Effect::BulletList:
        case Effect::NumberList:
            return openList(effect == Effect::NumberList ? ListKind::Number : ListKind::Bullet);
        case Effect::ListItem:
            openItem();
            return;
        case Effect::Division: {
            std::string align = decoded("align").value_or(std::string());
            if (const auto style = decoded("style")) {
                const std::size_t at = findIgnoringCase(*style, "text-align");
                if (at != std::string::npos) {
                    const std::size_t colon = style->find(':', at);
                    const std::size_t end = style->find(';', at);
                    if (colon != std::string::npos && colon < end)
                        align = std::string(trimmed(std::string_view(*style).substr(colon + 1, end - colon - 1)));
                }
            }
            return openAlignment(equalsIgnoringCase(align, "center") ? Alignment::Centre
                                 : equalsIgnoringCase(align, "right") ? Alignment::Right
                                                                      : Alignment::Left);
        }
        case Effect::Rule:
            return rule();
        default:
            return;
        }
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
    std::optional<BrowserLayout> m_browserLayout;
    BrowserLayout* m_layout = nullptr;
    bool m_keptSizes;
    bool m_plainMarks;  // the no-tags board's marks read as blocks
    std::vector<Open> m_open;
    std::array<int, 32> m_leftOut{};  // tags left out beyond kMostOpen, by element read
    LineShape m_blocks;                  // the blocks open, as the line now read stands in them
    std::vector<Alignment> m_alignments;  // the alignment blocks open, the innermost last
    std::vector<BlockKind> m_blockOrder;  // the blocks open, in the order they opened
    std::vector<std::size_t> m_blockLines;  // the line each of them opened on
    std::size_t m_linesEnded = 0;
    std::optional<std::size_t> m_itemLine;  // the line the last item began on
    std::array<int, 4> m_blocksLeftOut{};  // blocks left out beyond kMostOpen, by kind
    LineShape m_told;                     // what the sink was last told of a line's blocks
    bool m_lineEmpty = true;              // nothing on the line yet
    bool m_blockEnded = false;            // a block ended on this line: what follows goes on the next
    bool m_breakHeld = false;             // BBCode: a line break that a block's tag may take
    bool m_breakAfterBlock = false;       // BBCode: a block's tag was read last
    int m_keptAsText = 0;
    std::size_t m_links = 0;  // links opened
    std::vector<std::size_t> m_paired;  // MyBB: the starts of the tags it pairs, in order
    std::size_t m_nextPaired = 0;
    BBCodeScanner::CloserSearch m_quoteEnd{"quote"};
    BBCodeScanner::CloserSearch m_codeEnd{"code"};
    BBCodeScanner::CloserSearch m_listEnd{"list"};
    BBCodeScanner::CloserSearch m_centreEnd{"center"};
    BBCodeScanner::CloserSearch m_rightEnd{"right"};
    BBCodeScanner::CloserSearch m_alignEnd{"align"};
    BBCodeScanner::CloserSearch m_urlEnd{"url"};
    BBCodeScanner::CloserSearch m_emailEnd{"email"};
    BBCodeScanner::CloserSearch m_imageEnd{"img"};
};

}  // namespace

int readAsBoard(std::string_view post, Dialect dialect, BoardSink& sink, bool marksAsBlocks)
{
    return Reading(post, dialect, sink, marksAsBlocks ? ReadAs::Post : ReadAs::Board).run();
}

int readKeptForm(std::string_view post, BoardSink& sink)
{
    return Reading(post, Dialect::SpanHtml, sink, ReadAs::KeptForm).run();
}

void readCopiedHtml(std::string_view html, BoardSink& sink)
{
    Reading(copiedPart(html), Dialect::SpanHtml, sink, ReadAs::CopiedPage).run();
}

}  // namespace tags
