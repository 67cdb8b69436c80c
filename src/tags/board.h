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

// The names an encoding goes by.
struct EncodingNames {
    Encoding encoding;
    const char* kept;     // in the settings file
    const char* caption;  // in the board dialog's list
    const char* shown;    // in the preview's figures
    const char* iconv;    // to the C library's iconv
};
inline constexpr EncodingNames kEncodingNames[] = {
    {Encoding::Cp932, "cp932", "Shift_JIS (CP932)", "Shift-JIS", "CP932"},
    {Encoding::EucJpMs, "eucjpms", "EUC-JP", "EUC-JP", "EUC-JP-MS"},
    {Encoding::Utf8, "utf8", "UTF-8", "UTF-8", "UTF-8"},
};
const EncodingNames& encodingNames(Encoding encoding);

struct Board {
    // The largest limits a board has: a 2ch-type board's SETTING.TXT may say up to 1,000,000
    // of each, and its line limit is twice the number it gives.
    static constexpr int kMostBytes = 1'000'000;
    static constexpr int kMostLines = 2'000'000;

    std::string name;  // UTF-8
    Dialect dialect = Dialect::FontHtml;
    Encoding encoding = Encoding::Cp932;
    int byteLimit = 0;  // 0: no limit; counted as limitCountOf(dialect) says
    int lineLimit = 0;  // 0: no limit
    // The largest [size=P] of BBCode in percent (phpBB's too), within kLargestPercentRange
    // (tags/sizes.h).
    int largestPercent = kLargestPercentRange.normal;
    bool unicodeKept = true;   // a character the encoding lacks: a reference, else "?"

    // The board with each limit brought to the nearest end of its range.
    Board withLimitsInRange() const;

    bool operator==(const Board&) const = default;
};

// How a board counts its post against its limit.
enum class LimitCount {
    Bytes,              // bytes in the board's encoding (MyBB: of UTF-8)
    Characters,         // characters of the post as typed (SMF)
    EscapedCharacters,  // characters after the forum escapes "&" (5), "<" and ">" (4), '"' (6) (phpBB)
};
LimitCount limitCountOf(Dialect dialect);
// The fewest characters a post of the dialect may have (MyBB: 5), 0 for none.
int shortestPostOf(Dialect dialect);

// The eight boards the program knows, in the order of the menu, each with its first-run
// limits: the five generic dialects, then the forums. The first is the default.
const std::array<Board, 8>& builtInBoards();

}  // namespace tags
