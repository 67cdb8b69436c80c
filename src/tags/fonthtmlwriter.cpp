// The <font> HTML dialect: <font color="#RRGGBB" size="+1"> with <b><i><u><strike> inside.
// Texts and addresses are written as typed: nothing is escaped or checked.

#include "tags/dialects.h"
#include "tags/tags.h"

namespace tags {

namespace {

// "<font " and the colour attribute, which ends in a blank, then the size attribute, which
// closes the start tag: a plain text gives "<font >".
std::string writeStyledText(const StyledText& piece)
{
    const Style& style = piece.style;
    const StyleTexts styles = styleTexts(style.bold, style.italic, style.underline, style.strike);
    std::string out = "<font ";
    if (style.color)
        out += colorAttributeText(colorHexText(*style.color));
    out += sizeAttributeText(style.pointSize);
    out += styles.open;
    out += piece.text;
    out += styles.close;
    out += "</font>";
    return out;
}

}  // namespace

std::string writeFontHtml(const Piece& piece)
{
    return writeHtml(piece, writeStyledText);
}

}  // namespace tags
