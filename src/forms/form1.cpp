/*
 * Builds the main window from layout tables and a menu table, then joins menu actions to handlers.
 * The constructor first creates the controls and indexes them by object name in m_byName;
 * buildMenu adds the menu items to the same index, and connectHandlers, field and the page
 * handlers look their objects up there. So controls and menu must exist before handlers are
 * connected, and the window is sized last, from the page control and the menu bar. The two dialogs
 * are made on first request and then reused, and closing this window takes the other visible
 * windows with it.
 */
#include "forms/form1.h"

#include "forms/layouts.h"
#include "platform/platform.h"
#include "platform/savedialog.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabWidget>

#include <vector>

namespace {

// The menu bar: a menu row (item null) followed by its items. "-" is a separator.
struct MenuRow {
    // On an item row this only documents the owner: buildMenu puts the item under the last menu
    // row above it, so row order decides the placement.
    const char* menu;
    const char* item;
    const char* caption;
};
constexpr MenuRow kMenuRows[] = {
    {"File1", nullptr, "ファイル(&F)"},
    {"File1", "N7", "編集エリアの内容書き出し(&S)..."},
    {"File1", "Exit1", "終了(&X)"},
    {"Edit2", nullptr, "編集(&E)"},
    {"Edit2", "Cut1", "切り取り(&T)"},
    {"Edit2", "Copy1", "コピー(&C)"},
    {"Edit2", "Paste1", "貼り付け(&P)"},
    {"Edit2", "Delete1", "削除(&L)"},
    {"C1", nullptr, "リセット(&R)"},
    {"C1", "N3", "アクティブページをリセット(&A)"},
    {"N2", nullptr, "ページ移動(&M)"},
    {"N2", "N4", "文字列タグ(&A)"},
    {"N2", "N5", "リンクタグ(&B)"},
    {"N2", "N6", "複雑なタグ(&C)"},
    {"Help1", nullptr, "ヘルプ(&H)"},
    {"Help1", "Tutorial1", "使い方(&C)"},
    {"Help1", "N1", "バージョン情報(&A)..."},
    {"Help1", "N9", "-"},
    {"Help1", "N8", "mirsaホームページへ"},
};

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(platform::kApplicationTitle));
    setFont(platform::designFont(platform::kPGothic, 12));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form1Client"));
    setCentralWidget(client);

    // The parts are joined into one list so that a single call builds them all; their order here
    // becomes the order of components().
    std::vector<platform::ControlSpec> definition;
    for (auto part : {forms::constantsLayout(), forms::pagesLayout(), forms::stringPageLayout(),
                      forms::linkPageLayout(), forms::complexPageLayout(),
                      forms::workingFieldsLayout()})
        definition.insert(definition.end(), part.begin(), part.end());
    m_components = platform::buildControls(client, definition);
    // Object names must be unique across controls and menu items, because a later insert under the
    // same name replaces the earlier entry.
    for (QObject* component : std::as_const(m_components))
        m_byName.insert(component->objectName(), component);
    for (auto order : {forms::stringPageTabOrder(), forms::linkPageTabOrder(),
                       forms::complexPageTabOrder()})
        platform::setTabOrder(client, order);

    buildMenu();
    setupStringPage();
    setupLinkPage();
    setupComplexPage();
    setupMenuCommands();
    setupHelpMenu();
    FormCreate();
}

// The controls go first, while the window is whole: a field that loses the focus as it is
// destroyed still reaches the window's focus tracking.
TForm1::~TForm1()
{
    delete centralWidget();
}

// The table must begin with a menu row, since an item row uses the menu made before it.
void TForm1::buildMenu()
{
    QMenu* menu = nullptr;
    for (const MenuRow& row : kMenuRows) {
        const QString caption = QString::fromUtf8(row.caption);
        if (!row.item) {
            menu = menuBar()->addMenu(caption);
            menu->setObjectName(QString::fromLatin1(row.menu));
            // The menu's own action gets a distinct name, such as File1Action for File1, so a
            // search by object name can tell the two apart.
            menu->menuAction()->setObjectName(QString::fromLatin1(row.menu) + "Action");
            continue;
        }
        QAction* action = caption == QLatin1String("-") ? menu->addSeparator()
                                                        : menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(row.item));
        m_byName.insert(action->objectName(), action);
    }
    // Runs after the loop because the handlers are attached to actions found through m_byName.
    connectHandlers<QAction>({{"Exit1", &TForm1::Exit1Click},
                              {"N4", &TForm1::N4Click},
                              {"N5", &TForm1::N5Click},
                              {"N6", &TForm1::N6Click}},
                             &QAction::triggered);
}

void TForm1::FormCreate()
{
    CopyOrderMode = false;
    // The page control is the whole client area below the menu bar; the working fields that
    // the definition places right of it stay hidden.
    const QSize pages = ctl<QWidget>("PageControl1")->size();
    // The menu must already be filled, as its size hint depends on its entries; the hint is used
    // because the bar has not been laid out before the first show.
    setFixedSize(pages.width(), pages.height() + menuBar()->sizeHint().height());
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Show events also arrive when the window is shown again, and centring then would undo a move
    // by the user.
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    platform::centreOnScreen(this);
}

// The window owns the dialog as its parent, and every call returns the same one, so settings
// changed by one caller are still there for the next.
QColorDialog* TForm1::colorDialog()
{
    if (!m_colorDialog) {
        m_colorDialog = new QColorDialog(Qt::black, this);
        m_colorDialog->setObjectName(QStringLiteral("ColorDialog1"));
        m_colorDialog->setOption(QColorDialog::DontUseNativeDialog);
    }
    return m_colorDialog;
}

QFileDialog* TForm1::saveDialog()
{
    if (!m_saveDialog) {
        m_saveDialog = new platform::SaveDialog(this, QStringLiteral("html書き出し"));
        m_saveDialog->setObjectName(QStringLiteral("SaveDialog1"));
        // Set before the other properties, because Qt may otherwise apply them to a native dialog
        // first.
        m_saveDialog->setOption(QFileDialog::DontUseNativeDialog);
        m_saveDialog->setAcceptMode(QFileDialog::AcceptSave);
        m_saveDialog->setFileMode(QFileDialog::AnyFile);
        m_saveDialog->setNameFilter(QStringLiteral("htmlﾌｧｲﾙ(*.html)"));
        // A name typed without an extension gets this one: "page" becomes "page.html".
        m_saveDialog->setDefaultSuffix(QStringLiteral("html"));
        m_saveDialog->selectFile(QStringLiteral("*.html"));
        m_saveDialog->setSizeGripEnabled(true);
    }
    return m_saveDialog;
}

// The name must be that of a line edit: ctl gives null for an unknown name or another class, and
// fieldText and setFieldText use the result unchecked.
QLineEdit* TForm1::field(const QString& name) const
{
    return ctl<QLineEdit>(name);
}

QString TForm1::fieldText(const QString& name) const
{
    return field(name)->text();
}

void TForm1::setFieldText(const QString& name, const QString& text)
{
    field(name)->setText(text);
}

QString TForm1::caption(const QString& labelName) const
{
    return ctl<QLabel>(labelName)->text();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The program ends with the main window: the other windows close with it.
    QMainWindow::closeEvent(event);
    // A refused close leaves the other windows open as well.
    if (!event->isAccepted())
        return;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible())
            window->close();
}

void TForm1::Exit1Click()
{
    // Goes through closeEvent, so the menu command ends the program the same way as the title bar
    // does.
    close();
}

void TForm1::N4Click()
{
    // The index is the page's position in the tab widget, so N4Click, N5Click and N6Click depend
    // on the order of the tabs.
    ctl<QTabWidget>("PageControl1")->setCurrentIndex(0);
}

void TForm1::N5Click()
{
    ctl<QTabWidget>("PageControl1")->setCurrentIndex(1);
}

void TForm1::N6Click()
{
    ctl<QTabWidget>("PageControl1")->setCurrentIndex(2);
}
