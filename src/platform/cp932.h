#pragma once
// Text to the Shift-JIS bytes (Windows code page 932) of the exported file.

#include <QStringView>

#include <string>
#include <string_view>

namespace platform {

// Appends the CP932 bytes of the text to out, each line feed as lineFeed. A character that
// CP932 cannot hold is written as an HTML numeric character reference ("&#x1F600;"), so that
// nothing is lost; an unpaired surrogate becomes "&#xFFFD;". The mapping is the C library's
// iconv CP932, read once into a table, so that a long text costs one lookup a character.
// Throws std::runtime_error if iconv lacks CP932.
void appendCp932(QStringView text, std::string& out, std::string_view lineFeed = "\n");

inline std::string toCp932(QStringView text)
{
    std::string out;
    appendCp932(text, out);
    return out;
}

// How many bytes the UTF-8 text takes when written as above.
std::size_t cp932ByteCount(std::string_view utf8);

}  // namespace platform
