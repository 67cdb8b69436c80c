// The pieces of a post in each board dialect, the gradient in each dialect, and the boards the
// program knows.

#include "tags/board.h"
#include "tags/dialects.h"
#include "tags/gradient.h"
#include "tags/post.h"
#include "tags/writer.h"
#include "text/clusters.h"
#include "text/cp932.h"

#include <QTest>

#include <algorithm>
#include <sstream>
#include <vector>

using namespace tags;

namespace {

// The arguments go to Style by position, so this order must follow the order of its members; two
// flags swapped would still compile. An empty colour means that no colour is written, and the
// default size writes no size, so styled(std::nullopt) gives bare text.
Style styled(std::optional<std::uint32_t> color, std::int32_t points = kNormalPointSize,
             bool bold = false, bool italic = false, bool underline = false, bool strike = false)
{
    return Style{color, points, bold, italic, underline, strike};
}

// Goes through the stream operator of Piece. The writer checks compare with == inside QVERIFY2,
// which doesn't print the two sides, so this text is what identifies the piece when one fails.
QString describe(const Piece& piece)
{
    std::ostringstream out;
    out << piece;
    return QString::fromStdString(out.str());
}

// One piece and what each dialect writes for it.
struct WriterCase {
    // Becomes the tag of the test row.
    std::string name;
    Piece piece;
    std::string span;
    // Written with the writer's default largest percentage, which the 36 pt row expects to be 200.
    std::string bbcodePercent;
    std::string bbcodeLevel;
    std::string plain;
};

// Builds the whole table afresh on each call. writers_data() hands on only an index and writers()
// looks it up in a second table, so content and order must come out the same every time.
std::vector<WriterCase> writerCases()
{
    // The strings are compared whole, so they also fix the nesting: colour outside size, then b,
    // i, u, s, closed in reverse. The span writer puts colour and size in one style attribute
    // instead. For 18 pt the percentage is 18 * 100 / 12 = 150 and the level is 3 + 2 = 5. Text
    // and addresses are expected unescaped.
    std::vector<WriterCase> cases{
        {"colour and size", StyledText{"あ", styled(0xFF0000, 18)},
         "<span style=\"color:#FF0000;font-size:150%\">あ</span>",
         "[color=#FF0000][size=150]あ[/size][/color]", "[color=#FF0000][size=5]あ[/size][/color]",
         "あ"},
        {"colour only", StyledText{"x", styled(0x0080FF)}, "<span style=\"color:#0080FF\">x</span>",
         "[color=#0080FF]x[/color]", "[color=#0080FF]x[/color]", "x"},
        {"colour's top byte ignored", StyledText{"x", styled(0xFF123456)},
         "<span style=\"color:#123456\">x</span>", "[color=#123456]x[/color]",
         "[color=#123456]x[/color]", "x"},
        {"no colour, no size", StyledText{"テキスト", styled(std::nullopt)}, "テキスト", "テキスト",
         "テキスト", "テキスト"},
        {"normal size writes none", StyledText{"x", styled(std::nullopt, 12)}, "x", "x", "x", "x"},
        {"unlisted size writes none", StyledText{"x", styled(0x000000, 10)},
         "<span style=\"color:#000000\">x</span>", "[color=#000000]x[/color]",
         "[color=#000000]x[/color]", "x"},
        {"all styles inside colour and size", StyledText{"x", styled(0x00FF00, 24, true, true, true, true)},
         "<span style=\"color:#00FF00;font-size:200%\"><b><i><u><s>x</s></u></i></b></span>",
         "[color=#00FF00][size=200][b][i][u][s]x[/s][/u][/i][/b][/size][/color]",
         "[color=#00FF00][size=6][b][i][u][s]x[/s][/u][/i][/b][/size][/color]", "x"},
        {"some styles alone", StyledText{"x", styled(std::nullopt, 12, false, true, false, true)},
         "<i><s>x</s></i>", "[i][s]x[/s][/i]", "[i][s]x[/s][/i]", "x"},
        {"text written as typed", StyledText{"<b>&amp;[b]", styled(std::nullopt)}, "<b>&amp;[b]",
         "<b>&amp;[b]", "<b>&amp;[b]", "<b>&amp;[b]"},
        {"text link", TextLink{"サイト", "http://example.jp/?a=1&b=2"},
         "<a href=\"http://example.jp/?a=1&b=2\">サイト</a>",
         "[url=http://example.jp/?a=1&b=2]サイト[/url]",
         "[url=http://example.jp/?a=1&b=2]サイト[/url]", "サイト http://example.jp/?a=1&b=2"},
        {"text link without text", TextLink{"", "http://example.jp/"},
         "<a href=\"http://example.jp/\"></a>", "[url=http://example.jp/][/url]",
         "[url=http://example.jp/][/url]", "http://example.jp/"},
        {"image link", ImageLink{"http://example.jp/a.png", "http://example.jp/"},
         "<a href=\"http://example.jp/\"><img src=\"http://example.jp/a.png\"></a>",
         "[url=http://example.jp/][img]http://example.jp/a.png[/img][/url]",
         "[url=http://example.jp/][img]http://example.jp/a.png[/img][/url]", "http://example.jp/"},
        {"image", Image{"http://example.jp/a.png"}, "<img src=\"http://example.jp/a.png\">",
         "[img]http://example.jp/a.png[/img]", "[img]http://example.jp/a.png[/img]",
         "http://example.jp/a.png"},
        {"mail link", MailLink{"メール", "me@example.jp"},
         "<a href=\"mailto:me@example.jp\">メール</a>", "[email=me@example.jp]メール[/email]",
         "[email=me@example.jp]メール[/email]", "メール me@example.jp"},
        {"line end", LineEnd{}, "<br>", "\n", "\n", "\n"},
    };
    // Every listed size without colour: span and percent round(pt * 100 / 12), the percent at
    // most 200; the level 3 + the relative size.
    struct Size {
        std::int32_t points;
        const char* span;
        const char* percent;
        const char* level;
    };
    // 7 pt is 700 / 12 = 58.3, so 58; 14 pt is 1400 / 12 = 116.7, so 117. 36 pt is the one row
    // where span and percent differ, because 300 is cut to 200 only in BBCode. 12 pt is missing
    // because the normal size writes no tag and would not fit the strings built below.
    static const Size kSizes[]{
        {7, "58", "58", "1"},   {9, "75", "75", "2"},    {14, "117", "117", "4"},
        {18, "150", "150", "5"}, {24, "200", "200", "6"}, {36, "300", "200", "7"},
    };
    for (const Size& size : kSizes)
        cases.push_back({std::to_string(size.points) + " pt",
                         StyledText{"x", styled(std::nullopt, size.points)},
                         std::string("<span style=\"font-size:") + size.span + "%\">x</span>",
                         std::string("[size=") + size.percent + "]x[/size]",
                         std::string("[size=") + size.level + "]x[/size]", "x"});
    return cases;
}

// Fills in text, cluster ends, stops and dialect; the callers set size and styles afterwards. The
// text and its ends come from one utf8Clusters() result and must stay together, since the ends
// describe that very text. With two stops, a text of two coloured characters gets exactly #FF0000
// and #0000FF, with no mixed colour to work out.
tags::GradientInput gradientInput(const QString& text, Dialect dialect)
{
    text::Utf8Clusters clusters = text::utf8Clusters(text);
    tags::GradientInput input;
    input.text = std::move(clusters.text);
    input.clusterEnds = std::move(clusters.ends);
    input.stops = {0xFF0000, 0x0000FF};
    input.dialect = dialect;
    return input;
}

// The text is already UTF-8, so its length in bytes is the count. It exists to give UTF-8 the same
// callable form as the CP932 counter.
std::size_t utf8Bytes(std::string_view text)
{
    return text.size();
}

}  // namespace

// Lets a Dialect travel through a QTest column and QFETCH. The macro has to stand outside any
// namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(tags::Dialect)

class DialectsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: X_data() fills the rows first, then X() runs once for each
    // row. A renamed slot needs its partner renamed too.
    void writers_data();
    void writers();
    void largestPercent_data();
    void largestPercent();
    void gradient_data();
    void gradient();
    void gradientCounts_data();
    void gradientCounts();
    void forumPieces_data();
    void forumPieces();
    void builtInBoards();
};

// Only the index is stored in the row, so WriterCase needn't be registered as a meta type.
void DialectsTest::writers_data()
{
    QTest::addColumn<int>("index");
    const std::vector<WriterCase> cases = writerCases();
    for (std::size_t i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name.c_str()) << int(i);
}

void DialectsTest::writers()
{
    QFETCH(int, index);
    // Taken by value because the vector is a temporary; a reference to its element would dangle
    // after this statement.
    const WriterCase row = writerCases()[std::size_t(index)];
    const QString piece = describe(row.piece);
    QVERIFY2(writeSpanHtml(row.piece) == row.span, qPrintable(piece));
    QVERIFY2(writeBBCodePercent(row.piece) == row.bbcodePercent, qPrintable(piece));
    QVERIFY2(writeBBCodeLevel(row.piece) == row.bbcodeLevel, qPrintable(piece));
    QVERIFY2(writePlain(row.piece) == row.plain, qPrintable(piece));
}

// A size above the board's largest percentage is written at that largest, never above it; a
// size that would come out normal, or a largest below 1, writes no size at all.
void DialectsTest::largestPercent_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("largest");
    QTest::addColumn<QString>("written");
    QTest::newRow("36 pt, at most 150") << 36 << 150 << "[size=150]x[/size]";
    QTest::newRow("36 pt, at most 400") << 36 << 400 << "[size=300]x[/size]";
    QTest::newRow("7 pt, at most 200") << 7 << 200 << "[size=58]x[/size]";
    // 14 pt would be 117, the limit brings it to 100, and 100 is the normal size, so the tag is
    // dropped.
    QTest::newRow("14 pt, at most 100") << 14 << 100 << "x";
    QTest::newRow("14 pt, at most 0") << 14 << 0 << "x";
    // The limit also works below 100: 58 becomes 50, which still differs from normal and is
    // written.
    QTest::newRow("7 pt, at most 50") << 7 << 50 << "[size=50]x[/size]";
}

void DialectsTest::largestPercent()
{
    QFETCH(int, points);
    QFETCH(int, largest);
    QFETCH(QString, written);
    const Piece piece = StyledText{"x", styled(std::nullopt, points)};
    QCOMPARE(QString::fromStdString(writeBBCodePercent(piece, largest)), written);
}

// A gradient nests the other way round from a single piece: size and bold are written once around
// the whole text, and the colour tags sit inside, one for each coloured character.
void DialectsTest::gradient_data()
{
    QTest::addColumn<Dialect>("dialect");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("tag");
    QTest::newRow("font") << Dialect::FontHtml << "ab" << 18 << true
                          << "<font size=\"+2\"><b><font color=\"#FF0000\">a</font>"
                             "<font color=\"#0000FF\">b</font></b></font>";
    QTest::newRow("span") << Dialect::SpanHtml << "ab" << 18 << true
                          << "<span style=\"font-size:150%\"><b><span style=\"color:#FF0000\">a"
                             "</span><span style=\"color:#0000FF\">b</span></b></span>";
    // 36 pt comes out as 200 here too, so the gradient keeps to the same largest percentage as the
    // pieces.
    QTest::newRow("bbcode percent") << Dialect::BBCodePercent << "ab" << 36 << true
                                    << "[size=200][b][color=#FF0000]a[/color]"
                                       "[color=#0000FF]b[/color][/b][/size]";
    // The space stands between the colour tags without one of its own, while the last letter still
    // ends on the last stop.
    QTest::newRow("bbcode level") << Dialect::BBCodeLevel << "a b" << 7 << false
                                  << "[size=1][color=#FF0000]a[/color] "
                                     "[color=#0000FF]b[/color][/size]";
    // Plain drops size, bold and colours and leaves the typed markup as it is.
    QTest::newRow("plain") << Dialect::Plain << "a <b>&amp; b" << 18 << true << "a <b>&amp; b";
    // In BBCode a bracketed tag stays whole and bare, and HTML is only text to colour.
    QTest::newRow("bbcode tag bare") << Dialect::BBCodeLevel << "[i]<>" << 12 << false
                                     << "[i][color=#FF0000]<[/color][color=#0000FF]>[/color]";
    // The bare tag takes no share of the gradient: the first bracket after it gets the first stop
    // exactly.
    QTest::newRow("span tag bare") << Dialect::SpanHtml << "<i>[]" << 12 << false
                                   << "<i><span style=\"color:#FF0000\">[</span>"
                                      "<span style=\"color:#0000FF\">]</span>";
}

// The group is left at its default, for which the rows expect a separate colour tag for each
// coloured character.
void DialectsTest::gradient()
{
    QFETCH(Dialect, dialect);
    QFETCH(QString, text);
    QFETCH(int, points);
    QFETCH(bool, bold);
    QFETCH(QString, tag);
    GradientInput input = gradientInput(text, dialect);
    input.pointSize = points;
    input.bold = bold;
    QCOMPARE(QString::fromStdString(gradientTag(input)), tag);
}

// The counts of every group agree with the bytes of the tag written with that group, in UTF-8
// and in CP932, in every dialect.
void DialectsTest::gradientCounts_data()
{
    QTest::addColumn<Dialect>("dialect");
    QTest::addColumn<QString>("text");
    // Characters of different widths are mixed on purpose: kana take three bytes in UTF-8 and two
    // in CP932, and the emoji takes four in UTF-8 and has no CP932 code. Tags, an entity, spaces
    // and doubled brackets vary what is coloured and what stays bare.
    const QStringList texts{QStringLiteral("グラデーション 文字列"),
                            QStringLiteral("a<b>c[i]d&amp;e😀f　g"),
                            QStringLiteral("[[x]]<<y>> 〜−")};
    const std::pair<const char*, Dialect> dialects[]{
        {"font", Dialect::FontHtml},           {"span", Dialect::SpanHtml},
        {"percent", Dialect::BBCodePercent}, {"level", Dialect::BBCodeLevel},
        {"plain", Dialect::Plain}};
    for (const auto& [name, dialect] : dialects)
        for (qsizetype i = 0; i < texts.size(); ++i)
            QTest::addRow("%s, text %d", name, int(i)) << dialect << texts[i];
}

void DialectsTest::gradientCounts()
{
    QFETCH(Dialect, dialect);
    QFETCH(QString, text);
    GradientInput input = gradientInput(text, dialect);
    input.stops = {0xFF0000, 0x00FF00, 0x0000FF};
    input.pointSize = 24;
    input.underline = true;
    // Both functions are wrapped in ByteCounter so that the list has one element type.
    for (const ByteCounter& count :
         {ByteCounter(utf8Bytes), ByteCounter(text::cp932ByteCount)}) {
        // One call yields the counts for all groups, with group g at index g - 1. In the second
        // pass input.group still holds the last group tried in the first, so the counts must not
        // depend on it.
        const std::vector<std::size_t> bytes = gradientByteCounts(input, count);
        for (std::size_t group = 1; group <= bytes.size(); ++group) {
            input.group = int(group);
            // The reference value is the finished tag run through the same counter, markup
            // included.
            QCOMPARE(bytes[group - 1], count(gradientTag(input)));
        }
    }
}

// The pages' pieces on the forums: a listed point size as the nearest of the forum's sizes
// (phpBB's percentage at most its largest), and no [s] on phpBB.
void DialectsTest::forumPieces_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("strike");
    QTest::addColumn<QStringList>("written");  // phpBB, MyBB, SMF
    // Takes the sizes as strings because MyBB uses keywords where the others use numbers.
    const auto sized = [](const char* phpBB, const char* myBB, const char* smf) {
        return QStringList{QStringLiteral("[size=%1]x[/size]").arg(phpBB), QStringLiteral("[size=%1]x[/size]").arg(myBB),
                           QStringLiteral("[size=%1]x[/size]").arg(smf)};
    };
    // Two point sizes may share one forum size: 7 and 9 pt are both 1 on SMF, and 24 and 36 pt are
    // both xx-large on MyBB.
    QTest::newRow("7 pt") << 7 << false << sized("58", "xx-small", "1");
    QTest::newRow("9 pt") << 9 << false << sized("75", "small", "1");
    QTest::newRow("12 pt") << 12 << false << QStringList{"x", "x", "x"};
    QTest::newRow("14 pt") << 14 << false << sized("117", "large", "2");
    QTest::newRow("18 pt") << 18 << false << sized("150", "x-large", "4");
    QTest::newRow("24 pt") << 24 << false << sized("200", "xx-large", "5");
    QTest::newRow("36 pt") << 36 << false << sized("200", "xx-large", "6");
    QTest::newRow("strike") << 12 << true << QStringList{"x", "[s]x[/s]", "[s]x[/s]"};
}

void DialectsTest::forumPieces()
{
    QFETCH(int, points);
    QFETCH(bool, strike);
    QFETCH(QStringList, written);
    const Piece piece = StyledText{"x", styled(std::nullopt, points, false, false, false, strike)};
    // The order must match the strings in the written column: phpBB, MyBB, SMF.
    const Dialect forums[] = {Dialect::PhpBB, Dialect::MyBB, Dialect::Smf};
    // Only the dialect is set; the other members of Board keep their defaults, and phpBB's 200 for
    // 36 pt has to come out with those.
    for (std::size_t i = 0; i < std::size(forums); ++i)
        QCOMPARE(QString::fromStdString(writePiece(piece, Board{.dialect = forums[i]})), written[qsizetype(i)]);
}

void DialectsTest::builtInBoards()
{
    // The tags:: is needed: inside this slot the bare name would find the slot itself. The boards
    // are then compared by position, so one inserted or moved in the list shifts the expectations
    // after it.
    const auto& boards = tags::builtInBoards();
    QCOMPARE(boards[0], (Board{"HTML（font タグ）", Dialect::FontHtml, Encoding::Cp932, 2048, 32}));
    QCOMPARE(boards[1], (Board{"HTML（span タグ）", Dialect::SpanHtml, Encoding::Utf8, 0, 0}));
    QCOMPARE(boards[2], (Board{"BBCode（サイズは %）", Dialect::BBCodePercent, Encoding::Utf8, 0, 0}));
    QCOMPARE(boards[3], (Board{"BBCode（サイズは 1〜7）", Dialect::BBCodeLevel, Encoding::Utf8, 0, 0}));
    QCOMPARE(boards[4], (Board{"タグなし（2ちゃんねる型）", Dialect::Plain, Encoding::Cp932, 2048, 32}));
    QCOMPARE(boards[5], (Board{"phpBB", Dialect::PhpBB, Encoding::Utf8, 60'000, 0}));
    QCOMPARE(boards[6], (Board{"MyBB", Dialect::MyBB, Encoding::Utf8, 65'535, 0}));
    QCOMPARE(boards[7], (Board{"SMF", Dialect::Smf, Encoding::Utf8, 20'000, 0}));
    // Runs over the whole list, so a board added at the end is held to these two values as well.
    QVERIFY(std::all_of(boards.begin(), boards.end(),
                        [](const Board& b) { return b.largestPercent == 200 && b.unicodeKept; }));
}

// Starts the tests with a core application, without a GUI. The moc output is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(DialectsTest)
#include "tst_dialects.moc"
