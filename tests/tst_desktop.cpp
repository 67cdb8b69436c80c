// The program as a Linux desktop sees it: the desktop entry, the AppStream metainfo and the
// icon, their validation by the desktop's own tools, and where `cmake --install` puts them.

#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The file name, the icon name and the metainfo id are compared with this value, but the paths
// further down spell the id out, so a new id has to be changed there as well.
const QString kId = QStringLiteral("jp.mirsa.Quorrel");

// The keys of the [Desktop Entry] group, translations included ("Comment[ja]").
QMap<QString, QString> desktopEntry(const QString& path)
{
    // A file that cannot be opened gives an empty map. Lookups then return empty strings, which
    // fail the callers' comparisons with the texts they expect.
    QMap<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inEntry = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // Any line starting with a bracket ends the group before it, so keys of later groups are
        // left out even when they repeat a name such as "Name".
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        // The split is at the first equals sign, so "Exec=a=b" gives the key "Exec" and the value
        // "a=b". Lines without a sign, or with nothing before it, are dropped, and a repeated key
        // keeps its last value.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inEntry && equals > 0)
            keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return keys;
}

// The texts of the metainfo's elements of the given name that carry no xml:lang.
QStringList metainfoTexts(const QString& path, const QString& element)
{
    // Elements match at any depth and are listed in document order, so the callers' comparisons
    // with a one-element list also fail on a missing or second element.
    QStringList texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    // The reader also reports its end after a parse error, so a malformed file ends the loop with
    // the texts found so far.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == element
            && !xml.attributes().hasAttribute(QStringLiteral("xml:lang")))
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    return texts;
}

// The build tree this test program belongs to: the folder with CMakeCache.txt above it.
QString buildDir()
{
    // The program's own folder is tested before the first step up. At the file system's root
    // cdUp() fails and the result is an empty string, which initTestCase() turns into a failure.
    QDir dir(QCoreApplication::applicationDirPath());
    do {
        if (dir.exists(QStringLiteral("CMakeCache.txt")))
            return dir.absolutePath();
    } while (dir.cdUp());
    return {};
}

}  // namespace

// Qt Test runs initTestCase() first and skips the other tests if it fails, so they can rely on the
// paths and the installed prefix it leaves in the members. Each _data slot fills a table, and the
// slot of the same name then runs once per row.
class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void filesValidate_data();
    void filesValidate();
    void installedWhereTheDesktopFindsThem_data();
    void installedWhereTheDesktopFindsThem();
    void entriesNameTheSameProgram();
    void desktopEntryTexts();
    void programIcon_data();
    void programIcon();

private:
    QString m_sourceRoot;
    QString m_desktopFile;
    QString m_metainfoFile;
    QString m_iconFile;
    // The folder is created with the test object and deleted with it, so the installed files last
    // for all the tests.
    QTemporaryDir m_prefix;
};

void DesktopTest::initTestCase()
{
    testsupport::initApplication();
    m_desktopFile = QFINDTESTDATA("../resources/desktop/jp.mirsa.Quorrel.desktop");
    m_metainfoFile = QFINDTESTDATA("../resources/desktop/jp.mirsa.Quorrel.metainfo.xml");
    m_iconFile = QFINDTESTDATA("../resources/embedded/icons/jp.mirsa.Quorrel.svg");
    // QFINDTESTDATA returns an empty string for a file it cannot find, and the paths below are
    // built from these.
    QVERIFY(!m_desktopFile.isEmpty() && !m_metainfoFile.isEmpty() && !m_iconFile.isEmpty());
    // The entry lies in resources/desktop, so going up twice from its folder gives the root that
    // the "source/..." paths start from.
    m_sourceRoot = QDir::cleanPath(QFileInfo(m_desktopFile).absolutePath() + QStringLiteral("/../.."));

    // Install the desktop files, as `cmake --install` does, into a prefix of our own.
    const QString build = buildDir();
    QVERIFY2(!build.isEmpty(), "no CMakeCache.txt above the test program");
    QVERIFY(m_prefix.isValid());
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    // The component limits the run to the rules marked "desktop", and the prefix replaces the
    // configured one, so the system's own folders are not written to.
    install.start(QStringLiteral("cmake"), {"--install", build, "--component", "desktop",
                                            "--prefix", m_prefix.path()});
    // This fails when cmake could not be started. With -1 there is no time limit.
    QVERIFY2(install.waitForFinished(-1), qPrintable(install.errorString()));
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
             install.readAll().constData());
}

void DesktopTest::filesValidate_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("path");  // under the source tree ("source/...") or the prefix
    // The first part of each path names a base folder and the rest is relative to it.
    QTest::newRow("desktop entry")
        << "desktop-file-validate" << QStringList()
        << "source/resources/desktop/jp.mirsa.Quorrel.desktop";
    QTest::newRow("metainfo")
        << "appstreamcli" << QStringList{"validate", "--no-net"}
        << "source/resources/desktop/jp.mirsa.Quorrel.metainfo.xml";
    // The installed tree: the metainfo must find its desktop entry beside it.
    QTest::newRow("installed tree")
        << "appstreamcli" << QStringList{"validate-tree", "--no-net"} << "prefix";
    QTest::newRow("installed entry")
        << "desktop-file-validate" << QStringList()
        << "prefix/share/applications/jp.mirsa.Quorrel.desktop";
}

// The desktop's own checkers pass on the files, warnings included.
void DesktopTest::filesValidate()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, path);
    // A missing checker fails the test instead of skipping it.
    const QString tool = QStandardPaths::findExecutable(program);
    QVERIFY2(!tool.isEmpty(), qPrintable(program + " is not installed (scripts/install-deps.sh)"));
    // "source/resources/desktop/x" splits into "source" and "resources/desktop/x". A bare "prefix"
    // leaves the rest empty, and the tool then gets the base folder itself.
    const QString root = path.section(QLatin1Char('/'), 0, 0);
    const QString rest = path.section(QLatin1Char('/'), 1);
    const QDir base(root == QLatin1String("source") ? m_sourceRoot : m_prefix.path());
    arguments << (rest.isEmpty() ? base.path() : base.filePath(rest));

    QProcess process;
    // Merging the channels brings messages from standard error into the output, which the last
    // check needs to be empty for desktop-file-validate.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool, arguments);
    QVERIFY2(process.waitForFinished(-1), qPrintable(process.errorString()));
    const QByteArray output = process.readAll();
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             output.constData());
    // desktop-file-validate prints its warnings and hints but still succeeds.
    if (program == QLatin1String("desktop-file-validate"))
        QVERIFY2(output.trimmed().isEmpty(), output.constData());
}

void DesktopTest::installedWhereTheDesktopFindsThem_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("source");
    // The second column is a key, not a path; the test maps it to the file found by
    // initTestCase().
    QTest::newRow("icon") << "share/icons/hicolor/scalable/apps/jp.mirsa.Quorrel.svg" << "icon";
    QTest::newRow("desktop entry") << "share/applications/jp.mirsa.Quorrel.desktop" << "desktop";
    QTest::newRow("metainfo") << "share/metainfo/jp.mirsa.Quorrel.metainfo.xml" << "metainfo";
}

void DesktopTest::installedWhereTheDesktopFindsThem()
{
    QFETCH(QString, installed);
    QFETCH(QString, source);
    // Any key other than "icon" and "desktop" means the metainfo, so a row for a further file
    // needs its own branch here.
    const QString sourceFile = source == QLatin1String("icon")      ? m_iconFile
                             : source == QLatin1String("desktop") ? m_desktopFile
                                                                    : m_metainfoFile;
    QFile copy(m_prefix.filePath(installed));
    QFile original(sourceFile);
    QVERIFY2(copy.open(QIODevice::ReadOnly), qPrintable(installed));
    QVERIFY(original.open(QIODevice::ReadOnly));
    // The comparison is byte for byte, so the install step may not rewrite or fill in anything.
    QCOMPARE(copy.readAll(), original.readAll());
}

// One id ties them together: the metainfo's id, its launchable, the entry's file name and the
// icon's name; the entry starts the installed executable.
void DesktopTest::entriesNameTheSameProgram()
{
    const QMap<QString, QString> entry = desktopEntry(m_desktopFile);
    // completeBaseName() removes only the last suffix and leaves "jp.mirsa.Quorrel", where
    // baseName() would stop at the first dot and give "jp".
    QCOMPARE(QFileInfo(m_desktopFile).completeBaseName(), kId);
    QCOMPARE(entry.value("Icon"), QFileInfo(m_iconFile).completeBaseName());
    QCOMPARE(entry.value("Icon"), kId);
    QCOMPARE(entry.value("Exec"), QStringLiteral("quorrel"));
    QCOMPARE(metainfoTexts(m_metainfoFile, QStringLiteral("id")), QStringList{kId});
    QCOMPARE(metainfoTexts(m_metainfoFile, QStringLiteral("launchable")),
             QStringList{kId + QStringLiteral(".desktop")});
    // Exec has to be the bare command, since an argument or field code after it would no longer
    // match the binary's name.
    QCOMPARE(metainfoTexts(m_metainfoFile, QStringLiteral("binary")),
             QStringList{entry.value("Exec")});
    QCOMPARE(metainfoTexts(m_metainfoFile, QStringLiteral("name")),
             QStringList{entry.value("Name")});
}

void DesktopTest::desktopEntryTexts()
{
    const QMap<QString, QString> entry = desktopEntry(m_desktopFile);
    QCOMPARE(entry.value("Type"), QStringLiteral("Application"));
    QCOMPARE(entry.value("Name"), QStringLiteral("Quorrel for BBS"));
    QCOMPARE(entry.value("Comment[ja]"), QStringLiteral("掲示板タグ入力支援プログラム"));
    // The list is split so that "Utility" must be a whole category and not part of a longer word.
    // The empty piece after a closing semicolon does no harm.
    QVERIFY(entry.value("Categories").split(QLatin1Char(';')).contains(QStringLiteral("Utility")));
    QCOMPARE(entry.value("Terminal"), QStringLiteral("false"));
}

void DesktopTest::programIcon_data()
{
    QTest::addColumn<int>("size");
    // Each size needs its own PNG among the program's resources, with the size in its name.
    for (int size : {16, 32, 64, 128})
        QTest::addRow("%d px", size) << size;
}

// The window icon is drawn from the same picture at the sizes a desktop asks for.
void DesktopTest::programIcon()
{
    QFETCH(int, size);
    // A resource that is absent or cannot be decoded gives a null image, which the next check
    // catches.
    const QImage image(QStringLiteral(":/icons/jp.mirsa.Quorrel-%1.png").arg(size));
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());

    QFile svg(m_iconFile);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    // This moves past the prolog to the root element, the only one read here. Its viewBox is what
    // lets the drawing scale to any size.
    QVERIFY(xml.readNextStartElement());
    QVERIFY(xml.name() == u"svg");
    QVERIFY(!xml.attributes().value(QStringLiteral("viewBox")).isEmpty());
}

// This main creates the application object before the test runs, which buildDir() needs to ask for
// the program's folder.
QTEST_MAIN(DesktopTest)
#include "tst_desktop.moc"
