#include "forms/editareaexport.h"

#include "widgets/platform.h"
#include "widgets/textarea.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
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

// The document is read some 64 K characters of whole lines at a time and converted straight
// into one buffer of about 64 KB that goes to the file whenever it is full: a large edit area
// is never copied whole on its way out, neither as text nor as bytes.
void ExportFile::write(const QTextDocument& document, const text::ByteForm& form)
{
    constexpr qsizetype kSlice = 64 * 1024;
    std::string bytes;
    bytes.reserve(2 * kSlice);
    bool written = true;
    const auto flush = [&] {
        const auto length = static_cast<qint64>(bytes.size());
        written = written && m_file.write(bytes.data(), length) == length;
        bytes.clear();
    };
    const QTextBlock first = document.begin();
    for (QTextBlock block = first; written && block.isValid(); block = block.next()) {
        if (block != first)
            bytes += form.lineEnd;
        // The lines of this piece: at least one, and as many more as keep it within a slice.
        QTextBlock last = block;
        for (qsizetype size = block.length(); last.next().isValid() &&
                                              size + last.next().length() <= kSlice;
             size += last.length())
            last = last.next();
        const QString lines = widgets::plainText(block, last);
        block = last;
        // A long line goes a slice at a time, a surrogate pair and a CR LF kept whole.
        for (QStringView rest = lines; written && !rest.isEmpty();) {
            qsizetype size = std::min(rest.size(), kSlice);
            if (size < rest.size() && (rest[size - 1].isHighSurrogate() || rest[size - 1] == u'\r'))
                --size;
            text::appendEncoded(rest.first(size), form, bytes);
            rest = rest.sliced(size);
            if (bytes.size() >= std::size_t(kSlice))
                flush();
        }
    }
    flush();
    if (!written || !m_file.commit())
        throw widgets::Error(QCoreApplication::translate("EditAreaExport", "ストリームへの書き込みエラー"));
}

}  // namespace forms
