// The main window at start: its frame, menu, pages, working fields and members, and the
// platform pieces every page relies on.

#include "forms/complexpage.h"
#include "forms/mainwindow.h"
#include "forms/previewwindow.h"
#include "forms/stringpage.h"
#include "forms/usagewindow.h"
#include "settings/keptsettings.h"
#include "widgets/platform.h"
#include "testsupport.h"

#include <QAction>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

using forms::ComplexPage;
using forms::MainWindow;
using forms::StringPage;
using forms::TagPage;
using forms::UsageWindow;
using testsupport::find;

// Runs the main window, its pages and some shared widget helpers through checks in one Qt Test
// class. Qt Test calls each private slot as a test, and a slot whose name ends in _data fills the
// table from which its partner fetches one row per run. initTestCase comes before the other slots,
// so the application is set up before a window is made. A test that needs a window makes its own
// on the stack and looks up controls by object name, so a renamed control shows up here as a
// failure.
class FrameTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void windowSettings();
    void menuCaptions_data();
    void menuCaptions();
    void pageCaptions();
    void noHiddenControlHoldsState();
    void laterPagesAfterTheFirstPaint();
    void laterPageShownBeforeTheFirstPaint();
    void laterPagesWhenNeededSooner_data();
    void laterPagesWhenNeededSooner();
    void valuesAtStart();
    void editableCombosTakeTextAsItIs();
    void pageMenuSwitchesOnlyThePage();
    void pageSwitchTakesTheFocusAlong_data();
    void pageSwitchTakesTheFocusAlong();
    void exitClosesTheHelpWindowToo();
    void strToInt_data();
    void strToInt();
    void errorReportText_data();
    void errorReportText();
    void handlerErrorIsReportedAndTheProgramGoesOn();
    void japaneseFontIsSubstituted();
};

void FrameTest::windowSettings()
{
    MainWindow form;
    form.show();
    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Quorrel for BBS"));
    auto* pages = find<QTabWidget>(&form, "PageControl1");
    QVERIFY(pages);
    QCOMPARE(pages->size(), QSize(665, 488));
    // With Qt::ClickFocus a widget takes the focus from a mouse click but has no place in the Tab
    // key's order.
    QCOMPARE(pages->focusPolicy(), Qt::ClickFocus);
    // Fixed size: the page control and the menu bar are the whole client area.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    // Only the width is compared on the form itself. The menu bar takes height of its own, so the
    // height is checked on the central widget, which must match the 488 of the page control.
    QCOMPARE(form.width(), 665);
    QCOMPARE(form.centralWidget()->height(), 488);
}

void FrameTest::menuCaptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // The first string of a row is the object name, which is also the row's name in a failure
    // report. The captions hold Japanese, so they are read as UTF-8, while the names are plain
    // ASCII.
    const char* rows[][2] = {
        {"File1", "ファイル(&F)"}, {"N7", "編集エリアの内容書き出し(&S)..."}, {"Exit1", "終了(&X)"},
        {"Edit2", "編集(&E)"}, {"Cut1", "切り取り(&T)"}, {"Copy1", "コピー(&C)"},
        {"Paste1", "貼り付け(&P)"}, {"Delete1", "削除(&L)"}, {"C1", "リセット(&R)"},
        {"N3", "アクティブページをリセット(&A)"}, {"N2", "ページ移動(&M)"}, {"N4", "文字列タグ(&A)"},
        {"N5", "リンクタグ(&B)"}, {"N6", "複雑なタグ(&C)"}, {"Help1", "ヘルプ(&H)"},
        {"Tutorial1", "使い方(&C)"}, {"N1", "バージョン情報(&A)..."}, {"N8", "mirsaホームページへ"},
    };
    for (const auto& row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromUtf8(row[1]);
}

void FrameTest::menuCaptions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    MainWindow form;
    // A row names either a menu, which has a title, or an action, which has a text. Menus are
    // tried first and end the test there, because the checks for an enabled state and a shortcut
    // are meant for commands.
    if (auto* menu = form.menuBar()->findChild<QMenu*>(name)) {
        QCOMPARE(menu->title(), caption);
        return;
    }
    auto* action = form.findChild<QAction*>(name);
    QVERIFY2(action, qPrintable(name));
    QCOMPARE(action->text(), caption);
    QVERIFY(action->isEnabled());
    // The letter after the ampersand in a caption is only a mnemonic. A key sequence set on the
    // action as well would fail here.
    QVERIFY(action->shortcut().isEmpty());
}

void FrameTest::pageCaptions()
{
    MainWindow form;
    auto* pages = find<QTabWidget>(&form, "PageControl1");
    QCOMPARE(pages->count(), 5);  // the three of the tag pages, the gradient page and the post page
    // The blanks around the caption are part of the tab's text and are compared too.
    QCOMPARE(pages->tabText(0), QStringLiteral(" 文字列タグ "));
    QCOMPARE(pages->tabText(1), QStringLiteral(" リンクタグ "));
    QCOMPARE(pages->tabText(2), QStringLiteral(" 複雑なタグ "));
    QCOMPARE(pages->widget(0)->objectName(), QStringLiteral("TabSheet1"));
    QCOMPARE(pages->widget(2)->objectName(), QStringLiteral("TabSheet3"));
    QCOMPARE(pages->currentIndex(), 0);
    // The separator has no caption to compare, so it is checked here by its kind and not in the
    // caption table.
    auto* separator = form.findChild<QAction*>("N9");
    QVERIFY(separator && separator->isSeparator());
}

// Each tab holds its page itself, by its name, at every moment: before the window is shown,
// right after its first paint (when the pages behind the first tab get their controls) and
// after each switch. Those controls follow right after the first paint, each page filling its
// tab, with the Edit menu's fields and the board in use.
void FrameTest::laterPagesAfterTheFirstPaint()
{
    // Declared before the form, so it is destroyed after it and stays valid for as long as the
    // window exists.
    config::KeptSettings settings;
    MainWindow form(settings);
    auto* pages = find<QTabWidget>(&form, "PageControl1");
    const QStringList names{"TabSheet1", "TabSheet2", "TabSheet3", "GradientPage", "ComposePage"};
    // Compares the tabs with the expected names in order, and the count as well, so that an extra
    // tab fails too. It looks at the tabs afresh at each call, which lets one check serve before
    // the show, after it and after each switch.
    const auto tabsHoldPages = [&] {
        for (int index = 0; index < names.size(); ++index)
            if (pages->widget(index)->objectName() != names[index])
                return false;
        return pages->count() == names.size();
    };
    QVERIFY(tabsHoldPages());
    QCOMPARE(pages->tabText(3), QStringLiteral(" グラデーション "));
    QCOMPARE(pages->tabText(4), QStringLiteral(" 投稿文 "));
    QVERIFY(find<TagPage>(&form, "TabSheet1")->isBuilt());
    QVERIFY(!find<TagPage>(&form, "TabSheet2")->isBuilt());
    // GradText is missing here and awaited below, so its arrival marks the moment when the later
    // pages have their controls.
    QVERIFY(!form.findChild<QWidget*>("GradText"));

    form.show();
    QVERIFY(tabsHoldPages());
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(tabsHoldPages());
    // The controls arrive through the event loop after the paint. This check keeps processing
    // events and looks again until the object exists or the time runs out, where a plain check
    // could look too early.
    QTRY_VERIFY(form.findChild<QWidget*>("GradText"));
    QVERIFY(tabsHoldPages());
    // The first page's rectangle in the tab widget's coordinates is the measure for the others. A
    // page that got its controls later must fill the same place.
    const QRect pageArea(pages->widget(0)->mapTo(pages, QPoint()), pages->widget(0)->size());
    // Page 0 is in front at the start, so leaving it to the end makes each step a real switch.
    for (int index : {1, 2, 3, 0}) {
        // The page's index is added to 4 to get the action: index 1 gives N5, 2 gives N6 and 0
        // gives N4. Index 3 would give N7, which is the export, so the gradient page's action has
        // a name of its own.
        find<QAction>(&form, index == 3 ? "ShowGradientPage" : qPrintable(QStringLiteral("N%1").arg(4 + index)))
            ->trigger();
        QCOMPARE(pages->currentWidget()->objectName(), names[index]);
        QVERIFY(tabsHoldPages());
        auto* page = qobject_cast<TagPage*>(pages->currentWidget());
        QVERIFY(page && page->isBuilt() && page->isVisible());
        QCOMPARE(QRect(page->mapTo(pages, QPoint()), page->size()), pageArea);
        // A child widget added to a parent already on screen stays hidden until it is shown. A
        // hidden child is accepted only when the attribute tells that show or hide was called on
        // it expressly, so a forgotten show is caught.
        for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(child->isVisible() || child->testAttribute(Qt::WA_WState_ExplicitShowHide),
                     qPrintable(child->objectName()));
    }

    // A field of a later page is one of the Edit menu's, and takes the input method's text.
    pages->setCurrentIndex(2);
    auto* field = find<QLineEdit>(&form, "moji1");
    field->setFocus();
    // moji1 counts as field 11, while 0 is the number before a field has the focus. The check
    // retries because the focus may need a few events to arrive.
    QTRY_COMPARE(form.focusedFieldNumber(), 11);
    QInputMethodEvent commit;
    // A commit string is how an input method hands over finished text, without key presses for the
    // characters.
    commit.setCommitString(QStringLiteral("日本"));
    QApplication::sendEvent(field, &commit);
    QCOMPARE(field->text(), QStringLiteral("日本"));
}

// A page shown before the first paint gets its controls as it comes on screen, shown with it.
void FrameTest::laterPageShownBeforeTheFirstPaint()
{
    config::KeptSettings settings;
    MainWindow form(settings);
    // Triggered before show, so that the second page is already in front when the window first
    // appears.
    find<QAction>(&form, "N5")->trigger();
    form.show();
    auto* page = find<TagPage>(&form, "TabSheet2");
    QVERIFY(page->isBuilt());
    QVERIFY(find<QLineEdit>(&form, "TextLinkEdt1")->isVisible());
    // There is no wait after show, so the second page's controls must be there as soon as it
    // returns. The third page must still be without its own: only the page in front is built
    // early.
    QVERIFY(!find<TagPage>(&form, "TabSheet3")->isBuilt());
}

void FrameTest::laterPagesWhenNeededSooner_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("export") << "N7";
    QTest::newRow("preview") << "ShowPreview";
}

// Before the first paint (a window never shown here), whatever needs the edit area builds its
// page: the export and the preview read it.
void FrameTest::laterPagesWhenNeededSooner()
{
    QFETCH(QString, action);
    QTemporaryDir folder;
    testsupport::ModalScript script;
    // The answer is prepared before the action runs, because a modal file dialog would hold
    // trigger until it is closed. The file goes to a temporary folder that is removed when the
    // test ends.
    script.acceptFile(folder.filePath(QStringLiteral("post.txt")));
    config::KeptSettings settings;
    MainWindow form(settings);
    find<QAction>(&form, qPrintable(action))->trigger();
    QVERIFY(find<ComplexPage>(&form, "TabSheet3")->isBuilt());
    QVERIFY(form.findChild<QWidget*>("moji1"));
    QCOMPARE(find<QTabWidget>(&form, "PageControl1")->widget(2)->objectName(), QStringLiteral("TabSheet3"));
    if (action == QLatin1String("N7"))
        QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("post.txt"))));
    else
        QVERIFY(form.previewWindow()->isVisible());
}

// The pages hold their state as values: none of the original's storage controls exists.
void FrameTest::noHiddenControlHoldsState()
{
    MainWindow form;
    for (const char* name :
         {"PageControl2", "TabSheet4", "TabSheet5", "TabSheet6", "FontTag_Start", "FontTag_end",
          "br_tag_label", "col1", "col3", "Edit3", "Edit4", "Edit11", "Edit13", "TextLinkRes",
          "ImageLinkRes", "MailLinkRes", "colorTag1", "sizeTag6", "AstyleTag1", "BstyleTag6",
          "copymemo", "MemoTemp", "Edit5"})
        QVERIFY2(!form.findChild<QObject*>(QString::fromLatin1(name)), name);
}

void FrameTest::valuesAtStart()
{
    MainWindow form;
    QCOMPARE(form.focusedFieldNumber(), 0);
    const auto* strings = find<StringPage>(&form, "TabSheet1");
    // Slots count from 0 but fields from 1, which leaves 0 free as the focused field's number when
    // there is none.
    for (int slot = 0; slot < StringPage::kSlotCount; ++slot) {
        QCOMPARE(strings->appliedStyle(slot), tags::Style{});
        QCOMPARE(strings->pendingStyle(slot), tags::Style{});
    }
    const auto* complex = find<ComplexPage>(&form, "TabSheet3");
    QCOMPARE(complex->copyOrderMode(), false);
    QCOMPARE(complex->selectionChanged(), false);
    QCOMPARE(complex->selection(), std::vector<int>());
    QCOMPARE(complex->copyOrder(), std::vector<int>());
    for (int number = 1; number <= ComplexPage::kFieldCount; ++number)
        QCOMPARE(complex->fieldStyle(number), tags::Style{});
}

// An editable combo of any page takes a typed or pasted text as it is: no completer changes
// it and no entry is added. Its list, made when it first opens, scrolls when it is long, as
// the list of any editable combo does.
void FrameTest::editableCombosTakeTextAsItIs()
{
    config::KeptSettings settings;
    MainWindow form(settings);
    testsupport::showAndActivate(&form);
    auto* pages = find<QTabWidget>(&form, "PageControl1");
    // Counts the combos checked, so that the test cannot pass by finding none.
    int editable = 0;
    for (int index = 0; index < pages->count(); ++index) {
        pages->setCurrentIndex(index);
        for (auto* combo : pages->widget(index)->findChildren<QComboBox*>()) {
            if (!combo->isEditable())
                continue;
            ++editable;
            const QByteArray name = combo->objectName().toLatin1();
            QVERIFY2(!combo->completer() && combo->findChildren<QCompleter*>().isEmpty(), name);
            QCOMPARE(combo->insertPolicy(), QComboBox::NoInsert);
            // The entries are copied before the list opens, so that the row count afterwards shows
            // whether opening it added or dropped one.
            const QStringList entries = [combo] {
                QStringList all;
                for (int entry = 0; entry < combo->count(); ++entry)
                    all << combo->itemText(entry);
                return all;
            }();
            combo->showPopup();
            QVERIFY2(QTest::qWaitForWindowExposed(combo->view()->window()), name);
            QCOMPARE(combo->view()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
            QCOMPARE(combo->view()->model()->rowCount(), entries.size());
            combo->hidePopup();
            // The popup may take a moment to close. Waiting here keeps it from standing in the way
            // of the next combo.
            QTRY_VERIFY2(!combo->view()->isVisible(), name);
        }
    }
    QVERIFY(editable > 0);
}

void FrameTest::pageMenuSwitchesOnlyThePage()
{
    MainWindow form;
    auto* pages = find<QTabWidget>(&form, "PageControl1");
    // Made after the window, so it counts only the changes the commands below cause. The tab
    // widget emits the signal only when the index really changes, so N5 triggered twice must give
    // 1.
    QSignalSpy changes(pages, &QTabWidget::currentChanged);
    form.findChild<QAction*>("N5")->trigger();
    QCOMPARE(pages->currentIndex(), 1);
    form.findChild<QAction*>("N5")->trigger();
    QCOMPARE(changes.count(), 1);  // choosing the page in front changes nothing
    form.findChild<QAction*>("N6")->trigger();
    QCOMPARE(pages->currentIndex(), 2);
    form.findChild<QAction*>("N4")->trigger();
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(find<StringPage>(&form, "TabSheet1")->appliedStyle(0), tags::Style{});
}

// Whichever control of the page in front has the focus, a page switch from the menu leaves it
// on a control of the new page, never on one that is now hidden.
void FrameTest::pageSwitchTakesTheFocusAlong_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("from");
    QTest::newRow("button, to the complex page") << "Button8" << "N6" << 0;
    QTest::newRow("button, to the link page") << "Button4" << "N5" << 0;
    QTest::newRow("field, to the complex page") << "MemoEdit1" << "N6" << 0;
    QTest::newRow("radio button, to the string page") << "RadioButton1" << "N4" << 1;
    QTest::newRow("edit area, to the link page") << "Memo1" << "N5" << 2;
    QTest::newRow("check box, to the string page") << "Box1" << "N4" << 2;
}

void FrameTest::pageSwitchTakesTheFocusAlong()
{
    QFETCH(QString, focused);
    QFETCH(QString, command);
    QFETCH(int, from);
    MainWindow form;
    testsupport::showAndActivate(&form);
    auto* pages = find<QTabWidget>(&form, "PageControl1");
    // The page must be in front before its control can take the focus, since a hidden widget does
    // not get it at once.
    pages->setCurrentIndex(from);
    QWidget* start = find(&form, qPrintable(focused));
    start->setFocus();
    // Confirms the starting point. Without it the checks below could pass although the focus had
    // not been on the old page.
    QCOMPARE(QApplication::focusWidget(), start);

    form.findChild<QAction*>(command)->trigger();
    QWidget* now = QApplication::focusWidget();
    QVERIFY(now);
    QVERIFY2(now->isVisible(), qPrintable(now->objectName()));
    QVERIFY2(pages->currentWidget()->isAncestorOf(now), qPrintable(now->objectName()));
}

void FrameTest::exitClosesTheHelpWindowToo()
{
    MainWindow form;
    UsageWindow& help = *form.usageWindow();
    form.show();
    help.show();
    // Both windows are on screen at this point. By default Qt quits when the last window closes,
    // so a help window left open could keep the program running.
    form.findChild<QAction*>("Exit1")->trigger();
    QVERIFY(!form.isVisible());
    QVERIFY(!help.isVisible());
}

void FrameTest::strToInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("digits") << "12" << true << 12;
    QTest::newRow("plus sign") << "+5" << true << 5;
    QTest::newRow("minus sign") << "-7" << true << -7;
    QTest::newRow("int max") << "2147483647" << true << 2147483647;
    // 2147483648 is beyond int before the minus sign applies, so the value is written as long long
    // and then converted to the column's type.
    QTest::newRow("int min") << "-2147483648" << true << int(-2147483648LL);
    QTest::newRow("leading zeros") << "007" << true << 7;
    // The value in the refused rows is a filler: parseInteger throws for them and no result is
    // compared.
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blank") << " " << false << 0;
    QTest::newRow("letters") << "abc" << false << 0;
    QTest::newRow("full-width digits") << "１２" << false << 0;
    QTest::newRow("beyond 32 bits") << "2147483648" << false << 0;
    QTest::newRow("far beyond") << "99999999999999999999" << false << 0;
    QTest::newRow("hex") << "0x10" << false << 0;
    QTest::newRow("trailing blank") << "12 " << false << 0;
    QTest::newRow("leading blank") << " 12" << false << 0;
    QTest::newRow("sign alone") << "-" << false << 0;
    QTest::newRow("two signs") << "+-1" << false << 0;
}

void FrameTest::strToInt()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    try {
        const int result = widgets::parseInteger(text);
        // Reached only when no error was thrown, so a text that should be refused fails here. A
        // valid text that is refused fails at the opposite check in the handler.
        QVERIFY(ok);
        QCOMPARE(result, value);
    } catch (const widgets::Error& e) {
        QVERIFY(!ok);
        QCOMPARE(e.message(), QStringLiteral("'%1' は整数ではありません").arg(text));
    }
}

void FrameTest::errorReportText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // The rows turn on the last character's code. A character above the full stop (0x2E) gets one
    // added, the comma (0x2C) and the full stop itself do not, and an empty message stays empty.
    QTest::newRow("Japanese ending") << "'x' は整数ではありません" << "'x' は整数ではありません.";
    QTest::newRow("full stop already") << "done." << "done.";
    QTest::newRow("ends below the full stop") << "what," << "what,";
    QTest::newRow("ends in a letter") << "abc" << "abc.";
    QTest::newRow("empty") << "" << "";
}

void FrameTest::errorReportText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(widgets::errorReportText(message), shown);
}

void FrameTest::handlerErrorIsReportedAndTheProgramGoesOn()
{
    // Must exist before the guarded call, so that the modal message is answered and recorded and
    // does not block the test.
    testsupport::ModalScript modals;
    bool after = false;
    widgets::runGuarded(nullptr, [&] {
        // The error leaves the function here, so after stays false. The recorded message ends in a
        // full stop that the error's own text lacks, as in the rows of errorReportText_data.
        widgets::parseInteger(QStringLiteral("abc"));
        after = true;
    });
    QVERIFY(!after);
    QCOMPARE(modals.messages, QStringList{QStringLiteral("'abc' は整数ではありません.")});
    QCOMPARE(modals.messageTitles, QStringList{QStringLiteral("Quorrel for BBS")});
}

void FrameTest::japaneseFontIsSubstituted()
{
    const QFont font = widgets::designFont(widgets::kPGothic, 16);
    // A QFont holds the family that was asked for, and QFontInfo tells the one that was matched.
    // The substitution therefore shows only in info, and the test needs an IPA font on the
    // machine.
    const QFontInfo info(font);
    QVERIFY2(info.family().contains(QLatin1String("IPA")), qPrintable(info.family()));
    QCOMPARE(font.pixelSize(), 16);
}

QTEST_MAIN(FrameTest)
#include "tst_frame.moc"
