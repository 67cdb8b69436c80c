#include "settings/boardlist.h"

#include "settings/inivalues.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

namespace config {

QString shownBoardName(const std::string& name)
{
    for (const tags::Board& builtIn : tags::builtInBoards())
        if (builtIn.name == name)
            return QCoreApplication::translate("Board", name.c_str());
    return QString::fromStdString(name);
}

bool boardNameTaken(const QList<tags::Board>& boards, const QString& name, qsizetype except)
{
    const QString wanted = name.trimmed();
    const auto same = [&wanted](const QString& other) {
        return other.trimmed().compare(wanted, Qt::CaseInsensitive) == 0;
    };
    for (qsizetype i = 0; i < boards.size(); ++i)
        if (i != except &&
            (same(QString::fromStdString(boards[i].name)) || same(shownBoardName(boards[i].name))))
            return true;
    return false;
}

QString freeBoardName(const QList<tags::Board>& boards, const QString& name)
{
    if (!boardNameTaken(boards, name))
        return name;
    static const QRegularExpression numbered(QStringLiteral(" \\((\\d+)\\)$"));
    QString base = name.trimmed();
    base.remove(numbered);
    for (int number = 2;; ++number) {
        const QString suffix = QStringLiteral(" (%1)").arg(number);
        const QString candidate = base.left(kLongestKeptName - suffix.size()) + suffix;
        if (!boardNameTaken(boards, candidate))
            return candidate;
    }
}

namespace {

const qsizetype kBuiltIns = qsizetype(tags::builtInBoards().size());

const QString kFirstBytesKey = QStringLiteral("preview/byteLimit");
const QString kFirstLinesKey = QStringLiteral("preview/lineLimit");
const QString kBuiltInLimitsKey = QStringLiteral("boards/builtInLimits");
const QString kUserBoardsKey = QStringLiteral("boards/user");
const QString kInUseKey = QStringLiteral("boards/inUse");
const QString kNameKey = QStringLiteral("name");
const QString kDialectKey = QStringLiteral("dialect");
const QString kEncodingKey = QStringLiteral("encoding");
const QString kBytesKey = QStringLiteral("byteLimit");
const QString kLinesKey = QStringLiteral("lineLimit");
const QString kPercentKey = QStringLiteral("largestPercent");
const QString kReferencesKey = QStringLiteral("unicodeKept");

// The dialects as the file names them.
constexpr std::pair<tags::Dialect, const char*> kDialectNames[] = {
    {tags::Dialect::FontHtml, "fontHtml"},
    {tags::Dialect::SpanHtml, "spanHtml"},
    {tags::Dialect::BBCodePercent, "bbcodePercent"},
    {tags::Dialect::BBCodeLevel, "bbcodeLevel"},
    {tags::Dialect::Plain, "plain"},
    {tags::Dialect::PhpBB, "phpbb"},
    {tags::Dialect::MyBB, "mybb"},
    {tags::Dialect::Smf, "smf"}};

tags::Encoding encodingFrom(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        for (const tags::EncodingNames& names : tags::kEncodingNames)
            if (value.toString() == QLatin1String(names.kept))
                return names.encoding;
    return tags::kEncodingNames[0].encoding;
}

// The limits under these keys; one that is none of ours keeps the board's own.
void readLimits(const QSettings& file, const QString& bytesKey, const QString& linesKey,
                tags::Board& board)
{
    board.byteLimit = numberFrom(file.value(bytesKey), 0, tags::Board::kMostBytes, board.byteLimit);
    board.lineLimit = numberFrom(file.value(linesKey), 0, tags::Board::kMostLines, board.lineLimit);
}

}  // namespace

BoardList::BoardList(QObject* parent)
    : QObject(parent)
    , m_boards(tags::builtInBoards().begin(), tags::builtInBoards().end())
{
}

int BoardList::currentIndex() const
{
    const auto found = std::find_if(m_boards.cbegin(), m_boards.cend(),
                                    [&](const tags::Board& board) { return board.name == m_inUse; });
    return found == m_boards.cend() ? 0 : int(found - m_boards.cbegin());
}

tags::Board BoardList::current() const
{
    return m_boards.at(currentIndex());
}

void BoardList::setCurrentIndex(int index)
{
    if (index < 0 || index >= m_boards.size() || index == currentIndex())
        return;
    m_inUse = m_boards[index].name;
    emit currentChanged();
}

void BoardList::setLimits(int index, int bytes, int lines)
{
    if (index < 0 || index >= m_boards.size())
        return;
    tags::Board board = m_boards[index];
    board.byteLimit = bytes;
    board.lineLimit = lines;
    board = board.withLimitsInRange();
    if (board == m_boards[index])
        return;
    m_boards[index] = board;
    emit boardsChanged();
}

bool BoardList::setBoards(const QList<tags::Board>& all, int inUse)
{
    if (all.size() < kBuiltIns || all.size() - kBuiltIns > kMostUserBoards)
        return false;
    QList<tags::Board> next;
    for (qsizetype i = 0; i < all.size(); ++i) {
        tags::Board board = i < kBuiltIns ? tags::builtInBoards()[std::size_t(i)] : all[i];
        board.byteLimit = all[i].byteLimit;
        board.lineLimit = all[i].lineLimit;
        const QString name = QString::fromStdString(board.name);
        if (!isKeptName(name) || boardNameTaken(next, name))
            return false;
        next << board.withLimitsInRange();
    }
    const tags::Board before = current();
    const bool listChanged = next != m_boards;
    m_boards = next;
    m_inUse = next[inUse >= 0 && inUse < next.size() ? inUse : 0].name;
    if (listChanged)
        emit boardsChanged();
    if (current() != before)
        emit currentChanged();
    return true;
}

void BoardList::read(QSettings& file)
{
    m_boards = QList<tags::Board>(tags::builtInBoards().begin(), tags::builtInBoards().end());
    readLimits(file, kFirstBytesKey, kFirstLinesKey, m_boards[0]);
    const int builtInCount = file.beginReadArray(kBuiltInLimitsKey);
    for (int i = 0; i < builtInCount && i + 1 < kBuiltIns; ++i) {
        file.setArrayIndex(i);
        readLimits(file, kBytesKey, kLinesKey, m_boards[i + 1]);
    }
    file.endArray();

    const QVariant inUse = file.value(kInUseKey);
    m_inUse = inUse.typeId() == QMetaType::QString && isKeptName(inUse.toString())
                  ? inUse.toString().toStdString()
                  : std::string();
    m_unknownKinds.clear();

    // The user's boards by the names the file gives them: the first of a name is read.
    std::set<std::string> fileNames;
    std::optional<qsizetype> inUseRead;  // where the user's board in use is read
    const int count = file.beginReadArray(kUserBoardsKey);
    for (int i = 0; i < count && count <= kMostUserBoards; ++i) {
        file.setArrayIndex(i);
        const QVariant name = file.value(kNameKey);
        if (name.typeId() != QMetaType::QString || !isKeptName(name.toString()))
            continue;
        tags::Board board;
        board.name = name.toString().toStdString();
        if (!fileNames.insert(board.name).second)
            continue;
        // A user's board of the name the file keeps in use is the one in use, under whatever
        // name it is read: a built-in board of the same name came after the file was written.
        if (board.name == m_inUse)
            inUseRead = m_boards.size();
        // A name that clashes (a built-in board's that came later, another case, a shown name)
        // was kept by an earlier program or list.
        if (boardNameTaken(m_boards, name.toString()))
            board.name = freeBoardName(m_boards, name.toString()).toStdString();
        const std::optional<tags::Dialect> dialect = findNamed(kDialectNames, file.value(kDialectKey));
        if (!dialect)
            m_unknownKinds << QString::fromStdString(board.name);
        board.dialect = dialect.value_or(tags::builtInBoards()[0].dialect);
        board.encoding = encodingFrom(file.value(kEncodingKey));
        readLimits(file, kBytesKey, kLinesKey, board);
        board.largestPercent = numberFrom(file.value(kPercentKey), tags::kLargestPercentRange.lowest,
                                          tags::kLargestPercentRange.highest, board.largestPercent);
        board.unicodeKept = file.value(kReferencesKey).toString() != QLatin1String("false");
        m_boards << board;
    }
    file.endArray();
    if (inUseRead)
        m_inUse = m_boards[*inUseRead].name;
}

void BoardList::write(QSettings& file) const
{
    file.setValue(kFirstBytesKey, m_boards[0].byteLimit);
    file.setValue(kFirstLinesKey, m_boards[0].lineLimit);
    file.beginWriteArray(kBuiltInLimitsKey, int(kBuiltIns - 1));
    for (qsizetype i = 1; i < kBuiltIns; ++i) {
        file.setArrayIndex(int(i - 1));
        file.setValue(kBytesKey, m_boards[i].byteLimit);
        file.setValue(kLinesKey, m_boards[i].lineLimit);
    }
    file.endArray();
    file.beginWriteArray(kUserBoardsKey, int(m_boards.size() - kBuiltIns));
    for (qsizetype i = kBuiltIns; i < m_boards.size(); ++i) {
        const tags::Board& board = m_boards[i];
        file.setArrayIndex(int(i - kBuiltIns));
        file.setValue(kNameKey, QString::fromStdString(board.name));
        file.setValue(kDialectKey, nameOf(kDialectNames, board.dialect));
        file.setValue(kEncodingKey, QLatin1String(tags::encodingNames(board.encoding).kept));
        file.setValue(kBytesKey, board.byteLimit);
        file.setValue(kLinesKey, board.lineLimit);
        file.setValue(kPercentKey, board.largestPercent);
        file.setValue(kReferencesKey, board.unicodeKept);
    }
    file.endArray();
    if (!m_inUse.empty())
        file.setValue(kInUseKey, QString::fromStdString(m_inUse));
}

}  // namespace config
