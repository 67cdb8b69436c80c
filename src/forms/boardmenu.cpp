#include "forms/boardmenu.h"

#include "forms/boarddialog.h"
#include "settings/boardlist.h"
#include "widgets/platform.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include <tuple>
#include <type_traits>

namespace forms {

namespace {

// The items for the built-in boards, in their order: their names, with the menu's access keys.
struct BoardItem {
    const char* name;
    const char* caption;
};
constexpr BoardItem kBuiltInBoardItems[] = {
    {"BoardFontHtml", QT_TRANSLATE_NOOP("forms::MainWindow", "HTML（font タグ）(&H)")},
    {"BoardSpanHtml", QT_TRANSLATE_NOOP("forms::MainWindow", "HTML（span タグ）(&S)")},
    {"BoardBBCodePercent", QT_TRANSLATE_NOOP("forms::MainWindow", "BBCode（サイズは %）(&P)")},
    {"BoardBBCodeLevel", QT_TRANSLATE_NOOP("forms::MainWindow", "BBCode（サイズは 1〜7）(&L)")},
    {"BoardPlain", QT_TRANSLATE_NOOP("forms::MainWindow", "タグなし（2ちゃんねる型）(&N)")},
    {"BoardPhpBB", QT_TRANSLATE_NOOP("forms::MainWindow", "phpBB(&B)")},
    {"BoardMyBB", QT_TRANSLATE_NOOP("forms::MainWindow", "MyBB(&M)")},
    {"BoardSMF", QT_TRANSLATE_NOOP("forms::MainWindow", "SMF(&F)")},
};
constexpr int kBuiltInCount = int(std::size(kBuiltInBoardItems));
// One item a built-in board: the user's boards are numbered after them.
static_assert(std::size(kBuiltInBoardItems) ==
              std::tuple_size_v<std::remove_cvref_t<decltype(tags::builtInBoards())>>);

QString translated(const char* caption)
{
    return QCoreApplication::translate("forms::MainWindow", caption);
}

}  // namespace

BoardMenu::BoardMenu(QMenu* menu, config::BoardList& boards, QWidget* window)
    : QObject(menu), m_menu(menu), m_boards(boards), m_window(window)
{
    fill();
    // A change of the boards may change the one in use: its name or its limits.
    connect(&m_boards, &config::BoardList::boardsChanged, this,
            widgets::guarded(m_window, [this] { fill(); }));
    connect(&m_boards, &config::BoardList::currentChanged, this,
            widgets::guarded(m_window, [this] { checkCurrent(); }));
}

void BoardMenu::fill()
{
    // The old items go later: the settings item that asked for the new list is still at work.
    for (QObject* old : m_menu->findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly))
        old->deleteLater();
    for (QAction* old : m_menu->actions()) {
        m_menu->removeAction(old);
        old->setObjectName(QString());
        old->deleteLater();
    }
    auto* group = new QActionGroup(m_menu);
    const QList<tags::Board> boards = m_boards.boards();
    for (int i = 0; i < boards.size(); ++i) {
        if (i == kBuiltInCount)
            m_menu->addSeparator()->setObjectName(QStringLiteral("BoardUserSeparator"));
        QAction* action = nullptr;
        if (i < kBuiltInCount) {
            action = m_menu->addAction(translated(kBuiltInBoardItems[i].caption));
            action->setObjectName(QLatin1String(kBuiltInBoardItems[i].name));
        } else {
            // A user's name is shown as typed: an ampersand in it is no shortcut.
            action = m_menu->addAction(
                QString::fromStdString(boards[i].name).replace(u'&', QStringLiteral("&&")));
            action->setObjectName(QStringLiteral("BoardUser%1").arg(i - kBuiltInCount + 1));
        }
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this,
                widgets::guarded(m_window, [this, i] { m_boards.setCurrentIndex(i); }));
    }
    m_menu->addSeparator()->setObjectName(QStringLiteral("BoardSettingsSeparator"));
    QAction* settings = m_menu->addAction(translated(QT_TRANSLATE_NOOP("forms::MainWindow", "掲示板の設定(&E)...")));
    settings->setObjectName(QStringLiteral("BoardSettings"));
    connect(settings, &QAction::triggered, this, widgets::guarded(m_window, [this] { editBoards(); }));
    checkCurrent();
}

void BoardMenu::checkCurrent()
{
    const int current = m_boards.currentIndex();
    int index = 0;
    for (QAction* item : m_menu->actions())
        if (item->isCheckable())
            item->setChecked(index++ == current);
}

void BoardMenu::editBoards()
{
    BoardDialog dialog(m_boards.boards(), m_boards.currentIndex(), m_window);
    if (widgets::execModal(dialog) == QDialog::Accepted)
        m_boards.setBoards(dialog.boards(), dialog.boardInUse());
}

}  // namespace forms
