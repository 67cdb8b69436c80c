// A post as each kind of board shows it: the rendered document's text and the formats of its
// pieces, one post a dialect. The document needs fonts, so this runs with a GUI application.

#include "tags/post.h"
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
                          "[quote]q[/quote] <b>h</b> &amp; [url]v")
        << QStringLiteral("青\nu me@x.jp ［画像: http://x/a.png］ [quote]q[/quote] <b>h</b> &amp; [url]v")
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
    document.setHtml(text::boardHtml(post, text::BoardLook{kLink}, dialect));
    QCOMPARE(document.toPlainText().replace(QChar::LineSeparator, u'\n'), shown);
    for (const auto& [piece, look] : looks)
        QVERIFY2(lookOf(formatOf(document, piece)) == look,
                 qPrintable(piece + QStringLiteral(": ") + lookOf(formatOf(document, piece))));
}

// Openings without their closing tag: each looks for it once, not once an opening.
void BoardHtmlTest::unclosedBBCodeStaysLinear()
{
    const QString post = QStringLiteral("[img][url][email]").repeated(100'000);
    const QString html = text::boardHtml(post, text::BoardLook{kLink}, tags::Dialect::BBCodePercent);
    QVERIFY(html.contains(QStringLiteral("[img][url][email][img]")));
}

QTEST_MAIN(BoardHtmlTest)
#include "tst_boardhtml.moc"
