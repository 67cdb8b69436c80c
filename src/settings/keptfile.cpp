#include "settings/keptfile.h"

#include "settings/filereplacement.h"
#include "settings/keptsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace config {

namespace {

// Set-aside names tried before giving up: name.unreadable, name.unreadable-2, ...
constexpr int kSetAsideNames = 1000;

QString folderOf(const QString& file)
{
    return file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
}

}  // namespace

KeptFile::KeptFile(const QString& path, QObject* parent)
    : QObject(parent), m_path(path), m_schedule(this, [this] { writeNow(); })
{
}

KeptFile::~KeptFile()
{
    if (m_pending && m_mayReplace)
        replaceFile(m_path, m_pending());
}

std::optional<QByteArray> KeptFile::read(const std::function<bool(const QByteArray&)>& usable)
{
    const QFileInfo info(m_path);
    // A folder in the file's place is nobody's kept file: it stays, and the writes say so.
    if ((!info.exists() && !info.isSymLink()) || info.isDir())
        return std::nullopt;
    QFile file(m_path);
    if (info.size() <= kLargestFile && file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        if (file.error() == QFileDevice::NoError && usable(bytes))
            return bytes;
    }
    setAside();
    return std::nullopt;
}

// QFile::rename never replaces a file of that name.
void KeptFile::setAside()
{
    for (int i = 1; i <= kSetAsideNames; ++i) {
        const QString name = m_path + QStringLiteral(".unreadable") +
                             (i == 1 ? QString() : QStringLiteral("-%1").arg(i));
        if (QFileInfo::exists(name) || QFileInfo(name).isSymLink())
            continue;
        if (QFile::rename(m_path, name)) {
            m_setAsideAs = name;
            return;
        }
        break;
    }
    m_mayReplace = false;
}

void KeptFile::changed(std::function<QByteArray()> contents)
{
    m_pending = std::move(contents);
    m_schedule.changed();
}

bool KeptFile::writeNow()
{
    if (!m_pending)
        return true;
    m_schedule.writing();
    if (m_mayReplace && replaceFile(m_path, m_pending())) {
        m_pending = nullptr;
        m_failing = false;
        emit written();
        return true;
    }
    if (!m_failing) {
        m_failing = true;
        emit writeFailed(QCoreApplication::translate("KeptFile", "入力した内容をファイル %1 に保存できません。")
                             .arg(QDir::toNativeSeparators(m_path)));
    }
    return false;
}

QString keptFilesFolder()
{
    return folderOf(KeptSettings::programFilePath());
}

QString keptFilesFolder(const KeptSettings& settings)
{
    return folderOf(settings.filePath());
}

}  // namespace config
