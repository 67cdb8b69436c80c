// The <font> HTML dialect: <font color="#RRGGBB" size="+1"> with <b><i><u><strike> inside.
// Texts and addresses are written as typed: nothing is escaped or checked.

#include "tags/dialects.h"
#include "tags/tags.h"
#include "tags/tagsyntax.h"

namespace tags {

namespace {

// "<font " and the colour attribute, which ends in a blank, then the size attribute, which
// closes the start tag: a plain text gives "<font >".
std::string writeStyledText(const StyledText& piece)
{
    const Style& style = piece.style;
    const StyleTexts styles = styleTexts(style.bold, style.italic, style.underline, style.strike);
    const TagSyntax& syntax = syntaxOf(Dialect::FontHtml);
    std::string out(1, syntax.open);
    out += syntax.colourElement;
    out += ' ';
    if (style.color)
        out += colorAttributeText(colorHexText(*style.color));
    out += sizeAttributeText(style.pointSize);
    out += styles.open;
    out += piece.text;
    out += styles.close;
    out += closeTag(syntax, syntax.colourElement);
    return out;
}

}  // namespace

std::string writeFontHtml(const Piece& piece)
{
    return writeHtml(piece, writeStyledText);
}

}  // namespace tags
