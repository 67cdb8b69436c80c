// The boards the program writes for: the list and the board in use kept between two runs, the
// preview limits of earlier files read as the first board's, the files of the program before
// the forums read whole, the values of a settings file that are none of ours falling back to
// their first-run values, and the rule that keeps the boards' names apart.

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

Q_DECLARE_METATYPE(tags::Dialect)

namespace {

const int kBuiltIns = int(tags::builtInBoards().size());

// The names of the user's boards in the list.
QStringList userNames(const config::BoardList& list)
{
    QStringList names;
    for (const tags::Board& board : list.boards().mid(kBuiltIns))
        names << QString::fromStdString(board.name);
    return names;
}

}  // namespace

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
            all[6].byteLimit = 30'000;  // MyBB
            all << userBoard("したらば") << userBoard("vBulletin", tags::Dialect::BBCodePercent);
            QVERIFY(list.setBoards(all, kBuiltIns));
            list.setLimits(0, 1500, 20);
        }
        config::KeptSettings settings(file());
        config::BoardList& list = settings.boardList();
        QCOMPARE(list.boards().size(), kBuiltIns + 2);
        QCOMPARE(list.boards()[2].byteLimit, 5000);
        QCOMPARE(list.boards()[6].byteLimit, 30'000);
        QCOMPARE(list.boards()[kBuiltIns], userBoard("したらば"));
        QCOMPARE(list.boards()[kBuiltIns + 1], userBoard("vBulletin", tags::Dialect::BBCodePercent));
        QCOMPARE(list.currentIndex(), kBuiltIns);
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
        list.setCurrentIndex(kBuiltIns);  // outside the list
        QCOMPARE(current.size(), 1);
        QCOMPARE(boards.size(), 0);
        list.setLimits(3, 100, 5);
        QCOMPARE(boards.size(), 1);
        QCOMPARE(list.current().byteLimit, 100);
        // The board in use is removed from the list the dialog gives back: the first one.
        QList<tags::Board> all = builtIn();
        all << userBoard("x");
        QVERIFY(list.setBoards(all, kBuiltIns));
        QCOMPARE(current.size(), 2);
        all.removeLast();
        QVERIFY(list.setBoards(all, kBuiltIns));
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
        otherCase << userBoard("vBulletin") << userBoard("VBULLETIN");
        QTest::newRow("a name twice, in another case") << otherCase;
        QList<tags::Board> spaced = builtIn();
        spaced << userBoard("a") << userBoard(" a ");
        QTest::newRow("a name twice, with spaces around") << spaced;
        QList<tags::Board> blank = builtIn();
        blank << userBoard(" ");
        QTest::newRow("a blank name") << blank;
        QList<tags::Board> forumName = builtIn();
        forumName << userBoard("phpBB");
        QTest::newRow("a forum's name") << forumName;
        QTest::newRow("fewer than the built-in boards") << builtIn().mid(0, kBuiltIns - 1);
        QTest::newRow("the five boards of before alone") << builtIn().mid(0, 5);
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
        const int own = int(boards().size()) - 1;  // vBulletin
        QTest::newRow("a free name") << "雑談" << -1 << false;
        QTest::newRow("another board's") << "したらば" << -1 << true;
        QTest::newRow("with spaces around") << "  したらば　" << -1 << true;
        QTest::newRow("in another case") << "VBULLETIN" << -1 << true;
        QTest::newRow("a built-in board's") << QString::fromStdString(builtIn()[1].name) << -1 << true;
        QTest::newRow("a forum's, in another case") << "mybb" << -1 << true;
        QTest::newRow("part of another's") << "vBulleti" << -1 << false;
        QTest::newRow("its own") << "vBulletin" << own << false;
        QTest::newRow("its own, in another case") << "VBulletin" << own << false;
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
        QTest::newRow("taken in another case, numbered in its own") << "VBULLETIN" << "VBULLETIN (2)";
        QTest::newRow("a numbered name is numbered from its base") << "vBulletin (7)" << "vBulletin (2)";
        QTest::newRow("a forum's") << "SMF" << "SMF (2)";
        QTest::newRow("the longest name is cut short for its number")
            << longest << QString(config::kLongestKeptName - 4, u'x') + " (2)";
    }

    void freeName()
    {
        QFETCH(QString, name);
        QFETCH(QString, free);
        QList<tags::Board> all = boards();
        all << userBoard("vBulletin (7)") << userBoard(QString(config::kLongestKeptName, u'x').toUtf8().constData());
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
        QCOMPARE(userNames(list), (QStringList{"foo", "Foo (2)", "FOO (3)", "Foo (4)"}));
        QCOMPARE(list.currentIndex(), kBuiltIns + 3);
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
        QCOMPARE(userNames(list), (QStringList{"kept", QString::fromStdString(builtIn()[0].name) + " (2)"}));
        QCOMPARE(list.boards()[1].byteLimit, tags::builtInBoards()[1].byteLimit);
        QCOMPARE(list.boards()[1].lineLimit, 7);
        const tags::Board kept = list.boards()[kBuiltIns];
        QCOMPARE(kept.name, std::string("kept"));
        QCOMPARE(kept.dialect, tags::Dialect::FontHtml);
        QCOMPARE(kept.encoding, tags::Encoding::Utf8);
        QCOMPARE(kept.byteLimit, 0);
        QCOMPARE(kept.largestPercent, 150);
        // Neither kind is one the program knows.
        QCOMPARE(list.boardsOfUnknownKind(), userNames(list));
    }

    // A file as the program wrote it before the forums were built in: the limits of the five
    // boards of then, the user's boards and the board in use. It reads whole, the forums with
    // their first-run limits; a user's board under a forum's name comes under a free name, and
    // the board in use stays the one in use. Written again, it reads the same.
    void fileOfTheFiveBoardsReadsWhole_data()
    {
        QTest::addColumn<QByteArray>("inUseLine");
        QTest::addColumn<int>("inUse");
        QTest::newRow("a user's board in use") << QByteArray("inUse=\xe3\x81\x97\xe3\x81\x9f\xe3\x82\x89\xe3\x81\xb0\n")
                                               << kBuiltIns;  // したらば
        QTest::newRow("a user's board under a forum's name in use") << QByteArray("inUse=phpBB\n") << kBuiltIns + 1;
        QTest::newRow("one under a forum's name in another case in use") << QByteArray("inUse=smf\n") << kBuiltIns + 2;
        QTest::newRow("a built-in board in use")
            << QByteArray("inUse=BBCode\xef\xbc\x88\xe3\x82\xb5\xe3\x82\xa4\xe3\x82\xba\xe3\x81\xaf 1\xe3\x80\x9c"
                          "7\xef\xbc\x89\n")  // BBCode（サイズは 1〜7）
            << 3;
        QTest::newRow("none kept in use") << QByteArray() << 0;
    }

    void fileOfTheFiveBoardsReadsWhole()
    {
        QFETCH(QByteArray, inUseLine);
        QFETCH(int, inUse);
        settingsfiles::writeBytes(file(), "[boards]\n"
                                          "builtInLimits\\1\\byteLimit=1000\n"
                                          "builtInLimits\\1\\lineLimit=0\n"
                                          "builtInLimits\\2\\byteLimit=2000\n"
                                          "builtInLimits\\2\\lineLimit=5\n"
                                          "builtInLimits\\3\\byteLimit=3000\n"
                                          "builtInLimits\\3\\lineLimit=6\n"
                                          "builtInLimits\\4\\byteLimit=1024\n"
                                          "builtInLimits\\4\\lineLimit=16\n"
                                          "builtInLimits\\size=4\n" +
                                              inUseLine +
                                              "user\\1\\byteLimit=4096\n"
                                              "user\\1\\dialect=plain\n"
                                              "user\\1\\encoding=eucjpms\n"
                                              "user\\1\\largestPercent=200\n"
                                              "user\\1\\lineLimit=20\n"
                                              "user\\1\\name=\xe3\x81\x97\xe3\x81\x9f\xe3\x82\x89\xe3\x81\xb0\n"
                                              "user\\1\\unicodeKept=false\n"
                                              "user\\2\\byteLimit=60000\n"
                                              "user\\2\\dialect=bbcodePercent\n"
                                              "user\\2\\encoding=utf8\n"
                                              "user\\2\\largestPercent=150\n"
                                              "user\\2\\lineLimit=0\n"
                                              "user\\2\\name=phpBB\n"
                                              "user\\2\\unicodeKept=true\n"
                                              "user\\3\\byteLimit=20000\n"
                                              "user\\3\\dialect=bbcodeLevel\n"
                                              "user\\3\\encoding=utf8\n"
                                              "user\\3\\largestPercent=200\n"
                                              "user\\3\\lineLimit=0\n"
                                              "user\\3\\name=smf\n"
                                              "user\\3\\unicodeKept=true\n"
                                              "user\\size=3\n"
                                              "\n"
                                              "[preview]\n"
                                              "byteLimit=4096\n"
                                              "lineLimit=10\n");
        QList<tags::Board> expected = builtIn();
        const int limits[][2] = {{4096, 10}, {1000, 0}, {2000, 5}, {3000, 6}, {1024, 16}};
        for (int i = 0; i < 5; ++i) {
            expected[i].byteLimit = limits[i][0];
            expected[i].lineLimit = limits[i][1];
        }
        using tags::Dialect;
        using tags::Encoding;
        expected << tags::Board{"したらば", Dialect::Plain, Encoding::EucJpMs, 4096, 20, 200, false}
                 << tags::Board{"phpBB (2)", Dialect::BBCodePercent, Encoding::Utf8, 60'000, 0, 150, true}
                 << tags::Board{"smf (2)", Dialect::BBCodeLevel, Encoding::Utf8, 20'000, 0, 200, true};
        {
            config::KeptSettings settings(file());
            const config::BoardList& list = settings.boardList();
            QCOMPARE(list.boards(), expected);
            QCOMPARE(list.currentIndex(), inUse);
            QVERIFY(list.boardsOfUnknownKind().isEmpty());
            settings.boardList().setLimits(0, 4000, 10);  // something to write
        }
        config::KeptSettings nextRun(file());
        expected[0].byteLimit = 4000;
        QCOMPARE(nextRun.boardList().boards(), expected);
        QCOMPARE(nextRun.boardList().currentIndex(), inUse);
    }

    // A user's board under a built-in board's very name, which no list of the program lets
    // through, came from a program that did not have that board yet.
    void builtInNamesInTheFileReadUnderFreeNames_data()
    {
        QTest::addColumn<QStringList>("names");  // in the file
        QTest::addColumn<QStringList>("read");
        const QString first = QString::fromStdString(builtIn()[0].name);
        QTest::newRow("phpBB") << QStringList{"phpBB"} << QStringList{"phpBB (2)"};
        QTest::newRow("each forum's") << QStringList{"SMF", "MyBB", "phpBB"}
                                      << QStringList{"SMF (2)", "MyBB (2)", "phpBB (2)"};
        QTest::newRow("a free number taken later in the file") << QStringList{"MyBB", "MyBB (2)"}
                                                               << QStringList{"MyBB (2)", "MyBB (3)"};
        QTest::newRow("the first board's") << QStringList{first} << QStringList{first + " (2)"};
        QTest::newRow("twice: the first one read") << QStringList{"phpBB", "phpBB"} << QStringList{"phpBB (2)"};
    }

    void builtInNamesInTheFileReadUnderFreeNames()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, read);
        {
            QSettings raw(file(), QSettings::IniFormat);
            raw.beginWriteArray("boards/user", int(names.size()));
            for (int i = 0; i < names.size(); ++i) {
                raw.setArrayIndex(i);
                raw.setValue("name", names[i]);
                raw.setValue("dialect", "bbcodeLevel");
            }
            raw.endArray();
        }
        config::KeptSettings settings(file());
        config::BoardList& list = settings.boardList();
        QCOMPARE(userNames(list), read);
        QCOMPARE(list.boards().mid(0, kBuiltIns), builtIn());
        QVERIFY(list.setBoards(list.boards(), 0));
    }

    // A kind the program does not know (a later program's, or none) reads as the first board's;
    // the board keeps everything else, the boards around it are read as they were, and the list
    // names it for the windows to tell.
    void unknownKindReadsAsTheFirstBoards_data()
    {
        QTest::addColumn<QVariant>("kind");
        QTest::newRow("a later program's") << QVariant(QStringLiteral("discourse"));
        QTest::newRow("a known one in another case") << QVariant(QStringLiteral("phpBB"));
        QTest::newRow("empty") << QVariant(QString());
        QTest::newRow("none") << QVariant();
        QTest::newRow("a list") << QVariant(QStringList{"mybb", "smf"});
    }

    void unknownKindReadsAsTheFirstBoards()
    {
        QFETCH(QVariant, kind);
        const QList<tags::Board> around{userBoard("前", tags::Dialect::MyBB), userBoard("後", tags::Dialect::Smf)};
        {
            config::KeptSettings settings(file());
            QVERIFY(settings.boardList().setBoards(builtIn() << around[0] << userBoard("謎") << around[1],
                                                   kBuiltIns + 1));
        }
        {
            QSettings raw(file(), QSettings::IniFormat);
            if (kind.isValid())
                raw.setValue("boards/user/2/dialect", kind);
            else
                raw.remove("boards/user/2/dialect");
        }
        config::KeptSettings settings(file());
        const config::BoardList& list = settings.boardList();
        tags::Board unknown = userBoard("謎");
        unknown.dialect = tags::builtInBoards()[0].dialect;
        QCOMPARE(list.boards(), builtIn() << around[0] << unknown << around[1]);
        QCOMPARE(list.currentIndex(), kBuiltIns + 1);
        QCOMPARE(list.boardsOfUnknownKind(), QStringList{"謎"});
    }

    // A user's board of each forum's kind, with values of its own, is kept between two runs
    // under the kind's name in the file.
    void forumKindsKeptBetweenTwoRuns_data()
    {
        QTest::addColumn<tags::Dialect>("dialect");
        QTest::addColumn<QString>("kept");
        QTest::newRow("phpBB") << tags::Dialect::PhpBB << "phpbb";
        QTest::newRow("MyBB") << tags::Dialect::MyBB << "mybb";
        QTest::newRow("SMF") << tags::Dialect::Smf << "smf";
    }

    void forumKindsKeptBetweenTwoRuns()
    {
        QFETCH(tags::Dialect, dialect);
        QFETCH(QString, kept);
        const tags::Board board = userBoard("自分の掲示板", dialect);
        {
            config::KeptSettings settings(file());
            QVERIFY(settings.boardList().setBoards(builtIn() << board, kBuiltIns));
        }
        QCOMPARE(QSettings(file(), QSettings::IniFormat).value("boards/user/1/dialect").toString(), kept);
        config::KeptSettings settings(file());
        QCOMPARE(settings.boardList().boards(), builtIn() << board);
        QCOMPARE(settings.boardList().currentIndex(), kBuiltIns);
        QVERIFY(settings.boardList().boardsOfUnknownKind().isEmpty());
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
        return builtIn() << userBoard("したらば") << userBoard("vBulletin");
    }
    QString file() const { return m_dir->filePath(QStringLiteral("quorrel.ini")); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(BoardListTest)
#include "tst_boardlist.moc"
