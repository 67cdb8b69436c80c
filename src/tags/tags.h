#pragma once
// The tag rules the writers share: how a size, a colour and the styles become the texts of a
// <font> tag. Pure functions on UTF-8 text; they are the one place where these texts are formed.

#include <cstdint>
#include <string>
#include <string_view>

namespace tags {

// "-2" to "+4" for the listed point sizes 7, 9, 12, 14, 18, 24, 36; "0" for every other size.
std::string relativeSize(std::int32_t pointSize);

// ">" when the relative size is "0", else "size=\"<relative>\">". It always closes the start tag.
std::string sizeAttributeText(std::int32_t pointSize);

// Six uppercase hex digits of a colour 0xRRGGBB (a top byte is ignored).
std::string colorHexText(std::uint32_t rgb);

// "color=\"#" + digits + "\" ", ending with one blank.
std::string colorAttributeText(std::string_view hexDigits);

struct StyleTexts {
    std::string open;   // "<b><i><u><strike>", the chosen ones in this order
    std::string close;  // the matching close tags in reverse order
};
StyleTexts styleTexts(bool bold, bool italic, bool underline, bool strike);

}  // namespace tags
