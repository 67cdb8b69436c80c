#include "widgets/inputguard.h"

#include "widgets/eventhook.h"

#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace widgets {

namespace {

bool isReadOnly(const QWidget* widget)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->isReadOnly();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
        return memo->isReadOnly();
    if (const auto* memo = qobject_cast<const QTextEdit*>(widget))
        return memo->isReadOnly();
    return false;
}

// Input-method text and queries are refused always, or while the field is disabled or read-only:
// the events are eaten, and the input method is told, as QWidget would answer its query, that it
// has no place here.
void guardInputMethod(QWidget* widget, bool always)
{
    installEventHook(widget, [widget, always](QEvent* event) {
        if (event->type() != QEvent::InputMethod && event->type() != QEvent::InputMethodQuery)
            return false;
        if (!always && widget->isEnabled() && !isReadOnly(widget))
            return false;
        if (event->type() == QEvent::InputMethod)
            return true;
        auto* query = static_cast<QInputMethodQueryEvent*>(event);
        if (!(query->queries() & Qt::ImEnabled))
            return false;
        for (unsigned bit = 1; bit != 0; bit <<= 1) {
            const auto asked = static_cast<Qt::InputMethodQuery>(query->queries().toInt() & bit);
            if (asked)
                query->setValue(asked, asked == Qt::ImEnabled ? QVariant(false)
                                                              : widget->inputMethodQuery(asked));
        }
        return true;
    });
}

}  // namespace

void refuseInputMethod(QWidget* widget)
{
    guardInputMethod(widget, true);
}

void refuseInputMethodUnlessEditable(QWidget* field)
{
    guardInputMethod(field, false);
}

}  // namespace widgets
