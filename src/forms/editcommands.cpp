#include "forms/editcommands.h"

#include "forms/post/postedit.h"

#include "widgets/eventhook.h"
#include "widgets/platform.h"
#include "widgets/textappend.h"
#include "widgets/textarea.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace forms {

namespace {

// Focus that goes to a menu, a popup or another window has not left the field: the Edit menu
// acts on it and its selection afterwards.
bool staysInField(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

bool isTextField(const QObject* object)
{
    return qobject_cast<const QLineEdit*>(object) || qobject_cast<const QPlainTextEdit*>(object) ||
           qobject_cast<const QTextEdit*>(object);
}

// A field that shows nothing yet (appends or a paste still under way) is completed before the
// Edit menu acts on it.
void completeText(QPlainTextEdit* field)
{
    widgets::finishPaste(field);
    widgets::finishAppends(field);
}

void completeText(QTextEdit* field)
{
    if (auto* post = qobject_cast<forms::PostEdit*>(field))
        post->finishInsert();
}

}  // namespace

EditCommands::EditCommands(QObject* parent)
    : QObject(parent)
{
}

void EditCommands::trackNumberedFields(QWidget* under)
{
    for (QWidget* field : under->findChildren<QWidget*>()) {
        const int number = widgets::fieldNumberOf(field);
        if (number == 0 || !isTextField(field))
            continue;
        Q_ASSERT(!m_numberedFields.contains(number));
        m_numberedFields.insert(number, field);
        widgets::installEventHook(field, [this, field](QEvent* event) {
            return trackFocus(field, event);
        });
    }
}

bool EditCommands::trackFocus(QWidget* field, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        m_focusedFieldNumber = widgets::fieldNumberOf(field);
        return false;
    }
    if (event->type() != QEvent::FocusOut)
        return false;
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (staysInField(reason)) {
        // A line edit drops its selection when the menu bar takes the focus from the
        // keyboard; keep the event from it so the command still sees the selection.
        return reason == Qt::MenuBarFocusReason;
    }
    m_focusedFieldNumber = 0;
    return false;
}

QWidget* EditCommands::focusedField() const
{
    return m_numberedFields.value(m_focusedFieldNumber);
}

void EditCommands::cutOrCopy(bool cut)
{
    QWidget* field = focusedField();
    bool copiedText = false;
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        copiedText = edit->hasSelectedText() && edit->echoMode() == QLineEdit::Normal;
        cut ? edit->cut() : edit->copy();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(field)) {
        completeText(memo);
        copiedText = memo->textCursor().hasSelection();
        cut ? memo->cut() : memo->copy();
    } else if (auto* rich = qobject_cast<QTextEdit*>(field)) {
        completeText(rich);
        copiedText = rich->textCursor().hasSelection();
        cut ? rich->cut() : rich->copy();
    }
    if (copiedText)
        emit copied(QGuiApplication::clipboard()->text());
}

void EditCommands::cut()
{
    cutOrCopy(true);
}

void EditCommands::copy()
{
    cutOrCopy(false);
}

void EditCommands::paste()
{
    QWidget* field = focusedField();
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        edit->paste();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(field)) {
        completeText(memo);
        memo->paste();
    } else if (auto* rich = qobject_cast<QTextEdit*>(field)) {
        completeText(rich);
        rich->paste();
    }
}

void EditCommands::deleteSelection()
{
    QWidget* field = focusedField();
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        if (edit->hasSelectedText())
            edit->del();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(field)) {
        completeText(memo);
        memo->textCursor().removeSelectedText();
    } else if (auto* rich = qobject_cast<QTextEdit*>(field)) {
        completeText(rich);
        rich->textCursor().removeSelectedText();
    }
}

}  // namespace forms
