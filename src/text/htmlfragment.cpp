/*
 * Cuts the copied part out of clipboard HTML and walks it once from left to right, from one "<" to
 * the next. The text between tags goes to a Reduction, which folds blanks and holds the output;
 * each tag becomes a line break, a block edge, a kept tag or nothing. Text and tags share the
 * Reduction's pending blank, so they must reach it in document order, and take() comes last.
 * Character references such as "&amp;" are copied as they stand.
 */
#include "text/htmlfragment.h"

#include "tags/htmlscanner.h"

#include <optional>
#include <string>

namespace text {

namespace {

// The elements a <span> HTML board reads, by the names another program may give them.
struct KeptElement {
    QLatin1StringView name;
    QLatin1StringView written;
    bool attributes;  // written with the attributes it came with
};
// "<strong class=x>" comes out as "<b>" and "</strong>" as "</b>", while a span, a or img start
// tag keeps all that follows its name.
constexpr KeptElement kKept[] = {
    {QLatin1StringView("span"), QLatin1StringView("span"), true},
    {QLatin1StringView("a"), QLatin1StringView("a"), true},
    {QLatin1StringView("img"), QLatin1StringView("img"), true},
    {QLatin1StringView("b"), QLatin1StringView("b"), false},
    {QLatin1StringView("strong"), QLatin1StringView("b"), false},
    {QLatin1StringView("i"), QLatin1StringView("i"), false},
    {QLatin1StringView("em"), QLatin1StringView("i"), false},
    {QLatin1StringView("u"), QLatin1StringView("u"), false},
    {QLatin1StringView("ins"), QLatin1StringView("u"), false},
    {QLatin1StringView("s"), QLatin1StringView("s"), false},
    {QLatin1StringView("strike"), QLatin1StringView("s"), false},
    {QLatin1StringView("del"), QLatin1StringView("s"), false},
};

// A font element as the <span> board reads it: its colour; its face and its size (a scale of
// its own) are left out. attributes: what follows the name, up to the tag's end.
QString fontAsSpan(QStringView attributes)
{
    // The ">" is missing when the HTML ends inside the tag, hence the test.
    if (attributes.endsWith(u'>'))
        attributes.chop(1);
    // Kept in a variable, since colour is only a view and is read after this call has ended.
    const std::string typed = attributes.toString().toStdString();
    const std::optional<std::string_view> colour = tags::attributeValue(tags::readAttributes(typed), "color");
    // A bare span is still written, so that the "</span>" made of the closing font tag has its
    // partner.
    if (!colour)
        return QStringLiteral("<span>");
    QString value = QString::fromUtf8(colour->data(), qsizetype(colour->size()));
    // The value is put between double quotes; one inside it would end the style attribute early.
    value.remove(u'"');
    return QStringLiteral("<span style=\"color:%1\">").arg(value);
}

// Elements whose content a browser does not show.
constexpr QLatin1StringView kUnshown[] = {
    QLatin1StringView("head"), QLatin1StringView("style"), QLatin1StringView("script"),
    QLatin1StringView("title"), QLatin1StringView("template"),
};

// Elements that stand on lines of their own.
constexpr QLatin1StringView kBlocks[] = {
    QLatin1StringView("p"), QLatin1StringView("div"), QLatin1StringView("li"),
    QLatin1StringView("tr"), QLatin1StringView("h1"), QLatin1StringView("h2"),
    QLatin1StringView("h3"), QLatin1StringView("h4"), QLatin1StringView("h5"),
    QLatin1StringView("h6"), QLatin1StringView("blockquote"), QLatin1StringView("pre"),
    QLatin1StringView("table"), QLatin1StringView("ul"), QLatin1StringView("ol"),
    QLatin1StringView("dt"), QLatin1StringView("dd"), QLatin1StringView("hr"),
};

template <class List>
bool listed(const List& list, QStringView name)
{
    // Whole names are compared, so "PRE" matches "pre" but never "p".
    for (const QLatin1StringView entry : list)
        if (name.compare(entry, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A no-break space is not among these, so it is copied like a letter and never folded.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// The copied part: between the fragment marks a clipboard's HTML carries, else the body.
QStringView fragmentOf(QStringView html)
{
    const qsizetype start = html.indexOf(u"<!--StartFragment-->", 0, Qt::CaseInsensitive);
    if (start >= 0) {
        // sizeof counts the literal's closing NUL too: 21 - 1 = 20 characters to step over.
        const qsizetype from = start + qsizetype(sizeof("<!--StartFragment-->") - 1);
        const qsizetype end = html.indexOf(u"<!--EndFragment-->", from, Qt::CaseInsensitive);
        // Without an end mark the length is -1, which mid() takes as all the rest. The result is a
        // view into the caller's text, not a copy.
        return html.mid(from, end < 0 ? -1 : end - from);
    }
    const qsizetype body = html.indexOf(u"<body", 0, Qt::CaseInsensitive);
    if (body >= 0) {
        const qsizetype from = html.indexOf(u'>', body);
        if (from >= 0) {
            const qsizetype end = html.indexOf(u"</body", from, Qt::CaseInsensitive);
            // In "<body>Hi</body>" from is 5 and end is 8, so this takes 8 - 5 - 1 = 2 characters
            // from position 6: "Hi".
            return html.mid(from + 1, end < 0 ? -1 : end - from - 1);
        }
    }
    return html;
}

// The end of the tag that starts at at (a "<"), past its ">"; quoted values may hold ">".
qsizetype tagEnd(QStringView html, qsizetype at)
{
    // Null outside quotes, else the mark that opened the value. Only the same mark closes it, so
    // the tag in <a title="x>y"> ends at the second ">".
    QChar quote;
    for (qsizetype i = at + 1; i < html.size(); ++i) {
        const QChar c = html[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return i + 1;
        }
    }
    // A tag that is never closed takes the rest of the text, which ends the caller's loop.
    return html.size();
}

// Builds the output. A blank is not written when it is met but remembered, so a run of blanks that
// spans several text() calls or dropped tags still gives one space.
class Reduction final {
public:
    void text(QStringView text)
    {
        for (const QChar c : text) {
            if (isBlank(c)) {
                m_blankPending = true;
                continue;
            }
            // No space goes at the very start or straight after a line break. One still pending
            // when the text ends is never written.
            if (m_blankPending && !m_out.isEmpty() && !m_out.endsWith(u'\n'))
                m_out += u' ';
            m_blankPending = false;
            m_out += c;
        }
    }
    // Adds a break each time, so two <br> in a row leave an empty line. A blank before the break
    // is dropped.
    void lineBreak()
    {
        m_blankPending = false;
        m_out += u'\n';
    }
    void blockEdge()
    {
        // Opening and closing block tags both come here; the test keeps "a</p><p>b" to one break,
        // "a\nb".
        if (!m_out.isEmpty() && !m_out.endsWith(u'\n'))
            lineBreak();
        m_blankPending = false;
    }
    // A blank before an element's start is text before it.
    void tag(QStringView tag)
    {
        // A closing tag leaves the blank pending for the text after it: "<b>a </b>b" becomes
        // "<b>a</b> b". Before an opening tag the space is written and the flag cleared, or a
        // second space would follow inside the element.
        if (m_blankPending && !m_out.isEmpty() && !m_out.endsWith(u'\n') && !tag.startsWith(u"</")) {
            m_out += u' ';
            m_blankPending = false;
        }
        m_out += tag;
    }
    // Drops the line breaks left at the end by closing blocks, then moves the text out, so it is
    // called once, when all is fed in.
    QString take()
    {
        while (m_out.endsWith(u'\n'))
            m_out.chop(1);
        return std::move(m_out);
    }

private:
    QString m_out;
    bool m_blankPending = false;
};

}  // namespace

QString spanMarkupOfHtml(QStringView whole)
{
    const QStringView html = fragmentOf(whole);
    Reduction out;
    qsizetype i = 0;
    // Each turn uses up the text before a "<" and then the tag, the comment or the lone "<"
    // itself, so i grows every time and the loop ends.
    while (i < html.size()) {
        const qsizetype open = html.indexOf(u'<', i);
        if (open < 0) {
            out.text(html.mid(i));
            break;
        }
        out.text(html.mid(i, open - i));
        if (html.mid(open).startsWith(u"<!--")) {
            const qsizetype end = html.indexOf(u"-->", open + 4);
            // A comment without its end hides all that follows.
            i = end < 0 ? html.size() : end + 3;
            continue;
        }
        const bool closing = open + 1 < html.size() && html[open + 1] == u'/';
        qsizetype nameEnd = open + 1 + (closing ? 1 : 0);
        const qsizetype nameStart = nameEnd;
        while (nameEnd < html.size() && (html[nameEnd].isLetterOrNumber()))
            ++nameEnd;
        // In "a < b" the sign is passed on as text and reading resumes just behind it, giving "a <
        // b" again.
        if (nameEnd == nameStart) {  // a "<" that starts no tag is text
            out.text(html.mid(open, 1));
            i = open + 1;
            continue;
        }
        const QStringView name = html.mid(nameStart, nameEnd - nameStart);
        const qsizetype end = tagEnd(html, open);
        // Set before the cases below, so that each of them may simply continue and the next turn
        // starts past this tag.
        i = end;
        // The content is skipped by searching for the end tag, not by reading tags, since a script
        // may hold "<" signs of its own. Without an end tag the rest is left out. A stray closing
        // tag matches nothing below and is dropped.
        if (!closing && listed(kUnshown, name)) {
            const QString close = QLatin1String("</") + name.toString();
            const qsizetype closeAt = html.indexOf(close, end, Qt::CaseInsensitive);
            i = closeAt < 0 ? html.size() : tagEnd(html, closeAt);
            continue;
        }
        if (name.compare(QLatin1StringView("br"), Qt::CaseInsensitive) == 0) {
            out.lineBreak();
            continue;
        }
        if (listed(kBlocks, name)) {
            out.blockEdge();
            continue;
        }
        if (name.compare(QLatin1StringView("font"), Qt::CaseInsensitive) == 0) {
            out.tag(closing ? QStringLiteral("</span>") : fontAsSpan(html.mid(nameEnd, end - nameEnd)));
            continue;
        }
        // A name found nowhere in the table writes nothing; the text inside that element still
        // comes through on the next turns.
        for (const KeptElement& kept : kKept) {
            if (name.compare(kept.name, Qt::CaseInsensitive) != 0)
                continue;
            QString written = (closing ? QLatin1String("</") : QLatin1String("<")) + kept.written;
            // This slice runs to the tag's end and brings its own ">", so only the other branch
            // adds one.
            if (kept.attributes && !closing)
                written += html.mid(nameEnd, end - nameEnd).toString();
            else
                written += u'>';
            out.tag(written);
            break;
        }
    }
    return out.take();
}

}  // namespace text
