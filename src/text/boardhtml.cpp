#include "text/boardhtml.h"

#include "tags/ascii.h"
#include "tags/boardreading.h"

#include <QCoreApplication>

#include <cstdint>
#include <string>
#include <vector>

namespace text {

namespace {

// Writes text into HTML as text.
void appendEscaped(std::string& html, std::string_view text)
{
    for (const char c : text) {
        switch (c) {
        case '&': html += "&amp;"; break;
        case '<': html += "&lt;"; break;
        case '>': html += "&gt;"; break;
        case '"': html += "&quot;"; break;
        case '\0': html += "\xEF\xBF\xBD"; break;  // NUL is no character: browsers show U+FFFD
        default: html += c;
        }
    }
}

// Writes text into HTML as a browser shows it: spaces run together, and none begins a line.
// Only the ASCII ones: the full-width space of Japanese text stays, however many there are.
// afterSpace: at the start of a line or after a space, before and after.
void appendRunTogether(std::string& html, std::string_view text, bool& afterSpace)
{
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (tags::ascii::isBlank(text[at])) {
            if (!afterSpace)
                html += ' ';
            afterSpace = true;
            continue;
        }
        std::size_t end = at + 1;
        while (end < text.size() && !tags::ascii::isBlank(text[end]))
            ++end;
        appendEscaped(html, text.substr(at, end - at));
        afterSpace = false;
        at = end - 1;
    }
}

std::string colourName(std::uint32_t rgb)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string name = "#";
    for (int shift = 20; shift >= 0; shift -= 4)
        name += kDigits[(rgb >> shift) & 0xFu];
    return name;
}

// The post in UTF-8, half a surrogate pair made the replacement character, as browsers show it.
std::string utf8Of(QStringView post)
{
    QString whole;
    for (qsizetype at = 0; at < post.size(); ++at) {
        const QChar c = post[at];
        const bool paired = c.isHighSurrogate() ? at + 1 < post.size() && post[at + 1].isLowSurrogate()
                            : c.isLowSurrogate() ? at > 0 && post[at - 1].isHighSurrogate()
                                                 : true;
        if (!paired) {
            if (whole.isNull())
                whole = post.toString();
            whole[at] = QChar::ReplacementCharacter;
        }
    }
    return (whole.isNull() ? post.toUtf8() : whole.toUtf8()).toStdString();
}

// The elements a line's text stands in, outermost first: its quotes, for each of its lists the
// list and its item, and last the line's own block.
enum class Block : std::uint8_t {
    Quote,
    Bullets,
    Numbers,
    Item,
    // The line's own blocks. BodyText is text straight in the body, as a post without blocks
    // is written, so long as nothing block-level came before it; anywhere else text stands in
    // a <div>: QTextDocument gives text after a block in its element no block of its own and
    // loses the element's look for it.
    BodyText,
    Text,
    Centred,
    RightAligned,
    Code,
    Rule,
};

std::string_view openingOf(Block block)
{
    switch (block) {
    case Block::Quote: return "<blockquote>";
    case Block::Bullets: return "<ul>";
    case Block::Numbers: return "<ol>";
    case Block::Item: return "<li>";
    case Block::BodyText: return "";
    case Block::Text: return "<div>";
    case Block::Centred: return "<div align=\"center\">";
    case Block::RightAligned: return "<div align=\"right\">";
    case Block::Code: return "<pre>";
    // QTextDocument gives a rule after something else in its element none of the element's
    // margins: in a <div> of its own it stands inside a quote as its text does.
    case Block::Rule: return "<div><hr /></div>";
    }
    return "";
}

std::string_view closingOf(Block block)
{
    switch (block) {
    case Block::Quote: return "</blockquote>";
    case Block::Bullets: return "</ul>";
    case Block::Numbers: return "</ol>";
    case Block::Item: return "</li>";
    case Block::BodyText: case Block::Rule: return "";
    case Block::Text: case Block::Centred: case Block::RightAligned: return "</div>";
    case Block::Code: return "</pre>";
    }
    return "";
}

bool isText(Block block) { return block == Block::BodyText || block == Block::Text; }

// As deep as blocks nest in the document, as the reading caps the elements open at once:
// deeper ones would only push the text off the page.
constexpr std::size_t kDeepestBlocks = 32;

// The caption above a quote by a name: muted on a light and on a dark page alike.
constexpr std::string_view kCaptionStart = "<span style=\"color:#808080\">";

// Turns the board's reading into a document: one span at a time for each look, spaces run
// together as a browser does it, and the blocks each line stands in around its text. A line
// break waits until the next line's blocks are known: where they change, the blocks break the
// line, and a <br /> as well would add an empty line.
class Renderer final : public tags::BoardSink {
public:
    explicit Renderer(const PageColours& colours) : m_colours(colours) {}

    QString render(const BoardReading& reading, std::size_t expectedSize)
    {
        m_html.reserve(expectedSize + expectedSize / 4 + 64);
        // The spaces are run together here, as a browser does it; Qt would also run together
        // the full-width spaces that Japanese posts line text up with.
        m_html += "<html><body style=\"white-space:pre-wrap\">";
        reading(*this);
        enterUntoldLine();
        settle();
        endSpan();
        while (!m_open.empty())
            closeInnermost();
        m_html += "</body></html>";
        return QString::fromStdString(m_html);
    }

    void look(const tags::BoardLook& look) override;
    void text(std::string_view text) override;
    void lineBreak() override;
    void image(std::string_view address) override;
    void lineShape(const tags::LineShape& shape) override;

private:
    struct OpenBlock {
        Block block;
        bool written;  // its opening is in the HTML: the line's own block opens at its first content
        std::size_t contentAt = 0;  // where what stands in it begins in the HTML, once written
    };
    struct WantedBlock {
        Block block;
        bool starts;       // a new one, even where one of its kind is open
        std::string name;  // a quote's name
    };

    void endSpan();
    void settle();
    void openOwnBlock();
    void closeInnermost();
    void wantBlocksOf(const tags::LineShape& shape);
    void enterUntoldLine();
    void enterLine();
    void open(const WantedBlock& wanted);

    const PageColours& m_colours;
    std::string m_html;
    std::string m_spanStart;   // the span the next text goes in; empty: none
    bool m_inSpan = false;     // m_spanStart is written and not yet closed
    bool m_afterSpace = true;  // at the start of a line or after a space
    std::string m_spanCss;       // what m_spanStart was made of
    std::size_t m_spanLink = 0;
    std::string m_title;         // the escaped address of the link numbered m_titleLink
    std::size_t m_titleLink = 0;
    bool m_breakWaits = false;     // a line break not yet written (see the class comment)
    bool m_spanEndWaits = false;   // the look changed after that line break: the span ends after it
    std::vector<OpenBlock> m_open{{Block::BodyText, true}};  // outermost first; never empty but between lines
    bool m_bodyHoldsBlock = false;  // a block element was written in the body
    std::string m_codeKept;         // what the open code block's tag gives
    // The blocks of the line the reading told last, outermost first: the line's own last.
    std::vector<WantedBlock> m_wanted{{Block::Text, false, {}}};
    std::string m_wantedCodeKept;
    bool m_lineUntold = false;  // a line began and the reading told none of its blocks yet
};

void Renderer::look(const tags::BoardLook& look)
{
    std::string css;
    const auto add = [&css](const std::string& declaration) {
        css += (css.empty() ? "" : "; ") + declaration;
    };
    if (look.colour)
        add("color:" + colourName(*look.colour));
    else if (look.inLink)
        add("color:" + m_colours.link.name().toStdString());
    if (look.size)
        add("font-size:" + std::to_string(tags::pixelsOf(*look.size)) + "px");
    if (look.bold)
        add("font-weight:700");
    if (look.italic)
        add("font-style:italic");
    const bool underline = look.underline || look.inLink;
    if (underline || look.strike)
        add(std::string("text-decoration:") +
            (underline && look.strike ? "underline line-through" : underline ? "underline" : "line-through"));
    const std::size_t link = look.inLink ? look.linkNumber : 0;
    if (css == m_spanCss && link == m_spanLink)
        return;
    m_spanCss = css;
    m_spanLink = link;
    std::string start;
    if (!css.empty()) {
        start = "<span style=\"" + css + '"';
        if (look.inLink) {
            // The address is shown, never followed: a tool tip, not an anchor. Escaped once a
            // link: a long address is not written again at every change of look inside it.
            if (look.linkNumber != m_titleLink) {
                m_title.clear();
                appendEscaped(m_title, look.link);
                m_titleLink = look.linkNumber;
            }
            start += " title=\"" + m_title + '"';
        }
        start += '>';
    }
    if (start != m_spanStart) {
        if (m_breakWaits)
            m_spanEndWaits = m_spanEndWaits || m_inSpan;
        else
            endSpan();
        m_spanStart = std::move(start);
    }
}

void Renderer::text(std::string_view text)
{
    enterUntoldLine();
    settle();
    openOwnBlock();
    if (!m_inSpan && !m_spanStart.empty()) {
        m_html += m_spanStart;
        m_inSpan = true;
    }
    if (m_open.back().block == Block::Code)
        appendEscaped(m_html, text);  // every space kept, as <pre> shows it
    else
        appendRunTogether(m_html, text, m_afterSpace);
}

void Renderer::lineBreak()
{
    enterUntoldLine();
    settle();
    m_breakWaits = true;
    m_lineUntold = true;
    m_afterSpace = true;
}

void Renderer::image(std::string_view source)
{
    // The address shows on one line, whatever line breaks it holds.
    const QString address = QString::fromUtf8(source.data(), qsizetype(source.size())).simplified();
    enterUntoldLine();
    settle();
    openOwnBlock();
    endSpan();
    // Dark on grey, in brackets, reads as a box on a light and on a dark page alike; it takes
    // nothing of the styles around it.
    m_html += "<span style=\"background-color:#c8c8c8; color:#202020; "
              "font-size:12px; font-weight:400; font-style:normal; "
              "text-decoration:none\" title=\"";
    appendEscaped(m_html, (address.isEmpty() ? QCoreApplication::translate("BoardHtml", "画像") : address)
                              .toStdString());
    m_html += "\">";
    appendEscaped(m_html, (address.isEmpty() ? QCoreApplication::translate("BoardHtml", "［画像］")
                                             : QCoreApplication::translate("BoardHtml", "［画像: %1］").arg(address))
                              .toStdString());
    m_html += "</span>";
    m_afterSpace = false;
}

void Renderer::lineShape(const tags::LineShape& shape)
{
    wantBlocksOf(shape);
    m_lineUntold = false;
    enterLine();
}

// A line whose blocks the reading does not tell has those of the line above: a new item of the
// list, a new quote where the line above began one.
void Renderer::enterUntoldLine()
{
    if (m_lineUntold) {
        m_lineUntold = false;
        enterLine();
    }
}

// Closes the blocks the line does not stand in and opens those it begins.
void Renderer::enterLine()
{
    std::size_t same = 0;
    while (same < m_open.size() && same < m_wanted.size() && !m_wanted[same].starts &&
           (m_open[same].block == m_wanted[same].block ||
            (isText(m_open[same].block) && isText(m_wanted[same].block))) &&
           (m_wanted[same].block != Block::Code || m_codeKept == m_wantedCodeKept))
        ++same;
    if (same == m_open.size() && same == m_wanted.size())
        return;  // the line goes on in the blocks of the line above
    m_breakWaits = false;
    endSpan();
    m_spanEndWaits = false;
    while (m_open.size() > same)
        closeInnermost();
    for (std::size_t at = same; at < m_wanted.size(); ++at)
        open(m_wanted[at]);
    m_afterSpace = true;
}

void Renderer::endSpan()
{
    if (m_inSpan)
        m_html += "</span>";
    m_inSpan = false;
}

// Writes what waits to be written before anything more: the line break, then the end of the
// span it was in.
void Renderer::settle()
{
    if (m_breakWaits) {
        openOwnBlock();
        m_html += "<br />";
        m_breakWaits = false;
    }
    if (m_spanEndWaits) {
        endSpan();
        m_spanEndWaits = false;
    }
}

void Renderer::openOwnBlock()
{
    OpenBlock& own = m_open.back();
    if (!own.written) {
        m_html += openingOf(own.block);
        own.written = true;
    }
}

void Renderer::closeInnermost()
{
    const OpenBlock& innermost = m_open.back();
    // QTextDocument leaves an empty item out, and the numbers of those after it would be
    // wrong; a browser shows its marker.
    if (innermost.block == Block::Item && m_html.size() == innermost.contentAt)
        m_html += ' ';
    if (innermost.written)
        m_html += closingOf(innermost.block);
    m_open.pop_back();
}

void Renderer::wantBlocksOf(const tags::LineShape& shape)
{
    m_wanted.clear();
    m_wantedCodeKept = shape.codeKept;
    for (const tags::Quote& quote : shape.quotes) {
        if (m_wanted.size() == kDeepestBlocks)
            break;
        m_wanted.push_back({Block::Quote, quote.starts, quote.name});
    }
    for (const tags::ListLevel& list : shape.lists) {
        if (m_wanted.size() + 2 > kDeepestBlocks)
            break;
        m_wanted.push_back({list.kind == tags::ListKind::Number ? Block::Numbers : Block::Bullets, list.starts, {}});
        m_wanted.push_back({Block::Item, false, {}});  // an item of an outer list holds the lists inside it
    }
    // The line is an item of the innermost list shown: one of its own unless it goes on with
    // the item above.
    if (!m_wanted.empty() && m_wanted.back().block == Block::Item)
        m_wanted.back().starts = !shape.itemGoesOn;
    const Block own = shape.rule                                    ? Block::Rule
                      : shape.code                                  ? Block::Code
                      : shape.alignment == tags::Alignment::Centre ? Block::Centred
                      : shape.alignment == tags::Alignment::Right  ? Block::RightAligned
                                                                    : Block::Text;
    m_wanted.push_back({own, own == Block::Rule, {}});  // each rule is one of its own
}

void Renderer::open(const WantedBlock& wanted)
{
    Block block = wanted.block;
    if (block == Block::Text && m_open.empty() && !m_bodyHoldsBlock)
        block = Block::BodyText;
    m_bodyHoldsBlock = m_bodyHoldsBlock || block != Block::BodyText;
    if (block == Block::Code)
        m_codeKept = m_wantedCodeKept;
    // The line's own block opens at its first content, so that an empty one leaves no empty
    // line; a rule is its content.
    const bool own = &wanted == &m_wanted.back();
    m_open.push_back({block, !own || block == Block::Rule});
    if (m_open.back().written)
        m_html += openingOf(block);
    m_open.back().contentAt = m_html.size();
    if (block == Block::Quote && !wanted.name.empty()) {
        m_html += kCaptionStart;
        bool afterSpace = true;
        appendRunTogether(m_html, wanted.name, afterSpace);
        m_html += ":</span>";
    }
}

}  // namespace

QString readingHtml(const BoardReading& reading, const PageColours& colours)
{
    return Renderer(colours).render(reading, 0);
}

QString boardHtml(QStringView post, const PageColours& colours, tags::Dialect dialect)
{
    const std::string utf8 = utf8Of(post);
    return Renderer(colours).render([&](tags::BoardSink& sink) { tags::readAsBoard(utf8, dialect, sink); },
                                    utf8.size());
}

}  // namespace text
