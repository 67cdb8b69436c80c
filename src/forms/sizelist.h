#pragma once
// The texts of the size combos, written out at compile time from the tag library's table of
// sizes: the list every size combo offers and the size a combo shows at start.

#include "tags/sizes.h"

#include <array>
#include <cstddef>

namespace forms {

namespace sizelist {

constexpr std::size_t decimalDigits(int number)
{
    return number < 10 ? 1 : 1 + decimalDigits(number / 10);
}

// Writes a positive number's digits so that its last digit stands just before end.
constexpr void writeDecimal(char* end, int number)
{
    do {
        *--end = char('0' + number % 10);
        number /= 10;
    } while (number != 0);
}

constexpr std::size_t listLength()
{
    std::size_t length = 0;
    for (const tags::SizeStep& step : tags::kSizeSteps)
        length += decimalDigits(step.points) + 1;  // the digits and a '\n', or the final '\0'
    return length;
}

constexpr auto listText()
{
    std::array<char, listLength()> text{};
    std::size_t end = 0;
    for (const tags::SizeStep& step : tags::kSizeSteps) {
        end += decimalDigits(step.points);
        writeDecimal(text.data() + end, step.points);
        text[end++] = '\n';
    }
    text[end - 1] = '\0';
    return text;
}

constexpr auto normalText()
{
    std::array<char, decimalDigits(tags::kNormalPointSize) + 1> text{};
    writeDecimal(text.data() + text.size() - 1, tags::kNormalPointSize);
    return text;
}

inline constexpr auto kList = listText();
inline constexpr auto kNormal = normalText();

}  // namespace sizelist

// The list of every size combo ("7\n9\n12\n..."), and the size a combo shows at start.
inline constexpr const char* kSizeItems = sizelist::kList.data();
inline constexpr const char* kNormalSize = sizelist::kNormal.data();

}  // namespace forms
