#pragma once
// The sizes a text can be given: the one table of the point sizes the pages' size lists offer,
// with the relative size each is written in, and the size as markup gives it, in the board's
// own terms. Pure C++, no Qt.

#include <array>
#include <cstdint>
#include <optional>

namespace tags {

// The size a text has when no size is written.
inline constexpr std::int32_t kNormalPointSize = 12;

struct SizeStep {
    std::int32_t points;
    int relative;  // to the normal size, as the HTML font tag counts: -2 to +4
};

// The sizes every size list of the pages offers, in the order it offers them.
inline constexpr std::array<SizeStep, 7> kSizeSteps{{
    {7, -2}, {9, -1}, {kNormalPointSize, 0}, {14, 1}, {18, 2}, {24, 3}, {36, 4},
}};

// The largest [size=P] a BBCode board in percent can be given, and its value unless given:
// the board's, the board dialog's and the kept settings' one range.
struct PercentRange {
    int lowest;
    int highest;
    int normal;
};
inline constexpr PercentRange kLargestPercentRange{100, 1000, 200};

// The relative size of a listed point size other than the normal one; none for the normal size
// and for every size not listed, which are written without a size.
constexpr std::optional<int> relativeSizeOf(std::int32_t pointSize)
{
    for (const SizeStep& step : kSizeSteps)
        if (step.points == pointSize && step.relative != 0)
            return step.relative;
    return std::nullopt;
}

// A size as a board's markup gives it, kept in that board's terms so that it is written again
// as it came.
struct SizeValue {
    enum class Unit : std::uint8_t {
        Level,     // the font tag's and the 1-7 BBCode board's 1 to 7 (3 is the normal size)
        Percent,   // of the normal size
        Pixels,
        Points,
        Em,        // hundredths of the normal size's em
        Keyword,   // CSS's xx-small (1) to xxx-large (8)
        SmfLevel,  // SMF's [size=1] to [size=7], each an em size of its own
    };
    Unit unit;
    int number;
    bool operator==(const SizeValue&) const = default;
};

// A size as one number, its unit above a number of 24 bits, where one value is kept (a
// writer's slot, a list's item data); and back.
constexpr std::uint32_t packedSize(SizeValue size)
{
    return std::uint32_t(size.unit) << 24 | (std::uint32_t(size.number) & 0xFFFFFFu);
}
constexpr SizeValue unpackedSize(std::uint32_t packed)
{
    return {SizeValue::Unit(packed >> 24), int(packed & 0xFFFFFFu)};
}

}  // namespace tags
