// What the program keeps between runs: each value back after a second start, a first run as
// without a settings file, bad files and bad values read as their first-run values with the
// rest kept, failed writes that keep the earlier file and tell the user once, the colour
// history in the colour dialogs, and Qt's shared settings file left alone.

#include "forms/colorchoice.h"
#include "settings/keptsettings.h"
#include "forms/mainwindow.h"
#include "forms/stringpage.h"
#include "settings/windowplace.h"
#include "testsupport.h"

#include <QAction>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

using testsupport::find;
using testsupport::ModalScript;

namespace {

// Tests build a KeptSettings on a path in a fresh temporary folder, change it through its setters,
// through a MainWindow or by writing raw bytes, and then build another KeptSettings on the same
// path to stand for the next start. Whole sets of values are compared as text maps from
// describe(), keyed like the file, so one comparison shows both the value under test and its
// neighbours. Modal dialogs are answered by a ModalScript, whose answers must be queued before the
// click or trigger that opens the dialog. Two tests look instead at the configuration folder named
// in the environment, since they are about where the files lie.
const QColor kWhite = Qt::white;

QList<QColor> colors(std::initializer_list<const char*> names)
{
    QList<QColor> list;
    for (const char* name : names)
        list << QColor(QString::fromLatin1(name));
    return list;
}

// Every kept value as text, by the key it is kept under.
QMap<QString, QString> describe(const config::KeptSettings& settings)
{
    // name() gives #rrggbb, so opacity does not show in this text; colorHistoryOrder checks alpha
    // on its own.
    const auto colorList = [](const QList<QColor>& list) {
        QStringList names;
        for (const QColor& color : list)
            names << color.name();
        return names.join(QLatin1Char(','));
    };
    // A window without a kept place reads "none", which no rectangle can produce, so a lost place
    // never looks like one at 0,0.
    const auto place = [&settings](config::KeptWindow window) {
        const std::optional<QRect> rect = settings.windowPlace(window);
        return rect ? QStringLiteral("%1,%2 %3x%4").arg(rect->x()).arg(rect->y()).arg(rect->width())
                          .arg(rect->height())
                    : QStringLiteral("none");
    };
    // A preset reads name:colour,colour@blend and presets are joined by semicolons.
    // badValueGivesItsDefault counts the colons to count presets, so the names in goodFile() must
    // not contain one.
    QStringList presets;
    for (const config::GradientPreset& preset : settings.gradientPresets())
        presets << preset.name + QLatin1Char(':') + colorList(preset.colors) + QLatin1Char('@') +
                       QString::number(int(preset.blend));
    return {
        {"colors/history", colorList(settings.colorHistory())},
        {"gradient/presets", presets.join(QLatin1Char(';'))},
        {"gradient/budget", QString::number(settings.gradientBudget())},
        {"gradient/blend", QString::number(int(settings.gradientBlend()))},
        {"gradient/paletteFolder", settings.paletteFolder()},
        {"preview/byteLimit", QString::number(settings.previewByteLimit())},
        {"preview/lineLimit", QString::number(settings.previewLineLimit())},
        {"preview/dark", settings.previewDark() ? "true" : "false"},
        {"preview/open", settings.previewOpen() ? "true" : "false"},
        {"view/fullKeyboardAccess", settings.fullKeyboardAccess() ? "true" : "false"},
        {"windows/main", place(config::KeptWindow::Main)},
        {"windows/usage", place(config::KeptWindow::Usage)},
        {"windows/preview", place(config::KeptWindow::Preview)},
        {"export/folder", settings.exportFolder()},
    };
}

// Built from settings that have no path, so the expected values follow the class's own defaults
// and need no second list here.
QMap<QString, QString> firstRunValues()
{
    const config::KeptSettings runOnly;
    return describe(runOnly);
}

// A settings file that holds something other than the first-run value for every key, each
// key's lines apart so that a case can spoil one of them.
struct IniLines {
    // The section name without brackets; render() gathers entries that share it.
    QByteArray section;
    // Complete lines, each ended by a newline, because render() joins them with nothing in
    // between.
    QByteArray lines;
};
QMap<QString, IniLines> goodFile()
{
    // The keys must match those of describe(), because badValueGivesItsDefault looks up one key in
    // both maps. The first preset leaves out its blend and the second names one, so both forms are
    // read. The name "sea, deep" is quoted because QSettings would split an unquoted comma into a
    // list.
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

// The same map gives the same bytes, since both maps are sorted by key; tests rely on this when
// they compare a file with render(goodFile()).
QByteArray render(const QMap<QString, IniLines>& file)
{
    // Entries are gathered by section first so that a header is written once: the four preview
    // entries become a single [preview] followed by byteLimit, dark, lineLimit and open.
    QMap<QByteArray, QByteArray> sections;
    for (const IniLines& lines : file)
        sections[lines.section] += lines.lines;
    QByteArray text;
    for (auto it = sections.cbegin(); it != sections.cend(); ++it)
        text += '[' + it.key() + "]\n" + it.value();
    return text;
}

// Creates missing parent folders, since init() only makes the temporary folder itself. A failed
// check here marks the test as failed but returns from this helper only, so the caller runs on.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened gives an empty array, the same as an empty file, so callers compare
// against content that is known not to be empty.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The custom colours the colour dialog shows.
QList<QColor> customColors()
{
    // The custom colours are static in QColorDialog and shared by the whole process, so they can
    // be read without a dialog at hand, also after one has closed.
    QList<QColor> list;
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        list << QColorDialog::customColor(i);
    return list;
}

// The next colour dialog is cancelled; what it opened on and the custom colours it showed are
// kept.
void cancelColorDialog(ModalScript& modals, QColor& openedOn, QList<QColor>& shown)
{
    // The answer runs later, when the dialog opens, and writes through these references; both
    // variables must outlive that run, and they stay unchanged if no dialog comes. The cast needs
    // the next dialog to be a colour dialog.
    modals.push([&openedOn, &shown](QDialog& dialog) {
        openedOn = static_cast<QColorDialog&>(dialog).currentColor();
        shown = customColors();
        return int(QDialog::Rejected);
    });
}

// The history as the dialog shows it: the colours, then white up to sixteen.
QList<QColor> shownAsCustom(QList<QColor> history)
{
    // Two history colours are followed by fourteen whites. An empty history gives sixteen whites,
    // which is also how the tests express that nothing is filled in.
    while (history.size() < QColorDialog::customCount())
        history << kWhite;
    return history;
}

// Compares the frame, title bar included, with the part of the screen that panels leave free. One
// pixel of difference is allowed because halving odd sizes rounds.
bool isCentred(const QWidget& window)
{
    const QPoint centre = window.screen()->availableGeometry().center();
    const QPoint own = window.frameGeometry().center();
    return qAbs(own.x() - centre.x()) <= 1 && qAbs(own.y() - centre.y()) <= 1;
}

// Writes beyond this many bytes fail in this process, as on a full disk.
class FileSizeLimit final {
public:
    // The limit holds for the whole process, so an object of this class should live only around
    // the writes that are meant to fail.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        // By default SIGXFSZ ends the process. With the signal ignored, the write returns an error
        // instead, which is what the code under test has to handle.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard limit stays as it was, because an ordinary user
        // could not raise it again in the destructor.
        const rlimit limit{bytes, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Lifts the limit before the signal handler is put back, so there is no moment in which a long
    // write would meet the default action and end the test.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    // A copy would put the earlier limit back while the other object still counts on its own.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    // The limit and the handler found at construction, put back by the destructor.
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
};

}  // namespace

// Qt Test runs the private slots in the order declared; a slot ending in _data supplies the rows
// for the test of the same name, which then runs once per row.
class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init();

    void fileIsTheProgramsOwn();
    void firstRunIsAsWithoutSettings();
    void valuesComeBackAfterARestart();
    void colorHistoryComesBackInTheDialogs();
    void windowPlacesComeBack();
    void placeOffEveryScreenOpensCentred_data();
    void placeOffEveryScreenOpensCentred();
    void exportFolderComesBack();
    void writtenWhenAValueChanges();
    void badValueGivesItsDefault_data();
    void badValueGivesItsDefault();
    void badEntriesAreLeftOut();
    void junkAroundGoodLinesKeepsThem();
    void badFileGivesDefaults_data();
    void badFileGivesDefaults();
    void failedWriteKeepsEarlierFile_data();
    void failedWriteKeepsEarlierFile();
    void failedWriteInTheWindowGoesOn();
    void colorHistoryOrder();
    void customColorsOnlyWhileTheDialogIsOpen();
    void presetsSavedReplacedDeleted();
    void presetRules_data();
    void presetRules();
    void numbersHeldInRange();
    void qtSharedSettingsLeftAlone();

private:
    // Owns the folder of the current test. init() replaces it, and QTemporaryDir removes its
    // folder when destroyed, so files never carry over from one test or row to the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;  // the settings file of the current test
};

// Runs before each test and before each data row, so rows do not see one another's files.
void SettingsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Only the path is set: neither the file nor its folder exists yet. A test that writes nothing
    // first therefore begins as a first run, and the first write has to create the folder.
    m_path = m_dir->filePath(QStringLiteral("mirsa/quorrel.ini"));
}

void SettingsTest::fileIsTheProgramsOwn()
{
    // The variable must be set and must lead away from the .config folder in the home directory,
    // or the run would read and write the user's real settings.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    QVERIFY(!config.isEmpty());
    QVERIFY(!config.startsWith(QDir::homePath() + QStringLiteral("/.config")));
    QCOMPARE(config::KeptSettings::programFilePath(), config + QStringLiteral("/mirsa/quorrel.ini"));
    // Qt's own user-scope settings go beside it.
    const QSettings qt(QSettings::UserScope, QStringLiteral("QtProject"));
    // With an organisation and no application, QSettings names its file after the organisation.
    // The extra mirsa folder in the path shows that the user scope has been redirected for the
    // process.
    QCOMPARE(qt.fileName(), config + QStringLiteral("/mirsa/QtProject.conf"));
}

void SettingsTest::firstRunIsAsWithoutSettings()
{
    // One window gets settings whose file does not exist, the other none at all; the second serves
    // as the reference for where the save dialog opens.
    config::KeptSettings settings(m_path);
    QCOMPARE(describe(settings), firstRunValues());
    MainWindow form(settings);
    MainWindow runOnly;

    testsupport::showAndActivate(&form);
    QVERIFY(isCentred(form));
    // The action opens the usage window, so it has to be triggered before usageWindow() is
    // dereferenced.
    form.findChild<QAction*>("Tutorial1")->trigger();
    QVERIFY(isCentred(*form.usageWindow()));

    // The colour dialog opens on black with no custom colour filled in.
    ModalScript modals;
    QColor openedOn;
    QList<QColor> shown;
    // Queued before the click, because click() does not return until the modal dialog has been
    // answered.
    cancelColorDialog(modals, openedOn, shown);
    find<QPushButton>(&form, "Button1")->click();
    QCOMPARE(openedOn, QColor(Qt::black));
    QCOMPARE(shown, shownAsCustom({}));

    // The save dialog opens where it does without settings, "*.html" in its name box.
    QFileDialog* save = form.saveDialog();
    QCOMPARE(save->directory(), runOnly.saveDialog()->directory());
    QCOMPARE(save->findChild<QLineEdit*>("fileNameEdit")->text(), QStringLiteral("*.html"));
    QVERIFY(modals.messages.isEmpty());
}

void SettingsTest::valuesComeBackAfterARestart()
{
    const QList<QColor> preset = colors({"#102030", "#405060", "#708090"});
    QMap<QString, QString> kept;
    {
        config::KeptSettings settings(m_path);
        // The newest colour goes to the front, so these two calls leave #123456 before #abcdef,
        // the order checked after the second start.
        settings.addToColorHistory(QColor("#abcdef"));
        settings.addToColorHistory(QColor("#123456"));
        // The slash, comma, space and equals sign have a meaning in INI keys, lists or lines, and
        // the first characters are not Latin; the name has to come back unchanged all the same.
        QVERIFY(settings.saveGradientPreset(QStringLiteral("夕焼け/赤, 橙=2"), preset));
        QVERIFY(settings.saveGradientPreset(QStringLiteral("two"), colors({"#000000", "#ffffff"}),
                                            tags::BlendMode::OkLch));
        settings.setGradientBlend(tags::BlendMode::OkLab);
        settings.setPaletteFolder(m_dir->filePath(QStringLiteral("palettes")));
        settings.setGradientBudget(12345);
        // Zero is a valid limit and must not be taken for a missing value when it is read back.
        settings.setPreviewByteLimit(0);
        settings.setPreviewLineLimit(1000);
        settings.setPreviewDark(true);
        settings.setPreviewOpen(true);
        settings.setFullKeyboardAccess(true);
        settings.setWindowPlace(config::KeptWindow::Main, QRect(5, 6, 700, 500));
        // A negative x is normal for a screen to the left of the primary one, so it has to survive
        // the file.
        settings.setWindowPlace(config::KeptWindow::Usage, QRect(-100, 7, 400, 300));
        settings.setWindowPlace(config::KeptWindow::Preview, QRect(8, 9, 320, 240));
        // The trailing slash is dropped on keeping: "out/" is expected back as "out" below.
        settings.setExportFolder(m_dir->filePath(QStringLiteral("out/")));
        QVERIFY(settings.write());
        // Taken while the first object is alive, so the comparison is between what the program
        // held and what the next start reads.
        kept = describe(settings);
    }
    const config::KeptSettings again(m_path);
    QCOMPARE(describe(again), kept);
    QCOMPARE(again.colorHistory(), colors({"#123456", "#abcdef"}));
    QCOMPARE(again.gradientPreset(QStringLiteral("夕焼け/赤, 橙=2"))->colors, preset);
    QCOMPARE(again.exportFolder(), m_dir->filePath(QStringLiteral("out")));
    // Without this, two sets of first-run values would also compare equal and the test would prove
    // nothing.
    QVERIFY(kept != firstRunValues());
}

void SettingsTest::colorHistoryComesBackInTheDialogs()
{
    {
        // The inner block is the first run: window and settings are destroyed at its end, before
        // the file is read again.
        config::KeptSettings settings(m_path);
        MainWindow form(settings);
        ModalScript modals;
        // Red is accepted first and blue second, so the next run must show blue before red.
        modals.acceptColor(QColor(255, 0, 0));
        modals.acceptColor(QColor(0, 0, 255));
        find<QPushButton>(&form, "Button1")->click();
        find<QPushButton>(&form, "Button2")->click();
        QCOMPARE(modals.dialogsRun, 2);
    }
    config::KeptSettings settings(m_path);
    MainWindow form(settings);
    ModalScript modals;
    QColor openedOn;
    QList<QColor> shown;
    cancelColorDialog(modals, openedOn, shown);
    find<QPushButton>(&form, "Button3")->click();
    QCOMPARE(shown, shownAsCustom(colors({"#0000ff", "#ff0000"})));
    // The colour the dialog opens on is kept for the run only.
    QCOMPARE(openedOn, QColor(Qt::black));
}

void SettingsTest::windowPlacesComeBack()
{
    const QPoint mainPlace(30, 40);
    const QRect usagePlace(50, 60, 400, 500);
    {
        // The usage window is moved and resized only after it has been opened, and closing the
        // main window has to store the places of both.
        config::KeptSettings settings(m_path);
        MainWindow form(settings);
        testsupport::showAndActivate(&form);
        form.move(mainPlace);
        form.findChild<QAction*>("Tutorial1")->trigger();
        form.usageWindow()->move(usagePlace.topLeft());
        form.usageWindow()->resize(usagePlace.size());
        QVERIFY(form.close());
    }
    {
        config::KeptSettings settings(m_path);
        // Read before a window exists, so the value can only come from the file and not from a
        // window that has just stored its place.
        QCOMPARE(settings.windowPlace(config::KeptWindow::Usage), usagePlace);
        MainWindow form(settings);
        testsupport::showAndActivate(&form);
        QCOMPARE(form.pos(), mainPlace);
        form.findChild<QAction*>("Tutorial1")->trigger();
        QCOMPARE(QRect(form.usageWindow()->pos(), form.usageWindow()->size()), usagePlace);
        // Moved again: the next start follows.
        form.move(mainPlace + QPoint(5, 5));
    }
    // The window above was destroyed without close(), and its last move must still have reached
    // the file. value_or() turns a missing place into 0,0, so the comparison fails instead of
    // reading an empty optional.
    config::KeptSettings settings(m_path);
    QCOMPARE(settings.windowPlace(config::KeptWindow::Main).value_or(QRect()).topLeft(),
             mainPlace + QPoint(5, 5));
}

void SettingsTest::placeOffEveryScreenOpensCentred_data()
{
    QTest::addColumn<QByteArray>("place");
    QTest::newRow("far right") << QByteArray("@Rect(90000 100 700 500)");
    QTest::newRow("far above") << QByteArray("@Rect(100 -90000 700 500)");
    // Nearly the whole window would be visible here, but with y at -10 the title bar's top is out
    // of reach.
    QTest::newRow("title bar above the screen") << QByteArray("@Rect(100 -10 700 500)");
    // From x = -690 a width of 700 leaves only ten pixels on the screen, too few to count as being
    // on it.
    QTest::newRow("only an edge on the screen") << QByteArray("@Rect(-690 100 700 500)");
}

void SettingsTest::placeOffEveryScreenOpensCentred()
{
    QFETCH(QByteArray, place);
    // Both windows get the same place, so the rule is checked for the main window and for the
    // usage window.
    writeBytes(m_path, "[windows]\nmain=" + place + "\nusage=" + place + '\n');
    config::KeptSettings settings(m_path);
    // The settings accept these places as valid values; it is the window that declines them on
    // opening. Compare badValueGivesItsDefault, where a place is so far out, such as x = 5000000,
    // that the settings drop it.
    QVERIFY(settings.windowPlace(config::KeptWindow::Main));
    MainWindow form(settings);
    testsupport::showAndActivate(&form);
    QVERIFY(isCentred(form));
    form.findChild<QAction*>("Tutorial1")->trigger();
    QVERIFY(isCentred(*form.usageWindow()));
}

void SettingsTest::exportFolderComesBack()
{
    const QString folder = m_dir->filePath(QStringLiteral("exports"));
    // The export writes into this folder, so it has to exist beforehand; the folder named
    // "missing" is left uncreated to make the first export fail.
    QVERIFY(QDir().mkpath(folder));
    {
        config::KeptSettings settings(m_path);
        MainWindow form(settings);
        ModalScript modals;
        // A failed export keeps no folder.
        modals.acceptFile(m_dir->filePath(QStringLiteral("missing/a.html")));
        form.findChild<QAction*>("N7")->trigger();
        QCOMPARE(modals.messages.size(), 1);
        // The folder is kept only once an export has succeeded, so after the failure it is still
        // empty.
        QCOMPARE(settings.exportFolder(), QString());
        modals.acceptFile(folder + QStringLiteral("/first.html"));
        form.findChild<QAction*>("N7")->trigger();
        // The count stays at the one message from the failed export; the successful one adds none.
        QCOMPARE(modals.messages.size(), 1);
    }
    {
        config::KeptSettings settings(m_path);
        // The folder of the exported file is kept, not the file's name, which is why the name box
        // shows the pattern again.
        QCOMPARE(settings.exportFolder(), folder);
        MainWindow form(settings);
        QFileDialog* save = form.saveDialog();
        QCOMPARE(save->directory().absolutePath(), folder);
        QCOMPARE(save->findChild<QLineEdit*>("fileNameEdit")->text(), QStringLiteral("*.html"));
    }
    // A folder that has gone since: the dialog opens where it does on a first run.
    QVERIFY(QDir(folder).removeRecursively());
    config::KeptSettings settings(m_path);
    MainWindow form(settings);
    MainWindow runOnly;
    QCOMPARE(form.saveDialog()->directory(), runOnly.saveDialog()->directory());
}

// A value is on disk as soon as it changes, before the program ends.
void SettingsTest::writtenWhenAValueChanges()
{
    config::KeptSettings settings(m_path);
    MainWindow form(settings);
    ModalScript modals;
    modals.acceptColor(QColor(1, 2, 3));
    find<QPushButton>(&form, "Button1")->click();
    // A second object reads the file while the first is still alive, so the change must have been
    // written without waiting for a destructor.
    QCOMPARE(config::KeptSettings(m_path).colorHistory(), colors({"#010203"}));
    settings.setPreviewLineLimit(7);
    QCOMPARE(config::KeptSettings(m_path).previewLineLimit(), 7);

    // A window's place once it has settled, and at the latest when the window closes.
    testsupport::showAndActivate(&form);
    form.move(70, 80);
    // The place is stored some time after the move. QTRY_COMPARE evaluates the expression again
    // until it matches or time runs out, and so reads the file afresh at each try.
    QTRY_COMPARE(config::KeptSettings(m_path).windowPlace(config::KeptWindow::Main).value_or(QRect()).topLeft(),
                 QPoint(70, 80));
    // Closed straight after the move, with no wait for the window to settle, so close() itself has
    // to store the place.
    form.move(71, 81);
    QVERIFY(form.close());
    QCOMPARE(config::KeptSettings(m_path).windowPlace(config::KeptWindow::Main).value_or(QRect()).topLeft(),
             QPoint(71, 81));
    QVERIFY(modals.messages.isEmpty());
}

void SettingsTest::badValueGivesItsDefault_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("lines");
    // Sevens are valid both as decimal and as hexadecimal digits, so in the rows that use this
    // text the length is what makes the value bad, not its characters.
    const QByteArray tenMegabytes(10 * 1024 * 1024, '7');
    // Seventeen well-formed colours: #000000 and then i + 16 in hexadecimal, from 11 for i = 1 to
    // 20 for i = 16. The number always has two digits, so only the count is wrong.
    QByteArray manyColors = "history=#000000";
    for (int i = 1; i <= 16; ++i)
        manyColors += ", #0000" + QByteArray::number(i + 16, 16);
    // Each of the ten thousand presets would be good alone; their number makes the whole list fall
    // back.
    QByteArray manyPresets = "presets\\size=10000\n";
    for (int i = 1; i <= 10'000; ++i)
        manyPresets += "presets\\" + QByteArray::number(i) + "\\name=p" + QByteArray::number(i) +
                       "\npresets\\" + QByteArray::number(i) + "\\colors=#000000, #ffffff\n";

    // Adds the final newline, without which the next entry in the same section would run into this
    // value.
    const auto row = [](const char* name, const char* key, const QByteArray& lines) {
        QTest::newRow(name) << QString::fromLatin1(key) << lines + '\n';
    };
    row("history: no colour", "colors/history", "history=zzz");
    // QColor itself would understand "red"; the file takes only the #rrggbb form.
    row("history: a colour name", "colors/history", "history=red");
    row("history: short", "colors/history", "history=#12345");
    row("history: seventeen colours", "colors/history", manyColors);
    row("history: 10 MB", "colors/history", "history=#" + tenMegabytes);
    row("history: wrong type", "colors/history", "history=@Rect(1 2 3 4)");
    row("presets: ten thousand", "gradient/presets", manyPresets);
    // The entry itself is good here and in the next row, so the fallback comes from the size
    // alone.
    row("presets: size not a number", "gradient/presets",
        "presets\\1\\name=a\npresets\\1\\colors=#000000, #ffffff\npresets\\size=zzz");
    row("presets: size negative", "gradient/presets",
        "presets\\1\\name=a\npresets\\1\\colors=#000000, #ffffff\npresets\\size=-5");
    row("budget: negative", "gradient/budget", "budget=-5");
    // One above the highest budget, 100000, which numbersHeldInRange shows to be accepted.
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
    // This is 4294967296 + 2048. Cut to 32 bits it would turn into 2048 and pass as an ordinary
    // limit, so the range must be checked before the number is narrowed.
    row("byte limit: beyond 32 bits", "preview/byteLimit", "byteLimit=4294969344");
    row("byte limit: wrong type", "preview/byteLimit", "byteLimit=@Rect(1 2 3 4)");
    row("line limit: negative", "preview/lineLimit", "lineLimit=-5");
    row("line limit: above the range", "preview/lineLimit", "lineLimit=2000001");
    row("dark: not a flag", "preview/dark", "dark=maybe");
    // QSettings splits an unquoted comma into a list, so this value arrives as two texts and not
    // as one flag.
    row("dark: a list", "preview/dark", "dark=true, true");
    row("open: a number", "preview/open", "open=2");
    row("main place: text", "windows/main", "main=zzz");
    // A rectangle without a size is no place, even though it is written in the right form.
    row("main place: empty rectangle", "windows/main", "main=@Rect(0 0 0 0)");
    row("main place: negative width", "windows/main", "main=@Rect(10 20 -5 100)");
    row("main place: far beyond any screen", "windows/main", "main=@Rect(5000000 0 100 100)");
    row("main place: three numbers", "windows/main", "main=@Rect(10 20 300)");
    row("usage place: huge", "windows/usage", "usage=@Rect(0 0 2000000 100)");
    row("preview place: a list", "windows/preview", "preview=1, 2, 3, 4");
    row("export folder: relative", "export/folder", "folder=exports/html");
    // The leading slash makes the path absolute, so the length is its only defect.
    row("export folder: 10 MB", "export/folder", "folder=/" + tenMegabytes);
    row("export folder: wrong type", "export/folder", "folder=@Rect(1 2 3 4)");
}

void SettingsTest::badValueGivesItsDefault()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, lines);
    QMap<QString, IniLines> file = goodFile();
    writeBytes(m_path, render(file));
    // Reads the unspoiled file first; the expected result is this set with a single value
    // exchanged.
    const QMap<QString, QString> good = describe(config::KeptSettings(m_path));
    // Each preset adds one colon to the text, so a count of two proves that both presets in the
    // good file were read.
    QCOMPARE(good.value(QStringLiteral("gradient/presets")).count(QLatin1Char(':')), 2);

    // Only the lines change and the section stays, so the bad value sits among good neighbours
    // whose values must come through.
    file[key].lines = lines;
    writeBytes(m_path + QStringLiteral(".bad"), render(file));
    const config::KeptSettings settings(m_path + QStringLiteral(".bad"));
    QMap<QString, QString> expected = good;
    expected[key] = firstRunValues().value(key);
    // If the good value equalled the first-run value, the fallback could not be told from a normal
    // read.
    QVERIFY(good.value(key) != expected.value(key));
    QCOMPARE(describe(settings), expected);

    // The window starts on them as on any others.
    config::KeptSettings again(m_path + QStringLiteral(".bad"));
    MainWindow form(again);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

// In the lists, each entry stands alone: a bad one is left out, the others are kept.
void SettingsTest::badEntriesAreLeftOut()
{
    // Of the seven history entries three remain: #FF0000 repeats #ff0000 in other case, and zzz,
    // the empty entry and #0000gg are no colours. Of the nine presets only 1 and 7 remain: 2 and 3
    // have too few and too many colours, 4 has an empty name, 5 repeats the name of 1, 6 uses a
    // colour name, 8 has no name and 9 has no lines although the size counts it.
    writeBytes(m_path,
               "[colors]\n"
               "history=#ff0000, zzz, #FF0000, #00ff00, , #0000gg, #0000ff\n"
               "[gradient]\n"
               "presets\\1\\name=good\n"
               "presets\\1\\colors=#000000, #ffffff\n"
               "presets\\2\\name=one colour\n"
               "presets\\2\\colors=#000000\n"
               "presets\\3\\name=nine colours\n"
               "presets\\3\\colors=#000000, #000000, #000000, #000000, #000000, #000000, "
               "#000000, #000000, #000000\n"
               "presets\\4\\name=\n"
               "presets\\4\\colors=#000000, #ffffff\n"
               "presets\\5\\name=good\n"
               "presets\\5\\colors=#111111, #222222\n"
               "presets\\6\\name=bad colour\n"
               "presets\\6\\colors=#000000, white\n"
               "presets\\7\\name=eight\n"
               "presets\\7\\colors=#010101, #020202, #030303, #040404, #050505, #060606, "
               "#070707, #080808\n"
               "presets\\8\\colors=#000000, #ffffff\n"
               "presets\\size=9\n");
    const config::KeptSettings settings(m_path);
    QCOMPARE(settings.colorHistory(), colors({"#ff0000", "#00ff00", "#0000ff"}));
    const QList<config::GradientPreset> presets = settings.gradientPresets();
    // A wrong count ends the test here, so the indexing below stays within the list.
    QCOMPARE(presets.size(), 2);
    // The colours are those of the first preset called good: on a repeated name the earlier entry
    // wins.
    QCOMPARE(presets[0], (config::GradientPreset{"good", colors({"#000000", "#ffffff"})}));
    QCOMPARE(presets[1].name, QStringLiteral("eight"));
    QCOMPARE(presets[1].colors.size(), 8);
}

void SettingsTest::junkAroundGoodLinesKeepsThem()
{
    // The length of 17 is given because the literal contains a zero byte, at which a plain C
    // string would end: ten bytes up to the first line break and seven from the zero on. The
    // header [windows lacks its bracket, yet the place below it must still be read.
    writeBytes(m_path, QByteArray("\x01\x02\xff\xfe junk\n\0=====\n", 17) +
                           "[preview]\nbyteLimit=4096\nno equals sign here\n\x80\x81\n"
                           "lineLimit=10\n[windows\nmain=@Rect(1 2 3 4)\n");
    const config::KeptSettings settings(m_path);
    QCOMPARE(settings.previewByteLimit(), 4096);
    QCOMPARE(settings.previewLineLimit(), 10);
    // A key that does not occur in the file has its first-run value, whatever junk surrounds the
    // others.
    QCOMPARE(settings.gradientBudget(), config::KeptSettings::kGradientBudget.initial);
    QCOMPARE(settings.windowPlace(config::KeptWindow::Main), QRect(1, 2, 3, 4));
}

void SettingsTest::badFileGivesDefaults_data()
{
    QTest::addColumn<QString>("kind");
    // "missing" has no branch in the test, so nothing is written for it and the path stays free.
    for (const char* kind : {"missing", "empty", "binary", "not INI", "a folder", "unreadable",
                             "too large"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void SettingsTest::badFileGivesDefaults()
{
    QFETCH(QString, kind);
    QByteArray binary(4096, '\0');
    // A fixed pattern, so a failure can be repeated: 13 for i = 0, then 7932 % 256 = 252 for i =
    // 1. As 7919 is odd, each stretch of 256 bytes holds every byte value once, zero and line
    // breaks among them.
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 7919 + 13) % 256);
    if (kind == QLatin1String("empty"))
        writeBytes(m_path, {});
    else if (kind == QLatin1String("binary"))
        writeBytes(m_path, binary);
    else if (kind == QLatin1String("not INI"))
        writeBytes(m_path, "<html><body>history=#ff0000</body></html>\n");
    else if (kind == QLatin1String("a folder"))
        QVERIFY(QDir().mkpath(m_path));
    else if (kind == QLatin1String("unreadable")) {
        // The superuser can read the file whatever its permission bits say, so the case could not
        // arise.
        if (geteuid() == 0)
            QSKIP("permissions do not bind the superuser");
        writeBytes(m_path, render(goodFile()));
        // Writing is left allowed and reading is not, so the file's own permissions would not stop
        // the program from overwriting it.
        QVERIFY(QFile::setPermissions(m_path, QFile::WriteOwner));
    } else if (kind == QLatin1String("too large")) {
        writeBytes(m_path, render(goodFile()));
        QFile file(m_path);
        // Growing the file leaves the good lines at its start and fills the rest with zero bytes;
        // still no value may be taken from it.
        QVERIFY(file.resize(40 * 1024 * 1024));
    }
    config::KeptSettings settings(m_path);
    QCOMPARE(describe(settings), firstRunValues());
    ModalScript modals;
    MainWindow form(settings);
    testsupport::showAndActivate(&form);
    QVERIFY(isCentred(form));
    QVERIFY(form.close());
    // A file that could not be read is not replaced: it may hold what the user made.
    if (kind == QLatin1String("unreadable")) {
        // Closing the window has a place to store. The refused write is reported once.
        QCOMPARE(modals.messages.size(), 1);
        // Read permission has to be given back first, or readBytes() would return an empty array.
        QVERIFY(QFile::setPermissions(m_path, QFile::ReadOwner));
        QCOMPARE(readBytes(m_path), render(goodFile()));
    }
}

void SettingsTest::failedWriteKeepsEarlierFile_data()
{
    QTest::addColumn<QString>("failure");
    for (const char* failure : {"disk full", "read-only folder", "file name taken by a folder",
                                "folder name taken by a file"})
        QTest::newRow(failure) << QString::fromLatin1(failure);
}

void SettingsTest::failedWriteKeepsEarlierFile()
{
    QFETCH(QString, failure);
    const QString folder = QFileInfo(m_path).absolutePath();
    QByteArray earlier;
    // These two cases block the path itself, so there is no earlier file and "earlier" stays
    // empty; the checks further down use that to tell the cases apart.
    if (failure == QLatin1String("file name taken by a folder")) {
        QVERIFY(QDir().mkpath(m_path));
    } else if (failure == QLatin1String("folder name taken by a file")) {
        writeBytes(folder, "a file");
    } else {
        earlier = render(goodFile());
        writeBytes(m_path, earlier);
    }
    if (failure == QLatin1String("read-only folder")) {
        if (geteuid() == 0)
            QSKIP("permissions do not bind the superuser");
        // The folder can still be entered and read, but no file can be created, renamed or removed
        // in it.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }

    // Loaded before the limit is set, so the earlier values are in memory when the writes begin to
    // fail.
    config::KeptSettings settings(m_path);
    const QMap<QString, QString> before = describe(settings);
    ModalScript modals;
    bool written = true;
    {
        // Set only for the full disk and lifted at the end of the block, so the later writes in
        // this test can succeed again.
        std::optional<FileSizeLimit> full;
        if (failure == QLatin1String("disk full"))
            full.emplace(16);
        // Both setters write at once and write() tries again, so up to three attempts fail here
        // while only one message may appear.
        settings.addToColorHistory(QColor("#445566"));
        settings.setPreviewLineLimit(3);
        written = settings.write();
    }
    QVERIFY(!written);
    // Told once, with the file's name; the values stay for the run.
    QCOMPARE(modals.messages.size(), 1);
    QVERIFY2(modals.messages[0].contains(m_path), qPrintable(modals.messages[0]));
    // A failed write does not undo the change in memory, so the program goes on with the new
    // value.
    QCOMPARE(settings.colorHistory().first(), QColor("#445566"));
    QCOMPARE(settings.previewLineLimit(), 3);
    // The earlier file is whole, and no half-written file is left beside it.
    if (earlier.isEmpty())
        QVERIFY(!QFileInfo(m_path).isFile());
    else
        QCOMPARE(readBytes(m_path), earlier);
    // Hidden files are counted too, so a leftover temporary file would show. The good file alone
    // gives 1; a folder sitting at the file's path is not a file and gives 0. Where the folder's
    // name is taken by a file there is nothing to list.
    if (QFileInfo(folder).isDir())
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(),
                 earlier.isEmpty() ? 0 : 1);

    if (failure == QLatin1String("read-only folder")) {
        // Once it can be written again, the next change writes everything kept.
        QVERIFY(QFile::setPermissions(folder,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // The good file has dark=true, so this is a real change and not a call without effect.
        settings.setPreviewDark(false);
        QVERIFY(settings.write());
        QMap<QString, QString> expected = describe(settings);
        QCOMPARE(describe(config::KeptSettings(m_path)), expected);
    } else if (failure == QLatin1String("disk full")) {
        // No write() follows here: the setter alone has to bring the file up to date, including
        // the two changes that failed to reach it before.
        settings.setPreviewDark(false);
        QCOMPARE(describe(config::KeptSettings(m_path)), describe(settings));
        QVERIFY(describe(settings) != before);
    }
    // The successful write after the failure brings no further message.
    QCOMPARE(modals.messages.size(), 1);
}

// The window goes on after a failed write: the colour is taken, the message comes once.
void SettingsTest::failedWriteInTheWindowGoesOn()
{
    const QString folder = QFileInfo(m_path).absolutePath();
    // A plain file stands where the settings folder should be, so no write can succeed during this
    // test.
    writeBytes(folder, "a file");
    config::KeptSettings settings(m_path);
    MainWindow form(settings);
    ModalScript modals;
    // The answers are used in the order queued: colour, message, colour. The message opens while
    // the first click is still being handled, and the second click must not bring another, as none
    // is queued for it.
    modals.acceptColor(QColor(0x12, 0x34, 0x56));
    modals.push([](QDialog&) { return int(QMessageBox::Ok); });  // the failed write's message
    modals.acceptColor(QColor(0x65, 0x43, 0x21));
    find<QPushButton>(&form, "Button1")->click();
    find<QPushButton>(&form, "Button2")->click();
    QCOMPARE(modals.messages.size(), 1);
    QCOMPARE(modals.messageTitles[0], QStringLiteral("Quorrel for BBS"));
    // The second button's colour is found under index 1, which shows that the choice was applied
    // although it could not be stored.
    QCOMPARE(find<StringPage>(&form, "TabSheet1")->appliedStyle(1).color,
             std::optional<std::uint32_t>(0x654321));
    // The history goes on in memory, newest first, even though neither colour reached the disk.
    QCOMPARE(settings.colorHistory(), colors({"#654321", "#123456"}));
    QVERIFY(form.close());
    QCOMPARE(modals.messages.size(), 1);
}

void SettingsTest::colorHistoryOrder()
{
    config::KeptSettings settings(m_path);
    settings.addToColorHistory(QColor("#010101"));
    settings.addToColorHistory(QColor("#020202"));
    settings.addToColorHistory(QColor("#010101"));  // again: to the front, once
    QCOMPARE(settings.colorHistory(), colors({"#010101", "#020202"}));
    // Colours are compared without their opacity, so this finds #010101 already in front and
    // changes nothing; the kept colour stays fully opaque, as the alpha check shows.
    settings.addToColorHistory(QColor(1, 1, 1, 100));  // the same colour, only less opaque
    settings.addToColorHistory(QColor());              // no colour at all
    QCOMPARE(settings.colorHistory(), colors({"#010101", "#020202"}));
    QCOMPARE(settings.colorHistory().first().alpha(), 255);

    // Adds eighteen colours to the two already there, twenty in all. Sixteen are kept, 20 down to
    // 5, and 1 to 4 drop out.
    for (int i = 3; i <= 20; ++i)
        settings.addToColorHistory(QColor(i, i, i));
    QList<QColor> expected;
    for (int i = 20; i > 4; --i)
        expected << QColor(i, i, i);
    QCOMPARE(settings.colorHistory(), expected);  // the sixteen last, the oldest gone
    // A colour from the middle of a full history moves to the front, and none is lost for it: 10,
    // 20, 19 and so on to 11, then 9 to 5.
    settings.addToColorHistory(QColor(10, 10, 10));
    expected.removeAll(QColor(10, 10, 10));
    expected.prepend(QColor(10, 10, 10));
    QCOMPARE(settings.colorHistory(), expected);
    QCOMPARE(config::KeptSettings(m_path).colorHistory(), expected);
}

// The custom colours show the history only while a dialog of the program is open; a cancel
// leaves the history as it was.
void SettingsTest::customColorsOnlyWhileTheDialogIsOpen()
{
    config::KeptSettings settings(m_path);
    settings.addToColorHistory(QColor("#333333"));
    settings.addToColorHistory(QColor("#222222"));
    QColorDialog dialog;
    // The script works on the dialog as a Qt widget and casts it to QColorDialog, which a native
    // dialog would not allow.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    ModalScript modals;
    QList<QColor> shown;
    modals.push([&](QDialog& d) {
        shown = customColors();
        // Picks a colour before cancelling, so the unchanged history shows that a choice which was
        // not accepted is not added.
        static_cast<QColorDialog&>(d).setCurrentColor(QColor("#444444"));
        return int(QDialog::Rejected);
    });
    QCOMPARE(forms::chooseColor(dialog, settings, Qt::red), std::nullopt);
    QCOMPARE(shown, shownAsCustom(colors({"#222222", "#333333"})));
    // Custom colours belong to the process, so they must be white again after the call or they
    // would stay visible to other dialogs.
    QCOMPARE(customColors(), shownAsCustom({}));
    QCOMPARE(settings.colorHistory(), colors({"#222222", "#333333"}));

    QColor openedOn;
    modals.push([&](QDialog& d) {
        openedOn = static_cast<QColorDialog&>(d).currentColor();
        // This colour is already in the history, so accepting it changes only the order: #222222,
        // #333333 becomes #333333, #222222.
        static_cast<QColorDialog&>(d).setCurrentColor(QColor("#333333"));
        return int(QDialog::Accepted);
    });
    QCOMPARE(forms::chooseColor(dialog, settings, Qt::red), QColor("#333333"));
    QCOMPARE(openedOn, QColor(Qt::red));
    QCOMPARE(customColors(), shownAsCustom({}));
    QCOMPARE(settings.colorHistory(), colors({"#333333", "#222222"}));

    // An error inside the dialog still takes them out.
    modals.push([](QDialog&) -> int { throw std::runtime_error("broken"); });
    // The exception has to pass through chooseColor() to the caller, and the custom colours must
    // be cleared on that way out as well.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, forms::chooseColor(dialog, settings, Qt::red));
    QCOMPARE(customColors(), shownAsCustom({}));
}

void SettingsTest::presetsSavedReplacedDeleted()
{
    {
        config::KeptSettings settings(m_path);
        QVERIFY(settings.saveGradientPreset(QStringLiteral("a"), colors({"#000000", "#ffffff"})));
        QVERIFY(settings.saveGradientPreset(QStringLiteral("b"), colors({"#111111", "#222222"})));
        QVERIFY(settings.saveGradientPreset(QStringLiteral("c"), colors({"#333333", "#444444"})));
        // The same name replaces the colours in the preset's place.
        QVERIFY(settings.saveGradientPreset(QStringLiteral("a"),
                                            colors({"#aa0000", "#00aa00", "#0000aa"})));
        QVERIFY(settings.deleteGradientPreset(QStringLiteral("b")));
        // Deleting reports whether a preset with that name existed, so the second call returns
        // false.
        QVERIFY(!settings.deleteGradientPreset(QStringLiteral("b")));
        // Names are compared with case: "A" does not find the preset "a".
        QVERIFY(!settings.deleteGradientPreset(QStringLiteral("A")));
    }
    const config::KeptSettings settings(m_path);
    // Saving "a" again kept it first instead of moving it to the end, and "c" moved up when "b"
    // was deleted.
    const QList<config::GradientPreset> expected{
        {QStringLiteral("a"), colors({"#aa0000", "#00aa00", "#0000aa"})},
        {QStringLiteral("c"), colors({"#333333", "#444444"})},
    };
    QCOMPARE(settings.gradientPresets(), expected);
    QCOMPARE(settings.gradientPreset(QStringLiteral("b")), std::nullopt);
}

void SettingsTest::presetRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("colorCount");
    QTest::addColumn<bool>("saved");
    QTest::newRow("two colours") << "x" << 2 << true;
    QTest::newRow("eight colours") << "x" << 8 << true;
    QTest::newRow("one colour") << "x" << 1 << false;
    QTest::newRow("nine colours") << "x" << 9 << false;
    QTest::newRow("empty name") << "" << 2 << false;
    QTest::newRow("blank name") << "   " << 2 << false;
    QTest::newRow("name with a line break") << "a\nb" << 2 << false;
    // The character is one QChar but three bytes in UTF-8, so this row and the next show that the
    // limit counts characters of the string and not bytes in the file.
    QTest::newRow("longest name") << QString(config::KeptSettings::kLongestPresetName, u'名') << 2 << true;
    QTest::newRow("name too long") << QString(config::KeptSettings::kLongestPresetName + 1, u'名') << 2
                                   << false;
    // These signs have a meaning in INI files; the name must come back from the file exactly as
    // given.
    QTest::newRow("name with signs") << "[a]/b\\c=d,e;f#g" << 2 << true;
}

void SettingsTest::presetRules()
{
    QFETCH(QString, name);
    QFETCH(int, colorCount);
    QFETCH(bool, saved);
    config::KeptSettings settings(m_path);
    QList<QColor> list;
    // Gives distinct colours, such as (3, 6, 9) for i = 3, so a lost or swapped entry would show.
    for (int i = 0; i < colorCount; ++i)
        list << QColor(i, 2 * i, 3 * i);
    QCOMPARE(settings.saveGradientPreset(name, list), saved);
    const QList<config::GradientPreset> expected =
        saved ? QList<config::GradientPreset>{{name, list}} : QList<config::GradientPreset>{};
    QCOMPARE(settings.gradientPresets(), expected);
    // Holds for refused presets too: nothing of them may reach the file.
    QCOMPARE(config::KeptSettings(m_path).gradientPresets(), expected);
}

void SettingsTest::numbersHeldInRange()
{
    config::KeptSettings settings(m_path);
    // The setters move a number to the nearest end of its range: -1 becomes 0 and 2000001 becomes
    // 2000000. A number out of range in the file is treated differently and falls back to the
    // first-run value.
    settings.setPreviewByteLimit(-1);
    settings.setPreviewLineLimit(2'000'001);
    settings.setGradientBudget(200'000);
    QCOMPARE(settings.previewByteLimit(), 0);
    QCOMPARE(settings.previewLineLimit(), 2'000'000);
    QCOMPARE(settings.gradientBudget(), 100'000);

    // The number of presets is limited too.
    for (int i = 0; i < config::KeptSettings::kMostPresets; ++i)
        QVERIFY(settings.saveGradientPreset(QString::number(i), colors({"#000000", "#ffffff"})));
    // The list is full, so a new name is refused.
    QVERIFY(!settings.saveGradientPreset(QStringLiteral("one more"),
                                         colors({"#000000", "#ffffff"})));
    // Replacing an existing name does not lengthen the list, so it is still allowed when the list
    // is full.
    QVERIFY(settings.saveGradientPreset(QStringLiteral("0"), colors({"#ffffff", "#000000"})));
    QCOMPARE(config::KeptSettings(m_path).gradientPresets().size(), config::KeptSettings::kMostPresets);
}

// Qt keeps the colour dialog's custom colours and the file dialog's history in a file that
// every Qt program shares; the program keeps Qt's in its own folder, and nothing of its
// history in them once the dialog has closed.
void SettingsTest::qtSharedSettingsLeftAlone()
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString shared = config + QStringLiteral("/QtProject.conf");
    const QString own = config + QStringLiteral("/mirsa/QtProject.conf");
    // The later check that the shared file is absent means something only if it was absent to
    // begin with.
    QVERIFY(!QFile::exists(shared));
    {
        // Uses the program's real path instead of m_path, so the settings file and Qt's own file
        // lie side by side as they do in normal use.
        config::KeptSettings settings(config::KeptSettings::programFilePath());
        MainWindow form(settings);
        ModalScript modals;
        // The second dialog shows the first colour among its custom colours.
        modals.acceptColor(QColor(0x12, 0x34, 0x56));
        modals.acceptColor(QColor(0x65, 0x43, 0x21));
        find<QPushButton>(&form, "Button1")->click();
        find<QPushButton>(&form, "Button2")->click();
        QCOMPARE(settings.colorHistory().size(), 2);
        // Running the file dialog gives Qt a last visited folder to store, which is looked for
        // below.
        modals.acceptFile(m_dir->filePath(QStringLiteral("a.html")));
        form.findChild<QAction*>("N7")->trigger();
        QVERIFY(modals.messages.isEmpty());
    }  // the dialogs go: Qt writes its settings now
    QVERIFY(!QFile::exists(shared));
    QVERIFY(QFile::exists(own));
    const QSettings qt(own, QSettings::NativeFormat);
    // Proves that Qt did write its settings, so the missing shared file is not just the result of
    // nothing having been saved.
    QVERIFY(qt.contains(QStringLiteral("FileDialog/lastVisited")));
    for (int i = 0; i < QColorDialog::customCount(); ++i) {
        const QVariant custom = qt.value(QStringLiteral("Qt/customColors/%1").arg(i));
        // A missing entry and a white one both count as empty; another colour would mean that the
        // program's history had leaked into Qt's file.
        QVERIFY(!custom.isValid() || QColor::fromRgba(custom.toUInt()) == kWhite);
    }
    // This file lies outside the temporary folder that init() replaces, so it has to be removed
    // here or it would be found by a later run. The check also fails if the program never wrote
    // it.
    QVERIFY(QFile::remove(config::KeptSettings::programFilePath()));
}

// Creates the application object and runs the slots. The moc output is included below because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(SettingsTest)
#include "tst_settings.moc"
