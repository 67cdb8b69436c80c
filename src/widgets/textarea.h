#pragma once
// The multi-line text field of the windows.

#include "widgets/slicedinsertion.h"

#include <QPlainTextEdit>
#include <QString>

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
    explicit TextArea(QWidget* parent = nullptr) : TextArea(QString(), parent) {}
    explicit TextArea(const QString& text, QWidget* parent = nullptr);

    // Puts the rest of a paste in now, if one is under way.
    void finishPaste() { m_insertion.finish(); }
    bool pasting() const { return m_insertion.running(); }

signals:
    // The last slice of a paste is in.
    void pasteFinished();

protected:
    void insertFromMimeData(const QMimeData* source) override;
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    QString m_paste;  // the text of the paste under way
    SlicedInsertion m_insertion;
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
