#include "settings/filereplacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

namespace config {

// A full disk or a closed folder fails before the last step, which leaves the earlier file as
// it was.
bool replaceFile(const QString& path, const std::function<bool(const QString& newFile)>& fill)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QTemporaryFile next(path + QStringLiteral(".XXXXXX"));
    if (!next.open())
        return false;
    next.close();
    if (!fill(next.fileName()))
        return false;
    // rename() puts the new file in the old one's place in one step; QFile::rename would not
    // replace it.
    if (std::rename(QFile::encodeName(next.fileName()).constData(),
                    QFile::encodeName(path).constData()) != 0)
        return false;
    next.setAutoRemove(false);  // it is the file at path now
    return true;
}

bool replaceFile(const QString& path, const QByteArray& bytes)
{
    return replaceFile(path, [&bytes](const QString& newFile) {
        QFile file(newFile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        const bool written = file.write(bytes) == bytes.size() && file.flush();
        file.close();
        return written && file.error() == QFileDevice::NoError;
    });
}

}  // namespace config
