// The Help menu: the usage window, the version window and the maker's home page.

#include "forms/form1.h"

#include "platform/platform.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QUrl>

#include <utility>

namespace {

// The maker's home page, opened by Help > "mirsaホームページへ".
constexpr const char* kHomePage = "http://www.mirsa.co.jp/";

// The usage and version windows are made once at start-up, beside the main window.
QWidget* topLevelWindow(const char* name)
{
    const QString key = QString::fromLatin1(name);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == key)
            return window;
    return nullptr;
}

}  // namespace

void TForm1::setupHelpMenu()
{
    connectHandlers<QAction>({{"Tutorial1", &TForm1::Tutorial1Click},
                              {"N1", &TForm1::N1Click},
                              {"N8", &TForm1::N8Click}},
                             &QAction::triggered);
}

// Not modal: the main window stays usable. A second call brings the one window to the front.
void TForm1::Tutorial1Click()
{
    if (QWidget* help = topLevelWindow("Form3")) {
        help->show();
        help->raise();
        help->activateWindow();
    }
}

void TForm1::N1Click()
{
    if (auto* version = qobject_cast<QDialog*>(topLevelWindow("Form4")))
        platform::execModal(*version);
}

// The browser is the desktop's business: when nothing can open the address, nothing is said.
void TForm1::N8Click()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kHomePage)));
}
