// A post as each kind of board shows it: the rendered document's text and the formats of its
// pieces, one post a dialect; and the blocks each line stands in, as the document shows them.
// The document needs fonts, so this runs with a GUI application.

#include "tags/gradient.h"
#include "tags/markupvalues.h"
#include "tags/post.h"
#include "tags/postreader.h"
#include "tags/postwriter.h"
#include "tags/utf8.h"
#include "text/boardhtml.h"
#include "textsupport.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

using testsupport::formatOf;
using testsupport::lookOf;

namespace {

const QColor kLink(0x00, 0x00, 0xEE);

using Looks = QList<std::pair<QString, QString>>;  // a piece of the text and its look

// A line of a post as the board's reading tells it: the blocks it stands in, and its text.
struct Line {
    tags::LineShape shape;
    std::string text;
    bool bold = false;
};
using Lines = QList<Line>;

// A quote that begins on the line, by a name or none.
tags::Quote newQuote(std::string name = {})
{
    tags::Quote quote;
    quote.name = std::move(name);
    quote.starts = true;
    return quote;
}
const tags::Quote kQuote;  // the quote of the line above goes on
const tags::ListLevel kNewBullets{tags::ListKind::Bullet, true};
const tags::ListLevel kBullets{tags::ListKind::Bullet, false};
const tags::ListLevel kNewNumbers{tags::ListKind::Number, true};
const tags::ListLevel kNumbers{tags::ListKind::Number, false};

// A line's blocks, from the outside in.
tags::LineShape inQuotes(std::vector<tags::Quote> quotes, tags::LineShape shape = {})
{
    shape.quotes = std::move(quotes);
    return shape;
}
tags::LineShape inLists(std::vector<tags::ListLevel> lists, bool itemGoesOn = false, tags::LineShape shape = {})
{
    shape.lists = std::move(lists);
    shape.itemGoesOn = itemGoesOn;
    return shape;
}
tags::LineShape code(std::string kept = {})
{
    tags::LineShape shape;
    shape.code = true;
    shape.codeKept = std::move(kept);
    return shape;
}
tags::LineShape aligned(tags::Alignment alignment)
{
    tags::LineShape shape;
    shape.alignment = alignment;
    return shape;
}
tags::LineShape rule()
{
    tags::LineShape shape;
    shape.rule = true;
    return shape;
}

// Tells the lines as the board's reading tells a post: a line break before each line but the
// first, the change of look that the line's markup begins with, the line's blocks where they
// differ from the line before's, and its text.
text::BoardReading readingOf(const Lines& lines)
{
    return [lines](tags::BoardSink& sink) {
        const Line* before = nullptr;
        for (const Line& line : lines) {
            if (before)
                sink.lineBreak();
            if (line.bold != (before && before->bold)) {
                tags::BoardLook look;
                look.bold = line.bold;
                sink.look(look);
            }
            if (!before || line.shape != before->shape)
                sink.lineShape(line.shape);
            if (!line.text.empty())
                sink.text(line.text);
            before = &line;
        }
    };
}

// How each block of the document shows: ">" for each level of quote (a quote is indented 40
// pixels), two spaces for each level of list below the first, the item's marker ("•", or its
// number and "."), "centre:" or "right:", "code:" for fixed-width text kept unwrapped, "---"
// for a rule; then the text, "\n" for a line break.
QStringList blocksOf(const QTextDocument& document)
{
    QStringList blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        QString shown(qsizetype(format.leftMargin() / 40), u'>');
        if (!shown.isEmpty())
            shown += u' ';
        if (const QTextList* list = block.textList()) {
            shown += QString(2 * (list->format().indent() - 1), u' ');
            shown += list->format().style() == QTextListFormat::ListDecimal
                         ? QString::number(list->itemNumber(block) + 1) + u'.'
                         : QStringLiteral("•");
            shown += u' ';
        } else {
            shown += QString(2 * format.indent(), u' ');
        }
        if (format.alignment() & Qt::AlignHCenter)
            shown += QStringLiteral("centre: ");
        else if (format.alignment() & Qt::AlignRight)
            shown += QStringLiteral("right: ");
        const QStringList families = block.charFormat().fontFamilies().toStringList();
        if (format.nonBreakableLines() && families.contains(QStringLiteral("monospace")))
            shown += QStringLiteral("code: ");
        if (format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
            shown += QStringLiteral("---");
        blocks << shown + block.text().replace(QChar::LineSeparator, u'\n');
    }
    return blocks;
}

}  // namespace

Q_DECLARE_METATYPE(tags::Dialect)

class BoardHtmlTest : public QObject {
    Q_OBJECT

private slots:
    void onePostEachDialect_data();
    void onePostEachDialect();
    void unclosedBBCodeStaysLinear();
    void previewShowsWhatIsRead_data();
    void previewShowsWhatIsRead();
    void referencesReadAlike_data();
    void referencesReadAlike();
    void lineBreakReferencesShowAsSpaces_data();
    void lineBreakReferencesShowAsSpaces();
    void blocksShowAsTheBoardShowsThem_data();
    void blocksShowAsTheBoardShowsThem();
    void deepBlocksShowAsTheDeepest_data();
    void deepBlocksShowAsTheDeepest();
    void longListStaysLinear();
};

void BoardHtmlTest::onePostEachDialect_data()
{
    QTest::addColumn<tags::Dialect>("dialect");
    QTest::addColumn<QString>("post");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<Looks>("looks");
    QTest::newRow("font")
        << tags::Dialect::FontHtml
        << QStringLiteral("<font color=\"#FF0000\" size=\"+2\"><b>赤</b></font>[b]x[/b]&amp;")
        << QStringLiteral("赤[b]x[/b]&")
        << Looks{{QStringLiteral("赤"), QStringLiteral("#ff0000 24px bold")},
                 {QStringLiteral("[b]"), QString()}};
    QTest::newRow("span")
        << tags::Dialect::SpanHtml
        << QStringLiteral("<span style=\"color:#00FF00;font-size:150%\"><s>緑</s></span>"
                          "<font color=\"#FF0000\">f</font><a href=\"http://x/\">リンク</a>")
        << QStringLiteral("緑<font color=\"#FF0000\">f</font>リンク")
        << Looks{{QStringLiteral("緑"), QStringLiteral("#00ff00 24px strike")},
                 {QStringLiteral("f<"), QString()},
                 {QStringLiteral("リンク"), QStringLiteral("#0000ee underline tip=http://x/")}};
    QTest::newRow("bbcode percent")
        << tags::Dialect::BBCodePercent
        << QStringLiteral("[color=#0000FF][size=200][i]青[/i][/size][/color]\n"
                          "[url=http://x/]u[/url] [email]me@x.jp[/email] [IMG]http://x/a.png[/img] "
                          "[spoiler]q[/spoiler] <b>h</b> &amp; [url]v")
        << QStringLiteral("青\nu me@x.jp ［画像: http://x/a.png］ [spoiler]q[/spoiler] <b>h</b> &amp; [url]v")
        << Looks{{QStringLiteral("青"), QStringLiteral("#0000ff 32px italic")},
                 {QStringLiteral("u"), QStringLiteral("#0000ee underline tip=http://x/")},
                 {QStringLiteral("me@x.jp"), QStringLiteral("#0000ee underline tip=mailto:me@x.jp")},
                 {QStringLiteral("［画像"), QStringLiteral("#202020 12px tip=http://x/a.png")},
                 {QStringLiteral("<b>h"), QString()},
                 {QStringLiteral("[url]v"), QString()}};
    QTest::newRow("bbcode level")
        << tags::Dialect::BBCodeLevel
        << QStringLiteral("[size=7][u]大[/u][/size][size=1][b]小[/b][/size][color=red]r[/color]")
        << QStringLiteral("大小r")
        << Looks{{QStringLiteral("大"), QStringLiteral("48px underline")},
                 {QStringLiteral("小"), QStringLiteral("10px bold")},
                 {QStringLiteral("r"), QStringLiteral("#ff0000")}};
    QTest::newRow("no tags")
        << tags::Dialect::Plain
        << QStringLiteral("<b>太</b>[b]x[/b]&hearts;&#128512;\n<img src=\"http://x/a.png\">")
        << QStringLiteral("<b>太</b>[b]x[/b]♥😀\n<img src=\"http://x/a.png\">")
        << Looks{{QStringLiteral("太"), QString()}, {QStringLiteral("<img"), QString()}};
}

void BoardHtmlTest::onePostEachDialect()
{
    QFETCH(tags::Dialect, dialect);
    QFETCH(QString, post);
    QFETCH(QString, shown);
    QFETCH(Looks, looks);
    QTextDocument document;
    document.setHtml(text::boardHtml(post, text::PageColours{kLink}, dialect));
    QCOMPARE(document.toPlainText().replace(QChar::LineSeparator, u'\n'), shown);
    for (const auto& [piece, look] : looks)
        QVERIFY2(lookOf(formatOf(document, piece)) == look,
                 qPrintable(piece + QStringLiteral(": ") + lookOf(formatOf(document, piece))));
}

// Openings without their closing tag: each looks for it once, not once an opening.
void BoardHtmlTest::unclosedBBCodeStaysLinear()
{
    const QString post = QStringLiteral("[img][url][email]").repeated(100'000);
    const QString html = text::boardHtml(post, text::PageColours{kLink}, tags::Dialect::BBCodePercent);
    QVERIFY(html.contains(QStringLiteral("[img][url][email][img]")));
}

void BoardHtmlTest::previewShowsWhatIsRead_data()
{
    QTest::addColumn<tags::Dialect>("dialect");
    QTest::addColumn<QString>("post");
    QTest::newRow("font") << tags::Dialect::FontHtml
                          << "<FONT color='red' size=+1>赤<b>太</b></font><strong>強</strong><em>斜</em><del>消</del>"
                             "<a href=\"http://x/\">リ<font color=#00f>青</font></a><blink>未</blink>";
    QTest::newRow("span") << tags::Dialect::SpanHtml
                          << "<span style=\"color:rgb(0,128,0);font-size:24px\">緑</span>"
                             "<span style='font-weight:700;font-style:italic;text-decoration:underline line-through'>全</span>"
                             "<span style=\"font-size:x-large\">大</span><span style=\"font-size:10pt\">小</span>"
                             "<b>太<span style=\"font-weight:normal\">細</span></b><font color=red>字</font>";
    QTest::newRow("bbcode %") << tags::Dialect::BBCodePercent
                              << "[COLOR=rgb(184, 49, 47)][size=\"150\"]赤[/size][/color][url]http://x/[/url]"
                                 "[email=me@x.jp]メ[/email][b][i]交[/b]差[/i][/u]余";
    QTest::newRow("bbcode 1-7") << tags::Dialect::BBCodeLevel << "[size=5][s]大[/s][/size][color=navy]紺[/color][spoiler]引[/spoiler]";
}

// The preview shows each run the reader reads in the run's look: both follow the one reading.
void BoardHtmlTest::previewShowsWhatIsRead()
{
    QFETCH(tags::Dialect, dialect);
    QFETCH(QString, post);
    QTextDocument document;
    document.setHtml(text::boardHtml(post, text::PageColours{kLink}, dialect));
    const tags::ReadPost read = tags::readComposedPost(post.toStdString(), dialect);
    QVERIFY(!read.post.empty());
    for (const tags::PostItem& item : read.post.items()) {
        const auto* run = std::get_if<tags::TextRun>(&item);
        if (!run)
            continue;
        const QString piece = QString::fromStdString(run->text);
        const QTextCharFormat format = formatOf(document, piece);
        QVERIFY2(format.isValid(), qPrintable(piece));
        const QString colour = run->style.color ? QColor(QRgb(*run->style.color)).name()
                               : run->link      ? kLink.name()
                                                : QString();
        QCOMPARE(testsupport::colorOf(format), colour);
        const int pixels = format.intProperty(QTextFormat::FontPixelSize);
        QCOMPARE(pixels ? pixels : 16, run->style.size ? tags::pixelsOf(*run->style.size) : 16);
        QCOMPARE(format.fontWeight() >= QFont::Bold, run->style.bold);
        QCOMPARE(format.fontItalic(), run->style.italic);
        QCOMPARE(format.fontUnderline(), run->style.underline || run->link.has_value());
        QCOMPARE(format.fontStrikeOut(), run->style.strike);
    }
}

void BoardHtmlTest::referencesReadAlike_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");  // the same as text when it is no reference
    QTest::newRow("named") << "&larr;" << "\u2190";
    QTest::newRow("named, case matters") << "&lArr;" << "\u21D0";
    QTest::newRow("named, an old one in capitals") << "&AMP;" << "&";
    QTest::newRow("named, two characters") << "&ngE;" << "\u2267\u0338";
    QTest::newRow("the longest name") << "&CounterClockwiseContourIntegral;" << "\u2233";
    QTest::newRow("decimal") << "&#12354;" << "あ";
    QTest::newRow("hex") << "&#x1F600;" << "😀";
    QTest::newRow("hex with capital X") << "&#X41;" << "A";
    QTest::newRow("invalid: zero") << "&#0;" << "\uFFFD";
    QTest::newRow("invalid: a surrogate") << "&#xD800;" << "\uFFFD";
    QTest::newRow("invalid: above Unicode") << "&#x110000;" << "\uFFFD";
    QTest::newRow("invalid: a huge number") << "&#99999999999999999999;" << "\uFFFD";
    QTest::newRow("unknown name") << "&foo;" << "&foo;";
    QTest::newRow("a name in the wrong case") << "&LARR;" << "&LARR;";
    QTest::newRow("unterminated name") << "&larr" << "&larr";
    QTest::newRow("unterminated number") << "&#65" << "&#65";
    QTest::newRow("no digits") << "&#;" << "&#;";
    QTest::newRow("no hex digits") << "&#x;" << "&#x;";
}

// The gradient colours a reference as one character exactly when the preview shows it as its
// character: both read it with the one reader.
void BoardHtmlTest::referencesReadAlike()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    const bool reference = shown != text;
    tags::GradientInput input;
    input.text = text.toStdString();
    for (std::size_t end = 1; end <= input.text.size(); ++end)  // a character a cluster
        if (end == input.text.size() || !tags::utf8::isContinuation(input.text[end]))
            input.clusterEnds.push_back(end);
    input.stops = {0xFF0000, 0x0000FF};
    const QString oneUnit = QStringLiteral("<font color=\"#FF0000\">%1</font>").arg(text);
    QCOMPARE(QString::fromStdString(tags::gradientTag(input)) == oneUnit, reference);
    for (const tags::Dialect dialect : {tags::Dialect::FontHtml, tags::Dialect::SpanHtml, tags::Dialect::Plain}) {
        QTextDocument document;
        document.setHtml(text::boardHtml(text, text::PageColours{kLink}, dialect));
        QCOMPARE(document.toPlainText(), shown);
    }
}

void BoardHtmlTest::lineBreakReferencesShowAsSpaces_data()
{
    QTest::addColumn<tags::Dialect>("dialect");
    QTest::addColumn<QString>("post");
    QTest::addColumn<QString>("shown");
    QTest::newRow("font, decimal") << tags::Dialect::FontHtml << "a&#10;b" << "a b";
    QTest::newRow("font, named, in a style") << tags::Dialect::FontHtml << "<b>a&NewLine;</b>b" << "a b";
    QTest::newRow("span, hex") << tags::Dialect::SpanHtml << "a&#xA;b" << "a b";
    QTest::newRow("span, CR LF") << tags::Dialect::SpanHtml << "a&#13;&#xD;&#10;b" << "a b";
    QTest::newRow("no tags") << tags::Dialect::Plain << "a&#10;b" << "a b";
}

// A reference to a line feed or carriage return shows as a space, and a post read from it and
// written again (as the post page does) shows the same: no line break comes into it.
void BoardHtmlTest::lineBreakReferencesShowAsSpaces()
{
    QFETCH(tags::Dialect, dialect);
    QFETCH(QString, post);
    QFETCH(QString, shown);
    const auto shownOf = [dialect](const QString& markup) {
        QTextDocument document;
        document.setHtml(text::boardHtml(markup, text::PageColours{kLink}, dialect));
        return document.toPlainText();
    };
    QCOMPARE(shownOf(post), shown);
    const tags::ReadPost read = tags::readComposedPost(post.toStdString(), dialect);
    const QString written = QString::fromStdString(tags::writeComposedPost(read.post, dialect).text);
    QCOMPARE(shownOf(written), shown);
}

void BoardHtmlTest::blocksShowAsTheBoardShowsThem_data()
{
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<QStringList>("blocks");
    QTest::addColumn<Looks>("looks");
    using enum tags::Alignment;

    // Quotes. The line breaks at a quote's ends break no more than the quote does.
    QTest::newRow("quote between lines")
        << Lines{{{}, "前"}, {inQuotes({newQuote()}), "引用"}, {inQuotes({kQuote}), "二行目"}, {{}, "後"}}
        << QStringList{"前", "> 引用\n二行目", "後"} << Looks{};
    QTest::newRow("quote by a name, its name above it, muted")
        << Lines{{inQuotes({newQuote("太郎")}), "引用"}}
        << QStringList{"> 太郎:", "> 引用"}
        << Looks{{QStringLiteral("太郎:"), QStringLiteral("#808080")}, {QStringLiteral("引用"), QString()}};
    QTest::newRow("quote by a name with markup and spaces in it")
        << Lines{{inQuotes({newQuote("  <b>太郎\t&amp;  花子 ")}), "引用"}}
        << QStringList{"> <b>太郎 &amp; 花子 :", "> 引用"} << Looks{};
    QTest::newRow("quote in a quote, and back")
        << Lines{{inQuotes({newQuote("太郎")}), "外"},
                 {inQuotes({kQuote, newQuote("花子")}), "内"},
                 {inQuotes({kQuote, kQuote}), "内二"},
                 {inQuotes({kQuote}), "外に戻る"}}
        << QStringList{"> 太郎:", "> 外", ">> 花子:", ">> 内\n内二", "> 外に戻る"} << Looks{};
    QTest::newRow("quote after a quote")
        << Lines{{inQuotes({newQuote()}), "一"}, {inQuotes({newQuote()}), "二"}}
        << QStringList{"> 一", "> 二"} << Looks{};
    QTest::newRow("empty lines before a quote and in it")
        << Lines{{{}, "前"}, {{}, ""}, {inQuotes({newQuote()}), "一"}, {inQuotes({kQuote}), ""},
                 {inQuotes({kQuote}), "三"}, {{}, ""}, {{}, "後"}}
        << QStringList{"前\n", "> 一\n\n三", "\n後"} << Looks{};
    QTest::newRow("quote alone, and an empty line after it at the end")
        << Lines{{inQuotes({newQuote()}), "引用"}, {{}, ""}} << QStringList{"> 引用"} << Looks{};
    QTest::newRow("the look goes on into a quote, and ends after it")
        << Lines{{{}, "前", true}, {inQuotes({newQuote()}), "引用", true}, {{}, "後"}}
        << QStringList{"前", "> 引用", "後"}
        << Looks{{QStringLiteral("前"), QStringLiteral("bold")},
                 {QStringLiteral("引用"), QStringLiteral("bold")},
                 {QStringLiteral("後"), QString()}};

    // Code: every space and tab, markup as text, in a fixed-width font.
    QTest::newRow("code keeps its spaces and markup")
        << Lines{{{}, "前"}, {code(), "  if (a <b>)  [b]x&amp;"}, {code(), "\tend  "},
                 {{}, "後  と"}}
        << QStringList{"前", "code:   if (a <b>)  [b]x&amp;\n\tend  ", "後 と"} << Looks{};
    QTest::newRow("code with an empty line in it, in a quote")
        << Lines{{inQuotes({newQuote()}, code()), "a"}, {inQuotes({newQuote()}, code()), ""},
                 {inQuotes({kQuote}, code()), " b"}}
        << QStringList{"> code: a", "> code: \n b"} << Looks{};
    QTest::newRow("code of two tags side by side")
        << Lines{{code("=cpp"), "a"}, {code(), "b"}}
        << QStringList{"code: a", "code: b"} << Looks{};

    // Lists: a list inside an item stands under it.
    QTest::newRow("bullets")
        << Lines{{{}, "前"}, {inLists({kNewBullets}), "一"}, {inLists({kBullets}), "二"}, {{}, "後"}}
        << QStringList{"前", "• 一", "• 二", "後"} << Looks{};
    QTest::newRow("numbers, an empty item among them (a space in it)")
        << Lines{{inLists({kNewNumbers}), "一"}, {inLists({kNumbers}), ""}, {inLists({kNumbers}), "三"}}
        << QStringList{"1. 一", "2.  ", "3. 三"} << Looks{};
    QTest::newRow("list inside an item, and back")
        << Lines{{inLists({kNewBullets}), "一"},
                 {inLists({kBullets, kNewNumbers}), "二"},
                 {inLists({kBullets, kNumbers}), "三"},
                 {inLists({kBullets}), "四"}}
        << QStringList{"• 一", "  1. 二", "  2. 三", "• 四"} << Looks{};
    QTest::newRow("an item goes on")
        << Lines{{inLists({kNewNumbers}), "一"}, {inLists({kNumbers}, true), "続き"},
                 {inLists({kNumbers}), "二"}}
        << QStringList{"1. 一\n続き", "2. 二"} << Looks{};
    QTest::newRow("an item goes on after the list inside it")
        << Lines{{inLists({kNewBullets}), "一"}, {inLists({kBullets, kNewBullets}), "二"},
                 {inLists({kBullets}, true), "続き"}}
        << QStringList{"• 一", "  • 二", "  続き"} << Looks{};
    QTest::newRow("a new list after one, and one of the other kind")
        << Lines{{inLists({kNewNumbers}), "一"}, {inLists({kNewNumbers}), "また一"}, {inLists({kBullets}), "点"}}
        << QStringList{"1. 一", "1. また一", "• 点"} << Looks{};
    QTest::newRow("list in a quote by a name")
        << Lines{{inQuotes({newQuote("太郎")}, inLists({kNewBullets})), "一"},
                 {inQuotes({kQuote}, inLists({kBullets})), "二"},
                 {inQuotes({kQuote}), "後"}}
        << QStringList{"> 太郎:", "> • 一", "> • 二", "> 後"} << Looks{};
    QTest::newRow("code in an item")
        << Lines{{inLists({kNewBullets}, false, code()), "a  b"}, {inLists({kBullets}), "二"}}
        << QStringList{"• code: a  b", "• 二"} << Looks{};

    // Alignment and rules.
    QTest::newRow("centred and right-aligned lines")
        << Lines{{{}, "左"}, {aligned(Centre), "中"}, {aligned(Centre), "中二"},
                 {aligned(Right), "右"}, {{}, "左二"}, {{}, "左三"}}
        << QStringList{"左", "centre: 中\n中二", "right: 右", "左二\n左三"} << Looks{};
    QTest::newRow("centred lines in a quote and an item")
        << Lines{{inQuotes({newQuote()}, aligned(Centre)), "中"}, {inQuotes({kQuote}), "左"},
                 {inLists({kNewBullets}, false, aligned(Right)), "右"}}
        << QStringList{"> centre: 中", "> 左", "• right: 右"} << Looks{};
    QTest::newRow("rules")
        << Lines{{{}, "前"}, {rule(), ""}, {rule(), ""}, {{}, "後"}}
        << QStringList{"前", "---", "---", "後"} << Looks{};
    QTest::newRow("rule in a quote, and at the start and end")
        << Lines{{rule(), ""}, {inQuotes({newQuote()}), "一"}, {inQuotes({kQuote}, rule()), ""},
                 {inQuotes({kQuote}), "二"}, {rule(), ""}}
        << QStringList{"---", "> 一", "> ---", "> 二", "---"} << Looks{};
}

// Each block as the board shows it, the text before and after it on lines of their own, and no
// line break of the post's markup showing as an empty line beside it.
void BoardHtmlTest::blocksShowAsTheBoardShowsThem()
{
    QFETCH(Lines, lines);
    QFETCH(QStringList, blocks);
    QFETCH(Looks, looks);
    QTextDocument document;
    document.setHtml(text::readingHtml(readingOf(lines), text::PageColours{kLink}));
    QCOMPARE(blocksOf(document), blocks);
    for (const auto& [piece, look] : looks)
        QVERIFY2(lookOf(formatOf(document, piece)) == look,
                 qPrintable(piece + QStringLiteral(": ") + lookOf(formatOf(document, piece))));
}

void BoardHtmlTest::deepBlocksShowAsTheDeepest_data()
{
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<QStringList>("blocks");
    const std::vector<tags::Quote> newQuotes(1000, newQuote("名"));
    const std::vector<tags::Quote> quotes(1000, kQuote);
    const QString deepest(32, u'>');
    QTest::newRow("quotes a thousand deep")
        << Lines{{inQuotes(newQuotes), "深い"}, {inQuotes(quotes), "二"}, {{}, "後"}}
        << (QStringList(32, QStringLiteral("名:")) << deepest + QStringLiteral(" 深い\n二") << QStringLiteral("後"));
    std::vector<tags::ListLevel> newLists(1000, kNewBullets);
    std::vector<tags::ListLevel> lists(1000, kBullets);
    QTest::newRow("lists a thousand deep")
        << Lines{{inLists(newLists), "深い"}, {inLists(lists), "二"}}
        << QStringList{QString(30, u' ') + QStringLiteral("• 深い"), QString(30, u' ') + QStringLiteral("• 二")};
    QTest::newRow("quotes a thousand deep holding a list")
        << Lines{{inQuotes(std::vector(1000, newQuote()), inLists({kNewNumbers})), "深い"}}
        << QStringList{deepest + QStringLiteral(" 深い")};
}

// Blocks nest as deep as the document shows them; deeper ones show as the deepest, their text
// in it.
void BoardHtmlTest::deepBlocksShowAsTheDeepest()
{
    QFETCH(Lines, lines);
    QFETCH(QStringList, blocks);
    QTextDocument document;
    document.setHtml(text::readingHtml(readingOf(lines), text::PageColours{kLink}));
    QStringList shown = blocksOf(document);
    // A quote's name stands at its own depth.
    for (QString& block : shown)
        if (block.endsWith(QStringLiteral("名:")))
            block = QStringLiteral("名:");
    QCOMPARE(shown, blocks);
}

// Each item is written once. QTextDocument itself takes its time over the items of one long
// list, so only the HTML is looked at here.
void BoardHtmlTest::longListStaysLinear()
{
    Lines lines(100'000, Line{inLists({kBullets}), "項目"});
    lines.front().shape.lists.front().starts = true;
    const QString html = text::readingHtml(readingOf(lines), text::PageColours{kLink});
    QCOMPARE(html.count(QStringLiteral("<li>")), 100'000);
    QCOMPARE(html.count(QStringLiteral("<ul>")), 1);
    QVERIFY(html.endsWith(QStringLiteral("項目</div></li></ul></body></html>")));
}

QTEST_MAIN(BoardHtmlTest)
#include "tst_boardhtml.moc"
