#pragma once
// How a colour, a size and the styles of a text look in each dialect: the one place for these
// forms, shared by the writers of the pieces and the gradient. Pure C++, no Qt.

#include "tags/composedpost.h"
#include "tags/post.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tags {

// "#RRGGBB", uppercase, of a colour 0xRRGGBB (a top byte is ignored).
std::string hexColour(std::uint32_t rgb);

// The percentage a size is written in, in span HTML and BBCode: round(points * 100 / 12).
int percentOf(std::int32_t points);

struct Markup {
    std::string open;
    std::string close;
};

// What the dialect writes around a text of this look: the colour and size, then inside them
// the styles (bold, italic, underline, strike) closed in reverse. Nothing for what the look
// does not set, nor for a style the dialect has no tag for (strike on phpBB), and nothing at
// all for Plain. The size is written as given (tags/boardsizes.h, sizeText): the caller has
// brought it to the board's terms.
Markup lookMarkup(const RunStyle& look, Dialect dialect);

// As lookMarkup for a style of the pages, its listed point size written as the board writes
// it (tags/boardsizes.h, sizeOfPoints): BBCode's percentage is at most largestPercent, and none
// is written when that leaves 100 or when largestPercent is below 1. For FontHtml this is the
// gradient's form (<font color="#RRGGBB" size="+2">, no blank before ">"); writeFontHtml keeps
// its own.
Markup styleMarkup(const Style& style, Dialect dialect, int largestPercent = kLargestPercentRange.normal);

}  // namespace tags
