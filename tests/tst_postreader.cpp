// The readers of each dialect: markup as others write it, and the post read from it. Links the
// tag library alone.

#include "postlines.h"
#include "postsupport.h"
#include "tags/postreader.h"
#include "tags/postwriter.h"

#include <QTest>

using namespace tags;
using namespace postsupport;

Q_DECLARE_METATYPE(tags::Link)

namespace tags {

// For QCOMPARE's report.
char* toString(const Link& link)
{
    return QTest::toString((link.mail ? "mail " : "web ") + QString::fromStdString(link.address));
}

}  // namespace tags

class PostReaderTest : public QObject {
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void blocks_data();
    void blocks();
    void bigBlocks();
    void anyBytesReadAsTheyStand();
    void readClipboardHtml_data();
    void readClipboardHtml();
    void clipboardSizes_data();
    void clipboardSizes();
    void linkOfAddress_data();
    void linkOfAddress();
};

namespace {

ComposedPost text(std::string_view text, const RunStyle& style = {}, const std::optional<Link>& link = {})
{
    ComposedPost post;
    post.appendText(text, style, link);
    return post;
}

// Pieces one after the other.
struct Build {
    ComposedPost post;
    Build& shape(const LineShape& blocks)
    {
        post.shapeLine(blocks);
        return *this;
    }
    Build& add(std::string_view text, const RunStyle& style = {}, const std::optional<Link>& link = {})
    {
        post.appendText(text, style, link);
        return *this;
    }
    Build& image(std::string_view address, const std::optional<Link>& link = {})
    {
        post.appendImage(address, link);
        return *this;
    }
    Build& lineBreak()
    {
        post.appendBreak();
        return *this;
    }
    operator ComposedPost() const { return post; }
};

}  // namespace

void PostReaderTest::read_data()
{
    QTest::addColumn<Dialect>("dialect");
    QTest::addColumn<QByteArray>("markup");
    QTest::addColumn<ComposedPost>("expected");
    QTest::addColumn<int>("keptAsText");
    const auto row = [](const char* name, Dialect dialect, const char* markup, const ComposedPost& post,
                        int kept = 0) { QTest::newRow(name) << dialect << QByteArray(markup) << post << kept; };
    const RunStyle red = colour(0xFF0000);
    const RunStyle bold = styled(true);

    // <font> HTML
    const Dialect font = Dialect::FontHtml;
    row("font: the red sentence", font, "今日は<font color=\"#FF0000\">赤い<b>太字</b></font>です", redSentence());
    row("font: any case, single quotes, bare values", font, "<FONT Color='red' SIZE=+1>x</FONT>",
        text("x", sized(atLevel(4), 0xFF0000)));
    row("font: #RGB", font, "<font color=#f80>x</font>", text("x", colour(0xFF8800)));
    row("font: RRGGBB without #", font, "<font color=\"00ff00\">x</font>", text("x", colour(0x00FF00)));
    row("font: rgb()", font, "<font color=\"rgb(184, 49, 47)\">x</font>", text("x", colour(0xB8312F)));
    row("font: a colour that is none", font, "<font color=\"#GG0000\">x</font>", text("x"));
    row("font: size 5 kept as its level", font, "<font size=5>x</font>", text("x", sized(atLevel(5))));
    row("font: size -1 is level 2", font, "<font size=\"-1\">x</font>", text("x", sized(atLevel(2))));
    row("font: size 3 is the normal size", font, "<font size=3>x</font>", text("x"));
    row("font: inner colour wins, outer again after", font,
        "<font color=red>a<font color=blue>b</font>c</font>",
        Build{}.add("a", red).add("b", colour(0x0000FF)).add("c", red));
    row("font: strong, em, del beside b, i, s, strike", font,
        "<strong>a</strong><em>b</em><u>c</u><del>d</del><s>e</s><strike>f</strike>",
        Build{}.add("a", bold).add("b", styled(false, true)).add("c", styled(false, false, true))
            .add("def", styled(false, false, false, true)));
    row("font: crossed tags close as a browser closes them", font, "<b><i>x</b>y</i>z",
        Build{}.add("x", styled(true, true)).add("y", styled(false, true)).add("z"));
    row("font: unclosed tags hold to the end", font, "<b>x<i>y", Build{}.add("x", bold).add("y", styled(true, true)));
    row("font: a closing tag of nothing open does nothing", font, "a</b>b", text("ab"));
    row("font: unknown tags are text", font, "<blink>x</blink><p>", text("<blink>x</blink><p>"), 3);
    row("font: the span board's tag is text here", font, "<span style=\"color:red\">x</span>",
        text("<span style=\"color:red\">x</span>"), 2);
    row("font: a lone < and a tag with no >", font, "a < b<c", text("a < b<c"));
    row("font: references", font, "&lt;b&gt; &amp; &larr;&#12354;&#x1F600;", text("<b> & ←あ😀"));
    row("font: a reference to a line break is a space, as the board shows it", font,
        "a&#10;b&#13;c&#xA;d&#XD;e&NewLine;f<b>&#10;</b>g", Build{}.add("a b c d e f").add(" ", bold).add("g"));
    row("font: what is no reference is text", font, "&foo; &amp &#;", text("&foo; &amp &#;"));
    row("font: link", font, "<a href=\"http://x/?a=1&amp;b=2\">リンク</a>",
        text("リンク", {}, url("http://x/?a=1&b=2")));
    row("font: mail link", font, "<a HREF=\"mailto:me@x.jp\">me</a>", text("me", {}, mail("me@x.jp")));
    row("font: an address with an @ is linked as it stands", font, "<a href=\"me@x.jp\">me</a>",
        text("me", {}, url("me@x.jp")));
    row("font: a colour inside a link", font, "<a href=\"http://x/\"><font color=red>r</font></a>",
        text("r", red, url("http://x/")));
    row("font: a link inside a colour takes the link's", font, "<font color=red><a href=\"http://x/\">r</a></font>",
        text("r", {}, url("http://x/")));
    row("font: a link inside a link ends the first", font, "<a href=\"a\">x<a href=\"b\">y</a>z",
        Build{}.add("x", {}, url("a")).add("y", {}, url("b")).add("z"));
    row("font: images, alone and in a link", font,
        "<img src=\"http://x/a.png\"><a href=\"http://x/\"><IMG SRC='b.png'></a><img>",
        Build{}.image("http://x/a.png").image("b.png", url("http://x/")).image(""));
    row("font: line breaks of every kind", font, "a<br>b\r\nc\rd<BR />e",
        Build{}.add("a").lineBreak().add("b").lineBreak().add("c").lineBreak().add("d").lineBreak().add("e"));
    row("font: a style goes on over a line break", font, "<b>a\nb</b>",
        Build{}.add("a", bold).lineBreak().add("b", bold));

    // <span> HTML
    const Dialect span = Dialect::SpanHtml;
    row("span: the red sentence", span, "今日は<span style=\"color:#FF0000\">赤い<b>太字</b></span>です",
        redSentence());
    row("span: percent", span, "<span style=\"font-size: 85%\">x</span>", text("x", sized(inPercent(85))));
    row("span: 100 % is the normal size", span, "<span style=\"font-size:100%\">x</span>", text("x"));
    row("span: pixels", span, "<span style=\"font-size:13px\">x</span>", text("x", sized(inPixels(13))));
    row("span: points", span, "<span style=\"font-size:36pt\">x</span>", text("x", sized(inPoints(36))));
    row("span: em", span, "<span style=\"font-size:1.5em\">x</span>", text("x", sized(inEm(150))));
    row("span: a keyword", span, "<span style=\"font-size:X-Large\">x</span>", text("x", sized(keyword(6))));
    row("span: a size no browser takes", span, "<span style=\"font-size:1.555em\">x</span>", text("x"));
    row("span: weight, style and decorations", span,
        "<SPAN STYLE='font-weight:bold; font-style:italic; text-decoration:underline line-through'>x</SPAN>"
        "<span style=\"font-weight:700\">y</span>",
        Build{}.add("x", styled(true, true, true, true)).add("y", bold));
    row("span: normal weight inside bold", span, "<b>a<span style=\"font-weight:normal\">b</span></b>",
        Build{}.add("a", bold).add("b"));
    row("span: rgb() and names", span,
        "<span style=\"color:rgb(0, 0, 255)\">b</span><span style=\"color:DarkRed\">r</span>",
        Build{}.add("b", colour(0x0000FF)).add("r", colour(0x8B0000)));
    row("span: a reference to a line break is a space, as the board shows it", span, "a&#13;&#10;b",
        text("a  b"));
    row("span: the font board's tag is text here", span, "<font color=red>x</font>",
        text("<font color=red>x</font>"), 2);

    // BBCode, sizes in percent
    const Dialect percent = Dialect::BBCodePercent;
    row("bbcode %: the red sentence", percent, "今日は[color=#FF0000]赤い[b]太字[/b][/color]です", redSentence());
    row("bbcode %: colours", percent, "[color=red]r[/color][COLOR=rgb(184, 49, 47)]c[/COLOR]",
        Build{}.add("r", red).add("c", colour(0xB8312F)));
    row("bbcode %: quoted size", percent, "[size=\"150\"]x[/size]", text("x", sized(inPercent(150))));
    row("bbcode %: a size no list offers, kept", percent, "[size=85]x[/size][size=5]y[/size]",
        Build{}.add("x", sized(inPercent(85))).add("y", sized(inPercent(5))));
    row("bbcode %: a size not read opens with none", percent, "[size=big]x[/size]", text("x"));
    row("bbcode %: url with its text as the address", percent, "[url]http://x/[/url]",
        text("http://x/", {}, url("http://x/")));
    row("bbcode %: url with an address", percent, "[url=http://x/]t[/url]", text("t", {}, url("http://x/")));
    row("bbcode %: a url with an @ is linked as it stands", percent, "[url=me@x.jp]m[/url]",
        text("m", {}, url("me@x.jp")));
    row("bbcode %: a url to mailto: in any case is mail", percent, "[url=MailTo:me@x.jp]m[/url]",
        text("m", {}, mail("me@x.jp")));
    row("bbcode %: email both ways", percent, "[email]me@x.jp[/email][email=me@x.jp]m[/email]",
        Build{}.add("me@x.jpm", {}, mail("me@x.jp")));
    row("bbcode %: images", percent, "[img]http://x/a.png[/img][url=http://x/][img]b.png[/img][/url]",
        Build{}.image("http://x/a.png").image("b.png", url("http://x/")));
    row("bbcode %: unknown tags, a stray closing tag and a url without its end stay text", percent,
        "[blink]q[/blink][/b][url]v", text("[blink]q[/blink][/b][url]v"), 4);
    row("bbcode %: HTML and references are text", percent, "<b>h</b>&amp;", text("<b>h</b>&amp;"));
    row("bbcode %: crossed and unclosed", percent, "[b][i]x[/b]y",
        Build{}.add("x", styled(true, true)).add("y", styled(false, true)));

    // BBCode, sizes 1 to 7
    const Dialect level = Dialect::BBCodeLevel;
    row("bbcode 1-7: size 5", level, "[size=5]x[/size]", text("x", sized(atLevel(5))));
    row("bbcode 1-7: quoted size 1", level, "[size=\"1\"]x[/size]", text("x", sized(atLevel(1))));
    row("bbcode 1-7: the big blue link", level,
        "[color=#0000FF][size=6]大きい青[/size][/color][url=http://example.com/]ここ[/url]\n次",
        Build{}.add("大きい青", sized(atLevel(6), 0x0000FF)).add("ここ", {}, url("http://example.com/")).lineBreak().add("次"));

    // phpBB
    const Dialect phpBB = Dialect::PhpBB;
    row("phpBB: sizes in percent, kept", phpBB, "[size=85]x[/size][size=5]y[/size][size=100]z[/size]",
        Build{}.add("x", sized(inPercent(85))).add("y", sized(inPercent(5))).add("z"));
    row("phpBB: a size it does not take is text, and its end", phpBB, "[size=150%]x[/size][size=0]y[/size]",
        text("[size=150%]x[/size][size=0]y[/size]"), 4);
    row("phpBB: no [s]", phpBB, "[s]x[/s]", text("[s]x[/s]"), 2);
    row("phpBB: an open tag holds to the end", phpBB, "[b]x", text("x", bold));
    row("phpBB: url, img and email without their ends are text", phpBB, "[url]a [img]b [email]c",
        text("[url]a [img]b [email]c"), 3);
    row("phpBB: colours", phpBB, "[color=#f80]a[/color][color=rgb(0,0,255)]b[/color][color=red]c[/color]",
        Build{}.add("a", colour(0xFF8800)).add("b", colour(0x0000FF)).add("c", red));
    row("phpBB: hex digits without # are text", phpBB, "[color=ff0000]x[/color]", text("[color=ff0000]x[/color]"), 2);

    // MyBB
    const Dialect myBB = Dialect::MyBB;
    row("MyBB: a tag without its end is text", myBB, "[b]x [url=http://x/]y", text("[b]x [url=http://x/]y"), 2);
    row("MyBB: an inner bold of the same name is text", myBB, "[b]a[b]b[/b]c[/b]",
        Build{}.add("a[b]b", bold).add("c[/b]"), 2);
    row("MyBB: colours nest", myBB, "[color=red]a[color=blue]b[/color]c[/color]",
        Build{}.add("a", red).add("b", colour(0x0000FF)).add("c", red));
    row("MyBB: the first colour takes the end", myBB, "[color=red]a[color=blue]b[/color]",
        Build{}.add("a[color=blue]b", red), 1);
    row("MyBB: a number is points, held within 1 to 50", myBB,
        "[size=5]a[/size][size=+2]b[/size][size=80]c[/size][size=-3]d[/size]",
        Build{}.add("a", sized(inPoints(5))).add("b", sized(inPoints(2))).add("c", sized(inPoints(50)))
            .add("d", sized(inPoints(1))));
    row("MyBB: keywords", myBB, "[size=large]a[/size][size=XX-SMALL]b[/size]",
        Build{}.add("a", sized(keyword(5))).add("b", sized(keyword(1))));
    row("MyBB: a size it does not take is text", myBB, "[size=150%]x[/size][size=xxx-large]y[/size]",
        text("[size=150%]x[/size][size=xxx-large]y[/size]"), 4);
    row("MyBB: hex with or without #, and any word", myBB,
        "[color=ff0000]a[/color][color=#00f]b[/color][color=foo]c[/color]",
        Build{}.add("a", red).add("b", colour(0x0000FF)).add("c"));
    row("MyBB: rgb() is text", myBB, "[color=rgb(0,0,255)]x[/color]", text("[color=rgb(0,0,255)]x[/color]"), 2);

    // SMF
    const Dialect smf = Dialect::Smf;
    row("SMF: its own 1 to 7", smf, "[size=3]x[/size]", text("x", sized(smfLevel(3))));
    row("SMF: points, pixels, em and keywords", smf,
        "[size=12pt]a[/size][size=13px]b[/size][size=1.35em]c[/size][size=0.5em]d[/size][size=large]e[/size]",
        Build{}.add("a", sized(inPoints(12))).add("b", sized(inPixels(13))).add("c", sized(inEm(135)))
            .add("d", sized(inEm(50))).add("e", sized(keyword(5))));
    row("SMF: a size it does not take is text", smf, "[size=8]a[/size][size=100pt]b[/size][size=0.55em]c[/size]",
        text("[size=8]a[/size][size=100pt]b[/size][size=0.55em]c[/size]"), 6);
    row("SMF: a closing tag closes what was opened inside it", smf, "[b]a[i]b[/b]c[/i]",
        Build{}.add("a", bold).add("b", styled(true, true)).add("c[/i]"), 1);
    row("phpBB: a crossed tag goes on after it", phpBB, "[b]a[i]b[/b]c[/i]",
        Build{}.add("a", bold).add("b", styled(true, true)).add("c", styled(false, true)));
    row("SMF: an open tag holds to the end", smf, "[size=2]x", text("x", sized(smfLevel(2))));
    row("SMF: hex digits without # are text", smf, "[color=ff0000]x[/color]", text("[color=ff0000]x[/color]"), 2);

    // No tags
    row("no tags: markup is text, references read", Dialect::Plain, "<b>x</b>[b]y[/b]&hearts;",
        text("<b>x</b>[b]y[/b]♥"));
    row("no tags: a reference to a line break is a space", Dialect::Plain, "a&#10;b", text("a b"));
}

namespace {

using postlines::Lines;

LineShape inQuote(std::string name = {}, std::string kept = {}, Dialect keptOn = Dialect::Plain)
{
    LineShape shape;
    shape.quotes.push_back(Quote{std::move(name), std::move(kept), keptOn});
    return shape;
}

LineShape inList(ListKind kind = ListKind::Bullet, int depth = 1, bool goesOn = false)
{
    LineShape shape;
    shape.lists.assign(std::size_t(depth), ListLevel{kind});
    shape.itemGoesOn = goesOn;
    return shape;
}

}  // namespace

// Blocks in every board's forms, and in the forms the forums' packages take besides: the
// attributes a reply carries kept for that forum.
void PostReaderTest::blocks_data()
{
    QTest::addColumn<Dialect>("dialect");
    QTest::addColumn<QByteArray>("markup");
    QTest::addColumn<ComposedPost>("expected");
    QTest::addColumn<int>("keptAsText");
    QTest::addColumn<QString>("writtenBack");  // by the forum's writer; empty: not asked
    const auto row = [](const char* name, Dialect dialect, const char* markup, const ComposedPost& post, int kept = 0,
                        const char* back = "") {
        QTest::newRow(name) << dialect << QByteArray(markup) << post << kept << QString::fromUtf8(back);
    };
    const LineShape code{.code = true};
    const LineShape centred{.alignment = Alignment::Centre};
    const LineShape rule{.rule = true};
    row("bbcode: a named quote, the line breaks around it its own", Dialect::BBCodeLevel,
        "前\n[quote=太郎]\n引用\n[/quote]\n後", Lines{}.add("前").add("引用", inQuote("太郎")).add("後"));
    row("bbcode: lists and a list inside an item", Dialect::BBCodePercent,
        "[list]\n[*]一\n[*]二[list=1][*]三[/list][/list]",
        Lines{}.add("一", inList()).add("二", inList()).add("三", [] {
            LineShape shape = inList();
            shape.lists.push_back(ListLevel{ListKind::Number});
            return shape;
        }()));
    row("bbcode: code keeps what it holds", Dialect::BBCodePercent, "[code]a  [b]x[/b]\n\tb[/code]",
        Lines{}.add("a  [b]x[/b]", code).add("\tb", code));
    row("bbcode: centred, a rule", Dialect::BBCodeLevel, "[center]中[/center]\n[hr]\n後",
        Lines{}.add("中", centred).add("", rule).add("後"));
    row("bbcode: a quote left open closes at the end", Dialect::BBCodePercent, "[quote]a", Lines{}.add("a", inQuote()));
    row("bbcode: an item outside a list is text", Dialect::BBCodePercent, "[*]a", text("[*]a"), 1);
    row("phpBB: its quote forms, what a reply gives kept", Dialect::PhpBB,
        "[quote=花子]a[/quote]\n[quote=\"太郎\" post_id=12 time=34 user_id=5]b[/quote]",
        Lines{}.add("a", inQuote("花子")).add("b", inQuote("太郎", " post_id=12 time=34 user_id=5", Dialect::PhpBB)), 0,
        "[quote=\"花子\"]a[/quote]\n[quote=\"太郎\" post_id=12 time=34 user_id=5]b[/quote]");
    row("phpBB: [list=a] and code of a language", Dialect::PhpBB, "[list=a][*]x[/list]\n[code=cpp]int i;[/code]",
        Lines{}.add("x", inList(ListKind::Number)).add("int i;", LineShape{.code = true, .codeKept = "=cpp"}));
    row("phpBB: no alignment, no rule", Dialect::PhpBB, "[center]a[/center][hr]",
        text("[center]a[/center][hr]"), 3);
    row("MyBB: a reply's quote", Dialect::MyBB, "[quote='太郎' pid='12' dateline='1700000000']a[/quote]",
        Lines{}.add("a", inQuote("太郎", " pid='12' dateline='1700000000'", Dialect::MyBB)), 0,
        "[quote=\"太郎\" pid='12' dateline='1700000000']a[/quote]");
    row("MyBB: a block without its end is text", Dialect::MyBB, "[quote]a [list][*]b", text("[quote]a [list][*]b"), 3);
    row("MyBB: align", Dialect::MyBB, "[align=center]a[/align]", Lines{}.add("a", centred));
    row("SMF: its quote forms", Dialect::Smf,
        "[quote=花子]a[/quote]\n[quote author=太郎 link=topic=1.msg2#msg2 date=1700000000]b[/quote]",
        Lines{}.add("a", inQuote("花子")).add("b", inQuote("太郎", " link=topic=1.msg2#msg2 date=1700000000", Dialect::Smf)),
        0, "[quote author=花子]a[/quote]\n[quote author=太郎 link=topic=1.msg2#msg2 date=1700000000]b[/quote]");
    row("SMF: a [quote=name ...] written back with its name in quotes, which end it", Dialect::Smf,
        "[quote=太郎 x=1]a[/quote]", Lines{}.add("a", inQuote("太郎", " x=1", Dialect::Smf)), 0,
        "[quote=\"太郎\" x=1]a[/quote]");
    row("SMF: a [quote ...] without a name, what it gives kept", Dialect::Smf,
        "[quote x=1]a[/quote]", Lines{}.add("a", inQuote("", " x=1", Dialect::Smf)), 0, "[quote=\"\" x=1]a[/quote]");
    row("SMF: items of both forms", Dialect::Smf, "[list type=decimal][li]a[/li][*]b[/list]",
        Lines{}.add("a", inList(ListKind::Number)).add("b", inList(ListKind::Number)));
    row("SMF: code without its end is text", Dialect::Smf, "[code]a", text("[code]a"), 1);
    row("font HTML: every block", Dialect::FontHtml,
        "前<blockquote>太郎:\n引用</blockquote><ul><li>一<ol><li>二</li></ol></li></ul><pre>a  <b>b</b></pre>"
        "<div align=center>中</div><hr>後",
        Lines{}.add("前").add("太郎:", inQuote()).add("引用", inQuote()).add("一", inList()).add("二", [] {
            LineShape shape = inList();
            shape.lists.push_back(ListLevel{ListKind::Number});
            return shape;
        }()).add("a  b", code).add("中", centred).add("", rule).add("後"));
    row("no tags: quotes and lists by their marks", Dialect::Plain,
        "前\n> 太郎:\n> \u30fb一\n> \u3000\u30fb二\n> > 中\n1. 三\n2. 四\n後",
        Lines{}.add("前").add("太郎:", inQuote()).add("一", [] {
            LineShape shape = inList();
            shape.quotes.push_back({});
            return shape;
        }()).add("二", [] {
            LineShape shape = inList(ListKind::Bullet, 2);
            shape.quotes.push_back({});
            return shape;
        }()).add("中", [] {
            LineShape shape;
            shape.quotes.resize(2);
            return shape;
        }()).add("三", inList(ListKind::Number)).add("四", inList(ListKind::Number)).add("後"));
    row("span HTML: text-align", Dialect::SpanHtml, "<div style=\"text-align: right\">r</div>",
        Lines{}.add("r", LineShape{.alignment = Alignment::Right}));
    row("HTML: an empty line after a block", Dialect::SpanHtml, "<blockquote>a</blockquote>\nb",
        Lines{}.add("a", inQuote()).add("").add("b"));
}

void PostReaderTest::blocks()
{
    QFETCH(Dialect, dialect);
    QFETCH(QByteArray, markup);
    QFETCH(ComposedPost, expected);
    QFETCH(int, keptAsText);
    QFETCH(QString, writtenBack);
    const ReadPost read = readComposedPost(markup.toStdString(), dialect);
    QVERIFY2(read.post == expected, qPrintable(shown(read.post) + QStringLiteral(" != ") + shown(expected)));
    QCOMPARE(read.tagsKeptAsText, keptAsText);
    // What a reply's quote gave is written back for that forum.
    if (!writtenBack.isEmpty())
        QCOMPARE(QString::fromStdString(writeComposedPost(read.post, dialect).text), writtenBack);
}

// Quotes a thousand deep, a list of 100,000 items, code of a megabyte without its end: read
// whole, nothing lost, the quotes beyond the deepest a line may stand in left out.
void PostReaderTest::bigBlocks()
{
    std::string deep;
    for (int i = 0; i < 1000; ++i)
        deep += "[quote]";
    deep += "x";
    for (int i = 0; i < 1000; ++i)
        deep += "[/quote]";
    const ReadPost quotes = readComposedPost(deep, Dialect::BBCodePercent);
    QCOMPARE(quotes.post.items().size(), std::size_t(1));
    QCOMPARE(quotes.post.shapeOf(0).quotes.size(), std::size_t(64));
    QCOMPARE(quotes.tagsKeptAsText, 0);

    std::string list = "[list]";
    for (int i = 0; i < 100'000; ++i)
        list += "[*]i";
    list += "[/list]";
    const ReadPost items = readComposedPost(list, Dialect::Smf);
    QCOMPARE(items.post.lineCount(), std::size_t(100'000));
    QCOMPARE(items.post.shapeOf(99'999).lists.size(), std::size_t(1));

    const std::string code = "[code]" + std::string(1 << 20, '[');
    QCOMPARE(readComposedPost(code, Dialect::Smf).post, text(code));
    const ReadPost open = readComposedPost(code, Dialect::PhpBB);
    QVERIFY(open.post.shapeOf(0).code);
    QCOMPARE(std::get<TextRun>(open.post.items().front()).text.size(), std::size_t(1 << 20));
}

void PostReaderTest::read()
{
    QFETCH(Dialect, dialect);
    QFETCH(QByteArray, markup);
    QFETCH(ComposedPost, expected);
    QFETCH(int, keptAsText);
    const ReadPost read = readComposedPost(markup.toStdString(), dialect);
    QVERIFY2(read.post == expected, qPrintable(shown(read.post) + QStringLiteral(" != ") + shown(expected)));
    QCOMPARE(read.tagsKeptAsText, keptAsText);
}

// Bytes that are no UTF-8, and NUL, are kept as they stand: the reader drops nothing.
void PostReaderTest::anyBytesReadAsTheyStand()
{
    const std::string bytes("a\xFF\xC3\0b", 5);
    for (const Dialect dialect : {Dialect::FontHtml, Dialect::SpanHtml, Dialect::BBCodePercent,
                                  Dialect::BBCodeLevel, Dialect::Plain})
        QVERIFY(readComposedPost(bytes, dialect).post == text(bytes));
}

// HTML another program copied, read as a browser shows it into what the span board reads.
void PostReaderTest::readClipboardHtml_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<ComposedPost>("expected");
    const auto row = [](const char* name, const QByteArray& html, const ComposedPost& post) {
        QTest::newRow(name) << html << post;
    };
    const RunStyle bold = styled(true);
    const RunStyle italic = styled(false, true);
    const RunStyle red = colour(0xFF0000);

    // The copied part
    row("only the copied fragment", "<html><body>before<!--StartFragment-->in<!--EndFragment-->after</body></html>",
        text("in"));
    row("fragment marks in any case, the end mark missing", "x<!--startfragment--><b>in</b> to the end",
        Build{}.add("in", bold).add(" to the end"));
    row("the body without marks", "<html><head><title>t</title></head><BODY class=\"x\">\n<p>in</p></body>after</html>",
        text("in"));
    row("neither marks nor a body", "<p>a</p>b", Build{}.add("a").lineBreak().add("b"));

    // What a browser does not show
    row("comments", "a<!-- <b>c</b> -->b<!---->c<!-- to the end", text("abc"));
    row("head, style, script, title and template",
        "<head><meta charset=\"utf-8\"><title>t</title></head><style>p{}</style>a"
        "<SCRIPT type=\"x\">if (a<b) f(\"</p>\")</script >b<template><b>t</b></template>c</title>",
        text("abc"));
    row("an unshown element left open hides the rest", "a<style>p{}<b>b</b>", text("a"));

    // Elements
    row("the span board's elements",
        "<span style=\"color:#00ff00;font-weight:bold\">g</span><a href=\"http://e.jp/\">l</a>"
        "<img src=\"http://e.jp/i.png\">",
        Build{}.add("g", styled(true, false, false, false, 0x00FF00)).add("l", {}, url("http://e.jp/"))
            .image("http://e.jp/i.png"));
    row("other names of bold, italic, underline and strike",
        "<b>a</b><strong>b</strong><i>c</i><em>d</em><u>e</u><ins>f</ins><s>g</s><strike>h</strike><del>i</del>",
        Build{}.add("ab", bold).add("cd", italic).add("ef", styled(false, false, true))
            .add("ghi", styled(false, false, false, true)));
    row("a closing tag of either name closes the latest of them",
        "<b>a<span style=\"font-weight:normal\">b<strong>c</b>d</span>e</strong>f",
        Build{}.add("a", bold).add("b").add("c", bold).add("d").add("e", bold).add("f"));
    row("font as a span of its colour, face and size left out",
        "<font face=\"Arial\" color=\"#ff0000\" size=\"7\">r</font><FONT SIZE=2>n</FONT><font color=blue>b</font>",
        Build{}.add("r", red).add("n").add("b", colour(0x0000FF)));
    row("a font's closing tag closes the latest span",
        "<span style=\"color:red\">a<font color=blue>b</span>c</font>d",
        Build{}.add("a", red).add("b", colour(0x0000FF)).add("c", red).add("d"));
    row("an image inside a link", "<a href=\"http://e.jp/\"><img src=\"i.png\" alt=\"x\"></a>",
        Build{}.image("i.png", url("http://e.jp/")));
    row("crossed and unclosed elements", "<b><i>x</b>y</i>z<u>w",
        Build{}.add("x", styled(true, true)).add("y", italic).add("z").add("w", styled(false, false, true)));
    row("other tags left out, their text kept",
        "<table><tr><td>a</td> <td>b</td></tr></table><o:p>c</o:p><code>d</code></blink><x-y>e",
        Build{}.add("a b").lineBreak().add("cde"));

    // Lines
    const LineShape bullet{.lists = {ListLevel{}}};
    row("blocks on lines of their own, the post's blocks kept",
        "<p>a</p><p>b</p><div>c<div>d</div></div>e<h1>f</h1><ul><li>g<li>h</ul><hr>i",
        Build{}.add("a").lineBreak().add("b").lineBreak().add("c").lineBreak().add("d").lineBreak().add("e")
            .lineBreak().add("f").lineBreak().add("g").shape(bullet).lineBreak().add("h").shape(bullet)
            .lineBreak().shape(LineShape{.rule = true}).lineBreak().add("i"));
    row("an image after a rule begins the next line, as text does",
        "a<hr><img src=\"http://e.jp/i.png\">b",
        Build{}.add("a").lineBreak().shape(LineShape{.rule = true}).lineBreak().image("http://e.jp/i.png").add("b"));
    row("every block",
        "a<blockquote>b</blockquote><pre>c</pre><table><tr>d</tr></table><ol><li>e</li></ol><dl><dt>f<dd>g</dl>"
        "<h2>h</h2><h3>i</h3><h4>j</h4><h5>k</h5><H6>l</H6>",
        Build{}.add("a").lineBreak().add("b").shape(LineShape{.quotes = {Quote{}}}).lineBreak().add("c")
            .shape(LineShape{.code = true}).lineBreak().add("d").lineBreak().add("e")
            .shape(LineShape{.lists = {ListLevel{ListKind::Number}}}).lineBreak().add("f").lineBreak().add("g")
            .lineBreak().add("h").lineBreak().add("i").lineBreak().add("j").lineBreak().add("k").lineBreak().add("l"));
    row("a browser's copy keeps quotes, code with its blanks, lists and alignment",
        "<blockquote><p>引用</p></blockquote><pre>a  b\n c</pre><p style=\"text-align:center\">中</p><ol><li>一</li></ol>",
        Build{}.add("引用").shape(LineShape{.quotes = {Quote{}}}).lineBreak().add("a  b").shape(LineShape{.code = true})
            .lineBreak().add(" c").shape(LineShape{.code = true}).lineBreak().add("中")
            .shape(LineShape{.alignment = Alignment::Centre}).lineBreak().add("一")
            .shape(LineShape{.lists = {ListLevel{ListKind::Number}}}));
    row("empty blocks make no empty line, a br does", "a<p></p><div></div>b<br><BR/>c</br>d",
        Build{}.add("a").lineBreak().add("b").lineBreak().lineBreak().add("c").lineBreak().add("d"));
    row("line breaks at the end left out", "<p>a</p>\n<br><br><p></p> ", text("a"));

    // Blanks
    row("a run of blanks and line ends is one space", "a \r\n\t\f b\n\nc\rd", text("a b c d"));
    row("no blank at the start or the end of a line", "<p>  a  </p>\n  <p>\tb </p> c<br> d ",
        Build{}.add("a").lineBreak().add("b").lineBreak().add("c").lineBreak().add("d"));
    row("a blank before an opening tag shows before it, before a closing one after it", "a <b>b </b>c",
        Build{}.add("a ").add("b", bold).add(" c"));
    row("blanks around tags left out show once", "a <td> </td> b", text("a b"));

    // References
    row("references in the text", "&lt;b&gt; &amp;&nbsp;&hearts; &foo; &amp", text("<b> &\u00A0\u2665 &foo; &amp"));
    row("a reference to a blank shows as it is", "a&#32; &#32;b&#10;c", text("a   b c"));
    row("references in attribute values",
        "<a href=\"http://e.jp/?a=1&amp;b=2\">l</a><img src='a&amp;b.png'><span style=\"color:&#35;00f\">c</span>"
        "<font color=\"&#x23;ff0000\">r</font>",
        Build{}.add("l", {}, url("http://e.jp/?a=1&b=2")).image("a&b.png").add("c", colour(0x0000FF)).add("r", red));

    // Tags as a browser reads them
    row("a > inside a quoted value ends no tag", "<p title=\"a>b\">t</p><a title='x>y' href=\"h\">l</a>",
        Build{}.add("t").lineBreak().add("l", {}, url("h")));
    row("a tag cut off by the end is left out", "a<img src=\"b", text("a"));
    row("a < that begins no tag is text", "a < b <3 <\u3042> </ c", text("a < b <3 <\u3042> </ c"));

    // A long copy, read in one pass.
    QByteArray longCopy;
    Build longPost;
    for (int i = 0; i < 20000; ++i) {
        longCopy += "<p>line &amp; <b>bold</b><!-- c --><style>x</style> <font color=red>r</font></p>\n";
        if (i > 0)
            longPost.lineBreak();
        longPost.add("line & ").add("bold", bold).add(" ").add("r", red);
    }
    row("a long copy", longCopy, longPost);
}

void PostReaderTest::readClipboardHtml()
{
    QFETCH(QByteArray, html);
    QFETCH(ComposedPost, expected);
    const ReadPost read = tags::readClipboardHtml(html.toStdString(), builtInBoards()[1]);
    QVERIFY2(read.post == expected, qPrintable(shown(read.post) + QStringLiteral(" != ") + shown(expected)));
    QCOMPARE(read.tagsKeptAsText, 0);
}

// A browser's copy takes, for each size, the nearest of those the board offers.
void PostReaderTest::clipboardSizes_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<int>("board");  // of the built-in boards
    QTest::addColumn<RunStyle>("style");
    QTest::newRow("13 px on the font board") << QByteArray("font-size:13px") << 0 << sized(atLevel(2));
    QTest::newRow("13 px on the span board") << QByteArray("font-size:13px") << 1 << sized(inPercent(75));
    QTest::newRow("36 pt on the percent board, its whole list")
        << QByteArray("font-size:36pt") << 2 << sized(inPercent(300));
    QTest::newRow("72 pt on phpBB, none above its largest") << QByteArray("font-size:72pt") << 5 << sized(inPercent(200));
    QTest::newRow("13 px on phpBB") << QByteArray("font-size:13px") << 5 << sized(inPercent(85));
    QTest::newRow("13 px on MyBB") << QByteArray("font-size:13px") << 6 << sized(keyword(3));
    QTest::newRow("the normal size on MyBB takes none") << QByteArray("font-size:100%") << 6 << RunStyle{};
    QTest::newRow("SMF's 2 shows as the normal size: none") << QByteArray("font-size:16px") << 7 << RunStyle{};
    QTest::newRow("as near large as normal on MyBB: none") << QByteArray("font-size:17px") << 6 << RunStyle{};
    QTest::newRow("large on MyBB") << QByteArray("font-size:18px") << 6 << sized(keyword(5));
    QTest::newRow("1.35 em on SMF") << QByteArray("font-size:1.35em") << 7 << sized(smfLevel(3));
    QTest::newRow("the normal size on the font board") << QByteArray("font-size:medium") << 0 << RunStyle{};
}

void PostReaderTest::clipboardSizes()
{
    QFETCH(QByteArray, html);
    QFETCH(int, board);
    QFETCH(RunStyle, style);
    const ReadPost read =
        tags::readClipboardHtml(("<span style=\"" + html + "\">x</span>").toStdString(), builtInBoards()[std::size_t(board)]);
    QVERIFY2(read.post == text("x", style), qPrintable(shown(read.post)));
}

// What an address means to a board, and what it means typed for a link on the post page.
void PostReaderTest::linkOfAddress_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<Link>("onBoard");
    QTest::addColumn<Link>("typed");
    const auto row = [](const char* name, const char* address, const Link& onBoard, const Link& typed) {
        QTest::newRow(name) << QByteArray(address) << onBoard << typed;
    };
    row("web address", "http://x/", url("http://x/"), url("http://x/"));
    row("mailto:", "mailto:me@x.jp", mail("me@x.jp"), mail("me@x.jp"));
    row("mailto: in any case", "MAILto:me@x.jp", mail("me@x.jp"), mail("me@x.jp"));
    row("mailto: with a / is still mail", "mailto:a/b@x.jp", mail("a/b@x.jp"), mail("a/b@x.jp"));
    row("mailto: alone", "mailto:", mail(""), mail(""));
    row("an @ alone is mail only when typed", "me@x.jp", url("me@x.jp"), mail("me@x.jp"));
    row("an @ and a / is a web address", "http://x/@me", url("http://x/@me"), url("http://x/@me"));
    row("mailto: not at the start", "x mailto:y", url("x mailto:y"), url("x mailto:y"));
    row("shorter than mailto:", "mail", url("mail"), url("mail"));
    row("empty", "", url(""), url(""));
}

void PostReaderTest::linkOfAddress()
{
    QFETCH(QByteArray, address);
    QFETCH(Link, onBoard);
    QFETCH(Link, typed);
    QCOMPARE(tags::linkOfAddress(address.toStdString()), onBoard);
    QCOMPARE(tags::linkOfTypedAddress(address.toStdString()), typed);
}

QTEST_GUILESS_MAIN(PostReaderTest)
#include "tst_postreader.moc"
