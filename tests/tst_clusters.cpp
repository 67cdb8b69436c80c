// Grapheme clusters: every line of Unicode's own test file, and the UTF-8 and byte offsets
// that the gradient is given.

#include "text/clusters.h"

#include <QFile>
#include <QTest>

#include <vector>

using Offsets = std::vector<std::size_t>;

namespace {

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// The UTF-8 length of a code point.
std::size_t utf8Length(char32_t codePoint)
{
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

}  // namespace

class ClustersTest : public QObject {
    Q_OBJECT

private slots:
    void unicodeTestFile_data();
    void unicodeTestFile();
    void utf8AndOffsets_data();
    void utf8AndOffsets();
};

// Each line of GraphemeBreakTest.txt, from Debian's unicode-data: code points in hex with
// "÷" where a cluster ends and "×" where it goes on, then a comment.
void ClustersTest::unicodeTestFile_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Offsets>("ends");

    QFile file(QStringLiteral(QUORREL_GRAPHEME_BREAK_TEST));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        QFAIL(qPrintable(QStringLiteral("%1: %2 (scripts/install-deps.sh installs unicode-data)")
                             .arg(file.fileName(), file.errorString())));
    int lineNumber = 0;
    int rows = 0;
    while (!file.atEnd()) {
        ++lineNumber;
        const QString line = QString::fromUtf8(file.readLine());
        const QString rule = line.section(u'#', 0, 0).trimmed();
        if (rule.isEmpty())
            continue;
        QString text;
        Offsets ends;
        std::size_t bytes = 0;
        for (const QString& token : rule.split(u' ', Qt::SkipEmptyParts)) {
            if (token == u"÷") {
                if (bytes > 0)
                    ends.push_back(bytes);
            } else if (token != u"×") {
                bool ok = false;
                const char32_t codePoint = token.toUInt(&ok, 16);
                QVERIFY2(ok, qPrintable(QStringLiteral("line %1: %2").arg(lineNumber).arg(token)));
                text += QString::fromUcs4(&codePoint, 1);
                bytes += utf8Length(codePoint);
            }
        }
        QTest::addRow("line %d: %s", lineNumber, qPrintable(rule)) << text << ends;
        ++rows;
    }
    QVERIFY2(rows > 0, qPrintable(QStringLiteral("%1 holds no test lines").arg(file.fileName())));
}

void ClustersTest::unicodeTestFile()
{
    QFETCH(QString, text);
    QFETCH(Offsets, ends);
    const text::Utf8Clusters clusters = text::utf8Clusters(text);
    QCOMPARE(QByteArray::fromStdString(clusters.text), text.toUtf8());
    QCOMPARE(clusters.ends, ends);
}

void ClustersTest::utf8AndOffsets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<Offsets>("ends");

    const auto row = [](const char* name, const QString& text, const Offsets& ends) {
        QTest::newRow(name) << text << text.toUtf8() << ends;
    };
    row("empty", QString(), {});
    row("ASCII and kana", utf8("aあ"), {1, 4});
    row("combining mark", utf8("e\u0301x"), {3, 4});
    row("surrogate pairs", utf8("😀👍🏽"), {4, 12});
    row("flags", utf8("🇯🇵🇫🇷"), {8, 16});
    row("flag after an emoji", utf8("😀🇯🇵"), {4, 12});
    row("flags after an emoji sequence", utf8("👨‍👩‍👧‍👦🇯🇵🇫🇷"), {25, 33, 41});
    row("odd regional indicator after a flag", utf8("😀🇯🇵🇫x"), {4, 12, 16, 17});
    row("flag with a combining mark", utf8("😀🇯🇵\u20E3a"), {4, 15, 16});
    row("CR LF", utf8("a\r\n\r\n"), {1, 3, 5});
    // Qt 6.4's own boundary finder cut these apart after a Thai, Khmer or Myanmar letter.
    row("CR LF after Thai", utf8("\u0E01\r\nx"), {3, 5, 6});
    row("emoji after Thai", utf8("\u0E01😀"), {3, 7});
    row("emoji sequence after Thai", utf8("ไทย👍🏽"), {3, 6, 9, 17});
    row("emoji and CR LF after Khmer", utf8("\u1780👍\r\n"), {3, 7, 9});
    row("family after Khmer", utf8("\u1780👨‍👩‍👧‍👦"), {3, 28});
    row("emoji and CR LF after Myanmar", utf8("\u1000😀\r\n"), {3, 7, 9});
    row("Myanmar mark after its letter", utf8("မြ"), {6});
    row("Devanagari spacing mark", utf8("\u0915\u0903"), {6});
    // The export writes an unpaired surrogate as U+FFFD ("&#xFFFD;"); so does this text.
    QTest::newRow("lone high surrogate")
        << (QString(QChar(0xD800)) + u'a') << QByteArray("\xEF\xBF\xBD" "a") << Offsets{3, 4};
    QTest::newRow("lone low surrogate at the end")
        << (u'a' + QString(QChar(0xDC00))) << QByteArray("a\xEF\xBF\xBD") << Offsets{1, 4};
    QTest::newRow("low before high surrogate")
        << (QString(QChar(0xDC00)) + QChar(0xD800)) << QByteArray("\xEF\xBF\xBD\xEF\xBF\xBD")
        << Offsets{3, 6};
}

void ClustersTest::utf8AndOffsets()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, utf8);
    QFETCH(Offsets, ends);
    const text::Utf8Clusters clusters = text::utf8Clusters(text);
    QCOMPARE(QByteArray::fromStdString(clusters.text), utf8);
    QCOMPARE(clusters.ends, ends);
}

QTEST_GUILESS_MAIN(ClustersTest)
#include "tst_clusters.moc"
