#include "forms/editareaexport.h"

#include "text/cp932.h"
#include "widgets/platform.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <string>

namespace forms {

namespace {

// Writes the text in CP932 with CR LF line ends, a slice at a time through one buffer: a large
// edit area is never copied whole on its way to the file. False when the file takes less than
// it is given.
bool writeCp932(QSaveFile& file, QStringView text)
{
    constexpr qsizetype kSlice = 64 * 1024;
    std::string bytes;
    while (!text.isEmpty()) {
        qsizetype size = std::min(text.size(), kSlice);
        if (size < text.size() && text[size - 1].isHighSurrogate())
            --size;  // a surrogate pair stays whole
        bytes.clear();
        text::appendCp932(text.first(size), bytes, "\r\n");
        const auto length = static_cast<qint64>(bytes.size());
        if (file.write(bytes.data(), length) != length)
            return false;
        text = text.sliced(size);
    }
    return true;
}

}  // namespace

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
        throw widgets::Error(QStringLiteral("ファイル %1 を作成できません")
                                  .arg(QDir::toNativeSeparators(path)));
}

void ExportFile::write(QStringView text)
{
    if (!writeCp932(m_file, text) || !m_file.commit())
        throw widgets::Error(QStringLiteral("ストリームへの書き込みエラー"));
}

}  // namespace forms
