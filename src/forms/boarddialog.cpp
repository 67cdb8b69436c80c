// Stand-in until the board dialog lands.
#include "forms/boarddialog.h"

namespace forms {

BoardDialog::BoardDialog(const QList<tags::Board>& boards, int boardInUse, QWidget* parent)
    : QDialog(parent), m_boards(boards), m_boardInUse(boardInUse)
{
    setObjectName(QStringLiteral("BoardDialog"));
}

}  // namespace forms
