// Gradient text: its units, blanks, steps, colours, runs, the size and styles around it, and
// the group that fits a byte limit.

#include "text/clusters.h"
#include "text/cp932.h"
#include "tags/gradient.h"

#include <QRandomGenerator>
#include <QTest>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using Stops = std::vector<std::uint32_t>;
using Offsets = std::vector<std::size_t>;

namespace {

// The default stops of inputOf, each written as 0xRRGGBB. Over five steps red falls by 63.75 a
// step: 255, 191.25, 127.5, 63.75, 0, which rounds to FF, BF, 80, 40, 00, and blue rises through
// the same values.
const Stops kRedToBlue{0xFF0000, 0x0000FF};

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// The rule's input as the page gathers it: the text in UTF-8 with its grapheme clusters.
tags::GradientInput inputOf(const QString& text, const Stops& stops = kRedToBlue, int group = 1,
                            bool skipBlanks = true)
{
    // The text is taken from the result together with its ends, because the ends are byte offsets
    // into the UTF-8 and would not fit the QString. "あい" ends its clusters at 3 and 6, while the
    // QString has 2 units. Fields not set here keep the defaults of GradientInput.
    text::Utf8Clusters clusters = text::utf8Clusters(text);
    tags::GradientInput input;
    input.text = std::move(clusters.text);
    input.clusterEnds = std::move(clusters.ends);
    input.stops = stops;
    input.group = group;
    input.skipBlanks = skipBlanks;
    return input;
}

QString tagOf(const tags::GradientInput& input)
{
    return QString::fromStdString(tags::gradientTag(input));
}

// A piece of a tag's body: a colour run, or text written bare (colour empty).
struct Piece {
    QString colour;
    QString text;
};

// Walks the tag from left to right and cuts it into colour runs and the text between them. Only
// font markup with a colour opens a run, so a size tag, a style tag or a tag from the text itself
// ends up in a bare piece.
QList<Piece> piecesOf(const std::string& tag)
{
    static const std::string open = "<font color=\"#";
    static const std::string close = "</font>";
    QList<Piece> pieces;
    for (std::size_t at = 0; at < tag.size();) {
        if (tag.compare(at, open.size(), open) == 0) {
            // For a run that starts at 0 the opening has 14 characters, so the body begins at 22.
            // With "あ" of 3 bytes the end is 25, and the 7 characters of the closing tag put the
            // next piece at 32. The 22 and 7 are also the 29 bytes a run costs in the byte tests.
            const std::size_t body = at + open.size() + 8;  // six digits and "\">"
            const std::size_t end = tag.find(close, body);
            pieces.append({QString::fromStdString(tag.substr(at + open.size(), 6)),
                           QString::fromStdString(tag.substr(body, end - body))});
            at = end + close.size();
        } else {
            // When no run follows, find gives npos, the largest value, and the minimum turns it
            // into the end of the tag. The search cannot stop at the present position, since the
            // comparison above has just failed there, so the loop moves on each time.
            const std::size_t next = std::min(tag.find(open, at), tag.size());
            pieces.append({QString(), QString::fromStdString(tag.substr(at, next - at))});
            at = next;
        }
    }
    return pieces;
}

// The runs' texts, and bare text in brackets.
QStringList runTextsOf(const std::string& tag)
{
    QStringList texts;
    // Bare text that stands together is one entry: a blank, a tag and a blank come out as "[ <br>
    // ]", not as three.
    for (const Piece& piece : piecesOf(tag))
        texts << (piece.colour.isEmpty() ? u'[' + piece.text + u']' : piece.text);
    return texts;
}

QStringList runColoursOf(const std::string& tag)
{
    QStringList colours;
    for (const Piece& piece : piecesOf(tag))
        if (!piece.colour.isEmpty())
            colours << piece.colour;
    return colours;
}

QString hex(std::uint32_t rgb)
{
    // Drops the top byte and pads to six digits, so 0x0000FF gives "0000FF". QString writes hex
    // digits in lower case and the tags have upper case, hence the conversion at the end.
    return QStringLiteral("%1").arg(rgb & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
}

std::size_t utf8Bytes(std::string_view text)
{
    // The tag is already UTF-8, so its size is its byte count. The function can stand wherever
    // text::cp932ByteCount is passed as the counter.
    return text.size();
}

// Texts with everything the units rule must get right, from a seeded generator.
tags::GradientInput randomInput(QRandomGenerator& random, int longest)
{
    // The pieces are joined without anything between them, so neighbours can form something new:
    // "&amp" followed by ";" becomes a reference, "<" with a later ">" becomes a tag, and a
    // combining mark joins the character before it.
    static const char* const kPieces[] = {
        "a", "Z", "あ", "漢", "ｶ", " ", "　", "\t", "<br>", "<b>", "&hearts;", "&#12354;",
        "&#x1F600;", "&", "<", ">", ";", "#", "😀", "👍🏽", "🇯🇵", "e\u0301", "か\u3099",
        "\u301C", "&amp", " \u0301", "👨‍👩‍👧"};
    static const std::uint32_t kPalette[] = {0xFF0000, 0x0000FF, 0x00FF00, 0xFFFFFF,
                                             0x000000, 0x010101, 0x808080};
    QString text;
    // The upper bound is exclusive, so the length runs from 0 to longest and an empty text can
    // come up. It counts pieces, not characters or bytes.
    const int length = random.bounded(longest + 1);
    for (int i = 0; i < length; ++i)
        text += utf8(kPieces[random.bounded(int(std::size(kPieces)))]);
    // The bounds give 2 to 8 stops, the same range as in everyStopCount.
    Stops stops(std::size_t(random.bounded(2, 9)));
    for (std::uint32_t& stop : stops)
        stop = random.bounded(2) ? kPalette[random.bounded(int(std::size(kPalette)))]
                                 : random.generate() & 0xFFFFFFu;
    tags::GradientInput input = inputOf(text, stops, 1, random.bounded(2) == 0);
    // 10 and 12 are in the list although they add no size tag, so both a wrapped and an unwrapped
    // text are produced.
    static const int kSizes[] = {7, 9, 10, 12, 14, 18, 24, 36};
    input.pointSize = kSizes[random.bounded(int(std::size(kSizes)))];
    input.bold = random.bounded(2);
    input.italic = random.bounded(2);
    input.underline = random.bounded(2);
    input.strike = random.bounded(2);
    static const tags::BlendMode kBlends[] = {tags::BlendMode::Rgb, tags::BlendMode::OkLab,
                                              tags::BlendMode::OkLch};
    input.blend = kBlends[random.bounded(int(std::size(kBlends)))];
    return input;
}

}  // namespace

// Checks the markup of gradientTag, the colours of clusterColours, and the byte counts and group
// choice of gradientByteCounts and fitGradientGroup. Inputs mostly come from inputOf; the result
// is compared as a whole tag, or cut up by piecesOf into run texts or run colours when only that
// part matters. Expected values are written out in the data tables, while byteCountsMatchTheTags
// compares the counts and the fit with tags actually made for random texts. The tests share only
// constants and helper functions, so they do not depend on their order.
class GradientTest : public QObject {
    Q_OBJECT

private slots:
    void textColours_data();
    void textColours();
    void example();
    void units_data();
    void units();
    void callerClusterEnds_data();
    void callerClusterEnds();
    void textColoursTakeTheTagsClusters_data();
    void textColoursTakeTheTagsClusters();
    void blanks_data();
    void blanks();
    void groups_data();
    void groups();
    void everyStopCount_data();
    void everyStopCount();
    void colours_data();
    void colours();
    void blendModes_data();
    void blendModes();
    void stopsStayExactInEveryBlend();
    void noStops();
    void sizesAndStyles_data();
    void sizesAndStyles();
    void runs_data();
    void runs();
    void fitAtTheBoundary_data();
    void fitAtTheBoundary();
    void fitInCp932_data();
    void fitInCp932();
    void fitWhenRunsDoNotFallWithTheGroup();
    void fitWithoutColouredUnits();
    void byteCountsMatchTheTags_data();
    void byteCountsMatchTheTags();
};

void GradientTest::example()
{
    // The middle one of three units lies halfway, where red and blue are both 127.5. That rounds
    // up to 128, which is 80 in hex.
    QCOMPARE(tagOf(inputOf(utf8("あいう"))),
             utf8("<font color=\"#FF0000\">あ</font><font color=\"#800080\">い</font>"
                  "<font color=\"#0000FF\">う</font>"));
}

void GradientTest::units_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("units");

    const auto row = [](const char* name, const char* text, const QStringList& units) {
        QTest::newRow(name) << utf8(text) << units;
    };
    row("emoji with skin tone", "👍🏽a", {utf8("👍🏽"), "a"});
    row("ZWJ family", "👨‍👩‍👧‍👦b", {utf8("👨‍👩‍👧‍👦"), "b"});
    row("flags", "🇯🇵🇫🇷", {utf8("🇯🇵"), utf8("🇫🇷")});
    row("flag after an emoji", "😀🇯🇵", {utf8("😀"), utf8("🇯🇵")});
    row("combining acute", "e\u0301x", {utf8("e\u0301"), "x"});
    row("kana with combining dakuten", "か\u3099き", {utf8("か\u3099"), utf8("き")});
    row("kana with dakuten", "がぎ", {utf8("が"), utf8("ぎ")});
    row("variation selector", "\u2764\uFE0Fa", {utf8("\u2764\uFE0F"), "a"});
    row("named reference", "a&hearts;b", {"a", "&hearts;", "b"});
    row("decimal reference", "&#12354;あ", {"&#12354;", utf8("あ")});
    row("hex references", "&#x1F600;&#X1f600;", {"&#x1F600;", "&#X1f600;"});
    row("reference ends at its first semicolon", "&lt;;", {"&lt;", ";"});
    row("ampersand before a reference", "&&lt;", {"&", "&lt;"});
    row("lone ampersand", "a&b", {"a", "&", "b"});
    // inputOf skips blanks unless told otherwise, so each blank is bare text and appears in
    // brackets.
    row("ampersand between blanks", "a & b", {"a", "[ ]", "&", "[ ]", "b"});
    // Where no reference is recognised, the ampersand is a character of its own and reading goes
    // on right behind it, so each following character is a unit. The rows below give further ways
    // for a reference to fail.
    row("name without semicolon", "&amp", {"&", "a", "m", "p"});
    row("empty name", "&;", {"&", ";"});
    row("hash without digits", "&#;", {"&", "#", ";"});
    row("x without hex digits", "&#x;", {"&", "#", "x", ";"});
    row("letter among decimal digits", "&#12a;", {"&", "#", "1", "2", "a", ";"});
    row("no hex digit after x", "&#xG1;", {"&", "#", "x", "G", "1", ";"});
    row("other character in a name", "&a-b;", {"&", "a", "-", "b", ";"});
    row("HTML5 name", "&larr;x", {"&larr;", "x"});
    row("unknown name: text, as the board shows it", "&foo;", {"&", "f", "o", "o", ";"});
    row("a name in the wrong case is unknown", "&Hearts;", {"&", "H", "e", "a", "r", "t", "s", ";"});
    row("lone <", "a<b", {"a", "<", "b"});
    // A ">" with no "<" before it is text, and so is a "<" with no ">" after it.
    row("> only before the <", "a>b<c", {"a", ">", "b", "<", "c"});
    row("tag inside the text", "あ<br>い", {utf8("あ"), "[<br>]", utf8("い")});
    // A tag runs from its "<" to the next ">", so the second "<" is part of the tag and does not
    // start another.
    row("tag reaches the next >", "a<b<c>d", {"a", "[<b<c>]", "d"});
    row("tag with blanks", "x< b >y", {"x", "[< b >]", "y"});
    row("tags at both ends", "<b>a</b>", {"[<b>]", "a", "[</b>]"});
    row("reference inside a tag", "<a title=\"&amp;\">x", {"[<a title=\"&amp;\">]", "x"});
    // By the grapheme rules the mark would join the ">" before it. The tag ends at its ">",
    // however, so the mark is left as a unit of its own; the same holds after a reference's
    // semicolon.
    row("combining mark after a tag", "<b>\u0301a", {"[<b>]", utf8("\u0301"), "a"});
    row("combining mark after a reference", "&hearts;\u0301", {"&hearts;", utf8("\u0301")});
    // No ">" follows, so the "<" is an ordinary character and keeps its combining mark.
    row("combining mark on a lone <", "<\u0301a", {utf8("<\u0301"), "a"});
    row("combining mark on a lone &", "&\u0301a", {utf8("&\u0301"), "a"});
}

// From black to white over a few units, neighbours differ in colour: each unit is a run.
void GradientTest::units()
{
    QFETCH(QString, text);
    QFETCH(QStringList, units);
    // Neighbours of one colour would merge into one run and hide the border between units. The
    // longest row has 8 units, so a step changes each channel by 255 / 7, about 36, and each unit
    // keeps its own run.
    const std::string tag = tags::gradientTag(inputOf(text, {0x000000, 0xFFFFFF}));
    QCOMPARE(runTextsOf(tag), units);
}

void GradientTest::callerClusterEnds_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Offsets>("ends");
    QTest::addColumn<QStringList>("units");

    // The ends are byte offsets. The "x" ends at 1 and the reference takes bytes 1 to 5, so the
    // end at 3 falls inside it and has no effect.
    QTest::newRow("an end inside a reference")
        << QByteArray("x&lt;y") << Offsets{1, 3, 5, 6} << QStringList{"x", "&lt;", "y"};
    // The first cluster would be "ab&", but the reference starts at byte 2 and cuts it to "ab".
    // The reference ends at 6, and what is left up to the end at 7 is "c".
    QTest::newRow("a cluster running into a reference")
        << QByteArray("ab&lt;c") << Offsets{3, 7} << QStringList{"ab", "&lt;", "c"};
    QTest::newRow("a cluster running into a tag")
        << QByteArray("ab<i>c") << Offsets{3, 6} << QStringList{"ab", "[<i>]", "c"};
    // An end inside a character is moved to the character's end: each cluster the caller ends
    // stays one, and no character is cut.
    QTest::newRow("an end inside a UTF-8 sequence")
        << QByteArray("あい") << Offsets{1, 3, 6} << QStringList{utf8("あ"), utf8("い")};
    // Each kana has three bytes, so the end at 1 moves to 3 and the end at 4 moves to 6.
    QTest::newRow("only ends inside UTF-8 sequences")
        << QByteArray("あい") << Offsets{1, 4} << QStringList{utf8("あ"), utf8("い")};
    // The ends 1 and 2 both move to 3 and so mark the same border. The next end is 9, which leaves
    // the last two kana in one cluster.
    QTest::newRow("two ends inside one UTF-8 sequence")
        << QByteArray("あいう") << Offsets{1, 2, 9} << QStringList{utf8("あ"), utf8("いう")};
    QTest::newRow("an end inside a four-byte sequence")
        << QByteArray("😀a") << Offsets{2, 5} << QStringList{utf8("😀"), "a"};
    QTest::newRow("an end beyond the text") << QByteArray("ab") << Offsets{5} << QStringList{"ab"};
    // Without ends the whole stretch of text is one cluster. In the next row the tag still cuts it
    // in two.
    QTest::newRow("no ends") << QByteArray("abc") << Offsets{} << QStringList{"abc"};
    QTest::newRow("no ends, a tag inside")
        << QByteArray("ab<i>cd") << Offsets{} << QStringList{"ab", "[<i>]", "cd"};
    // Once the cluster up to 3 is taken, the end at 1 lies behind and has no effect, and the last
    // cluster reaches from 3 to 4.
    QTest::newRow("ends out of order") << QByteArray("abcd") << Offsets{3, 1, 4}
                                       << QStringList{"abc", "d"};
    // Only a cluster that is a blank by itself counts as a blank. Here the blank shares a cluster
    // with a letter and is coloured with it.
    QTest::newRow("a blank inside a larger cluster is coloured")
        << QByteArray(" a") << Offsets{2} << QStringList{" a"};
}

void GradientTest::callerClusterEnds()
{
    QFETCH(QByteArray, text);
    QFETCH(Offsets, ends);
    QFETCH(QStringList, units);
    // Filled by hand, because inputOf would work out the ends itself and these tests are about
    // ends given by the caller.
    tags::GradientInput input;
    input.text = text.toStdString();
    input.clusterEnds = ends;
    input.stops = {0x000000, 0xFFFFFF};
    QCOMPARE(runTextsOf(tags::gradientTag(input)), units);
}

void GradientTest::textColoursTakeTheTagsClusters_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Offsets>("ends");
    QTest::newRow("an end inside a UTF-8 sequence") << QByteArray("あい") << Offsets{1, 6};
    QTest::newRow("ends inside two sequences") << QByteArray("あい") << Offsets{1, 4};
    QTest::newRow("two ends inside one sequence") << QByteArray("あいう") << Offsets{1, 2, 6, 9};
    QTest::newRow("an end inside a four-byte sequence") << QByteArray("😀a") << Offsets{2, 5};
    QTest::newRow("ends out of order") << QByteArray("abcd") << Offsets{3, 1, 4};
    QTest::newRow("an end beyond the text") << QByteArray("ab") << Offsets{1, 7};
    QTest::newRow("no ends") << QByteArray("abc") << Offsets{};
    QTest::newRow("a blank of its own") << QByteArray("a b") << Offsets{1, 2, 3};
    QTest::newRow("a blank inside a larger cluster") << QByteArray(" a") << Offsets{2};
}

// Whatever ends the caller gives, the colours of a text that is all text are those of the
// tag's units: both walk the clusters the one way.
void GradientTest::textColoursTakeTheTagsClusters()
{
    QFETCH(QByteArray, text);
    QFETCH(Offsets, ends);
    tags::GradientInput input;
    input.text = text.toStdString();
    input.clusterEnds = ends;
    input.stops = {0x000000, 0xFFFFFF};
    QStringList tagColours;
    // A bare piece has an empty colour, which equals the empty string written below for a cluster
    // without a colour. The comparison needs one piece for each unit, which holds because black to
    // white gives neighbours different colours in texts this short.
    for (const Piece& piece : piecesOf(tags::gradientTag(input)))
        tagColours << piece.colour;
    QStringList textColours;
    for (const std::optional<std::uint32_t>& colour : tags::clusterColours(input))
        textColours << (colour ? hex(*colour) : QString());
    QCOMPARE(textColours, tagColours);
}

void GradientTest::blanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("skipBlanks");
    QTest::addColumn<QString>("tag");

    const auto row = [](const char* name, const char* text, bool skip, const char* tag) {
        QTest::newRow(name) << utf8(text) << skip << utf8(tag);
    };
    // A skipped blank takes no step: "a" and "b" are the only two units and get the two ends. When
    // it is coloured, as in the next row, it is the second of three units and gets the middle
    // colour.
    row("space skipped", "a b", true,
        "<font color=\"#FF0000\">a</font> <font color=\"#0000FF\">b</font>");
    row("space coloured", "a b", false,
        "<font color=\"#FF0000\">a</font><font color=\"#800080\"> </font>"
        "<font color=\"#0000FF\">b</font>");
    row("ideographic space skipped", "あ　い", true,
        "<font color=\"#FF0000\">あ</font>　<font color=\"#0000FF\">い</font>");
    row("ideographic space coloured", "あ　い", false,
        "<font color=\"#FF0000\">あ</font><font color=\"#800080\">　</font>"
        "<font color=\"#0000FF\">い</font>");
    row("tab skipped", "a\tb", true,
        "<font color=\"#FF0000\">a</font>\t<font color=\"#0000FF\">b</font>");
    row("tab coloured", "a\tb", false,
        "<font color=\"#FF0000\">a</font><font color=\"#800080\">\t</font>"
        "<font color=\"#0000FF\">b</font>");
    // A skipped blank outside the coloured units gets no markup and does not shift the colours, so
    // the first letter still has the first stop.
    row("blanks at both ends stay bare", " a b ", true,
        " <font color=\"#FF0000\">a</font> <font color=\"#0000FF\">b</font> ");
    row("blanks at both ends coloured", " ab", false,
        "<font color=\"#FF0000\"> </font><font color=\"#800080\">a</font>"
        "<font color=\"#0000FF\">b</font>");
    // With each blank skipped there is no unit to colour, and the text comes out unchanged,
    // without font markup.
    row("only blanks, skipped", " 　\t", true, " 　\t");
    row("only blanks, coloured", "  ", false,
        "<font color=\"#FF0000\"> </font><font color=\"#0000FF\"> </font>");
    row("no-break space is a character", "a\u00A0b", true,
        "<font color=\"#FF0000\">a</font><font color=\"#800080\">\u00A0</font>"
        "<font color=\"#0000FF\">b</font>");
    // The mark joins the space into one cluster, which is no longer a plain blank. It is coloured
    // although blanks are skipped, and it takes a step.
    row("space with a combining mark is a character", "a \u0301b", true,
        "<font color=\"#FF0000\">a</font><font color=\"#800080\"> \u0301</font>"
        "<font color=\"#0000FF\">b</font>");
}

void GradientTest::blanks()
{
    QFETCH(QString, text);
    QFETCH(bool, skipBlanks);
    QFETCH(QString, tag);
    QCOMPARE(tagOf(inputOf(text, kRedToBlue, 1, skipBlanks)), tag);
}

void GradientTest::groups_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("tag");

    const char* const five = "あいうえお";
    const char* const fiveSteps =
        "<font color=\"#FF0000\">あ</font><font color=\"#BF0040\">い</font>"
        "<font color=\"#800080\">う</font><font color=\"#4000BF\">え</font>"
        "<font color=\"#0000FF\">お</font>";
    const char* const oneStep = "<font color=\"#FF0000\">あいうえお</font>";
    const auto row = [](const char* name, const char* text, int group, const char* tag) {
        QTest::newRow(name) << utf8(text) << group << utf8(tag);
    };
    row("one a step", five, 1, fiveSteps);
    // Five units in twos make three steps of 2, 2 and 1 units. The steps, not the units, are
    // spread over the gradient, so the short last step still gets the last stop.
    row("two a step, the last step short", five, 2,
        "<font color=\"#FF0000\">あい</font><font color=\"#800080\">うえ</font>"
        "<font color=\"#0000FF\">お</font>");
    // Three or four a step both leave two steps, so only the two ends appear. They differ in where
    // the border lies.
    row("three a step", five, 3,
        "<font color=\"#FF0000\">あいう</font><font color=\"#0000FF\">えお</font>");
    row("four a step", five, 4,
        "<font color=\"#FF0000\">あいうえ</font><font color=\"#0000FF\">お</font>");
    row("all in one step", five, 5, oneStep);
    row("group above the length", five, 999, oneStep);
    row("group 0 counts as 1", five, 0, fiveSteps);
    row("negative group counts as 1", five, -3, fiveSteps);
    // The first step holds the first two kana and the second step the third. The first blank lies
    // within a run and is carried along in it, while the second lies between two runs and stays
    // bare.
    row("blanks take no place in a step", "あ い う", 2,
        "<font color=\"#FF0000\">あ い</font> <font color=\"#0000FF\">う</font>");
    // The tag ends the run but not the step. The second kana still belongs to the first step, so
    // it has the same red, but needs markup of its own.
    row("tags take no place in a step", "あ<br>いう", 2,
        "<font color=\"#FF0000\">あ</font><br><font color=\"#FF0000\">い</font>"
        "<font color=\"#0000FF\">う</font>");
    row("references and emoji take one place", "&hearts;😀あい", 2,
        "<font color=\"#FF0000\">&hearts;😀</font><font color=\"#0000FF\">あい</font>");
}

void GradientTest::groups()
{
    QFETCH(QString, text);
    QFETCH(int, group);
    QFETCH(QString, tag);
    QCOMPARE(tagOf(inputOf(text, kRedToBlue, group)), tag);
}

void GradientTest::everyStopCount_data()
{
    QTest::addColumn<int>("stopCount");
    for (int k = 2; k <= 8; ++k)
        QTest::addRow("%d stops", k) << k;
}

// k units meet the k stops exactly; longer texts start and end on the first and last stop,
// whatever the group.
void GradientTest::everyStopCount()
{
    QFETCH(int, stopCount);
    // Eight distinct colours, of which each row uses the first stopCount.
    const Stops palette{0xFF0000, 0xFF7F00, 0xFFFF00, 0x00FF00, 0x0000FF, 0x4B0082, 0x8B00FF,
                        0x123456};
    const Stops stops(palette.begin(), palette.begin() + stopCount);
    QStringList stopColours;
    for (std::uint32_t stop : stops)
        stopColours << hex(stop);

    const auto unitsApart = [](int count, const char* unit) {
        QStringList units;
        for (int i = 0; i < count; ++i)
            units << utf8(unit);
        // A tag between the units keeps equal colours from merging into one run, so the list of
        // colours has one entry for each unit even with a group of 3 or 7.
        return units.join(QStringLiteral("<i>"));
    };
    QCOMPARE(runColoursOf(tags::gradientTag(inputOf(unitsApart(stopCount, "あ"), stops))),
             stopColours);

    // The counts cover one unit more than there are stops, the case where alternate steps land on
    // a stop, and two long texts. With 2 stops the first two counts are both 3, and groups 3 and 7
    // then hold the whole text in one step.
    for (int count : {stopCount + 1, 2 * stopCount - 1, 97, 1000})
        for (int group : {1, 3, 7}) {
            const QStringList colours =
                runColoursOf(tags::gradientTag(inputOf(unitsApart(count, "😀"), stops, group)));
            QCOMPARE(colours.size(), count);
            QCOMPARE(colours.first(), stopColours.first());
            // One step only where the group holds every unit: the first stop's colour.
            QCOMPARE(colours.last(), group < count ? stopColours.last() : stopColours.first());
        }
    // With 2k - 1 steps every other step lands on a stop.
    const QStringList colours =
        runColoursOf(tags::gradientTag(inputOf(unitsApart(2 * stopCount - 1, "a"), stops)));
    for (int j = 0; j < stopCount; ++j)
        QCOMPARE(colours.at(2 * j), stopColours.at(j));
}

void GradientTest::colours_data()
{
    QTest::addColumn<Stops>("stops");
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("colours");

    QTest::newRow("halfway rounds up") << kRedToBlue << 3 << 1
                                       << QStringList{"FF0000", "800080", "0000FF"};
    QTest::newRow("halfway down rounds up too")
        << Stops{0x0000FF, 0x000000} << 3 << 1 << QStringList{"0000FF", "000080", "000000"};
    // Half of 1 is rounded up to 1, so the middle step already equals the last stop.
    QTest::newRow("half a step of one rounds up")
        << Stops{0x000000, 0x010101} << 3 << 1 << QStringList{"000000", "010101", "010101"};
    QTest::newRow("quarters") << kRedToBlue << 5 << 1
                              << QStringList{"FF0000", "BF0040", "800080", "4000BF", "0000FF"};
    // Each pair of neighbouring stops is blended by itself. The second of five steps lies halfway
    // from red to green and has no blue in it.
    QTest::newRow("three stops at quarters")
        << Stops{0xFF0000, 0x00FF00, 0x0000FF} << 5 << 1
        << QStringList{"FF0000", "808000", "00FF00", "008080", "0000FF"};
    QTest::newRow("channels each their own way")
        << Stops{0x00FF80, 0xFF0080} << 3 << 1 << QStringList{"00FF80", "808080", "FF0080"};
    // Four units with a group of four are one step, and there is no second step that could reach
    // the other stop.
    QTest::newRow("one step has the first stop")
        << Stops{0x123456, 0xABCDEF} << 4 << 4 << QStringList(4, "123456");
    // Two steps lie at the start and the end of the gradient, so the middle stop does not appear
    // at all.
    QTest::newRow("two steps have the two ends")
        << Stops{0x123456, 0x777777, 0xABCDEF} << 4 << 2
        << QStringList{"123456", "123456", "ABCDEF", "ABCDEF"};
    // Both stops have FF in the top byte, and the result is the same as for red to blue without
    // it.
    QTest::newRow("top byte ignored") << Stops{0xFFFF0000, 0xFF0000FF} << 3 << 1
                                      << QStringList{"FF0000", "800080", "0000FF"};
    QTest::newRow("a single stop colours everything")
        << Stops{0x00FF00} << 3 << 1 << QStringList(3, "00FF00");
}

void GradientTest::colours()
{
    QFETCH(Stops, stops);
    QFETCH(int, units);
    QFETCH(int, group);
    QFETCH(QStringList, colours);
    // The tag between the units keeps each one a separate run, so repeated colours are listed once
    // for each unit.
    const QString text = QStringList(units, QStringLiteral("x")).join(QStringLiteral("<i>"));
    QCOMPARE(runColoursOf(tags::gradientTag(inputOf(text, stops, group))), colours);
}

// The expected colours come from tests/data/oklab_expected.py, which works them out on its own;
// its output is pasted here. Each unit stands apart (a tag between), so every step is its own run.
void GradientTest::blendModes_data()
{
    QTest::addColumn<Stops>("stops");
    QTest::addColumn<tags::BlendMode>("blend");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QStringList>("colours");

    using enum tags::BlendMode;
    const auto row = [](const char* name, tags::BlendMode blend, const Stops& stops, int steps,
                        const char* colours) {
        // The names are picked by the enum's integer value, so their order must follow that of
        // BlendMode. A different order would label the rows wrongly without making a test fail.
        static const char* const kNames[] = {"RGB", "OKLab", "OKLCH"};
        QTest::addRow("%s, %s, %d steps", name, kNames[int(blend)], steps)
            << stops << blend << steps << QString::fromLatin1(colours).split(u' ');
    };
    row("red to blue", Rgb, {0xFF0000, 0x0000FF}, 2, "FF0000 0000FF");
    row("red to blue", Rgb, {0xFF0000, 0x0000FF}, 5, "FF0000 BF0040 800080 4000BF 0000FF");
    // At one eighth of the way red is 223.125, which rounds to DF, and blue is 31.875, which
    // rounds to 20.
    row("red to blue", Rgb, {0xFF0000, 0x0000FF}, 9, "FF0000 DF0020 BF0040 9F0060 800080 60009F 4000BF 2000DF 0000FF");
    row("red to blue", OkLab, {0xFF0000, 0x0000FF}, 2, "FF0000 0000FF");
    row("red to blue", OkLab, {0xFF0000, 0x0000FF}, 5, "FF0000 C6496D 8C53A2 5147D2 0000FF");
    row("red to blue", OkLab, {0xFF0000, 0x0000FF}, 9, "FF0000 E2384B C6496D A95189 8C53A2 6F50BA 5147D2 3036E8 0000FF");
    row("red to blue", OkLch, {0xFF0000, 0x0000FF}, 2, "FF0000 0000FF");
    // OKLCH turns through the hues from red to blue and keeps the colour strong, with BA00C2 in
    // the middle. OKLab goes straight across and passes the duller 8C53A2.
    row("red to blue", OkLch, {0xFF0000, 0x0000FF}, 5, "FF0000 E8007B BA00C2 7A00F4 0000FF");
    row("red to blue", OkLch, {0xFF0000, 0x0000FF}, 9, "FF0000 F70051 E8007B D400A0 BA00C2 9C00DE 7A00F4 5200FF 0000FF");
    row("red to green", Rgb, {0xFF0000, 0x00FF00}, 5, "FF0000 BF4000 808000 40BF00 00FF00");
    row("red to green", Rgb, {0xFF0000, 0x00FF00}, 7, "FF0000 D52B00 AA5500 808000 55AA00 2BD500 00FF00");
    row("red to green", OkLab, {0xFF0000, 0x00FF00}, 5, "FF0000 ED7300 D0A800 A0D500 00FF00");
    row("red to green", OkLab, {0xFF0000, 0x00FF00}, 7, "FF0000 F45D00 E58700 D0A800 B3C700 87E300 00FF00");
    row("red to green", OkLch, {0xFF0000, 0x00FF00}, 5, "FF0000 FF5600 F99500 C2CE00 00FF00");
    row("red to green", OkLch, {0xFF0000, 0x00FF00}, 7, "FF0000 FF3F00 FF6B00 F99500 D9BC00 A3E000 00FF00");
    row("white to blue", Rgb, {0xFFFFFF, 0x0000FF}, 5, "FFFFFF BFBFFF 8080FF 4040FF 0000FF");
    row("white to blue", Rgb, {0xFFFFFF, 0x0000FF}, 6, "FFFFFF CCCCFF 9999FF 6666FF 3333FF 0000FF");
    row("white to blue", OkLab, {0xFFFFFF, 0x0000FF}, 5, "FFFFFF B8D2FF 74A3FF 306DFF 0000FF");
    row("white to blue", OkLab, {0xFFFFFF, 0x0000FF}, 6, "FFFFFF C6DBFF 8FB6FF 598EFF 2260FF 0000FF");
    // White has no hue to turn from, and these two rows equal those of OKLab. The same holds for
    // the rows with the grey or the black stop.
    row("white to blue", OkLch, {0xFFFFFF, 0x0000FF}, 5, "FFFFFF B8D2FF 74A3FF 306DFF 0000FF");
    row("white to blue", OkLch, {0xFFFFFF, 0x0000FF}, 6, "FFFFFF C6DBFF 8FB6FF 598EFF 2260FF 0000FF");
    row("red through grey to blue", Rgb, {0xFF0000, 0x808080, 0x0000FF}, 5, "FF0000 C04040 808080 4040C0 0000FF");
    row("red through grey to blue", Rgb, {0xFF0000, 0x808080, 0x0000FF}, 7, "FF0000 D52B2B AA5555 808080 5555AA 2B2BD5 0000FF");
    row("red through grey to blue", OkLab, {0xFF0000, 0x808080, 0x0000FF}, 5, "FF0000 C66356 808080 3B64C4 0000FF");
    row("red through grey to blue", OkLab, {0xFF0000, 0x808080, 0x0000FF}, 7, "FF0000 DA5344 B16F65 808080 5270AF 2254D8 0000FF");
    row("red through grey to blue", OkLch, {0xFF0000, 0x808080, 0x0000FF}, 5, "FF0000 C66356 808080 3B64C4 0000FF");
    row("red through grey to blue", OkLch, {0xFF0000, 0x808080, 0x0000FF}, 7, "FF0000 DA5344 B16F65 808080 5270AF 2254D8 0000FF");
    row("black to yellow", Rgb, {0x000000, 0xFFFF00}, 4, "000000 555500 AAAA00 FFFF00");
    row("black to yellow", OkLab, {0x000000, 0xFFFF00}, 4, "000000 363600 949400 FFFF00");
    row("black to yellow", OkLch, {0x000000, 0xFFFF00}, 4, "000000 363600 949400 FFFF00");
}

void GradientTest::blendModes()
{
    QFETCH(Stops, stops);
    QFETCH(tags::BlendMode, blend);
    QFETCH(int, steps);
    QFETCH(QStringList, colours);
    tags::GradientInput input =
        inputOf(QStringList(steps, QStringLiteral("x")).join(QStringLiteral("<i>")), stops);
    input.blend = blend;
    QCOMPARE(runColoursOf(tags::gradientTag(input)), colours);
}

// Every stop is written as chosen where a step lands on it, whatever the blend: the way
// through OKLab and back would otherwise move a channel by one now and then.
void GradientTest::stopsStayExactInEveryBlend()
{
    // A fixed seed gives the same stops on each run, so a failure can be repeated.
    QRandomGenerator random(25);
    for (tags::BlendMode blend : {tags::BlendMode::OkLab, tags::BlendMode::OkLch}) {
        for (int round = 0; round < 200; ++round) {
            Stops stops(std::size_t(random.bounded(2, 9)));
            for (std::uint32_t& stop : stops)
                stop = random.generate() & 0xFFFFFFu;
            // With (k - 1) * m + 1 steps, every m-th step lands on a stop.
            const int between = random.bounded(1, 6);
            // Three stops with 4 steps from one to the next make 2 * 4 + 1 = 9 steps, and the
            // stops are at 0, 4 and 8. When between is 1, each step is a stop.
            const int steps = int(stops.size() - 1) * between + 1;
            tags::GradientInput input = inputOf(
                QStringList(steps, QStringLiteral("x")).join(QStringLiteral("<i>")), stops);
            input.blend = blend;
            const QStringList colours = runColoursOf(tags::gradientTag(input));
            QCOMPARE(colours.size(), steps);
            for (std::size_t j = 0; j < stops.size(); ++j)
                QCOMPARE(colours.at(int(j) * between), hex(stops[j]));
        }
    }
}

void GradientTest::noStops()
{
    // The braces pass an empty list of stops and so replace the default red to blue. One unit that
    // needs a colour is enough for the exception, both when the tag is made and when its bytes are
    // counted.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, tags::gradientTag(inputOf("a", {})));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             tags::gradientByteCounts(inputOf("a", {}), utf8Bytes));
    QCOMPARE(tagOf(inputOf("", {})), QString());  // an empty text needs no colour
}

void GradientTest::sizesAndStyles_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("strike");
    QTest::addColumn<QString>("tag");

    const QString a = utf8("あ");
    const QString run = utf8("<font color=\"#FF0000\">あ</font>");
    QTest::newRow("normal size") << a << 12 << false << false << false << false << run;
    // The point sizes that are written as a relative size. 12 is missing because it is the normal
    // size and adds no markup, and the row with 10 shows the same for a size that is not listed.
    const std::pair<int, const char*> sizes[] = {{7, "-2"},  {9, "-1"},  {14, "+1"},
                                                 {18, "+2"}, {24, "+3"}, {36, "+4"}};
    for (const auto& [points, relative] : sizes)
        QTest::addRow("size %d", points)
            << a << points << false << false << false << false
            << QStringLiteral("<font size=\"%1\">").arg(QLatin1String(relative)) + run + "</font>";
    QTest::newRow("unlisted size is normal") << a << 10 << false << false << false << false << run;
    QTest::newRow("bold") << a << 12 << true << false << false << false << "<b>" + run + "</b>";
    QTest::newRow("italic and underline") << a << 12 << false << true << true << false
                                          << "<i><u>" + run + "</u></i>";
    // The markup nests in a fixed order and closes in the reverse one. Where there is a size, its
    // tag goes around the styles, as the next row shows.
    QTest::newRow("every style")
        << a << 12 << true << true << true << true
        << "<b><i><u><strike>" + run + "</strike></u></i></b>";
    QTest::newRow("size and styles") << a << 24 << true << false << false << true
                                     << "<font size=\"+3\"><b><strike>" + run +
                                            "</strike></b></font>";
    // An empty text gives an empty tag whatever the size and styles, without a pair of empty
    // wrappers.
    QTest::newRow("empty text") << QString() << 24 << true << true << true << true << QString();
    // Blanks alone have no colour but are still text, so the size and the underline are written
    // around them.
    QTest::newRow("only blanks keep the styles")
        << utf8("  ") << 9 << false << false << true << false
        << utf8("<font size=\"-1\"><u>  </u></font>");
    QTest::newRow("only a tag") << utf8("<br>") << 12 << true << false << false << false
                                << utf8("<b><br></b>");
}

void GradientTest::sizesAndStyles()
{
    QFETCH(QString, text);
    QFETCH(int, pointSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(bool, strike);
    QFETCH(QString, tag);
    tags::GradientInput input = inputOf(text);
    input.pointSize = pointSize;
    input.bold = bold;
    input.italic = italic;
    input.underline = underline;
    input.strike = strike;
    QCOMPARE(tagOf(input), tag);
}

void GradientTest::runs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Stops>("stops");
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("skipBlanks");
    QTest::addColumn<QString>("tag");

    // Both stops are the same, so all steps share one colour. Where a run ends in the rows using
    // it, the cause is the text and not a change of colour.
    const Stops red{0xFF0000, 0xFF0000};
    const auto row = [](const char* name, const char* text, const Stops& stops, int group,
                        bool skip, const char* tag) {
        QTest::newRow(name) << utf8(text) << stops << group << skip << utf8(tag);
    };
    row("one colour across a skipped blank", "a b", red, 1, true,
        "<font color=\"#FF0000\">a b</font>");
    row("one colour across a coloured blank", "a b", red, 1, false,
        "<font color=\"#FF0000\">a b</font>");
    row("several blanks inside a run", "a 　\tb", red, 1, true,
        "<font color=\"#FF0000\">a 　\tb</font>");
    // A run begins at its first coloured unit and ends at its last one. Blanks are taken into it
    // only when a unit of the same colour follows.
    row("blanks before and after a run stay bare", "  a b  ", red, 1, true,
        "  <font color=\"#FF0000\">a b</font>  ");
    row("a tag ends the run", "a<br>b", red, 1, true,
        "<font color=\"#FF0000\">a</font><br><font color=\"#FF0000\">b</font>");
    row("blanks around a tag stay bare", "a <br> b", red, 1, true,
        "<font color=\"#FF0000\">a</font> <br> <font color=\"#FF0000\">b</font>");
    row("steps of one colour merge", "abc", {0x00FF00, 0x00FF00}, 1, true,
        "<font color=\"#00FF00\">abc</font>");
    row("blanks between two runs stay bare", "ab cd", kRedToBlue, 2, true,
        "<font color=\"#FF0000\">ab</font> <font color=\"#0000FF\">cd</font>");
    // The first step is "a", "b" and "c", so the blank stands between two units of one colour and
    // joins the run. With two a step, as in the row before, it stands between two colours.
    row("blanks inside a step join its run", "ab cd", kRedToBlue, 3, true,
        "<font color=\"#FF0000\">ab c</font><font color=\"#0000FF\">d</font>");
    // Three units in twos make two steps, which get the first and the last stop. Both are red, so
    // they merge, and the blue between them is not used.
    row("a colour that comes back", "abc", (Stops{0xFF0000, 0x0000FF, 0xFF0000}), 2, true,
        "<font color=\"#FF0000\">abc</font>");
    row("a reference inside a run", "a&amp;b", red, 1, true,
        "<font color=\"#FF0000\">a&amp;b</font>");
}

void GradientTest::runs()
{
    QFETCH(QString, text);
    QFETCH(Stops, stops);
    QFETCH(int, group);
    QFETCH(bool, skipBlanks);
    QFETCH(QString, tag);
    QCOMPARE(tagOf(inputOf(text, stops, group, skipBlanks)), tag);
}

void GradientTest::fitAtTheBoundary_data()
{
    QTest::addColumn<qulonglong>("budget");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("group");
    QTest::addColumn<qulonglong>("bytes");

    // "あいうえお" red to blue in UTF-8: 15 bytes of text and 29 a run; 5, 3, 2, 2 and 1 runs.
    QTest::newRow("room to spare") << 100000ull << true << 1 << 160ull;
    QTest::newRow("exactly one a step") << 160ull << true << 1 << 160ull;
    // One byte less than 15 + 5 * 29 = 160 rules out a group of 1. A group of 2 makes three runs,
    // 15 + 3 * 29 = 102 bytes, and is the next that fits.
    QTest::newRow("a byte short of one a step") << 159ull << true << 2 << 102ull;
    QTest::newRow("exactly two a step") << 102ull << true << 2 << 102ull;
    QTest::newRow("a byte short of two a step") << 101ull << true << 3 << 73ull;
    // Groups 3 and 4 both make two runs of 73 bytes in all. The smaller group wins, since it is
    // the first that fits.
    QTest::newRow("three and four alike: three") << 73ull << true << 3 << 73ull;
    QTest::newRow("a byte short of two runs") << 72ull << true << 5 << 44ull;
    QTest::newRow("exactly one colour") << 44ull << true << 5 << 44ull;
    // When nothing fits, the group is 0 and bytes still tells the smallest size that can be
    // reached, so a caller can see how much is missing.
    QTest::newRow("nothing fits") << 43ull << false << 0 << 44ull;
    QTest::newRow("budget 0") << 0ull << false << 0 << 44ull;
}

void GradientTest::fitAtTheBoundary()
{
    QFETCH(qulonglong, budget);
    QFETCH(bool, fits);
    QFETCH(int, group);
    QFETCH(qulonglong, bytes);
    const tags::GradientInput input = inputOf(utf8("あいうえお"));
    // The entry at index 0 belongs to group 1, and there is one entry for each group up to the
    // number of coloured units.
    QCOMPARE(tags::gradientByteCounts(input, utf8Bytes), (Offsets{160, 102, 73, 73, 44}));
    const tags::GradientFit fit = tags::fitGradientGroup(input, budget, utf8Bytes);
    QCOMPARE(fit.fits, fits);
    QCOMPARE(fit.group, group);
    // The data column is qulonglong and QCOMPARE wants the same type on both sides, so the size is
    // converted.
    QCOMPARE(qulonglong(fit.bytes), bytes);
}

void GradientTest::fitInCp932_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qulonglong>("budget");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("group");
    QTest::addColumn<qulonglong>("bytes");

    // Kana take two bytes in CP932: 10 bytes of text, 5, 3, 2, 2 and 1 runs of 29 bytes.
    const QString kana = utf8("あいうえお");
    // 10 bytes of text and two runs of 29 make 68. Groups 3 and 4 both give that, and 3 is taken.
    QTest::newRow("kana, exactly two runs") << kana << 68ull << true << 3 << 68ull;
    QTest::newRow("kana, a byte short of two runs") << kana << 67ull << true << 5 << 39ull;
    QTest::newRow("kana, nothing fits") << kana << 38ull << false << 0 << 39ull;
    // An emoji is written as "&#x1F600;", 9 bytes; "〜" is one CP932 character of 2 bytes.
    const QString emoji = utf8("😀〜");
    // The text is 9 + 2 = 11 bytes, and two runs of 29 bring it to 69. The emoji is one unit,
    // although it takes nine bytes when written.
    QTest::newRow("emoji, exactly two runs") << emoji << 69ull << true << 1 << 69ull;
    QTest::newRow("emoji, one run") << emoji << 68ull << true << 2 << 40ull;
    QTest::newRow("emoji, nothing fits") << emoji << 39ull << false << 0 << 40ull;
    // "&#xE01;" and one line break, 8 bytes: the CR LF is one unit, even after a Thai letter
    // (cut in two, the tag of two runs would count a line break more than its text).
    QTest::newRow("Thai and a CR LF, exactly two runs")
        << utf8("\u0E01\r\n") << 66ull << true << 1 << 66ull;
}

void GradientTest::fitInCp932()
{
    QFETCH(QString, text);
    QFETCH(qulonglong, budget);
    QFETCH(bool, fits);
    QFETCH(int, group);
    QFETCH(qulonglong, bytes);
    const tags::GradientFit fit =
        tags::fitGradientGroup(inputOf(text), budget, text::cp932ByteCount);
    QCOMPARE(fit.fits, fits);
    QCOMPARE(fit.group, group);
    QCOMPARE(qulonglong(fit.bytes), bytes);
}

// A tag between units 2 and 3 ends a run anyway: two a step colour the four units in two runs,
// three a step in three. The smallest group that fits is not found by halving the range.
void GradientTest::fitWhenRunsDoNotFallWithTheGroup()
{
    const tags::GradientInput input = inputOf(utf8("ab<i>cd"));
    // shared is the 4 letters and the 3 bytes of the tag, which are there whatever the group; run
    // is the markup of one colour run.
    const std::size_t shared = 7, run = 29;
    QCOMPARE(tags::gradientByteCounts(input, utf8Bytes),
             (Offsets{shared + 4 * run, shared + 2 * run, shared + 3 * run, shared + 2 * run}));
    // The budgets are 65, 94 and 122 bytes. At 94 a group of 3 would fit exactly, but 2 fits as
    // well and is smaller; 122 is one byte short of the four runs of group 1.
    for (std::size_t budget : {shared + 2 * run, shared + 3 * run, shared + 4 * run - 1}) {
        const tags::GradientFit fit = tags::fitGradientGroup(input, budget, utf8Bytes);
        QVERIFY(fit.fits);
        QCOMPARE(fit.group, 2);
    }
}

void GradientTest::fitWithoutColouredUnits()
{
    // An empty text makes an empty tag, which fits even a budget of 0. The group is then 1, not
    // the 0 that means nothing fits.
    const tags::GradientFit empty = tags::fitGradientGroup(inputOf(QString()), 0, utf8Bytes);
    QVERIFY(empty.fits);
    QCOMPARE(empty.group, 1);
    QCOMPARE(empty.bytes, std::size_t(0));

    tags::GradientInput blanks = inputOf(utf8(" <br> "));
    blanks.bold = true;
    // The text has 6 bytes and the bold markup 7. No unit takes a colour, so the group makes no
    // difference and there is a single count.
    QCOMPARE(tags::gradientByteCounts(blanks, utf8Bytes), Offsets{13});
    QCOMPARE(tags::fitGradientGroup(blanks, 13, utf8Bytes).group, 1);
    QVERIFY(!tags::fitGradientGroup(blanks, 12, utf8Bytes).fits);
}

void GradientTest::byteCountsMatchTheTags_data()
{
    QTest::addColumn<bool>("cp932");
    QTest::newRow("UTF-8") << false;
    QTest::newRow("CP932") << true;
}

// For seeded random texts and every group, the counted bytes are those of the tag itself, and
// the fit is what trying every group gives.
void GradientTest::byteCountsMatchTheTags()
{
    QFETCH(bool, cp932);
    const tags::ByteCounter count =
        cp932 ? tags::ByteCounter(text::cp932ByteCount) : tags::ByteCounter(utf8Bytes);
    QRandomGenerator random(cp932 ? 932 : 8);
    for (int round = 0; round < 300; ++round) {
        // Each tenth text is longer, with up to 200 pieces. The others stay short, because a tag
        // is made for each group and the work grows quickly with the length.
        tags::GradientInput input = randomInput(random, round % 10 == 9 ? 200 : 30);
        const std::vector<std::size_t> counts = tags::gradientByteCounts(input, count);
        std::vector<std::size_t> actual;
        // Goes one group beyond the counts. That last tag is compared with the one before it and
        // then removed, so the two lists have the same length.
        for (std::size_t group = 1; group <= counts.size() + 1; ++group) {
            input.group = int(group);
            actual.push_back(count(tags::gradientTag(input)));
        }
        // A group above the coloured units' number makes the same tag as that number.
        QCOMPARE(actual.back(), actual.at(actual.size() - 2));
        actual.pop_back();
        QCOMPARE(counts, actual);

        // The budgets are 0, one byte more than group 1 needs, and for each group its exact size
        // and one byte less. For an empty tag, one less than 0 wraps around to the largest
        // std::size_t, a budget in which anything fits.
        std::vector<std::size_t> budgets{0, actual.front() + 1};
        for (std::size_t bytes : actual)
            budgets.insert(budgets.end(), {bytes, bytes - 1});
        for (std::size_t budget : budgets) {
            // Tries the groups in rising order, because the sizes need not fall as the group
            // grows, and the first one that fits is the smallest.
            const auto first = std::find_if(actual.begin(), actual.end(),
                                            [budget](std::size_t b) { return b <= budget; });
            const tags::GradientFit fit = tags::fitGradientGroup(input, budget, count);
            QCOMPARE(fit.fits, first != actual.end());
            // Index 0 stands for group 1, hence the 1 added. When nothing fits, the group must be
            // 0 and the bytes those of the smallest tag.
            QCOMPARE(fit.group, fit.fits ? int(first - actual.begin()) + 1 : 0);
            const std::size_t least = *std::min_element(actual.begin(), actual.end());
            QCOMPARE(fit.bytes, fit.fits ? *first : least);
        }
    }
}

// The colours of a text that is all text, one a cluster: a "<" or "[" is a character like any
// other, blanks are skipped or coloured, and a cluster of many code points takes one colour.
void GradientTest::textColours_data()
{
    using Colours = std::vector<std::optional<std::uint32_t>>;
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("skipBlanks");
    QTest::addColumn<int>("group");
    QTest::addColumn<Colours>("colours");
    // Four characters are four units, each 255 / 3 = 85 apart, which is 55 in hex. In gradientTag
    // the "<b>" would be a tag and would take no colour.
    QTest::newRow("markup is text") << "a<b>" << true << 1
        << Colours{0x000000u, 0x555555u, 0xAAAAAAu, 0xFFFFFFu};
    // A skipped blank keeps its place in the list, with no colour, so the entries still match the
    // clusters one to one.
    QTest::newRow("blank skipped") << "a b" << true << 1
        << Colours{0x000000u, std::nullopt, 0xFFFFFFu};
    QTest::newRow("blank coloured") << "a b" << false << 1
        << Colours{0x000000u, 0x808080u, 0xFFFFFFu};
    QTest::newRow("one cluster, one colour") << QString::fromUtf8("👍🏽[") << true << 1
        << Colours{0x000000u, 0xFFFFFFu};
    QTest::newRow("groups") << "abcd" << true << 2
        << Colours{0x000000u, 0x000000u, 0xFFFFFFu, 0xFFFFFFu};
    QTest::newRow("empty") << "" << true << 1 << Colours{};
}

void GradientTest::textColours()
{
    using Colours = std::vector<std::optional<std::uint32_t>>;
    QFETCH(QString, text);
    QFETCH(bool, skipBlanks);
    QFETCH(int, group);
    QFETCH(Colours, colours);
    tags::GradientInput input = inputOf(text, {0x000000u, 0xFFFFFFu}, group, skipBlanks);
    QVERIFY(tags::clusterColours(input) == colours);
    // The same input is used again without its stops. As with the tag, a text that needs a colour
    // must then be refused with an exception.
    input.stops.clear();
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, tags::clusterColours(input));
}

// These tests need no window, so this main makes only a QCoreApplication and runs without a
// display.
QTEST_GUILESS_MAIN(GradientTest)
#include "tst_gradient.moc"
