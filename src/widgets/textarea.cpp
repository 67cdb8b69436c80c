#include "widgets/textarea.h"

#include "widgets/eventhook.h"

#include <QEvent>
#include <QMimeData>
#include <QScrollBar>

namespace widgets {

namespace {

// A slice ends at the first line break after this many characters. Each line of the field is
// a block of its document, and a slice costs about as much as it has lines, so a slice of
// text of short lines holds the window for some tens of milliseconds; a single long line is
// never cut, since a line laid out again for each slice would cost more than all of it once.
constexpr qsizetype kSliceLength = 64 * 1024;

}  // namespace

TextArea::TextArea(const QString& text, QWidget* parent)
    : QPlainTextEdit(text, parent),
      // The view follows the paste, as it would a paste done at once.
      m_insertion(this, [this] { ensureCursorVisible(); }, [this](const QTextCursor&) {
          m_paste = QString();  // gives its memory back
          ensureCursorVisible();
          emit pasteFinished();
      })
{
}

void TextArea::insertFromMimeData(const QMimeData* source)
{
    finishPaste();
    if (isReadOnly() || !source || !source->hasText())
        return;
    // The text as it stands, like any paste into the field: it takes no rich text.
    m_paste = source->text();
    m_insertion.start(textCursor(), m_paste.size(), [this](QTextCursor& cursor, qsizetype from, bool all) {
        const qsizetype lineEnd = all ? -1 : m_paste.indexOf(QLatin1Char('\n'), from + kSliceLength);
        const qsizetype end = lineEnd < 0 ? m_paste.size() : lineEnd + 1;
        cursor.insertText(QStringView(m_paste).sliced(from, end - from).toString());
        return end;
    });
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
