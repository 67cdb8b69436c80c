#include "forms/editareaexport.h"

#include "text/documentreader.h"
#include "widgets/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

#include <string>

namespace forms {

// Written beside the target and renamed over it at the end, so that a failure part way leaves
// the earlier file whole.
ExportFile::ExportFile(const QString& path)
    : m_file(path)
{
    // A file that nobody may write to is read-only even for root, who could still replace it.
    const QFileInfo existing(path);
    const bool readOnly =
        existing.isFile() &&
        !(existing.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    if (readOnly || !m_file.open(QIODevice::WriteOnly))
        throw widgets::Error(QCoreApplication::translate("EditAreaExport", "ファイル %1 を作成できません")
                                  .arg(QDir::toNativeSeparators(path)));
}

// The document is read a slice of some 64 K characters at a time and converted straight into
// one buffer that goes to the file whenever it holds 64 KB or more: a large edit area is never
// copied whole on its way out, neither as text nor as bytes.
void ExportFile::write(const QTextDocument& document, const text::ByteForm& form)
{
    constexpr std::size_t kBuffer = 64 * 1024;
    std::string bytes;
    bool written = true;
    const auto flush = [&] {
        const auto length = static_cast<qint64>(bytes.size());
        written = written && m_file.write(bytes.data(), length) == length;
        bytes.clear();
    };
    text::DocumentReader reader(document);
    for (QStringView slice = reader.next(); written && !slice.isEmpty(); slice = reader.next()) {
        text::appendEncoded(slice, form, bytes);
        if (bytes.size() >= kBuffer)
            flush();
    }
    flush();
    if (!written || !m_file.commit())
        throw widgets::Error(QCoreApplication::translate("EditAreaExport", "ストリームへの書き込みエラー"));
}

}  // namespace forms
