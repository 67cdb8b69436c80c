// What the program keeps between runs, through the settings library alone: each value back
// after a second start, a first run as without a settings file, changes written a moment later
// and kept when the program ends or is killed, bad files and bad values read as their first-run
// values with the rest kept, and failed writes that keep the earlier file and are reported.

#include "settings/inivalues.h"
#include "settings/keptsettings.h"
#include "settingsfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <memory>
#include <unistd.h>

using namespace settingsfiles;

namespace {

// The changes of the program run by changeInAnotherProgram (settingsfiles.h).
constexpr int kLastBudget = 250;

// Changes the gradient budget from 1 to kLastBudget, as a spin box held down does (the first
// change is written at once, the others wait for a second to pass).
int changeManyTimes(int argc, char** argv, const QString& how, const QString& path)
{
    // The application must exist before the settings, since writes that wait for a moment to pass
    // need its event loop.
    QCoreApplication app(argc, argv);
    config::KeptSettings settings(path);
    // The lambda holds the settings by reference, which is sound because they live until this
    // function returns.
    return settingsfiles::changeManyTimes(app, how, kLastBudget,
                                          [&settings](int budget) { settings.setGradientBudget(budget); });
}

}  // namespace

// A restart is played by building a second KeptSettings on the same path: it shares nothing with
// the first but the file.
class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void fileIsTheProgramsOwn();
    void firstRunIsAsWithoutSettings();
    void valuesComeBackAfterARestart();
    void writtenAMomentAfterAChange();
    void lastOfManyChangesIsKept_data();
    void lastOfManyChangesIsKept();
    void badValueGivesItsDefault_data();
    void badValueGivesItsDefault();
    void badEntriesAreLeftOut();
    void junkAroundGoodLinesKeepsThem();
    void badFileGivesDefaults_data();
    void badFileGivesDefaults();
    void failedWriteKeepsEarlierFile_data();
    void failedWriteKeepsEarlierFile();
    void colorHistoryOrder();
    void presetsSavedReplacedDeleted();
    void presetRules_data();
    void presetRules();
    void numbersHeldInRange();

private:
    // Replaced in init, which removes the folder of the test before along with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;  // the settings file of the current test
};

void SettingsTest::initTestCase()
{
    // The program's settings and Qt's own go to a folder of the test's, removed as it ends:
    // a test never reads or writes those of the user.
    static QTemporaryDir configHome;
    // Static, so the folder lasts beyond this function, for as long as the tests run.
    QVERIFY(configHome.isValid());
    // Set before the call below and before any settings object is made, so that their paths are
    // worked out from the test's folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    config::KeptSettings::keepQtSettingsInProgramFolder();
}

void SettingsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The folder "mirsa" is not made here, so tests that start without a file also show that a
    // write creates it.
    m_path = m_dir->filePath(QStringLiteral("mirsa/quorrel.ini"));
}

void SettingsTest::fileIsTheProgramsOwn()
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    QVERIFY(!config.isEmpty());
    // Guards the user's own files: should the variable be lost or point to the usual place, this
    // fails.
    QVERIFY(!config.startsWith(QDir::homePath() + QStringLiteral("/.config")));
    QCOMPARE(config::KeptSettings::programFilePath(), config + QStringLiteral("/mirsa/quorrel.ini"));
    // Qt's own user-scope settings go beside it.
    const QSettings qt(QSettings::UserScope, QStringLiteral("QtProject"));
    // With an organisation name alone, Qt names the file after it. That it lies in the program's
    // folder comes from the call in initTestCase.
    QCOMPARE(qt.fileName(), config + QStringLiteral("/mirsa/QtProject.conf"));
}

void SettingsTest::firstRunIsAsWithoutSettings()
{
    {
        // The inner block ends the object's life before the file is looked for, so a write made as
        // it goes away would be noticed as well.
        const config::KeptSettings settings(m_path);
        QCOMPARE(describe(settings), firstRunValues());
        QCOMPARE(settings.boardList().boards()[0], tags::builtInBoards()[0]);
    }
    // Nothing changed, nothing written.
    QVERIFY(!QFileInfo::exists(m_path));
}

void SettingsTest::valuesComeBackAfterARestart()
{
    const QList<QColor> preset = colors({"#102030", "#405060", "#708090"});
    // The length is given because the bytes are data, not text: four raw bytes and 28 characters
    // make 32.
    const QByteArray mainGeometry("\x01\xd9\xd0\xcb geometry of the main window", 32);
    QMap<QString, QString> kept;
    {
        config::KeptSettings settings(m_path);
        // The newest colour comes first, so the list expected below has these two the other way
        // round.
        settings.colorHistory().add(QColor("#abcdef"));
        settings.colorHistory().add(QColor("#123456"));
        // The name holds a slash, a comma, an equals sign and letters outside ASCII, which would
        // break the file's keys and lists if stored as they are.
        QVERIFY(settings.gradientPresets().save(QStringLiteral("夕焼け/赤, 橙=2"), preset));
        QVERIFY(settings.gradientPresets().save(QStringLiteral("two"), colors({"#000000", "#ffffff"}),
                                                tags::BlendMode::OkLch));
        settings.setGradientBlend(tags::BlendMode::OkLab);
        settings.setPaletteFolder(m_dir->filePath(QStringLiteral("palettes")));
        settings.setGradientBudget(12345);
        // The arguments are the board's index, its byte limit and its line limit.
        settings.boardList().setLimits(0, 0, 1000);
        settings.setPreviewDark(true);
        settings.setPreviewOpen(true);
        settings.setFullKeyboardAccess(true);
        settings.setWindowPlace(config::KeptWindow::Main, mainGeometry);
        // The shortest and a long window place: one zero byte, which must not be taken for an
        // empty value, and 1024 bytes that are no valid text.
        settings.setWindowPlace(config::KeptWindow::Usage, QByteArray(1, '\0'));
        settings.setWindowPlace(config::KeptWindow::Preview, QByteArray(1024, '\xff'));
        // The slash at the end is dropped: the folder is expected back as "out".
        settings.setExportFolder(m_dir->filePath(QStringLiteral("out/")));
        QVERIFY(settings.write());
        kept = describe(settings);
    }
    const config::KeptSettings again(m_path);
    QCOMPARE(describe(again), kept);
    QCOMPARE(again.colorHistory().colors(), colors({"#123456", "#abcdef"}));
    QCOMPARE(again.gradientPresets().find(QStringLiteral("夕焼け/赤, 橙=2"))->colors, preset);
    QCOMPARE(again.windowPlace(config::KeptWindow::Main), config::WindowPlace(mainGeometry));
    QCOMPARE(again.exportFolder(), m_dir->filePath(QStringLiteral("out")));
    // If nothing had been kept, both descriptions could be equal first-run values. This rules that
    // out.
    QVERIFY(kept != firstRunValues());
}

// A change is on disk a moment after it is made, before the program ends; one made right
// after a write waits for the next.
void SettingsTest::writtenAMomentAfterAChange()
{
    config::KeptSettings settings(m_path);
    settings.colorHistory().add(QColor(1, 2, 3));
    // QTRY_COMPARE runs the event loop between tries, which lets the waiting write happen, and
    // each try reads the file anew through another object.
    QTRY_COMPARE(config::KeptSettings(m_path).colorHistory().colors(), colors({"#010203"}));
    settings.boardList().setLimits(0, 2048, 7);
    settings.setGradientBudget(10);
    // A plain comparison, with no event loop run since the change: the file must still hold the
    // first-run budget, because this change waits.
    QCOMPARE(config::KeptSettings(m_path).gradientBudget(), config::KeptSettings::kGradientBudget.initial);
    QTRY_COMPARE(config::KeptSettings(m_path).gradientBudget(), 10);
    // Both changes were waiting for the same write, so once the budget is there the line limit
    // must be there too, and no second wait is needed.
    QCOMPARE(config::KeptSettings(m_path).boardList().boards()[0].lineLimit, 7);
    // A window's place too.
    settings.setWindowPlace(config::KeptWindow::Main, QByteArrayLiteral("moved"));
    QTRY_COMPARE(config::KeptSettings(m_path).windowPlace(config::KeptWindow::Main),
                 config::WindowPlace(QByteArrayLiteral("moved")));
}

void SettingsTest::lastOfManyChangesIsKept_data()
{
    settingsfiles::addEndingRows();
}

// The program changes a value many times quickly, then ends or is killed by SIGKILL a little
// more than a second after the last change: the last value is in the file.
void SettingsTest::lastOfManyChangesIsKept()
{
    QFETCH(QString, how);
    // Starts a second process, which main sends to changeManyTimes by its first argument.
    settingsfiles::changeInAnotherProgram(how, m_dir->path(), m_path);
    // A failed check inside the helper returns from the helper only, so the test has to ask before
    // it goes on.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(config::KeptSettings(m_path).gradientBudget(), kLastBudget);
}

void SettingsTest::badValueGivesItsDefault_data()
{
    addBadValueRows();
}

void SettingsTest::badValueGivesItsDefault()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, lines);
    QMap<QString, IniLines> file = goodFile();
    writeBytes(m_path, render(file));
    const QMap<QString, QString> good = describe(config::KeptSettings(m_path));
    // Checks the good file itself: if its presets were not read, the rows that spoil them would
    // show nothing.
    QCOMPARE(good.value(QStringLiteral("gradient/presets")).count(QLatin1Char(':')), 2);

    // Just this key's lines are replaced, so a difference in another value means the bad line
    // spread to its neighbours.
    file[key].lines = lines;
    writeBytes(m_path + QStringLiteral(".bad"), render(file));
    const config::KeptSettings settings(m_path + QStringLiteral(".bad"));
    QMap<QString, QString> expected = good;
    expected[key] = firstRunValues().value(key);
    // The good value must differ from the first-run one, or the row could not tell a rejected
    // value from an accepted one.
    QVERIFY(good.value(key) != expected.value(key));
    QCOMPARE(describe(settings), expected);
}

// In the lists, each entry stands alone: a bad one is left out, the others are kept.
void SettingsTest::badEntriesAreLeftOut()
{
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
    // "zzz", the empty entry and "#0000gg" are no colours, and "#FF0000" repeats the first entry
    // in capitals. Three are left, in the file's order.
    QCOMPARE(settings.colorHistory().colors(), colors({"#ff0000", "#00ff00", "#0000ff"}));
    const QList<config::GradientPreset> presets = settings.gradientPresets().all();
    // Of the nine announced, 1 and 7 remain. The others have too few colours (2), too many (3), an
    // empty name (4), a name already taken (5), a colour not written with # (6), no name (8) or no
    // lines at all (9).
    QCOMPARE(presets.size(), 2);
    QCOMPARE(presets[0], (config::GradientPreset{"good", colors({"#000000", "#ffffff"})}));
    QCOMPARE(presets[1].name, QStringLiteral("eight"));
    QCOMPARE(presets[1].colors.size(), 8);
}

void SettingsTest::junkAroundGoodLinesKeepsThem()
{
    // The length is given because a zero byte sits in the middle and would otherwise end the text
    // there: the part before [preview] is 17 bytes long.
    writeBytes(m_path, QByteArray("\x01\x02\xff\xfe junk\n\0=====\n", 17) +
                           "[preview]\nbyteLimit=4096\nno equals sign here\n\x80\x81\n"
                           "lineLimit=10\n[windows\nmain=@Rect(1 2 3 4)\n");
    const config::KeptSettings settings(m_path);
    QCOMPARE(settings.boardList().boards()[0].byteLimit, 4096);
    QCOMPARE(settings.boardList().boards()[0].lineLimit, 10);
    QCOMPARE(settings.gradientBudget(), config::KeptSettings::kGradientBudget.initial);
    // The head "[windows" lacks its closing bracket and still opens its section. A place may also
    // be written as a rectangle instead of the bytes of a geometry.
    QCOMPARE(settings.windowPlace(config::KeptWindow::Main), config::WindowPlace(QRect(1, 2, 3, 4)));
}

void SettingsTest::badFileGivesDefaults_data()
{
    addBadFileRows();
}

void SettingsTest::badFileGivesDefaults()
{
    QFETCH(QString, kind);
    // False means that the file could not be made bad, as for the superuser, who reads it whatever
    // its permissions are.
    if (!makeBadFile(kind, m_path))
        QSKIP("permissions do not bind the superuser");
    config::KeptSettings settings(m_path);
    QCOMPARE(describe(settings), firstRunValues());
    // The spy is connected before the change, so a failure reported by an early write is counted
    // too.
    QSignalSpy failures(&settings, &config::KeptSettings::writeFailed);
    settings.setPreviewDark(true);
    const bool written = settings.write();
    // A file that could not be read is not replaced: it may hold what the user made. Any
    // other gives way to the values held.
    if (kind == QLatin1String("unreadable")) {
        QVERIFY(!written);
        QCOMPARE(failures.size(), 1);
        // Reading is allowed again only now, after the write was refused, to compare the content
        // with what was there.
        QVERIFY(QFile::setPermissions(m_path, QFile::ReadOwner));
        QCOMPARE(readBytes(m_path), render(goodFile()));
    } else if (kind != QLatin1String("a folder")) {
        // A folder in the file's place is left out here: failedWriteKeepsEarlierFile has a row for
        // it.
        QVERIFY(written);
        QCOMPARE(describe(config::KeptSettings(m_path)), describe(settings));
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
    // The folder that holds the settings file. Two of the failures act on it and not on the file.
    const QString folder = QFileInfo(m_path).absolutePath();
    QByteArray earlier;
    if (failure == QLatin1String("file name taken by a folder")) {
        QVERIFY(QDir().mkpath(m_path));
    } else if (failure == QLatin1String("folder name taken by a file")) {
        // A plain file now has the folder's name, so the folder cannot be made and the settings
        // file has no place to go.
        writeBytes(folder, "a file");
    } else {
        earlier = render(goodFile());
        writeBytes(m_path, earlier);
    }
    if (failure == QLatin1String("read-only folder")) {
        // The skip comes before the permissions are changed, since they would not stop the
        // superuser and the write would succeed.
        if (geteuid() == 0)
            QSKIP("permissions do not bind the superuser");
        // The folder can still be listed and its files read, so the earlier values load, but no
        // new file can be made in it.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }

    config::KeptSettings settings(m_path);
    const QMap<QString, QString> before = describe(settings);
    QSignalSpy failures(&settings, &config::KeptSettings::writeFailed);
    bool written = true;
    {
        // The limit lasts as long as this object: it must be gone after the block, or the later
        // write and other output would meet it as well.
        std::optional<FileSizeLimit> full;
        if (failure == QLatin1String("disk full"))
            full.emplace(16);
        settings.colorHistory().add(QColor("#445566"));
        settings.boardList().setLimits(0, 2048, 3);
        written = settings.write();
    }
    QVERIFY(!written);
    // Reported with the file's name; the values stay for the run.
    QCOMPARE(failures.size(), 1);
    // The signal's first argument is the path.
    QCOMPARE(failures[0][0].toString(), m_path);
    QCOMPARE(settings.colorHistory().colors().first(), QColor("#445566"));
    QCOMPARE(settings.boardList().boards()[0].lineLimit, 3);
    // The earlier file is whole, and no half-written file is left beside it.
    if (earlier.isEmpty())
        QVERIFY(!QFileInfo(m_path).isFile());
    else
        QCOMPARE(readBytes(m_path), earlier);
    // Hidden files are counted too, as a half-written file could have a name beginning with a dot.
    // A folder bearing the settings file's name is not counted, so that row expects 0.
    if (QFileInfo(folder).isDir())
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(),
                 earlier.isEmpty() ? 0 : 1);

    if (failure == QLatin1String("read-only folder")) {
        // Once it can be written again, the next change writes everything kept.
        QVERIFY(QFile::setPermissions(folder,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        settings.setPreviewDark(false);
        QVERIFY(settings.write());
        QMap<QString, QString> expected = describe(settings);
        // The colour and the limit from the failed write must be in the file as well, not just the
        // value changed last.
        QCOMPARE(describe(config::KeptSettings(m_path)), expected);
    } else if (failure == QLatin1String("disk full")) {
        settings.setPreviewDark(false);
        // No write is asked for here: the change itself has to bring one about after a failure, so
        // the test waits for it.
        QTRY_COMPARE(describe(config::KeptSettings(m_path)), describe(settings));
        QVERIFY(describe(settings) != before);
    }
    // Still one: the write that succeeded afterwards is not reported.
    QCOMPARE(failures.size(), 1);
}

void SettingsTest::colorHistoryOrder()
{
    config::KeptSettings settings(m_path);
    config::ColorHistory& history = settings.colorHistory();
    history.add(QColor("#010101"));
    history.add(QColor("#020202"));
    history.add(QColor("#010101"));  // again: to the front, once
    QCOMPARE(history.colors(), colors({"#010101", "#020202"}));
    history.add(QColor(1, 1, 1, 100));  // the same colour, only less opaque
    history.add(QColor());              // no colour at all
    QCOMPARE(history.colors(), colors({"#010101", "#020202"}));
    // The opaque form is kept, so adding the same colour with alpha 100 makes no second entry and
    // does not alter the first.
    QCOMPARE(history.colors().first().alpha(), 255);

    // These 18 colours and the two before make 20. With room for 16, the colours 1 to 4 drop out
    // and 20 down to 5 remain.
    for (int i = 3; i <= 20; ++i)
        history.add(QColor(i, i, i));
    QList<QColor> expected;
    for (int i = 20; i > 4; --i)
        expected << QColor(i, i, i);
    QCOMPARE(history.colors(), expected);  // the sixteen last, the oldest gone
    // A colour already in the full list moves to the front, so no other is pushed out.
    history.add(QColor(10, 10, 10));
    expected.removeAll(QColor(10, 10, 10));
    expected.prepend(QColor(10, 10, 10));
    QCOMPARE(history.colors(), expected);
    QVERIFY(settings.write());
    QCOMPARE(config::KeptSettings(m_path).colorHistory().colors(), expected);
}

void SettingsTest::presetsSavedReplacedDeleted()
{
    {
        config::KeptSettings settings(m_path);
        config::GradientPresets& presets = settings.gradientPresets();
        QVERIFY(presets.save(QStringLiteral("a"), colors({"#000000", "#ffffff"})));
        QVERIFY(presets.save(QStringLiteral("b"), colors({"#111111", "#222222"})));
        QVERIFY(presets.save(QStringLiteral("c"), colors({"#333333", "#444444"})));
        // The same name replaces the colours in the preset's place.
        QVERIFY(presets.save(QStringLiteral("a"), colors({"#aa0000", "#00aa00", "#0000aa"})));
        QVERIFY(presets.remove(QStringLiteral("b")));
        // Removing a name that is not there gives false, which the next line uses to show that
        // upper and lower case are different names.
        QVERIFY(!presets.remove(QStringLiteral("b")));
        QVERIFY(!presets.remove(QStringLiteral("A")));
    }
    // No write was called and no event loop ran in the block above, so the presets must have
    // reached the file as the first object ended.
    const config::KeptSettings settings(m_path);
    const QList<config::GradientPreset> expected{
        {QStringLiteral("a"), colors({"#aa0000", "#00aa00", "#0000aa"})},
        {QStringLiteral("c"), colors({"#333333", "#444444"})},
    };
    QCOMPARE(settings.gradientPresets().all(), expected);
    QCOMPARE(settings.gradientPresets().find(QStringLiteral("b")), std::nullopt);
}

void SettingsTest::presetRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("colorCount");
    QTest::addColumn<bool>("saved");
    QTest::newRow("two colours") << "x" << 2 << true;
    // Two and eight are the ends of the allowed range; the rows for one and nine lie just outside
    // it.
    QTest::newRow("eight colours") << "x" << 8 << true;
    QTest::newRow("one colour") << "x" << 1 << false;
    QTest::newRow("nine colours") << "x" << 9 << false;
    QTest::newRow("empty name") << "" << 2 << false;
    QTest::newRow("blank name") << "   " << 2 << false;
    QTest::newRow("name with a line break") << "a\nb" << 2 << false;
    // The limit counts characters: this one takes several bytes in UTF-8, so a limit in bytes
    // would refuse the name.
    QTest::newRow("longest name") << QString(config::kLongestKeptName, u'名') << 2 << true;
    QTest::newRow("name too long") << QString(config::kLongestKeptName + 1, u'名') << 2 << false;
    // These signs have a meaning in the settings file, so the name comes back whole only if they
    // are escaped there.
    QTest::newRow("name with signs") << "[a]/b\\c=d,e;f#g" << 2 << true;
}

void SettingsTest::presetRules()
{
    QFETCH(QString, name);
    QFETCH(int, colorCount);
    QFETCH(bool, saved);
    QList<QColor> list;
    // Gives each colour its own value, such as #010203 for 1 and #020406 for 2, so a lost or
    // swapped colour is noticed.
    for (int i = 0; i < colorCount; ++i)
        list << QColor(i, 2 * i, 3 * i);
    const QList<config::GradientPreset> expected =
        saved ? QList<config::GradientPreset>{{name, list}} : QList<config::GradientPreset>{};
    {
        config::KeptSettings settings(m_path);
        QCOMPARE(settings.gradientPresets().save(name, list), saved);
        QCOMPARE(settings.gradientPresets().all(), expected);
    }
    // Read from the file again: a refused preset must not turn up there either.
    QCOMPARE(config::KeptSettings(m_path).gradientPresets().all(), expected);
}

void SettingsTest::numbersHeldInRange()
{
    config::KeptSettings settings(m_path);
    // Values outside the range go to its nearer end: -1 becomes 0, 2,000,001 becomes 2,000,000 and
    // the budget of 200,000 becomes 100,000.
    settings.boardList().setLimits(0, -1, 2'000'001);
    settings.setGradientBudget(200'000);
    QCOMPARE(settings.boardList().boards()[0].byteLimit, 0);
    QCOMPARE(settings.boardList().boards()[0].lineLimit, 2'000'000);
    QCOMPARE(settings.gradientBudget(), 100'000);

    // The number of presets is limited too.
    config::GradientPresets& presets = settings.gradientPresets();
    for (int i = 0; i < config::GradientPresets::kMostPresets; ++i)
        QVERIFY(presets.save(QString::number(i), colors({"#000000", "#ffffff"})));
    // The list is full, so a new name is refused. The name "0" in the next check exists already
    // and needs no further place, so saving it works.
    QVERIFY(!presets.save(QStringLiteral("one more"), colors({"#000000", "#ffffff"})));
    QVERIFY(presets.save(QStringLiteral("0"), colors({"#ffffff", "#000000"})));
    QVERIFY(settings.write());
    QCOMPARE(config::KeptSettings(m_path).gradientPresets().all().size(),
             config::GradientPresets::kMostPresets);
}

int main(int argc, char** argv)
{
    // Four arguments are the program's name, the marker, the way to end and the path. This comes
    // before the application below, because changeManyTimes makes its own and a process may have
    // just one.
    if (argc == 4 && std::strcmp(argv[1], kChangeArgument) == 0)
        return changeManyTimes(argc, argv, QString::fromLocal8Bit(argv[2]),
                               QString::fromLocal8Bit(argv[3]));
    QCoreApplication app(argc, argv);
    SettingsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settings.moc"
