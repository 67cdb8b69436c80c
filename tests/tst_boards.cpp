// The Board menu: where it stands, its items for the built-in boards and the user's, the board
// dialog it opens, and a board read from a SETTING.TXT used from it.

#include "forms/mainwindow.h"
#include "forms/previewwindow.h"
#include "settings/keptsettings.h"
#include "settingsfiles.h"
#include "testsupport.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>

#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using forms::MainWindow;
using forms::PreviewWindow;
using settingsfiles::builtIn;
using settingsfiles::userBoard;

class BoardMenuTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();  // each case starts without a settings file
        QVERIFY(m_dir->isValid());
    }

    void menuStandsBetweenViewAndHelp()
    {
        MainWindow form;
        QStringList names;
        for (const QAction* action : form.menuBar()->actions())
            names << action->objectName();
        QCOMPARE(names.mid(names.indexOf(QStringLiteral("View1Action")), 3),
                 QStringList({"View1Action", "Board1Action", "Help1Action"}));
        QCOMPARE(testsupport::find<QMenu>(&form, "Board1")->title(), QStringLiteral("掲示板(&B)"));
    }

    void menuItemsChooseTheBoard_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("index");
        QTest::newRow("font") << "BoardFontHtml" << "HTML（font タグ）(&H)" << 0;
        QTest::newRow("span") << "BoardSpanHtml" << "HTML（span タグ）(&S)" << 1;
        QTest::newRow("percent") << "BoardBBCodePercent" << "BBCode（サイズは %）(&P)" << 2;
        QTest::newRow("level") << "BoardBBCodeLevel" << "BBCode（サイズは 1〜7）(&L)" << 3;
        QTest::newRow("plain") << "BoardPlain" << "タグなし（2ちゃんねる型）(&N)" << 4;
        QTest::newRow("phpBB") << "BoardPhpBB" << "phpBB(&B)" << 5;
        QTest::newRow("MyBB") << "BoardMyBB" << "MyBB(&M)" << 6;
        QTest::newRow("SMF") << "BoardSMF" << "SMF(&F)" << 7;
    }

    // One item a built-in board, in the boards' order, before the user's; each access key once.
    void menuHasAnItemForEachBuiltInBoard()
    {
        MainWindow form;
        QStringList names;
        QList<QChar> keys;
        for (const QAction* action : testsupport::find<QMenu>(&form, "Board1")->actions()) {
            if (action->isSeparator())
                break;
            names << action->objectName();
            const qsizetype key = action->text().indexOf(u'&');
            QVERIFY2(key >= 0, qPrintable(action->text()));
            keys << action->text()[key + 1].toUpper();
        }
        QCOMPARE(names, (QStringList{"BoardFontHtml", "BoardSpanHtml", "BoardBBCodePercent", "BoardBBCodeLevel",
                                     "BoardPlain", "BoardPhpBB", "BoardMyBB", "BoardSMF"}));
        QCOMPARE(names.size(), qsizetype(tags::builtInBoards().size()));
        keys << u'E';  // the settings item's
        QCOMPARE(QSet<QChar>(keys.begin(), keys.end()).size(), keys.size());
    }

    void menuItemsChooseTheBoard()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(int, index);
        config::KeptSettings settings(file());
        MainWindow form(settings);
        QAction* item = form.findChild<QAction*>(name);
        QVERIFY(item);
        QCOMPARE(item->text(), caption);
        QVERIFY(item->isCheckable());
        QCOMPARE(item->isChecked(), index == 0);  // the first board on a first run
        item->trigger();
        QCOMPARE(form.boardList().currentIndex(), index);
        int checked = 0;
        for (const QAction* each : testsupport::find<QMenu>(&form, "Board1")->actions())
            checked += each->isChecked() ? 1 : 0;
        QCOMPARE(checked, 1);
        QVERIFY(item->isChecked());
        QVERIFY(settings.write());
        config::KeptSettings nextRun(file());
        QCOMPARE(nextRun.boardList().currentIndex(), index);
    }

    void menuListsTheUsersBoards()
    {
        testsupport::ModalScript modals;
        MainWindow form;
        QList<tags::Board> all = builtIn();
        all << userBoard("R&D") << userBoard("したらば");
        QVERIFY(form.boardList().setBoards(all, 9));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList items;
        for (const QAction* action : testsupport::find<QMenu>(&form, "Board1")->actions())
            items << (action->isSeparator() ? QStringLiteral("-") : action->text() +
                                                  (action->isChecked() ? QStringLiteral("*") : QString()));
        QCOMPARE(items.mid(8), QStringList({"-", "R&&D", "したらば*", "-", "掲示板の設定(&E)..."}));
        // The settings item opens the board dialog with the list; what it gives back is kept.
        testsupport::find<QAction>(&form, "BoardSettings")->trigger();
        QCOMPARE(modals.dialogsRun, 1);
        QCOMPARE(form.boardList().boards(), all);
        QCOMPARE(form.boardList().currentIndex(), 9);
    }

    // The settings of the program before the forums: its user's boards come after the eight
    // built-in ones, numbered from one, the one in use checked, one under a forum's name
    // renamed; a board of a kind this program does not know is told once the window is up.
    void settingsOfEarlierProgramsInTheMenu_data()
    {
        QTest::addColumn<QByteArray>("secondKind");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("known kinds") << QByteArray("bbcodeLevel") << QStringList();
        QTest::newRow("a kind not known")
            << QByteArray("discourse")
            << QStringList{"次の掲示板は、このプログラムの知らないタグの形式で保存されていました。\n"
                           "「HTML（font タグ）」の形式で書きます。ほかの設定はそのままです。\n\nphpBB (2)"};
    }

    void settingsOfEarlierProgramsInTheMenu()
    {
        QFETCH(QByteArray, secondKind);
        QFETCH(QStringList, messages);
        settingsfiles::writeBytes(file(), "[boards]\n"
                                          "builtInLimits\\size=4\n"
                                          "inUse=phpBB\n"
                                          "user\\1\\dialect=plain\n"
                                          "user\\1\\name=R&D\n"
                                          "user\\2\\dialect=" + secondKind + "\n"
                                          "user\\2\\name=phpBB\n"
                                          "user\\size=2\n");
        testsupport::ModalScript modals;
        config::KeptSettings settings(file());
        MainWindow form(settings);
        QCOMPARE(form.findChild<QAction*>(QStringLiteral("BoardUser1"))->text(), QStringLiteral("R&&D"));
        QAction* inUse = form.findChild<QAction*>(QStringLiteral("BoardUser2"));
        QCOMPARE(inUse->text(), QStringLiteral("phpBB (2)"));
        QVERIFY(inUse->isChecked());
        QVERIFY(!form.findChild<QAction*>(QStringLiteral("BoardPhpBB"))->isChecked());
        QCOMPARE(modals.messages, QStringList());  // not from inside the window's build
        QCoreApplication::processEvents();
        QCOMPARE(modals.messages, messages);
    }

    // A 2ch-type board read from its SETTING.TXT through the board dialog, used from the menu with
    // the preview open; a copy of it in EUC-JP exported; both there after a restart.
    void settingTxtBoardFromTheMenu()
    {
        const QString settingTxt = m_dir->filePath(QStringLiteral("SETTING.TXT"));
        {
            QFile out(settingTxt);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("BBS_TITLE=\x83\x65\x83\x58\x83\x67\x94\xC2\r\n"  // テスト板 in CP932
                      "BBS_MESSAGE_COUNT=1024\r\nBBS_LINE_NUMBER=8\r\n");
        }
        const QString exported = m_dir->filePath(QStringLiteral("post.txt"));
        const QString typed = QStringLiteral("あ〜①髙ｶ\nabc");
        {
            config::KeptSettings settings(file());
            MainWindow window(settings);
            testsupport::ModalScript modals;
            modals.push([](QDialog& dialog) {
                dialog.findChild<QPushButton*>(QStringLiteral("BoardImport"))->click();
                // The board read in is selected; a copy of it posts in EUC-JP.
                dialog.findChild<QPushButton*>(QStringLiteral("BoardAdd"))->click();
                testsupport::pickFromList(dialog.findChild<QComboBox*>(QStringLiteral("BoardEncoding")),
                                          QStringLiteral("EUC-JP"));
                return int(QDialog::Accepted);
            });
            modals.acceptFile(settingTxt);
            window.findChild<QAction*>(QStringLiteral("BoardSettings"))->trigger();
            QCOMPARE(modals.messages, QStringList());

            auto* board = window.findChild<QAction*>(QStringLiteral("BoardUser1"));
            QVERIFY(board);
            QCOMPARE(board->text(), QStringLiteral("テスト板"));
            board->trigger();
            window.findChild<QAction*>(QStringLiteral("ShowPreview"))->trigger();
            auto* preview = window.findChild<PreviewWindow*>();
            QCOMPARE(preview->findChild<QSpinBox*>(QStringLiteral("PreviewByteLimit"))->value(), 1024);
            QCOMPARE(preview->findChild<QSpinBox*>(QStringLiteral("PreviewLineLimit"))->value(), 16);
            auto* editArea = window.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
            editArea->setPlainText(QStringLiteral("a<b>\n"));
            preview->updateNow();
            // Stored as &lt; and &gt;, the line break as " <br> ".
            QCOMPARE(preview->findChild<QLabel*>(QStringLiteral("PreviewEditAreaCount"))->text(),
                     QStringLiteral("5 文字 / 16 バイト / 2 行"));

            window.findChild<QAction*>(QStringLiteral("BoardUser2"))->trigger();
            editArea->setPlainText(typed);
            modals.acceptFile(exported);
            window.findChild<QAction*>(QStringLiteral("N7"))->trigger();
        }
        QFile in(exported);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const auto expected = testsupport::iconvBytes(
            QString(typed).replace(u'\n', QStringLiteral("\r\n")).toUtf8(), tags::Encoding::EucJpMs);
        QVERIFY(expected);
        QCOMPARE(in.readAll(), QByteArray::fromStdString(*expected));

        config::KeptSettings settings(file());
        MainWindow window(settings);
        QCOMPARE(window.findChild<QAction*>(QStringLiteral("BoardUser1"))->text(), QStringLiteral("テスト板"));
        QVERIFY(window.findChild<QAction*>(QStringLiteral("BoardUser2"))->isChecked());
    }

private:
    QString file() const { return m_dir->filePath(QStringLiteral("quorrel.ini")); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_MAIN(BoardMenuTest)
#include "tst_boards.moc"
