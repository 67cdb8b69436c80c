// Stand-ins for the dialect writers not written yet: each writes the <font> HTML dialect.
// The dialect writers replace this file.

#include "tags/dialects.h"

namespace tags {

std::string writeSpanHtml(const Piece& piece)
{
    return writeFontHtml(piece);
}

std::string writeBBCodePercent(const Piece& piece, int /*largestPercent*/)
{
    return writeFontHtml(piece);
}

std::string writeBBCodeLevel(const Piece& piece)
{
    return writeFontHtml(piece);
}

std::string writePlain(const Piece& piece)
{
    return writeFontHtml(piece);
}

}  // namespace tags
