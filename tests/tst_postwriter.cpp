// The writer of a composed post with the least markup, and the round trip through the readers:
// exact texts, what a dialect cannot express, and a property over random posts. Links the tag
// library alone.

#include "postlines.h"
#include "postsupport.h"
#include "tags/postreader.h"
#include "tags/postwriter.h"
#include "tags/boardsizes.h"
#include "tags/sizes.h"
#include "tags/tagsyntax.h"

#include <QRandomGenerator>
#include <QTest>

#include <random>

using namespace tags;
using namespace postsupport;

class PostWriterTest : public QObject {
    Q_OBJECT

private slots:
    void exactTexts_data();
    void exactTexts();
    void unexpressed_data();
    void unexpressed();
    void forumTexts_data();
    void forumTexts();
    void sizesAcrossBoards_data();
    void sizesAcrossBoards();
    void forumChanges_data();
    void forumChanges();
    void blocks_data();
    void blocks();
    void roundTrip_data();
    void roundTrip();
    void keptFormKeepsEverySize();
};

void PostWriterTest::exactTexts_data()
{
    QTest::addColumn<ComposedPost>("post");
    QTest::addColumn<Dialect>("dialect");
    QTest::addColumn<QString>("text");
    const ComposedPost red = redSentence();
    const ComposedPost blue = bigBlueAndLink();
    QTest::newRow("red: font") << red << Dialect::FontHtml
                               << "今日は<font color=\"#FF0000\">赤い<b>太字</b></font>です";
    QTest::newRow("red: span") << red << Dialect::SpanHtml
                               << "今日は<span style=\"color:#FF0000\">赤い<b>太字</b></span>です";
    QTest::newRow("red: bbcode %") << red << Dialect::BBCodePercent
                                   << "今日は[color=#FF0000]赤い[b]太字[/b][/color]です";
    QTest::newRow("red: bbcode 1-7") << red << Dialect::BBCodeLevel
                                     << "今日は[color=#FF0000]赤い[b]太字[/b][/color]です";
    QTest::newRow("red: no tags") << red << Dialect::Plain << "今日は赤い太字です";
    QTest::newRow("blue: font")
        << blue << Dialect::FontHtml
        << "<font color=\"#0000FF\" size=\"+3\">大きい青</font><a href=\"http://example.com/\">ここ</a>\n次";
    QTest::newRow("blue: span")
        << blue << Dialect::SpanHtml
        << "<span style=\"color:#0000FF;font-size:200%\">大きい青</span><a href=\"http://example.com/\">ここ</a>\n次";
    QTest::newRow("blue: bbcode %")
        << blue << Dialect::BBCodePercent
        << "[color=#0000FF][size=200]大きい青[/size][/color][url=http://example.com/]ここ[/url]\n次";
    QTest::newRow("blue: bbcode 1-7")
        << blue << Dialect::BBCodeLevel
        << "[color=#0000FF][size=6]大きい青[/size][/color][url=http://example.com/]ここ[/url]\n次";
    QTest::newRow("blue: no tags") << blue << Dialect::Plain << "大きい青ここ http://example.com/\n次";

    ComposedPost post;
    post.appendText("強", styled(true));
    QTest::newRow("styles alone: no font element") << post << Dialect::FontHtml << "<b>強</b>";
    post = {};
    post.appendText("a<b>&c", colour(0xFF0000), url("http://x/?a=1&b=\"2\""));
    QTest::newRow("HTML writes what was typed, the link outermost")
        << post << Dialect::FontHtml
        << "<a href=\"http://x/?a=1&amp;b=&quot;2&quot;\"><font color=\"#FF0000\">a&lt;b&gt;&amp;c</font></a>";
    QTest::newRow("BBCode writes it as typed") << post << Dialect::BBCodePercent
                                                << "[url=http://x/?a=1&b=\"2\"][color=#FF0000]a<b>&c[/color][/url]";
    post = {};
    post.appendText("a", styled(true));
    post.appendText("b", styled(true, false, false, false, 0xFF0000));
    post.appendText("c", colour(0xFF0000));
    post.appendText("d", colour(0xFF0000));
    QTest::newRow("the longer stretch outside")
        << post << Dialect::SpanHtml << "<b>a<span style=\"color:#FF0000\">b</span></b><span style=\"color:#FF0000\">cd</span>";
    post = {};
    post.appendText("ab", sized(atLevel(6), 0xFF0000));
    post.appendText("c", colour(0xFF0000));
    QTest::newRow("colour and size apart when their stretches differ")
        << post << Dialect::FontHtml << "<font color=\"#FF0000\"><font size=\"+3\">ab</font>c</font>";
    post = {};
    post.appendText("a", styled(false, false, true));
    post.appendBreak();
    post.appendImage("i.png");
    post.appendText("b", styled(false, false, true));
    post.appendBreak();
    post.appendText("c", styled(false, false, false, true));
    QTest::newRow("a style goes on over a line break and an image")
        << post << Dialect::BBCodeLevel << "[u]a\n[img]i.png[/img]b[/u]\n[s]c[/s]";
    post = {};
    post.appendText("m", {}, mail("me@x.jp"));
    post.appendImage("i.png", url("http://x/"));
    QTest::newRow("mail and image links: font") << post << Dialect::FontHtml
                                                << "<a href=\"mailto:me@x.jp\">m</a><a href=\"http://x/\"><img src=\"i.png\"></a>";
    QTest::newRow("mail and image links: bbcode") << post << Dialect::BBCodePercent
                                                  << "[email=me@x.jp]m[/email][url=http://x/][img]i.png[/img][/url]";
    QTest::newRow("mail and image links: no tags") << post << Dialect::Plain << "m me@x.jphttp://x/";
}

void PostWriterTest::exactTexts()
{
    QFETCH(ComposedPost, post);
    QFETCH(Dialect, dialect);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(writeComposedPost(post, dialect).text), text);
}

void PostWriterTest::unexpressed_data()
{
    QTest::addColumn<ComposedPost>("post");
    QTest::addColumn<Dialect>("dialect");
    QTest::addColumn<int>("largestPercent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<unsigned>("unexpressed");
    const auto flags = [](std::initializer_list<Unexpressed> list) {
        unsigned all = 0;
        for (const Unexpressed what : list)
            all |= unsigned(what);
        return all;
    };
    QTest::newRow("styles on the no-tags board")
        << redSentence() << Dialect::Plain << 200 << "今日は赤い太字です"
        << flags({Unexpressed::Colour, Unexpressed::Bold});
    QTest::newRow("a link on the no-tags board")
        << bigBlueAndLink() << Dialect::Plain << 200 << "大きい青ここ http://example.com/\n次"
        << flags({Unexpressed::Colour, Unexpressed::Size, Unexpressed::Link});
    ComposedPost post;
    post.appendText("大", sized(inPercent(300)));
    QTest::newRow("a size above the largest percentage is left out")
        << post << Dialect::BBCodePercent << 200 << "大" << flags({Unexpressed::LargerSize});
    QTest::newRow("within the largest percentage") << post << Dialect::BBCodePercent << 300 << "[size=300]大[/size]" << 0u;
    post = {};
    post.appendText("x", sized(inPoints(36)));
    QTest::newRow("another board's size above the largest: its nearest, left out")
        << post << Dialect::BBCodePercent << 200 << "x" << flags({Unexpressed::LargerSize});
    post = {};
    post.appendText("t", {}, url("http://x/]"));
    QTest::newRow("an address BBCode cannot hold: the text alone")
        << post << Dialect::BBCodeLevel << 200 << "t" << flags({Unexpressed::Link});
    post = {};
    post.appendImage("a[/IMG]b");
    QTest::newRow("an image address BBCode cannot hold") << post << Dialect::BBCodePercent << 200 << ""
                                                         << flags({Unexpressed::Image});
    for (const char* typed : {"[b]x", "x[/url]", "[size=5]", "[b", "a[color"}) {
        post = {};
        post.appendText(typed);
        post.appendText("y", styled(true));
        QTest::addRow("typed BBCode the board reads: %s", typed)
            << post << Dialect::BBCodePercent << 200 << QString::fromUtf8(typed) + "[b]y[/b]"
            << flags({Unexpressed::TextAsMarkup});
    }
    {
        // A "[" ending one run and "/b]" starting the next, with nothing written between
        // them: together they close the bold early.
        RunStyle bold13 = styled(true);
        bold13.size = inPercent(100);  // a look of its own, written as the normal size
        post = {};
        post.appendText("x[", styled(true));
        post.appendText("/b]y", bold13);
        QTest::newRow("typed BBCode across two runs") << post << Dialect::BBCodePercent << 200 << "[b]x[/b]y[/b]"
            << flags({Unexpressed::TextAsMarkup});
    }
    post = {};
    post.appendText("[blink] [x");
    QTest::newRow("typed brackets the board shows as typed")
        << post << Dialect::BBCodePercent << 200 << "[blink] [x" << 0u;
    post = {};
    post.appendText("&lt;");
    QTest::newRow("a reference on the no-tags board") << post << Dialect::Plain << 200 << "&lt;"
                                                      << flags({Unexpressed::TextAsMarkup});
    QTest::newRow("a reference in HTML is written as typed") << post << Dialect::SpanHtml << 200 << "&amp;lt;" << 0u;
}

void PostWriterTest::unexpressed()
{
    QFETCH(ComposedPost, post);
    QFETCH(Dialect, dialect);
    QFETCH(int, largestPercent);
    QFETCH(QString, text);
    QFETCH(unsigned, unexpressed);
    const WrittenPost written = writeComposedPost(post, dialect, largestPercent);
    QCOMPARE(QString::fromStdString(written.text), text);
    QCOMPARE(written.unexpressed, unexpressed);
}

// On each forum, a post with every size of its list, a strike, a link, a mail link and an
// image, as it goes on the clipboard.
void PostWriterTest::forumTexts_data()
{
    QTest::addColumn<Dialect>("dialect");
    QTest::addColumn<QString>("sizes");
    QTest::addColumn<QString>("rest");
    QTest::addColumn<unsigned>("unexpressed");
    QTest::newRow("phpBB") << Dialect::PhpBB
                           << "[size=50]50%[/size][size=85]85%[/size]100%[size=150]150%[/size][size=200]200%[/size]"
                           << "s" << unsigned(Unexpressed::Strike);
    QTest::newRow("MyBB") << Dialect::MyBB
                          << "[size=xx-small]xx-small[/size][size=x-small]x-small[/size][size=small]small[/size]"
                             "[size=medium]medium[/size][size=large]large[/size][size=x-large]x-large[/size]"
                             "[size=xx-large]xx-large[/size]"
                          << "[s]s[/s]" << 0u;
    QTest::newRow("SMF") << Dialect::Smf
                         << "[size=1]1[/size][size=2]2[/size][size=3]3[/size][size=4]4[/size][size=5]5[/size]"
                            "[size=6]6[/size][size=7]7[/size]"
                         << "[s]s[/s]" << 0u;
}

void PostWriterTest::forumTexts()
{
    QFETCH(Dialect, dialect);
    QFETCH(QString, sizes);
    QFETCH(QString, rest);
    QFETCH(unsigned, unexpressed);
    ComposedPost post;
    RunStyle style;
    for (const ListedSize& listed : listedSizes(dialect)) {
        style.size = listed.size;
        post.appendText(listed.caption, style);
    }
    post.appendText("s", styled(false, false, false, true));
    post.appendText("l", {}, url("http://x/"));
    post.appendText("m", {}, mail("me@x.jp"));
    post.appendImage("i.png");
    const WrittenPost written = writeComposedPost(post, Board{.dialect = dialect, .largestPercent = 200});
    QCOMPARE(QString::fromStdString(written.text),
             sizes + rest + "[url=http://x/]l[/url][email=me@x.jp]m[/email][img]i.png[/img]");
    QCOMPARE(written.unexpressed, unexpressed);
    // What the forum writes, it reads back as it was.
    if (unexpressed == 0)
        QVERIFY(readComposedPost(written.text, dialect).post == post);
}

// A size as one board gave it, written for each board: as it is where the board writes that
// kind of size, else the listed size that shows nearest to it.
void PostWriterTest::sizesAcrossBoards_data()
{
    QTest::addColumn<SizeValue>("size");
    QTest::addColumn<Dialect>("dialect");
    QTest::addColumn<QString>("text");
    const auto row = [](const char* name, SizeValue size, Dialect dialect, const char* text) {
        QTest::newRow(name) << size << dialect << QString::fromUtf8(text);
    };
    row("85 %: percent", inPercent(85), Dialect::BBCodePercent, "[size=85]x[/size]");
    row("85 %: phpBB", inPercent(85), Dialect::PhpBB, "[size=85]x[/size]");
    row("85 %: span", inPercent(85), Dialect::SpanHtml, "<span style=\"font-size:85%\">x</span>");
    row("85 %: font, the nearest level", inPercent(85), Dialect::FontHtml, "<font size=\"-1\">x</font>");
    row("85 %: 1-7", inPercent(85), Dialect::BBCodeLevel, "[size=2]x[/size]");
    row("85 %: MyBB", inPercent(85), Dialect::MyBB, "[size=small]x[/size]");
    row("85 %: SMF, the smaller of two as near", inPercent(85), Dialect::Smf, "[size=1]x[/size]");
    row("5 %: percent", inPercent(5), Dialect::BBCodePercent, "[size=5]x[/size]");
    row("5 %: MyBB", inPercent(5), Dialect::MyBB, "[size=xx-small]x[/size]");
    row("95 %: font, nearest the normal size", inPercent(95), Dialect::FontHtml, "x");
    row("13 px: span", inPixels(13), Dialect::SpanHtml, "<span style=\"font-size:13px\">x</span>");
    row("13 px: SMF", inPixels(13), Dialect::Smf, "[size=13px]x[/size]");
    row("13 px: MyBB", inPixels(13), Dialect::MyBB, "[size=small]x[/size]");
    row("12 pt: SMF", inPoints(12), Dialect::Smf, "[size=12pt]x[/size]");
    row("12 pt: MyBB's number is points", inPoints(12), Dialect::MyBB, "[size=12]x[/size]");
    row("5 pt: MyBB", inPoints(5), Dialect::MyBB, "[size=5]x[/size]");
    row("5 pt: percent", inPoints(5), Dialect::BBCodePercent, "[size=58]x[/size]");
    row("60 pt: MyBB, above its 50", inPoints(60), Dialect::MyBB, "[size=xx-large]x[/size]");
    row("large: font", keyword(5), Dialect::FontHtml, "<font size=\"+1\">x</font>");
    row("large: 1-7", keyword(5), Dialect::BBCodeLevel, "[size=4]x[/size]");
    row("large: SMF", keyword(5), Dialect::Smf, "[size=large]x[/size]");
    row("large: span", keyword(5), Dialect::SpanHtml, "<span style=\"font-size:large\">x</span>");
    row("xxx-large: SMF, beyond its keywords", keyword(8), Dialect::Smf, "[size=6]x[/size]");
    row("SMF 3: phpBB", smfLevel(3), Dialect::PhpBB, "[size=150]x[/size]");
    row("SMF 3: MyBB", smfLevel(3), Dialect::MyBB, "[size=x-large]x[/size]");
    row("SMF 3: span", smfLevel(3), Dialect::SpanHtml, "<span style=\"font-size:150%\">x</span>");
    row("font +1: SMF", atLevel(4), Dialect::Smf, "[size=2]x[/size]");
    row("font +1: MyBB", atLevel(4), Dialect::MyBB, "[size=large]x[/size]");
    row("1.5 em: SMF", inEm(150), Dialect::Smf, "[size=1.5em]x[/size]");
    row("0.5 em: span", inEm(50), Dialect::SpanHtml, "<span style=\"font-size:0.5em\">x</span>");
    row("0.55 em: SMF, which takes no such em", inEm(55), Dialect::Smf, "[size=1]x[/size]");
}

void PostWriterTest::sizesAcrossBoards()
{
    QFETCH(SizeValue, size);
    QFETCH(Dialect, dialect);
    QFETCH(QString, text);
    ComposedPost post;
    post.appendText("x", sized(size));
    const WrittenPost written = writeComposedPost(post, dialect);
    QCOMPARE(QString::fromStdString(written.text), text);
    QCOMPARE(written.unexpressed, 0u);
}

// What a forum changes of a post on its way in, named beside the markup, which is written as
// typed.
void PostWriterTest::forumChanges_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Dialect>("dialect");
    QTest::addColumn<unsigned>("unexpressed");
    const unsigned trimmed = unsigned(Unexpressed::Trimmed);
    const unsigned astral = unsigned(Unexpressed::AstralReference);
    QTest::newRow("MyBB: an ideographic space first") << "\u3000x" << Dialect::MyBB << trimmed;
    QTest::newRow("MyBB: a blank last") << "x " << Dialect::MyBB << trimmed;
    QTest::newRow("MyBB: a line break last") << "x\n" << Dialect::MyBB << trimmed;
    QTest::newRow("MyBB: blanks inside") << "x\u3000 y" << Dialect::MyBB << 0u;
    QTest::newRow("phpBB trims nothing it shows") << " x " << Dialect::PhpBB << 0u;
    QTest::newRow("MyBB: a decimal reference") << "&#12354;" << Dialect::MyBB << unsigned(Unexpressed::ReferenceShown);
    QTest::newRow("MyBB: a hex reference shows as typed") << "&#x3042; &#; &#12" << Dialect::MyBB << 0u;
    QTest::newRow("SMF: beyond U+FFFF") << "😀" << Dialect::Smf << astral;
    QTest::newRow("SMF: a joiner between two")
        << "👨\u200d👩" << Dialect::Smf << (astral | unsigned(Unexpressed::JoinerReplaced));
    QTest::newRow("SMF: a joiner elsewhere") << "a\u200db😀" << Dialect::Smf << astral;
    QTest::newRow("MyBB keeps emoji") << "👨\u200d👩" << Dialect::MyBB << 0u;
}

void PostWriterTest::forumChanges()
{
    QFETCH(QString, typed);
    QFETCH(Dialect, dialect);
    QFETCH(unsigned, unexpressed);
    ComposedPost post;
    post.appendText(typed.toStdString());
    const WrittenPost written = writeComposedPost(post, dialect);
    QCOMPARE(QString::fromStdString(written.text), typed);
    QCOMPARE(written.unexpressed, unexpressed);
}

namespace {

using postlines::Lines;

LineShape quoted(const char* name, bool starts = false, LineShape shape = {})
{
    shape.quotes.insert(shape.quotes.begin(), Quote{.name = name, .starts = starts});
    return shape;
}

LineShape item(ListKind kind = ListKind::Bullet, int depth = 1)
{
    LineShape shape;
    shape.lists.assign(std::size_t(depth), ListLevel{kind});
    return shape;
}

LineShape code()
{
    return LineShape{.code = true};
}

LineShape centred()
{
    return LineShape{.alignment = Alignment::Centre};
}

LineShape rule()
{
    return LineShape{.rule = true};
}

}  // namespace

// On every board: a quote by a name holding a list, code with two spaces and a [b] in it, a
// centred line and a rule, between lines of text; and the forms each block takes.
void PostWriterTest::blocks_data()
{
    QTest::addColumn<ComposedPost>("post");
    QTest::addColumn<QStringList>("written");  // font, span, %, 1-7, no tags, phpBB, MyBB, SMF
    QTest::addColumn<QList<unsigned>>("unexpressed");
    const unsigned none = 0;
    const unsigned alignment = unsigned(Unexpressed::Alignment);
    const unsigned both = alignment | unsigned(Unexpressed::Rule);
    QTest::newRow("the whole post")
        << Lines{}
               .add("前")
               .add("一", quoted("太郎", true, item()))
               .add("二", quoted("太郎", false, item()))
               .add("a  [b]b", code())
               .add("中央", centred())
               .add("", rule())
               .add("後")
               .post
        << QStringList{
               "前<blockquote>太郎:\n<ul><li>一</li><li>二</li></ul></blockquote><pre>a  [b]b</pre>"
               "<div align=\"center\">中央</div><hr>後",
               "前<blockquote>太郎:\n<ul><li>一</li><li>二</li></ul></blockquote><pre>a  [b]b</pre>"
               "<div style=\"text-align:center\">中央</div><hr>後",
               "前\n[quote=太郎][list][*]一[*]二[/list][/quote]\n[code]a  [b]b[/code]\n[center]中央[/center]\n[hr]\n後",
               "前\n[quote=太郎][list][*]一[*]二[/list][/quote]\n[code]a  [b]b[/code]\n[center]中央[/center]\n[hr]\n後",
               "前\n> 太郎:\n> \u30fb一\n> \u30fb二\na  [b]b\n中央\n後",
               "前\n[quote=\"太郎\"][list][*]一[*]二[/list][/quote]\n[code]a  [b]b[/code]\n中央\n後",
               "前\n[quote=\"太郎\"][list][*]一[*]二[/list][/quote]\n[code]a  [b]b[/code]\n[align=center]中央[/align]\n[hr]\n後",
               "前\n[quote author=太郎][list][li]一[/li][li]二[/li][/list][/quote]\n[code]a  [b]b[/code]\n[center]中央[/center]\n[hr]\n後"}
        << QList<unsigned>{none, none, none, none, both, both, none, none};
    QTest::newRow("a quote of no name, at the start and the end")
        << Lines{}.add("引用", quoted("")).add("二行目", quoted("")).post
        << QStringList{"<blockquote>引用\n二行目</blockquote>", "<blockquote>引用\n二行目</blockquote>",
                       "[quote]引用\n二行目[/quote]", "[quote]引用\n二行目[/quote]", "> 引用\n> 二行目",
                       "[quote]引用\n二行目[/quote]", "[quote]引用\n二行目[/quote]", "[quote]引用\n二行目[/quote]"}
        << QList<unsigned>(8, none);
    QTest::newRow("two quotes in a row, and one inside another")
        << Lines{}.add("a", quoted("", true)).add("b", quoted("", true)).add("c", quoted("", false, quoted("花子", true))).post
        << QStringList{"<blockquote>a</blockquote><blockquote>b<blockquote>花子:\nc</blockquote></blockquote>",
                       "<blockquote>a</blockquote><blockquote>b<blockquote>花子:\nc</blockquote></blockquote>",
                       "[quote]a[/quote]\n[quote]b\n[quote=花子]c[/quote][/quote]",
                       "[quote]a[/quote]\n[quote]b\n[quote=花子]c[/quote][/quote]",
                       "> a\n> b\n> > 花子:\n> > c",
                       "[quote]a[/quote]\n[quote]b\n[quote=\"花子\"]c[/quote][/quote]",
                       "[quote]a[/quote]\n[quote]b\n[quote=\"花子\"]c[/quote][/quote]",
                       "[quote]a[/quote]\n[quote]b\n[quote author=花子]c[/quote][/quote]"}
        << QList<unsigned>(8, none);
    {
        const unsigned asLine = unsigned(Unexpressed::QuoteNameAsLine);
        QTest::newRow("a name no tag holds, as the quote's first line")
            << Lines{}.add("a", quoted("x]y", true)).post
            << QStringList{"<blockquote>x]y:\na</blockquote>", "<blockquote>x]y:\na</blockquote>",
                           "[quote]x]y:\na[/quote]", "[quote]x]y:\na[/quote]", "> x]y:\n> a",
                           "[quote]x]y:\na[/quote]", "[quote]x]y:\na[/quote]", "[quote]x]y:\na[/quote]"}
            << QList<unsigned>{none, none, asLine, asLine, none, asLine, asLine, asLine};
    }
    QTest::newRow("a numbered list with a list inside an item")
        << Lines{}.add("一", item(ListKind::Number)).add("二", item(ListKind::Number, 2)).add("三", item(ListKind::Number)).post
        << QStringList{"<ol><li>一<ol><li>二</li></ol></li><li>三</li></ol>",
                       "<ol><li>一<ol><li>二</li></ol></li><li>三</li></ol>",
                       "[list=1][*]一[list=1][*]二[/list][*]三[/list]", "[list=1][*]一[list=1][*]二[/list][*]三[/list]",
                       "1. 一\n\u30001. 二\n2. 三", "[list=1][*]一[list=1][*]二[/list][*]三[/list]",
                       "[list=1][*]一[list=1][*]二[/list][*]三[/list]",
                       "[list type=decimal][li]一[list type=decimal][li]二[/li][/list][/li][li]三[/li][/list]"}
        << QList<unsigned>(8, none);
}

void PostWriterTest::blocks()
{
    QFETCH(ComposedPost, post);
    QFETCH(QStringList, written);
    QFETCH(QList<unsigned>, unexpressed);
    const Dialect dialects[] = {Dialect::FontHtml, Dialect::SpanHtml, Dialect::BBCodePercent, Dialect::BBCodeLevel,
                                Dialect::Plain,    Dialect::PhpBB,    Dialect::MyBB,          Dialect::Smf};
    for (std::size_t i = 0; i < std::size(dialects); ++i) {
        const WrittenPost out = writeComposedPost(post, dialects[i]);
        QCOMPARE(QString::fromStdString(out.text), written[qsizetype(i)]);
        QCOMPARE(out.unexpressed, unexpressed[qsizetype(i)]);
    }
    QVERIFY(readKeptForm(writeKeptForm(post)) == post);
}

namespace {

// Sizes of every kind a board gives.
const std::vector<SizeValue>& everyKindOfSize()
{
    static const std::vector<SizeValue> sizes{
        atLevel(1),  atLevel(2),   atLevel(4),  atLevel(7),  inPercent(5), inPercent(58), inPercent(85),
        inPercent(150), inPercent(300), inPixels(13), inPixels(40), inPoints(5), inPoints(12), inPoints(72),
        inEm(50),    inEm(135),    keyword(1),  keyword(4),  keyword(8),   smfLevel(1),   smfLevel(3),
        smfLevel(7),
    };
    return sizes;
}

// A random post of everything the model holds: texts of Japanese, ASCII, emoji and the
// characters markup is made of; every colour, size and style; links, mail links, images and
// line breaks.
// Its sizes are those the dialect writes as they are; of every kind for no dialect.
ComposedPost randomPost(std::mt19937& random, std::optional<Dialect> dialect, bool withBlocks = true)
{
    std::vector<SizeValue> sizes;
    for (const SizeValue& size : everyKindOfSize())
        if (!dialect || sizeOnBoard(size, *dialect, 300).size == size)
            sizes.push_back(size);
    static const std::vector<std::string> pieces{
        "今日は", "赤い", "a", "Z", " ", "　", "😀", "👍🏽", "<", ">", "&", "&amp;", "\"", "'", "=",
        "[", "]", "[b]", "[/i]", "[quote]", "x]", "漢字", "ｶﾅ", "\t", "#", ";", "/"};
    static const std::vector<std::string> addresses{
        "http://example.com/", "http://x/?a=1&b=2", "https://例え.jp/パス", "me@x.jp", "a\"b", "<x>", ""};
    const auto chance = [&](int percent) { return int(random() % 100) < percent; };
    const auto pick = [&](const auto& list) -> const auto& { return list[random() % list.size()]; };
    // Only BBCode has a place for a quote's name; elsewhere it is the quote's first line.
    const bool namesKept = !dialect || syntaxOf(*dialect).family == MarkupFamily::BBCode;
    ComposedPost post;
    bool lineEmpty = true;
    LineShape shape;
    const auto blocks = [&] {
        // Blocks for a line: quotes, lists, code, alignment or a rule.
        LineShape next;
        if (chance(30))
            for (int level = int(random() % 3); level > 0; --level)
                next.quotes.push_back(Quote{.name = namesKept && chance(50) ? "太郎" : "", .starts = chance(20)});
        if (chance(30)) {
            for (int level = 1 + int(random() % 2); level > 0; --level)
                next.lists.push_back(ListLevel{chance(50) ? ListKind::Bullet : ListKind::Number, chance(20)});
            next.itemGoesOn = chance(20);
        }
        next.code = chance(10);
        next.alignment = chance(20) ? (chance(50) ? Alignment::Centre : Alignment::Right) : Alignment::Left;
        next.rule = chance(5);
        return next;
    };
    const int items = int(random() % 14);
    for (int i = 0; i < items; ++i) {
        std::optional<Link> link;
        if (chance(25) && !shape.code)
            link = Link{pick(addresses), chance(30)};
        if (shape.rule || chance(10)) {
            // Most lines of a block hold something; an empty one at its edge the writer names.
            if (withBlocks && lineEmpty && shape != LineShape{} && !shape.rule && chance(70))
                post.appendText("x");
            post.appendBreak();
            lineEmpty = true;
            shape = withBlocks && chance(50) ? blocks() : LineShape{};
            post.shapeLine(shape);
            if (shape.rule)
                continue;
        } else if (chance(10) && !shape.code) {
            post.appendImage(pick(addresses), link);
        } else {
            lineEmpty = false;
            RunStyle style;
            if (shape.code) {
                post.appendText(pick(pieces));
                continue;
            }
            if (chance(50))
                style.color = random() % 0x1000000;
            if (chance(40) && !sizes.empty())
                style.size = pick(sizes);
            style.bold = chance(30);
            style.italic = chance(20);
            style.underline = chance(20);
            style.strike = chance(20);
            std::string text;
            for (int n = 1 + int(random() % 4); n > 0; --n)
                text += pick(pieces);
            post.appendText(text, style, link);
        }
    }
    // Nor does a post of blocks end with an empty line, which no board shows after a block.
    if (withBlocks && lineEmpty && !shape.rule && !post.shapedLines().empty())
        post.appendText("x");
    return post;
}

}  // namespace

void PostWriterTest::roundTrip_data()
{
    QTest::addColumn<quint32>("seed");
    for (const quint32 seed : {1u, 2u, 3u, 20261231u})
        QTest::addRow("seed %u", seed) << seed;
    // QUORREL_ROUND_TRIP_SEED=<seed> runs a printed seed again.
    bool given = false;
    const quint32 chosen = qEnvironmentVariable("QUORREL_ROUND_TRIP_SEED").toUInt(&given);
    const quint32 fresh = given ? chosen : QRandomGenerator::global()->generate();
    qInfo("round trip: a new seed this run: %u (QUORREL_ROUND_TRIP_SEED=%u runs it again)", fresh, fresh);
    QTest::addRow("new seed %u", fresh) << fresh;
}

// For every random post and every markup dialect: what the writer writes without naming a
// loss reads back as the post, and so written again is the same text.
void PostWriterTest::roundTrip()
{
    QFETCH(quint32, seed);
    std::mt19937 random(seed);
    for (int i = 0; i < 2000; ++i) {
        for (const Dialect dialect : {Dialect::FontHtml, Dialect::SpanHtml, Dialect::BBCodePercent, Dialect::BBCodeLevel,
                                      Dialect::PhpBB, Dialect::MyBB, Dialect::Smf}) {
            const ComposedPost post = randomPost(random, dialect);
            const WrittenPost written = writeComposedPost(post, dialect, 300);
            if (written.unexpressed != 0)
                continue;
            const ReadPost read = readComposedPost(written.text, dialect);
            QVERIFY2(read.post == post, qPrintable(QStringLiteral("post %1, dialect %2: %3\nwritten: %4\nread: %5")
                                                        .arg(i)
                                                        .arg(int(dialect))
                                                        .arg(shown(post), QString::fromStdString(written.text),
                                                             shown(read.post))));
            QCOMPARE(writeComposedPost(read.post, dialect, 300).text, written.text);
        }
    }
}

// The kept form holds every size as the post holds it, a level too, which no CSS size holds.
void PostWriterTest::keptFormKeepsEverySize()
{
    std::mt19937 random(20270104);
    for (int i = 0; i < 2000; ++i) {
        const ComposedPost post = randomPost(random, std::nullopt, false);
        const std::string kept = writeKeptForm(post);
        QVERIFY2(readKeptForm(kept) == post, qPrintable(shown(post) + "\nkept: " + QString::fromStdString(kept)));
    }
    ComposedPost levels;
    levels.appendText("a", sized(atLevel(4), 0xFF0000));
    levels.appendText("b", sized(smfLevel(3)));
    QCOMPARE(QString::fromStdString(writeKeptForm(levels)),
             "<span style=\"color:#FF0000;font-size:18px\" data-size=\"level 4\">a</span>"
             "<span style=\"font-size:22px\" data-size=\"smf 3\">b</span>");
    // Read as the span board reads it, a level is its pixels.
    QVERIFY(readComposedPost(writeKeptForm(levels), Dialect::SpanHtml).post.items().size() == 2);
}

QTEST_GUILESS_MAIN(PostWriterTest)
#include "tst_postwriter.moc"
