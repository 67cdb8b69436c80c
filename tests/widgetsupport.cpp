/*
 * Drives widgets and dialogs for the tests the way a user would, and reads back what they hold.
 * While a ModalScript lives, its hook answers dialogs from a queue, in the order the answers were
 * pushed. The text helpers finish work still pending on a field first, so a test sees or replaces
 * its whole text. initApplication belongs before the first window.
 */
#include "widgetsupport.h"

#include "widgets/platform.h"
#include "widgets/textappend.h"
#include "widgets/textarea.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

namespace widgetsupport {

ModalScript::ModalScript()
{
    // The hook keeps a pointer to this object, so the destructor has to take it out again.
    widgets::setModalHook([this](QDialog& dialog) {
        ++dialogsRun;
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            messages << box->text();
            messageTitles << box->windowTitle();
        }
        // With no answer queued a dialog is accepted, so a test scripts only the ones that need
        // more.
        if (m_answers.empty())
            return int(QDialog::Accepted);
        Answer answer = std::move(m_answers.front());
        // Taken off the queue before it runs, so a dialog opened from within the answer gets the
        // next one.
        m_answers.pop_front();
        return answer(dialog);
    });
}

ModalScript::~ModalScript()
{
    widgets::setModalHook({});
}

void ModalScript::acceptColor(const QColor& color)
{
    push([color](QDialog& dialog) {
        // A dialog of another kind is still accepted, just without a colour set.
        if (auto* colors = qobject_cast<QColorDialog*>(&dialog))
            colors->setCurrentColor(color);
        return int(QDialog::Accepted);
    });
}

void ModalScript::cancel()
{
    push([](QDialog&) { return int(QDialog::Rejected); });
}

void ModalScript::acceptFile(const QString& path)
{
    push([path](QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog))
            files->selectFile(path);
        return int(QDialog::Accepted);
    });
}

void pickFromList(QComboBox* combo, const QString& entry)
{
    const int index = combo->findText(entry);
    // A failed check returns from this helper only; the test is marked as failed but its caller
    // runs on.
    QVERIFY2(index >= 0, qPrintable(entry));
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    const QRect item = list->visualRect(list->model()->index(index, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(combo->currentText(), entry);
}

QString fieldText(QWidget* field)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(field))
        return edit->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(field)) {
        // A long paste goes in by slices, so without this the text could be read half done.
        widgets::finishPaste(memo);
        widgets::finishAppends(memo);
        return widgets::exactText(memo);
    }
    // qFatal ends the program, so no return is needed after it.
    qFatal("fieldText: %s is no text field", qPrintable(field ? field->objectName() : "null"));
}

void setFieldText(QWidget* field, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        edit->setText(text);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(field)) {
        // Appends still waiting could otherwise land behind the new text.
        widgets::finishAppends(memo);
        memo->setPlainText(text);
    } else {
        qFatal("setFieldText: %s is no text field", qPrintable(field ? field->objectName() : "null"));
    }
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void showAndActivate(QWidget* window)
{
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void initApplication()
{
    // Qt's own settings go to a folder of the test program's, removed as it ends: a test never
    // reads or writes those of the user.
    static QTemporaryDir configHome;
    // Set before any window is shown; the folder is static so that it lasts until the program
    // ends.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    widgets::installFontSubstitutions();
    widgets::installQtTranslations();
}

}  // namespace widgetsupport
