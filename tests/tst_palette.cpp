// GIMP palette files: what is read from a palette's text, what is refused and why, the file
// around it, and a palette written by the program read back.

#include "text/gimppalette.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <vector>

using Stops = std::vector<std::uint32_t>;

namespace {

// The palette's rows: the given greys, 0xVVVVVV each.
QByteArray greyRows(int count, int step)
{
    QByteArray rows;
    for (int i = 0; i < count; ++i)
        rows += QByteArray::number(i * step) + ' ' + QByteArray::number(i * step) + ' ' +
                QByteArray::number(i * step) + '\n';
    return rows;
}

Stops greys(std::initializer_list<int> values)
{
    Stops stops;
    for (int v : values)
        stops.push_back(std::uint32_t(v) * 0x010101u);
    return stops;
}

}  // namespace

class PaletteTest : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void file_data();
    void file();
    void writtenAsGimpWritesIt();
    void roundTrip_data();
    void roundTrip();
};

// Each row: the file's text, then the colours, name and colours in the file it gives, or the
// message that refuses it (the file is "p.gpl").
void PaletteTest::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Stops>("colours");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("inFile");
    QTest::addColumn<QString>("error");

    QTest::newRow("as GIMP writes it")
        << QByteArray("GIMP Palette\nName: Sunset\nColumns: 4\n#\n255  81  47\tSun\n240 152  25\tOrange\n")
        << Stops{0xFF512F, 0xF09819} << "Sunset" << 2 << QString();
    QTest::newRow("CR LF, a byte order mark, spaces, no name")
        << QByteArray("\xEF\xBB\xBFGIMP Palette\r\n  0   0 255\r\n255 255 255 white\r\n")
        << Stops{0x0000FF, 0xFFFFFF} << "" << 2 << QString();
    QTest::newRow("comments and blank lines anywhere")
        << QByteArray("GIMP Palette\n# made by hand\n\n1 2 3\n  # 9 9 9\n4 5 6 # a note\n\n")
        << Stops{0x010203, 0x040506} << "" << 2 << QString();
    QTest::newRow("a Japanese name")
        << QByteArray("GIMP Palette\nName: \xE5\xA4\x95\xE7\x84\xBC\xE3\x81\x91 \n0 0 0\n9 9 9\n")
        << greys({0, 9}) << QStringLiteral("夕焼け") << 2 << QString();
    QTest::newRow("eight colours kept whole")
        << "GIMP Palette\n" + greyRows(8, 10) << greys({0, 10, 20, 30, 40, 50, 60, 70}) << ""
        << 8 << QString();
    QTest::newRow("nine colours: eight spread evenly, the ends kept")
        << "GIMP Palette\n" + greyRows(9, 10) << greys({0, 10, 20, 30, 50, 60, 70, 80}) << ""
        << 9 << QString();
    QTest::newRow("sixteen colours: every other one or so")
        << "GIMP Palette\n" + greyRows(16, 10) << greys({0, 20, 40, 60, 90, 110, 130, 150})
        << "" << 16 << QString();

    const auto refused = [](const char* name, const QByteArray& text, const QString& error) {
        QTest::newRow(name) << text << Stops{} << "" << 0 << error;
    };
    refused("empty file", "", QStringLiteral("p.gpl の 1 行目: GIMP パレットの見出し「GIMP Palette」がありません"));
    refused("no header", "0 0 0\n255 255 255\n",
            QStringLiteral("p.gpl の 1 行目: GIMP パレットの見出し「GIMP Palette」がありません"));
    refused("header on the second line", "\nGIMP Palette\n0 0 0\n255 255 255\n",
            QStringLiteral("p.gpl の 1 行目: GIMP パレットの見出し「GIMP Palette」がありません"));
    refused("a value over 255", "GIMP Palette\n0 0 0\n# x\n0 256 0\n",
            QStringLiteral("p.gpl の 4 行目: 色の値 256 が 0 から 255 の外です"));
    refused("a negative value", "GIMP Palette\n0 0 0\n-1 0 0\n",
            QStringLiteral("p.gpl の 3 行目: 色の値 -1 が 0 から 255 の外です"));
    refused("a value beyond 32 bits", "GIMP Palette\n0 0 0\n0 0 99999999999\n",
            QStringLiteral("p.gpl の 3 行目: 色の値 99999999999 が 0 から 255 の外です"));
    refused("two numbers", "GIMP Palette\n0 0 0\n12 34\n",
            QStringLiteral("p.gpl の 3 行目: 「赤 緑 青」の三つの数で始まる色の行ではありません"));
    refused("a hex colour", "GIMP Palette\n#000000\nff0000\n",
            QStringLiteral("p.gpl の 3 行目: 「赤 緑 青」の三つの数で始まる色の行ではありません"));
    refused("one colour", "GIMP Palette\nName: one\n0 0 0\n",
            QStringLiteral("p.gpl の色は 1 色です。グラデーションには 2 色以上要ります"));
    refused("no colours", "GIMP Palette\nColumns: 3\n",
            QStringLiteral("p.gpl の色は 0 色です。グラデーションには 2 色以上要ります"));
}

void PaletteTest::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(Stops, colours);
    QFETCH(QString, name);
    QFETCH(int, inFile);
    QFETCH(QString, error);
    const text::PaletteRead read = text::parseGimpPalette(text, QStringLiteral("p.gpl"));
    QCOMPARE(read.error, error);
    QCOMPARE(read.colours, colours);
    QCOMPARE(read.name, name);
    QCOMPARE(read.coloursInFile, inFile);
}

void PaletteTest::file_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("error");
    QTest::newRow("a palette of 1 MB") << "limit" << QString();
    QTest::newRow("one byte more") << "over" << QStringLiteral("ファイル p.gpl は大きすぎます（パレットは 1 MB まで）");
    QTest::newRow("missing") << "missing" << QStringLiteral("ファイル p.gpl を読めません");
    QTest::newRow("a folder") << "folder" << QStringLiteral("ファイル p.gpl を読めません");
}

void PaletteTest::file()
{
    QFETCH(QString, what);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.gpl"));
    if (what == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("p.gpl")));
    } else if (what != QLatin1String("missing")) {
        QByteArray text = "GIMP Palette\n0 0 0\n255 255 255\n#";
        text += QByteArray(text::kLargestPaletteFile - text.size() + (what == QLatin1String("over")), 'x');
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(text), text.size());
    }
    const text::PaletteRead read = text::readGimpPalette(path);
    QCOMPARE(read.error, error);
    const Stops expected = error.isEmpty() ? Stops{0x000000, 0xFFFFFF} : Stops();
    QCOMPARE(read.colours, expected);
}

void PaletteTest::writtenAsGimpWritesIt()
{
    QCOMPARE(text::gimpPaletteText(QStringLiteral("夕焼け"), {0xFF512F, 0x0000FF, 0x08090A}),
             QByteArray("GIMP Palette\n"
                        "Name: \xE5\xA4\x95\xE7\x84\xBC\xE3\x81\x91\n"
                        "255  81  47\t#FF512F\n"
                        "  0   0 255\t#0000FF\n"
                        "  8   9  10\t#08090A\n"));
}

void PaletteTest::roundTrip_data()
{
    QTest::addColumn<Stops>("stops");
    QTest::addColumn<QString>("name");
    QTest::newRow("two") << Stops{0x000000, 0xFFFFFF} << "グラデーション";
    QTest::newRow("eight") << Stops{0xFF0000, 0xFF7F00, 0xFFFF00, 0x00FF00, 0x0000FF, 0x4B0082,
                                    0x8B00FF, 0x123456}
                           << "虹 と その先";
    QTest::newRow("same colour twice") << Stops{0xABCDEF, 0xABCDEF} << "#1";
}

void PaletteTest::roundTrip()
{
    QFETCH(Stops, stops);
    QFETCH(QString, name);
    const text::PaletteRead read =
        text::parseGimpPalette(text::gimpPaletteText(name, stops), QStringLiteral("p.gpl"));
    QCOMPARE(read.error, QString());
    QCOMPARE(read.colours, stops);
    QCOMPARE(read.name, name);
}

QTEST_GUILESS_MAIN(PaletteTest)
#include "tst_palette.moc"
