// Start-up: the application title, the main window, the message loop.

#include "forms/keptsettings.h"
#include "forms/mainwindow.h"
#include "platform/platform.h"
#include "platform/translations.h"

#include <QApplication>
#include <QIcon>

#ifdef QUORREL_BENCH_FIRST_FRAME
#include "firstframe.h"
#endif

namespace {

// The last guard: nothing thrown inside an event handler may unwind through Qt.
class Application final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        bool handled = false;
        platform::runGuarded(activeWindow(),
                             [&] { handled = QApplication::notify(receiver, event); });
        return handled;
    }
};

// The icon of every window, drawn at a few sizes from the program's SVG icon (the SVG itself
// is what the desktop gets).
QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 32, 64, 128})
        icon.addFile(QStringLiteral(":/icons/jp.mirsa.Quorrel-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace

int main(int argc, char* argv[])
{
    Application app(argc, argv);
    try {
        QApplication::setApplicationName(QString::fromUtf8(platform::kApplicationTitle));
        QApplication::setApplicationVersion(QStringLiteral("1.1"));
        // The desktop entry and the icon are named by the program's id.
        QGuiApplication::setDesktopFileName(QStringLiteral("jp.mirsa.Quorrel"));
        QApplication::setWindowIcon(programIcon());
        platform::installFontSubstitutions();
        platform::installQtTranslations();  // Qt's own texts: English when it is missing
        // Before any dialog exists: Qt reads its own settings when the first one is made.
        KeptSettings::keepQtSettingsInProgramFolder();

        KeptSettings settings(KeptSettings::programFilePath());
        MainWindow window(settings);
        window.show();
#ifdef QUORREL_BENCH_FIRST_FRAME
        bench::quitAfterFirstFrame(&window);  // the benchmark build ends here
#endif
        QApplication::exec();
        settings.write();  // a window place that has not settled yet
    } catch (const platform::Error& e) {
        platform::reportError(nullptr, e.message());
    } catch (const std::exception& e) {
        platform::reportError(nullptr, QString::fromUtf8(e.what()));
    }
    return 0;
}
