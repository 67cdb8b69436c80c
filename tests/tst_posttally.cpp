// The figures of a post as its board counts them, given whole or a piece at a time.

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

class PostTallyTest : public QObject {
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
    void codePoints_data();
    void codePoints();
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

QTEST_GUILESS_MAIN(PostTallyTest)
#include "tst_posttally.moc"
