// What the program keeps between runs, as the windows use it: a first run opens as without
// settings, the colour history in the colour dialogs, the windows where they stood (in the
// place form of earlier versions too), the export folder, the program starting on bad files
// and values, the user told once of a failed write, and Qt's shared settings file left alone.

#include "forms/colorchoice.h"
#include "forms/mainwindow.h"
#include "forms/stringpage.h"
#include "settings/keptsettings.h"
#include "settingsfiles.h"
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

#include <memory>

using forms::MainWindow;
using forms::StringPage;
using forms::UsageWindow;
using namespace settingsfiles;
using testsupport::find;
using testsupport::ModalScript;

namespace {

const QColor kWhite = Qt::white;

// The custom colours the colour dialog shows.
QList<QColor> customColors()
{
    QList<QColor> list;
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        list << QColorDialog::customColor(i);
    return list;
}

// The next colour dialog is cancelled; what it opened on and the custom colours it showed are
// kept.
void cancelColorDialog(ModalScript& modals, QColor& openedOn, QList<QColor>& shown)
{
    modals.push([&openedOn, &shown](QDialog& dialog) {
        openedOn = static_cast<QColorDialog&>(dialog).currentColor();
        shown = customColors();
        return int(QDialog::Rejected);
    });
}

// The history as the dialog shows it: the colours, then white up to sixteen.
QList<QColor> shownAsCustom(QList<QColor> history)
{
    while (history.size() < QColorDialog::customCount())
        history << kWhite;
    return history;
}

bool isCentred(const QWidget& window)
{
    const QPoint centre = window.screen()->availableGeometry().center();
    const QPoint own = window.frameGeometry().center();
    return qAbs(own.x() - centre.x()) <= 1 && qAbs(own.y() - centre.y()) <= 1;
}

QRect placeOf(const QWidget* window)
{
    return QRect(window->pos(), window->size());
}

}  // namespace

class SettingsWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init();

    void firstRunIsAsWithoutSettings();
    void colorHistoryComesBackInTheDialogs();
    void windowPlacesComeBack();
    void placeOfAnEarlierVersionIsTaken();
    void partlyOffTheScreenOpensWhereItStood();
    void placeOffEveryScreenOpensCentred_data();
    void placeOffEveryScreenOpensCentred();
    void exportFolderComesBack();
    void writtenWhenAValueChanges();
    void windowStartsOnABadValue_data();
    void windowStartsOnABadValue();
    void windowStartsOnABadFile_data();
    void windowStartsOnABadFile();
    void failedWriteInTheWindowGoesOn();
    void customColorsOnlyWhileTheDialogIsOpen();
    void qtSharedSettingsLeftAlone();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;  // the settings file of the current test
};

void SettingsWindowsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("mirsa/quorrel.ini"));
}

void SettingsWindowsTest::firstRunIsAsWithoutSettings()
{
    config::KeptSettings settings(m_path);
    QCOMPARE(describe(settings), firstRunValues());
    MainWindow form(settings);
    MainWindow runOnly;

    testsupport::showAndActivate(&form);
    QVERIFY(isCentred(form));
    form.findChild<QAction*>("Tutorial1")->trigger();
    QVERIFY(isCentred(*form.usageWindow()));

    // The colour dialog opens on black with no custom colour filled in.
    ModalScript modals;
    QColor openedOn;
    QList<QColor> shown;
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

void SettingsWindowsTest::colorHistoryComesBackInTheDialogs()
{
    {
        config::KeptSettings settings(m_path);
        MainWindow form(settings);
        ModalScript modals;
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

void SettingsWindowsTest::windowPlacesComeBack()
{
    const QPoint mainPlace(30, 40);
    const QRect usagePlace(50, 60, 400, 500);
    {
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
        MainWindow form(settings);
        testsupport::showAndActivate(&form);
        QCOMPARE(form.pos(), mainPlace);
        form.findChild<QAction*>("Tutorial1")->trigger();
        QCOMPARE(placeOf(form.usageWindow()), usagePlace);
        // Moved again: the next start follows.
        form.move(mainPlace + QPoint(5, 5));
    }
    config::KeptSettings settings(m_path);
    MainWindow form(settings);
    testsupport::showAndActivate(&form);
    QCOMPARE(form.pos(), mainPlace + QPoint(5, 5));
}

// A file of an earlier version keeps the top-left corner and the size: the windows open there,
// and the place is kept in the form of QWidget::saveGeometry from then on.
void SettingsWindowsTest::placeOfAnEarlierVersionIsTaken()
{
    const QRect usagePlace(40, 50, 456, 561);
    writeBytes(m_path, "[windows]\nmain=@Rect(10 20 700 500)\nusage=@Rect(40 50 456 561)\n");
    {
        config::KeptSettings settings(m_path);
        MainWindow form(settings);
        testsupport::showAndActivate(&form);
        QCOMPARE(form.pos(), QPoint(10, 20));
        QCOMPARE(form.size(), form.minimumSize());  // a window of fixed size keeps its own
        form.findChild<QAction*>("Tutorial1")->trigger();
        QCOMPARE(placeOf(form.usageWindow()), usagePlace);
        QVERIFY(form.close());
    }
    const config::KeptSettings settings(m_path);
    QVERIFY(std::holds_alternative<QByteArray>(*settings.windowPlace(config::KeptWindow::Main)));
    QVERIFY(std::holds_alternative<QByteArray>(*settings.windowPlace(config::KeptWindow::Usage)));
    config::KeptSettings again(m_path);
    MainWindow form(again);
    testsupport::showAndActivate(&form);
    QCOMPARE(form.pos(), QPoint(10, 20));
    form.findChild<QAction*>("Tutorial1")->trigger();
    QCOMPARE(placeOf(form.usageWindow()), usagePlace);
}

// A window left partly off the screen, its title bar on it, opens where it stood.
void SettingsWindowsTest::partlyOffTheScreenOpensWhereItStood()
{
    QRect stood;
    {
        config::KeptSettings settings(m_path);
        MainWindow form(settings);
        testsupport::showAndActivate(&form);
        form.findChild<QAction*>("Tutorial1")->trigger();
        UsageWindow* usage = form.usageWindow();
        const QRect available = usage->screen()->availableGeometry();
        usage->move(available.right() - usage->width() / 2, available.top() + 50);
        stood = usage->geometry();
        QVERIFY(form.close());
    }
    config::KeptSettings settings(m_path);
    MainWindow form(settings);
    testsupport::showAndActivate(&form);
    form.findChild<QAction*>("Tutorial1")->trigger();
    QCOMPARE(form.usageWindow()->geometry(), stood);
}

void SettingsWindowsTest::placeOffEveryScreenOpensCentred_data()
{
    QTest::addColumn<QByteArray>("place");
    QTest::newRow("far right") << QByteArray("@Rect(90000 100 700 500)");
    QTest::newRow("far above") << QByteArray("@Rect(100 -90000 700 500)");
    QTest::newRow("title bar above the screen") << QByteArray("@Rect(100 -10 700 500)");
    QTest::newRow("only an edge on the screen") << QByteArray("@Rect(-690 100 700 500)");
    QTest::newRow("geometry that is none") << QByteArray("@ByteArray(no geometry)");
}

void SettingsWindowsTest::placeOffEveryScreenOpensCentred()
{
    QFETCH(QByteArray, place);
    writeBytes(m_path, "[windows]\nmain=" + place + "\nusage=" + place + '\n');
    config::KeptSettings settings(m_path);
    QVERIFY(settings.windowPlace(config::KeptWindow::Main));
    MainWindow form(settings);
    testsupport::showAndActivate(&form);
    QVERIFY(isCentred(form));
    form.findChild<QAction*>("Tutorial1")->trigger();
    QVERIFY(isCentred(*form.usageWindow()));
}

void SettingsWindowsTest::exportFolderComesBack()
{
    const QString folder = m_dir->filePath(QStringLiteral("exports"));
    QVERIFY(QDir().mkpath(folder));
    {
        config::KeptSettings settings(m_path);
        MainWindow form(settings);
        ModalScript modals;
        // A failed export keeps no folder.
        modals.acceptFile(m_dir->filePath(QStringLiteral("missing/a.html")));
        form.findChild<QAction*>("N7")->trigger();
        QCOMPARE(modals.messages.size(), 1);
        QCOMPARE(settings.exportFolder(), QString());
        modals.acceptFile(folder + QStringLiteral("/first.html"));
        form.findChild<QAction*>("N7")->trigger();
        QCOMPARE(modals.messages.size(), 1);
    }
    {
        config::KeptSettings settings(m_path);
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

// A value is on disk a moment after it changes, before the program ends; a window's place at
// the latest when the window closes.
void SettingsWindowsTest::writtenWhenAValueChanges()
{
    config::KeptSettings settings(m_path);
    MainWindow form(settings);
    ModalScript modals;
    modals.acceptColor(QColor(1, 2, 3));
    find<QPushButton>(&form, "Button1")->click();
    QTRY_COMPARE(config::KeptSettings(m_path).colorHistory().colors(), colors({"#010203"}));

    testsupport::showAndActivate(&form);
    form.move(70, 80);
    QTRY_COMPARE(config::KeptSettings(m_path).windowPlace(config::KeptWindow::Main),
                 config::WindowPlace(form.saveGeometry()));
    form.move(71, 81);
    QVERIFY(form.close());
    QCOMPARE(config::KeptSettings(m_path).windowPlace(config::KeptWindow::Main),
             config::WindowPlace(form.saveGeometry()));
    config::KeptSettings again(m_path);
    MainWindow next(again);
    testsupport::showAndActivate(&next);
    QCOMPARE(next.pos(), QPoint(71, 81));
    QVERIFY(modals.messages.isEmpty());
}

void SettingsWindowsTest::windowStartsOnABadValue_data()
{
    addBadValueRows();
}

// The window starts on a value that is none of ours as on any other.
void SettingsWindowsTest::windowStartsOnABadValue()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, lines);
    QMap<QString, IniLines> file = goodFile();
    file[key].lines = lines;
    writeBytes(m_path, render(file));
    config::KeptSettings settings(m_path);
    MainWindow form(settings);
    testsupport::showAndActivate(&form);  // every page built, and reading its settings
}

void SettingsWindowsTest::windowStartsOnABadFile_data()
{
    addBadFileRows();
}

// The window opens as on a first run. A file that could not be read is not replaced, nor one
// whose name a folder has taken: the user is told as the window closes, when its place is to be
// written.
void SettingsWindowsTest::windowStartsOnABadFile()
{
    QFETCH(QString, kind);
    if (!makeBadFile(kind, m_path))
        QSKIP("permissions do not bind the superuser");
    config::KeptSettings settings(m_path);
    ModalScript modals;
    MainWindow form(settings);
    testsupport::showAndActivate(&form);
    QVERIFY(isCentred(form));
    QVERIFY(form.close());
    const bool told = kind == QLatin1String("unreadable") || kind == QLatin1String("a folder");
    QCOMPARE(modals.messages.size(), told ? 1 : 0);
    if (told)
        QVERIFY2(modals.messages[0].contains(m_path), qPrintable(modals.messages[0]));
    if (kind == QLatin1String("unreadable")) {
        QVERIFY(QFile::setPermissions(m_path, QFile::ReadOwner));
        QCOMPARE(readBytes(m_path), render(goodFile()));
    }
}

// The window goes on after a failed write: the colour is taken, the message comes once.
void SettingsWindowsTest::failedWriteInTheWindowGoesOn()
{
    const QString folder = QFileInfo(m_path).absolutePath();
    writeBytes(folder, "a file");
    config::KeptSettings settings(m_path);
    MainWindow form(settings);
    ModalScript modals;
    modals.acceptColor(QColor(0x12, 0x34, 0x56));
    modals.push([](QDialog&) { return int(QMessageBox::Ok); });  // the failed write's message
    modals.acceptColor(QColor(0x65, 0x43, 0x21));
    find<QPushButton>(&form, "Button1")->click();
    QTRY_COMPARE(modals.messages.size(), 1);
    find<QPushButton>(&form, "Button2")->click();
    QCOMPARE(modals.messageTitles[0], QStringLiteral("Quorrel for BBS"));
    QCOMPARE(modals.messages[0],
             QStringLiteral("設定をファイル %1 に保存できません。\n"
                            "今回の変更は次の起動に引き継がれないことがあります。")
                 .arg(m_path));
    QCOMPARE(find<StringPage>(&form, "TabSheet1")->appliedStyle(1).color,
             std::optional<std::uint32_t>(0x654321));
    QCOMPARE(settings.colorHistory().colors(), colors({"#654321", "#123456"}));
    QVERIFY(form.close());
    QCOMPARE(modals.messages.size(), 1);
}

// The custom colours show the history only while a dialog of the program is open; a cancel
// leaves the history as it was.
void SettingsWindowsTest::customColorsOnlyWhileTheDialogIsOpen()
{
    config::KeptSettings settings(m_path);
    settings.colorHistory().add(QColor("#333333"));
    settings.colorHistory().add(QColor("#222222"));
    QColorDialog dialog;
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    ModalScript modals;
    QList<QColor> shown;
    modals.push([&](QDialog& d) {
        shown = customColors();
        static_cast<QColorDialog&>(d).setCurrentColor(QColor("#444444"));
        return int(QDialog::Rejected);
    });
    QCOMPARE(forms::chooseColor(dialog, settings, Qt::red), std::nullopt);
    QCOMPARE(shown, shownAsCustom(colors({"#222222", "#333333"})));
    QCOMPARE(customColors(), shownAsCustom({}));
    QCOMPARE(settings.colorHistory().colors(), colors({"#222222", "#333333"}));

    QColor openedOn;
    modals.push([&](QDialog& d) {
        openedOn = static_cast<QColorDialog&>(d).currentColor();
        static_cast<QColorDialog&>(d).setCurrentColor(QColor("#333333"));
        return int(QDialog::Accepted);
    });
    QCOMPARE(forms::chooseColor(dialog, settings, Qt::red), QColor("#333333"));
    QCOMPARE(openedOn, QColor(Qt::red));
    QCOMPARE(customColors(), shownAsCustom({}));
    QCOMPARE(settings.colorHistory().colors(), colors({"#333333", "#222222"}));

    // An error inside the dialog still takes them out.
    modals.push([](QDialog&) -> int { throw std::runtime_error("broken"); });
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, forms::chooseColor(dialog, settings, Qt::red));
    QCOMPARE(customColors(), shownAsCustom({}));
}

// Qt keeps the colour dialog's custom colours and the file dialog's history in a file that
// every Qt program shares; the program keeps Qt's in its own folder, and nothing of its
// history in them once the dialog has closed.
void SettingsWindowsTest::qtSharedSettingsLeftAlone()
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString shared = config + QStringLiteral("/QtProject.conf");
    const QString own = config + QStringLiteral("/mirsa/QtProject.conf");
    QVERIFY(!QFile::exists(shared));
    {
        config::KeptSettings settings(config::KeptSettings::programFilePath());
        MainWindow form(settings);
        ModalScript modals;
        // The second dialog shows the first colour among its custom colours.
        modals.acceptColor(QColor(0x12, 0x34, 0x56));
        modals.acceptColor(QColor(0x65, 0x43, 0x21));
        find<QPushButton>(&form, "Button1")->click();
        find<QPushButton>(&form, "Button2")->click();
        QCOMPARE(settings.colorHistory().colors().size(), 2);
        modals.acceptFile(m_dir->filePath(QStringLiteral("a.html")));
        form.findChild<QAction*>("N7")->trigger();
        QVERIFY(modals.messages.isEmpty());
    }  // the dialogs go: Qt writes its settings now
    QVERIFY(!QFile::exists(shared));
    QVERIFY(QFile::exists(own));
    const QSettings qt(own, QSettings::NativeFormat);
    QVERIFY(qt.contains(QStringLiteral("FileDialog/lastVisited")));
    for (int i = 0; i < QColorDialog::customCount(); ++i) {
        const QVariant custom = qt.value(QStringLiteral("Qt/customColors/%1").arg(i));
        QVERIFY(!custom.isValid() || QColor::fromRgba(custom.toUInt()) == kWhite);
    }
    QVERIFY(QFile::remove(config::KeptSettings::programFilePath()));
}

QTEST_MAIN(SettingsWindowsTest)
#include "tst_settingswindows.moc"
