#include "platform/plaintextedit.h"

#include <QMimeData>
#include <QTextCursor>

namespace platform {

// The text as it stands, like any paste into the field: the field takes no rich text.
void PlainTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source)
        return;
    const QString text = source->text();
    if (!text.isNull()) {
        QTextCursor cursor = textCursor();
        cursor.insertText(text);
        setTextCursor(cursor);
    }
    ensureCursorVisible();
}

}  // namespace platform
