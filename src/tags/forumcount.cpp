#include "tags/forumcount.h"

#include "tags/ascii.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace tags {

bool trimmedByMyBB(char32_t c)
{
    if (c < 0x80)  // most of a post
        return (c >= 0x09 && c <= 0x0D) || c == 0x20;
    constexpr std::pair<char32_t, char32_t> kBlanks[] = {
        {0x09, 0x0D},     {0x20, 0x20},     {0x81, 0x81},     {0x8D, 0x8D},     {0x90, 0x90},
        {0x9D, 0x9D},     {0xA0, 0xA0},     {0xAD, 0xAD},     {0x337, 0x338},   {0x115F, 0x1160},
        {0x1680, 0x1680}, {0x180E, 0x180E}, {0x2000, 0x200F}, {0x2028, 0x202F}, {0x205F, 0x205F},
        {0x3000, 0x3000}, {0x3164, 0x3164}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF9, 0xFFFB},
    };
    // The last range that starts at c or before it: a few steps for each character of a post.
    const auto* after = std::upper_bound(std::begin(kBlanks), std::end(kBlanks), c,
                                         [](char32_t value, const auto& range) { return value < range.first; });
    return after != std::begin(kBlanks) && c <= std::prev(after)->second;
}

void MyBBLength::addOther(char32_t c)
{
    if (trimmedByMyBB(c)) {
        m_reference = 0;
        if (m_kept > 0)  // a blank before anything else is taken off
            ++m_blanks;
        return;
    }
    m_kept += m_blanks + 1;
    m_blanks = 0;
    const bool digit = c < 0x80 && ascii::isDigit(char(c));
    if (c == U';' && m_reference > 2) {
        m_kept -= m_reference;  // "&#", the digits and ";" are one character
        m_reference = 0;
    } else if (c == U'&') {
        m_reference = 1;
    } else if ((c == U'#' && m_reference == 1) || (digit && m_reference >= 2)) {
        ++m_reference;
    } else {
        m_reference = 0;
    }
}

}  // namespace tags
