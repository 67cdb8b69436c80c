// The export figures: the 10 MB edit area written to a file through the File menu's export,
// against the safe-save floor (bench_safesave: iconv to CP932, a temporary file beside the
// target, fsync, rename) and against iconv converting the same text file to file, which leaves
// the program's own share whatever a sync costs; and how far the resident memory peaks above
// what it was while one export runs.

#include "figuresupport.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QPlainTextEdit>

#include <fstream>
#include <string>

namespace {

// A line of /proc/self/status in MB ("VmRSS", "VmHWM").
double statusMegabytes(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == key + ":") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024;
        }
    }
    return -1;
}

// Sets the peak resident size back to the size now, so that the next peak is of what follows.
bool resetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return bool(clear.flush());
}

}  // namespace

int main(int argc, char* argv[])
{
    bench::FigureWindow window(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    QString text = bench::mixedText(200'000, 44);
    window.find<QPlainTextEdit>("Memo1")->setPlainText(text);
    bench::settle();

    // The file the floors read holds exactly what the export converts: the lines end in CR LF.
    const QString dir = bench::scratchDirectory();
    const QString source = dir + "/source.txt";
    const QString iconvTarget = dir + "/iconv.html";
    const QString safeTarget = dir + "/safesave.html";
    const QString exportTarget = dir + "/export.html";
    {
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly))
            return 3;
        text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        const QByteArray utf8 = text.toUtf8();
        file.write(utf8);
        bench::report("text_mb", double(utf8.size()) / (1024 * 1024));
        bench::report("lines", double(text.count(QLatin1Char('\n')) + 1));
    }
    text = QString();  // only the edit area holds the document from here

    bench::answerDialogs(exportTarget);
    QAction* exportCommand = window.find<QAction>("N7");
    // The first export also makes the save dialog.
    bench::report("first_export_ms", bench::millisecondsOf([&] { exportCommand->trigger(); }));

    // How far one export lifts the resident memory above where it stood.
    bench::settle();
    const double before = statusMegabytes("VmRSS");
    if (resetPeak()) {
        exportCommand->trigger();
        bench::report("export_peak_growth_mb", statusMegabytes("VmHWM") - before);
    }

    const std::string safesave = QCoreApplication::applicationDirPath().toStdString() + "/bench_safesave";
    std::vector<double> exports, safeSaves, iconvs;
    bool converted = true;
    for (int i = 0; i < repeats; ++i) {
        exports.push_back(bench::millisecondsOf([&] { exportCommand->trigger(); }));
        safeSaves.push_back(bench::millisecondsOf([&] {
            converted = bench::runProgram({safesave, source.toStdString(), safeTarget.toStdString()}) &&
                        converted;
        }));
        iconvs.push_back(bench::millisecondsOf([&] {
            converted = bench::runProgram({"iconv", "-f", "UTF-8", "-t", "CP932",
                                           source.toStdString(), "-o", iconvTarget.toStdString()}) &&
                        converted;
        }));
    }
    if (!converted)
        return 4;
    bench::report("export_ms", bench::median(exports));
    bench::report("safesave_ms", bench::median(safeSaves));
    bench::report("iconv_ms", bench::median(iconvs));

    const auto contents = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray exported = contents(exportTarget);
    const bool identical = !exported.isEmpty() && exported == contents(iconvTarget) &&
                           exported == contents(safeTarget);
    bench::report("same_bytes_as_iconv", identical ? 1 : 0);
    return identical ? 0 : 5;
}
