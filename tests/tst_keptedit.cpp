// The edit area and the post page's post kept between runs, as the program runs them: what was
// typed and pasted back in a new window after the window closed, after a logout or Ctrl+C, and
// after the program was killed a second later; a kept file that cannot be read set aside and
// named with its new name, and one that cannot be written said once while the text stays.

#include "app/program.h"
#include "childprogram.h"
#include "forms/complexpage.h"
#include "forms/post/composepage.h"
#include "forms/kepteditarea.h"
#include "forms/post/keptpost.h"
#include "forms/mainwindow.h"
#include "settings/boardlist.h"
#include "settings/keptsettings.h"
#include "settingsfiles.h"
#include "testsupport.h"
#include "widgets/textarea.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <memory>

using forms::ComplexPage;
using forms::KeptEditArea;
using forms::MainWindow;
using namespace settingsfiles;
using testsupport::find;
using testsupport::ModalScript;

namespace {

// Run with this argument, the test program is the program itself, with its settings in its
// configuration folder: it types kTyped into the edit area and the post once the window shows,
// says so on its output, and runs on until a signal ends it.
constexpr const char* kTypeArgument = "--type-and-run";
const QString kTyped = QStringLiteral("a post half written: <b>bold</b> & more");

int typeAndRun(char* program)
{
    int argc = 1;
    char* argv[] = {program, nullptr};
    return app::run(argc, argv, [](QWidget* window) {
        QTimer::singleShot(0, window, [window] {
            auto* page = window->findChild<ComplexPage*>();
            page->ensureBuilt();
            QTest::keyClicks(page->editArea(), kTyped);
            auto* compose = window->findChild<forms::ComposePage*>();
            compose->ensureBuilt();
            QTest::keyClicks(window->findChild<QTextEdit*>(QStringLiteral("ComposeEdit")), kTyped);
            testsupport::ChildProgram::say("typed");
        });
    });
}

QPlainTextEdit* editArea(const MainWindow& form)
{
    return find<QPlainTextEdit>(&form, "Memo1");
}

QTextEdit* postEdit(const MainWindow& form)
{
    return find<QTextEdit>(&form, "ComposeEdit");
}

// The one message of a kept file that could not be read: it names the file and the name it
// was set aside under, which holds the file's bytes.
void expectSetAsideAndTold(const ModalScript& modals, const QString& path, const QByteArray& bad)
{
    QTRY_COMPARE(modals.messages.size(), 1);
    const QString setAside = path + QStringLiteral(".unreadable");
    QVERIFY2(modals.messages[0].contains(QDir::toNativeSeparators(path)), qPrintable(modals.messages[0]));
    QVERIFY2(modals.messages[0].contains(QDir::toNativeSeparators(setAside)), qPrintable(modals.messages[0]));
    QCOMPARE(readBytes(setAside), bad);
}

// The post as the default board's markup.
QString postMarkup(const MainWindow& form)
{
    return find<forms::ComposePage>(&form, "ComposePage")->markup();
}

}  // namespace

class KeptEditTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init();

    void textComesBackInANewWindow();
    void runOnlyWindowKeepsNothing();
    void programEndedBySignalKeepsIt_data();
    void programEndedBySignalKeepsIt();
    void unreadableKeptTextIsSetAside();
    void failedWriteIsSaidOnce();
    void postComesBackInANewWindow();
    void postPastedAsTheWindowClosesComesBack();
    void unreadableKeptPostIsSetAside_data();
    void unreadableKeptPostIsSetAside();
    void failedPostWriteIsSaidInTheCount();

private:
    QString keptPath(const char* name = KeptEditArea::kFileName) const
    {
        return QDir(QFileInfo(m_path).absolutePath()).filePath(QLatin1String(name));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;  // the settings file of the current test
};

void KeptEditTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("mirsa/quorrel.ini"));
}

// Typed, then a long paste still going in slices as the window closes: the next window shows
// all of it, as it was.
void KeptEditTest::textComesBackInANewWindow()
{
    QString pasted;
    for (int line = 0; line < 20'000; ++line)
        pasted += QStringLiteral("貼り付けた行 %1\u00a0<font color=\"red\">&amp;</font>\n").arg(line);
    QString expected;
    {
        config::KeptSettings settings(m_path);
        MainWindow form(settings);
        testsupport::showAndActivate(&form);
        QPlainTextEdit* area = editArea(form);
        area->setFocus();
        QTest::keyClicks(area, kTyped);
        testsupport::setClipboardText(pasted);
        form.findChild<QAction*>("Paste1")->trigger();
        QVERIFY(static_cast<widgets::TextArea*>(area)->pasting());
        expected = kTyped + pasted;
        form.close();
        QCOMPARE(readBytes(keptPath()), expected.toUtf8());
    }
    config::KeptSettings settings(m_path);
    MainWindow form(settings);
    testsupport::showAndActivate(&form);
    QCOMPARE(widgets::exactText(editArea(form)), expected);
}

void KeptEditTest::runOnlyWindowKeepsNothing()
{
    {
        MainWindow form;
        testsupport::showAndActivate(&form);
        QTest::keyClicks(editArea(form), kTyped);
    }
    MainWindow form;
    testsupport::showAndActivate(&form);
    QCOMPARE(editArea(form)->toPlainText(), QString());
}

void KeptEditTest::programEndedBySignalKeepsIt_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("a logout (SIGTERM)") << int(SIGTERM);
    QTest::newRow("Ctrl+C (SIGINT)") << int(SIGINT);
    QTest::newRow("its terminal gone (SIGHUP)") << int(SIGHUP);
    QTest::newRow("killed a second after (SIGKILL)") << int(SIGKILL);
}

// An ending signal right after the typing ends the program as its Exit command does, with
// the text written; a kill a second later finds it written already.
void KeptEditTest::programEndedBySignalKeepsIt()
{
    QFETCH(int, signal);
    testsupport::ChildProgram program(m_dir->path());
    QVERIFY(program.start({QLatin1String(kTypeArgument)}));
    QCOMPARE(program.readLine(), QByteArray("typed\n"));
    if (signal == SIGKILL)
        QTest::qWait(1100);
    QVERIFY(program.end(signal));
    if (signal == SIGKILL) {
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    } else {
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
    QCOMPARE(readBytes(keptPath()), kTyped.toUtf8());
    config::KeptSettings settings(m_path);
    MainWindow form(settings);
    testsupport::showAndActivate(&form);
    QCOMPARE(postEdit(form)->toPlainText(), kTyped);
}

// A kept text that is not UTF-8 is none the program wrote: it is set aside, never written
// over, and the user told both names; the area starts empty and is kept anew.
void KeptEditTest::unreadableKeptTextIsSetAside()
{
    const QByteArray bad("\xff\xfe not text \x80");
    writeBytes(keptPath(), bad);
    ModalScript modals;
    config::KeptSettings settings(m_path);
    MainWindow form(settings);
    testsupport::showAndActivate(&form);
    expectSetAsideAndTold(modals, keptPath(), bad);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(editArea(form)->toPlainText(), QString());
    const QString setAside = keptPath() + QStringLiteral(".unreadable");

    QTest::keyClicks(editArea(form), kTyped);
    QTRY_COMPARE(readBytes(keptPath()), kTyped.toUtf8());
    QCOMPARE(readBytes(setAside), bad);
    QCOMPARE(modals.messages.size(), 1);
}

// A folder where the kept text goes: the user is told once with the file's name, the text
// stays in the area, and it is written once the folder is gone.
void KeptEditTest::failedWriteIsSaidOnce()
{
    QVERIFY(QDir().mkpath(keptPath()));
    ModalScript modals;
    config::KeptSettings settings(m_path);
    MainWindow form(settings);
    testsupport::showAndActivate(&form);
    QPlainTextEdit* area = editArea(form);
    QTest::keyClicks(area, QStringLiteral("abc"));
    QTRY_COMPARE(modals.messages.size(), 1);
    QVERIFY(modals.messages[0].contains(QDir::toNativeSeparators(keptPath())));
    QTest::keyClicks(area, QStringLiteral("def"));
    QTest::qWait(1200);
    QCOMPARE(modals.messages.size(), 1);
    QCOMPARE(area->toPlainText(), QStringLiteral("abcdef"));

    QVERIFY(QDir(keptPath()).removeRecursively());
    QTest::keyClicks(area, QStringLiteral("g"));
    QTRY_COMPARE(readBytes(keptPath()), QByteArrayLiteral("abcdefg"));
}

// A styled post and the view it is in come back in the next window as they were.
void KeptEditTest::postComesBackInANewWindow()
{
    {
        config::KeptSettings settings(m_path);
        MainWindow form(settings);
        testsupport::showAndActivate(&form);
        form.findChild<QAction*>("ShowComposePage")->trigger();
        QTextEdit* edit = postEdit(form);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("Hello bold"));
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
        QTest::mouseClick(find<QPushButton>(&form, "ComposeBold"), Qt::LeftButton);
        QCOMPARE(postMarkup(form), QStringLiteral("Hello <b>bold</b>"));
        QTest::mouseClick(find<QPushButton>(&form, "ComposeSource"), Qt::LeftButton);
        form.close();
    }
    config::KeptSettings settings(m_path);
    MainWindow form(settings);
    testsupport::showAndActivate(&form);
    QCOMPARE(postMarkup(form), QStringLiteral("Hello <b>bold</b>"));
    QVERIFY(find<QPushButton>(&form, "ComposeSource")->isChecked());
}

// A long paste into the post still going in as the window closes: the next window shows all
// of it. Meanwhile the post kept is the one before the paste, never half of it.
void KeptEditTest::postPastedAsTheWindowClosesComesBack()
{
    QString pasted;
    for (int line = 0; line < 5'000; ++line)
        pasted += QStringLiteral("貼り付けた行 %1 <b>太字</b> &amp; <font color=\"red\">赤</font>\n").arg(line);
    QString expected;
    {
        config::KeptSettings settings(m_path);
        MainWindow form(settings);
        testsupport::showAndActivate(&form);
        form.findChild<QAction*>("ShowComposePage")->trigger();
        auto* page = find<forms::ComposePage>(&form, "ComposePage");
        QTextEdit* edit = postEdit(form);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("before "));
        const QByteArray before = page->keptPost();
        testsupport::setClipboardText(pasted);
        form.findChild<QAction*>("Paste1")->trigger();
        QVERIFY(page->inserting());
        QCOMPARE(page->keptPost(), before);
        expected = testsupport::rewritten(QStringLiteral("before ") + pasted, form.boardList().current());
        form.close();
    }
    config::KeptSettings settings(m_path);
    MainWindow form(settings);
    testsupport::showAndActivate(&form);
    QCOMPARE(postMarkup(form), expected);
}

void KeptEditTest::unreadableKeptPostIsSetAside_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("the post") << QString::fromLatin1(forms::KeptPost::kPostFileName);
    QTest::newRow("its history") << QString::fromLatin1(forms::KeptPost::kHistoryFileName);
}

// A kept post or history that is none the program wrote is set aside, never written over, and
// both names told; the page starts empty.
void KeptEditTest::unreadableKeptPostIsSetAside()
{
    QFETCH(QString, file);
    const QString path = keptPath(qPrintable(file));
    const QByteArray bad("{ not a kept post \x80");
    writeBytes(path, bad);
    ModalScript modals;
    config::KeptSettings settings(m_path);
    MainWindow form(settings);
    testsupport::showAndActivate(&form);
    expectSetAsideAndTold(modals, path, bad);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(postEdit(form)->toPlainText(), QString());
}

// A folder where the kept post goes: said in the page's count, no message box while typing,
// the post stays, and the count is clear again once the post is written.
void KeptEditTest::failedPostWriteIsSaidInTheCount()
{
    const QString path = keptPath(forms::KeptPost::kPostFileName);
    QVERIFY(QDir().mkpath(path));
    ModalScript modals;
    config::KeptSettings settings(m_path);
    MainWindow form(settings);
    testsupport::showAndActivate(&form);
    form.findChild<QAction*>("ShowComposePage")->trigger();
    QTextEdit* edit = postEdit(form);
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("abc"));
    auto* count = find<QLabel>(&form, "ComposeCount");
    QTRY_VERIFY2(count->text().contains(QDir::toNativeSeparators(path)), qPrintable(count->text()));
    QCOMPARE(modals.messages, QStringList());
    QCOMPARE(edit->toPlainText(), QStringLiteral("abc"));

    QVERIFY(QDir(path).removeRecursively());
    QTest::keyClicks(edit, QStringLiteral("d"));
    QTRY_VERIFY(QFileInfo(path).isFile());
    QTRY_VERIFY2(!count->text().contains(QDir::toNativeSeparators(path)), qPrintable(count->text()));
}

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], kTypeArgument) == 0)
        return typeAndRun(argv[0]);
    QApplication app(argc, argv);
    KeptEditTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keptedit.moc"
