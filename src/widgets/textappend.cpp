#include "widgets/textappend.h"

#include "widgets/eventhook.h"

#include <QEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QPointer>

namespace widgets {

namespace {

// Appends waiting for their layout: the field lays out nothing (echo mode NoEcho) and paints
// nothing (a QLineEdit measures its whole text at every paint) until finish() gives it back
// its echo mode and its painting. That happens when the event loop turns, or earlier when
// the field is about to take input, which needs the layout. Until then the screen shows the
// field as it was before the appends.
class PendingAppends final : public QObject {
    Q_OBJECT

public:
    explicit PendingAppends(QLineEdit* field)
        : QObject(field), m_field(field), m_echoMode(field->echoMode()),
          m_hints(field->inputMethodHints()), m_updates(field->updatesEnabled())
    {
        field->installEventFilter(this);
        QMetaObject::invokeMethod(this, &PendingAppends::finish, Qt::QueuedConnection);
        field->setUpdatesEnabled(false);
        field->setEchoMode(QLineEdit::NoEcho);
    }

    static PendingAppends* of(QLineEdit* field)
    {
        return field->findChild<PendingAppends*>(QString(), Qt::FindDirectChildrenOnly);
    }

    void finish()
    {
        if (m_finished || !m_field)
            return;
        m_finished = true;
        setParent(nullptr);  // of() no longer finds it
        deleteLater();
        m_field->removeEventFilter(this);
        // Setting the same text drops the undo steps of the appends, as setting the appended
        // text would have; the cursor and selection stay where they are now.
        const int cursor = m_field->cursorPosition();
        const int start = m_field->selectionStart();
        const int length = m_field->selectionLength();
        m_field->setText(m_field->text());
        if (length > 0 && cursor == start)
            m_field->setSelection(start + length, -length);
        else if (length > 0)
            m_field->setSelection(start, length);
        else
            m_field->setCursorPosition(cursor);
        m_field->setEchoMode(m_echoMode);
        m_field->setInputMethodHints(m_hints);
        m_field->setUpdatesEnabled(m_updates);  // and repaints the field
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || isTextInputEvent(event))
            finish();
        return false;
    }

private:
    QPointer<QLineEdit> m_field;  // it may go first, once this is no longer its child
    bool m_finished = false;
    QLineEdit::EchoMode m_echoMode;
    Qt::InputMethodHints m_hints;
    bool m_updates;
};

}  // namespace

void appendText(QLineEdit* field, const QString& more)
{
    if (!PendingAppends::of(field))
        new PendingAppends(field);
    field->end(false);
    field->insert(more);
}

void finishAppends(QLineEdit* field)
{
    if (PendingAppends* pending = PendingAppends::of(field))
        pending->finish();
}

}  // namespace widgets

#include "textappend.moc"
