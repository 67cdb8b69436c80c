#pragma once
// Text to the Shift-JIS bytes (Windows code page 932) of the exported file: the form of
// text/encoder.h that the program wrote before it knew other boards.

#include <QList>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace text {

// The line end of the exported file.
inline constexpr std::string_view kExportLineFeed = "\r\n";

// Appends the CP932 bytes of the text to out, each line break (LF, CR LF or a CR alone) as
// lineFeed. A character that
// CP932 cannot hold is written as an HTML numeric character reference ("&#x1F600;"), so that
// nothing is lost; an unpaired surrogate becomes "&#xFFFD;". The mapping is the C library's
// iconv CP932, read once into a table, so that a long text costs one lookup a character.
// Throws std::runtime_error if iconv lacks CP932.
void appendCp932(QStringView text, std::string& out, std::string_view lineFeed = "\n");

// How many bytes appendCp932 appends for the text with these line feeds, without making them.
std::size_t cp932Size(QStringView text, std::string_view lineFeed = "\n");

// The characters of the text that CP932 cannot hold, each once, in the order they first
// appear, each with the reference appendCp932 writes for it ("😀", "&#x1F600;"). An unpaired
// surrogate is listed as U+FFFD, which is what its reference names.
QList<std::pair<QString, QString>> cp932Unmappable(QStringView text);

inline std::string toCp932(QStringView text)
{
    std::string out;
    appendCp932(text, out);
    return out;
}

// How many bytes the UTF-8 text takes when written as above.
std::size_t cp932ByteCount(std::string_view utf8);

}  // namespace text
