#pragma once
// The values markup gives colours and sizes, read as browsers and forums read them: one place
// for the board rendering of the preview and the post readers. Pure C++, no Qt.

#include "tags/sizes.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tags {

// "#RRGGBB", "#RGB", "RRGGBB", "rgb(r, g, b)" (each 0 to 255, or a percentage) and the CSS
// colour names, in any case, with blanks around; none for anything else ("transparent" too).
std::optional<std::uint32_t> readColour(std::string_view value);

// <font size> and BBCode's [size] on a 1-7 board: "n", "+n" or "-n" from the normal 3, held
// within 1 to 7; the digits that start the value count. None when no digit starts it.
std::optional<SizeValue> readLevel(std::string_view value);

// BBCode's [size] on a percentage board: digits, or digits and "%".
std::optional<SizeValue> readPercent(std::string_view value);

// CSS font-size: digits with "%", "px" or "pt", a number of em (to hundredths), or a keyword
// (xx-small to xxx-large).
std::optional<SizeValue> readCssSize(std::string_view value);

// "xx-small" (1) to "xxx-large" (8), in any case.
std::optional<SizeValue> readSizeKeyword(std::string_view value);
// The keyword's name, lowercase; empty for a number out of range.
std::string_view sizeKeywordName(int number);

// "1.35em", "2em", ".5em": digits with at most two after a point, then "em"; in hundredths.
std::optional<SizeValue> readEm(std::string_view value);

// The hundredths of a pixel a browser shows a size in, the normal size being 16 px (a level is
// shown as browsers show the font tag's sizes, an SMF level as SMF writes it).
long long centipixelsOf(SizeValue size);

// The pixels a browser shows a size in, held within 6 to 96 so that no post makes a page of
// one character.
int pixelsOf(SizeValue size);

// Text without the ASCII blanks at its ends.
std::string_view trimmed(std::string_view text);

}  // namespace tags
