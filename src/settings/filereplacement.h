#pragma once
// Writing a kept file so that it is never seen half written.

#include <QByteArray>
#include <QString>

#include <functional>

namespace config {

// fill writes the new contents into a new file beside the one at path (it is given that new
// file's name), which is then synced to the disk and takes the old one's place in one step,
// the folder synced after. When fill, the sync or the last step fails, the earlier file is as
// it was and no part of the new one is left. A missing folder is made first. True when the
// file at path holds the new contents. The settings file and the kept files are written so.
bool replaceFile(const QString& path, const std::function<bool(const QString& newFile)>& fill);
// The same with the bytes as the new contents.
bool replaceFile(const QString& path, const QByteArray& bytes);

}  // namespace config
