// A hook that the scripts load into the program (LD_PRELOAD) to take its pictures. Once the
// main window is up, it shows each page of PageControl1 in turn with a short sample typed into
// its fields and writes a picture of the window for each (page1.png, page2.png, ...); then, when
// the View menu has a ShowPreview item, it opens the preview window and writes preview.png.
// Last it ends the program through File > Exit1, as a user would.
//
// The hook knows the program only by the objectName of its windows, controls and menu items,
// so it works on any build, from the build folder, an unpacked package or /usr/bin, and picks
// up pages as they are added.
//
// QUORREL_SCREENSHOT_DIR names the folder for the pictures. Any fault ends the program at once
// with exit status 1 and a line on stderr; a normal run ends with the program's own status 0.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {

// What is typed into a field before its page is pictured, by the field's objectName. Fields
// that a build does not have are passed by.
struct Sample {
    const char* field;
    const char* text;
};
constexpr Sample kSamples[] = {
    {"MemoEdit1", "こんにちは！"},
    {"MemoEdit2", "はじめて書き込みます。"},
    {"MemoEdit3", "よろしくお願いします。"},
    {"TextLinkEdt1", "ミルサのホームページ"},
    {"TextLinkEdt3", "http://www.mirsa.co.jp/"},
    {"ImageLinkEdt", "http://www.example.com/images/flower.jpg"},
    {"MailLinkEdt1", "メールはこちら"},
    {"MailLinkEdt2", "someone@example.com"},
    {"moji1", "お"},
    {"moji2", "め"},
    {"moji3", "で"},
    {"moji4", "と"},
    {"moji5", "う"},
    {"moji6", "！"},
    {"Memo1",
     "<font color=\"#FF0000\" size=\"+1\"><b>おめでとうございます！</b></font>\n"
     "<font color=\"#0000FF\">新しい掲示板</font>ができました。\n"
     "これからも<i>よろしく</i>お願いします。"},
    {"GradText", "虹色のグラデーションで書き込もう"},
};

[[noreturn]] void fail(const QString& why)
{
    std::fprintf(stderr, "screenshot: %s\n", qPrintable(why));
    std::fflush(stderr);
    std::_Exit(1);
}

// Lets the program run for a while: layouts, paints, its own timers.
void settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

QWidget* topLevelWindow(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name)
            return window;
    return nullptr;
}

// The main window is the one that holds the pages.
QTabWidget* findPages()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* pages = window->findChild<QTabWidget*>(QStringLiteral("PageControl1")))
            return pages;
    return nullptr;
}

bool isShown(QWidget* window)
{
    return window && window->isVisible() && window->windowHandle()
           && window->windowHandle()->isExposed();
}

// Waits up to ten seconds for the window that `find` returns to be on the screen.
template <class Find>
QWidget* waitShown(Find find)
{
    for (int waited = 0; waited < 10000; waited += 50) {
        if (QWidget* window = find(); isShown(window))
            return window;
        settle(50);
    }
    return nullptr;
}

// Types the text as key presses, a line at a time, so that the program sees a user's edit.
void typeInto(QWidget* field, const QString& text)
{
    field->setFocus(Qt::OtherFocusReason);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QCoreApplication::sendEvent(field, &enter);
        }
        QKeyEvent line(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, lines[i]);
        QCoreApplication::sendEvent(field, &line);
    }
}

void typeSamples(QWidget* page)
{
    for (const Sample& sample : kSamples) {
        QWidget* field = page->findChild<QWidget*>(QString::fromLatin1(sample.field));
        const bool editable = qobject_cast<QLineEdit*>(field) || qobject_cast<QPlainTextEdit*>(field);
        if (editable && field->isVisible() && field->isEnabled())
            typeInto(field, QString::fromUtf8(sample.text));
    }
}

void writePicture(QWidget* window, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    const QPixmap picture = window->grab();
    if (picture.isNull() || !picture.save(path, "PNG"))
        fail(QStringLiteral("cannot write %1").arg(path));
    std::printf("screenshot: %s (%dx%d)\n", qPrintable(path), picture.width(), picture.height());
    std::fflush(stdout);
}

QAction* findAction(QWidget* window, const char* name)
{
    return window->findChild<QAction*>(QString::fromLatin1(name));
}

void takePictures()
{
    const QString folderName = qEnvironmentVariable("QUORREL_SCREENSHOT_DIR");
    if (folderName.isEmpty())
        fail(QStringLiteral("QUORREL_SCREENSHOT_DIR is not set"));
    const QDir folder(folderName);
    if (!folder.exists())
        fail(QStringLiteral("no folder %1").arg(folderName));
    // A message box or dialog that nobody answers would hold the run for ever.
    QTimer::singleShot(60000, qApp, [] { fail(QStringLiteral("no pictures within a minute")); });

    QWidget* mainWindow = waitShown([] {
        QTabWidget* pages = findPages();
        return pages ? pages->window() : nullptr;
    });
    if (!mainWindow)
        fail(QStringLiteral("the main window with PageControl1 did not show"));
    // A steady cursor, so that the same program gives the same pictures.
    QApplication::setCursorFlashTime(0);

    QTabWidget* pages = findPages();
    for (int index = 0; index < pages->count(); ++index) {
        pages->setCurrentIndex(index);
        settle(100);
        typeSamples(pages->widget(index));
        settle(300);
        writePicture(mainWindow, folder, QStringLiteral("page%1.png").arg(index + 1));
    }

    if (QAction* showPreview = findAction(mainWindow, "ShowPreview")) {
        showPreview->trigger();
        QWidget* preview = waitShown([] { return topLevelWindow(QStringLiteral("PreviewWindow")); });
        if (!preview)
            fail(QStringLiteral("ShowPreview did not show the window PreviewWindow"));
        settle(500);  // the preview follows the edit area after a short pause
        writePicture(preview, folder, QStringLiteral("preview.png"));
        preview->close();  // as by its title bar
    } else {
        std::printf("screenshot: no View menu item ShowPreview: no picture of the preview window\n");
    }

    QAction* exit = findAction(mainWindow, "Exit1");
    if (!exit)
        fail(QStringLiteral("no File menu item Exit1"));
    // The program must end by itself once its main window closes.
    QTimer::singleShot(10000, qApp, [] { fail(QStringLiteral("the program did not end after Exit1")); });
    exit->trigger();
}

// Runs inside QApplication's constructor, before the program has made its windows: the
// pictures wait for its event loop.
void scheduleTakePictures()
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), &takePictures, Qt::QueuedConnection);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(scheduleTakePictures)
