#pragma once
// The multi-line text field of the windows.

#include <QPlainTextEdit>
#include <QString>
#include <QTextCursor>

#include <functional>

class QAbstractScrollArea;

namespace widgets {

// A QPlainTextEdit whose paste of a long text never holds the window: the text goes in some
// thousand lines at a time, one slice a turn of the event loop, and is undone as one step.
// Until all of it is in, whatever would edit the field or move its cursor (a key, a click, a
// drop, the context menu, another paste) first puts the rest in, so that the paste behaves
// as if it had been done at once; the program calls finishPaste() before it reads or edits
// the field's text.
class TextArea final : public QPlainTextEdit {
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

    // Puts the rest of a paste in now, if one is under way.
    void finishPaste();
    bool pasting() const { return m_pasted < m_paste.size(); }

signals:
    // The last slice of a paste is in.
    void pasteFinished();

protected:
    void insertFromMimeData(const QMimeData* source) override;
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void insertSlice();              // and the next one at the next turn of the event loop
    void insertUpTo(qsizetype end);  // the paste's text up to end

    QString m_paste;         // the text of the paste under way
    qsizetype m_pasted = 0;  // how much of it is in
    QTextCursor m_cursor;    // where the rest goes
};

// Runs change with the field's view kept where it is: the rest of a paste goes in below what
// the field shows, so that a click lands on the text the user saw.
void keepingView(QAbstractScrollArea* field, const std::function<void()>& change);

// Finishes the paste under way in the field, if it is a TextArea.
void finishPaste(QPlainTextEdit* field);

// The field's text as it was put in: its lines joined by line feeds, every other character
// (a no-break space too) as it is.
QString exactText(const QPlainTextEdit* field);

}  // namespace widgets
