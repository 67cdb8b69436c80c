// Stand-in until the board dialog lands.
#pragma once

#include "tags/board.h"

#include <QDialog>
#include <QList>

namespace forms {

class BoardDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BoardDialog)

public:
    BoardDialog(const QList<tags::Board>& boards, int boardInUse, QWidget* parent = nullptr);

    QList<tags::Board> boards() const { return m_boards; }
    int boardInUse() const { return m_boardInUse; }

private:
    QList<tags::Board> m_boards;
    int m_boardInUse;
};

}  // namespace forms
