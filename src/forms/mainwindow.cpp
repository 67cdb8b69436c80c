#include "forms/mainwindow.h"

#include "forms/boarddialog.h"
#include "forms/colorchoice.h"
#include "forms/complexpage.h"
#include "forms/editareaexport.h"
#include "forms/gradientpage.h"
#include "settings/boardlist.h"
#include "text/encoder.h"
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
#include "widgets/savedialog.h"
#include "widgets/textappend.h"
#include "widgets/textarea.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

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
    {QT_TRANSLATE_NOOP("MainWindow", " 文字列タグ "), "N4", QT_TRANSLATE_NOOP("MainWindow", "文字列タグ(&A)")},
    {QT_TRANSLATE_NOOP("MainWindow", " リンクタグ "), "N5", QT_TRANSLATE_NOOP("MainWindow", "リンクタグ(&B)")},
    {QT_TRANSLATE_NOOP("MainWindow", " 複雑なタグ "), "N6", QT_TRANSLATE_NOOP("MainWindow", "複雑なタグ(&C)")},
    {QT_TRANSLATE_NOOP("MainWindow", " グラデーション "), "ShowGradientPage", QT_TRANSLATE_NOOP("MainWindow", "グラデーション(&D)")},
};

// The Board menu's items for the built-in boards, in their order.
struct BoardItem {
    const char* name;
    const char* caption;
};
constexpr BoardItem kBuiltInBoardItems[] = {
    {"BoardFontHtml", QT_TRANSLATE_NOOP("MainWindow", "HTML（font タグ）(&H)")},
    {"BoardSpanHtml", QT_TRANSLATE_NOOP("MainWindow", "HTML（span タグ）(&S)")},
    {"BoardBBCodePercent", QT_TRANSLATE_NOOP("MainWindow", "BBCode（サイズは %）(&P)")},
    {"BoardBBCodeLevel", QT_TRANSLATE_NOOP("MainWindow", "BBCode（サイズは 1〜7）(&L)")},
    {"BoardPlain", QT_TRANSLATE_NOOP("MainWindow", "タグなし（2ちゃんねる型）(&N)")},
};

// Focus that goes to a menu, a popup or another window has not left the field: the Edit menu
// acts on it and its selection afterwards.
bool staysInField(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

bool isTextField(const QObject* object)
{
    return qobject_cast<const QLineEdit*>(object) || qobject_cast<const QPlainTextEdit*>(object);
}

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

// The suffix of a file type of the save dialog, "htmlﾌｧｲﾙ(*.html)" giving "html".
QString suffixOf(const QString& type)
{
    return type.contains(QLatin1String("*.txt")) ? QStringLiteral("txt") : QStringLiteral("html");
}

// A field that shows nothing yet (appends or a paste still under way) is completed before the
// Edit menu acts on it.
void completeText(QPlainTextEdit* field)
{
    widgets::finishPaste(field);
    widgets::finishAppends(field);
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : MainWindow(nullptr, PageBuilding::WithWindow, parent)
{
}

MainWindow::MainWindow(config::KeptSettings& settings, QWidget* parent)
    : MainWindow(&settings, PageBuilding::WithWindow, parent)
{
}

MainWindow::MainWindow(config::KeptSettings& settings, PageBuilding building, QWidget* parent)
    : MainWindow(&settings, building, parent)
{
}

MainWindow::MainWindow(config::KeptSettings* settings, PageBuilding building, QWidget* parent)
    : QMainWindow(parent),
      m_runOnlySettings(settings ? nullptr : std::make_unique<config::KeptSettings>()),
      m_settings(settings ? *settings : *m_runOnlySettings),
      m_boardList(&m_settings.boardList())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(widgets::kApplicationTitle));
    setFont(widgets::designFont(widgets::kPGothic, 12));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form1Client"));
    setCentralWidget(client);

    const widgets::Controls controls(widgets::buildControls(client, forms::pageControlLayout()));
    m_pages = controls.get<QTabWidget>("PageControl1");

    // Each page is built inside the page control, so that its texts are laid out once, in the
    // control's fonts, not first in the application's.
    m_stringPage = new StringPage([this](const QColor& initial) { return chooseColor(initial); },
                                  forms::copyToClipboard, m_pages);
    m_pages->addTab(m_stringPage, tr(kPageRows[0].caption));
    addPage(m_stringPage);
    if (building == PageBuilding::WithWindow) {
        buildLaterPages();
    } else {
        // Empty tabs stand in for the later pages until they are built into them.
        for (std::size_t i = 1; i < m_pageHolders.size(); ++i) {
            m_pageHolders[i] = new QWidget;
            auto* layout = new QVBoxLayout(m_pageHolders[i]);
            layout->setContentsMargins(0, 0, 0, 0);
            m_pages->addTab(m_pageHolders[i], tr(kPageRows[i].caption));
        }
        widgets::afterFirstPaint(this, [this] { buildLaterPages(); });
    }
    createMenus();
    connect(m_pages, &QTabWidget::currentChanged, this, widgets::guarded(this, [this] {
                buildLaterPages();  // a page shown before the first paint
                keepFocusOnShownPage(m_pages);
            }));
    useCurrentBoard();
    useKeyboardAccess();
    widgets::centreWhenFirstShown(this);

    // The page control is the whole client area below the menu bar.
    const QSize pageArea = m_pages->size();
    setFixedSize(pageArea.width(), pageArea.height() + menuBar()->sizeHint().height());

    forms::tellFirstFailedWrite(this, m_settings);
    forms::keepWindowPlace(this, m_settings, config::KeptWindow::Main);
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
    m_cutAction = addAction(edit, "Cut1", QT_TR_NOOP("切り取り(&T)"), &MainWindow::cutSelection);
    m_copyAction = addAction(edit, "Copy1", QT_TR_NOOP("コピー(&C)"), &MainWindow::copySelection);
    m_pasteAction = addAction(edit, "Paste1", QT_TR_NOOP("貼り付け(&P)"), &MainWindow::pasteClipboard);
    m_deleteAction = addAction(edit, "Delete1", QT_TR_NOOP("削除(&L)"), &MainWindow::deleteSelection);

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

    m_boardMenu = addMenu("Board1", QT_TR_NOOP("掲示板(&B)"));
    fillBoardMenu();
    // A change of the boards may change the one in use: its name or its limits.
    connect(m_boardList, &config::BoardList::boardsChanged, this, widgets::guarded(this, [this] {
                fillBoardMenu();
                useCurrentBoard();
            }));
    connect(m_boardList, &config::BoardList::currentChanged, this,
            widgets::guarded(this, [this] { useCurrentBoard(); }));

    QMenu* help = addMenu("Help1", QT_TR_NOOP("ヘルプ(&H)"));
    m_usageAction = addAction(help, "Tutorial1", QT_TR_NOOP("使い方(&C)"), &MainWindow::showUsage);
    m_versionAction = addAction(help, "N1", QT_TR_NOOP("バージョン情報(&A)..."), &MainWindow::showVersion);
    help->addSeparator()->setObjectName(QStringLiteral("N9"));
    m_homePageAction = addAction(help, "N8", QT_TR_NOOP("mirsaホームページへ"), &MainWindow::openHomePage);
}

// The built-in boards, the user's (in their order), and the settings; the board in use checked.
void MainWindow::fillBoardMenu()
{
    // The old items go later: the settings item that asked for the new list is still at work.
    for (QObject* old : m_boardMenu->findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly))
        old->deleteLater();
    for (QAction* old : m_boardMenu->actions()) {
        m_boardMenu->removeAction(old);
        old->setObjectName(QString());
        old->deleteLater();
    }
    auto* group = new QActionGroup(m_boardMenu);
    const QList<tags::Board> boards = m_boardList->boards();
    for (int i = 0; i < boards.size(); ++i) {
        if (i == int(std::size(kBuiltInBoardItems)))
            m_boardMenu->addSeparator()->setObjectName(QStringLiteral("BoardUserSeparator"));
        QAction* action = nullptr;
        if (i < int(std::size(kBuiltInBoardItems))) {
            action = addAction(m_boardMenu, kBuiltInBoardItems[i].name, kBuiltInBoardItems[i].caption);
        } else {
            // A user's name is shown as typed: an ampersand in it is no shortcut.
            action = m_boardMenu->addAction(
                QString::fromStdString(boards[i].name).replace(u'&', QStringLiteral("&&")));
            action->setObjectName(QStringLiteral("BoardUser%1").arg(i - int(std::size(kBuiltInBoardItems)) + 1));
        }
        action->setCheckable(true);
        action->setChecked(i == m_boardList->currentIndex());
        group->addAction(action);
        connect(action, &QAction::triggered, this,
                widgets::guarded(this, [this, i] { m_boardList->setCurrentIndex(i); }));
    }
    m_boardMenu->addSeparator()->setObjectName(QStringLiteral("BoardSettingsSeparator"));
    addAction(m_boardMenu, "BoardSettings", QT_TR_NOOP("掲示板の設定(&E)..."), &MainWindow::editBoards);
}

void MainWindow::editBoards()
{
    forms::BoardDialog dialog(m_boardList->boards(), m_boardList->currentIndex(), this);
    if (widgets::execModal(dialog) == QDialog::Accepted)
        m_boardList->setBoards(dialog.boards(), dialog.boardInUse());
}

// The menu checks the board in use, and the pages write for it.
void MainWindow::useCurrentBoard()
{
    const tags::Board board = m_boardList->current();
    for (TagPage* page : builtPages())
        if (page)
            page->setBoard(board);
    if (m_preview)
        m_preview->setBoard(board);
    const QList<QAction*> items = m_boardMenu->actions();
    const int current = m_boardList->currentIndex();
    int index = 0;
    for (QAction* item : items)
        if (item->isCheckable())
            item->setChecked(index++ == current);
}

// The link, complex and gradient pages: into their tabs, or into the tabs standing in for them.
// Nothing once they are built.
void MainWindow::buildLaterPages()
{
    if (m_gradientPage)
        return;
    // Built in the page control, as the first page is, never in a tab hidden behind another:
    // a control built inside something the program hides counts as never shown.
    const auto choose = [this](const QColor& initial) { return chooseColor(initial); };
    m_linkPage = new LinkPage(forms::copyToClipboard, m_pages);
    m_complexPage = new ComplexPage(forms::copyToClipboard, m_pages);
    m_gradientPage = new GradientPage(choose, m_settings, forms::copyToClipboard, m_pages);
    const std::array<TagPage*, 3> later{m_linkPage, m_complexPage, m_gradientPage};
    for (std::size_t i = 1; i <= later.size(); ++i) {
        TagPage* page = later[i - 1];
        if (m_pageHolders[i]) {
            m_pageHolders[i]->layout()->addWidget(page);
            page->show();  // at once, with its tab: not a turn of the event loop later
        } else {
            m_pages->addTab(page, tr(kPageRows[i].caption));
        }
        page->setBoard(m_boardList->current());
        addPage(page);
    }
    useKeyboardAccess();
}

// What the window keeps of each page: its copies, its place in the keyboard's order, and its
// numbered text fields for the Edit menu.
void MainWindow::addPage(TagPage* page)
{
    connect(page, &TagPage::copiedToClipboard, this,
            widgets::guarded(this, [this](const QString& text) { noteCopied(text); }));
    m_keyboardAccess.append(new widgets::KeyboardAccess(page, widgets::KeyboardAccess::Order::Reading));
    trackNumberedFields(page);
}

std::array<TagPage*, 4> MainWindow::builtPages() const
{
    return {m_stringPage, m_linkPage, m_complexPage, m_gradientPage};
}

// The numbered text fields report their enter and exit.
void MainWindow::trackNumberedFields(QWidget* under)
{
    for (QWidget* field : under->findChildren<QWidget*>()) {
        const int number = widgets::fieldNumberOf(field);
        if (number == 0 || !isTextField(field))
            continue;
        Q_ASSERT(!m_numberedFields.contains(number));
        m_numberedFields.insert(number, field);
        widgets::installEventHook(field, [this, field](QEvent* event) {
            return trackFocus(field, event);
        });
    }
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
}

UsageWindow* MainWindow::usageWindow()
{
    if (!m_usageWindow) {
        m_usageWindow = std::make_unique<UsageWindow>();
        forms::keepWindowPlace(m_usageWindow.get(), m_settings, config::KeptWindow::Usage);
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
    if (!m_saveDialog) {
        m_saveDialog = new widgets::SaveDialog(this, tr("html書き出し"));
        m_saveDialog->setObjectName(QStringLiteral("SaveDialog1"));
        m_saveDialog->setOption(QFileDialog::DontUseNativeDialog);
        m_saveDialog->setAcceptMode(QFileDialog::AcceptSave);
        m_saveDialog->setFileMode(QFileDialog::AnyFile);
        // A bare name takes the suffix of the file type chosen.
        connect(m_saveDialog, &QFileDialog::filterSelected, this,
                widgets::guarded(this, [this](const QString& type) {
                    m_saveDialog->setDefaultSuffix(suffixOf(type));
                }));
        // It opens in the folder of the last export while that is still there.
        const QString folder = m_settings.exportFolder();
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            m_saveDialog->setDirectory(folder);
        m_saveDialog->setSizeGripEnabled(true);
        m_saveDialog->selectFile(QStringLiteral("*.html"));
    }
    offerFileTypes();
    return m_saveDialog;
}

// The file types the export offers, the board's own first: an HTML board's posts are HTML, the
// others' plain text. They change only with the kind of board, so a type the user chose stays.
void MainWindow::offerFileTypes()
{
    const tags::Dialect dialect = m_boardList->current().dialect;
    const bool html = dialect == tags::Dialect::FontHtml || dialect == tags::Dialect::SpanHtml;
    const QString htmlFiles = tr("htmlﾌｧｲﾙ(*.html)");
    const QString textFiles = tr("ﾃｷｽﾄﾌｧｲﾙ(*.txt)");
    const QStringList types = html ? QStringList{htmlFiles, textFiles} : QStringList{textFiles, htmlFiles};
    if (m_saveDialog->nameFilters() == types)
        return;
    m_saveDialog->setNameFilters(types);
    m_saveDialog->selectNameFilter(types.first());
    m_saveDialog->setDefaultSuffix(suffixOf(types.first()));
    // A pattern in the name box becomes the type's own.
    const QString name = m_saveDialog->selectedFiles().value(0);
    if (QFileInfo(name).fileName().startsWith(QLatin1Char('*')))
        m_saveDialog->selectFile(QStringLiteral("*.") + suffixOf(types.first()));
}

bool MainWindow::trackFocus(QWidget* field, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        m_focusedFieldNumber = widgets::fieldNumberOf(field);
        return false;
    }
    if (event->type() != QEvent::FocusOut)
        return false;
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (staysInField(reason)) {
        // A line edit drops its selection when the menu bar takes the focus from the
        // keyboard; keep the event from it so the command still sees the selection.
        return reason == Qt::MenuBarFocusReason;
    }
    m_focusedFieldNumber = 0;
    return false;
}

// The text field whose number is recorded as in use; null when none is.
QWidget* MainWindow::focusedField() const
{
    return m_numberedFields.value(m_focusedFieldNumber);
}

void MainWindow::cutOrCopy(bool cut)
{
    QWidget* field = focusedField();
    bool copied = false;
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        copied = edit->hasSelectedText() && edit->echoMode() == QLineEdit::Normal;
        cut ? edit->cut() : edit->copy();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(field)) {
        completeText(memo);
        copied = memo->textCursor().hasSelection();
        cut ? memo->cut() : memo->copy();
    }
    if (copied)
        noteCopied(QGuiApplication::clipboard()->text());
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
        buildLaterPages();
        m_preview = new PreviewWindow(this);
        m_preview->setClipText(m_lastCopied);
        m_preview->watchEditArea(m_complexPage->editArea());
        connect(m_preview, &PreviewWindow::visibilityChanged, m_showPreview, &QAction::setChecked);
        // Whether it is open is kept as the user leaves it, not as the program's end closes it.
        connect(m_preview, &PreviewWindow::visibilityChanged, this, [this](bool visible) {
            if (!m_closing)
                m_settings.setPreviewOpen(visible);
        });
        // The board's limits and the page colour are the user's, kept between runs.
        const widgets::Controls controls(m_preview->findChildren<QObject*>());
        auto* dark = controls.get<QCheckBox>("PreviewDark");
        dark->setChecked(m_settings.previewDark());
        // The limits shown are the board's in use, and a change there is kept for that board.
        m_preview->setBoard(m_boardList->current());
        connect(m_preview, &PreviewWindow::limitsChanged, this,
                widgets::guarded(this, [this](int bytes, int lines) {
                    m_boardList->setLimits(m_boardList->currentIndex(), bytes, lines);
                }));
        connect(dark, &QCheckBox::toggled, &m_settings, &config::KeptSettings::setPreviewDark);
        forms::keepWindowPlace(m_preview, m_settings, config::KeptWindow::Preview);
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

void MainWindow::cutSelection()
{
    cutOrCopy(true);
}

void MainWindow::copySelection()
{
    cutOrCopy(false);
}

void MainWindow::pasteClipboard()
{
    QWidget* field = focusedField();
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->paste();
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(field)) {
        completeText(memo);
        memo->paste();
    }
}

// Removes the selection only; without one nothing is deleted, and the clipboard is not touched.
void MainWindow::deleteSelection()
{
    QWidget* field = focusedField();
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        if (edit->hasSelectedText())
            edit->del();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(field)) {
        completeText(memo);
        memo->textCursor().removeSelectedText();
    }
}

void MainWindow::resetCurrentPage()
{
    buildLaterPages();
    if (TagPage* page = builtPages().at(std::size_t(std::max(m_pages->currentIndex(), 0))))
        page->reset();
}

void MainWindow::exportEditArea()
{
    QFileDialog* dialog = saveDialog();
    if (widgets::execModal(*dialog) != QDialog::Accepted)
        return;
    const QString path = dialog->selectedFiles().value(0);
    // A name with a wildcard is a pattern, never a file to write.
    const QString name = QFileInfo(path).fileName();
    if (path.isEmpty() || name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?')))
        return;
    dialog->selectFile(path);  // offered again at the next export

    forms::ExportFile file(path);
    buildLaterPages();
    QPlainTextEdit* editArea = m_complexPage->editArea();
    widgets::finishPaste(editArea);
    file.write(*editArea->document(), text::fileForm(m_boardList->current()));
    m_settings.setExportFolder(QFileInfo(path).absolutePath());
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
