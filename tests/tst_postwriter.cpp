// The writer of a composed post with the least markup, and the round trip through the readers:
// exact texts, what a dialect cannot express, and a property over random posts. Links the tag
// library alone.

#include "postsupport.h"
#include "tags/postreader.h"
#include "tags/postwriter.h"
#include "tags/sizes.h"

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
    void roundTrip_data();
    void roundTrip();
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
    post.appendText("ab", points(24, 0xFF0000));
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
    post.appendText("大", points(36));
    QTest::newRow("a size above the largest percentage is left out")
        << post << Dialect::BBCodePercent << 200 << "大" << flags({Unexpressed::LargerSize});
    QTest::newRow("within the largest percentage") << post << Dialect::BBCodePercent << 300 << "[size=300]大[/size]" << 0u;
    post = {};
    post.appendText("x", points(20));
    QTest::newRow("a size no list offers") << post << Dialect::FontHtml << 200 << "x" << flags({Unexpressed::Size});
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
        Style bold13 = styled(true);
        bold13.pointSize = 13;
        post = {};
        post.appendText("x[", styled(true));
        post.appendText("/b]y", bold13);
        QTest::newRow("typed BBCode across two runs") << post << Dialect::BBCodePercent << 200 << "[b]x[/b]y[/b]"
            << flags({Unexpressed::Size, Unexpressed::TextAsMarkup});
    }
    post = {};
    post.appendText("[quote] [x");
    QTest::newRow("typed brackets the board shows as typed")
        << post << Dialect::BBCodePercent << 200 << "[quote] [x" << 0u;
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

namespace {

// A random post of everything the model holds: texts of Japanese, ASCII, emoji and the
// characters markup is made of; every colour, size and style; links, mail links, images and
// line breaks.
ComposedPost randomPost(std::mt19937& random)
{
    static const std::vector<std::string> pieces{
        "今日は", "赤い", "a", "Z", " ", "　", "😀", "👍🏽", "<", ">", "&", "&amp;", "\"", "'", "=",
        "[", "]", "[b]", "[/i]", "[quote]", "x]", "漢字", "ｶﾅ", "\t", "#", ";", "/"};
    static const std::vector<std::string> addresses{
        "http://example.com/", "http://x/?a=1&b=2", "https://例え.jp/パス", "me@x.jp", "a\"b", "<x>", ""};
    const auto chance = [&](int percent) { return int(random() % 100) < percent; };
    const auto pick = [&](const auto& list) -> const auto& { return list[random() % list.size()]; };
    ComposedPost post;
    const int items = int(random() % 14);
    for (int i = 0; i < items; ++i) {
        std::optional<Link> link;
        if (chance(25))
            link = Link{pick(addresses), chance(30)};
        if (chance(10)) {
            post.appendBreak();
        } else if (chance(10)) {
            post.appendImage(pick(addresses), link);
        } else {
            Style style;
            if (chance(50))
                style.color = random() % 0x1000000;
            if (chance(40))
                style.pointSize = pick(kSizeSteps).points;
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
        const ComposedPost post = randomPost(random);
        for (const Dialect dialect : {Dialect::FontHtml, Dialect::SpanHtml, Dialect::BBCodePercent, Dialect::BBCodeLevel}) {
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

QTEST_GUILESS_MAIN(PostWriterTest)
#include "tst_postwriter.moc"
