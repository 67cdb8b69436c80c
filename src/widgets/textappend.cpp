#include "widgets/textappend.h"

#include "widgets/eventhook.h"

#include <QEvent>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>

namespace widgets {

namespace {

// Appends waiting for their layout: they go in inside one edit block of the document, which
// lays out nothing until the block ends, and the field paints nothing meanwhile. finish() ends
// the block when the event loop turns, or earlier when the field is about to take focus or
// input, which need the layout.
class PendingAppends final : public QObject {
    Q_OBJECT

public:
    explicit PendingAppends(QPlainTextEdit* field)
        : QObject(field), m_field(field), m_cursor(field->document()),
          m_updates(field->updatesEnabled())
    {
        field->installEventFilter(this);
        field->viewport()->installEventFilter(this);  // the clicks go there
        QMetaObject::invokeMethod(this, &PendingAppends::finish, Qt::QueuedConnection);
        field->setUpdatesEnabled(false);
        m_cursor.beginEditBlock();
    }

    static PendingAppends* of(QPlainTextEdit* field)
    {
        return field->findChild<PendingAppends*>(QString(), Qt::FindDirectChildrenOnly);
    }

    void append(const QString& more)
    {
        m_cursor.movePosition(QTextCursor::End);
        m_cursor.insertText(more);
    }

    void finish()
    {
        if (m_finished || !m_field)
            return;
        m_finished = true;
        setParent(nullptr);  // of() no longer finds it
        deleteLater();
        m_field->removeEventFilter(this);
        m_field->viewport()->removeEventFilter(this);
        m_cursor.endEditBlock();
        m_field->document()->clearUndoRedoStacks();
        m_field->moveCursor(QTextCursor::End);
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
    QPointer<QPlainTextEdit> m_field;  // it may go first, once this is no longer its child
    QTextCursor m_cursor;
    bool m_finished = false;
    bool m_updates;
};

}  // namespace

void appendText(QPlainTextEdit* field, const QString& more)
{
    PendingAppends* pending = PendingAppends::of(field);
    if (!pending)
        pending = new PendingAppends(field);
    pending->append(more);
}

void finishAppends(QPlainTextEdit* field)
{
    if (PendingAppends* pending = PendingAppends::of(field))
        pending->finish();
}

}  // namespace widgets

#include "textappend.moc"
