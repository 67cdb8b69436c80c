#pragma once
// Appending to a single-line text field that grows without end, such as the output tag.

class QLineEdit;
class QString;

namespace widgets {

// Adds text at the end of the field, as setText(text() + more) would: the selection goes, the
// cursor ends at the end, the undo history is cleared. A QLineEdit lays its whole text out
// again on every change and measures all of it at every paint, so setting a long text anew
// costs as much as the text is long; here the field lays out and paints its text once for all
// the appends of one turn of the event loop, before it takes input. text() is exact at all
// times.
void appendText(QLineEdit* field, const QString& more);

// Lays the field's text out now if appends wait for the event loop. Until then the field
// copies nothing: call it before copy() or cut().
void finishAppends(QLineEdit* field);

}  // namespace widgets
