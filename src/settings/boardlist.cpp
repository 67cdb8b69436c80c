#include "settings/boardlist.h"

#include "settings/keptsettings.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace config {

QString shownBoardName(const std::string& name)
{
    for (const tags::Board& builtIn : tags::builtInBoards())
        if (builtIn.name == name)
            return QCoreApplication::translate("Board", name.c_str());
    return QString::fromStdString(name);
}

namespace {

const qsizetype kBuiltIns = qsizetype(tags::builtInBoards().size());

// The board with every value brought into the range the settings keep.
tags::Board inRange(tags::Board board)
{
    board.byteLimit = std::clamp(board.byteLimit, KeptSettings::kPreviewByteLimit.lowest,
                                 KeptSettings::kPreviewByteLimit.highest);
    board.lineLimit = std::clamp(board.lineLimit, KeptSettings::kPreviewLineLimit.lowest,
                                 KeptSettings::kPreviewLineLimit.highest);
    board.largestPercent = std::clamp(board.largestPercent, KeptSettings::kLargestPercent.lowest,
                                      KeptSettings::kLargestPercent.highest);
    return board;
}

}  // namespace

BoardList::BoardList(KeptSettings& settings, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
{
}

QList<tags::Board> BoardList::boards() const
{
    return m_settings.boards();
}

int BoardList::currentIndex() const
{
    const QList<tags::Board> all = boards();
    const std::string name = m_settings.boardInUse().toStdString();
    const auto found = std::find_if(all.cbegin(), all.cend(),
                                    [&](const tags::Board& board) { return board.name == name; });
    return found == all.cend() ? 0 : int(found - all.cbegin());
}

tags::Board BoardList::current() const
{
    return boards().at(currentIndex());
}

void BoardList::setCurrentIndex(int index)
{
    const QList<tags::Board> all = boards();
    if (index < 0 || index >= all.size() || index == currentIndex())
        return;
    m_settings.setBoardInUse(QString::fromStdString(all[index].name));
    emit currentChanged();
}

void BoardList::setLimits(int index, int bytes, int lines)
{
    QList<tags::Board> all = boards();
    if (index < 0 || index >= all.size())
        return;
    tags::Board& board = all[index];
    board.byteLimit = bytes;
    board.lineLimit = lines;
    board = inRange(board);
    if (all == boards())
        return;
    m_settings.setBoards(all);
    emit boardsChanged();
}

bool BoardList::setBoards(const QList<tags::Board>& all, int inUse)
{
    if (all.size() < kBuiltIns || all.size() - kBuiltIns > KeptSettings::kMostUserBoards)
        return false;
    QList<tags::Board> next;
    QSet<QString> names;
    for (qsizetype i = 0; i < all.size(); ++i) {
        tags::Board board = i < kBuiltIns ? tags::builtInBoards()[std::size_t(i)] : all[i];
        board.byteLimit = all[i].byteLimit;
        board.lineLimit = all[i].lineLimit;
        const QString name = QString::fromStdString(board.name);
        if (!KeptSettings::isPresetName(name) || names.contains(name))
            return false;
        names.insert(name);
        next << inRange(board);
    }
    const tags::Board before = current();
    const bool listChanged = next != boards();
    m_settings.setBoards(next);
    m_settings.setBoardInUse(
        QString::fromStdString(next[inUse >= 0 && inUse < next.size() ? inUse : 0].name));
    if (listChanged)
        emit boardsChanged();
    if (current() != before)
        emit currentChanged();
    return true;
}

}  // namespace config
