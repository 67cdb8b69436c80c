// Japanese input end to end: what an input method's composition and committed text do in each
// text field, the save dialog's name box holding a pattern, and Qt's own texts in Japanese.

#include "forms/mainwindow.h"
#include "forms/usagewindow.h"
#include "widgets/translations.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using forms::MainWindow;
using forms::UsageWindow;
using testsupport::find;
using testsupport::ModalScript;

namespace {

// The fields of the main window that the user types into; every other text control refuses
// the input method (the combos are keyboard-locked, the rest read-only or never shown).
const QStringList kTypedInto = {
    "MemoEdit1", "MemoEdit2", "MemoEdit3", "Edit1",
    "TextLinkEdt1", "TextLinkEdt2", "TextLinkEdt3", "ImageLinkEdt", "MailLinkEdt1", "MailLinkEdt2",
    "moji1", "moji2", "moji3", "moji4", "moji5", "moji6",
    "Edit20", "Edit21", "Edit22", "Memo1", "GradText", "ComposeSourceEdit",
};

// Goes straight to the target through sendEvent, so it returns once the target has handled it and
// works without focus. The event's preedit string stays empty, so a commit also ends any
// composition under way.
void sendCommit(QObject* target, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(target, &event);
}

// A composition under way, its cursor at its end.
void sendPreedit(QObject* target, const QString& text)
{
    // The attribute puts the cursor after the last character, at 3 for にほん; the length of 1 makes
    // it visible, where 0 would hide it.
    QInputMethodEvent event(text, {{QInputMethodEvent::Cursor, int(text.size()), 1, {}}});
    QCoreApplication::sendEvent(target, &event);
}

// What the input method asks before it composes in the focused widget.
bool acceptsInputMethod(QObject* target)
{
    // The answer comes back inside the event. A target that gives none leaves the value invalid,
    // which toBool reads as a refusal.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(target, &query);
    return query.value(Qt::ImEnabled).toBool();
}

// The committed text only: an unfinished composition is not part of what these getters return. Any
// other kind of widget gives an empty string.
QString textOf(const QWidget* control)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control))
        return memo->toPlainText();
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    return {};
}

// A commit goes in at the caret, so inputMethodText can expect the old text plus the commit only
// after this call. A combo stands for its edit part; a combo that is not editable has none, and
// nothing moves.
void moveCaretToEnd(QWidget* control)
{
    if (auto* combo = qobject_cast<QComboBox*>(control))
        control = combo->lineEdit();
    // False drops any selection, which the commit would otherwise replace.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->end(false);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        memo->moveCursor(QTextCursor::End);
}

// Whatever a handler of the window could change: every field's text, every combo's choice and
// the window's own state.
QStringList stateOf(const QWidget* window)
{
    QStringList state;
    // The search is recursive and includes hidden pages, so a change on a page that is not showing
    // is caught too.
    for (const QWidget* field : window->findChildren<QWidget*>()) {
        // The parent's name tells apart the edit parts inside combos and spin boxes, whose own
        // names do not identify them.
        const QString name = field->objectName() + QLatin1Char('/') +
                             (field->parentWidget() ? field->parentWidget()->objectName() : "");
        if (qobject_cast<const QLineEdit*>(field) || qobject_cast<const QPlainTextEdit*>(field))
            state << name + QLatin1Char('=') + textOf(field);
        // Kept besides the text of the edit part, because the choice and the text can change
        // independently.
        if (const auto* combo = qobject_cast<const QComboBox*>(field))
            state << name + QLatin1Char('#') + QString::number(combo->currentIndex());
    }
    // Only the main window has these values; for the usage window the list ends with its fields.
    if (const auto* form = qobject_cast<const MainWindow*>(window))
        state << QStringLiteral("focused field %1").arg(form->focusedFieldNumber())
              << testsupport::pageValues(form);
    return state;
}

// Null for any other kind of dialog; the callers dereference the result at once, so they pass file
// dialogs only.
QFileDialog* fileDialog(QDialog& dialog)
{
    return qobject_cast<QFileDialog*>(&dialog);
}

// The dialog's button that confirms the name (its text says Save).
QPushButton* saveButton(const QFileDialog& dialog)
{
    const auto* box = dialog.findChild<QDialogButtonBox*>();
    // Found by role, not by caption, so the lookup does not depend on the language that
    // qtTextsAreJapanese checks.
    for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == QDialogButtonBox::AcceptRole)
            return qobject_cast<QPushButton*>(button);
    return nullptr;
}

QLineEdit* nameBox(const QFileDialog& dialog)
{
    // This is the object name in Qt's own widget version of the dialog; a native dialog has no
    // such child and would give null.
    return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// The names the dialog's list shows for its folder.
QStringList listedNames(const QFileDialog& dialog)
{
    const auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    QStringList names;
    // Rows are counted below the view's root, in the view's own model, so the names are those left
    // after filtering. The model fills in the background, which is why callers retry the
    // comparison.
    const QModelIndex folder = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(folder); ++row)
        names << view->model()->index(row, 0, folder).data().toString();
    // Sorted so that expected lists do not depend on the order of the view.
    names.sort();
    return names;
}

// Paths are relative to the folder, such as sub/d.txt, and hidden files count, so a stray file of
// any name shows up. Folders themselves are not listed.
QStringList filesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

void writeFile(const QString& path)
{
    // Creates an empty file, closed when the object goes out of scope. A failed open marks the
    // test as failed but returns from this helper only.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// Shows the save dialog in a folder, types a name into its name box (unless typed is empty)
// and presses Save, as a user does.
void typeAndSave(QFileDialog& dialog, const QString& folder, const QString& typed)
{
    // Can be called twice on one dialog: showing an open dialog changes nothing, and the folder is
    // simply set again.
    dialog.setDirectory(folder);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return;
    QLineEdit* name = nameBox(dialog);
    if (!typed.isEmpty()) {
        // Selected first, so that the typed name replaces the offered pattern instead of joining
        // it.
        name->selectAll();
        // A Japanese name comes from the input method, the rest as keys.
        bool ascii = true;
        // One character outside ASCII sends the whole name as a single commit: 出力.html is
        // committed, *.txt is typed key by key.
        for (QChar c : typed)
            ascii = ascii && c.unicode() < 0x80;
        if (ascii)
            QTest::keyClicks(name, typed);
        else
            sendCommit(name, typed);
    }
    // The click is handled before it returns, so callers can read at once whether the dialog is
    // still visible.
    QTest::mouseClick(saveButton(dialog), Qt::LeftButton);
}

QString withoutShortcut(const QString& text)
{
    // Menu texts carry the shortcut after a tab, and only the part before it is kept. A text
    // without a tab comes back whole.
    return text.section(QLatin1Char('\t'), 0, 0);
}

}  // namespace

// Qt Test runs the slots in the order declared. A slot with a _data partner runs once for each row
// the partner adds, with init and cleanup of its own objects each time.
class InputMethodTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other slots, and so before the data functions that already build
    // windows.
    void initTestCase() { testsupport::initApplication(); }

    void inputMethodText_data();
    void inputMethodText();
    void patternInTheNameBoxFiltersTheList_data();
    void patternInTheNameBoxFiltersTheList();
    void fileTypeChosenAgainUndoesThePattern();
    void fullNameSaves_data();
    void fullNameSaves();
    void qtTextsAreJapanese();
    void missingTranslationLeavesTheTextsAsTheyAre();
};

// Rows are built from the live window, not from a fixed list, so a text field added to the form is
// tested without a change here. Unless kTypedInto names it, it is expected to refuse the input
// method.
void InputMethodTest::inputMethodText_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("chooseFirst");  // a radio button clicked before
    QTest::addColumn<bool>("toEditPart");      // sent to the combo's edit part
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("preedit");
    QTest::addColumn<bool>("taken");

    const QString wide = QStringLiteral("２４");
    const QString reading = QStringLiteral("にほん");
    // Adds two rows for a plain field and five for an editable combo, whose edit part is addressed
    // separately. The label serves only the row's name, as in "Form1 Edit1: commit".
    const auto addRows = [&](const QString& window, const QString& name, const QString& chooseFirst,
                             bool taken, const QString& label, bool combo) {
        const QByteArray row = (window + QLatin1Char(' ') + label).toUtf8();
        const auto add = [&](const char* what, bool toEditPart, const QString& commit,
                             const QString& preedit) {
            // In each row either the commit or the preedit is empty; the test tells the two kinds
            // apart by the empty commit.
            QTest::newRow(row + what)
                << window << name << chooseFirst << toEditPart << commit << preedit << taken;
        };
        add(": commit", false, wide, "");
        add(": preedit", false, "", reading);
        if (!combo)
            return;
        // An ASCII commit would make a valid size: a handler run would change the window silently.
        add(": commit 24", false, "24", "");
        add(" edit part: commit", true, wide, "");
        add(" edit part: preedit", true, "", reading);
    };

    // Serves only to list the fields and their starting state; inputMethodText builds a fresh
    // window for each row.
    MainWindow form;
    testsupport::showAndActivate(&form);
    int typedInto = 0;
    for (QWidget* control : form.centralWidget()->findChildren<QWidget*>()) {
        const QString name = control->objectName();
        // Qt's own parts (the edit part of a combo or a spin box) come with their control.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        auto* comboBox = qobject_cast<QComboBox*>(control);
        // A combo that is not editable has no edit part and gets no rows. A spin box matches none
        // of the three types, so it is passed over as well.
        const bool combo = comboBox && comboBox->isEditable();
        if (!combo && !qobject_cast<QLineEdit*>(control) && !qobject_cast<QPlainTextEdit*>(control))
            continue;
        const bool typed = kTypedInto.contains(name);
        // Adds 1 for each listed name met in the window.
        typedInto += typed;
        // As the window starts: the image address of a text link is off until its radio button
        // is chosen.
        const bool enabled = control->isEnabled();
        addRows("Form1", name, "", typed && enabled, enabled ? name : name + " (disabled)", combo);
    }
    // Guards the list itself: if one of its 22 names no longer matched a field, the count would be
    // 21, and that field would otherwise be tested as one that refuses.
    QCOMPARE(typedInto, kTypedInto.size());
    // RadioButton2 swaps the two address fields: the second now takes text and the first refuses.
    // The labels keep these rows distinct from those of the loop.
    addRows("Form1", "TextLinkEdt2", "RadioButton2", true, "TextLinkEdt2 (chosen)", false);
    addRows("Form1", "TextLinkEdt1", "RadioButton2", false, "TextLinkEdt1 (disabled)", false);
    // Shares its name with a field of the main window that takes text, hence the window column.
    addRows("Form3", "Memo1", "", false, "Memo1", false);
}

// The order matters: choose, show, focus and place the caret first, then record the state, then
// send the event. Anything moved after the recording would look like an effect of the input
// method.
void InputMethodTest::inputMethodText()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, chooseFirst);
    QFETCH(bool, toEditPart);
    QFETCH(QString, commit);
    QFETCH(QString, preedit);
    QFETCH(bool, taken);

    MainWindow form;
    testsupport::showAndActivate(&form);
    UsageWindow& help = *form.usageWindow();
    QWidget* top = window == QLatin1String("Form3") ? static_cast<QWidget*>(&help) : &form;
    auto* control = top->findChild<QWidget*>(name);
    QVERIFY(control);
    // Clicked before the enabled check below, since the choice decides which address field is
    // enabled.
    if (!chooseFirst.isEmpty())
        find<QRadioButton>(&form, chooseFirst.toLatin1())->click();
    // Focus is reported only in the active window, so the window under test must be the last one
    // activated.
    testsupport::showAndActivate(top);

    // A control the user can reach is focused, as by a click, and the input method talks to
    // the focused widget; a field that is never shown still gets the events sent to it.
    auto* pages = find<QTabWidget>(&form, "PageControl1");
    // Climbs from the control to the ancestor that is a tab page and brings it forward; indexOf
    // gives -1 for every other ancestor. Without this, a control on a back page would count as not
    // visible.
    for (QWidget* w = control; w; w = w->parentWidget())
        if (top == &form && pages->indexOf(w) >= 0)
            pages->setCurrentWidget(w);
    QObject* target = control;
    if (control->isVisible() && control->isEnabled()) {
        control->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), control);
        target = QApplication::focusWidget();
    }
    // The edit part of a combo passes its focus to the combo, so it never is the focus widget and
    // has to be picked by hand. These rows exist only for editable combos, so it is not null.
    if (toEditPart)
        target = qobject_cast<QComboBox*>(control)->lineEdit();
    moveCaretToEnd(control);

    // In place before the event is sent, so that a message or dialog raised by a handler is
    // recorded.
    ModalScript modals;
    const QStringList stateBefore = stateOf(top);
    const QString textBefore = textOf(control);
    // The picture is needed because a composition appears on screen without being part of the
    // text.
    const QImage shownBefore = control->grab().toImage();

    QCOMPARE(acceptsInputMethod(target), taken);
    if (!commit.isEmpty())
        sendCommit(target, commit);
    else
        sendPreedit(target, preedit);

    QCOMPARE(modals.messages, QStringList());
    QCOMPARE(modals.dialogsRun, 0);
    // A refusal is checked three ways: the field's text, everything else in the window, and the
    // picture, which alone would reveal a composition drawn in the field.
    if (!taken) {
        QCOMPARE(textOf(control), textBefore);
        QCOMPARE(stateOf(top), stateBefore);
        QVERIFY2(control->grab().toImage() == shownBefore, "the composition shows in the field");
    } else if (!commit.isEmpty()) {
        // The caret was at the end, so a field holding "ab" must now hold "ab２４".
        QCOMPARE(textOf(control), textBefore + commit);
    } else {
        // The text stays as it was until the commit; only the picture may differ.
        QCOMPARE(textOf(control), textBefore);
        QVERIFY2(control->grab().toImage() != shownBefore, "the composition does not show");
    }
}

void InputMethodTest::patternInTheNameBoxFiltersTheList_data()
{
    QTest::addColumn<QString>("typed");  // empty: the name box as the dialog offers it
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("nameShown");  // in the name box afterwards
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("the pattern offered")
        << "" << "" << "*.html" << QStringList{"a.html", "b.html", "sub"};
    QTest::newRow("another pattern") << "*.txt" << "" << "*.txt" << QStringList{"c.txt", "sub"};
    QTest::newRow("a question mark") << "?.txt" << "" << "?.txt" << QStringList{"c.txt", "sub"};
    QTest::newRow("the default suffix added")
        << "b*" << "" << "b*.html" << QStringList{"b.html", "sub"};
    QTest::newRow("a pattern in a folder opens it")
        << "sub/*.txt" << "sub" << "*.txt" << QStringList{"d.txt"};
}

void InputMethodTest::patternInTheNameBoxFiltersTheList()
{
    QFETCH(QString, typed);
    QFETCH(QString, folder);
    QFETCH(QString, nameShown);
    QFETCH(QStringList, listed);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    for (const char* file : {"a.html", "b.html", "c.txt", "sub/d.txt"})
        writeFile(dir.filePath(QString::fromLatin1(file)));
    // Taken before the dialog runs; the same list afterwards proves that no pattern was used as a
    // file name.
    const QStringList files = filesUnder(dir.path());

    MainWindow form;
    testsupport::showAndActivate(&form);
    find<QPlainTextEdit>(&form, "Memo1")->setPlainText(QStringLiteral("x"));
    ModalScript modals;
    bool stayedOpen = false;
    QString nameBoxText;
    // Queued before the action is triggered, because the script has to act while the dialog is
    // running.
    modals.push([&](QDialog& dialog) {
        typeAndSave(*fileDialog(dialog), dir.path(), typed);
        // Read before the reject below, which hides the dialog.
        stayedOpen = dialog.isVisible();
        nameBoxText = nameBox(*fileDialog(dialog))->text();
        // Then the user cancels; a dialog that closed on the pattern exports to it.
        if (stayedOpen)
            dialog.reject();
        return dialog.result();
    });
    form.findChild<QAction*>("N7")->trigger();

    QCOMPARE(filesUnder(dir.path()), files);
    QVERIFY(stayedOpen);
    QCOMPARE(nameBoxText, nameShown);
    QCOMPARE(modals.messages, QStringList());
    QCOMPARE(modals.dialogsRun, 1);
    QFileDialog* dialog = form.saveDialog();
    // Canonical paths, because the temporary folder may be reached through a link. An empty folder
    // column means the temporary folder itself.
    QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(dir.filePath(folder)).canonicalPath());
    QTRY_COMPARE(listedNames(*dialog), listed);
}

void InputMethodTest::fileTypeChosenAgainUndoesThePattern()
{
    QTemporaryDir dir;
    for (const char* file : {"a.html", "c.txt"})
        writeFile(dir.filePath(QString::fromLatin1(file)));
    MainWindow form;
    testsupport::showAndActivate(&form);
    // Shown directly, not through the menu action, so no modal script is needed and the test
    // closes the dialog itself.
    QFileDialog* dialog = form.saveDialog();
    typeAndSave(*dialog, dir.path(), QStringLiteral("*.txt"));
    QVERIFY(dialog->isVisible());
    QTRY_COMPARE(listedNames(*dialog), QStringList{"c.txt"});
    // Picking the type puts its own filter back in place of the typed pattern: c.txt goes and
    // a.html returns.
    testsupport::pickFromList(dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")),
                              QStringLiteral("htmlﾌｧｲﾙ(*.html)"));
    QTRY_COMPARE(listedNames(*dialog), QStringList{"a.html"});
    dialog->reject();
}

void InputMethodTest::fullNameSaves_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("a bare name") << "out" << "out.html";
    QTest::newRow("a name with its suffix") << "out.txt" << "out.txt";
    QTest::newRow("a Japanese name") << "出力.html" << "出力.html";
}

void InputMethodTest::fullNameSaves()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);

    QTemporaryDir dir;
    MainWindow form;
    testsupport::showAndActivate(&form);
    find<QPlainTextEdit>(&form, "Memo1")->setPlainText(QStringLiteral("x"));
    ModalScript modals;
    bool closed = false;
    // Both rounds run in one dialog: the first Save, on the pattern, must leave it open for the
    // second to type a name.
    modals.push([&](QDialog& dialog) {
        // First the pattern the dialog offers, then a name.
        typeAndSave(*fileDialog(dialog), dir.path(), QString());
        typeAndSave(*fileDialog(dialog), dir.path(), typed);
        closed = !dialog.isVisible();
        return dialog.result();
    });
    form.findChild<QAction*>("N7")->trigger();

    QVERIFY(closed);
    QCOMPARE(modals.messages, QStringList());
    // Exactly one file, so the first press wrote nothing.
    QCOMPARE(filesUnder(dir.path()), QStringList{written});
    QFile file(dir.filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The bytes are the memo's text alone, with no line end or byte order mark added.
    QCOMPARE(file.readAll(), QByteArray("x"));
}

void InputMethodTest::qtTextsAreJapanese()
{
    QLineEdit field;
    // The caller owns the menu that this call creates. It is declared after the field, so it is
    // destroyed first.
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList captions;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            captions << withoutShortcut(action->text());
    QCOMPARE(captions, (QStringList{"元に戻す(&U)", "やり直す(&R)", "切り取り(&T)", "コピー(&C)",
                                    "貼り付け(&P)", "削除", "すべてを選択"}));

    MainWindow form;
    testsupport::showAndActivate(&form);
    QFileDialog* dialog = form.saveDialog();
    QCOMPARE(saveButton(*dialog)->text(), QStringLiteral("保存(&S)"));
    const auto* box = dialog->findChild<QDialogButtonBox*>();
    QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));

    // Never shown: setting the standard buttons creates them, and their captions can be read at
    // once.
    QMessageBox question;
    question.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.button(QMessageBox::Yes)->text(), QStringLiteral("はい(&Y)"));
    QCOMPARE(question.button(QMessageBox::No)->text(), QStringLiteral("いいえ(&N)"));
}

void InputMethodTest::missingTranslationLeavesTheTextsAsTheyAre()
{
    QTemporaryDir empty;
    // An empty folder has nothing to load, so the call reports false. The Japanese caption below
    // shows that translations installed earlier stay in force.
    QVERIFY(!widgets::installQtTranslations(empty.path()));
    QLineEdit field;
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QCOMPARE(withoutShortcut(menu->actions().value(0)->text()), QStringLiteral("元に戻す(&U)"));
}

// Supplies a main function that creates the QApplication and runs the slots. The moc include after
// it is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(InputMethodTest)
#include "tst_inputmethod.moc"
