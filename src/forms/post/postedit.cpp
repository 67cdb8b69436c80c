#include "forms/postedit.h"

#include "forms/postdocument.h"
#include "widgets/eventhook.h"
#include "widgets/platform.h"
#include "widgets/textarea.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTimer>

#include <span>

namespace {

// A slice ends at the first line break after this much text (UTF-8 bytes): each slice is
// laid out as it goes in, which takes some tens of milliseconds for this much. A single long
// line is never cut, since a line laid out again for each slice would cost more than all of
// it once.
constexpr qint64 kSliceLength = 32 * 1024;

qint64 lengthOf(const tags::PostItem& item)
{
    const auto* run = std::get_if<tags::TextRun>(&item);
    return run ? qint64(run->text.size()) : 1;
}

}  // namespace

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

void PostEdit::insertPost(const QTextCursor& at, tags::ComposedPost post)
{
    finishInsert();
    qint64 total = 0;
    for (const tags::PostItem& item : post.items())
        total += lengthOf(item);
    m_insertion = Insertion{std::move(post), 0, 0, total, at};
    insertSlice();
}

void PostEdit::insertSlice()
{
    const std::vector<tags::PostItem>& items = m_insertion->post.items();
    std::size_t end = m_insertion->next;
    qint64 length = 0;
    while (end < items.size()) {
        length += lengthOf(items[end++]);
        if (length >= kSliceLength && std::holds_alternative<tags::PostBreak>(items[end - 1]))
            break;
    }
    insertUpTo(end);
    if (inserting())
        QTimer::singleShot(0, this, widgets::guarded(this, [this] {
                               if (inserting())
                                   insertSlice();
                           }));
}

void PostEdit::insertUpTo(std::size_t end)
{
    Insertion& insertion = *m_insertion;
    QTextCursor& cursor = insertion.cursor;
    if (insertion.next == 0) {
        cursor.beginEditBlock();
        cursor.removeSelectedText();
    } else {
        cursor.joinPreviousEditBlock();  // one step to undo
    }
    const std::span items = std::span(insertion.post.items()).subspan(insertion.next, end - insertion.next);
    forms::insertPostItems(cursor, items);
    for (const tags::PostItem& item : items)
        insertion.done += lengthOf(item);
    insertion.next = end;
    cursor.endEditBlock();
    if (end < insertion.post.items().size()) {
        ensureCursorVisible();  // the view follows, as it would an insertion done at once
        emit insertProgress(insertion.done, insertion.total);
        return;
    }
    const QTextCursor after = cursor;
    m_insertion.reset();  // gives the post's memory back
    setTextCursor(after);
    ensureCursorVisible();
    emit insertFinished();
}

void PostEdit::finishInsert()
{
    if (inserting())
        insertUpTo(m_insertion->post.items().size());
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

bool PostEdit::event(QEvent* event)
{
    if (inserting() && widgets::isTextInputEvent(event))
        finishInsert();
    return QTextEdit::event(event);
}

bool PostEdit::viewportEvent(QEvent* event)
{
    if (inserting() && widgets::isTextInputEvent(event))
        widgets::keepingView(this, [this] { finishInsert(); });
    return QTextEdit::viewportEvent(event);
}
