#pragma once
// The Board menu: the built-in boards, the user's in their order, and the boards' settings
// dialog; the board in use is checked, and choosing one makes it the board in use.

#include <QObject>

class QMenu;
class QWidget;
namespace config {
class BoardList;
}

namespace forms {

class BoardMenu final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BoardMenu)

public:
    // Fills menu from boards and keeps it up to date; the settings dialog opens over window.
    BoardMenu(QMenu* menu, config::BoardList& boards, QWidget* window);

private:
    void fill();
    void checkCurrent();
    void editBoards();

    QMenu* m_menu;
    config::BoardList& m_boards;
    QWidget* m_window;
};

}  // namespace forms
