#pragma once
// A board as values: the markup it understands, the encoding it posts in and its limits.
// Pure C++, no Qt.

#include "tags/post.h"

#include <array>
#include <string>

namespace tags {

// The encoding a board's posts are sent and counted in.
enum class Encoding {
    Cp932,    // Shift_JIS as Windows writes it
    EucJpMs,  // EUC-JP as glibc's iconv EUC-JP-MS writes it
    Utf8,
};

struct Board {
    std::string name;  // UTF-8
    Dialect dialect = Dialect::FontHtml;
    Encoding encoding = Encoding::Cp932;
    int byteLimit = 0;  // 0: no limit
    int lineLimit = 0;  // 0: no limit
    int largestPercent = 200;  // the largest [size=P] of BBCode in percent
    bool unicodeKept = true;   // a character the encoding lacks: a reference, else "?"

    bool operator==(const Board&) const = default;
};

// The five boards the program knows, in the order of the menu; the first is the default.
const std::array<Board, 5>& builtInBoards();

}  // namespace tags
