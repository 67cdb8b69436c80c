#pragma once
// The plain text of a document, as QTextDocument::toPlainText() gives it, read a slice at a
// time: a large edit area is never copied whole on its way out.

#include <QPointer>
#include <QString>
#include <QStringView>
#include <QTextDocument>

namespace text {

class DocumentReader final {
    Q_DISABLE_COPY_MOVE(DocumentReader)

public:
    // From the start of the document's text. A document that goes leaves nothing more to read.
    explicit DocumentReader(const QTextDocument& document);

    // The next slice of the text: its next `most` UTF-16 units (at least one), and one more
    // where a surrogate pair or a CR LF would be cut in two; empty once all is read. The slice
    // lives until the next call. A document changed between two calls is read on from the
    // same place in its new text.
    QStringView next(qsizetype most = kSliceLength);
    bool atEnd() const;

    static constexpr qsizetype kSliceLength = 64 * 1024;

private:
    int textLength() const;

    QPointer<const QTextDocument> m_document;
    int m_position = 0;  // of the next character to read
    QString m_slice;
};

}  // namespace text
