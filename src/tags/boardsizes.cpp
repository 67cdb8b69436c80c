#include "tags/boardsizes.h"

#include "tags/ascii.h"
#include "tags/markup.h"
#include "tags/markupvalues.h"
#include "tags/tagsyntax.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace tags {

namespace {

using Unit = SizeValue::Unit;

constexpr SizeValue level(int number) { return {Unit::Level, number}; }
constexpr SizeValue percent(int number) { return {Unit::Percent, number}; }

constexpr std::array kLevelList{
    ListedSize{"7", level(1)},  ListedSize{"9", level(2)},  ListedSize{"12", std::nullopt},
    ListedSize{"14", level(4)}, ListedSize{"18", level(5)}, ListedSize{"24", level(6)},
    ListedSize{"36", level(7)},
};
constexpr std::array kPercentList{
    ListedSize{"7", percent(58)},   ListedSize{"9", percent(75)},   ListedSize{"12", std::nullopt},
    ListedSize{"14", percent(117)}, ListedSize{"18", percent(150)}, ListedSize{"24", percent(200)},
    ListedSize{"36", percent(300)},
};
// phpBB's own size menu.
constexpr std::array kPhpBBList{
    ListedSize{"50%", percent(50)},   ListedSize{"85%", percent(85)},   ListedSize{"100%", std::nullopt},
    ListedSize{"150%", percent(150)}, ListedSize{"200%", percent(200)},
};
constexpr std::array kMyBBList{
    ListedSize{"xx-small", SizeValue{Unit::Keyword, 1}}, ListedSize{"x-small", SizeValue{Unit::Keyword, 2}},
    ListedSize{"small", SizeValue{Unit::Keyword, 3}},    ListedSize{"medium", SizeValue{Unit::Keyword, 4}},
    ListedSize{"large", SizeValue{Unit::Keyword, 5}},    ListedSize{"x-large", SizeValue{Unit::Keyword, 6}},
    ListedSize{"xx-large", SizeValue{Unit::Keyword, 7}},
};
constexpr std::array kSmfList{
    ListedSize{"1", SizeValue{Unit::SmfLevel, 1}}, ListedSize{"2", SizeValue{Unit::SmfLevel, 2}},
    ListedSize{"3", SizeValue{Unit::SmfLevel, 3}}, ListedSize{"4", SizeValue{Unit::SmfLevel, 4}},
    ListedSize{"5", SizeValue{Unit::SmfLevel, 5}}, ListedSize{"6", SizeValue{Unit::SmfLevel, 6}},
    ListedSize{"7", SizeValue{Unit::SmfLevel, 7}},
};

bool within(int number, int lowest, int highest)
{
    return number >= lowest && number <= highest;
}

// SMF's em sizes: 0.1 to 0.9, or 1 to 9.99.
bool smfEm(int hundredths)
{
    return (hundredths % 10 == 0 && within(hundredths, 10, 90)) || within(hundredths, 100, 999);
}

// Whether the board writes the size as it is.
bool writesAsItIs(SizeValue size, Dialect dialect)
{
    switch (dialect) {
    case Dialect::FontHtml:
    case Dialect::BBCodeLevel:
        return size.unit == Unit::Level;
    case Dialect::SpanHtml:
        return size.unit != Unit::Level && size.unit != Unit::SmfLevel;
    case Dialect::BBCodePercent:
    case Dialect::PhpBB:
        return size.unit == Unit::Percent;
    case Dialect::MyBB:
        return (size.unit == Unit::Keyword && within(size.number, 1, 7)) ||
               (size.unit == Unit::Points && within(size.number, 1, 50));
    case Dialect::Smf:
        switch (size.unit) {
        case Unit::SmfLevel:
        case Unit::Keyword:
            return within(size.number, 1, 7);
        case Unit::Points:
        case Unit::Pixels:
            return within(size.number, 1, 99);
        case Unit::Em:
            return smfEm(size.number);
        default:
            return false;
        }
    case Dialect::Plain:
        break;
    }
    return false;
}

// The listed size nearest to a size, the smaller of two as near. pasted: only those offered,
// and the normal size besides on every board, which wins a tie: a pasted text of the normal
// size takes no size of its own.
std::optional<SizeValue> nearestOf(SizeValue size, Dialect dialect, int largestPercent, bool pasted)
{
    constexpr long long kNormal = 1600;  // centipixels
    const long long shown = centipixelsOf(size);
    std::optional<SizeValue> nearest;
    long long nearestDistance = pasted ? std::llabs(kNormal - shown) : -1;
    for (const ListedSize& listed : listedSizes(dialect)) {
        if (pasted && !offered(listed, dialect, largestPercent))
            continue;
        const long long distance = std::llabs((listed.size ? centipixelsOf(*listed.size) : kNormal) - shown);
        if (nearestDistance < 0 || distance < nearestDistance) {
            nearest = listed.size;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// PHP's (int) of a text: an optional sign and the digits after it, 0 for none.
long long phpInteger(std::string_view value)
{
    std::size_t at = 0;
    const bool negative = !value.empty() && value[0] == '-';
    if (!value.empty() && (value[0] == '+' || value[0] == '-'))
        ++at;
    long long number = 0;
    for (; at < value.size() && ascii::isDigit(value[at]); ++at)
        number = std::min(number * 10 + (value[at] - '0'), 1'000'000LL);
    return negative ? -number : number;
}

std::optional<SizeValue> digitsThen(std::string_view value, std::string_view unit, Unit as, int lowest, int highest)
{
    if (value.size() <= unit.size() || value.size() > unit.size() + 6)
        return std::nullopt;
    const std::string_view digits = value.substr(0, value.size() - unit.size());
    if (!equalsIgnoringCase(value.substr(digits.size()), unit) ||
        !std::all_of(digits.begin(), digits.end(), ascii::isDigit) || digits.front() == '0')
        return std::nullopt;
    const int number = std::stoi(std::string(digits));
    if (!within(number, lowest, highest))
        return std::nullopt;
    return SizeValue{as, number};
}

// xx-small to xx-large, with no blank around, as MyBB's and SMF's patterns take them.
std::optional<SizeValue> forumKeyword(std::string_view value)
{
    const std::optional<SizeValue> keyword = readSizeKeyword(value);
    if (keyword && keyword->number <= 7 && value == trimmed(value))
        return keyword;
    return std::nullopt;
}

std::optional<SizeValue> readMyBBSize(std::string_view value)
{
    // [size=xx-small] to [size=xx-large], or a number of points ([0-9+-]+), held within 1 to 50.
    if (const auto keyword = forumKeyword(value))
        return keyword;
    if (value.empty() || !std::all_of(value.begin(), value.end(),
                                      [](char c) { return ascii::isDigit(c) || c == '+' || c == '-'; }))
        return std::nullopt;
    return SizeValue{Unit::Points, int(std::clamp(phpInteger(value), 1LL, 50LL))};
}

std::optional<SizeValue> readSmfSize(std::string_view value)
{
    if (value.size() == 1 && value[0] >= '1' && value[0] <= '7')
        return SizeValue{Unit::SmfLevel, value[0] - '0'};
    if (const auto points = digitsThen(value, "pt", Unit::Points, 1, 99))
        return points;
    if (const auto pixels = digitsThen(value, "px", Unit::Pixels, 1, 99))
        return pixels;
    if (const auto keyword = forumKeyword(value))
        return keyword;
    // 0.1em to 0.9em, 1em to 9.99em, written without a zero before the digits that matter.
    if (const auto em = readEm(value); em && value == trimmed(value) && smfEm(em->number) &&
                                       value.front() != '.' && !(value.front() == '0' && value.size() > 1 && value[1] != '.'))
        return em;
    return std::nullopt;
}

}  // namespace

bool takesLargestPercent(Dialect dialect)
{
    return dialect == Dialect::BBCodePercent || dialect == Dialect::PhpBB;
}

std::span<const ListedSize> listedSizes(Dialect dialect)
{
    switch (dialect) {
    case Dialect::FontHtml:
    case Dialect::BBCodeLevel:
    case Dialect::Plain:
        return kLevelList;
    case Dialect::SpanHtml:
    case Dialect::BBCodePercent:
        return kPercentList;
    case Dialect::PhpBB:
        return kPhpBBList;
    case Dialect::MyBB:
        return kMyBBList;
    case Dialect::Smf:
        return kSmfList;
    }
    return kLevelList;
}

bool offered(const ListedSize& listed, Dialect dialect, int largestPercent)
{
    // The percent board keeps the pages' list whole: a size above its largest is named.
    return dialect != Dialect::PhpBB || !listed.size || listed.size->number <= largestPercent;
}

std::optional<SizeValue> readBoardSize(Dialect dialect, std::string_view value)
{
    switch (dialect) {
    case Dialect::FontHtml:
    case Dialect::BBCodeLevel:
    case Dialect::Plain:
        return readLevel(value);
    case Dialect::SpanHtml:
        return readCssSize(value);
    case Dialect::BBCodePercent:
        return readPercent(value);
    case Dialect::PhpBB:
        return digitsThen(value, "", Unit::Percent, 1, 999'999);
    case Dialect::MyBB:
        return readMyBBSize(value);
    case Dialect::Smf:
        return readSmfSize(value);
    }
    return std::nullopt;
}

bool isNormalSize(Dialect dialect, SizeValue size)
{
    switch (dialect) {
    case Dialect::FontHtml:
    case Dialect::BBCodeLevel:
    case Dialect::Plain:
        return size == level(3);
    case Dialect::SpanHtml:
    case Dialect::BBCodePercent:
    case Dialect::PhpBB:
        return size == percent(100);
    case Dialect::MyBB:
    case Dialect::Smf:
        break;
    }
    return false;
}

BoardSize sizeOnBoard(SizeValue size, Dialect dialect, int largestPercent)
{
    if (dialect == Dialect::Plain)
        return {};
    std::optional<SizeValue> written =
        writesAsItIs(size, dialect) ? size : nearestOf(size, dialect, largestPercent, false);
    if (written && isNormalSize(dialect, *written))
        written.reset();
    if (written && takesLargestPercent(dialect) && written->number > largestPercent)
        return {std::nullopt, true};
    return {written, false};
}

std::optional<SizeValue> nearestListedSize(SizeValue size, Dialect dialect, int largestPercent)
{
    return nearestOf(size, dialect, largestPercent, true);
}

std::optional<SizeValue> sizeOfPoints(std::int32_t points, Dialect dialect, int largestPercent)
{
    const std::optional<int> relative = relativeSizeOf(points);
    if (!relative)
        return std::nullopt;
    switch (dialect) {
    case Dialect::FontHtml:
    case Dialect::BBCodeLevel:
    case Dialect::Plain:
        return level(3 + *relative);
    case Dialect::SpanHtml:
        return percent(percentOf(points));
    case Dialect::BBCodePercent:
    case Dialect::PhpBB: {
        if (largestPercent < 1)
            return std::nullopt;
        const int written = std::min(percentOf(points), largestPercent);
        return written == 100 ? std::nullopt : std::optional(percent(written));
    }
    case Dialect::MyBB:
    case Dialect::Smf:
        return nearestOf(percent(percentOf(points)), dialect, largestPercent, false);
    }
    return std::nullopt;
}

std::string sizeText(SizeValue size, Dialect dialect)
{
    const std::string number = std::to_string(size.number);
    switch (size.unit) {
    case Unit::Level:
        if (dialect == Dialect::FontHtml)
            return (size.number >= 3 ? "+" : "-") + std::to_string(std::abs(size.number - 3));
        return number;
    case Unit::Percent:
        return dialect == Dialect::SpanHtml ? number + '%' : number;
    case Unit::Pixels:
        return number + "px";
    case Unit::Points:
        return dialect == Dialect::MyBB ? number : number + "pt";
    case Unit::Em: {
        std::string text = std::to_string(size.number / 100);
        if (const int hundredths = size.number % 100; hundredths != 0) {
            text += '.';
            text += char('0' + hundredths / 10);
            if (hundredths % 10 != 0)
                text += char('0' + hundredths % 10);
        }
        return text + "em";
    }
    case Unit::Keyword:
        return std::string(sizeKeywordName(size.number));
    case Unit::SmfLevel:
        return number;
    }
    return number;
}

}  // namespace tags
