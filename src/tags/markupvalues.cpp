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

// Pixel sizes of the font tag's sizes 1 to 7, as browsers show them, of the CSS keywords and
// of SMF's sizes 1 to 7 (in hundredths of an em).
constexpr std::array kLevelPixels{10, 13, 16, 18, 24, 32, 48};
constexpr std::array kKeywordPixels{9, 10, 13, 16, 18, 24, 32, 48};
constexpr std::array<std::string_view, 8> kKeywordNames{
    "xx-small", "x-small", "small", "medium", "large", "x-large", "xx-large", "xxx-large",
};
constexpr std::array kSmfLevelEms{70, 100, 135, 145, 200, 265, 395};
constexpr int kNormalLevel = 3;
constexpr int kNormalPixels = 16;
constexpr int kSmallestPixels = 6;
constexpr int kLargestPixels = 96;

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

std::optional<SizeValue> readSizeKeyword(std::string_view value)
{
    value = trimmed(value);
    for (std::size_t i = 0; i < kKeywordNames.size(); ++i)
        if (equalsIgnoringCase(kKeywordNames[i], value))
            return SizeValue{SizeValue::Unit::Keyword, int(i) + 1};
    return std::nullopt;
}

std::string_view sizeKeywordName(int number)
{
    return number >= 1 && number <= int(kKeywordNames.size()) ? kKeywordNames[std::size_t(number - 1)]
                                                               : std::string_view();
}

std::optional<SizeValue> readEm(std::string_view value)
{
    value = trimmed(value);
    if (!endsWithIgnoringCase(value, "em"))
        return std::nullopt;
    value.remove_suffix(2);
    const std::size_t point = value.find('.');
    const std::string_view whole = value.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : value.substr(point + 1);
    if (whole.size() > 4 || fraction.size() > 2 || (whole.empty() && fraction.empty()) ||
        !std::all_of(whole.begin(), whole.end(), ascii::isDigit) ||
        !std::all_of(fraction.begin(), fraction.end(), ascii::isDigit) ||
        (point != std::string_view::npos && fraction.empty()))
        return std::nullopt;
    int hundredths = whole.empty() ? 0 : std::stoi(std::string(whole)) * 100;
    if (!fraction.empty())
        hundredths += std::stoi(std::string(fraction)) * (fraction.size() == 1 ? 10 : 1);
    return SizeValue{SizeValue::Unit::Em, hundredths};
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
    if (const auto em = readEm(value))
        return em;
    return readSizeKeyword(value);
}

long long centipixelsOf(SizeValue size)
{
    const long long number = size.number;
    const auto listed = [](const auto& table, int number) {
        return table[std::size_t(std::clamp(number, 1, int(table.size())) - 1)];
    };
    switch (size.unit) {
    case SizeValue::Unit::Level:
        return 100LL * listed(kLevelPixels, size.number);
    case SizeValue::Unit::Keyword:
        return 100LL * listed(kKeywordPixels, size.number);
    case SizeValue::Unit::SmfLevel:
        return kNormalPixels * listed(kSmfLevelEms, size.number);
    case SizeValue::Unit::Percent:
    case SizeValue::Unit::Em:
        return kNormalPixels * number;
    case SizeValue::Unit::Pixels:
        return 100 * number;
    case SizeValue::Unit::Points:
        return (400 * number + 1) / 3;
    }
    return 100LL * kNormalPixels;
}

int pixelsOf(SizeValue size)
{
    const long long pixels = (centipixelsOf(size) + 50) / 100;
    return int(std::clamp<long long>(pixels, kSmallestPixels, kLargestPixels));
}

}  // namespace tags
