#pragma once
// Text to the Shift-JIS bytes (Windows code page 932) of the exported file.

#include <string>
#include <string_view>

namespace platform {

// Converts UTF-8 text to CP932 with the C library's iconv. A character that CP932 cannot hold
// is written as an HTML numeric character reference ("&#x1F600;"), so that nothing is lost.
// Invalid UTF-8 bytes become "&#xFFFD;". Throws std::runtime_error if iconv lacks CP932.
std::string toCp932(std::string_view utf8);

}  // namespace platform
