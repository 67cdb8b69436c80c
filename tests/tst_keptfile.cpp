// The files that keep what the user typed, through the settings library alone: the last of
// many changes written a moment later and when the program ends or is killed, files that
// cannot be used set aside and never overwritten, and failed writes said once and tried again.

#include "settings/keptfile.h"
#include "settingsfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <memory>

using namespace settingsfiles;

namespace {

// The changes of the program run by changeInAnotherProgram (settingsfiles.h).
constexpr int kLastChange = 250;

QByteArray contentsAt(int change)
{
    return QByteArray("change ") + QByteArray::number(change);
}

// Changes the kept contents from 1 to kLastChange, as typing fast does.
int changeManyTimes(int argc, char** argv, const QString& how, const QString& path)
{
    QCoreApplication app(argc, argv);
    config::KeptFile file(path);
    int change = 0;
    return settingsfiles::changeManyTimes(app, how, kLastChange, [&](int step) {
        change = step;
        file.changed([&change] { return contentsAt(change); });
    });
}

bool anyUse(const QByteArray&)
{
    return true;
}

}  // namespace

class KeptFileTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void folderIsTheSettingsFolder();
    void missingFileReadsAsNothing();
    void changesOfAMomentMakeOneWrite();
    void lastOfManyChangesIsKept_data();
    void lastOfManyChangesIsKept();
    void unusableFileIsSetAside_data();
    void unusableFileIsSetAside();
    void folderInTheFilesPlaceIsLeft();
    void failedWriteIsSaidOnceAndKeptPending_data();
    void failedWriteIsSaidOnceAndKeptPending();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;  // the kept file of the current test
};

void KeptFileTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("mirsa/typed.txt"));
}

void KeptFileTest::folderIsTheSettingsFolder()
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->path()));
    QCOMPARE(config::keptFilesFolder(), m_dir->filePath(QStringLiteral("mirsa")));
    QCOMPARE(config::keptFilesFolder(config::KeptSettings(m_path)), QFileInfo(m_path).absolutePath());
    QCOMPARE(config::keptFilesFolder(config::KeptSettings()), QString());
}

void KeptFileTest::missingFileReadsAsNothing()
{
    config::KeptFile file(m_path);
    QCOMPARE(file.read(anyUse), std::nullopt);
    QCOMPARE(file.setAsideAs(), QString());
    QCOMPARE(file.path(), m_path);
    QVERIFY(file.writeNow());  // nothing pending
    QVERIFY(!QFileInfo::exists(m_path));
}

// The first change is on disk at the next turn of the event loop; the many changes of the
// second after it make one write, of the last contents.
void KeptFileTest::changesOfAMomentMakeOneWrite()
{
    config::KeptFile file(m_path);
    QSignalSpy written(&file, &config::KeptFile::written);
    file.changed([] { return QByteArrayLiteral("first"); });
    QTRY_COMPARE(written.size(), 1);
    QCOMPARE(readBytes(m_path), QByteArrayLiteral("first"));
    int asked = 0;
    for (int change = 1; change <= 20; ++change)
        file.changed([&asked, change] {
            ++asked;
            return contentsAt(change);
        });
    QCOMPARE(readBytes(m_path), QByteArrayLiteral("first"));
    QTRY_COMPARE(written.size(), 2);
    QCOMPARE(asked, 1);
    QCOMPARE(readBytes(m_path), contentsAt(20));
    QCOMPARE(config::KeptFile(m_path).read(anyUse), contentsAt(20));
}

void KeptFileTest::lastOfManyChangesIsKept_data()
{
    settingsfiles::addEndingRows();
}

// The program changes its contents many times quickly, then ends or is killed by SIGKILL a
// little more than a second after the last change: the last contents are in the file.
void KeptFileTest::lastOfManyChangesIsKept()
{
    QFETCH(QString, how);
    settingsfiles::changeInAnotherProgram(how, m_dir->path(), m_path);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(readBytes(m_path), contentsAt(kLastChange));
    // Only the file itself: no new file that never took its place.
    QCOMPARE(QDir(QFileInfo(m_path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("typed.txt")});
}

void KeptFileTest::unusableFileIsSetAside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("refused by its reader") << "refused";
    QTest::newRow("not readable") << "unreadable";
    QTest::newRow("larger than anything typed") << "huge";
}

// A file that exists but cannot be used goes under another name, one not taken (an earlier
// file set aside stays as it is); the next write makes a new file in its place.
void KeptFileTest::unusableFileIsSetAside()
{
    QFETCH(QString, kind);
    const QByteArray bad("bytes nobody can use\n\xff\xfe");
    writeBytes(m_path, bad);
    const QString earlier = m_path + QStringLiteral(".unreadable");
    writeBytes(earlier, "set aside in an earlier run");
    if (kind == QLatin1String("unreadable")) {
        if (geteuid() == 0)
            QSKIP("permissions do not bind the superuser");
        QVERIFY(QFile::setPermissions(m_path, QFile::WriteOwner));
    } else if (kind == QLatin1String("huge")) {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(config::KeptFile::kLargestFile + 1));  // sparse: no disk is used
    }
    const auto usable = [&kind](const QByteArray&) { return kind != QLatin1String("refused"); };

    config::KeptFile file(m_path);
    QCOMPARE(file.read(usable), std::nullopt);
    const QString setAside = file.setAsideAs();
    QCOMPARE(setAside, m_path + QStringLiteral(".unreadable-2"));
    QVERIFY(!QFileInfo::exists(m_path));
    QCOMPARE(readBytes(earlier), QByteArray("set aside in an earlier run"));
    QVERIFY(QFile::setPermissions(setAside, QFile::ReadOwner | QFile::WriteOwner));
    const QByteArray setAsideBytes = readBytes(setAside);
    QCOMPARE(setAsideBytes.size(), kind == QLatin1String("huge") ? config::KeptFile::kLargestFile + 1
                                                                 : qint64(bad.size()));
    QVERIFY(setAsideBytes.startsWith(bad));

    file.changed([] { return QByteArrayLiteral("typed after"); });
    QVERIFY(file.writeNow());
    QCOMPARE(readBytes(m_path), QByteArrayLiteral("typed after"));
    QCOMPARE(QFileInfo(setAside).size(), setAsideBytes.size());
    QCOMPARE(config::KeptFile(m_path).read(anyUse), QByteArrayLiteral("typed after"));
}

// A folder where the file should be is nobody's kept file: it is neither read nor moved.
void KeptFileTest::folderInTheFilesPlaceIsLeft()
{
    QVERIFY(QDir().mkpath(m_path));
    config::KeptFile file(m_path);
    QCOMPARE(file.read(anyUse), std::nullopt);
    QCOMPARE(file.setAsideAs(), QString());
    QVERIFY(QFileInfo(m_path).isDir());
}

void KeptFileTest::failedWriteIsSaidOnceAndKeptPending_data()
{
    QTest::addColumn<QString>("failure");
    for (const char* failure : {"disk full", "file name taken by a folder", "folder name taken by a file"})
        QTest::newRow(failure) << QString::fromLatin1(failure);
}

// Failed writes are said once with the file's name until one succeeds; the contents stay
// pending, the earlier file whole, and the next change or call once the cause is gone writes
// them. A failure after that is said again.
void KeptFileTest::failedWriteIsSaidOnceAndKeptPending()
{
    QFETCH(QString, failure);
    const QString folder = QFileInfo(m_path).absolutePath();
    const QByteArray earlier("the earlier contents");
    std::optional<FileSizeLimit> full;
    const auto fail = [&] {
        if (failure == QLatin1String("disk full"))
            full.emplace(8);
        else if (failure == QLatin1String("file name taken by a folder"))
            QVERIFY(QDir().mkpath(m_path));
        else
            writeBytes(folder, "a file");
    };
    const auto mend = [&] {
        full.reset();
        QDir(m_path).removeRecursively();
        QFile::remove(folder);
    };
    if (failure == QLatin1String("disk full"))
        writeBytes(m_path, earlier);
    fail();

    config::KeptFile file(m_path);
    QSignalSpy failures(&file, &config::KeptFile::writeFailed);
    QSignalSpy written(&file, &config::KeptFile::written);
    file.changed([] { return QByteArrayLiteral("typed, more than eight bytes"); });
    QTRY_COMPARE(failures.size(), 1);
    QVERIFY(failures[0][0].toString().contains(QDir::toNativeSeparators(m_path)));
    file.changed([] { return QByteArrayLiteral("typed, more than eight bytes, and more"); });
    QVERIFY(!file.writeNow());
    QVERIFY(!file.writeNow());
    QCOMPARE(failures.size(), 1);
    QCOMPARE(written.size(), 0);
    if (failure == QLatin1String("disk full")) {
        QCOMPARE(readBytes(m_path), earlier);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("typed.txt")});
    }

    mend();
    QVERIFY(file.writeNow());
    QCOMPARE(readBytes(m_path), QByteArrayLiteral("typed, more than eight bytes, and more"));
    QCOMPARE(written.size(), 1);

    // A new run of failures is said again.
    if (failure == QLatin1String("folder name taken by a file"))
        QVERIFY(QDir(folder).removeRecursively());
    else if (failure == QLatin1String("file name taken by a folder"))
        QVERIFY(QFile::remove(m_path));
    fail();
    file.changed([] { return QByteArrayLiteral("typed once more, and more"); });
    QVERIFY(!file.writeNow());
    QCOMPARE(failures.size(), 2);
    mend();
}

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], kChangeArgument) == 0)
        return changeManyTimes(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    QCoreApplication app(argc, argv);
    KeptFileTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keptfile.moc"
