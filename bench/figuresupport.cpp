#include "figuresupport.h"

#include "forms/mainwindow.h"
#include "settings/keptsettings.h"
#include "widgets/platform.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace bench {

FigureWindow::FigureWindow(int& argc, char** argv)
    : m_app(std::make_unique<QApplication>(argc, argv))
{
    QApplication::setApplicationName(QString::fromUtf8(widgets::kApplicationTitle));
    widgets::installFontSubstitutions();
    // The pages behind the first tab come after the first paint, as in the program.
    m_settings = std::make_unique<config::KeptSettings>();
    m_form = std::make_unique<forms::MainWindow>(*m_settings);
    m_root = m_form.get();
    m_form->show();
    m_form->activateWindow();
    QApplication::setActiveWindow(m_form.get());
    for (int i = 0; i < 5; ++i)
        settle();
    // Like a user, the figures begin once the whole window is there.
    for (int i = 0; i < 100 && !m_form->findChild<QWidget*>(QStringLiteral("GradText")); ++i)
        settle();
}

FigureWindow::~FigureWindow()
{
    widgets::setModalHook({});
    m_form.reset();
}

void FigureWindow::fail(const char* name)
{
    std::fprintf(stderr, "no control named %s\n", name);
    std::exit(3);
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

StallMeter::StallMeter()
{
    m_ticker.setTimerType(Qt::PreciseTimer);
    m_ticker.setInterval(5);
    QObject::connect(&m_ticker, &QTimer::timeout, [this] {
        const qint64 now = m_clock.nsecsElapsed();
        m_longest = std::max(m_longest, double(now - m_lastTick) / 1e6);
        m_lastTick = now;
    });
}

void StallMeter::start()
{
    m_lastTick = 0;
    m_longest = 0;
    m_clock.start();
    m_ticker.start();
}

void StallMeter::stop()
{
    m_ticker.stop();
    m_longest = std::max(m_longest, double(m_clock.nsecsElapsed() - m_lastTick) / 1e6);
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void report(const char* key, double value)
{
    std::printf("%s %.4f\n", key, value);
    std::fflush(stdout);
}

void answerDialogs(const QString& path, unsigned rgb)
{
    widgets::setModalHook([path, rgb](QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog))
            files->selectFile(path);
        if (auto* colors = qobject_cast<QColorDialog*>(&dialog))
            colors->setCurrentColor(QColor::fromRgb(rgb));
        return int(QDialog::Accepted);
    });
}

QString mixedText(int lines, int bytesPerLine)
{
    // Tags around short Japanese texts, as a post collected in the edit area looks.
    static const char* const kWords[] = {"掲示板", "タグ入力", "こんにちは", "文字色", "サイズ",
                                         "日本語のテキスト", "ＡＢＣ", "ｶﾀｶﾅ"};
    QString text;
    text.reserve(qsizetype(lines) * bytesPerLine);
    std::string line;
    for (int i = 0; i < lines; ++i) {
        line.clear();
        char head[64];
        std::snprintf(head, sizeof head, "<font color=\"#%06X\">%d ", (i * 2654435761u) & 0xFFFFFFu,
                      i);
        line += head;
        for (int w = i; int(line.size()) < bytesPerLine - 12; ++w) {
            line += kWords[w % 8];
            line += ' ';
        }
        line += "</font><br>";
        text += QString::fromStdString(line);
        if (i + 1 < lines)
            text += QLatin1Char('\n');
    }
    return text;
}

bool runProgram(const std::vector<std::string>& argv)
{
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0)
        return false;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

QString scratchDirectory()
{
    static QTemporaryDir directory;
    return directory.path();
}

}  // namespace bench
