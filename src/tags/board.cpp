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

Board Board::withLimitsInRange() const
{
    Board board = *this;
    board.byteLimit = std::clamp(byteLimit, 0, kMostBytes);
    board.lineLimit = std::clamp(lineLimit, 0, kMostLines);
    board.largestPercent = std::clamp(largestPercent, kLargestPercentRange.lowest, kLargestPercentRange.highest);
    return board;
}

const std::array<Board, 5>& builtInBoards()
{
    static const std::array<Board, 5> boards{{
        {QT_TRANSLATE_NOOP("Board", "HTML（font タグ）"), Dialect::FontHtml, Encoding::Cp932, 2048, 32},
        {QT_TRANSLATE_NOOP("Board", "HTML（span タグ）"), Dialect::SpanHtml, Encoding::Utf8, 0, 0},
        {QT_TRANSLATE_NOOP("Board", "BBCode（サイズは %）"), Dialect::BBCodePercent, Encoding::Utf8, 0, 0},
        {QT_TRANSLATE_NOOP("Board", "BBCode（サイズは 1〜7）"), Dialect::BBCodeLevel, Encoding::Utf8, 0, 0},
        {QT_TRANSLATE_NOOP("Board", "タグなし（2ちゃんねる型）"), Dialect::Plain, Encoding::Cp932, 2048, 32},
    }};
    return boards;
}

}  // namespace tags
