#pragma once
// The multi-line text field of the windows.

#include <QPlainTextEdit>

namespace platform {

// A QPlainTextEdit that pastes and takes drops of plain text straight into its document.
// QPlainTextEdit first builds a document fragment of the text and then copies it in, block by
// block, which takes twice as long: a 10 MB paste holds the window for seconds.
class PlainTextEdit final : public QPlainTextEdit {
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace platform
