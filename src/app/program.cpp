#include "app/program.h"

#include "app/endingsignals.h"
#include "forms/mainwindow.h"
#include "settings/keptsettings.h"
#include "version.h"
#include "widgets/platform.h"
#include "widgets/translations.h"

#include <QApplication>
#include <QIcon>

#include <fontconfig/fontconfig.h>

#include <thread>

namespace app {

namespace {

// The last guard: nothing thrown inside an event handler may unwind through Qt.
class Application final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        QWidget* owner = activeWindow();
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            widgets::reportCaughtException(owner);
        }
        return false;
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

int run(int argc, char* argv[], const std::function<void(QWidget* window)>& whenShown)
{
    // The fonts' configuration is read while the application connects to the display: both take
    // a good part of the start, and neither needs the other. Qt's first use of the fonts comes
    // after both.
    std::thread fontConfiguration([] { FcInit(); });
    Application application(argc, argv);
    fontConfiguration.join();
    try {
        QApplication::setApplicationName(QString::fromUtf8(widgets::kApplicationTitle));
        QApplication::setApplicationVersion(QStringLiteral(QUORREL_VERSION));
        // The desktop entry and the icon are named by the program's id.
        QGuiApplication::setDesktopFileName(QStringLiteral("jp.mirsa.Quorrel"));
        widgets::installFontSubstitutions();
        widgets::installTranslations(widgets::chooseLanguage());
        // Before any dialog exists: Qt reads its own settings when the first one is made.
        config::KeptSettings::keepQtSettingsInProgramFolder();

        // A logout ends the program as its Exit command does, with what it writes as it ends.
        const EndingSignals endingSignals;
        config::KeptSettings settings(config::KeptSettings::programFilePath());
        forms::MainWindow window(settings);
        QObject::connect(&endingSignals, &EndingSignals::received, &window,
                         widgets::guarded(&window, [&window] {
                             window.close();
                             QApplication::quit();  // also from inside a modal dialog
                         }));
        window.show();
        // The window manager's icon is no part of the first frame: its pictures are read after.
        widgets::afterFirstPaint(&window, [] { QApplication::setWindowIcon(programIcon()); });
        if (whenShown)
            whenShown(&window);
        QApplication::exec();
        settings.write();  // a window place that has not settled yet
    } catch (...) {
        widgets::reportCaughtException(nullptr);
    }
    return 0;
}

}  // namespace app
