// The View menu and the preview window beside the real main window: the menu item and the
// window follow each other, and the clipboard section follows every copy the program makes.

#include "settings/keptsettings.h"
#include "forms/mainwindow.h"
#include "forms/previewwindow.h"
#include "text/cp932.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using forms::MainWindow;
using forms::PreviewWindow;
using testsupport::clipboardText;
using testsupport::find;

namespace {

// Sends the text as one committed input-method composition, so kana, kanji and emoji take the same
// route as ASCII without a key for each. sendEvent delivers before it returns, so the caller can
// go on to the next step without waiting.
void commit(QWidget* field, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(field, &event);
}

// What the counter says of a text: characters, bytes as the export writes them, lines.
QString countOf(const QString& text)
{
    // An empty text has 0 lines; any other has one more than its line feeds, so "a\n" counts as 2.
    const qsizetype lines = text.isEmpty() ? 0 : text.count(QLatin1Char('\n')) + 1;
    // toUcs4 counts code points where size() would count UTF-16 units: "あ😀" gives 2 characters,
    // not 3.
    return QStringLiteral("%1 文字 / %2 バイト / %3 行")
        .arg(text.toUcs4().size())
        .arg(text::cp932Size(text, text::kExportLineFeed))
        .arg(lines);
}

}  // namespace

// Each test function, and each data row, gets a new main window from init and loses it in cleanup.
// The tests reach into it by object name, so renaming a widget or an action in the forms breaks
// them at run time, not at build time.
class ViewMenuTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init();
    void cleanup();

    void menuStandsBeforeHelp();
    void itemAndWindowFollowEachOther();
    void windowIsMadeOnFirstUse();
    void clipSectionFollowsEveryCopy_data();
    void clipSectionFollowsEveryCopy();
    void editAreaSectionFollowsTyping();
    void limitsPageColourAndOpenStateAreKept();

private:
    QAction* item() const { return m_form->findChild<QAction*>("ShowPreview"); }
    // Null until the preview is made, which the tests use to tell "not made" from "hidden". The
    // search goes through the children of the main window, so the preview has to stay among them.
    PreviewWindow* preview() const { return m_form->findChild<PreviewWindow*>("PreviewWindow"); }
    // The label belongs to the preview, so the item must have been triggered before this is
    // called.
    QString clipCount() const { return find<QLabel>(m_form, "PreviewClipCount")->text(); }

    MainWindow* m_form = nullptr;
};

void ViewMenuTest::init()
{
    m_form = new MainWindow;
    testsupport::showAndActivate(m_form);
}

void ViewMenuTest::cleanup()
{
    // Done here and not at the end of each test, because a failed check returns from the test
    // early while cleanup still runs.
    delete m_form;
    m_form = nullptr;
}

void ViewMenuTest::menuStandsBeforeHelp()
{
    const QList<QAction*> menus = m_form->menuBar()->actions();
    // The count comes first: a failed check leaves the test, so the indexes 4 to 6 below exist.
    QCOMPARE(menus.size(), 7);
    QCOMPARE(menus[4]->objectName(), QStringLiteral("View1Action"));
    QCOMPARE(menus[4]->text(), QStringLiteral("表示(&V)"));
    QCOMPARE(menus[5]->objectName(), QStringLiteral("Board1Action"));
    QCOMPARE(menus[6]->objectName(), QStringLiteral("Help1Action"));
    QCOMPARE(item()->text(), QStringLiteral("プレビュー(&P)"));
    QVERIFY(item()->isCheckable());
    QVERIFY(!item()->isChecked());
}

void ViewMenuTest::itemAndWindowFollowEachOther()
{
    // Triggering a checkable action flips its check mark, so the same call opens the window the
    // first time and closes it the next.
    item()->trigger();
    QVERIFY(preview());
    QVERIFY(preview()->isVisible());
    // It is a child object of the main window and yet a top-level window of its own.
    QVERIFY(preview()->isWindow());
    QCOMPARE(preview()->windowTitle(), QStringLiteral("プレビュー"));
    QVERIFY(item()->isChecked());
    // Not modal: the main window still takes input.
    QVERIFY(!QApplication::activeModalWidget());

    // Closed by its title bar: hidden, and the item unchecked.
    QVERIFY(preview()->close());
    // The preview must still be found after it is closed: closing hides the object and does not
    // destroy it, and the next trigger shows it again.
    QVERIFY(!preview()->isVisible());
    QVERIFY(!item()->isChecked());

    item()->trigger();
    QVERIFY(preview()->isVisible());
    QVERIFY(item()->isChecked());
    item()->trigger();
    QVERIFY(!preview()->isVisible());
    QVERIFY(!item()->isChecked());

    // It closes with the main window.
    item()->trigger();
    // The trigger just before reopened the preview; without that it would already be hidden and
    // the check below would prove nothing. The main window is only closed here and deleted in
    // cleanup, so its children can still be asked.
    QVERIFY(m_form->close());
    QVERIFY(!preview()->isVisible());
}

// Made on first use, so that it costs nothing at start-up; copies made before it existed show.
void ViewMenuTest::windowIsMadeOnFirstUse()
{
    QVERIFY(!preview());
    m_form->findChild<QAction*>("N5")->trigger();
    commit(find<QLineEdit>(m_form, "ImageLinkEdt"), QStringLiteral("a.png"));
    QTest::mouseClick(find<QPushButton>(m_form, "Button13"), Qt::LeftButton);
    // A copy alone must not make the window.
    QVERIFY(!preview());
    item()->trigger();
    // The expected text has 17 characters on 1 line.
    QCOMPARE(clipCount(), countOf(QStringLiteral("<img src=\"a.png\">")));
}

// Each row: the page, what is typed where, and the button (or Edit menu item) that copies.
void ViewMenuTest::clipSectionFollowsEveryCopy_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    // Object names parted by spaces and worked through from left to right. The word "select" is no
    // name: it selects all of the typed field, which the Edit menu rows do before they copy or
    // cut.
    QTest::addColumn<QString>("copy");

    QTest::newRow("string tag") << "N4" << "MemoEdit1" << "あ😀" << "Button4 Button5";
    QTest::newRow("text link") << "N5" << "TextLinkEdt3" << "http://例.jp/" << "Button12";
    QTest::newRow("image link") << "N5" << "ImageLinkEdt" << "〜.png" << "Button13";
    QTest::newRow("mail link") << "N5" << "MailLinkEdt2" << "a@b" << "Button14";
    QTest::newRow("complex tag") << "N6" << "moji1" << "−ｱ" << "CheckStart Box1 Button11";
    QTest::newRow("gradient tag") << "ShowGradientPage" << "GradText" << "あ" << "GradCopy";
    QTest::newRow("Edit menu copy") << "N6" << "moji2" << "選んだ文字" << "select Copy1";
    QTest::newRow("Edit menu cut") << "N4" << "MemoEdit2" << "切り取り" << "select Cut1";
}

void ViewMenuTest::clipSectionFollowsEveryCopy()
{
    QFETCH(QString, page);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, copy);

    item()->trigger();
    // The section starts from the count of an empty text, so a match at the end can only come from
    // the steps in between.
    QCOMPARE(clipCount(), countOf(QString()));
    m_form->findChild<QAction*>(page)->trigger();
    auto* edit = find<QLineEdit>(m_form, qPrintable(field));
    edit->setFocus();
    commit(edit, typed);
    // If no step copied anything, this text would still be on the clipboard and the check for the
    // typed text would fail.
    testsupport::setClipboardText(QStringLiteral("from another program"));
    for (const QString& step : copy.split(QLatin1Char(' '))) {
        // A step is tried as an action first and as a button second, so a button that shares its
        // name with an action would not be clicked.
        if (step == QLatin1String("select"))
            edit->selectAll();
        else if (auto* action = m_form->findChild<QAction*>(step))
            action->trigger();
        else
            QTest::mouseClick(find<QAbstractButton>(m_form, qPrintable(step)), Qt::LeftButton);
    }
    // Reading the result back from the clipboard spares the rows from spelling out the tag that
    // each button builds.
    const QString copied = clipboardText();
    QVERIFY(copied.contains(typed));
    QCOMPARE(clipCount(), countOf(copied));
}

void ViewMenuTest::editAreaSectionFollowsTyping()
{
    item()->trigger();
    auto* area = find<QPlainTextEdit>(m_form, "Memo1");
    m_form->findChild<QAction*>("N6")->trigger();
    area->setFocus();
    commit(area, QStringLiteral("一行目\n<b>二行目</b>😀"));
    // The count may follow the typing with a delay, so this runs the event loop and compares again
    // until it matches or times out. The committed text has 15 characters on 2 lines.
    QTRY_COMPARE(find<QLabel>(m_form, "PreviewEditAreaCount")->text(), countOf(area->toPlainText()));
}

// Plays three runs of the program on one settings file, the first two in scopes of their own so
// that each is gone before the next one reads the file. The window made by init plays no part.
void ViewMenuTest::limitsPageColourAndOpenStateAreKept()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("quorrel.ini"));
    {
        // Declared before the form, so it is destroyed after it.
        config::KeptSettings settings(file);
        MainWindow form(settings);
        testsupport::showAndActivate(&form);
        form.findChild<QAction*>("ShowPreview")->trigger();
        find<QSpinBox>(&form, "PreviewByteLimit")->setValue(4096);
        // Zero has to come back as zero, and not be taken for a value that was never stored.
        find<QSpinBox>(&form, "PreviewLineLimit")->setValue(0);
        find<QCheckBox>(&form, "PreviewDark")->setChecked(true);
        QVERIFY(form.close());  // the preview closes with it, and stays open for the next run
    }
    {
        config::KeptSettings settings(file);
        MainWindow form(settings);
        testsupport::showAndActivate(&form);
        // The preview may open only once the event loop runs, so this is retried; the null test
        // comes first because the window may not be made yet.
        QTRY_VERIFY(form.findChild<PreviewWindow*>("PreviewWindow") &&
                    form.findChild<PreviewWindow*>("PreviewWindow")->isVisible());
        QVERIFY(form.findChild<QAction*>("ShowPreview")->isChecked());
        QCOMPARE(find<QSpinBox>(&form, "PreviewByteLimit")->value(), 4096);
        QCOMPARE(find<QSpinBox>(&form, "PreviewLineLimit")->value(), 0);
        QVERIFY(find<QCheckBox>(&form, "PreviewDark")->isChecked());
        // Closed by the user this time: the next run starts without it.
        form.findChild<QAction*>("ShowPreview")->trigger();
        QVERIFY(form.close());
    }
    config::KeptSettings settings(file);
    MainWindow form(settings);
    testsupport::showAndActivate(&form);
    // That something stays away cannot be polled for, as the first look would pass. The wait gives
    // a late opening time to show itself.
    QTest::qWait(50);
    QVERIFY(!form.findChild<PreviewWindow*>("PreviewWindow"));
    QVERIFY(!form.findChild<QAction*>("ShowPreview")->isChecked());
}

// Makes the QApplication before initTestCase runs. The include after it is needed because a class
// with Q_OBJECT is defined in this .cpp.
QTEST_MAIN(ViewMenuTest)
#include "tst_viewmenu.moc"
