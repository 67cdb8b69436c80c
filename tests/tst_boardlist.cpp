// The boards the program writes for: the list and the board in use kept between two runs, the
// preview limits of earlier files read as the first board's, the values of a settings file
// that are none of ours falling back to their first-run values, and the rule that keeps the
// boards' names apart.

#include "settings/boardlist.h"
#include "settings/inivalues.h"
#include "settings/keptsettings.h"
#include "settingsfiles.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using settingsfiles::builtIn;
using settingsfiles::userBoard;

class BoardListTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();  // each case starts without a settings file
        QVERIFY(m_dir->isValid());
    }

    void firstRunGivesTheBuiltInBoards()
    {
        config::KeptSettings settings(file());
        config::BoardList& list = settings.boardList();
        QCOMPARE(list.boards(), builtIn());
        QCOMPARE(list.currentIndex(), 0);
        QCOMPARE(list.current(), tags::builtInBoards()[0]);
    }

    void keptBetweenTwoRuns()
    {
        {
            config::KeptSettings settings(file());
            config::BoardList& list = settings.boardList();
            QList<tags::Board> all = builtIn();
            all[2].byteLimit = 5000;
            all << userBoard("したらば") << userBoard("phpBB", tags::Dialect::BBCodePercent);
            QVERIFY(list.setBoards(all, 5));
            list.setLimits(0, 1500, 20);
        }
        config::KeptSettings settings(file());
        config::BoardList& list = settings.boardList();
        QCOMPARE(list.boards().size(), 7);
        QCOMPARE(list.boards()[2].byteLimit, 5000);
        QCOMPARE(list.boards()[5], userBoard("したらば"));
        QCOMPARE(list.boards()[6], userBoard("phpBB", tags::Dialect::BBCodePercent));
        QCOMPARE(list.currentIndex(), 5);
        // The first board's limits are the preview's, under the keys files had before boards.
        const QSettings raw(file(), QSettings::IniFormat);
        QCOMPARE(raw.value("preview/byteLimit").toString(), QStringLiteral("1500"));
        QCOMPARE(raw.value("preview/lineLimit").toString(), QStringLiteral("20"));
    }

    void signalsTellWhatChanged()
    {
        config::KeptSettings settings;
        config::BoardList& list = settings.boardList();
        QSignalSpy boards(&list, &config::BoardList::boardsChanged);
        QSignalSpy current(&list, &config::BoardList::currentChanged);
        list.setCurrentIndex(3);
        list.setCurrentIndex(3);
        list.setCurrentIndex(9);
        QCOMPARE(current.size(), 1);
        QCOMPARE(boards.size(), 0);
        list.setLimits(3, 100, 5);
        QCOMPARE(boards.size(), 1);
        QCOMPARE(list.current().byteLimit, 100);
        // The board in use is removed from the list the dialog gives back: the first one.
        QList<tags::Board> all = builtIn();
        all << userBoard("x");
        QVERIFY(list.setBoards(all, 5));
        QCOMPARE(current.size(), 2);
        all.removeLast();
        QVERIFY(list.setBoards(all, 5));
        QCOMPARE(list.currentIndex(), 0);
        QCOMPARE(current.size(), 3);
    }

    void setBoardsRefusesWhatCannotBeKept_data()
    {
        QTest::addColumn<QList<tags::Board>>("all");
        QList<tags::Board> twice = builtIn();
        twice << userBoard("a") << userBoard("a");
        QTest::newRow("a name twice") << twice;
        QList<tags::Board> builtInName = builtIn();
        builtInName << builtIn()[1];
        QTest::newRow("a built-in name") << builtInName;
        QList<tags::Board> otherCase = builtIn();
        otherCase << userBoard("phpBB") << userBoard("PHPBB");
        QTest::newRow("a name twice, in another case") << otherCase;
        QList<tags::Board> spaced = builtIn();
        spaced << userBoard("a") << userBoard(" a ");
        QTest::newRow("a name twice, with spaces around") << spaced;
        QList<tags::Board> blank = builtIn();
        blank << userBoard(" ");
        QTest::newRow("a blank name") << blank;
        QTest::newRow("fewer than the built-in boards") << builtIn().mid(0, 4);
        QList<tags::Board> many = builtIn();
        for (int i = 0; i <= config::BoardList::kMostUserBoards; ++i)
            many << userBoard(QByteArray::number(i).constData());
        QTest::newRow("too many") << many;
    }

    void setBoardsRefusesWhatCannotBeKept()
    {
        QFETCH(QList<tags::Board>, all);
        config::KeptSettings settings;
        config::BoardList& list = settings.boardList();
        QSignalSpy boards(&list, &config::BoardList::boardsChanged);
        QVERIFY(!list.setBoards(all, 0));
        QCOMPARE(list.boards(), builtIn());
        QCOMPARE(boards.size(), 0);
    }

    void nameTaken_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("except");
        QTest::addColumn<bool>("taken");
        const int own = int(boards().size()) - 1;  // phpBB
        QTest::newRow("a free name") << "雑談" << -1 << false;
        QTest::newRow("another board's") << "したらば" << -1 << true;
        QTest::newRow("with spaces around") << "  したらば　" << -1 << true;
        QTest::newRow("in another case") << "PHPBB" << -1 << true;
        QTest::newRow("a built-in board's") << QString::fromStdString(builtIn()[1].name) << -1 << true;
        QTest::newRow("part of another's") << "phpB" << -1 << false;
        QTest::newRow("its own") << "phpBB" << own << false;
        QTest::newRow("its own, in another case") << "PhpBb" << own << false;
        QTest::newRow("another's, its own aside") << "したらば" << own << true;
    }

    // The one rule of the dialog and the list: a name is taken when it shows as another board's.
    void nameTaken()
    {
        QFETCH(QString, name);
        QFETCH(int, except);
        QFETCH(bool, taken);
        QCOMPARE(config::boardNameTaken(boards(), name, except), taken);
    }

    void freeName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("free");
        const QString longest(config::kLongestKeptName, u'x');
        QTest::newRow("free") << "雑談" << "雑談";
        QTest::newRow("taken") << "したらば" << "したらば (2)";
        QTest::newRow("taken in another case, numbered in its own") << "PHPBB" << "PHPBB (2)";
        QTest::newRow("a numbered name is numbered from its base") << "phpBB (7)" << "phpBB (2)";
        QTest::newRow("the longest name is cut short for its number")
            << longest << QString(config::kLongestKeptName - 4, u'x') + " (2)";
    }

    void freeName()
    {
        QFETCH(QString, name);
        QFETCH(QString, free);
        QList<tags::Board> all = boards();
        all << userBoard("phpBB (7)") << userBoard(QString(config::kLongestKeptName, u'x').toUtf8().constData());
        QCOMPARE(config::freeBoardName(all, name), free);
        QVERIFY(config::isKeptName(free));
    }

    // A name that only clashes with one before it, as earlier lists and other languages let
    // through, comes back under a free name; the board in use stays the one in use, and the
    // list is one setBoards takes.
    void clashingNamesReadUnderFreeNames()
    {
        const char* const names[] = {"foo", "Foo", " FOO ", "Foo (2)"};
        {
            QSettings raw(file(), QSettings::IniFormat);
            raw.beginWriteArray("boards/user", 4);
            for (int i = 0; i < 4; ++i) {
                raw.setArrayIndex(i);
                raw.setValue("name", names[i]);
            }
            raw.endArray();
            raw.setValue("boards/inUse", "Foo (2)");  // the last one
        }
        config::KeptSettings settings(file());
        config::BoardList& list = settings.boardList();
        QStringList read;
        for (const tags::Board& board : list.boards().mid(5))
            read << QString::fromStdString(board.name);
        QCOMPARE(read, (QStringList{"foo", "Foo (2)", "FOO (3)", "Foo (4)"}));
        QCOMPARE(list.currentIndex(), 8);
        QVERIFY(list.setBoards(list.boards(), list.currentIndex()));
    }

    // Only the limits of a built-in board are the user's to change.
    void builtInBoardsKeepTheirMarkup()
    {
        config::KeptSettings settings;
        config::BoardList& list = settings.boardList();
        QList<tags::Board> all = builtIn();
        all[1].dialect = tags::Dialect::Plain;
        all[1].lineLimit = 9;
        all[4].byteLimit = 10'000'000;
        QVERIFY(list.setBoards(all, 1));
        QCOMPARE(list.boards()[1].dialect, tags::Dialect::SpanHtml);
        QCOMPARE(list.boards()[1].lineLimit, 9);
        QCOMPARE(list.boards()[4].byteLimit, tags::Board::kMostBytes);
    }

    void fileValuesThatAreNotOursFallBack()
    {
        {
            QSettings raw(file(), QSettings::IniFormat);
            raw.setValue("boards/inUse", "no such board");
            raw.beginWriteArray("boards/builtInLimits", 4);
            raw.setArrayIndex(0);
            raw.setValue("byteLimit", "-5");  // as text, as in the file: QSettings caches its values
            raw.setValue("lineLimit", "7");
            raw.endArray();
            raw.beginWriteArray("boards/user", 4);
            raw.setArrayIndex(0);
            raw.setValue("name", "kept");
            raw.setValue("dialect", "morse");
            raw.setValue("encoding", "utf8");
            raw.setValue("byteLimit", "999999999");
            raw.setValue("largestPercent", "150");
            raw.setArrayIndex(1);
            raw.setValue("name", "");
            raw.setArrayIndex(2);
            raw.setValue("name", "kept");
            raw.setArrayIndex(3);
            raw.setValue("name", tags::builtInBoards()[0].name.c_str());
            raw.endArray();
        }
        config::KeptSettings settings(file());
        config::BoardList& list = settings.boardList();
        QCOMPARE(list.currentIndex(), 0);
        QCOMPARE(list.boards().size(), 6);
        QCOMPARE(list.boards()[1].byteLimit, tags::builtInBoards()[1].byteLimit);
        QCOMPARE(list.boards()[1].lineLimit, 7);
        const tags::Board kept = list.boards()[5];
        QCOMPARE(kept.name, std::string("kept"));
        QCOMPARE(kept.dialect, tags::Dialect::FontHtml);
        QCOMPARE(kept.encoding, tags::Encoding::Utf8);
        QCOMPARE(kept.byteLimit, 0);
        QCOMPARE(kept.largestPercent, 150);
    }

    void tooManyUserBoardsAreNotRead()
    {
        {
            QSettings raw(file(), QSettings::IniFormat);
            raw.beginWriteArray("boards/user", config::BoardList::kMostUserBoards + 1);
            for (int i = 0; i <= config::BoardList::kMostUserBoards; ++i) {
                raw.setArrayIndex(i);
                raw.setValue("name", QString::number(i));
            }
            raw.endArray();
        }
        config::KeptSettings settings(file());
        QCOMPARE(settings.boardList().boards(), builtIn());
    }

private:
    static QList<tags::Board> boards()
    {
        return builtIn() << userBoard("したらば") << userBoard("phpBB");
    }
    QString file() const { return m_dir->filePath(QStringLiteral("quorrel.ini")); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(BoardListTest)
#include "tst_boardlist.moc"
