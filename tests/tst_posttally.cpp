// The figures of a post as its board counts them, given whole or a piece at a time, and how far
// they go over the board's limits.

#include "tags/board.h"
#include "text/encoder.h"
#include "text/posttally.h"

#include <QTest>

using Listed = QList<std::pair<QString, QString>>;

namespace {

text::ByteForm formOf(tags::Dialect dialect, bool unicodeKept)
{
    tags::Board board = tags::builtInBoards()[0];
    board.dialect = dialect;
    board.unicodeKept = unicodeKept;
    return text::postedForm(board);
}

// Whether the text may be cut before its character at `at`: never inside a surrogate pair or a
// CR LF.
bool cutAllowed(const QString& text, qsizetype at)
{
    if (at == 0 || at == text.size())
        return true;
    return !(text[at - 1].isHighSurrogate() && text[at].isLowSurrogate()) &&
           !(text[at - 1] == u'\r' && text[at] == u'\n');
}

}  // namespace

Q_DECLARE_METATYPE(text::ByteForm)
Q_DECLARE_METATYPE(tags::Board)

class PostTallyTest : public QObject {
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
    void codePoints_data();
    void codePoints();
    void forumFigures_data();
    void forumFigures();
    void excessOverTheBoard_data();
    void excessOverTheBoard();
};

void PostTallyTest::figures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<text::ByteForm>("form");
    QTest::addColumn<int>("characters");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("lost");
    QTest::addColumn<Listed>("unmappable");

    const text::ByteForm html = formOf(tags::Dialect::FontHtml, true);
    const text::ByteForm plain = formOf(tags::Dialect::Plain, true);
    const text::ByteForm lossy = formOf(tags::Dialect::FontHtml, false);
    const QString smile = QStringLiteral("😀");
    QTest::newRow("empty: no line") << QString() << html << 0 << 0 << 0 << 0 << Listed{};
    QTest::newRow("one character, one line") << "a" << html << 1 << 1 << 1 << 0 << Listed{};
    QTest::newRow("a final break opens a line") << "a\n" << html << 2 << 3 << 2 << 0 << Listed{};
    QTest::newRow("CR LF is one break") << "\r\n" << html << 2 << 2 << 2 << 0 << Listed{};
    QTest::newRow("CR, CR LF and LF: three breaks")
        << "\r\r\n\n" << html << 4 << 6 << 4 << 0 << Listed{};
    QTest::newRow("Japanese, two bytes a character") << "日本語" << html << 3 << 6 << 1 << 0 << Listed{};
    QTest::newRow("an emoji is one character and its reference")
        << "あ" + smile << html << 2 << 11 << 1 << 0 << Listed{{smile, "&#x1F600;"}};
    QTest::newRow("each lacking character listed once, in order")
        << smile + "é" + smile + "aé" << html << 5 << 31 << 1 << 0
        << Listed{{smile, "&#x1F600;"}, {"é", "&#xE9;"}};
    QTest::newRow("an unpaired surrogate is U+FFFD")
        << QString(QChar(0xD83D)) + "a" << html << 2 << 9 << 1 << 0
        << Listed{{QString(QChar(0xFFFD)), "&#xFFFD;"}};
    QTest::newRow("no references kept: lost as ?")
        << smile + "é\n" + smile << lossy << 4 << 5 << 2 << 3
        << Listed{{smile, "?"}, {"é", "?"}};
    QTest::newRow("no tags: escapes and the stored line break")
        << "<b>\n\"" << plain << 5 << 21 << 2 << 0 << Listed{};
}

// Whole, and cut in two at every place a reader of the text may cut it (with an empty piece
// between), the figures are the same.
void PostTallyTest::figures()
{
    QFETCH(QString, text);
    QFETCH(text::ByteForm, form);
    QFETCH(int, characters);
    QFETCH(int, bytes);
    QFETCH(int, lines);
    QFETCH(int, lost);
    QFETCH(Listed, unmappable);
    for (qsizetype cut = 0; cut <= text.size(); ++cut) {
        if (!cutAllowed(text, cut))
            continue;
        text::PostTally tally(form);
        tally.add(QStringView(text).first(cut));
        tally.add({});
        tally.add(QStringView(text).sliced(cut));
        const text::PostFigures figures = tally.figures();
        const QByteArray where = "cut at " + QByteArray::number(cut);
        QVERIFY2(figures.characters == characters, where);
        QVERIFY2(figures.bytes == std::size_t(bytes), where);
        QVERIFY2(figures.bytes == text::countText(text, form).bytes, where);
        QVERIFY2(figures.lines == lines, where);
        QVERIFY2(figures.lost == lost, where);
        QVERIFY2(figures.unmappable == unmappable, where);
    }
}

void PostTallyTest::codePoints_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("ASCII and Japanese") << "aあ" << 2;
    QTest::newRow("a pair is one") << "😀😀" << 2;
    QTest::newRow("half of one is one") << QString(QChar(0xDE00)) + QChar(0xD83D) << 2;
    QTest::newRow("a high half before a pair") << QString(QChar(0xD83D)) + "😀" << 2;
}

void PostTallyTest::codePoints()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QCOMPARE(text::codePointCount(text), count);
}

void PostTallyTest::forumFigures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("escaped");  // phpBB's count
    QTest::addColumn<int>("trimmed");  // MyBB's count for its shortest post

    QTest::newRow("empty") << QString() << 0 << 0;
    QTest::newRow("& < > \" escaped, ' not") << "a&<>\"'" << 21 << 6;
    QTest::newRow("an emoji is one, half of one too") << "😀" + QString(QChar(0xD83D)) << 2 << 2;
    QTest::newRow("blanks off both ends, U+3000 and line breaks too, kept inside")
        << "\u3000 a \u3000b\n\t\r\n" << 10 << 4;
    QTest::newRow("nothing but blanks") << " \u3000\n" << 3 << 0;
    QTest::newRow("a decimal reference is one") << " &#12354;x" << 14 << 2;
    QTest::newRow("references one after another, after a lone &") << "&&#1;&#22;" << 22 << 3;
    QTest::newRow("no digits, hex, no \";\" or a blank inside: as typed")
        << "&#;&#x41;&#1 &# 1;" << 34 << 18;
}

// Whole or cut in two anywhere a reader may cut, the counts are the same; a reference cut in two
// is still one.
void PostTallyTest::forumFigures()
{
    QFETCH(QString, text);
    QFETCH(int, escaped);
    QFETCH(int, trimmed);
    for (qsizetype cut = 0; cut <= text.size(); ++cut) {
        if (!cutAllowed(text, cut))
            continue;
        text::PostTally tally(text::postedForm(tags::builtInBoards()[6]));
        tally.add(QStringView(text).first(cut));
        tally.add(QStringView(text).sliced(cut));
        const text::PostFigures figures = tally.figures();
        const QByteArray where = "cut at " + QByteArray::number(cut);
        QVERIFY2(figures.escapedCharacters == std::size_t(escaped), where);
        QVERIFY2(figures.trimmedCharacters == std::size_t(trimmed), where);
    }
}

void PostTallyTest::excessOverTheBoard_data()
{
    QTest::addColumn<tags::Board>("board");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("over");  // in what the board counts
    QTest::addColumn<bool>("tooShort");

    const auto& boards = tags::builtInBoards();
    const tags::Board& font = boards[0];
    const tags::Board& phpBB = boards[5];
    const tags::Board& myBB = boards[6];
    const tags::Board& smf = boards[7];
    const QString a = QStringLiteral("a");
    // 15,000 characters that phpBB counts as its 60,000.
    const QString marks = QStringLiteral("&<>\"").repeated(3000) + a.repeated(3000);
    QTest::newRow("phpBB: at the limit") << phpBB << marks << 0 << false;
    QTest::newRow("phpBB: one past") << phpBB << marks + a << 1 << false;
    QTest::newRow("phpBB: a quote past") << phpBB << marks + '"' << 6 << false;
    QTest::newRow("phpBB: ' counts one") << phpBB << marks.chopped(1) + '\'' << 0 << false;
    // 65,535 bytes of UTF-8, three a character.
    const QString japanese = QStringLiteral("あ").repeated(21845);
    QTest::newRow("MyBB: at the limit") << myBB << japanese << 0 << false;
    QTest::newRow("MyBB: one byte past") << myBB << japanese + a << 1 << false;
    QTest::newRow("MyBB: one character past, three bytes") << myBB << japanese + "い" << 3 << false;
    // 20,000 code points, twice as many UTF-16 units and four times as many bytes.
    const QString emoji = QStringLiteral("😀").repeated(20000);
    QTest::newRow("SMF: at the limit") << smf << emoji << 0 << false;
    QTest::newRow("SMF: one past") << smf << emoji + "😀" << 1 << false;
    QTest::newRow("font HTML: bytes as before") << font << a.repeated(2049) << 1 << false;
    QTest::newRow("font HTML: & is one byte") << font << QStringLiteral("&").repeated(2048) << 0 << false;
    // MyBB refuses a post of fewer than five characters once its blanks are off its ends.
    QTest::newRow("MyBB: four characters") << myBB << "abcd" << 0 << true;
    QTest::newRow("MyBB: five") << myBB << "abcde" << 0 << false;
    QTest::newRow("MyBB: a line break between four is the fifth") << myBB << "\u3000 ab\ncd\n " << 0 << false;
    QTest::newRow("MyBB: four and blanks at the ends") << myBB << " \u3000abcd\n" << 0 << true;
    QTest::newRow("MyBB: a reference is one") << myBB << "&#12354;abc" << 0 << true;
    QTest::newRow("MyBB: nothing but blanks") << myBB << "\u3000" << 0 << true;
    QTest::newRow("MyBB: empty, nothing to warn of") << myBB << QString() << 0 << false;
    QTest::newRow("SMF: no shortest post") << smf << "a" << 0 << false;
}

void PostTallyTest::excessOverTheBoard()
{
    QFETCH(tags::Board, board);
    QFETCH(QString, text);
    QFETCH(int, over);
    QFETCH(bool, tooShort);
    const text::LimitExcess excess = text::excessOver(text::figuresOf(text, text::postedForm(board)), board);
    QCOMPARE(excess.size, std::size_t(over));
    QCOMPARE(excess.tooShort, tooShort);
    QCOMPARE(excess.lines, 0);
    QCOMPARE(excess.any(), over > 0 || tooShort);
}

QTEST_GUILESS_MAIN(PostTallyTest)
#include "tst_posttally.moc"
