// A 2ch-type board's SETTING.TXT read into a board: the keys that count, CP932 and UTF-8, CR LF
// and LF, and the files refused with a message naming the file and the line.

#include "tags/board.h"
#include "text/encoder.h"
#include "text/settingtxt.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Feeds SETTING.TXT content to the parser and compares the result with a whole board or an exact
// error text. read() and refused() run once per row of their tables and hand the row's bytes to
// text::parseSettingTxt with this one path, which supplies the fallback name "newsplus" and the
// start of each message. fromFile() takes the other entry, text::readSettingTxt, with a real file
// in a temporary folder and with a missing one.
const QString kPath = QStringLiteral("/boards/newsplus/SETTING.TXT");

QByteArray inCp932(const QString& text)
{
    return QByteArray::fromStdString(text::encoded(text, text::ByteForm{}));
}

// Expected values, not file values: lines is already twice BBS_LINE_NUMBER (8 in the file, 16
// here), and 0 stands for an absent key. The encoding stays Cp932 even for rows whose file is
// UTF-8. kept is false only for the row with BBS_UNICODE=change.
tags::Board plainBoard(const char* name, int bytes, int lines, bool kept = true)
{
    return tags::Board{name, tags::Dialect::Plain, tags::Encoding::Cp932, bytes, lines, 200, kept};
}

}  // namespace

// Lets a Board travel through a table column; it must stand at global scope, before addColumn and
// QFETCH use the type.
Q_DECLARE_METATYPE(tags::Board)

class SettingTxtTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs these slots by name: the one ending in _data fills the table for the one
    // without.
    void read_data();
    void read();
    void refused_data();
    void refused();
    void fromFile();
};

void SettingTxtTest::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<tags::Board>("board");
    QTest::newRow("UTF-8, CR LF")
        << QByteArray("BBS_TITLE=テスト板\r\nBBS_MESSAGE_COUNT=1024\r\nBBS_LINE_NUMBER=8\r\n")
        << plainBoard("テスト板", 1024, 16);
    QTest::newRow("CP932 title, LF, change")
        << inCp932(QStringLiteral("newsplus/SETTING.TXT\nBBS_TITLE=ニュース速報＋〜\n"
                                  "BBS_NONAME_NAME=名無しさん\nBBS_UNICODE=change\n"
                                  "BBS_LINE_NUMBER=16\nBBS_MESSAGE_COUNT=2048\n"))
        << plainBoard("ニュース速報＋～", 2048, 32, false);  // CP932's wave dash reads as U+FF5E
    // The literal is split after \xBF because the B of BBS would otherwise be read as another hex
    // digit. If the mark were not skipped, the first key would not match and the name would fall
    // back to "newsplus".
    QTest::newRow("UTF-8 with a byte-order mark, pass")
        << QByteArray("\xEF\xBB\xBF" "BBS_TITLE=雑談\nBBS_UNICODE=pass\nBBS_MESSAGE_COUNT=4096")
        << plainBoard("雑談", 4096, 0);
    QTest::newRow("no title: the folder's name")
        << QByteArray("BBS_TITLE=\nBBS_LINE_NUMBER=12\n") << plainBoard("newsplus", 0, 24);
    // The title is cut at its first "=", giving "a=b", and 300 replaces the earlier 100.
    QTest::newRow("blanks around, junk lines, last of a key counts")
        << QByteArray("\n# comment\n  BBS_MESSAGE_COUNT = 100 \r\njunk\xFF\xFE\nBBS_MESSAGE_COUNT=300\n"
                      "=\nBBS_TITLE=a=b\n")
        << plainBoard("a=b", 300, 0);
    // The upper bound applies to the number in the file, before doubling, so 2000000 lines is a
    // valid result.
    QTest::newRow("the largest counts") << QByteArray("BBS_MESSAGE_COUNT=1000000\nBBS_LINE_NUMBER=1000000")
                                        << plainBoard("newsplus", 1000000, 2000000);
    QByteArray largest("BBS_MESSAGE_COUNT=512\n");
    // The first line is 22 bytes, so the padding is the limit less 22 and the total lands exactly
    // on it.
    largest += QByteArray(text::kSettingTxtLargest - largest.size(), '#');
    QTest::newRow("64 KB exactly") << largest << plainBoard("newsplus", 512, 0);
}

void SettingTxtTest::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(tags::Board, board);
    const text::SettingTxtResult result = text::parseSettingTxt(bytes, kPath);
    // Stops here on a refusal, since the lines below dereference the board.
    QVERIFY2(result.board, qPrintable(result.error));
    // Compared apart from the rest so that a wrong name is printed, which the plain equality check
    // cannot do.
    QCOMPARE(QString::fromStdString(result.board->name), QString::fromStdString(board.name));
    QVERIFY(*result.board == board);
}

void SettingTxtTest::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("neither count key")
        << QByteArray("BBS_TITLE=板\nBBS_UNICODE=pass\n")
        << QStringLiteral("/boards/newsplus/SETTING.TXT には BBS_MESSAGE_COUNT も BBS_LINE_NUMBER もありません。");
    // Lines count from 1 with CR LF as one break, and the valid BBS_LINE_NUMBER does not save the
    // file.
    QTest::newRow("not a number")
        << QByteArray("BBS_TITLE=板\r\nBBS_LINE_NUMBER=8\r\nBBS_MESSAGE_COUNT=abc\r\n")
        << QStringLiteral("/boards/newsplus/SETTING.TXT の 3 行目: BBS_MESSAGE_COUNT の値「abc」は "
                          "1 から 1,000,000 までの整数ではありません。");
    QTest::newRow("huge")
        << QByteArray("BBS_LINE_NUMBER=99999999999999999999\n")
        << QStringLiteral("/boards/newsplus/SETTING.TXT の 1 行目: BBS_LINE_NUMBER の値"
                          "「99999999999999999999」は 1 から 1,000,000 までの整数ではありません。");
    QTest::newRow("above the largest")
        << QByteArray("BBS_MESSAGE_COUNT=1000001")
        << QStringLiteral("/boards/newsplus/SETTING.TXT の 1 行目: BBS_MESSAGE_COUNT の値「1000001」は "
                          "1 から 1,000,000 までの整数ではありません。");
    QTest::newRow("zero") << QByteArray("BBS_MESSAGE_COUNT=2048\nBBS_LINE_NUMBER=0")
                          << QStringLiteral("/boards/newsplus/SETTING.TXT の 2 行目: BBS_LINE_NUMBER の値「0」は "
                                            "1 から 1,000,000 までの整数ではありません。");
    // The value has 102 characters; the message keeps the first 32, "-1" and 30 zeros, then an
    // ellipsis.
    QTest::newRow("negative, long value cut short")
        << QByteArray("BBS_MESSAGE_COUNT=-1" + QByteArray(100, '0'))
        << QStringLiteral("/boards/newsplus/SETTING.TXT の 1 行目: BBS_MESSAGE_COUNT の値「-1%1…」は "
                          "1 から 1,000,000 までの整数ではありません。")
               .arg(QString(30, u'0'));
    QTest::newRow("empty value") << QByteArray("BBS_MESSAGE_COUNT=\n")
                                 << QStringLiteral("/boards/newsplus/SETTING.TXT の 1 行目: BBS_MESSAGE_COUNT の値「」は "
                                                   "1 から 1,000,000 までの整数ではありません。");
    QTest::newRow("over 64 KB")
        << QByteArray("BBS_MESSAGE_COUNT=512\n" + QByteArray(text::kSettingTxtLargest, '#'))
        << QStringLiteral("/boards/newsplus/SETTING.TXT は 64 KB を超えているため、SETTING.TXT として読み込めません。");
}

void SettingTxtTest::refused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const text::SettingTxtResult result = text::parseSettingTxt(bytes, kPath);
    QVERIFY(!result.board);
    QCOMPARE(result.error, message);
}

void SettingTxtTest::fromFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The file has no title, so this folder's name becomes the board's.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("poverty")));
    const QString path = dir.filePath(QStringLiteral("poverty/SETTING.TXT"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("BBS_LINE_NUMBER=8\r\nBBS_MESSAGE_COUNT=1024\r\n");
    // Closing flushes the buffered bytes before the file is read back.
    file.close();
    const text::SettingTxtResult read = text::readSettingTxt(path);
    QVERIFY2(read.board, qPrintable(read.error));
    QVERIFY(*read.board == plainBoard("poverty", 1024, 16));

    const QString missing = dir.filePath(QStringLiteral("none/SETTING.TXT"));
    const text::SettingTxtResult none = text::readSettingTxt(missing);
    QVERIFY(!none.board);
    QCOMPARE(none.error, QDir::toNativeSeparators(missing) + QStringLiteral(" を開けません。"));
}

QTEST_GUILESS_MAIN(SettingTxtTest)
#include "tst_settingtxt.moc"
