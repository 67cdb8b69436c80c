// The Help menu: the usage window with its read-only help text, the version window and the
// maker's home page.

#include "forms/mainwindow.h"
#include "forms/usagewindow.h"
#include "forms/versionwindow.h"
#include "widgets/platform.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QUrl>

using forms::MainWindow;
using forms::UsageWindow;
using forms::VersionWindow;
using testsupport::find;

namespace {

const QString kHomePage = QStringLiteral("http://www.mirsa.co.jp/");

QStringList helpLines(const UsageWindow& help)
{
    return find<QPlainTextEdit>(&help, "Memo1")->toPlainText().split(QLatin1Char('\n'));
}

QList<QWidget*> visibleWindows()
{
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            windows << window;
    return windows;
}

}  // namespace

// Receives the addresses that the program asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }
};

// Routes web addresses to a receiver for as long as it lives, so that no browser starts.
class UrlRoute {
public:
    UrlRoute(QObject* receiver, const char* method)
    {
        for (const char* scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), receiver, method);
    }
    ~UrlRoute()
    {
        for (const char* scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    UrlRoute(const UrlRoute&) = delete;
    UrlRoute& operator=(const UrlRoute&) = delete;
};

class HelpWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }

    void helpWindowSettings();
    void helpKeysChangeNothing_data();
    void helpKeysChangeNothing();
    void helpKeysMoveThroughTheText_data();
    void helpKeysMoveThroughTheText();
    void helpWindowIsOneWindowBroughtToFront();
    void helpWindowKeepsItsPlaceAndScrollPosition();
    void helpTextFrame();
    void helpTextHeadingsInOrder();
    void helpTextMenuEntries();

    void versionWindowTexts_data();
    void versionWindowTexts();
    void versionWindowSettings();
    void versionWindowKeys_data();
    void versionWindowKeys();
    void versionCommandRunsTheWindowModally();

    void homePageOpensTheMakersAddressOnce();
    void homePageFailureShowsNothing();
};

void HelpWindowsTest::helpWindowSettings()
{
    UsageWindow help;
    QCOMPARE(help.objectName(), QStringLiteral("Form3"));
    QCOMPARE(help.windowTitle(), QStringLiteral("クオレルの使い方"));
    QVERIFY(help.isWindow());
    QVERIFY(help.minimumSize() != help.maximumSize());  // sizeable

    auto* panel = find<QLabel>(&help, "Panel1");
    QCOMPARE(panel->text(), QStringLiteral("クオレル"));
    QVERIFY(panel->font().bold());

    auto* memo = find<QPlainTextEdit>(&help, "Memo1");
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(!(memo->focusPolicy() & Qt::TabFocus));
    // The controls lie wholly inside the window.
    QVERIFY(help.rect().contains(memo->geometry()));
    QVERIFY(help.rect().contains(panel->geometry()));
}

void HelpWindowsTest::helpKeysChangeNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("letter") << int(Qt::Key_A) << int(Qt::NoModifier);
    QTest::newRow("capital") << int(Qt::Key_Q) << int(Qt::ShiftModifier);
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier);
    QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier);
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier);
    QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier);
    QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier);
}

// With a selection inside the text and something on the clipboard, no key edits the text
// or takes anything out of it.
void HelpWindowsTest::helpKeysChangeNothing()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    UsageWindow help;
    testsupport::showAndActivate(&help);
    auto* memo = find<QPlainTextEdit>(&help, "Memo1");
    QCOMPARE(QApplication::focusWidget(), memo);
    const QString before = memo->toPlainText();
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(before.indexOf(QStringLiteral("Quorrel")));
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, 7);
    memo->setTextCursor(cursor);
    testsupport::setClipboardText(QStringLiteral("clipboard text"));

    QTest::keyClick(memo, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(memo->toPlainText(), before);
    QCOMPARE(testsupport::clipboardText(), QStringLiteral("clipboard text"));
    QVERIFY(!memo->document()->isUndoAvailable());
}

void HelpWindowsTest::helpKeysMoveThroughTheText_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("fromEnd");
    QTest::addColumn<int>("leastLines");  // lines the caret moves at least
    QTest::newRow("Down") << int(Qt::Key_Down) << int(Qt::NoModifier) << false << 1;
    QTest::newRow("Right") << int(Qt::Key_Right) << int(Qt::NoModifier) << false << 1;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << int(Qt::NoModifier) << false << 10;
    QTest::newRow("Ctrl+End") << int(Qt::Key_End) << int(Qt::ControlModifier) << false << 264;
    QTest::newRow("Shift+Down") << int(Qt::Key_Down) << int(Qt::ShiftModifier) << false << 1;
    QTest::newRow("Up") << int(Qt::Key_Up) << int(Qt::NoModifier) << true << 1;
    QTest::newRow("Left") << int(Qt::Key_Left) << int(Qt::NoModifier) << true << 0;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << int(Qt::NoModifier) << true << 10;
    QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << int(Qt::ControlModifier) << true << 264;
}

void HelpWindowsTest::helpKeysMoveThroughTheText()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, fromEnd);
    QFETCH(int, leastLines);
    UsageWindow help;
    testsupport::showAndActivate(&help);
    auto* memo = find<QPlainTextEdit>(&help, "Memo1");
    if (fromEnd)
        memo->moveCursor(QTextCursor::End);
    const int position = memo->textCursor().position();
    const int line = memo->textCursor().blockNumber();
    const QString before = memo->toPlainText();

    QTest::keyClick(memo, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    const int moved = memo->textCursor().position() - position;
    QVERIFY2(fromEnd ? moved < 0 : moved > 0, qPrintable(QString::number(moved)));
    QVERIFY(qAbs(memo->textCursor().blockNumber() - line) >= leastLines);
    QCOMPARE(memo->toPlainText(), before);
}

void HelpWindowsTest::helpWindowIsOneWindowBroughtToFront()
{
    MainWindow form;
    UsageWindow& help = *form.usageWindow();
    testsupport::showAndActivate(&form);
    QAction* command = form.findChild<QAction*>("Tutorial1");

    command->trigger();
    QVERIFY(help.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&help));
    // Not modal: the main window takes input while the help window is open.
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(form.isEnabled());
    // Centred on the screen the first time.
    const QPoint centre = help.screen()->availableGeometry().center();
    QVERIFY(qAbs(help.frameGeometry().center().x() - centre.x()) <= 1);
    QVERIFY(qAbs(help.frameGeometry().center().y() - centre.y()) <= 1);

    testsupport::showAndActivate(&form);
    command->trigger();
    QVERIFY(QTest::qWaitForWindowActive(&help));
    int helpWindows = 0;
    for (QWidget* window : visibleWindows())
        helpWindows += window->objectName() == QLatin1String("Form3");
    QCOMPARE(helpWindows, 1);
}

void HelpWindowsTest::helpWindowKeepsItsPlaceAndScrollPosition()
{
    MainWindow form;
    UsageWindow& help = *form.usageWindow();
    form.show();
    QAction* command = form.findChild<QAction*>("Tutorial1");
    command->trigger();
    auto* memo = find<QPlainTextEdit>(&help, "Memo1");
    QScrollBar* bar = memo->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum() / 2);
    const int scrolled = bar->value();
    help.move(20, 30);
    const QPoint place = help.pos();

    QVERIFY(help.close());
    QVERIFY(!help.isVisible());
    command->trigger();

    QVERIFY(help.isVisible());
    QCOMPARE(help.pos(), place);
    QCOMPARE(bar->value(), scrolled);
    QCOMPARE(memo->blockCount(), 331);
}

// Title, sections, closing block: the frame of the text, line by line.
void HelpWindowsTest::helpTextFrame()
{
    UsageWindow help;
    const QStringList lines = helpLines(help);
    const QString wide(69, QLatin1Char('*'));
    const QString narrow(68, QLatin1Char('*'));
    QCOMPARE(lines.size(), 331);
    QCOMPARE(lines.mid(0, 3),
             QStringList({"", QStringLiteral("★  Quorrel for BBS ver1.1  ★"), ""}));

    // Eight sections, each opened by the wide separator.
    QCOMPARE(lines.count(wide), 8);

    // The closing block ends the text: narrow separator, empty line, the maker's two lines,
    // an ideographic space, narrow separator, and a last line of one blank.
    QCOMPARE(lines.count(narrow), 2);
    const qsizetype close = lines.indexOf(narrow);
    QCOMPARE(close, lines.size() - 7);
    QCOMPARE(lines[close + 1], QString());
    QVERIFY(!lines[close + 2].trimmed().isEmpty());
    QVERIFY(!lines[close + 3].trimmed().isEmpty());
    QCOMPARE(lines[close + 4], QStringLiteral("\u3000"));
    QCOMPARE(lines[close + 5], narrow);
    QCOMPARE(lines.last(), QStringLiteral(" "));
    QVERIFY(lines.lastIndexOf(wide) < close);
}

void HelpWindowsTest::helpTextHeadingsInOrder()
{
    UsageWindow help;
    const QStringList lines = helpLines(help);
    const QString wide(69, QLatin1Char('*'));
    const QStringList headings = {
        QStringLiteral("▲ 本ソフトウエアについて ▲"),
        QStringLiteral("▲ 各タブの使い方 ▲"),
        QStringLiteral("１、文字列タグ　（テキストのタグ作成に使います）"),
        QStringLiteral("２、リンクタグ　（各種リンクの作成に使います）"),
        QStringLiteral("--- ページにとぶリンク ---"),
        QStringLiteral("--- 画像にとぶリンク ---"),
        QStringLiteral("--- メーラーが開くリンク ---"),
        QStringLiteral("３、複雑なタグ　（一文字ごとに色やｻｲｽﾞを変えるなど、凝ったタグを作成します）"),
        QStringLiteral("４、グラデーション　（文字の色が少しずつ変わっていくタグを作成します）"),
        QStringLiteral("５、投稿文　（書き込む文章全体を、見たままの形で書いて飾ります）"),
        QStringLiteral("▲ メニュー ▲"),
        QStringLiteral("■ ファイルメニュー"),
        QStringLiteral("    ・編集エリアの内容書き出し"),
        QStringLiteral("    ・終了"),
        QStringLiteral("■ 編集メニュー"),
        QStringLiteral("■ リセットメニュー"),
        QStringLiteral("    ・ｱｸﾃｨﾌﾞﾍﾟｰｼﾞをﾘｾｯﾄ"),
        QStringLiteral("■ ページﾞ移動メニュー"),
        QStringLiteral("    ・文字列タグ／リンクタグ／複雑なタグ／グラデーション／投稿文"),
        QStringLiteral("■ 表示メニュー"),
        QStringLiteral("    ・プレビュー"),
        QStringLiteral("    ・キーボードですべて操作"),
        QStringLiteral("■ 掲示板メニュー"),
        QStringLiteral("    ・HTML（font タグ）"),
        QStringLiteral("    ・HTML（span タグ）"),
        QStringLiteral("    ・BBCode（サイズは %）／BBCode（サイズは 1〜7）"),
        QStringLiteral("    ・タグなし（2ちゃんねる型）"),
        QStringLiteral("    ・phpBB"),
        QStringLiteral("    ・MyBB"),
        QStringLiteral("    ・SMF"),
        QStringLiteral("    ・掲示板の設定..."),
        QStringLiteral("■ ヘルプメニュー"),
        QStringLiteral("    ・使い方"),
        QStringLiteral("    ・バージョン情報"),
    };
    // The terms of use come first, under a heading of the same form.
    const QRegularExpression heading(QStringLiteral("^▲ \\S.* ▲$"));
    const qsizetype terms = lines.indexOf(heading);
    QVERIFY(terms > 0);
    QVERIFY(terms < lines.indexOf(headings.first()));
    QCOMPARE(lines.lastIndexOf(wide, terms), terms - 2);

    qsizetype at = terms;
    for (const QString& expected : headings) {
        const qsizetype found = lines.indexOf(expected, at + 1);
        QVERIFY2(found > at, qPrintable(expected));
        at = found;
    }

    // The usage of the pages sits right below its separator, the first page right below it;
    // the later pages each stand behind a separator of their own.
    const qsizetype pages = lines.indexOf(headings[1]);
    QCOMPARE(lines[pages - 1], wide);
    QCOMPARE(lines[pages + 1], headings[2]);
    for (const QString& page : {headings[3], headings[7], headings[8]})
        QCOMPARE(lines.lastIndexOf(wide, lines.indexOf(page)), lines.indexOf(page) - 2);
}

// Under "▲ メニュー ▲" each menu of the menu bar is headed by "■ ", set apart by two empty
// lines; its items are indented by four blanks and marked "・", their descriptions by twelve
// blanks.
void HelpWindowsTest::helpTextMenuEntries()
{
    MainWindow form;
    const QStringList lines = helpLines(*form.usageWindow());
    const qsizetype menus = lines.indexOf(QStringLiteral("▲ メニュー ▲"));
    const qsizetype end = lines.indexOf(QString(68, QLatin1Char('*')));
    QVERIFY(menus > 0 && end > menus);
    int entries = 0;
    for (qsizetype i = menus + 1; i < end; ++i) {
        const QString& line = lines[i];
        const QString where = QStringLiteral("line %1: '%2'").arg(i + 1).arg(line);
        if (line.isEmpty())
            continue;
        if (line.startsWith(QStringLiteral("■ "))) {
            ++entries;
            QVERIFY2(lines[i - 1].isEmpty() && lines[i - 2].isEmpty(), qPrintable(where));
        } else if (line.startsWith(QStringLiteral("    ・"))) {
            QVERIFY2(!line[5].isSpace(), qPrintable(where));
        } else {
            QVERIFY2(line.startsWith(QString(12, QLatin1Char(' '))) && !line[12].isSpace(),
                     qPrintable(where));
        }
    }
    QCOMPARE(entries, form.menuBar()->actions().size());
    QCOMPARE(entries, 7);
}

void HelpWindowsTest::versionWindowTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("Label1") << "Label1" << QStringLiteral("Quorrel for BBS");
    QTest::newRow("Label3") << "Label3" << QStringLiteral("2001.6 リリースVer.1.1");
    QTest::newRow("Label4") << "Label4" << QStringLiteral("有限会社ミルサ");
}

// Each text stands whole inside the white panel.
void HelpWindowsTest::versionWindowTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    VersionWindow version;
    auto* label = version.findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->parentWidget()->objectName(), QStringLiteral("Panel1"));
    QVERIFY(label->parentWidget()->rect().contains(label->geometry()));
    QVERIFY(label->fontMetrics().horizontalAdvance(text) <= label->width());
    QVERIFY(label->fontMetrics().height() <= label->height());
}

void HelpWindowsTest::versionWindowSettings()
{
    VersionWindow version;
    QCOMPARE(version.objectName(), QStringLiteral("Form4"));
    QCOMPARE(version.windowTitle(), QStringLiteral("バージョン情報"));
    QCOMPARE(version.minimumSize(), version.maximumSize());
    // A title bar without buttons: no close box and no system menu.
    const Qt::WindowFlags flags = version.windowFlags();
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)));

    auto* name = find<QLabel>(&version, "Label1");
    QVERIFY(name->font().bold());
    QCOMPARE(name->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    auto* panel = find<QLabel>(&version, "Panel1");
    QVERIFY(panel->autoFillBackground());
    QCOMPARE(panel->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(panel->text().isEmpty());

    // OK is the default button and the only control that takes the focus.
    auto* ok = find<QPushButton>(&version, "Button1");
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());
    for (QWidget* control : version.findChildren<QWidget*>())
        QCOMPARE(control->focusPolicy() != Qt::NoFocus, control == ok);
}

void HelpWindowsTest::versionWindowKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Space on OK") << int(Qt::Key_Space) << true;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
    QTest::newRow("a letter") << int(Qt::Key_X) << false;
}

void HelpWindowsTest::versionWindowKeys()
{
    QFETCH(int, key);
    QFETCH(bool, closes);
    VersionWindow version;
    version.open();
    testsupport::showAndActivate(&version);
    QWidget* focused = QApplication::focusWidget();
    QCOMPARE(focused, find(&version, "Button1"));

    QTest::keyClick(focused, Qt::Key(key));

    QCOMPARE(version.isVisible(), !closes);
    if (closes)
        QCOMPARE(version.result(), int(QDialog::Accepted));
}

void HelpWindowsTest::versionCommandRunsTheWindowModally()
{
    MainWindow form;
    VersionWindow& version = *form.versionWindow();
    testsupport::ModalScript script;
    QDialog* shown = nullptr;
    script.push([&shown](QDialog& dialog) {
        shown = &dialog;
        return int(QDialog::Accepted);
    });
    form.findChild<QAction*>("N1")->trigger();
    QCOMPARE(script.dialogsRun, 1);
    QCOMPARE(shown, &version);
    QVERIFY(script.messages.isEmpty());
}

void HelpWindowsTest::homePageOpensTheMakersAddressOnce()
{
    MainWindow form;
    testsupport::ModalScript script;
    UrlCatcher catcher;
    UrlRoute route(&catcher, "open");
    form.findChild<QAction*>("N8")->trigger();
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(kHomePage)});
    QCOMPARE(script.dialogsRun, 0);
}

// The desktop cannot open the address: no message, and the program is as it was.
void HelpWindowsTest::homePageFailureShowsNothing()
{
    MainWindow form;
    form.show();
    form.findChild<QAction*>("N5")->trigger();
    testsupport::ModalScript script;
    UrlCatcher catcher;
    UrlRoute route(&catcher, "noSuchSlot");
    const QList<QWidget*> before = visibleWindows();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No such method")));

    form.findChild<QAction*>("N8")->trigger();

    QVERIFY(catcher.urls.isEmpty());
    QCOMPARE(script.dialogsRun, 0);
    QCOMPARE(visibleWindows(), before);
    QCOMPARE(find<QTabWidget>(&form, "PageControl1")->currentIndex(), 1);
}

QTEST_MAIN(HelpWindowsTest)
#include "tst_helpwindows.moc"
