#include "settings/filereplacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace config {

namespace {

// Puts what is written to the file or folder at path on the disk. True as well where its file
// system cannot sync at all (EINVAL), which keeps it as well as it can.
bool syncToDisk(const QString& path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

}  // namespace

// A full disk or a closed folder fails before the last step, which leaves the earlier file as
// it was. The new file is on the disk before it takes the old one's place: a power cut after
// the rename would otherwise find a file of that name with nothing in it.
bool replaceFile(const QString& path, const std::function<bool(const QString& newFile)>& fill)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    QTemporaryFile next(path + QStringLiteral(".XXXXXX"));
    if (!next.open())
        return false;
    next.close();
    if (!fill(next.fileName()) || !syncToDisk(next.fileName(), O_RDONLY))
        return false;
    // rename() puts the new file in the old one's place in one step; QFile::rename would not
    // replace it.
    if (std::rename(QFile::encodeName(next.fileName()).constData(),
                    QFile::encodeName(path).constData()) != 0)
        return false;
    next.setAutoRemove(false);  // it is the file at path now
    // The rename itself is on the disk once the folder is. The file holds the new contents
    // either way, so a folder that cannot be synced fails nothing.
    syncToDisk(folder, O_RDONLY | O_DIRECTORY);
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
