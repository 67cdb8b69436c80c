#include "tags/markupvalues.h"
#include "tags/ascii.h"

#include "tags/csscolours.h"
#include "tags/sizes.h"
#include "tags/tagsyntax.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

namespace tags {

namespace {

// Pixel sizes of the font tag's sizes 1 to 7, as browsers show them, and of the CSS keywords.
constexpr std::array kLevelPixels{10, 13, 16, 18, 24, 32, 48};
constexpr int kNormalLevel = 3;
constexpr int kSmallestPixels = 6;
constexpr int kLargestPixels = 96;

struct SizeKeyword {
    std::string_view name;
    int pixels;
};
constexpr std::array kSizeKeywords{
    SizeKeyword{"xx-small", 9}, SizeKeyword{"x-small", 10}, SizeKeyword{"small", 13},
    SizeKeyword{"medium", 16},  SizeKeyword{"large", 18},   SizeKeyword{"x-large", 24},
    SizeKeyword{"xx-large", 32}, SizeKeyword{"xxx-large", 48},
};

bool allOf(std::string_view text, auto predicate)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), predicate);
}

bool endsWithIgnoringCase(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && equalsIgnoringCase(text.substr(text.size() - end.size()), end);
}

std::optional<std::uint32_t> hexColour(std::string_view digits)
{
    std::uint32_t rgb = 0;
    for (const char c : digits)
        rgb = rgb << 4 | std::uint32_t(ascii::hexValue(c));
    if (digits.size() == 3)  // #f80 is #ff8800
        rgb = (rgb & 0xF00) * 0x1100 | (rgb & 0x0F0) * 0x110 | (rgb & 0x00F) * 0x11;
    return rgb;
}

// "r, g, b" of rgb(): each 0 to 255 or a percentage, held within range.
std::optional<std::uint32_t> rgbFunction(std::string_view arguments)
{
    std::uint32_t rgb = 0;
    for (int channel = 0; channel < 3; ++channel) {
        const std::size_t comma = channel < 2 ? arguments.find(',') : arguments.size();
        if (comma == std::string_view::npos)
            return std::nullopt;
        std::string_view number = trimmed(arguments.substr(0, comma));
        const bool percent = !number.empty() && number.back() == '%';
        if (percent)
            number.remove_suffix(1);
        if (!allOf(number, ascii::isDigit) || number.size() > 6)
            return std::nullopt;
        int value = std::stoi(std::string(number));
        value = percent ? (std::min(value, 100) * 255 + 50) / 100 : std::min(value, 255);
        rgb = rgb << 8 | std::uint32_t(value);
        arguments = channel < 2 ? arguments.substr(comma + 1) : std::string_view();
    }
    return rgb;
}

std::optional<SizeValue> digitsWithSuffix(std::string_view value, std::string_view suffix,
                                          SizeValue::Unit unit)
{
    if (!endsWithIgnoringCase(value, suffix))
        return std::nullopt;
    const std::string_view digits = value.substr(0, value.size() - suffix.size());
    if (!allOf(digits, ascii::isDigit) || digits.size() > 6)
        return std::nullopt;
    return SizeValue{unit, std::stoi(std::string(digits))};
}

}  // namespace

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && ascii::isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && ascii::isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<std::uint32_t> readColour(std::string_view value)
{
    value = trimmed(value);
    const bool hash = !value.empty() && value.front() == '#';
    const std::string_view digits = hash ? value.substr(1) : value;
    if (allOf(digits, [](char c) { return ascii::hexValue(c) >= 0; }) &&
        (digits.size() == 6 || (digits.size() == 3 && hash)))
        return hexColour(digits);
    if (value.size() > 5 && equalsIgnoringCase(value.substr(0, 4), "rgb(") && value.back() == ')')
        return rgbFunction(value.substr(4, value.size() - 5));
    for (const NamedColour& named : kCssColours)
        if (equalsIgnoringCase(named.name, value))
            return named.rgb;
    return std::nullopt;
}

std::optional<SizeValue> readLevel(std::string_view value)
{
    value = trimmed(value);
    const bool relative = !value.empty() && (value.front() == '+' || value.front() == '-');
    const std::string_view digits = relative ? value.substr(1) : value;
    std::size_t length = 0;
    int number = 0;
    while (length < digits.size() && ascii::isDigit(digits[length]))
        number = std::min(number * 10 + (digits[length++] - '0'), 100);
    if (length == 0)
        return std::nullopt;
    const int level = !relative ? number : value.front() == '+' ? kNormalLevel + number : kNormalLevel - number;
    return SizeValue{SizeValue::Unit::Level, std::clamp(level, 1, 7)};
}

std::optional<SizeValue> readPercent(std::string_view value)
{
    value = trimmed(value);
    if (const auto percent = digitsWithSuffix(value, "%", SizeValue::Unit::Percent))
        return percent;
    return digitsWithSuffix(value, "", SizeValue::Unit::Percent);
}

std::optional<SizeValue> readCssSize(std::string_view value)
{
    value = trimmed(value);
    if (const auto percent = digitsWithSuffix(value, "%", SizeValue::Unit::Percent))
        return percent;
    if (const auto pixels = digitsWithSuffix(value, "px", SizeValue::Unit::Pixels))
        return pixels;
    if (const auto points = digitsWithSuffix(value, "pt", SizeValue::Unit::Points))
        return points;
    for (const SizeKeyword& keyword : kSizeKeywords)
        if (equalsIgnoringCase(keyword.name, value))
            return SizeValue{SizeValue::Unit::Pixels, keyword.pixels};
    return std::nullopt;
}

int pixelsOf(SizeValue size)
{
    const long long number = size.number;
    long long pixels = 0;
    switch (size.unit) {
    case SizeValue::Unit::Level:
        return kLevelPixels[std::size_t(std::clamp(size.number, 1, 7) - 1)];
    case SizeValue::Unit::Percent:
        pixels = (kLevelPixels[kNormalLevel - 1] * number + 50) / 100;
        break;
    case SizeValue::Unit::Pixels:
        pixels = number;
        break;
    case SizeValue::Unit::Points:
        pixels = (number * 4 + 1) / 3;
        break;
    }
    return int(std::clamp<long long>(pixels, kSmallestPixels, kLargestPixels));
}

std::int32_t pointsOf(SizeValue size)
{
    // In hundredths of a point: 1 px is 0.75 pt, the normal size 12 pt is 100 % and level 3.
    long long centipoints = 0;
    switch (size.unit) {
    case SizeValue::Unit::Level:
        return kSizeSteps[std::size_t(std::clamp(size.number, 1, 7) - 1)].points;
    case SizeValue::Unit::Percent:
        centipoints = 12LL * size.number;
        break;
    case SizeValue::Unit::Pixels:
        centipoints = 75LL * size.number;
        break;
    case SizeValue::Unit::Points:
        centipoints = 100LL * size.number;
        break;
    }
    std::int32_t nearest = kSizeSteps.front().points;
    for (const SizeStep& step : kSizeSteps)
        if (std::llabs(100LL * step.points - centipoints) < std::llabs(100LL * nearest - centipoints))
            nearest = step.points;
    return nearest;
}

}  // namespace tags
