/*
 * Holds the program's settings in memory and mirrors them in one INI file. The constructor reads
 * the file once, and a value that is missing or malformed gives way to a default or is left out.
 * Most setters go through change(), which writes the whole file as soon as a value differs; window
 * places wait for a timer instead. m_unwritten stays set until a write succeeds, so a later change
 * or the destructor tries again.
 */
#include "settings/keptsettings.h"

#include "tags/gradient.h"
#include "widgets/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace config {

namespace {

// The file's keys.
const QString kHistoryKey = QStringLiteral("colors/history");
// An array: each entry has the name, colors and blend keys below.
const QString kPresetsKey = QStringLiteral("gradient/presets");
const QString kPresetNameKey = QStringLiteral("name");
const QString kPresetColorsKey = QStringLiteral("colors");
const QString kBudgetKey = QStringLiteral("gradient/budget");
// This and the line limit belong to the first built-in board; the other built-in boards have
// theirs under boards/builtInLimits.
const QString kByteLimitKey = QStringLiteral("preview/byteLimit");
const QString kLineLimitKey = QStringLiteral("preview/lineLimit");
const QString kDarkKey = QStringLiteral("preview/dark");
const QString kOpenKey = QStringLiteral("preview/open");
const QString kFullKeyboardKey = QStringLiteral("view/fullKeyboardAccess");
const QString kExportFolderKey = QStringLiteral("export/folder");
const QString kBlendKey = QStringLiteral("gradient/blend");
const QString kPresetBlendKey = QStringLiteral("blend");
const QString kPaletteFolderKey = QStringLiteral("gradient/paletteFolder");
const QString kBuiltInLimitsKey = QStringLiteral("boards/builtInLimits");
const QString kUserBoardsKey = QStringLiteral("boards/user");
const QString kBoardInUseKey = QStringLiteral("boards/inUse");
// The keys from here to unicodeKept are used inside the board arrays; the two limit keys serve
// both the built-in and the user's array.
const QString kBoardNameKey = QStringLiteral("name");
const QString kBoardDialectKey = QStringLiteral("dialect");
const QString kBoardEncodingKey = QStringLiteral("encoding");
const QString kBoardBytesKey = QStringLiteral("byteLimit");
const QString kBoardLinesKey = QStringLiteral("lineLimit");
const QString kBoardPercentKey = QStringLiteral("largestPercent");
const QString kBoardReferencesKey = QStringLiteral("unicodeKept");
const QString kPlaceKeys[] = {QStringLiteral("windows/main"), QStringLiteral("windows/usage"),
                              QStringLiteral("windows/preview")};

constexpr const char* kOrganisationFolder = "mirsa";
constexpr const char* kFileName = "quorrel.ini";

// Far more than the program ever writes: such a file is not read at all.
constexpr qint64 kLargestFile = 32 * 1024 * 1024;
constexpr qsizetype kLongestPath = 4096;
// In characters, checked before the text is converted.
constexpr qsizetype kLongestNumber = 12;
// A place beyond these is nothing a screen ever had.
constexpr int kFarthestCorner = 1'000'000;
constexpr int kLargestSide = 100'000;
// A dragged window moves many times a second; its place is written once it has settled.
constexpr int kPlaceWriteDelayMs = 1000;

// The window's value is an index into m_places, and entry i of m_places is filed under
// kPlaceKeys[i]. The enumerators and the keys must keep the same order, or a window would get
// another one's place.
int placeIndex(KeptWindow window)
{
    return static_cast<int>(window);
}

// "#rrggbb" and nothing else.
std::optional<QColor> colorFromText(const QString& text)
{
    const auto isHexDigit = [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    };
    // The digits are checked by hand because toUInt gives 0 for text it cannot read, which would
    // pass for black.
    if (text.size() != 7 || text[0] != u'#' ||
        !std::all_of(text.begin() + 1, text.end(), isHexDigit))
        return std::nullopt;
    // "#ff8000" becomes 0xff8000: red 255, green 128, blue 0, and opaque.
    return QColor(QRgb(QStringView(text).mid(1).toUInt(nullptr, 16)));
}

QStringList colorTexts(const QList<QColor>& colors)
{
    QStringList texts;
    // Writes "#rrggbb", the one form that colorFromText takes back.
    for (const QColor& color : colors)
        texts << color.name(QColor::HexRgb);
    return texts;
}

// A list as the INI file gives it back: one item reads as a plain string.
std::optional<QStringList> textList(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        return QStringList{value.toString()};
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList();
    // A missing key or a value of another type is no list, which callers can tell from an empty
    // one.
    return std::nullopt;
}

int readNumber(const QSettings& file, const QString& key, KeptSettings::Range range)
{
    const QVariant value = file.value(key);
    // The INI format gives a plain number back as a string; a list, a missing key or an overlong
    // text takes the initial value.
    if (value.typeId() != QMetaType::QString || value.toString().size() > kLongestNumber)
        return range.initial;
    bool ok = false;
    const int number = value.toString().toInt(&ok);
    // A number out of range is replaced and not clamped: with a range of 0 to 100 and an initial
    // value of 50, "250" reads as 50, not 100. The setters clamp instead.
    return ok && number >= range.lowest && number <= range.highest ? number : range.initial;
}

bool readFlag(const QSettings& file, const QString& key)
{
    const QVariant value = file.value(key);
    // Anything but the exact text "true" is false, a missing key included.
    return value.typeId() == QMetaType::QString && value.toString() == QLatin1String("true");
}

// The blend modes as the file names them.
constexpr std::pair<tags::BlendMode, const char*> kBlendNames[] = {
    {tags::BlendMode::Rgb, "rgb"}, {tags::BlendMode::OkLab, "oklab"}, {tags::BlendMode::OkLch, "oklch"}};

QString blendName(tags::BlendMode blend)
{
    for (const auto& [mode, name] : kBlendNames)
        if (mode == blend)
            return QLatin1String(name);
    // A mode without a name in the table is written as the first one, the same mode that readBlend
    // falls back to.
    return QLatin1String(kBlendNames[0].second);
}

// A missing or unknown name reads as RGB, the blend of files written before there were others.
tags::BlendMode readBlend(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        for (const auto& [mode, name] : kBlendNames)
            if (value.toString() == QLatin1String(name))
                return mode;
    return tags::BlendMode::Rgb;
}

// The dialects and encodings as the file names them.
constexpr std::pair<tags::Dialect, const char*> kDialectNames[] = {
    {tags::Dialect::FontHtml, "fontHtml"},
    {tags::Dialect::SpanHtml, "spanHtml"},
    {tags::Dialect::BBCodePercent, "bbcodePercent"},
    {tags::Dialect::BBCodeLevel, "bbcodeLevel"},
    {tags::Dialect::Plain, "plain"}};
// The first entry of this table and of the one above is what an unknown name reads as, so their
// order matters. A changed name would no longer match the files already written.
constexpr std::pair<tags::Encoding, const char*> kEncodingNames[] = {
    {tags::Encoding::Cp932, "cp932"}, {tags::Encoding::EucJpMs, "eucjpms"}, {tags::Encoding::Utf8, "utf8"}};

// Works for the dialect and the encoding table alike, and takes the first name for a value that
// the table lacks.
template <class T, std::size_t N>
QString nameOf(const std::pair<T, const char*> (&names)[N], T value)
{
    for (const auto& [known, name] : names)
        if (known == value)
            return QLatin1String(name);
    return QLatin1String(names[0].second);
}

// An unknown name reads as the first value of the table.
template <class T, std::size_t N>
T readNamed(const std::pair<T, const char*> (&names)[N], const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        for (const auto& [known, name] : names)
            if (value.toString() == QLatin1String(name))
                return known;
    return names[0].first;
}

// The limits of the built-in boards after the first; a value out of range is the board's own.
void readBuiltInLimits(QSettings& file, QList<tags::Board>& boards)
{
    const int count = file.beginReadArray(kBuiltInLimitsKey);
    // The array starts at the second board, so entry 0 belongs to boards[1]. The bound on
    // boards.size() ignores surplus entries.
    for (int i = 0; i < count && i + 1 < boards.size(); ++i) {
        file.setArrayIndex(i);
        tags::Board& board = boards[i + 1];
        // The board still has its built-in limit at this point, and that goes in as the initial
        // value for a missing or bad number.
        board.byteLimit = readNumber(file, kBoardBytesKey,
                                     {KeptSettings::kPreviewByteLimit.lowest,
                                      KeptSettings::kPreviewByteLimit.highest, board.byteLimit});
        board.lineLimit = readNumber(file, kBoardLinesKey,
                                     {KeptSettings::kPreviewLineLimit.lowest,
                                      KeptSettings::kPreviewLineLimit.highest, board.lineLimit});
    }
    file.endArray();
}

// The user's boards: one without a sound name, or whose name came before, is left out; any
// other value that is no value of ours takes its first-run value alone. More boards than the
// program keeps is no list it wrote: none of them is taken.
void readUserBoards(QSettings& file, QList<tags::Board>& boards)
{
    const int count = file.beginReadArray(kUserBoardsKey);
    // The test on count stands in the loop condition, so that too long a list skips the loop but
    // still reaches endArray().
    for (int i = 0; i < count && count <= KeptSettings::kMostUserBoards; ++i) {
        file.setArrayIndex(i);
        const QVariant name = file.value(kBoardNameKey);
        if (name.typeId() != QMetaType::QString || !KeptSettings::isPresetName(name.toString()))
            continue;
        tags::Board board;
        board.name = name.toString().toStdString();
        // The list already begins with the built-in boards, so a user's board cannot take one of
        // their names either.
        if (std::any_of(boards.cbegin(), boards.cend(),
                        [&](const tags::Board& b) { return b.name == board.name; }))
            continue;
        board.dialect = readNamed(kDialectNames, file.value(kBoardDialectKey));
        board.encoding = readNamed(kEncodingNames, file.value(kBoardEncodingKey));
        board.byteLimit = readNumber(file, kBoardBytesKey,
                                     {KeptSettings::kPreviewByteLimit.lowest,
                                      KeptSettings::kPreviewByteLimit.highest, 0});
        board.lineLimit = readNumber(file, kBoardLinesKey,
                                     {KeptSettings::kPreviewLineLimit.lowest,
                                      KeptSettings::kPreviewLineLimit.highest, 0});
        board.largestPercent = readNumber(file, kBoardPercentKey, KeptSettings::kLargestPercent);
        // The reverse of readFlag: a missing or odd value means true, and only "false" turns it
        // off.
        board.unicodeKept = file.value(kBoardReferencesKey).toString() != QLatin1String("false");
        boards << board;
    }
    file.endArray();
}

// The history's colours in order; one that is no colour, or that came before, is left out.
// More than the history holds is no list the program wrote.
QList<QColor> readColorHistory(const QSettings& file)
{
    const std::optional<QStringList> texts = textList(file.value(kHistoryKey));
    if (!texts || texts->size() > KeptSettings::kColorHistorySize)
        return {};
    QList<QColor> history;
    for (const QString& text : *texts) {
        const std::optional<QColor> color = colorFromText(text);
        // A bad entry costs just itself here, whereas in a preset it costs the whole preset.
        if (color && !history.contains(*color))
            history << *color;
    }
    return history;
}

// A preset's colours: all of them colours, as many as a preset holds.
std::optional<QList<QColor>> presetColors(const QVariant& value)
{
    const std::optional<QStringList> texts = textList(value);
    if (!texts || texts->size() < tags::kFewestStops || texts->size() > tags::kMostStops)
        return std::nullopt;
    QList<QColor> colors;
    for (const QString& text : *texts) {
        const std::optional<QColor> color = colorFromText(text);
        // Dropping one colour would change the gradient, so the preset is given up as a whole.
        if (!color)
            return std::nullopt;
        colors << *color;
    }
    return colors;
}

// The presets whose name and colours are sound, the first of each name. More presets than
// the program keeps is no list it wrote: none of them is taken.
QList<GradientPreset> readPresets(QSettings& file)
{
    QList<GradientPreset> presets;
    const int count = file.beginReadArray(kPresetsKey);
    // Too long a list gives no presets, yet the array is still closed below, or later keys would
    // be looked up inside it.
    for (int i = 0; i < count && count <= KeptSettings::kMostPresets; ++i) {
        file.setArrayIndex(i);
        const QVariant name = file.value(kPresetNameKey);
        const std::optional<QList<QColor>> colors = presetColors(file.value(kPresetColorsKey));
        // Goes on to the next entry, so one damaged preset does not cost the others.
        if (name.typeId() != QMetaType::QString || !KeptSettings::isPresetName(name.toString()) ||
            !colors)
            continue;
        const auto sameName = [&](const GradientPreset& p) { return p.name == name.toString(); };
        if (std::none_of(presets.cbegin(), presets.cend(), sameName))
            presets.append({name.toString(), *colors, readBlend(file.value(kPresetBlendKey))});
    }
    file.endArray();
    return presets;
}

std::optional<QRect> readPlace(const QSettings& file, const QString& key)
{
    const QVariant value = file.value(key);
    // QSettings writes a rectangle in a form of its own and reads it back as a QRect; any other
    // text in its place is no rectangle.
    if (value.typeId() != QMetaType::QRect)
        return std::nullopt;
    const QRect place = value.toRect();
    if (place.width() < 1 || place.height() < 1 || place.width() > kLargestSide ||
        place.height() > kLargestSide || qAbs(place.x()) > kFarthestCorner ||
        qAbs(place.y()) > kFarthestCorner)
        return std::nullopt;
    return place;
}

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

QString readFolder(const QSettings& file, const QString& key)
{
    const QVariant value = file.value(key);
    return value.typeId() == QMetaType::QString ? folderName(value.toString()) : QString();
}

}  // namespace

// A copy of the built-in boards, which the file's limits and the user's boards are then laid over.
static QList<tags::Board> builtInBoardList()
{
    const auto& builtIn = tags::builtInBoards();
    return QList<tags::Board>(builtIn.begin(), builtIn.end());
}

// Without a file path the settings live in memory alone: setters work, but write() returns at once
// and the place timer is never started.
KeptSettings::KeptSettings()
    : m_boards(builtInBoardList())
{
    m_placeTimer.setSingleShot(true);
}

KeptSettings::KeptSettings(const QString& filePath)
    : m_filePath(filePath)
    , m_boards(builtInBoardList())
{
    m_placeTimer.setSingleShot(true);
    m_placeTimer.setInterval(kPlaceWriteDelayMs);
    // The delayed write takes the same way as the others, message included.
    connect(&m_placeTimer, &QTimer::timeout, this,
            [this] { widgets::runGuarded(m_messageParent, [this] { write(); }); });
    // An empty path, as programFilePath() gives when there is no configuration folder, means
    // neither reading nor writing.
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
    // Remembered for writeFile(): replacing a file needs rights to the folder, not to the file, so
    // a write could otherwise wipe out settings that could not be read.
    m_fileUnreadable = info.isFile() && !info.isReadable();
    // In these cases the members keep their first-run values. A file that is too large, unlike an
    // unreadable one, is replaced at the next write.
    if (!info.isFile() || m_fileUnreadable || info.size() > kLargestFile)
        return;
    QSettings file(m_filePath, QSettings::IniFormat);
    m_colorHistory = readColorHistory(file);
    m_presets = readPresets(file);
    // The first board's limits go into their own members and not into m_boards; boards() joins the
    // two.
    m_previewByteLimit = readNumber(file, kByteLimitKey, kPreviewByteLimit);
    m_previewLineLimit = readNumber(file, kLineLimitKey, kPreviewLineLimit);
    m_gradientBudget = readNumber(file, kBudgetKey, kGradientBudget);
    m_previewDark = readFlag(file, kDarkKey);
    m_previewOpen = readFlag(file, kOpenKey);
    m_fullKeyboardAccess = readFlag(file, kFullKeyboardKey);
    for (std::size_t i = 0; i < m_places.size(); ++i)
        m_places[i] = readPlace(file, kPlaceKeys[i]);
    m_exportFolder = readFolder(file, kExportFolderKey);
    m_gradientBlend = readBlend(file.value(kBlendKey));
    m_paletteFolder = readFolder(file, kPaletteFolderKey);
    // Must come before the user's boards: it walks m_boards by index, and with user boards already
    // in the list a surplus entry could land on one of them.
    readBuiltInLimits(file, m_boards);
    readUserBoards(file, m_boards);
    const QVariant inUse = file.value(kBoardInUseKey);
    // Checks just that the name is sound. Whether a board still has it is settled in BoardList,
    // which falls back to the first one.
    if (inUse.typeId() == QMetaType::QString && KeptSettings::isPresetName(inUse.toString()))
        m_boardInUse = inUse.toString();
}

// The settings go to a new file beside the old one, which takes the old one's place only
// when it is whole: a full disk or a closed folder leaves the earlier file as it was.
bool KeptSettings::writeFile() const
{
    // Leaves a file alone that exists but could not be read at the start.
    if (m_fileUnreadable)
        return false;
    const QString folder = QFileInfo(m_filePath).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    // Made in the same folder because rename() cannot move a file to another file system. On each
    // early return below, its destructor removes it.
    QTemporaryFile next(m_filePath + QStringLiteral(".XXXXXX"));
    if (!next.open())
        return false;
    // The file was opened just to claim a unique name; QSettings writes to it by that name.
    next.close();
    {
        // The block ends the life of this QSettings before the rename, so nothing is written under
        // the temporary name afterwards.
        QSettings file(next.fileName(), QSettings::IniFormat);
        if (!m_colorHistory.isEmpty())
            file.setValue(kHistoryKey, colorTexts(m_colorHistory));
        // The size is given up front, so an empty list is recorded as an array of size 0.
        file.beginWriteArray(kPresetsKey, int(m_presets.size()));
        for (int i = 0; i < m_presets.size(); ++i) {
            file.setArrayIndex(i);
            file.setValue(kPresetNameKey, m_presets[i].name);
            file.setValue(kPresetColorsKey, colorTexts(m_presets[i].colors));
            file.setValue(kPresetBlendKey, blendName(m_presets[i].blend));
        }
        file.endArray();
        file.setValue(kBudgetKey, m_gradientBudget);
        file.setValue(kByteLimitKey, m_previewByteLimit);
        file.setValue(kLineLimitKey, m_previewLineLimit);
        file.setValue(kDarkKey, m_previewDark);
        file.setValue(kOpenKey, m_previewOpen);
        file.setValue(kFullKeyboardKey, m_fullKeyboardAccess);
        // A window that has no kept place gets no key, and reads back as having none.
        for (std::size_t i = 0; i < m_places.size(); ++i)
            if (m_places[i])
                file.setValue(kPlaceKeys[i], *m_places[i]);
        if (!m_exportFolder.isEmpty())
            file.setValue(kExportFolderKey, m_exportFolder);
        file.setValue(kBlendKey, blendName(m_gradientBlend));
        if (!m_paletteFolder.isEmpty())
            file.setValue(kPaletteFolderKey, m_paletteFolder);
        const qsizetype builtIns = qsizetype(tags::builtInBoards().size());
        file.beginWriteArray(kBuiltInLimitsKey, int(builtIns - 1));
        // The counterpart of readBuiltInLimits: m_boards[3] goes to entry 2 and is read back into
        // boards[3]. Board 0 is left out because its limits were written under the preview keys
        // above.
        for (qsizetype i = 1; i < builtIns; ++i) {
            file.setArrayIndex(int(i - 1));
            file.setValue(kBoardBytesKey, m_boards[i].byteLimit);
            file.setValue(kBoardLinesKey, m_boards[i].lineLimit);
        }
        file.endArray();
        file.beginWriteArray(kUserBoardsKey, int(m_boards.size() - builtIns));
        // User boards follow the built-in ones in m_boards, but their array in the file starts at
        // 0.
        for (qsizetype i = builtIns; i < m_boards.size(); ++i) {
            const tags::Board& board = m_boards[i];
            file.setArrayIndex(int(i - builtIns));
            file.setValue(kBoardNameKey, QString::fromStdString(board.name));
            file.setValue(kBoardDialectKey, nameOf(kDialectNames, board.dialect));
            file.setValue(kBoardEncodingKey, nameOf(kEncodingNames, board.encoding));
            file.setValue(kBoardBytesKey, board.byteLimit);
            file.setValue(kBoardLinesKey, board.lineLimit);
            file.setValue(kBoardPercentKey, board.largestPercent);
            file.setValue(kBoardReferencesKey, board.unicodeKept);
        }
        file.endArray();
        if (!m_boardInUse.isEmpty())
            file.setValue(kBoardInUseKey, m_boardInUse);
        // Forces the data out now, because the status tells of a failed write only after it has
        // been tried.
        file.sync();
        if (file.status() != QSettings::NoError)
            return false;
    }
    // rename() puts the new file in the old one's place in one step; QFile::rename would not
    // replace it.
    if (std::rename(QFile::encodeName(next.fileName()).constData(),
                    QFile::encodeName(m_filePath).constData()) != 0)
        return false;
    next.setAutoRemove(false);  // it is the settings file now
    return true;
}

bool KeptSettings::write()
{
    // This write takes a waiting window place along, so the delayed one is no longer needed.
    m_placeTimer.stop();
    // True also when there is nothing to write or no file to write to.
    if (m_filePath.isEmpty() || !m_unwritten)
        return true;
    if (writeFile()) {
        // Cleared only after success; after a failure the next change writes everything again.
        m_unwritten = false;
        return true;
    }
    // Told once in the life of the object, or each further change would bring up the same message.
    if (!m_failureTold) {
        m_failureTold = true;  // first: the message box runs events that may write again
        widgets::showMessage(
            m_messageParent,
            QCoreApplication::translate("KeptSettings",
                                        "設定をファイル %1 に保存できません。\n"
                                        "今回の変更は次の起動に引き継がれないことがあります。")
                .arg(QDir::toNativeSeparators(m_filePath)));
    }
    return false;
}

void KeptSettings::changed()
{
    m_unwritten = true;
    write();
}

// The common end of most setters. An equal value returns early, which spares a rewrite of the
// whole file; a new one is stored first, since writeFile() reads the members.
template <class T>
void KeptSettings::change(T& value, const T& newValue)
{
    if (value == newValue)
        return;
    value = newValue;
    changed();
}

void KeptSettings::addToColorHistory(const QColor& color)
{
    if (!color.isValid())
        return;
    // Drops the alpha value, which the file does not keep. Without this, one colour with two
    // alphas would fill two places that look alike after the next start.
    const QColor opaque(color.rgb());
    QList<QColor> history = m_colorHistory;
    // Moves a known colour to the front: with A, B, C kept, adding B gives B, A, C. Adding A again
    // gives the same list, and change() then writes nothing.
    history.removeAll(opaque);
    history.prepend(opaque);
    if (history.size() > kColorHistorySize)
        history.resize(kColorHistorySize);
    change(m_colorHistory, history);
}

std::optional<GradientPreset> KeptSettings::gradientPreset(const QString& name) const
{
    for (const GradientPreset& preset : m_presets)
        if (preset.name == name)
            return preset;
    return std::nullopt;
}

// Also the rule for board names, both from the file and from BoardList. It refuses empty, overlong
// and blank names and those with control characters such as a tab or a line break.
bool KeptSettings::isPresetName(const QString& name)
{
    if (name.isEmpty() || name.size() > kLongestPresetName || name.trimmed().isEmpty())
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c.category() == QChar::Other_Control;
    });
}

bool KeptSettings::saveGradientPreset(const QString& name, const QList<QColor>& colors,
                                      tags::BlendMode blend)
{
    if (!isPresetName(name) || colors.size() < tags::kFewestStops ||
        colors.size() > tags::kMostStops)
        return false;
    GradientPreset preset{name, {}, blend};
    for (const QColor& color : colors) {
        if (!color.isValid())
            return false;
        // Stored without alpha, as the file will give it back.
        preset.colors << QColor(color.rgb());
    }
    // Works on a copy, so a refusal further down leaves the kept presets untouched.
    QList<GradientPreset> presets = m_presets;
    const auto same = std::find_if(presets.begin(), presets.end(),
                                   [&](const GradientPreset& p) { return p.name == name; });
    // A preset of the same name is replaced where it stands, which works even when the list is
    // full; the limit holds for new names alone.
    if (same != presets.end())
        *same = preset;
    else if (presets.size() >= kMostPresets)
        return false;
    else
        presets << preset;
    change(m_presets, presets);
    // Says that the preset was accepted, also when it equals the kept one. The result of the write
    // is not passed on.
    return true;
}

bool KeptSettings::deleteGradientPreset(const QString& name)
{
    QList<GradientPreset> presets = m_presets;
    // removeIf returns how many it removed; 0 means there was no such preset, and nothing is
    // written.
    if (presets.removeIf([&](const GradientPreset& p) { return p.name == name; }) == 0)
        return false;
    change(m_presets, presets);
    return true;
}

void KeptSettings::setPreviewByteLimit(int bytes)
{
    // Sets the first board's limit as well, since boards() takes it from this member.
    change(m_previewByteLimit,
           std::clamp(bytes, kPreviewByteLimit.lowest, kPreviewByteLimit.highest));
}

void KeptSettings::setPreviewLineLimit(int lines)
{
    change(m_previewLineLimit,
           std::clamp(lines, kPreviewLineLimit.lowest, kPreviewLineLimit.highest));
}

QList<tags::Board> KeptSettings::boards() const
{
    QList<tags::Board> boards = m_boards;
    // The first board's limits are kept in the preview members, and those in m_boards[0] may be
    // out of date, so they are replaced in the copy.
    boards[0].byteLimit = m_previewByteLimit;
    boards[0].lineLimit = m_previewLineLimit;
    return boards;
}

void KeptSettings::setBoards(const QList<tags::Board>& boards)
{
    // Compares with boards() and not m_boards, whose first entry may hold old limits. A list
    // shorter than the built-in one is refused, because boards() and writeFile() index into that
    // part.
    if (boards.size() < qsizetype(tags::builtInBoards().size()) || boards == this->boards())
        return;
    // The limits are taken as given; BoardList brings them into range beforehand. The three
    // members are set before one common changed(), so the file is written once.
    m_boards = boards;
    m_previewByteLimit = boards[0].byteLimit;
    m_previewLineLimit = boards[0].lineLimit;
    changed();
}

void KeptSettings::setBoardInUse(const QString& name)
{
    // The name is not looked up in the list; BoardList::currentIndex() copes with one that no
    // board has.
    change(m_boardInUse, name);
}

void KeptSettings::setGradientBudget(int bytes)
{
    change(m_gradientBudget, std::clamp(bytes, kGradientBudget.lowest, kGradientBudget.highest));
}

void KeptSettings::setPreviewDark(bool dark)
{
    change(m_previewDark, dark);
}

void KeptSettings::setPreviewOpen(bool open)
{
    change(m_previewOpen, open);
}

void KeptSettings::setFullKeyboardAccess(bool on)
{
    change(m_fullKeyboardAccess, on);
}

std::optional<QRect> KeptSettings::windowPlace(KeptWindow window) const
{
    // Empty for a window whose place was neither read from the file nor set since.
    return m_places[placeIndex(window)];
}

void KeptSettings::setWindowPlace(KeptWindow window, const QRect& place)
{
    std::optional<QRect>& kept = m_places[placeIndex(window)];
    // An invalid rectangle, one without width or height, does not replace a good place.
    if (kept == place || !place.isValid())
        return;
    kept = place;
    // Set by hand because this setter goes round change(). If the program ends before the timer
    // runs out, the destructor sees the flag and writes the place.
    m_unwritten = true;
    // Starting a running timer begins the delay again, so a drag with fifty moves ends in one
    // write, a second after the last of them.
    if (!m_filePath.isEmpty())
        m_placeTimer.start();
}

void KeptSettings::setExportFolder(const QString& folder)
{
    const QString name = folderName(folder);
    // A folder name that is not usable is ignored and the earlier one stays, so this cannot clear
    // the setting.
    if (!name.isEmpty())
        change(m_exportFolder, name);
}

void KeptSettings::setGradientBlend(tags::BlendMode blend)
{
    change(m_gradientBlend, blend);
}

void KeptSettings::setPaletteFolder(const QString& folder)
{
    // The same tidying as when the file is read, so the path kept now equals the one after the
    // next start.
    const QString name = folderName(folder);
    if (!name.isEmpty())
        change(m_paletteFolder, name);
}

}  // namespace config
