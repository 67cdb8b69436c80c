#pragma once
// Appending to a text field that grows without end, such as the output tag.

class QPlainTextEdit;
class QString;

namespace widgets {

// Adds text at the end of the field: the selection goes, the cursor ends at the end, the undo
// history is cleared. A field lays a line out again whole at every change, so appending to a
// long line costs as much as the line is long; here the appends of one turn of the event loop
// go in as one change, laid out and painted once, before the field takes input. The document's
// text is exact at all times.
void appendText(QPlainTextEdit* field, const QString& more);

// Lays the appended text out now if appends wait for the event loop. Call it before anything
// that needs the layout, such as selecting or copying.
void finishAppends(QPlainTextEdit* field);

}  // namespace widgets
