#include "forms/postedit.h"

#include "widgets/platform.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>

PostEdit::PostEdit(QWidget* parent)
    : QTextEdit(parent)
{
    setAcceptRichText(true);
    setTabChangesFocus(true);
}

void PostEdit::setClipboardForms(MimeWriter write, MimeReader read)
{
    m_write = std::move(write);
    m_read = std::move(read);
}

void PostEdit::pasteAsTyped()
{
    if (const QMimeData* data = QGuiApplication::clipboard()->mimeData(); data && m_read)
        m_read(*data, true);
}

QMimeData* PostEdit::createMimeDataFromSelection() const
{
    return m_write ? m_write(textCursor()) : QTextEdit::createMimeDataFromSelection();
}

// Everything reaches the owner, which refuses what it cannot take with a message.
bool PostEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return source != nullptr;
}

void PostEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source || !m_read)
        return;
    widgets::runGuarded(this, [&] { m_read(*source, false); });
}

void PostEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_V &&
        event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) && !isReadOnly()) {
        widgets::runGuarded(this, [this] { pasteAsTyped(); });
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}
