#pragma once
// The values markup gives colours and sizes, read as browsers and forums read them: one place
// for the board rendering of the preview and the post readers. Pure C++, no Qt.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tags {

// "#RRGGBB", "#RGB", "RRGGBB", "rgb(r, g, b)" (each 0 to 255, or a percentage) and the CSS
// colour names, in any case, with blanks around; none for anything else ("transparent" too).
std::optional<std::uint32_t> readColour(std::string_view value);

// A size as markup gives it, before it is shown or read as a point size.
struct SizeValue {
    enum class Unit {
        Level,    // the font tag's 1 to 7 (3 is the normal size)
        Percent,  // of the normal size
        Pixels,
        Points,
    };
    Unit unit;
    int number;
    bool operator==(const SizeValue&) const = default;
};

// <font size> and BBCode's [size] on a 1-7 board: "n", "+n" or "-n" from the normal 3, held
// within 1 to 7; the digits that start the value count. None when no digit starts it.
std::optional<SizeValue> readLevel(std::string_view value);

// BBCode's [size] on a percentage board: digits, or digits and "%".
std::optional<SizeValue> readPercent(std::string_view value);

// CSS font-size: digits with "%", "px" or "pt", or a keyword (xx-small to xxx-large).
std::optional<SizeValue> readCssSize(std::string_view value);

// The pixels a browser shows a size in, held within 6 to 96 so that no post makes a page of
// one character (a level is shown as browsers show the font tag's sizes).
int pixelsOf(SizeValue size);

// The listed point size (tags/sizes.h) nearest to a size, the smaller of two as near.
std::int32_t pointsOf(SizeValue size);

// Text without the ASCII blanks at its ends.
std::string_view trimmed(std::string_view text);

}  // namespace tags
