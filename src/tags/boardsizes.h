#pragma once
// The sizes of each board dialect: the sizes its size list offers, the size values its markup
// takes, and the size a post's size is written in there. A size is kept in the terms the board
// gave it (tags/sizes.h, SizeValue) and written again as it came where the board writes that
// kind of size; elsewhere it becomes the one of the board's listed sizes that shows nearest to
// it. Pure C++, no Qt.

#include "tags/post.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tags {

// One size a board's size list offers.
struct ListedSize {
    std::string_view caption;        // as the list shows it: "14", "85%", "large", "3"
    std::optional<SizeValue> size;   // none: the normal size, written without a size
};

// Whether a board of the dialect has a largest percentage (Board::largestPercent): the
// percent board and phpBB.
bool takesLargestPercent(Dialect dialect);

// The sizes the board's size list offers, in order: for the five generic boards the pages'
// point sizes (tags/sizes.h) in the board's terms, for a forum its own menu's sizes.
std::span<const ListedSize> listedSizes(Dialect dialect);
// Whether a board of the dialect offers the listed size with a largest percentage of
// largestPercent: on phpBB none above it is (the percent board offers the pages' whole list).
bool offered(const ListedSize& listed, Dialect dialect, int largestPercent);

// A [size=] value (or <font size>, or a CSS font-size on the span board) as the board reads it.
// None for a value the board does not take.
std::optional<SizeValue> readBoardSize(Dialect dialect, std::string_view value);
// Whether the size is the board's normal one, which it writes without a size (the font tag's
// 3, 100 %).
bool isNormalSize(Dialect dialect, SizeValue size);

// The size a board writes for a size of the post: the size itself where the board writes that
// kind of size, else the listed size that shows nearest to it (the smaller of two as near);
// none for the normal size and on the no-tags board. aboveLargest: the size is a percentage
// above the board's largest, and is not written.
struct BoardSize {
    std::optional<SizeValue> size;
    bool aboveLargest = false;
};
BoardSize sizeOnBoard(SizeValue size, Dialect dialect, int largestPercent);
// For a size that comes from elsewhere (a browser's copy), so that a post holds only sizes its
// board offers: the nearest of those offered, or none where the normal size is as near.
std::optional<SizeValue> nearestListedSize(SizeValue size, Dialect dialect, int largestPercent);

// The size one of the pages' listed point sizes is written in: as the five boards have always
// written it (a percentage of at most largestPercent, none for 100), and on a forum the nearest
// of its listed sizes. None for the normal size and every size not listed.
std::optional<SizeValue> sizeOfPoints(std::int32_t points, Dialect dialect, int largestPercent);

// The value a board's markup gives a size it writes: "+1" (font tag), "117%" (span), "117",
// "4" (level), "large", "12pt", "13px", "1.35em".
std::string sizeText(SizeValue size, Dialect dialect);

}  // namespace tags
