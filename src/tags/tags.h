#pragma once
// The tag rules: how colour, size and style choices become the pieces of a font tag.
// Pure functions on UTF-8 text; they are the one place where these texts are formed.

#include <cstdint>
#include <string>
#include <string_view>

namespace tags {

// Font styles of a preview, as bits of a set.
enum FontStyle : unsigned {
    Bold = 1u << 0,
    Italic = 1u << 1,
    Underline = 1u << 2,
    StrikeOut = 1u << 3,
};
using FontStyleSet = unsigned;

// "-2" to "+4" for the listed point sizes 7, 9, 12, 14, 18, 24, 36; "0" for every other size.
std::string RelativeSize(std::int32_t pointSize);

// ">" when the size is the normal one, else "size=\"<relative>\">". It always closes the start tag.
std::string SizeAttributeText(std::int32_t pointSize);

// Six uppercase hex digits, red first, of a colour value that holds red in its lowest byte.
std::string ColorHexText(std::uint32_t colorValue);

// "color=\"#" + digits + "\" ", ending with one blank.
std::string ColorAttributeText(std::string_view hexDigits);

struct StyleTextsResult {
    std::string open;   // "<b><i><u><strike>", the chosen ones in this order
    std::string close;  // the matching close tags in reverse order
    FontStyleSet styles = 0;
};
StyleTextsResult StyleTexts(bool bold, bool italic, bool underline, bool strike);

// Deletes every occurrence of openTag (n characters) from openText and of closeTag
// (n + 1 characters) from closeText, searching again from the start after each deletion.
void RemoveStyleTag(std::string_view openTag, std::string_view closeTag, std::size_t n,
                    std::string& openText, std::string& closeText);

// The two constant pieces that open and close a font tag; the window owns them.
struct FontTagBounds {
    std::string_view start;  // "<font "
    std::string_view end;    // "</font>"
};

// start + colour + size + open style + text + close style + end, with nothing between them.
std::string ComposeFontTag(const FontTagBounds& bounds, std::string_view colorAttribute,
                           std::string_view sizeAttribute, std::string_view openStyle,
                           std::string_view text, std::string_view closeStyle);

}  // namespace tags
