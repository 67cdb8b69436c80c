#include "tags/board.h"

#include <algorithm>

// The built-in boards' names are texts the user reads: lupdate finds them by Qt's mark, and
// the windows show them translated (config::shownBoardName). This library stays free of Qt.
#define QT_TRANSLATE_NOOP(context, text) text

namespace tags {

const EncodingNames& encodingNames(Encoding encoding)
{
    for (const EncodingNames& names : kEncodingNames)
        if (names.encoding == encoding)
            return names;
    return kEncodingNames[0];
}

LimitCount limitCountOf(Dialect dialect)
{
    switch (dialect) {
    case Dialect::PhpBB:
        return LimitCount::EscapedCharacters;
    case Dialect::Smf:
        return LimitCount::Characters;
    default:
        return LimitCount::Bytes;
    }
}

int shortestPostOf(Dialect dialect)
{
    return dialect == Dialect::MyBB ? 5 : 0;
}

Board Board::withLimitsInRange() const
{
    Board board = *this;
    board.byteLimit = std::clamp(byteLimit, 0, kMostBytes);
    board.lineLimit = std::clamp(lineLimit, 0, kMostLines);
    board.largestPercent = std::clamp(largestPercent, kLargestPercentRange.lowest, kLargestPercentRange.highest);
    return board;
}

const std::array<Board, 8>& builtInBoards()
{
    static const std::array<Board, 8> boards{{
        {QT_TRANSLATE_NOOP("Board", "HTML（font タグ）"), Dialect::FontHtml, Encoding::Cp932, 2048, 32},
        {QT_TRANSLATE_NOOP("Board", "HTML（span タグ）"), Dialect::SpanHtml, Encoding::Utf8, 0, 0},
        {QT_TRANSLATE_NOOP("Board", "BBCode（サイズは %）"), Dialect::BBCodePercent, Encoding::Utf8, 0, 0},
        {QT_TRANSLATE_NOOP("Board", "BBCode（サイズは 1〜7）"), Dialect::BBCodeLevel, Encoding::Utf8, 0, 0},
        {QT_TRANSLATE_NOOP("Board", "タグなし（2ちゃんねる型）"), Dialect::Plain, Encoding::Cp932, 2048, 32},
        // The forums as their packages come: each counts its limit its own way (limitCountOf).
        {"phpBB", Dialect::PhpBB, Encoding::Utf8, 60'000, 0},
        {"MyBB", Dialect::MyBB, Encoding::Utf8, 65'535, 0},
        {"SMF", Dialect::Smf, Encoding::Utf8, 20'000, 0},
    }};
    return boards;
}

}  // namespace tags
