#include "text/gimppalette.h"

#include "tags/gradient.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>

namespace text {

namespace {

constexpr QLatin1StringView kHeader("GIMP Palette");
constexpr QLatin1StringView kNameKey("Name:");
constexpr QLatin1StringView kColumnsKey("Columns:");

PaletteRead failure(const QString& message)
{
    PaletteRead read;
    read.error = message;
    return read;
}

PaletteRead lineFailure(const QString& fileName, int line, const QString& what)
{
    return failure(QCoreApplication::translate("GimpPalette", "%1 の %2 行目: %3").arg(fileName).arg(line).arg(what));
}

// Of n colours, tags::kMostStops spread evenly: the first, the last, and the nearest to
// the even places between them.
std::vector<std::uint32_t> thinned(const std::vector<std::uint32_t>& colours)
{
    const std::size_t n = colours.size();
    if (n <= std::size_t(tags::kMostStops))
        return colours;
    const std::size_t last = tags::kMostStops - 1;
    std::vector<std::uint32_t> kept;
    for (std::size_t i = 0; i <= last; ++i)
        kept.push_back(colours[(2 * i * (n - 1) + last) / (2 * last)]);  // rounded half up
    return kept;
}

}  // namespace

QByteArray gimpPaletteText(const QString& name, const std::vector<std::uint32_t>& colours)
{
    QString text = kHeader + QStringLiteral("\n") + kNameKey + u' ' + name + u'\n';
    for (std::uint32_t colour : colours) {
        const int r = (colour >> 16) & 0xFF;
        const int g = (colour >> 8) & 0xFF;
        const int b = colour & 0xFF;
        const QString hex = QStringLiteral("%1").arg(colour & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
        text += QStringLiteral("%1 %2 %3\t#%4\n").arg(r, 3).arg(g, 3).arg(b, 3).arg(hex.toUpper());
    }
    return text.toUtf8();
}

PaletteRead parseGimpPalette(const QByteArray& bytes, const QString& fileName)
{
    // Three whole numbers, then the colour's name if any. A sign is taken so that "-1" is
    // told as a value out of range rather than as no colour row.
    static const QRegularExpression row(
        QStringLiteral("^([+-]?[0-9]+)\\s+([+-]?[0-9]+)\\s+([+-]?[0-9]+)(\\s.*)?$"));
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);  // a byte order mark some editors put first
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    if (lines.front().trimmed() != kHeader)
        return lineFailure(fileName, 1, QCoreApplication::translate("GimpPalette", "GIMP パレットの見出し「GIMP Palette」がありません"));

    PaletteRead read;
    std::vector<std::uint32_t> colours;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringView line = lines[i].trimmed();
        const int lineNumber = int(i + 1);
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(kColumnsKey))
            continue;
        if (line.startsWith(kNameKey)) {
            read.name = line.mid(kNameKey.size()).trimmed().toString();
            continue;
        }
        const QRegularExpressionMatch match = row.match(line);
        if (!match.hasMatch())
            return lineFailure(fileName, lineNumber,
                               QCoreApplication::translate("GimpPalette", "「赤 緑 青」の三つの数で始まる色の行ではありません"));
        std::uint32_t colour = 0;
        for (int channel = 1; channel <= 3; ++channel) {
            bool ok = false;
            const int value = match.capturedView(channel).toInt(&ok);
            if (!ok || value < 0 || value > 255)
                return lineFailure(fileName, lineNumber,
                                   QCoreApplication::translate("GimpPalette", "色の値 %1 が 0 から 255 の外です")
                                       .arg(match.capturedView(channel)));
            colour = colour << 8 | std::uint32_t(value);
        }
        colours.push_back(colour);
    }
    if (colours.size() < std::size_t(tags::kFewestStops))
        return failure(QCoreApplication::translate("GimpPalette", "%1 の色は %2 色です。グラデーションには %3 色以上要ります")
                           .arg(fileName)
                           .arg(colours.size())
                           .arg(tags::kFewestStops));
    read.coloursInFile = int(colours.size());
    read.colours = thinned(colours);
    return read;
}

PaletteRead readGimpPalette(const QString& path)
{
    const QString fileName = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(QCoreApplication::translate("GimpPalette", "ファイル %1 を読めません").arg(fileName));
    // Read one byte past the limit, so that a file that grows while it is read is refused too.
    const QByteArray bytes = file.read(kLargestPaletteFile + 1);
    if (bytes.size() > kLargestPaletteFile)
        return failure(QCoreApplication::translate("GimpPalette", "ファイル %1 は大きすぎます（パレットは 1 MB まで）").arg(fileName));
    if (file.error() != QFileDevice::NoError)
        return failure(QCoreApplication::translate("GimpPalette", "ファイル %1 を読めません").arg(fileName));
    return parseGimpPalette(bytes, fileName);
}

}  // namespace text
