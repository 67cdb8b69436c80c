#pragma once
// The file the edit area is exported to, in the board's encoding with CR LF line ends.

#include "text/encoder.h"

#include <QSaveFile>
#include <QString>

class QTextDocument;

namespace forms {

class ExportFile final {
public:
    // Opens the file; throws widgets::Error with the message the user sees when it cannot be
    // written.
    explicit ExportFile(const QString& path);

    // Writes the document's plain text in the form and puts the file in place of any earlier
    // one; throws widgets::Error when the write fails, leaving the earlier file whole.
    void write(const QTextDocument& document, const text::ByteForm& form);

private:
    QSaveFile m_file;
};

}  // namespace forms
