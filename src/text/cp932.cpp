/*
 * Binds the shared encoder to CP932 and the caller's line end; writing, counting and listing take
 * one form, so they agree.
 */
#include "text/cp932.h"

#include "text/encoder.h"

namespace text {

namespace {

ByteForm cp932Form(std::string_view lineFeed)
{
    ByteForm form;
    form.encoding = tags::Encoding::Cp932;
    form.lineEnd = lineFeed;
    return form;
}

}  // namespace

void appendCp932(QStringView text, std::string& out, std::string_view lineFeed)
{
    appendEncoded(text, cp932Form(lineFeed), out);
}

std::size_t cp932Size(QStringView text, std::string_view lineFeed)
{
    return countText(text, cp932Form(lineFeed)).bytes;
}

QList<std::pair<QString, QString>> cp932Unmappable(QStringView text)
{
    // Any line end would do: the listing skips line breaks.
    return lackingCharacters(text, cp932Form("\n"));
}

std::size_t cp932ByteCount(std::string_view utf8)
{
    // With the default line feed, a CR LF counts as one byte.
    return cp932Size(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
}

}  // namespace text
