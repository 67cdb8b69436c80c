// The export figure: the 10 MB edit area written to a file through the File menu's export,
// against iconv converting the same text from a file to a file.

#include "figuresupport.h"

#include <QAction>
#include <QFile>
#include <QPlainTextEdit>

int main(int argc, char* argv[])
{
    bench::FigureWindow window(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    const QString text = bench::mixedText(200'000, 44);
    window.find<QPlainTextEdit>("Memo1")->setPlainText(text);
    bench::settle();

    // The file iconv reads holds exactly what the export converts: the lines end in CR LF.
    const QString dir = bench::scratchDirectory();
    const QString source = dir + "/source.txt";
    const QString iconvTarget = dir + "/iconv.html";
    const QString exportTarget = dir + "/export.html";
    {
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly))
            return 3;
        QString crlf = text;
        crlf.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        file.write(crlf.toUtf8());
    }
    bench::report("text_mb", double(text.toUtf8().size()) / (1024 * 1024));
    bench::report("lines", double(text.count(QLatin1Char('\n')) + 1));

    bench::answerDialogs(exportTarget);
    QAction* exportCommand = window.find<QAction>("N7");
    // The first export also makes the save dialog.
    bench::report("first_export_ms", bench::millisecondsOf([&] { exportCommand->trigger(); }));

    std::vector<double> exports, iconvs;
    bool converted = true;
    for (int i = 0; i < repeats; ++i) {
        exports.push_back(bench::millisecondsOf([&] { exportCommand->trigger(); }));
        iconvs.push_back(bench::millisecondsOf([&] {
            converted = bench::runProgram({"iconv", "-f", "UTF-8", "-t", "CP932",
                                           source.toStdString(), "-o", iconvTarget.toStdString()}) &&
                        converted;
        }));
    }
    if (!converted)
        return 4;
    bench::report("export_ms", bench::median(exports));
    bench::report("iconv_ms", bench::median(iconvs));

    QFile exported(exportTarget), reference(iconvTarget);
    const bool identical = exported.open(QIODevice::ReadOnly) && reference.open(QIODevice::ReadOnly) &&
                           exported.readAll() == reference.readAll();
    bench::report("same_bytes_as_iconv", identical ? 1 : 0);
    return identical ? 0 : 5;
}
