#pragma once
// What the in-process figure programs share: the real main window, shown as at start-up, the
// modal dialogs answered without a person, a stopwatch, the large texts, and the "key value"
// lines the measuring driver reads.

#include <QApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

class QDialog;
namespace config {
class KeptSettings;
}
namespace forms {
class MainWindow;
}

namespace bench {

// The application and the shown main window, as the program makes them at start-up.
class FigureWindow {
public:
    FigureWindow(int& argc, char** argv);
    ~FigureWindow();
    forms::MainWindow& form() { return *m_form; }

    template <class T>
    T* find(const char* name) const
    {
        auto* found = m_root->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            fail(name);
        return found;
    }

private:
    [[noreturn]] static void fail(const char* name);

    std::unique_ptr<QApplication> m_app;
    std::unique_ptr<config::KeptSettings> m_settings;  // for this run only
    std::unique_ptr<forms::MainWindow> m_form;
    QObject* m_root = nullptr;
};

// Lets the event loop do what the last handlers left to it: deferred calls, layout, painting.
void settle();

// Milliseconds that work takes.
template <class Work>
double millisecondsOf(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double median(std::vector<double> values);

// A timer that should tick every 5 ms while the event loop runs, and the longest wait between
// two of its ticks: how long the window kept its user waiting.
class StallMeter {
public:
    StallMeter();
    void start();
    // The wait from the last tick to stop() counts too: the work measured may end in one.
    void stop();
    double longestStall() const { return m_longest; }  // ms
    qint64 elapsedNs() const { return m_clock.nsecsElapsed(); }  // since start()

private:
    QElapsedTimer m_clock;
    QTimer m_ticker;
    qint64 m_lastTick = 0;
    double m_longest = 0;
};

// One line for the driver.
void report(const char* key, double value);

// Every file dialog is confirmed with this path; every colour dialog accepts colour.
void answerDialogs(const QString& path, unsigned rgb = 0xFF0000);

// lines lines of mixed ASCII and Japanese (all of it in CP932), joined by "\n", about
// bytesPerLine UTF-8 bytes each with its line feed.
QString mixedText(int lines, int bytesPerLine);

// Runs a program to its end; false when it could not be started or failed.
bool runProgram(const std::vector<std::string>& argv);

// A temporary folder that goes with the program.
QString scratchDirectory();

}  // namespace bench
