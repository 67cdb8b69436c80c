#pragma once
// Settings files for the tests of what is kept: one that holds something other than the
// first-run value for every key, the values a settings object holds as text by their keys,
// and values that are none of ours.

#include "childprogram.h"
#include "settings/keptsettings.h"
#include "tags/board.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <functional>
#include <initializer_list>
#include <sys/resource.h>
#include <unistd.h>

namespace settingsfiles {

// Run with this argument, a way to end ("end", or "wait" to be killed) and a file, a test
// program of what is kept makes its changes to that file, says "changed", and ends or runs on.
inline constexpr const char* kChangeArgument = "--change-many-times";

// That program's changes: change(1) to change(last), one every 2 ms, as a key or a spin box held
// down makes them; then "changed" on its output, and it ends at once ("end") or waits to be
// killed ("wait").
inline int changeManyTimes(QCoreApplication& app, const QString& how, int last,
                           const std::function<void(int)>& change)
{
    int step = 0;
    QTimer steps;
    steps.setTimerType(Qt::PreciseTimer);
    QObject::connect(&steps, &QTimer::timeout, &app, [&] {
        change(++step);
        if (step < last)
            return;
        steps.stop();
        testsupport::ChildProgram::say("changed");
        if (how == QLatin1String("end"))
            app.quit();
    });
    steps.start(2);
    return app.exec();
}

// The ways that program ends, as the rows of a test: the column "how".
inline void addEndingRows()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("the program ends") << "end";
    QTest::newRow("the program is killed a second after") << "wait";
}

// Runs this test program again as that program, with configHome its configuration folder,
// and ends it as how says: it ends by itself, or it is killed a little more than a second
// after its last change.
inline void changeInAnotherProgram(const QString& how, const QString& configHome, const QString& path)
{
    testsupport::ChildProgram program(configHome);
    QVERIFY(program.start({QLatin1String(kChangeArgument), how, path}));
    QCOMPARE(program.readLine(), QByteArray("changed\n"));
    if (how == QLatin1String("wait")) {
        QTest::qWait(1100);
        QVERIFY(program.end(SIGKILL));
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    } else {
        QVERIFY(program.waitForEnd());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
}

// A board of the user's that differs from the built-in ones in every value.
inline tags::Board userBoard(const char* name, tags::Dialect dialect = tags::Dialect::BBCodeLevel)
{
    tags::Board board;
    board.name = name;
    board.dialect = dialect;
    board.encoding = tags::Encoding::EucJpMs;
    board.byteLimit = 4096;
    board.lineLimit = 60;
    board.largestPercent = 300;
    board.unicodeKept = false;
    return board;
}

inline QList<tags::Board> builtIn()
{
    const auto& boards = tags::builtInBoards();
    return {boards.begin(), boards.end()};
}

inline QList<QColor> colors(std::initializer_list<const char*> names)
{
    QList<QColor> list;
    for (const char* name : names)
        list << QColor(QString::fromLatin1(name));
    return list;
}

// Every kept value as text, by the key it is kept under.
inline QMap<QString, QString> describe(const config::KeptSettings& settings)
{
    const auto colorList = [](const QList<QColor>& list) {
        QStringList names;
        for (const QColor& color : list)
            names << color.name();
        return names.join(QLatin1Char(','));
    };
    const auto place = [&settings](config::KeptWindow window) {
        const std::optional<config::WindowPlace> kept = settings.windowPlace(window);
        if (!kept)
            return QStringLiteral("none");
        if (const auto* geometry = std::get_if<QByteArray>(&*kept))
            return QStringLiteral("geometry ") + QString::fromLatin1(geometry->toHex());
        const QRect rect = std::get<QRect>(*kept);
        return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    };
    QStringList presets;
    for (const config::GradientPreset& preset : settings.gradientPresets().all())
        presets << preset.name + QLatin1Char(':') + colorList(preset.colors) + QLatin1Char('@') +
                       QString::number(int(preset.blend));
    const tags::Board first = settings.boardList().boards()[0];
    return {
        {"colors/history", colorList(settings.colorHistory().colors())},
        {"gradient/presets", presets.join(QLatin1Char(';'))},
        {"gradient/budget", QString::number(settings.gradientBudget())},
        {"gradient/blend", QString::number(int(settings.gradientBlend()))},
        {"gradient/paletteFolder", settings.paletteFolder()},
        {"preview/byteLimit", QString::number(first.byteLimit)},
        {"preview/lineLimit", QString::number(first.lineLimit)},
        {"preview/dark", settings.previewDark() ? "true" : "false"},
        {"preview/open", settings.previewOpen() ? "true" : "false"},
        {"view/fullKeyboardAccess", settings.fullKeyboardAccess() ? "true" : "false"},
        {"windows/main", place(config::KeptWindow::Main)},
        {"windows/usage", place(config::KeptWindow::Usage)},
        {"windows/preview", place(config::KeptWindow::Preview)},
        {"export/folder", settings.exportFolder()},
    };
}

inline QMap<QString, QString> firstRunValues()
{
    const config::KeptSettings runOnly;
    return describe(runOnly);
}

// A settings file that holds something other than the first-run value for every key, each
// key's lines apart so that a case can spoil one of them. Its window places are in the form
// earlier versions wrote.
struct IniLines {
    QByteArray section;
    QByteArray lines;
};
inline QMap<QString, IniLines> goodFile()
{
    return {
        {"colors/history", {"colors", "history=#ff0000, #00ff00, #0000ff\n"}},
        {"gradient/presets",
         {"gradient", "presets\\1\\name=\xe6\x9c\x9d\xe7\x84\xbc\xe3\x81\x91\n"  // 朝焼け
                      "presets\\1\\colors=#ff8800, #ffee00\n"
                      "presets\\2\\name=\"sea, deep\"\n"
                      "presets\\2\\colors=#003366, #0088cc, #66ccff\n"
                      "presets\\2\\blend=oklab\n"
                      "presets\\size=2\n"}},
        {"gradient/budget", {"gradient", "budget=500\n"}},
        {"gradient/blend", {"gradient", "blend=oklch\n"}},
        {"gradient/paletteFolder", {"gradient", "paletteFolder=/tmp/palettes\n"}},
        {"preview/byteLimit", {"preview", "byteLimit=4096\n"}},
        {"preview/lineLimit", {"preview", "lineLimit=10\n"}},
        {"preview/dark", {"preview", "dark=true\n"}},
        {"preview/open", {"preview", "open=true\n"}},
        {"windows/main", {"windows", "main=@Rect(10 20 700 500)\n"}},
        {"windows/usage", {"windows", "usage=@Rect(40 50 456 561)\n"}},
        {"windows/preview", {"windows", "preview=@Rect(60 70 300 200)\n"}},
        {"export/folder", {"export", "folder=/tmp/exports\n"}},
    };
}

inline QByteArray render(const QMap<QString, IniLines>& file)
{
    QMap<QByteArray, QByteArray> sections;
    for (const IniLines& lines : file)
        sections[lines.section] += lines.lines;
    QByteArray text;
    for (auto it = sections.cbegin(); it != sections.cend(); ++it)
        text += '[' + it.key() + "]\n" + it.value();
    return text;
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Rows of a settings file that is no settings file of ours.
inline void addBadFileRows()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"missing", "empty", "binary", "not INI", "a folder", "unreadable",
                             "too large"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// Puts a bad file of that kind at path; false when the kind cannot be made here (permissions
// do not bind the superuser).
inline bool makeBadFile(const QString& kind, const QString& path)
{
    QByteArray binary(4096, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 7919 + 13) % 256);
    if (kind == QLatin1String("empty")) {
        writeBytes(path, {});
    } else if (kind == QLatin1String("binary")) {
        writeBytes(path, binary);
    } else if (kind == QLatin1String("not INI")) {
        writeBytes(path, "<html><body>history=#ff0000</body></html>\n");
    } else if (kind == QLatin1String("a folder")) {
        QDir().mkpath(path);
    } else if (kind == QLatin1String("unreadable")) {
        if (geteuid() == 0)
            return false;
        writeBytes(path, render(goodFile()));
        QFile::setPermissions(path, QFile::WriteOwner);
    } else if (kind == QLatin1String("too large")) {
        writeBytes(path, render(goodFile()));
        QFile(path).resize(40 * 1024 * 1024);
    }
    return true;
}

// Rows of the key whose lines goodFile() has replaced by lines that are none of ours.
inline void addBadValueRows()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("lines");
    const QByteArray tenMegabytes(10 * 1024 * 1024, '7');
    QByteArray manyColors = "history=#000000";
    for (int i = 1; i <= 16; ++i)
        manyColors += ", #0000" + QByteArray::number(i + 16, 16);
    QByteArray manyPresets = "presets\\size=10000\n";
    for (int i = 1; i <= 10'000; ++i)
        manyPresets += "presets\\" + QByteArray::number(i) + "\\name=p" + QByteArray::number(i) +
                       "\npresets\\" + QByteArray::number(i) + "\\colors=#000000, #ffffff\n";

    const auto row = [](const char* name, const char* key, const QByteArray& lines) {
        QTest::newRow(name) << QString::fromLatin1(key) << lines + '\n';
    };
    row("history: no colour", "colors/history", "history=zzz");
    row("history: a colour name", "colors/history", "history=red");
    row("history: short", "colors/history", "history=#12345");
    row("history: seventeen colours", "colors/history", manyColors);
    row("history: 10 MB", "colors/history", "history=#" + tenMegabytes);
    row("history: wrong type", "colors/history", "history=@Rect(1 2 3 4)");
    row("presets: ten thousand", "gradient/presets", manyPresets);
    row("presets: size not a number", "gradient/presets",
        "presets\\1\\name=a\npresets\\1\\colors=#000000, #ffffff\npresets\\size=zzz");
    row("presets: size negative", "gradient/presets",
        "presets\\1\\name=a\npresets\\1\\colors=#000000, #ffffff\npresets\\size=-5");
    row("budget: negative", "gradient/budget", "budget=-5");
    row("budget: above the range", "gradient/budget", "budget=100001");
    row("budget: not a number", "gradient/budget", "budget=zzz");
    row("budget: fraction", "gradient/budget", "budget=2048.5");
    row("budget: 10 MB of digits", "gradient/budget", "budget=" + tenMegabytes);
    row("budget: empty", "gradient/budget", "budget=");
    row("blend: unknown", "gradient/blend", "blend=hsl");
    row("blend: wrong type", "gradient/blend", "blend=@Rect(1 2 3 4)");
    row("palette folder: relative", "gradient/paletteFolder", "paletteFolder=palettes");
    row("byte limit: negative", "preview/byteLimit", "byteLimit=-5");
    row("byte limit: above the range", "preview/byteLimit", "byteLimit=1000001");
    row("byte limit: beyond 32 bits", "preview/byteLimit", "byteLimit=4294969344");
    row("byte limit: wrong type", "preview/byteLimit", "byteLimit=@Rect(1 2 3 4)");
    row("line limit: negative", "preview/lineLimit", "lineLimit=-5");
    row("line limit: above the range", "preview/lineLimit", "lineLimit=2000001");
    row("dark: not a flag", "preview/dark", "dark=maybe");
    row("dark: a list", "preview/dark", "dark=true, true");
    row("open: a number", "preview/open", "open=2");
    row("main place: text", "windows/main", "main=zzz");
    row("main place: empty rectangle", "windows/main", "main=@Rect(0 0 0 0)");
    row("main place: negative width", "windows/main", "main=@Rect(10 20 -5 100)");
    row("main place: far beyond any screen", "windows/main", "main=@Rect(5000000 0 100 100)");
    row("main place: three numbers", "windows/main", "main=@Rect(10 20 300)");
    row("main place: empty geometry", "windows/main", "main=@ByteArray()");
    row("main place: geometry of 10 MB", "windows/main", "main=@ByteArray(" + tenMegabytes + ')');
    row("usage place: huge", "windows/usage", "usage=@Rect(0 0 2000000 100)");
    row("preview place: a list", "windows/preview", "preview=1, 2, 3, 4");
    row("export folder: relative", "export/folder", "folder=exports/html");
    row("export folder: 10 MB", "export/folder", "folder=/" + tenMegabytes);
    row("export folder: wrong type", "export/folder", "folder=@Rect(1 2 3 4)");
}

// Writes beyond this many bytes fail in this process, as on a full disk.
class FileSizeLimit final {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
};

}  // namespace settingsfiles
