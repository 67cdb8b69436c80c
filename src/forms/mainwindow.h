#pragma once
// The main window: the frame with its menus and its page control, wired to the pages, the Edit
// menu's commands, the Board menu, the export and the other windows, each a class of its own.
// The usage, version and preview windows belong to the main window.

#include "forms/tagpage.h"
#include "forms/usagewindow.h"
#include "forms/versionwindow.h"

#include <QColor>
#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>

namespace config {
class BoardList;
class KeptSettings;
}
namespace widgets {
class KeyboardAccess;
}
class QAction;
class QMenu;
class QColorDialog;
class QEvent;
class QFileDialog;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace forms {

class ComplexPage;
class ComposePage;
class EditCommands;
class ExportCommand;
class GradientPage;
class KeptEditArea;
class KeptPost;
class LinkPage;
class PreviewWindow;
class StringPage;

class MainWindow final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    // A window whose settings are kept for this run only.
    explicit MainWindow(QWidget* parent = nullptr);
    // A window on the settings kept between runs; they must outlive it. The pages behind the
    // first tab are built right after the window is first painted, or at once when something
    // needs them sooner, so that the window shows without waiting for them.
    explicit MainWindow(config::KeptSettings& settings, QWidget* parent = nullptr);
    ~MainWindow() override;

    config::KeptSettings& keptSettings() { return m_settings; }
    // The boards the program writes for, and the one in use.
    config::BoardList& boardList() { return *m_boardList; }

    // The number of the text field in use, the one the Edit menu acts on (0 for none).
    int focusedFieldNumber() const;

    // The two common dialogs, made on first use (they are costly to build at start-up).
    QColorDialog* colorDialog();
    QFileDialog* saveDialog();
    // Asks the user for a colour in the colour dialog, which opens on initial: the accepted
    // colour, or nothing. Every colour dialog of the program goes through here.
    std::optional<QColor> chooseColor(const QColor& initial);

    // The other windows, each made on first use.
    UsageWindow* usageWindow();
    // The preview window, made on first use.
    PreviewWindow* previewWindow();
    VersionWindow* versionWindow();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    MainWindow(config::KeptSettings* settings, QWidget* parent);
    void buildLaterPages();
    void addPage(TagPage* page, const char* caption);
    void usePageControls(TagPage* page);
    std::array<TagPage*, 5> pages() const;
    QMenu* addMenu(const char* name, const char* caption);
    // An item of the menu; command, when given, runs guarded when it is chosen.
    QAction* addAction(QMenu* menu, const char* name, const char* caption,
                       void (MainWindow::*command)() = nullptr);
    void createMenus();
    void useCurrentBoard();
    void resetCurrentPage();
    void exportEditArea();
    void showUsage();
    void showVersion();
    void openHomePage();
    void showOrHidePreview(bool show);
    void useKeyboardAccess();
    void noteCopied(const QString& text);

    // Before the windows, which keep their places in them.
    std::unique_ptr<config::KeptSettings> m_runOnlySettings;
    config::KeptSettings& m_settings;
    config::BoardList* m_boardList = nullptr;
    EditCommands* m_editCommands = nullptr;
    ExportCommand* m_exportCommand = nullptr;

    // The other windows: not children, so that the main window's controls are all its own.
    std::unique_ptr<UsageWindow> m_usageWindow;
    std::unique_ptr<VersionWindow> m_versionWindow;

    QTabWidget* m_pages = nullptr;
    StringPage* m_stringPage = nullptr;
    LinkPage* m_linkPage = nullptr;
    ComplexPage* m_complexPage = nullptr;
    GradientPage* m_gradientPage = nullptr;
    ComposePage* m_composePage = nullptr;
    PreviewWindow* m_preview = nullptr;  // a window of its own, closed with this one
    QList<widgets::KeyboardAccess*> m_keyboardAccess;  // the pages', then the preview's
    QAction* m_exportAction = nullptr;
    QAction* m_exitAction = nullptr;
    QAction* m_cutAction = nullptr;
    QAction* m_copyAction = nullptr;
    QAction* m_pasteAction = nullptr;
    QAction* m_deleteAction = nullptr;
    QAction* m_resetAction = nullptr;
    std::array<QAction*, 5> m_pageActions{};  // string, link, complex, gradient, post
    QAction* m_showPreview = nullptr;
    QAction* m_fullKeyboardAccess = nullptr;
    QAction* m_usageAction = nullptr;
    QAction* m_versionAction = nullptr;
    QAction* m_homePageAction = nullptr;
    QString m_lastCopied;
    bool m_closing = false;  // the program is ending
    QColorDialog* m_colorDialog = nullptr;
    // None when the settings are for this run only.
    std::unique_ptr<KeptEditArea> m_keptEditArea;
    std::unique_ptr<KeptPost> m_keptPost;
};

}  // namespace forms
