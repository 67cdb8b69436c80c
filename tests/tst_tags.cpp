// The tag rules, one table of cases per rule.

#include "tags/tags.h"
#include "tags/writer.h"

#include <sstream>

#include <QTest>

using namespace tags;

// Pins the exact markup that the tag functions return, from single attributes up to a whole post.
// Each function ending in _data fills a table, and Qt Test runs the function of the matching name
// once for each row, so the names in QFETCH must equal the column names. The small rules for size,
// colour and style are checked first, then writePiece, which shows them combined, then writePost,
// which joins pieces. Results are turned into QString so that a failed comparison prints both
// texts. Declaring Piece as a metatype is what lets a table column hold one.
Q_DECLARE_METATYPE(tags::Piece)

class TagRulesTest : public QObject {
    Q_OBJECT

private slots:
    void sizeAttribute_data();
    void sizeAttribute();
    void colorHex_data();
    void colorHex();
    void colorAttributeEndsInOneBlank();
    void styleTexts_data();
    void styleTexts();
    void fontHtml_data();
    void fontHtml();
    void postIsItsPiecesInOrder();
};

void TagRulesTest::sizeAttribute_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("attribute");
    QTest::newRow("7") << 7 << "-2" << "size=\"-2\">";
    QTest::newRow("9") << 9 << "-1" << "size=\"-1\">";
    // The attribute text also ends the opening tag, so the normal size still gives ">". With no
    // attributes at all the tag reads "<font >", blank included.
    QTest::newRow("12 is the normal size") << 12 << "0" << ">";
    QTest::newRow("14") << 14 << "+1" << "size=\"+1\">";
    QTest::newRow("18") << 18 << "+2" << "size=\"+2\">";
    QTest::newRow("24") << 24 << "+3" << "size=\"+3\">";
    QTest::newRow("36") << 36 << "+4" << "size=\"+4\">";
    // Sizes between two listed ones are not rounded to a neighbour: 8 gives "0", neither "-2" nor
    // "-1".
    QTest::newRow("8 between 7 and 9") << 8 << "0" << ">";
    QTest::newRow("10") << 10 << "0" << ">";
    QTest::newRow("20") << 20 << "0" << ">";
    QTest::newRow("48 above the table") << 48 << "0" << ">";
    QTest::newRow("6 below the table") << 6 << "0" << ">";
    QTest::newRow("0") << 0 << "0" << ">";
    QTest::newRow("-2 negative") << -2 << "0" << ">";
    // A lookup that dropped the sign would take -7 for 7 and give "-2".
    QTest::newRow("-7 negative of a listed size") << -7 << "0" << ">";
    // The two ends of int must come out as the normal size too, so the lookup cannot rely on
    // negating or offsetting its argument: the negative of int min does not fit in an int.
    QTest::newRow("int max") << std::numeric_limits<int>::max() << "0" << ">";
    QTest::newRow("int min") << std::numeric_limits<int>::min() << "0" << ">";
}

void TagRulesTest::sizeAttribute()
{
    QFETCH(int, points);
    QFETCH(QString, relative);
    QFETCH(QString, attribute);
    QCOMPARE(QString::fromStdString(relativeSize(points)), relative);
    QCOMPARE(QString::fromStdString(sizeAttributeText(points)), attribute);
}

void TagRulesTest::colorHex_data()
{
    // A row's values must have exactly the column's type, hence the u suffix on the numbers below;
    // a plain 0xFF0000 is an int and would stop the run.
    QTest::addColumn<uint>("value");
    QTest::addColumn<QString>("hex");
    QTest::newRow("pure red") << 0xFF0000u << "FF0000";
    QTest::newRow("orange") << 0xFF8000u << "FF8000";
    QTest::newRow("pure blue") << 0x0000FFu << "0000FF";
    QTest::newRow("pure green") << 0x00FF00u << "00FF00";
    QTest::newRow("black") << 0x000000u << "000000";
    QTest::newRow("white") << 0xFFFFFFu << "FFFFFF";
    QTest::newRow("A0C000") << 0xA0C000u << "A0C000";
    // The text has six digits whatever the value: 0x010203 must not shrink to "10203".
    QTest::newRow("small values keep their zeros") << 0x010203u << "010203";
    // Just the low 24 bits count: 0xFF123456 leaves 0x123456.
    QTest::newRow("a top byte is ignored") << 0xFF123456u << "123456";
}

void TagRulesTest::colorHex()
{
    QFETCH(uint, value);
    QFETCH(QString, hex);
    QCOMPARE(QString::fromStdString(colorHexText(value)), hex);
}

void TagRulesTest::colorAttributeEndsInOneBlank()
{
    const std::string text = colorAttributeText(colorHexText(0xFF0000));
    QCOMPARE(QString::fromStdString(text), QStringLiteral("color=\"#FF0000\" "));
    // Fifteen characters for color="#FF0000" and one for the blank, which parts it from a
    // following size attribute.
    QCOMPARE(text.size(), std::size_t(16));
}

void TagRulesTest::styleTexts_data()
{
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("strike");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    QTest::newRow("none") << false << false << false << false << "" << "";
    QTest::newRow("bold") << true << false << false << false << "<b>" << "</b>";
    QTest::newRow("strike only") << false << false << false << true << "<strike>" << "</strike>"
                                ;
    QTest::newRow("bold and strike") << true << false << false << true << "<b><strike>"
                                     << "</strike></b>";
    QTest::newRow("italic and strike") << false << true << false << true << "<i><strike>"
                                       << "</strike></i>";
    QTest::newRow("bold and underline") << true << false << true << false << "<b><u>"
                                        << "</u></b>";
    // The opening order is fixed as b, i, u, strike, and the closing text runs backwards through
    // it so that the elements nest.
    QTest::newRow("all four nest") << true << true << true << true << "<b><i><u><strike>"
                                   << "</strike></u></i></b>"
                                  ;
}

void TagRulesTest::styleTexts()
{
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(bool, strike);
    QFETCH(QString, open);
    QFETCH(QString, close);
    // The namespace is spelled out because the test function of the same name hides the free
    // function inside this class.
    const tags::StyleTexts result = tags::styleTexts(bold, italic, underline, strike);
    QCOMPARE(QString::fromStdString(result.open), open);
    QCOMPARE(QString::fromStdString(result.close), close);
}

void TagRulesTest::fontHtml_data()
{
    QTest::addColumn<Piece>("piece");
    QTest::addColumn<QString>("markup");
    // Wraps the text in a Piece at once, since the column accepts that type and not a bare
    // StyledText.
    const auto styled = [](const char* text, Style style) { return Piece(StyledText{text, style}); };
    QTest::newRow("plain") << styled("abc", {}) << "<font >abc</font>";
    // The parts in order: the colour with its blank, size="+3" with the closing bracket, "<b><u>",
    // the text, then the closing tags in reverse.
    QTest::newRow("complete example")
        << styled("abc", {.color = 0xFF0000, .pointSize = 24, .bold = true, .underline = true})
        << "<font color=\"#FF0000\" size=\"+3\"><b><u>abc</u></b></font>";
    // An empty text still gives the full pair of font tags.
    QTest::newRow("red without size, empty text")
        << styled("", {.color = 0xFF0000}) << "<font color=\"#FF0000\" ></font>";
    // Colour 0 is a set colour and differs from none: the "plain" row leaves it out and gets no
    // attribute.
    QTest::newRow("black is a colour") << styled("k", {.color = 0}) << "<font color=\"#000000\" >k</font>";
    QTest::newRow("a size off the list is the normal one")
        << styled("s", {.pointSize = 13}) << "<font >s</font>";
    QTest::newRow("all four styles close in reverse")
        << styled("s", {.bold = true, .italic = true, .underline = true, .strike = true})
        << "<font ><b><i><u><strike>s</strike></u></i></b></font>";
    // The text reaches the markup unchanged, so tags and entities typed by the user stay as they
    // are.
    QTest::newRow("nothing escaped") << styled("<a href=\"x\">&amp;", {})
                                     << "<font ><a href=\"x\">&amp;</font>";
    QTest::newRow("Japanese text") << styled("日本語", {.pointSize = 9, .italic = true})
                                   << "<font size=\"-1\"><i>日本語</i></font>";
    QTest::newRow("text link") << Piece(TextLink{"見る", "http://a/?q=1&r=2"})
                               << "<a href=\"http://a/?q=1&r=2\">見る</a>";
    QTest::newRow("image link") << Piece(ImageLink{"p.png", "u"})
                                << "<a href=\"u\"><img src=\"p.png\"></a>";
    QTest::newRow("image, address as typed") << Piece(Image{" \"<i>\" "})
                                             << "<img src=\" \"<i>\" \">";
    QTest::newRow("mail link") << Piece(MailLink{"書く", "a@b"})
                               << "<a href=\"mailto:a@b\">書く</a>";
    QTest::newRow("line end") << Piece(LineEnd{}) << "<br>";
}

void TagRulesTest::fontHtml()
{
    QFETCH(Piece, piece);
    QFETCH(QString, markup);
    std::ostringstream shown;
    // The piece is printed beforehand so that a failing row reports its content and not just a
    // false condition.
    shown << piece;
    QVERIFY2(QString::fromStdString(writePiece(piece)) == markup, shown.str().c_str());
    // Leaving out the dialect must mean FontHtml, so both calls share one expected text.
    QCOMPARE(QString::fromStdString(writePiece(piece, Dialect::FontHtml)), markup);
}

void TagRulesTest::postIsItsPiecesInOrder()
{
    const Post post{StyledText{"a", {.bold = true}}, LineEnd{}, TextLink{"t", "u"}, LineEnd{}};
    // Nothing is put between pieces: both "<br>" come from the LineEnd entries, the last one
    // included.
    QCOMPARE(QString::fromStdString(writePost(post)),
             QStringLiteral("<font ><b>a</b></font><br><a href=\"u\">t</a><br>"));
    // A post without pieces is an empty string, with no wrapper around it.
    QCOMPARE(writePost({}), std::string());
}

// No application object is created; these tests handle strings alone and need no event loop.
QTEST_APPLESS_MAIN(TagRulesTest)
#include "tst_tags.moc"
