#include "forms/mainwindow.h"

#include "forms/boardmenu.h"
#include "forms/colorchoice.h"
#include "forms/editcommands.h"
#include "forms/exportcommand.h"
#include "forms/complexpage.h"
#include "forms/post/composepage.h"
#include "forms/gradientpage.h"
#include "forms/kepteditarea.h"
#include "forms/post/keptpost.h"
#include "settings/boardlist.h"
#include "settings/keptsettings.h"
#include "forms/layouts.h"
#include "forms/linkpage.h"
#include "forms/previewwindow.h"
#include "forms/stringpage.h"
#include "forms/settingsmessage.h"
#include "forms/windowplace.h"

#include "widgets/builder.h"
#include "widgets/eventhook.h"
#include "widgets/keyboardaccess.h"
#include "widgets/platform.h"

#include <QAction>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMenuBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

namespace forms {

namespace {

// The maker's home page, opened by Help > "mirsaホームページへ".
constexpr const char* kHomePage = "http://www.mirsa.co.jp/";

// The pages in the order of their tabs, each with its tab caption and its Page menu item.
struct PageRow {
    const char* caption;
    const char* menuItem;      // the item's object name
    const char* menuCaption;
};
constexpr PageRow kPageRows[] = {
    {QT_TRANSLATE_NOOP("forms::MainWindow", " 文字列タグ "), "N4", QT_TRANSLATE_NOOP("forms::MainWindow", "文字列タグ(&A)")},
    {QT_TRANSLATE_NOOP("forms::MainWindow", " リンクタグ "), "N5", QT_TRANSLATE_NOOP("forms::MainWindow", "リンクタグ(&B)")},
    {QT_TRANSLATE_NOOP("forms::MainWindow", " 複雑なタグ "), "N6", QT_TRANSLATE_NOOP("forms::MainWindow", "複雑なタグ(&C)")},
    {QT_TRANSLATE_NOOP("forms::MainWindow", " グラデーション "), "ShowGradientPage", QT_TRANSLATE_NOOP("forms::MainWindow", "グラデーション(&D)")},
    {QT_TRANSLATE_NOOP("forms::MainWindow", " 投稿文 "), "ShowComposePage", QT_TRANSLATE_NOOP("forms::MainWindow", "投稿文(&E)")},
};

// Qt hands the focus to the page it shows only when the field focused there last can still
// take it; when it cannot (disabled or hidden since), the focus stays on the page Qt hides, and
// keys would go into a field the user cannot see. Then the shown page's first field that takes
// Tab gets it, else the tab bar.
void keepFocusOnShownPage(QTabWidget* pages)
{
    const QWidget* focused = pages->window()->focusWidget();
    if (!focused || focused->isVisible())
        return;
    QWidget* page = pages->currentWidget();
    for (QWidget* next = page->nextInFocusChain(); next != page; next = next->nextInFocusChain())
        if (page->isAncestorOf(next) && next->isVisible() && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    pages->setFocus(Qt::TabFocusReason);
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : MainWindow(nullptr, parent)
{
}

MainWindow::MainWindow(config::KeptSettings& settings, QWidget* parent)
    : MainWindow(&settings, parent)
{
}

MainWindow::MainWindow(config::KeptSettings* settings, QWidget* parent)
    : QMainWindow(parent),
      m_runOnlySettings(settings ? nullptr : std::make_unique<config::KeptSettings>()),
      m_settings(settings ? *settings : *m_runOnlySettings),
      m_boardList(&m_settings.boardList()),
      m_editCommands(new EditCommands(this)),
      m_exportCommand(new ExportCommand(this, m_settings))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(widgets::kApplicationTitle));
    setFont(widgets::designFont(widgets::kPGothic, 12));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form1Client"));
    setCentralWidget(client);

    const widgets::Controls controls(widgets::buildControls(client, pageControlLayout()));
    m_pages = controls.get<QTabWidget>("PageControl1");

    // Every page is a tab from the start; only the first one's controls are built with the
    // window, the others' right after its first paint.
    const auto choose = [this](const QColor& initial) { return chooseColor(initial); };
    m_stringPage = new StringPage(choose, copyToClipboard, m_pages);
    m_linkPage = new LinkPage(copyToClipboard, m_pages);
    m_complexPage = new ComplexPage(copyToClipboard, m_pages);
    m_gradientPage = new GradientPage(choose, m_settings, copyToClipboard, m_pages);
    m_composePage = new ComposePage(choose, copyToClipboard, m_pages);
    // The post page's gradient is the gradient page's, as it stands.
    connect(m_gradientPage, &GradientPage::ruleChanged, m_composePage,
            widgets::guarded(this, [this](const tags::GradientInput& rule) { m_composePage->setGradient(rule); }));
    for (std::size_t i = 0; i < std::size(kPageRows); ++i)
        addPage(pages()[i], kPageRows[i].caption);
    m_stringPage->ensureBuilt();
    widgets::afterFirstPaint(this, [this] { buildLaterPages(); });
    createMenus();
    connect(m_pages, &QTabWidget::currentChanged, this,
            widgets::guarded(this, [this] { keepFocusOnShownPage(m_pages); }));
    useCurrentBoard();
    useKeyboardAccess();
    widgets::centreWhenFirstShown(this);

    // The page control is the whole client area below the menu bar.
    const QSize pageArea = m_pages->size();
    setFixedSize(pageArea.width(), pageArea.height() + menuBar()->sizeHint().height());

    tellFirstFailedWrite(this, m_settings);
    tellBoardsOfUnknownKind(this, *m_boardList);
    if (const QString folder = config::keptFilesFolder(m_settings); !folder.isEmpty()) {
        m_keptEditArea = std::make_unique<KeptEditArea>(*m_complexPage, folder, this);
        m_keptPost = std::make_unique<KeptPost>(*m_composePage, folder, this);
    }
    keepWindowPlace(this, m_settings, config::KeptWindow::Main);
    // The preview opens again with the main window if it was open when the program ended.
    if (m_settings.previewOpen())
        QTimer::singleShot(0, this, widgets::guarded(this, [this] {
            if (isVisible())
                showOrHidePreview(true);
        }));
}

// The controls go first, while the window is whole: a field that loses the focus as it is
// destroyed still reaches the window's focus tracking.
MainWindow::~MainWindow()
{
    // They write what the edit area and the post still hold.
    m_keptEditArea.reset();
    m_keptPost.reset();
    delete centralWidget();
}

QMenu* MainWindow::addMenu(const char* name, const char* caption)
{
    QMenu* menu = menuBar()->addMenu(tr(caption));
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name) + QLatin1String("Action"));
    return menu;
}

QAction* MainWindow::addAction(QMenu* menu, const char* name, const char* caption,
                               void (MainWindow::*command)())
{
    QAction* action = menu->addAction(tr(caption));
    action->setObjectName(QLatin1String(name));
    if (command)
        widgets::connectGuarded(action, &QAction::triggered, this, command);
    return action;
}

void MainWindow::createMenus()
{
    QMenu* file = addMenu("File1", QT_TR_NOOP("ファイル(&F)"));
    m_exportAction = addAction(file, "N7", QT_TR_NOOP("編集エリアの内容書き出し(&S)..."), &MainWindow::exportEditArea);
    m_exitAction = addAction(file, "Exit1", QT_TR_NOOP("終了(&X)"));
    connect(m_exitAction, &QAction::triggered, this, widgets::guarded(this, [this] { close(); }));

    QMenu* edit = addMenu("Edit2", QT_TR_NOOP("編集(&E)"));
    m_cutAction = addAction(edit, "Cut1", QT_TR_NOOP("切り取り(&T)"));
    m_copyAction = addAction(edit, "Copy1", QT_TR_NOOP("コピー(&C)"));
    m_pasteAction = addAction(edit, "Paste1", QT_TR_NOOP("貼り付け(&P)"));
    m_deleteAction = addAction(edit, "Delete1", QT_TR_NOOP("削除(&L)"));
    const std::pair<QAction*, void (EditCommands::*)()> editItems[] = {
        {m_cutAction, &EditCommands::cut},
        {m_copyAction, &EditCommands::copy},
        {m_pasteAction, &EditCommands::paste},
        {m_deleteAction, &EditCommands::deleteSelection},
    };
    for (const auto& [action, command] : editItems)
        connect(action, &QAction::triggered, m_editCommands,
                widgets::guarded(this, [commands = m_editCommands, command] { (commands->*command)(); }));
    connect(m_editCommands, &EditCommands::copied, this,
            widgets::guarded(this, [this](const QString& text) { noteCopied(text); }));

    QMenu* reset = addMenu("C1", QT_TR_NOOP("リセット(&R)"));
    m_resetAction = addAction(reset, "N3", QT_TR_NOOP("アクティブページをリセット(&A)"), &MainWindow::resetCurrentPage);

    QMenu* pages = addMenu("N2", QT_TR_NOOP("ページ移動(&M)"));
    for (int page = 0; page < int(std::size(kPageRows)); ++page) {
        QAction* action = addAction(pages, kPageRows[page].menuItem, kPageRows[page].menuCaption);
        connect(action, &QAction::triggered, this,
                widgets::guarded(this, [this, page] { m_pages->setCurrentIndex(page); }));
        m_pageActions[std::size_t(page)] = action;
    }

    QMenu* view = addMenu("View1", QT_TR_NOOP("表示(&V)"));
    m_showPreview = addAction(view, "ShowPreview", QT_TR_NOOP("プレビュー(&P)"));
    m_showPreview->setCheckable(true);
    connect(m_showPreview, &QAction::triggered, this,
            widgets::guarded(this, [this](bool checked) { showOrHidePreview(checked); }));
    m_fullKeyboardAccess = addAction(view, "FullKeyboardAccess", QT_TR_NOOP("キーボードですべて操作(&K)"));
    m_fullKeyboardAccess->setCheckable(true);
    m_fullKeyboardAccess->setChecked(m_settings.fullKeyboardAccess());
    connect(m_fullKeyboardAccess, &QAction::triggered, this,
            widgets::guarded(this, [this](bool checked) {
                m_settings.setFullKeyboardAccess(checked);
                useKeyboardAccess();
            }));

    new BoardMenu(addMenu("Board1", QT_TR_NOOP("掲示板(&B)")), *m_boardList, this);
    // A change of the boards may change the one in use: its name or its limits.
    for (auto changed : {&config::BoardList::boardsChanged, &config::BoardList::currentChanged})
        connect(m_boardList, changed, this, widgets::guarded(this, [this] { useCurrentBoard(); }));

    QMenu* help = addMenu("Help1", QT_TR_NOOP("ヘルプ(&H)"));
    m_usageAction = addAction(help, "Tutorial1", QT_TR_NOOP("使い方(&C)"), &MainWindow::showUsage);
    m_versionAction = addAction(help, "N1", QT_TR_NOOP("バージョン情報(&A)..."), &MainWindow::showVersion);
    help->addSeparator()->setObjectName(QStringLiteral("N9"));
    m_homePageAction = addAction(help, "N8", QT_TR_NOOP("mirsaホームページへ"), &MainWindow::openHomePage);
}

// The pages and the preview write for the board in use.
void MainWindow::useCurrentBoard()
{
    const tags::Board board = m_boardList->current();
    for (TagPage* page : pages())
        page->setBoard(board);
    if (m_preview)
        m_preview->setBoard(board);
}

// The pages behind the first tab; nothing for those built already.
void MainWindow::buildLaterPages()
{
    for (TagPage* page : pages())
        page->ensureBuilt();
}

// A page's tab, and what the window keeps of the page: its copies and, once its controls are
// built, their place in the keyboard's order and its numbered text fields for the Edit menu.
void MainWindow::addPage(TagPage* page, const char* caption)
{
    m_pages->addTab(page, tr(caption));
    connect(page, &TagPage::copiedToClipboard, this,
            widgets::guarded(this, [this](const QString& text) { noteCopied(text); }));
    connect(page, &TagPage::built, this, widgets::guarded(this, [this, page] { usePageControls(page); }));
}

void MainWindow::usePageControls(TagPage* page)
{
    auto* access = new widgets::KeyboardAccess(page, widgets::KeyboardAccess::Order::Reading);
    access->setFull(m_settings.fullKeyboardAccess());
    m_keyboardAccess.append(access);
    m_editCommands->trackNumberedFields(page);
}

std::array<TagPage*, 5> MainWindow::pages() const
{
    return {m_stringPage, m_linkPage, m_complexPage, m_gradientPage, m_composePage};
}

// The program ends with the main window: the other windows close with it.
void MainWindow::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    m_closing = true;
    for (QWidget* window : {static_cast<QWidget*>(m_usageWindow.get()),
                            static_cast<QWidget*>(m_versionWindow.get()),
                            static_cast<QWidget*>(m_preview)})
        if (window && window->isVisible())
            window->close();
    m_settings.write();  // the places the windows were closed in
    if (m_keptEditArea)
        m_keptEditArea->writeNow();
    if (m_keptPost)
        m_keptPost->writeNow();
}

UsageWindow* MainWindow::usageWindow()
{
    if (!m_usageWindow) {
        m_usageWindow = std::make_unique<UsageWindow>();
        keepWindowPlace(m_usageWindow.get(), m_settings, config::KeptWindow::Usage);
    }
    return m_usageWindow.get();
}

VersionWindow* MainWindow::versionWindow()
{
    if (!m_versionWindow)
        m_versionWindow = std::make_unique<VersionWindow>();
    return m_versionWindow.get();
}

QColorDialog* MainWindow::colorDialog()
{
    if (!m_colorDialog) {
        m_colorDialog = new QColorDialog(Qt::black, this);
        m_colorDialog->setObjectName(QStringLiteral("ColorDialog1"));
        m_colorDialog->setOption(QColorDialog::DontUseNativeDialog);
    }
    return m_colorDialog;
}

std::optional<QColor> MainWindow::chooseColor(const QColor& initial)
{
    return forms::chooseColor(*colorDialog(), m_settings, initial);
}

QFileDialog* MainWindow::saveDialog()
{
    return m_exportCommand->saveDialog(m_boardList->current().dialect);
}

// The preview shows the last text the program put on the clipboard. A page's copy of an empty
// tag puts nothing there: the clipboard keeps its text, and so does the preview.
void MainWindow::noteCopied(const QString& text)
{
    if (text.isEmpty())
        return;
    m_lastCopied = text;
    if (m_preview)
        m_preview->setClipText(text);
}

PreviewWindow* MainWindow::previewWindow()
{
    if (!m_preview) {
        m_complexPage->ensureBuilt();
        m_preview = new PreviewWindow(this);
        m_preview->setClipText(m_lastCopied);
        m_preview->watchEditArea(m_complexPage->editArea());
        m_preview->showPost(m_composePage->picture());
        connect(m_composePage, &ComposePage::postChanged, m_preview,
                widgets::guarded(m_preview, [preview = m_preview](const PostPicturePtr& picture) {
                    preview->showPost(picture);
                }));
        connect(m_preview, &PreviewWindow::visibilityChanged, m_showPreview, &QAction::setChecked);
        // Whether it is open is kept as the user leaves it, not as the program's end closes it.
        connect(m_preview, &PreviewWindow::visibilityChanged, this, [this](bool visible) {
            if (!m_closing)
                m_settings.setPreviewOpen(visible);
        });
        // The board's limits and the page colour are the user's, kept between runs.
        m_preview->setDark(m_settings.previewDark());
        // The limits shown are the board's in use, and a change there is kept for that board.
        m_preview->setBoard(m_boardList->current());
        connect(m_preview, &PreviewWindow::limitsChanged, this,
                widgets::guarded(this, [this](int bytes, int lines) {
                    m_boardList->setLimits(m_boardList->currentIndex(), bytes, lines);
                }));
        connect(m_preview, &PreviewWindow::darkChanged, &m_settings, &config::KeptSettings::setPreviewDark);
        keepWindowPlace(m_preview, m_settings, config::KeptWindow::Preview);
        m_keyboardAccess.append(
            new widgets::KeyboardAccess(m_preview, widgets::KeyboardAccess::Order::Kept));
        useKeyboardAccess();
    }
    return m_preview;
}

// Off, Tab goes between the texts only, as it always has; on, through every control.
void MainWindow::useKeyboardAccess()
{
    for (widgets::KeyboardAccess* access : std::as_const(m_keyboardAccess))
        access->setFull(m_settings.fullKeyboardAccess());
}

void MainWindow::showOrHidePreview(bool show)
{
    if (show) {
        PreviewWindow* preview = previewWindow();
        preview->show();
        preview->raise();
    } else if (m_preview) {
        m_preview->hide();
    }
}

void MainWindow::resetCurrentPage()
{
    TagPage* page = pages().at(std::size_t(std::max(m_pages->currentIndex(), 0)));
    page->ensureBuilt();
    page->reset();
}

void MainWindow::exportEditArea()
{
    m_complexPage->ensureBuilt();
    m_exportCommand->exportEditArea(*m_complexPage->editArea(), m_boardList->current());
}

// Not modal: the main window stays usable. A second call brings the one window to the front.
void MainWindow::showUsage()
{
    UsageWindow* usage = usageWindow();
    usage->show();
    usage->raise();
    usage->activateWindow();
}

void MainWindow::showVersion()
{
    widgets::execModal(*versionWindow());
}

// The browser is the desktop's business: when nothing can open the address, nothing is said.
void MainWindow::openHomePage()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kHomePage)));
}

int MainWindow::focusedFieldNumber() const
{
    return m_editCommands->focusedFieldNumber();
}

}  // namespace forms
