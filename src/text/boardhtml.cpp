#include "text/boardhtml.h"

#include "tags/ascii.h"
#include "tags/boardreading.h"

#include <QCoreApplication>

#include <string>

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

// Turns the board's reading into a document: one span at a time for each look, spaces run
// together as a browser does it.
class Renderer final : public tags::BoardSink {
public:
    explicit Renderer(const PageColours& colours) : m_colours(colours) {}

    QString render(QStringView post, tags::Dialect dialect)
    {
        const std::string utf8 = utf8Of(post);
        m_html.reserve(utf8.size() + utf8.size() / 4 + 64);
        // The spaces are run together here, as a browser does it; Qt would also run together
        // the full-width spaces that Japanese posts line text up with.
        m_html += "<html><body style=\"white-space:pre-wrap\">";
        tags::readAsBoard(utf8, dialect, *this);
        endSpan();
        m_html += "</body></html>";
        return QString::fromStdString(m_html);
    }

    void look(const tags::BoardLook& look) override;
    void text(std::string_view text) override;
    void lineBreak() override;
    void image(std::string_view address) override;

private:
    void endSpan();

    const PageColours& m_colours;
    std::string m_html;
    std::string m_spanStart;   // the span the next text goes in; empty: none
    bool m_inSpan = false;     // m_spanStart is written and not yet closed
    bool m_afterSpace = true;  // at the start of a line or after a space
    std::string m_spanCss;       // what m_spanStart was made of
    std::size_t m_spanLink = 0;
    std::string m_title;         // the escaped address of the link numbered m_titleLink
    std::size_t m_titleLink = 0;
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
        endSpan();
        m_spanStart = std::move(start);
    }
}

void Renderer::text(std::string_view text)
{
    if (!m_inSpan && !m_spanStart.empty()) {
        m_html += m_spanStart;
        m_inSpan = true;
    }
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Spaces run together, and none begins a line, as in a browser. Only the ASCII ones:
        // the full-width space of Japanese text stays, however many there are.
        if (tags::ascii::isBlank(text[at])) {
            if (!m_afterSpace)
                m_html += ' ';
            m_afterSpace = true;
            continue;
        }
        std::size_t end = at + 1;
        while (end < text.size() && !tags::ascii::isBlank(text[end]))
            ++end;
        appendEscaped(m_html, text.substr(at, end - at));
        m_afterSpace = false;
        at = end - 1;
    }
}

void Renderer::lineBreak()
{
    m_html += "<br />";
    m_afterSpace = true;
}

void Renderer::image(std::string_view source)
{
    // The address shows on one line, whatever line breaks it holds.
    const QString address = QString::fromUtf8(source.data(), qsizetype(source.size())).simplified();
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

void Renderer::endSpan()
{
    if (m_inSpan)
        m_html += "</span>";
    m_inSpan = false;
}

}  // namespace

QString boardHtml(QStringView post, const PageColours& colours, tags::Dialect dialect)
{
    return Renderer(colours).render(post, dialect);
}

}  // namespace text
