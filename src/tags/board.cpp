#include "tags/board.h"

namespace tags {

const std::array<Board, 5>& builtInBoards()
{
    static const std::array<Board, 5> boards{{
        {"HTML（font タグ）", Dialect::FontHtml, Encoding::Cp932, 2048, 32},
        {"HTML（span タグ）", Dialect::SpanHtml, Encoding::Utf8, 0, 0},
        {"BBCode（サイズは %）", Dialect::BBCodePercent, Encoding::Utf8, 0, 0},
        {"BBCode（サイズは 1〜7）", Dialect::BBCodeLevel, Encoding::Utf8, 0, 0},
        {"タグなし（2ちゃんねる型）", Dialect::Plain, Encoding::Cp932, 2048, 32},
    }};
    return boards;
}

}  // namespace tags
