/*
 * Reads character formats out of a rendered document as short texts, and converts UTF-8 through
 * iconv to give tests reference bytes.
 */
#include "textsupport.h"

#include <QTextCursor>

#include <iconv.h>

namespace testsupport {

QTextCharFormat formatOf(const QTextDocument& document, const QString& piece)
{
    const QTextCursor found = document.find(piece, 0, QTextDocument::FindCaseSensitively);
    if (found.isNull())
        return {};
    QTextCursor at(found);
    // A cursor reports the format of the character before it, so it must stand one past the start:
    // for a piece found at 5 it moves to 6 and reads character 5.
    at.setPosition(found.selectionStart() + 1);
    return at.charFormat();
}

QString colorOf(const QTextCharFormat& format)
{
    return format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color().name()
                                                            : QString();
}

QString lookOf(const QTextCharFormat& format)
{
    QStringList look;
    if (!colorOf(format).isEmpty())
        look << colorOf(format);
    // An unset pixel size reads as 0, which skips the entry.
    if (const int pixels = format.intProperty(QTextFormat::FontPixelSize))
        look << QStringLiteral("%1px").arg(pixels);
    if (format.fontWeight() >= QFont::Bold)
        look << QStringLiteral("bold");
    if (format.fontItalic())
        look << QStringLiteral("italic");
    if (format.fontUnderline())
        look << QStringLiteral("underline");
    if (format.fontStrikeOut())
        look << QStringLiteral("strike");
    if (!format.toolTip().isEmpty())
        look << QStringLiteral("tip=") + format.toolTip();
    return look.join(QLatin1Char(' '));
}

const char* iconvName(tags::Encoding encoding)
{
    switch (encoding) {
    case tags::Encoding::Cp932: return "CP932";
    case tags::Encoding::EucJpMs: return "EUC-JP-MS";
    case tags::Encoding::Utf8: return "UTF-8";
    }
    return "";
}

std::optional<std::string> iconvBytes(const QByteArray& utf8, tags::Encoding encoding)
{
    // iconv_open takes the target encoding first, then the source.
    const iconv_t cd = iconv_open(iconvName(encoding), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        qFatal("iconv lacks %s", iconvName(encoding));
    // Four bytes per input byte plus eight leave ample room, so one call can convert everything: 3
    // input bytes get a buffer of 20.
    std::string out(std::size_t(utf8.size()) * 4 + 8, '\0');
    char* in = const_cast<char*>(utf8.constData());
    std::size_t inLeft = std::size_t(utf8.size());
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const bool done = iconv(cd, &in, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    if (!done)
        return std::nullopt;
    // iconv lowered outLeft by what it wrote, so this cuts off the unused tail: with 18 of 20
    // bytes left, 2 remain.
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace testsupport
