#pragma once
// The boards the program can write for: the built-in ones with their limits, then the user's
// own, and the one in use, all kept between runs. The board in use is kept by name, and a name
// no board has any more gives the first board.

#include "tags/board.h"

#include <QList>
#include <QObject>
#include <QStringList>

class QSettings;

namespace config {

// A board's name as the windows show it: a built-in board's in the program's language, a user's
// as typed. The settings keep the name itself.
QString shownBoardName(const std::string& name);

// Whether name is taken among boards, boards[except] aside: it is when, spaces around it aside
// and letters of either case alike, it is another board's name or the name that board is shown
// under. The menu and the dialog tell the boards apart by what they show, in any language.
bool boardNameTaken(const QList<tags::Board>& boards, const QString& name, qsizetype except = -1);
// name when boards do not take it, else the first of "name (2)", "name (3)", ... that they do
// not ("name (2)" is numbered from "name"), cut short to be a name the settings keep.
QString freeBoardName(const QList<tags::Board>& boards, const QString& name);

class BoardList final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BoardList)

public:
    static constexpr int kMostUserBoards = 100;

    explicit BoardList(QObject* parent = nullptr);

    QList<tags::Board> boards() const { return m_boards; }
    int currentIndex() const;
    tags::Board current() const;
    // An index outside the list changes nothing.
    void setCurrentIndex(int index);
    // The limits of one board, each brought into its range (0: no limit).
    void setLimits(int index, int bytes, int lines);
    // The list as the board dialog gives it back: the first ones give the built-in boards'
    // limits (nothing else of theirs changes), the rest are the user's boards. False, and
    // nothing changes, when there are fewer than the built-in boards, a name is not sound or is
    // taken by a board before it (boardNameTaken), or there are more user boards than are
    // kept. inUse outside the list gives the first board.
    bool setBoards(const QList<tags::Board>& all, int inUse);

    // The first board's limits are read under the preview's keys, which files had before
    // there were boards; the built-in boards the file has no limits of (those added since it
    // was written) keep their first-run limits. A value that is none of ours takes its
    // first-run value alone; a user's board without a sound name, or whose name came before in
    // the file, is left out, and more user boards than are kept is no list the program wrote:
    // none of them is taken. A board whose name is taken otherwise (a built-in board's that
    // came after the file, another case, a shown name: earlier programs and other languages
    // let them through) comes back under a free name, and stays the one in use. A board of a
    // kind this program does not know is of the first board's kind, with all else it keeps.
    void read(QSettings& file);
    void write(QSettings& file) const;
    // The user's boards that the last read found of a kind it does not know, by the names they
    // have now: the windows tell the user.
    QStringList boardsOfUnknownKind() const { return m_unknownKinds; }

signals:
    void boardsChanged();
    void currentChanged();

private:
    QList<tags::Board> m_boards;
    std::string m_inUse;  // the name of the board in use; empty when none is kept
    QStringList m_unknownKinds;
};

}  // namespace config
