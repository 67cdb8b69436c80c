#include "widgets/textarea.h"

#include "widgets/eventhook.h"

#include <QEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTimer>

namespace widgets {

namespace {

// A slice ends at the first line break after this many characters. Each line of the field is
// a block of its document, and a slice costs about as much as it has lines, so a slice of
// text of short lines holds the window for some tens of milliseconds; a single long line is
// never cut, since a line laid out again for each slice would cost more than all of it once.
constexpr qsizetype kSliceLength = 64 * 1024;

}  // namespace

void TextArea::insertFromMimeData(const QMimeData* source)
{
    finishPaste();
    if (isReadOnly() || !source || !source->hasText())
        return;
    // The text as it stands, like any paste into the field: it takes no rich text.
    m_paste = source->text();
    m_pasted = 0;
    m_cursor = textCursor();
    insertSlice();
}

void TextArea::insertSlice()
{
    const qsizetype lineEnd = m_paste.indexOf(QLatin1Char('\n'), m_pasted + kSliceLength);
    insertUpTo(lineEnd < 0 ? m_paste.size() : lineEnd + 1);
    if (pasting())
        QTimer::singleShot(0, this, [this] {
            if (pasting())
                insertSlice();
        });
}

void TextArea::insertUpTo(qsizetype end)
{
    if (m_pasted == 0)
        m_cursor.beginEditBlock();
    else
        m_cursor.joinPreviousEditBlock();  // one step to undo
    m_cursor.insertText(QStringView(m_paste).sliced(m_pasted, end - m_pasted).toString());
    m_cursor.endEditBlock();
    m_pasted = end;
    ensureCursorVisible();  // the view follows the paste, as it would a paste done at once
    if (pasting())
        return;
    m_paste = QString();  // gives its memory back
    m_pasted = 0;
    m_cursor = QTextCursor();
    emit pasteFinished();
}

void TextArea::finishPaste()
{
    if (pasting())
        insertUpTo(m_paste.size());
}

bool TextArea::event(QEvent* event)
{
    if (pasting() && isTextInputEvent(event))
        finishPaste();
    return QPlainTextEdit::event(event);
}

bool TextArea::viewportEvent(QEvent* event)
{
    if (pasting() && isTextInputEvent(event))
        keepingView(this, [this] { finishPaste(); });
    return QPlainTextEdit::viewportEvent(event);
}

void keepingView(QAbstractScrollArea* field, const std::function<void()>& change)
{
    const int top = field->verticalScrollBar()->value();
    const int left = field->horizontalScrollBar()->value();
    change();
    field->verticalScrollBar()->setValue(top);
    field->horizontalScrollBar()->setValue(left);
}

void finishPaste(QPlainTextEdit* field)
{
    if (auto* area = qobject_cast<TextArea*>(field))
        area->finishPaste();
}

QString exactText(const QPlainTextEdit* field)
{
    QString text = field->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

}  // namespace widgets
