/*
 * Keeps the input method away from widgets that take no text. A filter owned by the widget
 * swallows composed text and reports the input method as disabled for as long as the widget
 * refuses it. Other events pass through.
 */
#include "platform/inputguard.h"

#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace platform {

namespace {

bool isReadOnly(const QWidget* widget)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->isReadOnly();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
        return memo->isReadOnly();
    if (const auto* memo = qobject_cast<const QTextEdit*>(widget))
        return memo->isReadOnly();
    // Other kinds of widget count as editable here, so without m_always they are refused just
    // while disabled.
    return false;
}

class InputMethodGuard final : public QObject {
public:
    InputMethodGuard(QWidget* widget, bool always)
        : QObject(widget), m_always(always)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::InputMethod && event->type() != QEvent::InputMethodQuery)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !refuses(widget))
            return false;
        if (event->type() == QEvent::InputMethod)
            return true;
        // Answered as QWidget does, except that the input method is told it has no place here.
        auto* query = static_cast<QInputMethodQueryEvent*>(event);
        // A query that does not ask whether input is enabled can go to the widget itself.
        if (!(query->queries() & Qt::ImEnabled))
            return false;
        // Takes the asked bits one by one; after the top bit the unsigned shift gives 0 and ends
        // the loop.
        for (unsigned bit = 1; bit != 0; bit <<= 1) {
            const auto asked = static_cast<Qt::InputMethodQuery>(query->queries().toInt() & bit);
            if (asked)
                query->setValue(asked, asked == Qt::ImEnabled ? QVariant(false)
                                                              : widget->inputMethodQuery(asked));
        }
        // Stops the event here, or the widget would overwrite the answer.
        return true;
    }

private:
    bool refuses(const QWidget* widget) const
    {
        // Worked out anew at each event, so a field that turns read-only later is covered.
        return m_always || !widget->isEnabled() || isReadOnly(widget);
    }

    const bool m_always;
};

}  // namespace

void refuseInputMethod(QWidget* widget)
{
    widget->installEventFilter(new InputMethodGuard(widget, true));
}

void refuseInputMethodUnlessEditable(QWidget* field)
{
    field->installEventFilter(new InputMethodGuard(field, false));
}

}  // namespace platform
