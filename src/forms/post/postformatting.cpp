#include "forms/post/postformatting.h"

#include "forms/post/postdocument.h"
#include "text/clusters.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace forms {

namespace {

// The first position of the selection that holds a character of the text, not the end of a
// line; nothing when the selection holds only line ends.
std::optional<int> firstCharacterOf(const QTextCursor& selection)
{
    const QTextDocument* document = selection.document();
    for (int at = selection.selectionStart(); at < selection.selectionEnd(); ++at)
        if (document->characterAt(at) != QChar::ParagraphSeparator)
            return at;
    return std::nullopt;
}

// An image keeps its picture; only its link, and the style the controls show, change. No
// board writes a style for an image, but a selection that starts with one shows what was chosen.
QTextCharFormat restyledImage(const QTextCharFormat& image, const tags::RunStyle& style,
                              const std::optional<tags::Link>& link)
{
    QTextCharFormat restyled = image;
    const QTextCharFormat look = postCharFormat(style, link);
    restyled.setAnchor(look.isAnchor());
    restyled.setAnchorHref(look.anchorHref());
    for (const int property : look.properties().keys())
        if (property >= QTextFormat::UserProperty)
            restyled.setProperty(property, look.property(property));
    if (!link)
        restyled.clearProperty(QTextFormat::AnchorHref);
    return restyled;
}

}  // namespace

void restyle(QTextCursor& cursor, const LookChange& change)
{
    // Line ends alone take no look of their own: the look goes on what is typed next.
    if (!cursor.hasSelection() || !firstCharacterOf(cursor)) {
        tags::RunStyle style = styleOf(cursor.charFormat());
        std::optional<tags::Link> link = linkOf(cursor.charFormat());
        change(style, link);
        // On line ends alone the format goes on them too, so that the caret shows it.
        cursor.setCharFormat(postCharFormat(style, link));
        return;
    }
    QTextCursor edit(cursor.document());
    edit.beginEditBlock();
    for (const FormatStretch& stretch : formatStretches(cursor)) {
        tags::RunStyle style = styleOf(stretch.format);
        std::optional<tags::Link> link = linkOf(stretch.format);
        change(style, link);
        edit.setPosition(stretch.position);
        edit.setPosition(stretch.position + stretch.length, QTextCursor::KeepAnchor);
        edit.setCharFormat(stretch.format.isImageFormat() ? restyledImage(stretch.format, style, link)
                                                          : postCharFormat(style, link));
    }
    edit.endEditBlock();
}

void setColour(QTextCursor& cursor, std::uint32_t colour)
{
    restyle(cursor, [colour](tags::RunStyle& style, std::optional<tags::Link>&) { style.color = colour; });
}

void setSize(QTextCursor& cursor, const std::optional<tags::SizeValue>& size)
{
    restyle(cursor, [size](tags::RunStyle& style, std::optional<tags::Link>&) { style.size = size; });
}

void setTextStyle(QTextCursor& cursor, TextStyle which, bool on)
{
    restyle(cursor, [which, on](tags::RunStyle& style, std::optional<tags::Link>&) {
        bool* const styles[] = {&style.bold, &style.italic, &style.underline, &style.strike};
        *styles[int(which)] = on;
    });
}

void removeFormats(QTextCursor& cursor)
{
    restyle(cursor, [](tags::RunStyle& style, std::optional<tags::Link>& link) {
        style = {};
        link.reset();
    });
}

void setLink(QTextCursor& cursor, const std::optional<tags::Link>& link)
{
    if (!cursor.hasSelection() && link) {
        cursor.insertText(QString::fromStdString(link->address), postCharFormat(styleOf(cursor.charFormat()), link));
        return;
    }
    restyle(cursor, [&link](tags::RunStyle&, std::optional<tags::Link>& target) { target = link; });
}

void insertImage(QTextCursor& cursor, const std::string& address)
{
    const std::optional<tags::Link> link = linkOf(cursor.charFormat());
    cursor.setPosition(cursor.selectionEnd());
    insertPostImage(cursor, address, link);
}

void colourAsGradient(const QTextCursor& selection, tags::GradientInput settings)
{
    if (!selection.hasSelection())
        return;
    const std::vector<FormatStretch> stretches = formatStretches(selection);
    QString text;
    QTextCursor piece(selection.document());
    for (const FormatStretch& stretch : stretches) {
        if (stretch.format.isImageFormat())
            continue;
        piece.setPosition(stretch.position);
        piece.setPosition(stretch.position + stretch.length, QTextCursor::KeepAnchor);
        text += piece.selectedText();
    }
    text::Utf8Clusters clusters = text::utf8Clusters(text);
    settings.text = std::move(clusters.text);
    settings.clusterEnds = std::move(clusters.ends);
    const std::vector<std::optional<std::uint32_t>> colours = tags::clusterColours(settings);

    // Each UTF-16 unit's colour: its cluster's.
    std::vector<std::optional<std::uint32_t>> unitColours(std::size_t(text.size()));
    qsizetype from = 0;
    for (std::size_t cluster = 0; cluster < clusters.unitEnds.size() && cluster < colours.size(); ++cluster) {
        const qsizetype end = clusters.unitEnds[cluster];
        std::fill(unitColours.begin() + from, unitColours.begin() + end, colours[cluster]);
        from = end;
    }

    QTextCursor cursor(selection.document());
    cursor.beginEditBlock();
    std::size_t unitIndex = 0;
    for (const FormatStretch& stretch : stretches) {
        if (stretch.format.isImageFormat())
            continue;
        const tags::RunStyle style = styleOf(stretch.format);
        const std::optional<tags::Link> link = linkOf(stretch.format);
        int start = 0;
        while (start < stretch.length) {
            const std::optional<std::uint32_t> colour = unitColours[unitIndex + std::size_t(start)];
            int end = start + 1;
            while (end < stretch.length && unitColours[unitIndex + std::size_t(end)] == colour)
                ++end;
            if (colour) {
                tags::RunStyle coloured = style;
                coloured.color = colour;
                cursor.setPosition(stretch.position + start);
                cursor.setPosition(stretch.position + end, QTextCursor::KeepAnchor);
                cursor.setCharFormat(postCharFormat(coloured, link));
            }
            start = end;
        }
        unitIndex += std::size_t(stretch.length);
    }
    cursor.endEditBlock();
}

QTextCharFormat shownFormat(const QTextCursor& cursor)
{
    if (const std::optional<int> at = firstCharacterOf(cursor)) {
        QTextCursor first(cursor.document());
        first.setPosition(*at + 1);
        return first.charFormat();
    }
    // Line ends alone: the first one's, which a command gave the look of what is typed next.
    // A line end's format is that of the line it begins.
    if (cursor.hasSelection())
        return cursor.document()->findBlock(cursor.selectionStart() + 1).charFormat();
    return cursor.charFormat();
}

}  // namespace forms
