// A post as each kind of board shows it: the rendered document's text and the formats of its
// pieces, one post a dialect. The document needs fonts, so this runs with a GUI application.

#include "tags/gradient.h"
#include "tags/markupvalues.h"
#include "tags/post.h"
#include "tags/postreader.h"
#include "tags/postwriter.h"
#include "tags/utf8.h"
#include "text/boardhtml.h"
#include "textsupport.h"

#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

using testsupport::formatOf;
using testsupport::lookOf;

namespace {

const QColor kLink(0x00, 0x00, 0xEE);

using Looks = QList<std::pair<QString, QString>>;  // a piece of the text and its look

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

QTEST_MAIN(BoardHtmlTest)
#include "tst_boardhtml.moc"
