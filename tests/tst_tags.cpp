// The tag rules, one table of cases per rule.

#include "tags/tags.h"

#include <QTest>

using namespace tags;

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
    void removeStyleTag_data();
    void removeStyleTag();
    void composeFontTag_data();
    void composeFontTag();
};

void TagRulesTest::sizeAttribute_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("attribute");
    QTest::newRow("7") << 7 << "-2" << "size=\"-2\">";
    QTest::newRow("9") << 9 << "-1" << "size=\"-1\">";
    QTest::newRow("12 is the normal size") << 12 << "0" << ">";
    QTest::newRow("14") << 14 << "+1" << "size=\"+1\">";
    QTest::newRow("18") << 18 << "+2" << "size=\"+2\">";
    QTest::newRow("24") << 24 << "+3" << "size=\"+3\">";
    QTest::newRow("36") << 36 << "+4" << "size=\"+4\">";
    QTest::newRow("8 between 7 and 9") << 8 << "0" << ">";
    QTest::newRow("10") << 10 << "0" << ">";
    QTest::newRow("20") << 20 << "0" << ">";
    QTest::newRow("48 above the table") << 48 << "0" << ">";
    QTest::newRow("6 below the table") << 6 << "0" << ">";
    QTest::newRow("0") << 0 << "0" << ">";
    QTest::newRow("-2 negative") << -2 << "0" << ">";
    QTest::newRow("-7 negative of a listed size") << -7 << "0" << ">";
    QTest::newRow("int max") << std::numeric_limits<int>::max() << "0" << ">";
    QTest::newRow("int min") << std::numeric_limits<int>::min() << "0" << ">";
}

void TagRulesTest::sizeAttribute()
{
    QFETCH(int, points);
    QFETCH(QString, relative);
    QFETCH(QString, attribute);
    QCOMPARE(QString::fromStdString(RelativeSize(points)), relative);
    QCOMPARE(QString::fromStdString(SizeAttributeText(points)), attribute);
}

void TagRulesTest::colorHex_data()
{
    QTest::addColumn<uint>("value");
    QTest::addColumn<QString>("hex");
    QTest::newRow("pure red, lowest byte") << 0x0000FFu << "FF0000";
    QTest::newRow("orange") << 0x0080FFu << "FF8000";
    QTest::newRow("pure blue, third byte") << 0xFF0000u << "0000FF";
    QTest::newRow("pure green") << 0x00FF00u << "00FF00";
    QTest::newRow("black") << 0x000000u << "000000";
    QTest::newRow("white") << 0xFFFFFFu << "FFFFFF";
    QTest::newRow("A0C000") << 0x00C0A0u << "A0C000";
    QTest::newRow("small values keep their zeros") << 0x010203u << "030201";
}

void TagRulesTest::colorHex()
{
    QFETCH(uint, value);
    QFETCH(QString, hex);
    QCOMPARE(QString::fromStdString(ColorHexText(value)), hex);
}

void TagRulesTest::colorAttributeEndsInOneBlank()
{
    const std::string text = ColorAttributeText(ColorHexText(0x0000FF));
    QCOMPARE(QString::fromStdString(text), QStringLiteral("color=\"#FF0000\" "));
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
    QTest::addColumn<uint>("styles");
    QTest::newRow("none") << false << false << false << false << "" << "" << 0u;
    QTest::newRow("bold") << true << false << false << false << "<b>" << "</b>" << uint(Bold);
    QTest::newRow("strike only") << false << false << false << true << "<strike>" << "</strike>"
                                 << uint(StrikeOut);
    QTest::newRow("bold and strike") << true << false << false << true << "<b><strike>"
                                     << "</strike></b>" << uint(Bold | StrikeOut);
    QTest::newRow("italic and strike") << false << true << false << true << "<i><strike>"
                                       << "</strike></i>" << uint(Italic | StrikeOut);
    QTest::newRow("bold and underline") << true << false << true << false << "<b><u>"
                                        << "</u></b>" << uint(Bold | Underline);
    QTest::newRow("all four nest") << true << true << true << true << "<b><i><u><strike>"
                                   << "</strike></u></i></b>"
                                   << uint(Bold | Italic | Underline | StrikeOut);
}

void TagRulesTest::styleTexts()
{
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(bool, strike);
    QFETCH(QString, open);
    QFETCH(QString, close);
    QFETCH(uint, styles);
    const StyleTextsResult result = StyleTexts(bold, italic, underline, strike);
    QCOMPARE(QString::fromStdString(result.open), open);
    QCOMPARE(QString::fromStdString(result.close), close);
    QCOMPARE(uint(result.styles), styles);
}

void TagRulesTest::removeStyleTag_data()
{
    QTest::addColumn<QString>("openTag");
    QTest::addColumn<QString>("closeTag");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("openBefore");
    QTest::addColumn<QString>("closeBefore");
    QTest::addColumn<QString>("openAfter");
    QTest::addColumn<QString>("closeAfter");
    QTest::newRow("repeated bold") << "<b>" << "</b>" << 3 << "<b><i><b>" << "</i></b>" << "<i>"
                                   << "</i>";
    QTest::newRow("strike, length 8") << "<strike>" << "</strike>" << 8 << "<b><strike>"
                                      << "</strike></b>" << "<b>" << "</b>";
    QTest::newRow("absent tag leaves the texts") << "<u>" << "</u>" << 3 << "<b><i>"
                                                 << "</i></b>" << "<b><i>" << "</i></b>";
    QTest::newRow("empty fields") << "<i>" << "</i>" << 3 << "" << "" << "" << "";
    QTest::newRow("case-sensitive") << "<b>" << "</b>" << 3 << "<B><b>" << "</b></B>" << "<B>"
                                    << "</B>";
    QTest::newRow("a tag formed by a removal goes too") << "<b>" << "</b>" << 3 << "<<b>b>"
                                                        << "</</b>b>" << "" << "";
}

void TagRulesTest::removeStyleTag()
{
    QFETCH(QString, openTag);
    QFETCH(QString, closeTag);
    QFETCH(int, n);
    QFETCH(QString, openBefore);
    QFETCH(QString, closeBefore);
    QFETCH(QString, openAfter);
    QFETCH(QString, closeAfter);
    std::string open = openBefore.toStdString();
    std::string close = closeBefore.toStdString();
    RemoveStyleTag(openTag.toStdString(), closeTag.toStdString(), std::size_t(n), open, close);
    QCOMPARE(QString::fromStdString(open), openAfter);
    QCOMPARE(QString::fromStdString(close), closeAfter);
}

void TagRulesTest::composeFontTag_data()
{
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("tag");
    QTest::newRow("plain") << "" << ">" << "" << "abc" << "" << "<font >abc</font>";
    QTest::newRow("complete example")
        << "color=\"#FF0000\" " << "size=\"+3\">" << "<b><u>" << "abc" << "</u></b>"
        << "<font color=\"#FF0000\" size=\"+3\"><b><u>abc</u></b></font>";
    QTest::newRow("red without size") << "color=\"#FF0000\" " << ">" << "" << "" << ""
                                      << "<font color=\"#FF0000\" ></font>";
    QTest::newRow("nothing escaped") << "" << ">" << "" << "<a href=\"x\">&amp;" << ""
                                     << "<font ><a href=\"x\">&amp;</font>";
    QTest::newRow("Japanese text") << "" << "size=\"-1\">" << "<i>" << "日本語" << "</i>"
                                   << "<font size=\"-1\"><i>日本語</i></font>";
}

void TagRulesTest::composeFontTag()
{
    QFETCH(QString, color);
    QFETCH(QString, size);
    QFETCH(QString, open);
    QFETCH(QString, text);
    QFETCH(QString, close);
    QFETCH(QString, tag);
    const FontTagBounds bounds{"<font ", "</font>"};
    QCOMPARE(QString::fromStdString(ComposeFontTag(bounds, color.toStdString(), size.toStdString(),
                                                   open.toStdString(), text.toStdString(),
                                                   close.toStdString())),
             tag);
}

QTEST_APPLESS_MAIN(TagRulesTest)
#include "tst_tags.moc"
