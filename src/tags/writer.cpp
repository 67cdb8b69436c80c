#include "tags/writer.h"

#include "tags/dialects.h"

namespace tags {

std::string writePiece(const Piece& piece, Dialect dialect)
{
    switch (dialect) {
    case Dialect::FontHtml:
        return writeFontHtml(piece);
    case Dialect::SpanHtml:
        return writeSpanHtml(piece);
    case Dialect::BBCodePercent:
        return writeBBCodePercent(piece);
    case Dialect::BBCodeLevel:
        return writeBBCodeLevel(piece);
    case Dialect::Plain:
        return writePlain(piece);
    case Dialect::PhpBB:
    case Dialect::MyBB:
    case Dialect::Smf:
        return writeBBCode(piece, dialect, kLargestPercentRange.normal);
    }
    return writeFontHtml(piece);
}

std::string writePost(const Post& post, Dialect dialect)
{
    std::string out;
    for (const Piece& piece : post)
        out += writePiece(piece, dialect);
    return out;
}

std::string writePiece(const Piece& piece, const Board& board)
{
    if (board.dialect == Dialect::BBCodePercent || board.dialect == Dialect::PhpBB)
        return writeBBCode(piece, board.dialect, board.largestPercent);
    return writePiece(piece, board.dialect);
}

std::string writePost(const Post& post, const Board& board)
{
    std::string out;
    for (const Piece& piece : post)
        out += writePiece(piece, board);
    return out;
}

}  // namespace tags
