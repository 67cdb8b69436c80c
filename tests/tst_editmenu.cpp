// Focus tracking and the Edit menu: which field the commands act on, through real focus moves.

#include "forms/mainwindow.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using testsupport::clipboardText;
using testsupport::find;
using testsupport::setClipboardText;

// Each test puts the focus somewhere by a click, a key or the program, compares
// focusedFieldNumber() with the field's tag, and then often triggers menu actions to see which
// widget they touch. Number 0 stands for no field.
class EditMenuTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init();
    void cleanup();

    void clickRecordsTheFieldsTag_data();
    void clickRecordsTheFieldsTag();
    void straightFromFieldToField();
    void leavingForAButtonRecordsNothing();
    void tabKeyRecordsTheFieldEntered();
    void programFocusRecordsTheFieldEntered();
    void pageSwitchLeavesTheField();
    void otherWindowAndBackIsNotLeaving();
    void cutThenPaste();
    void copyActsOnTheFieldNotTheButtonWithTheSameTag();
    void commandsDoNothingWithoutATag_data();
    void commandsDoNothingWithoutATag();
    void pasteSeveralLinesIntoTheEditArea();
    void deleteKeepsTheClipboardAndNeedsASelection();
    void menuBarFromTheKeyboardKeepsTheSelection();

private:
    // Runs the action as the menu would, without opening the menu, so the focus stays where the
    // test put it. The name has to be an existing action's, since the pointer is used unchecked.
    void trigger(const char* action) { m_form->findChild<QAction*>(action)->trigger(); }
    void showPage(int index)
    {
        // A field on a hidden page can't take the focus, so tests of fields on pages 1 and 2 call
        // this before they click.
        find<QTabWidget>(m_form, "PageControl1")->setCurrentIndex(index);
    }
    // The default type is enough for clicks and focus checks; name a type, as in
    // w<QLineEdit>("MemoEdit1"), to reach the text or the selection.
    template <class T = QWidget>
    T* w(const char* name) { return find<T>(m_form, name); }

    forms::MainWindow* m_form = nullptr;
};

// Runs before every test function and every data row, so no focus or recorded number carries over.
// The window has to be active, as Qt gives the keyboard focus only to widgets of the active
// window.
void EditMenuTest::init()
{
    m_form = new forms::MainWindow;
    testsupport::showAndActivate(m_form);
}

void EditMenuTest::cleanup()
{
    delete m_form;
    m_form = nullptr;
}

void EditMenuTest::clickRecordsTheFieldsTag_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("tag");
    // The tags run from 1 to 17 without a gap across the three pages. The field's object name
    // serves both as the row's name and as the key the test looks the widget up by.
    const struct { int page; const char* name; int tag; } rows[] = {
        {0, "MemoEdit1", 1}, {0, "MemoEdit2", 2}, {0, "MemoEdit3", 3}, {0, "Edit1", 4},
        {1, "TextLinkEdt1", 5}, {1, "TextLinkEdt2", 6}, {1, "TextLinkEdt3", 7},
        {1, "ImageLinkEdt", 8}, {1, "MailLinkEdt1", 9}, {1, "MailLinkEdt2", 10},
        {2, "moji1", 11}, {2, "moji2", 12}, {2, "moji3", 13}, {2, "moji4", 14},
        {2, "moji5", 15}, {2, "moji6", 16}, {2, "Memo1", 17},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << row.page << QString::fromLatin1(row.name) << row.tag;
}

void EditMenuTest::clickRecordsTheFieldsTag()
{
    QFETCH(int, page);
    QFETCH(QString, field);
    QFETCH(int, tag);
    showPage(page);
    QWidget* widget = m_form->findChild<QWidget*>(field);
    // A QPlainTextEdit gets its mouse events through its viewport, so a click has to be sent
    // there; the focus still goes to the edit itself.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        widget = memo->viewport();
    QTest::mouseClick(widget, Qt::LeftButton);
    QCOMPARE(m_form->focusedFieldNumber(), tag);
}

void EditMenuTest::straightFromFieldToField()
{
    showPage(2);
    QTest::mouseClick(w("moji1"), Qt::LeftButton);
    QCOMPARE(m_form->focusedFieldNumber(), 11);
    QTest::mouseClick(w("moji2"), Qt::LeftButton);
    QCOMPARE(m_form->focusedFieldNumber(), 12);
}

void EditMenuTest::leavingForAButtonRecordsNothing()
{
    QTest::mouseClick(w("MemoEdit1"), Qt::LeftButton);
    QCOMPARE(m_form->focusedFieldNumber(), 1);
    QTest::mouseClick(w("Button5"), Qt::LeftButton);  // copy of the output tag
    QCOMPARE(m_form->focusedFieldNumber(), 0);
    // Setting and selecting text from the program doesn't move the focus. The field now has a full
    // selection that Cut or Delete would remove if the commands still acted on the field last
    // left.
    w<QLineEdit>("MemoEdit1")->setText(QStringLiteral("abc"));
    w<QLineEdit>("MemoEdit1")->selectAll();
    // Set after the click on Button5, which itself writes to the clipboard. That "clip" is still
    // there at the end shows that Cut copied nothing either.
    setClipboardText(QStringLiteral("clip"));
    trigger("Cut1");
    trigger("Delete1");
    trigger("Paste1");
    QCOMPARE(w<QLineEdit>("MemoEdit1")->text(), QStringLiteral("abc"));
    QCOMPARE(clipboardText(), QStringLiteral("clip"));
}

void EditMenuTest::tabKeyRecordsTheFieldEntered()
{
    w("MemoEdit1")->setFocus(Qt::MouseFocusReason);
    QCOMPARE(m_form->focusedFieldNumber(), 1);
    QTest::keyClick(w("MemoEdit1"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w("MemoEdit2"));
    QCOMPARE(m_form->focusedFieldNumber(), 2);
}

void EditMenuTest::programFocusRecordsTheFieldEntered()
{
    showPage(1);
    QTest::mouseClick(w("RadioButton2"), Qt::LeftButton);
    // The click lands on the radio button, yet the focus ends in the field that goes with it. The
    // number has to follow this move, though neither a click nor Tab entered the field.
    QCOMPARE(QApplication::focusWidget(), w("TextLinkEdt2"));
    QCOMPARE(m_form->focusedFieldNumber(), 6);
    QTest::mouseClick(w("RadioButton1"), Qt::LeftButton);
    QCOMPARE(m_form->focusedFieldNumber(), 5);
}

void EditMenuTest::pageSwitchLeavesTheField()
{
    QTest::mouseClick(w("MemoEdit3"), Qt::LeftButton);
    QCOMPARE(m_form->focusedFieldNumber(), 3);
    trigger("N5");
    QVERIFY(!w("MemoEdit3")->hasFocus());
    const int tag = m_form->focusedFieldNumber();
    QWidget* focused = QApplication::focusWidget();
    // Wherever the page switch leaves the focus, the number has to agree with it. A widget without
    // a Tag property gives an invalid QVariant, whose toInt() is 0, the same as no focused widget
    // at all.
    QCOMPARE(tag, focused ? focused->property("Tag").toInt() : 0);
    // The comparison above would also hold if another widget tagged 3 had the focus, or nothing
    // had moved; this rules out both.
    QVERIFY(tag != 3);
}

void EditMenuTest::otherWindowAndBackIsNotLeaving()
{
    QTest::mouseClick(w("MemoEdit2"), Qt::LeftButton);
    QWidget other;
    testsupport::showAndActivate(&other);
    // The other window is active now, but the form's own field hasn't been left for another widget
    // of the form, so its number stays.
    QCOMPARE(m_form->focusedFieldNumber(), 2);
    testsupport::showAndActivate(m_form);
    QCOMPARE(m_form->focusedFieldNumber(), 2);
    QCOMPARE(QApplication::focusWidget(), w("MemoEdit2"));
}

void EditMenuTest::cutThenPaste()
{
    auto* edit = w<QLineEdit>("MemoEdit2");
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->setText(QStringLiteral("abc"));
    edit->setSelection(1, 1);
    trigger("Cut1");
    QCOMPARE(edit->text(), QStringLiteral("ac"));
    QCOMPARE(clipboardText(), QStringLiteral("b"));
    // After the cut the cursor stands between "a" and "c", where a paste would give back "abc", as
    // if nothing had been cut. From the end it gives "acb".
    edit->end(false);
    trigger("Paste1");
    QCOMPARE(edit->text(), QStringLiteral("acb"));
}

void EditMenuTest::copyActsOnTheFieldNotTheButtonWithTheSameTag()
{
    // Checks what the test rests on: the button has the same tag as MemoEdit3, so a search by tag
    // alone could find either of them.
    QCOMPARE(w("Button14")->property("Tag").toInt(), 3);
    auto* edit = w<QLineEdit>("MemoEdit3");
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->setText(QStringLiteral("slot three"));
    edit->selectAll();
    setClipboardText(QString());
    trigger("Copy1");
    QCOMPARE(clipboardText(), QStringLiteral("slot three"));  // not Button14's mail link tag
}

void EditMenuTest::commandsDoNothingWithoutATag_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("number field Edit20") << "Edit20";
    QTest::newRow("number field Edit22") << "Edit22";
    QTest::newRow("copy order CheckStatus") << "CheckStatus";
}

void EditMenuTest::commandsDoNothingWithoutATag()
{
    QFETCH(QString, field);
    showPage(2);
    auto* edit = m_form->findChild<QLineEdit*>(field);
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(m_form->focusedFieldNumber(), 0);
    const QString before = edit->text();
    edit->selectAll();
    // A digit, so that even a field that takes only numbers would accept it if Paste reached it.
    // With everything selected, a Cut, Delete or Paste that acted would show in the text, and a
    // Cut or Copy in the clipboard.
    setClipboardText(QStringLiteral("9"));
    for (const char* command : {"Cut1", "Copy1", "Delete1", "Paste1"})
        trigger(command);
    QCOMPARE(edit->text(), before);
    QCOMPARE(clipboardText(), QStringLiteral("9"));
}

void EditMenuTest::pasteSeveralLinesIntoTheEditArea()
{
    showPage(2);
    auto* memo = w<QPlainTextEdit>("Memo1");
    QTest::mouseClick(memo->viewport(), Qt::LeftButton);
    QCOMPARE(m_form->focusedFieldNumber(), 17);
    memo->setPlainText(QStringLiteral("start"));
    // setPlainText() leaves the cursor at the start; moved to the end, the first pasted line joins
    // "start" to make "startone".
    memo->moveCursor(QTextCursor::End);
    setClipboardText(QStringLiteral("one\ntwo\nthree"));
    trigger("Paste1");
    QCOMPARE(memo->toPlainText(), QStringLiteral("startone\ntwo\nthree"));
}

void EditMenuTest::deleteKeepsTheClipboardAndNeedsASelection()
{
    showPage(1);
    auto* edit = w<QLineEdit>("TextLinkEdt3");
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->setText(QStringLiteral("http://example.jp/"));
    setClipboardText(QStringLiteral("kept"));
    // At position 0 a command that worked like the Del key would take the "h", so an unchanged
    // text shows that Delete needs a selection.
    edit->setCursorPosition(0);
    trigger("Delete1");  // no selection: nothing goes
    QCOMPARE(edit->text(), QStringLiteral("http://example.jp/"));
    // Takes the first seven characters, up to and including the two slashes, which leaves
    // "example.jp/".
    edit->setSelection(0, 7);
    trigger("Delete1");
    QCOMPARE(edit->text(), QStringLiteral("example.jp/"));
    QCOMPARE(clipboardText(), QStringLiteral("kept"));
}

void EditMenuTest::menuBarFromTheKeyboardKeepsTheSelection()
{
    auto* edit = w<QLineEdit>("MemoEdit1");
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->setText(QStringLiteral("abcdef"));
    edit->setSelection(2, 2);
    // Alt or F10 gives the menu bar the keyboard focus with this reason.
    m_form->menuBar()->setFocus(Qt::MenuBarFocusReason);
    // The menu bar has the focus now, but the number is still the field's and the selection from
    // position 2, "cd", is intact. Both are needed for the Cut below to have something to act on.
    QCOMPARE(m_form->focusedFieldNumber(), 1);
    QCOMPARE(edit->selectedText(), QStringLiteral("cd"));
    trigger("Cut1");
    QCOMPARE(edit->text(), QStringLiteral("abef"));
    QCOMPARE(clipboardText(), QStringLiteral("cd"));
}

QTEST_MAIN(EditMenuTest)
#include "tst_editmenu.moc"
