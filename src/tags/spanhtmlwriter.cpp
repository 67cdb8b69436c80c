// The span HTML dialect: <span style="color:#RRGGBB;font-size:P%"> with <b><i><u><s> inside.

#include "tags/dialects.h"
#include "tags/markup.h"

namespace tags {

namespace {

std::string writeStyledText(const StyledText& piece)
{
    const Markup markup = styleMarkup(piece.style, Dialect::SpanHtml);
    return markup.open + piece.text + markup.close;
}

}  // namespace

std::string writeSpanHtml(const Piece& piece)
{
    return writeHtml(piece, writeStyledText);
}

}  // namespace tags
