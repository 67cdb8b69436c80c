#pragma once
// The boards the program can write for: the five built-in ones with their limits, then the
// user's own, and the one in use. All of it is kept in the settings; the board in use is kept
// by name, and a name no board has any more gives the first board.

#include "tags/board.h"

#include <QList>
#include <QObject>

namespace config {

class KeptSettings;

// A board's name as the windows show it: a built-in board's in the program's language, a user's
// as typed. The settings keep the name itself.
QString shownBoardName(const std::string& name);

class BoardList final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BoardList)

public:
    // The settings must outlive the list.
    explicit BoardList(KeptSettings& settings, QObject* parent = nullptr);

    QList<tags::Board> boards() const;
    int currentIndex() const;
    tags::Board current() const;
    // An index outside the list changes nothing.
    void setCurrentIndex(int index);
    // The limits of one board, each brought into the kept range (0: no limit).
    void setLimits(int index, int bytes, int lines);
    // The list as the board dialog gives it back: the first five give the built-in boards'
    // limits (nothing else of theirs changes), the rest are the user's boards. False, and
    // nothing changes, when there are fewer than five, a name is not sound or comes twice, or
    // there are more user boards than are kept. inUse outside the list gives the first board.
    bool setBoards(const QList<tags::Board>& all, int inUse);

signals:
    void boardsChanged();
    void currentChanged();

private:
    KeptSettings& m_settings;
};

}  // namespace config
