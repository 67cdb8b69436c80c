// Export of the edit area: the bytes of the file, the save dialog, and every way writing can fail.

#include "forms/mainwindow.h"
#include "forms/previewwindow.h"
#include "text/cp932.h"
#include "testsupport.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using testsupport::find;
using testsupport::ModalScript;

namespace {

// A file that can't be opened reads as "<missing>", not as empty bytes, so a comparison can tell
// an export of nothing from no export.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A failed check here returns from this helper only, not from the test that called it. The file is
// closed on return, so its bytes are in place before the caller goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Lowers the largest file this process may write for as long as it lives; a write beyond it
// fails (EFBIG) instead of stopping the process.
class FileSizeLimit {
public:
    // The signal is ignored before the limit is lowered, because the default action of SIGXFSZ
    // ends the process. The old limits are read first, since the new ones start as a copy of them.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        // Only the soft limit changes. The hard limit stays as it was, which lets a process
        // without privileges raise the soft one again in the destructor.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back up before the old handler returns, so no write can meet the low
        // limit while the signal could still end the process.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_saved{};
    void (*m_oldHandler)(int) = nullptr;
};

}  // namespace

// Most tests fill the edit area, trigger the export action with the save dialog answered by a
// script, and read the file back from the temporary folder. The window is new for each test, but
// that folder lasts for the whole run, so files written by earlier tests and rows are still in it.
class ExportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init();
    void cleanup();

    void cp932Bytes_data();
    void cp932Bytes();
    void fileHoldsTheEditArea_data();
    void fileHoldsTheEditArea();
    void largeAreaAsItsPlainText();
    void countIsTheFileSize_data();
    void countIsTheFileSize();
    void sameFromEveryPage_data();
    void sameFromEveryPage();
    void dialogSettings();
    void writtenForTheBoard_data();
    void writtenForTheBoard();
    void suffixAddedToABareName();
    void otherSuffixKept();
    void cancelWritesNothingAndKeepsTheName();
    void secondExportOffersTheFirstName();
    void cannotCreate_data();
    void cannotCreate();
    void writeFailingPartWayKeepsTheOldFile();

private:
    void exportTo(const QString& path);

    forms::MainWindow* m_form = nullptr;
    // Belongs to m_form's widgets, so it is valid only from init() to cleanup(); init() looks it
    // up again in each new window.
    QPlainTextEdit* m_memo = nullptr;
    QTemporaryDir m_dir;
};

void ExportTest::init()
{
    m_form = new forms::MainWindow;
    testsupport::showAndActivate(m_form);
    m_memo = find<QPlainTextEdit>(m_form, "Memo1");
    QVERIFY(m_memo);
}

void ExportTest::cleanup()
{
    delete m_form;
    m_form = nullptr;
}

// For exports that have to succeed: it fails the test if the program shows a message. The answer
// is queued before the action is triggered, since the dialog opens and closes within trigger().
void ExportTest::exportTo(const QString& path)
{
    ModalScript modals;
    modals.acceptFile(path);
    m_form->findChild<QAction*>("N7")->trigger();
    QVERIFY(modals.messages.isEmpty());
}

void ExportTest::cp932Bytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ASCII unchanged") << "<font >a</font>" << QByteArray("<font >a</font>");
    QTest::newRow("kana and kanji, two bytes each") << "あ漢" << QByteArray("\x82\xA0\x8A\xBF");
    QTest::newRow("half-width katakana, one byte") << "ｱ" << QByteArray("\xB1");
    QTest::newRow("wave dash as Windows writes it") << "〜" << QByteArray("\x81\x60");
    QTest::newRow("minus sign as Windows writes it") << "−" << QByteArray("\x81\x7C");
    QTest::newRow("emoji as a character reference") << "a😀b" << QByteArray("a&#x1F600;b");
    QTest::newRow("two emoji in a row") << "😀😀" << QByteArray("&#x1F600;&#x1F600;");
    QTest::newRow("a Latin letter CP932 lacks") << "é" << QByteArray("&#xE9;");
    // Both sides are built with an explicit length or a single character, as a string literal
    // would end at the NUL and the row would compare two empty values.
    QTest::newRow("NUL kept") << QString(QChar(0)) << QByteArray(1, '\0');
    // An unpaired half is taken as U+FFFD. CP932 has no such character either, so it comes out as
    // that character's reference, and the "a" after it isn't swallowed.
    QTest::newRow("unpaired high surrogate") << QString(QChar(0xD83D)) + "a" << QByteArray("&#xFFFD;a");
    QTest::newRow("unpaired low surrogate") << QString(QChar(0xDE00)) << QByteArray("&#xFFFD;");
    QTest::newRow("high surrogate at the end") << "a" + QString(QChar(0xD83D)) << QByteArray("a&#xFFFD;");
    QTest::newRow("empty") << "" << QByteArray();
}

void ExportTest::cp932Bytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    const std::string out = text::toCp932(text);
    // Pointer and length are passed together so that a NUL in the output doesn't cut it short.
    QCOMPARE(QByteArray(out.data(), qsizetype(out.size())), bytes);
    QCOMPARE(text::cp932Size(text), out.size());
}

void ExportTest::fileHoldsTheEditArea_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // The edit area's single line feed becomes CR LF in the file: 2 + 2 + 2 bytes for five
    // characters.
    QTest::newRow("two lines, no final break: 6 bytes") << "ab\ncd" << QByteArray("ab\r\ncd");
    QTest::newRow("final break kept") << "ab\n" << QByteArray("ab\r\n");
    QTest::newRow("empty lines") << "\n\n" << QByteArray("\r\n\r\n");
    QTest::newRow("Japanese") << "日本" << QByteArray("\x93\xFA\x96\x7B");
    QTest::newRow("emoji kept as a reference") << "😀" << QByteArray("&#x1F600;");
    QTest::newRow("empty area, empty file") << "" << QByteArray();
    // A large area is converted a part at a time: nothing may change where the parts meet.
    QTest::newRow("long text, an emoji at the 65,536th character")
        << QString(65535, QLatin1Char('a')) + QStringLiteral("😀b")
        << QByteArray(65535, 'a') + QByteArray("&#x1F600;b");
    // Kana and breaks alternate, so every even-numbered character is a break, the 65,536th among
    // them. The 80,000 characters make 160,000 bytes, two for the kana and two for the break.
    QTest::newRow("long text, a line break at the 65,536th character")
        << QStringLiteral("あ\n").repeated(40000) << QByteArray("\x82\xA0\r\n").repeated(40000);
}

void ExportTest::fileHoldsTheEditArea()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    m_memo->setPlainText(text);
    const QString path = m_dir.filePath(QStringLiteral("out.html"));
    exportTo(path);
    QCOMPARE(readAll(path), bytes);
    // The export only reads: the area holds the same text afterwards, with its plain line feeds.
    QCOMPARE(m_memo->toPlainText(), text);
}

// The export reads the area in slices of whole lines; a large area of every kind of line gives the
// bytes of its whole plain text converted at once.
void ExportTest::largeAreaAsItsPlainText()
{
    const QString pair = QStringLiteral("😀");
    QString text;
    for (int i = 0; i < 40000; ++i) {
        text += QStringLiteral("<b>%1</b> 日本語〜−ｶﾅ").arg(i);
        if (i % 7 == 0)
            text += pair;
        if (i % 11 == 0)
            text += QChar(QChar::Nbsp);
        if (i % 13 == 0)
            text += QChar(QChar::LineSeparator);
        if (i % 17 == 0)
            text += QStringLiteral("é");
        if (i % 4999 == 0)  // lines longer than a slice, a pair across its end
            text += QString(65535, QLatin1Char('a')) + pair + QStringLiteral("あ");
        if (i % 1999 == 0)
            text += QChar(0xD83D);  // unpaired at the line's end
        text += i % 5 == 0    ? QStringLiteral("\r\n")
                : i % 19 == 0 ? QStringLiteral("\r")
                              : QStringLiteral("\n");
    }
    m_memo->setPlainText(text);
    const QString path = m_dir.filePath(QStringLiteral("large.html"));
    exportTo(path);
    std::string expected;
    // Converted from toPlainText(), not from the text put in: the document turns CR LF and CR into
    // line feeds, and toPlainText() gives a no-break space as a space and a line separator as a
    // line feed.
    text::appendCp932(m_memo->toPlainText(), expected, text::kExportLineFeed);
    const QByteArray file = readAll(path);
    // The sizes are compared first, so a difference in length shows as two numbers; the contents,
    // several hundred thousand bytes and more, are then only checked for equality.
    QCOMPARE(file.size(), qsizetype(expected.size()));
    QVERIFY(file == QByteArray::fromStdString(expected));
}

// The preview's byte count and the export come from the same code; whatever the edit area
// holds, the count is the size of the file the export writes.
void ExportTest::countIsTheFileSize_data()
{
    QTest::addColumn<QString>("text");
    const QString pair = QStringLiteral("😀");
    QTest::newRow("Japanese") << QStringLiteral("日本語の<b>投稿</b>です。\nこんにちは");
    QTest::newRow("wave dash and minus sign") << QStringLiteral("10〜20 −5 ～ －");
    QTest::newRow("half-width katakana") << QStringLiteral("ｺﾋﾟｰ順指定開始ｧｨｩ");
    // The last character is one UTF-32 unit but a surrogate pair in the QString, and takes the
    // longest hex reference there is, &#x10FFFD;, at 10 bytes.
    QTest::newRow("emoji") << QStringLiteral("a😀b🎉c") + QString::fromUcs4(U"\U0010FFFD", 1);
    QTest::newRow("Latin letters CP932 lacks") << QStringLiteral("café ñ ©");
    QTest::newRow("LF") << QStringLiteral("a\nb\n");
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb\r\n");
    QTest::newRow("lone CR") << QStringLiteral("a\rb\r");
    // Six breaks, since CR LF counts once but LF followed by CR counts twice. At two bytes each
    // and one for the "a", that makes 13 bytes.
    QTest::newRow("CR and LF mixed") << QStringLiteral("\r\n\n\r\ra\n\r");
    QTest::newRow("unpaired high surrogate") << QString(QChar(0xD83D)) + QStringLiteral("x");
    QTest::newRow("unpaired low surrogate at the end") << QStringLiteral("x") + QChar(0xDE00);
    QTest::newRow("line and paragraph separators") << QStringLiteral("a\u2028b\u2029c");
    QTest::newRow("no-break space") << QStringLiteral("a\u00A0b");
    QTest::newRow("empty") << QString();
    // The pair's high half is the 65,536th unit and its low half the next, so a cut after 65,536
    // units would part them.
    QTest::newRow("long text, an emoji across the 65,536th character")
        << QString(65535, QLatin1Char('x')) + pair + QStringLiteral("あ\n").repeated(1000);
}

void ExportTest::countIsTheFileSize()
{
    QFETCH(QString, text);
    forms::PreviewWindow preview;
    // Watching starts before the text is set, so the counter has to take in a change made while
    // the preview is already showing.
    preview.watchEditArea(m_memo);
    preview.show();
    m_memo->setPlainText(text);
    const QString path = m_dir.filePath(QStringLiteral("count.html"));
    exportTo(path);
    const QByteArray file = readAll(path);
    QCOMPARE(text::cp932Size(m_memo->toPlainText(), text::kExportLineFeed),
             std::size_t(file.size()));
    // The preview's counter of the edit area, which reads the area a block at a time.
    preview.updateNow();
    const QString counter = find<QLabel>(&preview, "PreviewEditAreaCount")->text();
    // The words on both sides are part of the match, so the number has to stand whole: 16 isn't
    // found in a label that says 116.
    QVERIFY2(counter.contains(QStringLiteral(" 文字 / %1 バイト / ").arg(file.size())),
             qPrintable(counter));
    // The text as given, line ends and all, counts the same as what the export writes of it.
    std::string written;
    // This takes the raw string, not the area's version of it, so lone CRs and the separators
    // U+2028 and U+2029 reach the converter itself.
    text::appendCp932(text, written, text::kExportLineFeed);
    QCOMPARE(text::cp932Size(text, text::kExportLineFeed), written.size());
}

void ExportTest::sameFromEveryPage_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("string page") << 0;
    QTest::newRow("link page") << 1;
    QTest::newRow("complex page") << 2;
}

void ExportTest::sameFromEveryPage()
{
    QFETCH(int, page);
    find<QTabWidget>(m_form, "PageControl1")->setCurrentIndex(page);
    m_memo->setPlainText(QStringLiteral("x"));
    const QString path = m_dir.filePath(QStringLiteral("page%1.html").arg(page));
    exportTo(path);
    QCOMPARE(readAll(path), QByteArray("x"));
    // The export must not turn the page as a side effect, even though the area it reads is on page
    // 2.
    QCOMPARE(find<QTabWidget>(m_form, "PageControl1")->currentIndex(), page);
}

void ExportTest::dialogSettings()
{
    QFileDialog* dialog = m_form->saveDialog();
    QCOMPARE(dialog->objectName(), QStringLiteral("SaveDialog1"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("html書き出し"));
    QCOMPARE(dialog->nameFilters(),
             (QStringList{QStringLiteral("htmlﾌｧｲﾙ(*.html)"), QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ(*.txt)")}));
    QCOMPARE(dialog->defaultSuffix(), QStringLiteral("html"));
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    // The dialog has to keep asking before it replaces a file, so this option must stay off.
    QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
}

void ExportTest::writtenForTheBoard_data()
{
    QTest::addColumn<QString>("board");  // the Board menu's item
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("firstType");
    // Three bytes for the kana, four for the emoji, CR LF and the tag: 12 in all, with no byte
    // order mark in front. The two UTF-8 rows share it.
    const QByteArray utf8("\xE3\x81\x82\xF0\x9F\x98\x80\r\n<b>");
    QTest::newRow("font HTML: CP932") << "BoardFontHtml" << QByteArray("\x82\xA0&#x1F600;\r\n<b>") << "htmlﾌｧｲﾙ(*.html)";
    QTest::newRow("span HTML: UTF-8 without a mark") << "BoardSpanHtml" << utf8 << "htmlﾌｧｲﾙ(*.html)";
    QTest::newRow("BBCode: UTF-8, text first") << "BoardBBCodePercent" << utf8 << "ﾃｷｽﾄﾌｧｲﾙ(*.txt)";
    QTest::newRow("no tags: CP932, decimal references, not escaped")
        << "BoardPlain" << QByteArray("\x82\xA0&#128512;\r\n<b>") << "ﾃｷｽﾄﾌｧｲﾙ(*.txt)";
}

void ExportTest::writtenForTheBoard()
{
    QFETCH(QString, board);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, firstType);
    // The board is chosen before the dialog is asked for, because the order of its file types, the
    // selected one and the suffix all depend on the board.
    m_form->findChild<QAction*>(board)->trigger();
    m_memo->setPlainText(QStringLiteral("あ😀\n<b>"));
    QFileDialog* dialog = m_form->saveDialog();
    QCOMPARE(dialog->nameFilters().value(0), firstType);
    QCOMPARE(dialog->selectedNameFilter(), firstType);
    QCOMPARE(dialog->defaultSuffix(), firstType.contains(QLatin1String("txt")) ? "txt" : "html");
    // A bare name takes the first type's suffix.
    exportTo(m_dir.filePath(QStringLiteral("post")));
    const QString written = m_dir.filePath(QStringLiteral("post.") + dialog->defaultSuffix());
    QCOMPARE(readAll(written), bytes);
}

void ExportTest::suffixAddedToABareName()
{
    m_memo->setPlainText(QStringLiteral("a"));
    exportTo(m_dir.filePath(QStringLiteral("bare")));
    QCOMPARE(readAll(m_dir.filePath(QStringLiteral("bare.html"))), QByteArray("a"));
    // The suffix has to replace the bare name, not lead to a second file beside it.
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("bare"))));
}

void ExportTest::otherSuffixKept()
{
    m_memo->setPlainText(QStringLiteral("a"));
    exportTo(m_dir.filePath(QStringLiteral("note.txt")));
    QCOMPARE(readAll(m_dir.filePath(QStringLiteral("note.txt"))), QByteArray("a"));
}

void ExportTest::cancelWritesNothingAndKeepsTheName()
{
    m_memo->setPlainText(QStringLiteral("a"));
    const QString first = m_dir.filePath(QStringLiteral("kept.html"));
    exportTo(first);
    const QString other = m_dir.filePath(QStringLiteral("never.html"));
    {
        ModalScript modals;
        // The script picks a new name and then rejects, so the dialog holds a usable name when it
        // closes. A program that read the name without looking at the dialog's result would write
        // never.html.
        modals.push([&](QDialog& dialog) {
            qobject_cast<QFileDialog*>(&dialog)->selectFile(other);
            return int(QDialog::Rejected);
        });
        m_form->findChild<QAction*>("N7")->trigger();
        // Shows that the dialog did open. Without it, an action that did nothing would pass too,
        // as the file would be missing either way.
        QCOMPARE(modals.dialogsRun, 1);
        QVERIFY(modals.messages.isEmpty());
    }
    QVERIFY(!QFile::exists(other));
}

void ExportTest::secondExportOffersTheFirstName()
{
    m_memo->setPlainText(QStringLiteral("a"));
    const QString first = m_dir.filePath(QStringLiteral("first.html"));
    exportTo(first);
    ModalScript modals;
    QString offered;
    modals.push([&](QDialog& dialog) {
        // The name has to be read while the dialog is open, as the script runs inside trigger().
        // Rejecting afterwards keeps this second round from writing anything.
        offered = qobject_cast<QFileDialog*>(&dialog)->selectedFiles().value(0);
        return int(QDialog::Rejected);
    });
    m_form->findChild<QAction*>("N7")->trigger();
    QCOMPARE(offered, first);
}

void ExportTest::cannotCreate_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing folder") << "missing";
    QTest::newRow("read-only folder") << "readonly-folder";
    QTest::newRow("read-only existing file") << "readonly-file";
    QTest::newRow("a path that names a folder") << "folder";
}

void ExportTest::cannotCreate()
{
    QFETCH(QString, kind);
    m_memo->setPlainText(QStringLiteral("new text"));
    QString path;
    // The same value readAll() gives for a file it can't open. For the missing and the locked
    // folder, the comparison near the end thus says that no file has appeared.
    QByteArray before = "<missing>";
    if (kind == QLatin1String("missing")) {
        path = m_dir.filePath(QStringLiteral("no/such/folder/x.html"));
    } else if (kind == QLatin1String("readonly-folder")) {
        // Permission bits don't stop root, so the locked folder would take the file and the row
        // would fail when the tests run as root.
        if (geteuid() == 0) {
            path = QStringLiteral("/proc/quorrel-export.html");  // not even root creates files here
        } else {
            const QString folder = m_dir.filePath(QStringLiteral("locked"));
            QVERIFY(QDir().mkpath(folder));
            path = folder + QStringLiteral("/x.html");
            // Reading and entering stay allowed, writing doesn't: the path can be looked up, but
            // no file can be created in the folder.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        }
    } else if (kind == QLatin1String("readonly-file")) {
        path = m_dir.filePath(QStringLiteral("readonly.html"));
        before = "old content";
        writeFile(path, before);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    } else {
        path = m_dir.filePath(QStringLiteral("afolder.html"));
        QVERIFY(QDir().mkpath(path));
    }

    ModalScript modals;
    modals.acceptFile(path);
    m_form->findChild<QAction*>("N7")->trigger();
    // Exactly one message, with the full path in it. A second message, such as one about writing,
    // would make the lists differ.
    QCOMPARE(modals.messages,
             QStringList{QStringLiteral("ファイル %1 を作成できません.").arg(path)});
    if (kind != QLatin1String("folder"))
        QCOMPARE(readAll(path), before);
    QCOMPARE(m_memo->toPlainText(), QStringLiteral("new text"));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

void ExportTest::writeFailingPartWayKeepsTheOldFile()
{
    const QString path = m_dir.filePath(QStringLiteral("full.html"));
    writeFile(path, "old content");
    // One byte per character makes 200,000 bytes, far beyond the limit of 4096 set below, so the
    // file can be created and the failure comes during writing.
    const QString big(200'000, QLatin1Char('x'));
    m_memo->setPlainText(big);
    ModalScript modals;
    modals.acceptFile(path);
    {
        // The limit covers the export alone. It is lifted at the closing brace, so the checks and
        // the second export below run without it.
        FileSizeLimit limit(4096);
        m_form->findChild<QAction*>("N7")->trigger();
    }
    QCOMPARE(modals.messages, QStringList{QStringLiteral("ストリームへの書き込みエラー.")});
    // The old file has to outlive the failed attempt, so the new bytes must not replace it until
    // all of them are written.
    QCOMPARE(readAll(path), QByteArray("old content"));
    QCOMPARE(m_memo->toPlainText(), big);
    // The program goes on: the next export succeeds.
    exportTo(path);
    // No line breaks and only ASCII, so the file's size equals the number of characters.
    QCOMPARE(readAll(path).size(), big.size());
}

QTEST_MAIN(ExportTest)
#include "tst_export.moc"
