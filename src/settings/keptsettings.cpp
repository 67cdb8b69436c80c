#include "settings/keptsettings.h"

#include "settings/filereplacement.h"
#include "settings/inivalues.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <iterator>

namespace config {

namespace {

// What a value of the table is, which says how it is read and written.
enum class Kind {
    Number,  // a whole number within its range
    Flag,    // "true" or "false"
    Folder,  // an absolute folder name; not written when empty
    Blend,   // a blend mode by its name
    Place,   // a window's place; not written when none is kept
};

constexpr const char* kOrganisationFolder = "mirsa";
constexpr const char* kFileName = "quorrel.ini";

// Far more than the program ever writes: such a file is not read at all.
constexpr qint64 kLargestFile = 32 * 1024 * 1024;
constexpr qsizetype kLongestPath = 4096;
// QWidget::saveGeometry gives some 70 bytes.
constexpr qsizetype kLongestGeometry = 1024;
// A place beyond these is nothing a screen ever had.
constexpr int kFarthestCorner = 1'000'000;
constexpr int kLargestSide = 100'000;

// An absolute folder name of a sensible length, tidied; empty when it is none.
QString folderName(const QString& folder)
{
    // A relative name would depend on the folder the program was started in, and a NUL cannot be
    // part of a path.
    if (folder.isEmpty() || folder.size() > kLongestPath || !QDir::isAbsolutePath(folder) ||
        folder.contains(QChar(0)))
        return {};
    // "/home/a/../b/" becomes "/home/b", so two spellings of one folder compare equal in change().
    return QDir::cleanPath(folder);
}

// A place in either of its forms; nothing when it is none a window can have.
QVariant placeFrom(const QVariant& value)
{
    if (value.typeId() == QMetaType::QByteArray) {
        const QByteArray geometry = value.toByteArray();
        return !geometry.isEmpty() && geometry.size() <= kLongestGeometry ? value : QVariant();
    }
    if (value.typeId() != QMetaType::QRect)
        return {};
    const QRect place = value.toRect();
    if (place.width() < 1 || place.height() < 1 || place.width() > kLargestSide ||
        place.height() > kLargestSide || qAbs(place.x()) > kFarthestCorner ||
        qAbs(place.y()) > kFarthestCorner)
        return {};
    return place;
}

}  // namespace

// One line of the table: the key, what the value is, its first-run value and, for a number,
// its range.
struct KeptSettings::Entry {
    QString key;
    Kind kind;
    QVariant initial;
    int lowest = 0;
    int highest = 0;
};

// The values other than the lists, in the order of KeptSettings::Value.
const KeptSettings::Entry KeptSettings::kEntries[] = {
    {QStringLiteral("gradient/budget"), Kind::Number, kGradientBudget.initial, kGradientBudget.lowest,
     kGradientBudget.highest},
    {QStringLiteral("gradient/blend"), Kind::Blend, int(tags::BlendMode::Rgb)},
    {QStringLiteral("gradient/paletteFolder"), Kind::Folder, QString()},
    {QStringLiteral("preview/dark"), Kind::Flag, false},
    {QStringLiteral("preview/open"), Kind::Flag, false},
    {QStringLiteral("view/fullKeyboardAccess"), Kind::Flag, false},
    {QStringLiteral("export/folder"), Kind::Folder, QString()},
    {QStringLiteral("windows/main"), Kind::Place, QVariant()},
    {QStringLiteral("windows/usage"), Kind::Place, QVariant()},
    {QStringLiteral("windows/preview"), Kind::Place, QVariant()},
};

KeptSettings::KeptSettings()
    : KeptSettings(QString())
{
}

KeptSettings::KeptSettings(const QString& filePath)
    : m_filePath(filePath), m_schedule(this, [this] { write(); })
{
    static_assert(std::size(kEntries) == kValueCount, "one line of the table for each value");
    for (std::size_t i = 0; i < kValueCount; ++i)
        m_values[i] = kEntries[i].initial;
    connect(&m_colorHistory, &ColorHistory::changed, this, &KeptSettings::changed);
    connect(&m_presets, &GradientPresets::changed, this, &KeptSettings::changed);
    connect(&m_boards, &BoardList::boardsChanged, this, &KeptSettings::changed);
    connect(&m_boards, &BoardList::currentChanged, this, &KeptSettings::changed);
    if (!m_filePath.isEmpty())
        read();
}

KeptSettings::~KeptSettings()
{
    // Catches a window place whose timer has not run out yet and changes whose write failed. It
    // calls writeFile() and not write(), so a failure at this point shows no message.
    if (!m_filePath.isEmpty() && m_unwritten)
        writeFile();
}

QString KeptSettings::programFilePath()
{
    // On Linux this is usually ~/.config, which gives ~/.config/mirsa/quorrel.ini.
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (home.isEmpty())
        return {};
    return QStringLiteral("%1/%2/%3").arg(home, QLatin1String(kOrganisationFolder),
                                          QLatin1String(kFileName));
}

void KeptSettings::keepQtSettingsInProgramFolder()
{
    const QString file = programFilePath();
    if (file.isEmpty())
        return;
    const QString folder = QFileInfo(file).absolutePath();
    // Affects just the QSettings objects made afterwards, so it has to run before Qt makes its
    // own. The settings file itself is opened by its full name and does not depend on it.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

void KeptSettings::read()
{
    const QFileInfo info(m_filePath);
    m_fileUnreadable = info.isFile() && !info.isReadable();
    if (!info.isFile() || m_fileUnreadable || info.size() > kLargestFile)
        return;
    QSettings file(m_filePath, QSettings::IniFormat);
    for (std::size_t i = 0; i < kValueCount; ++i) {
        const Entry& entry = kEntries[i];
        const QVariant value = file.value(entry.key);
        const bool isText = value.typeId() == QMetaType::QString;
        switch (entry.kind) {
        case Kind::Number:
            m_values[i] = numberFrom(value, entry.lowest, entry.highest, entry.initial.toInt());
            break;
        case Kind::Flag:
            m_values[i] = isText && value.toString() == QLatin1String("true");
            break;
        case Kind::Folder:
            m_values[i] = isText ? folderName(value.toString()) : QString();
            break;
        case Kind::Blend:
            m_values[i] = int(blendFrom(value));
            break;
        case Kind::Place:
            m_values[i] = placeFrom(value);
            break;
        }
    }
    m_colorHistory.read(file);
    m_presets.read(file);
    m_boards.read(file);
}

// QSettings' own atomic write is not used: it keeps the first error of an object, so a file
// it read with a format error would hide a failed write, and it merges what it writes with
// the file on disk. The settings go to a new file of their own that takes the old one's place
// only when it is whole.
bool KeptSettings::writeFile() const
{
    if (m_fileUnreadable)
        return false;
    return replaceFile(m_filePath, [this](const QString& newFile) {
        QSettings file(newFile, QSettings::IniFormat);
        for (std::size_t i = 0; i < kValueCount; ++i) {
            const Entry& entry = kEntries[i];
            const QVariant& value = m_values[i];
            switch (entry.kind) {
            case Kind::Number:
            case Kind::Flag:
                file.setValue(entry.key, value);
                break;
            case Kind::Folder:
                if (!value.toString().isEmpty())
                    file.setValue(entry.key, value);
                break;
            case Kind::Blend:
                file.setValue(entry.key, blendName(tags::BlendMode(value.toInt())));
                break;
            case Kind::Place:
                if (value.isValid())
                    file.setValue(entry.key, value);
                break;
            }
        }
        m_colorHistory.write(file);
        m_presets.write(file);
        m_boards.write(file);
        file.sync();
        return file.status() == QSettings::NoError;
    });
}

bool KeptSettings::write()
{
    if (m_filePath.isEmpty() || !m_unwritten)
        return true;
    m_schedule.writing();
    if (writeFile()) {
        m_unwritten = false;
        return true;
    }
    emit writeFailed(m_filePath);
    return false;
}

void KeptSettings::changed()
{
    m_unwritten = true;
    if (!m_filePath.isEmpty())
        m_schedule.changed();
}

void KeptSettings::change(Value value, const QVariant& newValue)
{
    if (m_values[value] == newValue)
        return;
    m_values[value] = newValue;
    changed();
}

int KeptSettings::gradientBudget() const
{
    return m_values[GradientBudget].toInt();
}

void KeptSettings::setGradientBudget(int bytes)
{
    change(GradientBudget, std::clamp(bytes, kGradientBudget.lowest, kGradientBudget.highest));
}

tags::BlendMode KeptSettings::gradientBlend() const
{
    return tags::BlendMode(m_values[GradientBlend].toInt());
}

void KeptSettings::setGradientBlend(tags::BlendMode blend)
{
    change(GradientBlend, int(blend));
}

bool KeptSettings::previewDark() const
{
    return m_values[PreviewDark].toBool();
}

void KeptSettings::setPreviewDark(bool dark)
{
    change(PreviewDark, dark);
}

bool KeptSettings::previewOpen() const
{
    return m_values[PreviewOpen].toBool();
}

void KeptSettings::setPreviewOpen(bool open)
{
    change(PreviewOpen, open);
}

bool KeptSettings::fullKeyboardAccess() const
{
    return m_values[FullKeyboardAccess].toBool();
}

void KeptSettings::setFullKeyboardAccess(bool on)
{
    change(FullKeyboardAccess, on);
}

std::optional<WindowPlace> KeptSettings::windowPlace(KeptWindow window) const
{
    const QVariant& place = m_values[MainPlace + std::size_t(window)];
    if (place.typeId() == QMetaType::QByteArray)
        return place.toByteArray();
    if (place.typeId() == QMetaType::QRect)
        return place.toRect();
    return std::nullopt;
}

void KeptSettings::setWindowPlace(KeptWindow window, const QByteArray& geometry)
{
    const QVariant place = placeFrom(geometry);
    if (place.isValid())
        change(Value(MainPlace + std::size_t(window)), place);
}

QString KeptSettings::exportFolder() const
{
    return m_values[ExportFolder].toString();
}

void KeptSettings::setExportFolder(const QString& folder)
{
    const QString name = folderName(folder);
    if (!name.isEmpty())
        change(ExportFolder, name);
}

QString KeptSettings::paletteFolder() const
{
    return m_values[PaletteFolder].toString();
}

void KeptSettings::setPaletteFolder(const QString& folder)
{
    const QString name = folderName(folder);
    if (!name.isEmpty())
        change(PaletteFolder, name);
}

}  // namespace config
