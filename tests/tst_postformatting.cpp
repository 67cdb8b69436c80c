// The post's formatting commands on a text cursor, on a post document alone: what each does to
// a selection and to what is typed next, what the controls are shown, and the gradient over
// grapheme clusters; the blocks of the lines in the document, as they read back and as they
// show, a post put in among them, and the commands on lines.

#include "forms/post/postdocument.h"
#include "forms/post/postformatting.h"
#include "postlines.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>

using Command = std::function<void(QTextCursor&)>;
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(tags::ComposedPost)

namespace {

constexpr tags::SizeValue kLevel6{tags::SizeValue::Unit::Level, 6};

tags::ComposedPost postOfRuns(std::initializer_list<std::pair<const char*, tags::RunStyle>> runs,
                              const std::optional<tags::Link>& link = std::nullopt)
{
    tags::ComposedPost post;
    for (const auto& [text, style] : runs)
        post.appendText(text, style, link);
    return post;
}

// A document holding "abc", with b selected.
struct Document {
    QTextDocument document;
    QTextCursor cursor{&document};
    Document()
    {
        forms::insertPostItems(cursor, postOfRuns({{"abc", {}}}));
        cursor.setPosition(1);
        cursor.setPosition(2, QTextCursor::KeepAnchor);
    }
};

const tags::Link kWeb{"http://example.jp/", false};

using postlines::linesOf;
using postlines::postOfLines;

// A document of the lines (postlines.h), with no edit to undo.
struct Lines {
    QTextDocument document;
    QTextCursor cursor{&document};
    explicit Lines(const QStringList& lines)
    {
        forms::insertPostItems(cursor, postOfLines(lines));
        document.clearUndoRedoStacks();
    }
    QTextBlock line(int number) const { return document.findBlockByNumber(number); }
    // From the start of the first line to the end of the last; on one line, the caret at its start.
    void select(int first, int last)
    {
        cursor.setPosition(line(first).position());
        if (last != first)
            cursor.setPosition(line(last).position() + line(last).length() - 1, QTextCursor::KeepAnchor);
    }
    QStringList lines() const { return linesOf(forms::postOf(document)); }
    // Each line's number in the list it is an item of, as shown; "-" for none.
    QString numbers() const
    {
        QStringList numbers;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            numbers << (forms::itemNumber(block) > 0 ? QString::number(forms::itemNumber(block)) : QStringLiteral("-"));
        return numbers.join(QLatin1Char(' '));
    }
};

}  // namespace

class PostFormattingTest : public QObject {
    Q_OBJECT

private slots:
    void onASelection_data();
    void onASelection();
    void withNothingSelectedTheTypingTakesIt();
    void linkWithNothingSelectedWritesTheAddress();
    void imageGoesAfterTheSelectionInItsLink();
    void lineEndsAloneTakeNoLook();
    void gradientColoursEachCluster();
    void blocksReadBack_data();
    void blocksReadBack();
    void blocksShowAsTheyLook();
    void insertedAmongLines_data();
    void insertedAmongLines();
    void lineCommands_data();
    void lineCommands();
    void codeTakesNoLook();
    void selectionCarriesItsLines();
};

void PostFormattingTest::onASelection_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<tags::ComposedPost>("post");
    const auto around = [](const tags::RunStyle& middle, const std::optional<tags::Link>& link = std::nullopt) {
        tags::ComposedPost post;
        post.appendText("a");
        post.appendText("b", middle, link);
        post.appendText("c");
        return post;
    };
    QTest::newRow("bold") << Command([](QTextCursor& c) { forms::setTextStyle(c, forms::TextStyle::Bold, true); })
                          << around({.bold = true});
    QTest::newRow("strike") << Command([](QTextCursor& c) { forms::setTextStyle(c, forms::TextStyle::Strike, true); })
                            << around({.strike = true});
    QTest::newRow("colour") << Command([](QTextCursor& c) { forms::setColour(c, 0x00AA00); })
                            << around({.color = 0x00AA00});
    QTest::newRow("size, as the board gives it")
        << Command([](QTextCursor& c) { forms::setSize(c, kLevel6); }) << around({.size = kLevel6});
    QTest::newRow("link") << Command([](QTextCursor& c) { forms::setLink(c, kWeb); }) << around({}, kWeb);
    QTest::newRow("bold then plain") << Command([](QTextCursor& c) {
        forms::setTextStyle(c, forms::TextStyle::Bold, true);
        forms::setLink(c, kWeb);
        forms::removeFormats(c);
    }) << postOfRuns({{"abc", {}}});
    QTest::newRow("bold off again") << Command([](QTextCursor& c) {
        forms::setTextStyle(c, forms::TextStyle::Italic, true);
        forms::setTextStyle(c, forms::TextStyle::Italic, false);
    }) << postOfRuns({{"abc", {}}});
}

void PostFormattingTest::onASelection()
{
    QFETCH(Command, command);
    QFETCH(tags::ComposedPost, post);
    Document d;
    command(d.cursor);
    QCOMPARE(forms::postOf(d.document), post);
    QVERIFY(d.cursor.hasSelection());  // the selection stays for the next command
    // One edit: one undo gives the post back.
    d.document.undo();
    if (post != postOfRuns({{"abc", {}}}))
        QVERIFY(forms::postOf(d.document) != post);
}

void PostFormattingTest::withNothingSelectedTheTypingTakesIt()
{
    Document d;
    d.cursor.clearSelection();
    forms::setTextStyle(d.cursor, forms::TextStyle::Underline, true);
    forms::setColour(d.cursor, 0x123456);
    QCOMPARE(forms::postOf(d.document), postOfRuns({{"abc", {}}}));
    d.cursor.insertText(QStringLiteral("x"));
    QCOMPARE(forms::postOf(d.document),
             postOfRuns({{"ab", {}}, {"x", {.color = 0x123456, .underline = true}}, {"c", {}}}));
}

void PostFormattingTest::linkWithNothingSelectedWritesTheAddress()
{
    Document d;
    d.cursor.setPosition(3);
    forms::setTextStyle(d.cursor, forms::TextStyle::Bold, true);
    forms::setLink(d.cursor, kWeb);
    tags::ComposedPost expected = postOfRuns({{"abc", {}}});
    expected.appendText(kWeb.address, {.bold = true}, kWeb);
    QCOMPARE(forms::postOf(d.document), expected);
    forms::setLink(d.cursor, std::nullopt);  // no address, nothing selected: nothing happens
    QCOMPARE(forms::postOf(d.document), expected);
}

void PostFormattingTest::imageGoesAfterTheSelectionInItsLink()
{
    Document d;
    forms::setLink(d.cursor, kWeb);
    forms::insertImage(d.cursor, "http://example.jp/a.png");
    tags::ComposedPost expected;
    expected.appendText("a");
    expected.appendText("b", {}, kWeb);
    expected.appendImage("http://example.jp/a.png", kWeb);
    expected.appendText("c");
    QCOMPARE(forms::postOf(d.document), expected);
    QCOMPARE(d.cursor.position(), 3);

    // A selection holding the image: its link goes, its picture stays.
    d.cursor.setPosition(1);
    d.cursor.setPosition(3, QTextCursor::KeepAnchor);
    forms::setLink(d.cursor, std::nullopt);
    expected = postOfRuns({{"ab", {}}});
    expected.appendImage("http://example.jp/a.png");
    expected.appendText("c");
    QCOMPARE(forms::postOf(d.document), expected);
}

// A selection of a line end alone changes no text of the post; the controls show the look
// picked all the same, and what is typed there takes it.
void PostFormattingTest::lineEndsAloneTakeNoLook()
{
    QTextDocument document;
    QTextCursor cursor(&document);
    tags::ComposedPost post = postOfRuns({{"a", {}}});
    post.appendBreak();
    forms::insertPostItems(cursor, post);
    cursor.setPosition(1);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    forms::setSize(cursor, kLevel6);
    QCOMPARE(forms::postOf(document), post);
    QCOMPARE(forms::styleOf(forms::shownFormat(cursor)).size, kLevel6);
    // With text selected the first character's look shows, not a line end's.
    cursor.setPosition(0);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    QCOMPARE(forms::styleOf(forms::shownFormat(cursor)).size, std::nullopt);
}

// Each grapheme cluster takes one colour: a letter with its combining mark, an emoji with its
// modifier; blanks are skipped, as the gradient page skips them.
void PostFormattingTest::gradientColoursEachCluster()
{
    QTextDocument document;
    QTextCursor cursor(&document);
    const char* text = "e\u0301 \U0001F44D\U0001F3FDz";
    forms::insertPostItems(cursor, postOfRuns({{text, {.bold = true}}}));
    cursor.select(QTextCursor::Document);
    tags::GradientInput settings;
    settings.stops = {0xFF0000, 0x0000FF};
    forms::colourAsGradient(cursor, settings);
    const tags::RunStyle red{.color = 0xFF0000, .bold = true}, blue{.color = 0x0000FF, .bold = true};
    const tags::ComposedPost coloured = forms::postOf(document);
    std::vector<const tags::TextRun*> runs;
    for (const tags::PostItem& item : coloured.items())
        runs.push_back(&std::get<tags::TextRun>(item));
    QCOMPARE(runs.size(), std::size_t(4));
    QCOMPARE(runs[0]->text, std::string("e\u0301"));
    QCOMPARE(runs[0]->style, red);
    QCOMPARE(runs[1]->text, std::string(" "));
    QCOMPARE(runs[1]->style, (tags::RunStyle{.bold = true}));
    QCOMPARE(runs[2]->text, std::string("\U0001F44D\U0001F3FD"));
    QVERIFY(runs[2]->style.color && *runs[2]->style.color != 0xFF0000 && *runs[2]->style.color != 0x0000FF);
    QCOMPARE(runs[3]->text, std::string("z"));
    QCOMPARE(runs[3]->style, blue);
}

// Every block, nested and side by side, read back exactly from the document, whether the post
// goes in at once or a line at a time.
void PostFormattingTest::blocksReadBack_data()
{
    QTest::addColumn<tags::ComposedPost>("post");
    const auto row = [](const char* name, const QStringList& lines) { QTest::newRow(name) << postOfLines(lines); };
    row("quotes nested, named, kept apart",
        {"q=太郎|a", "q=太郎 q=花子|b", "q=太郎 +q=花子|c", "+q=太郎|d", "e"});
    row("lists nested, an item going on, a new list",
        {"*|a", "* #|b", "* #|c", "* ~|a goes on", "+*|new", "+#|numbered"});
    row("a list and code in a quote", {"q *|a", "q * *|b", "q code|  b\t[b]<i>", "q code|", "q|c"});
    row("alignment and rules", {"centre|title", "rule|", "right|r", "q rule|", "q centre|x"});
    row("blocks on an empty last line", {"a", "q|"});
    row("blocks on an empty first line", {"* centre|", "a"});
    row("a post of a rule alone", {"rule|"});

    // What only the full post says: what a tag kept, styles and links in a list, an image in a quote.
    tags::ComposedPost post;
    post.shapeLine({.quotes = {tags::Quote{.name = "太郎", .kept = " pid=12 dateline=34", .keptOn = tags::Dialect::MyBB}}});
    post.appendText("引用", {.bold = true}, kWeb);
    post.appendImage("http://example.jp/a.png");
    post.appendBreak();
    post.shapeLine({.quotes = {tags::Quote{.name = "太郎", .kept = " pid=12 dateline=34", .keptOn = tags::Dialect::MyBB}}, .lists = {{tags::ListKind::Number, false}}});
    post.appendText("item", {.color = 0xFF0000, .size = tags::SizeValue{tags::SizeValue::Unit::Percent, 150}});
    post.appendBreak();
    post.shapeLine({.code = true, .codeKept = "=cpp"});
    post.appendText("int x;");
    QTest::newRow("kept attributes, styles in a list, an image in a quote") << post;
}

void PostFormattingTest::blocksReadBack()
{
    QFETCH(tags::ComposedPost, post);
    QTextDocument whole;
    QTextCursor cursor(&whole);
    forms::insertPostItems(cursor, post);
    QCOMPARE(linesOf(forms::postOf(whole)), linesOf(post));
    QVERIFY(forms::postOf(whole) == post);

    QTextDocument sliced;
    QTextCursor at(&sliced);
    forms::PostInsertion insertion(post);
    std::size_t from = 0;
    for (std::size_t item = 0; item < post.items().size(); ++item)
        if (std::holds_alternative<tags::PostBreak>(post.items()[item])) {
            insertion.insert(at, from, item + 1);
            from = item + 1;
        }
    insertion.insert(at, from, post.items().size());
    QVERIFY(forms::postOf(sliced) == post);
}

// A quote indented with room above its first line for its name, list items indented and
// numbered in their lists (through the items nested between), code in the fixed-width font with
// its spaces, a centred line, a rule's ruler.
void PostFormattingTest::blocksShowAsTheyLook()
{
    const Lines d({"q=太郎|a", "q=太郎|b", "q=太郎 q|c", "#|one", "# *|inner", "# ~|goes on", "#|two", "+#|new",
                   "code|x  y", "centre|c", "rule|", "plain"});
    const auto format = [&d](int line) { return d.line(line).blockFormat(); };
    QCOMPARE(format(0).leftMargin(), qreal(forms::kQuoteIndent));
    QVERIFY(format(0).topMargin() >= QFontMetricsF(forms::quoteNameFont()).height());
    QCOMPARE(format(1).topMargin(), qreal(0));
    QCOMPARE(format(2).leftMargin(), qreal(2 * forms::kQuoteIndent));
    QVERIFY(format(2).topMargin() > 0 && format(2).topMargin() < format(0).topMargin());  // no name
    QCOMPARE(d.numbers(), QStringLiteral("- - - 1 1 - 2 1 - - - -"));
    QCOMPARE(format(3).indent(), 1);
    QCOMPARE(format(4).indent(), 2);
    QCOMPARE(format(5).indent(), 1);  // under its item's text
    QCOMPARE(d.line(8).text(), QStringLiteral("x  y"));
    for (auto it = d.line(8).begin(); !it.atEnd(); ++it)
        QVERIFY(it.fragment().charFormat().fontFixedPitch());
    QCOMPARE(format(9).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(format(10).hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth));
    QCOMPARE(format(11), QTextBlockFormat());
}

// A post put in at the caret: a line of it that fills a line of its own brings its blocks, a
// line joined to text that was there takes that text's; one next to a block of its kind that
// it is not part of begins a new one.
void PostFormattingTest::insertedAmongLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("inserted");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("a quoted line on an empty line") << QStringList{"a", ""} << 1 << 0 << QStringList{"q=太郎|x"}
                                                    << QStringList{"a", "q=太郎|x"};
    QTest::newRow("a quoted line into a line of text") << QStringList{"ab"} << 1 << 1 << QStringList{"q=太郎|x"}
                                                       << QStringList{"axb"};
    QTest::newRow("text into a quote's line") << QStringList{"q|ab"} << 0 << 1 << QStringList{"x"}
                                              << QStringList{"q|axb"};
    QTest::newRow("lines into the middle of a quote's line")
        << QStringList{"q|ab"} << 0 << 1 << QStringList{"x", "* code|y", "z"} << QStringList{"q|ax", "* code|y", "q|zb"};
    QTest::newRow("a line and its end at a line's start")
        << QStringList{"q|ab"} << 0 << 0 << QStringList{"*|x", ""} << QStringList{"*|x", "q|ab"};
    QTest::newRow("an item after an item of the other kind")
        << QStringList{"#|a", ""} << 1 << 0 << QStringList{"*|x"} << QStringList{"#|a", "*|x"};
    QTest::newRow("an item after an item of its kind") << QStringList{"#|a", ""} << 1 << 0 << QStringList{"#|x"}
                                                       << QStringList{"#|a", "#|x"};
    QTest::newRow("a quote after a quote of another name")
        << QStringList{"q=太郎|a", ""} << 1 << 0 << QStringList{"q=花子|x"} << QStringList{"q=太郎|a", "q=花子|x"};
    QTest::newRow("a quote before a quote of its name")
        << QStringList{"", "q=太郎|a"} << 0 << 0 << QStringList{"q=太郎|x"} << QStringList{"q=太郎|x", "q=太郎|a"};
}

void PostFormattingTest::insertedAmongLines()
{
    QFETCH(QStringList, lines);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QStringList, inserted);
    QFETCH(QStringList, after);
    Lines d(lines);
    d.cursor.setPosition(d.line(line).position() + column);
    forms::insertPostItems(d.cursor, postOfLines(inserted));
    QCOMPARE(d.lines(), after);
}

// Each block command on the lines given (on one line, at the caret): the lines after it, the
// lists as shown (each line's number in its list, "-" for none), and one undo taking it back.
void PostFormattingTest::lineCommands_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<Command>("command");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("numbers");  // each line's number in its list, "-" for none
    const auto quote = [](const char* name) { return Command([name](QTextCursor& c) { forms::quoteLines(c, name); }); };
    const Command code([](QTextCursor& c) { forms::toggleCode(c); });
    const Command bullets([](QTextCursor& c) { forms::toggleList(c, tags::ListKind::Bullet); });
    const Command numbers([](QTextCursor& c) { forms::toggleList(c, tags::ListKind::Number); });
    const Command centre([](QTextCursor& c) { forms::setAlignment(c, tags::Alignment::Centre); });
    const Command right([](QTextCursor& c) { forms::setAlignment(c, tags::Alignment::Right); });
    const Command rule([](QTextCursor& c) { forms::insertRule(c); });
    const Command deeper([](QTextCursor& c) { forms::indentItems(c); });
    const Command out([](QTextCursor& c) { forms::outdentItems(c); });
    const Command leaveList([](QTextCursor& c) { forms::leaveList(c); });
    const Command leaveQuote([](QTextCursor& c) { forms::leaveQuote(c); });
    const auto row = [](const char* name, const QStringList& lines, int first, int last, const Command& command,
                        const QStringList& after, const char* numbers) {
        QTest::newRow(name) << lines << first << last << command << after << QString::fromLatin1(numbers);
    };

    row("a named quote round the caret's line", {"a", "b", "c"}, 1, 1, quote("太郎"), {"a", "q=太郎|b", "c"}, "- - -");
    row("one quote round the lines", {"a", "b"}, 0, 1, quote(""), {"q|a", "q|b"}, "- -");
    row("a quote in a quote", {"q=A|a", "q=A|b", "q=A|c"}, 1, 1, quote("B"), {"q=A|a", "q=A q=B|b", "q=A|c"}, "- - -");
    row("a quote next to one of its name", {"q|a", "b", "q|c"}, 1, 1, quote(""), {"q|a", "+q|b", "+q|c"}, "- - -");
    row("a quote round an item of a list", {"*|a", "*|b", "*|c"}, 1, 1, quote(""), {"*|a", "q *|b", "*|c"}, "1 1 1");

    row("code out of the list", {"*|a", "*|b", "*|c"}, 1, 1, code, {"*|a", "code|b", "*|c"}, "1 - 1");
    row("code off when all of it is code", {"code|a", "code|b"}, 0, 1, code, {"a", "b"}, "- -");
    row("code on when some is", {"code|a", "b"}, 0, 1, code, {"code|a", "code|b"}, "- -");
    row("code in a quote", {"q|a"}, 0, 0, code, {"q code|a"}, "-");

    row("bullets on lines", {"a", "b"}, 0, 1, bullets, {"*|a", "*|b"}, "1 2");
    row("bullets on bullets: out of the list", {"*|a", "* *|b"}, 0, 1, bullets, {"a", "b"}, "- -");
    row("numbers on bullets", {"*|a", "*|b"}, 0, 1, numbers, {"#|a", "#|b"}, "1 2");
    row("numbers on code", {"code|a"}, 0, 0, numbers, {"#|a"}, "1");
    row("another kind in the middle", {"*|a", "*|b", "*|c"}, 1, 1, numbers, {"*|a", "#|b", "*|c"}, "1 1 1");
    row("a line between two lists joins them", {"*|a", "b", "*|c"}, 1, 1, bullets, {"*|a", "*|b", "*|c"}, "1 2 3");
    row("lists of both kinds, all one", {"#|a", "*|b"}, 0, 1, bullets, {"*|a", "*|b"}, "1 2");
    row("a list in a quote", {"q|a", "q|b"}, 1, 1, bullets, {"q|a", "q *|b"}, "- 1");
    row("an item's kind, and of what is inside it", {"*|a", "* *|a1", "* ~|more", "*|b"}, 0, 0, numbers,
        {"#|a", "# *|a1", "# ~|more", "*|b"}, "1 1 - 1");

    row("centred lines", {"a", "b", "c"}, 0, 1, centre, {"centre|a", "centre|b", "c"}, "- - -");
    row("an item on the right", {"*|a"}, 0, 0, right, {"* right|a"}, "1");

    row("a rule after the caret's line", {"a", "b"}, 0, 0, rule, {"a", "rule|", "b"}, "- - -");
    row("a rule at the end", {"a"}, 0, 0, rule, {"a", "rule|"}, "- -");
    row("a rule in a quote", {"q|a", "q|b"}, 0, 0, rule, {"q|a", "q rule|", "q|b"}, "- - -");
    row("a rule between items", {"#|a", "#|b"}, 0, 0, rule, {"#|a", "rule|", "#|b"}, "1 - 1");

    row("an item into the one above", {"*|a", "*|b"}, 1, 1, deeper, {"*|a", "* *|b"}, "1 1");
    row("the first item stays", {"*|a"}, 0, 0, deeper, {"*|a"}, "1");
    row("into the list nested above", {"*|a", "* *|a1", "*|b"}, 2, 2, deeper, {"*|a", "* *|a1", "* *|b"}, "1 1 2");
    row("numbers nest as numbers", {"#|a", "#|b"}, 1, 1, deeper, {"#|a", "# #|b"}, "1 1");
    row("what is inside an item goes with it", {"*|a", "*|b", "* *|b1", "* ~|more", "*|c"}, 1, 1, deeper,
        {"*|a", "* *|b", "* * *|b1", "* * ~|more", "*|c"}, "1 1 1 - 2");
    row("two items into the one above", {"*|a", "*|b", "*|c"}, 1, 2, deeper, {"*|a", "* *|b", "* *|c"}, "1 1 2");
    row("out a level: the items after it go inside it", {"*|a", "* *|a1", "* *|a2", "* *|a3"}, 2, 2, out,
        {"*|a", "* *|a1", "*|a2", "* *|a3"}, "1 1 2 1");
    row("out a level, into the list after it", {"*|a", "* *|a1", "* * *|x", "* *|a2"}, 2, 2, out,
        {"*|a", "* *|a1", "* *|x", "* *|a2"}, "1 1 2 3");
    row("out of the list", {"*|a", "*|b", "*|c"}, 1, 1, out, {"*|a", "b", "*|c"}, "1 - 1");
    row("out, with what is inside", {"*|a", "* *|b", "* * *|b1"}, 1, 1, out, {"*|a", "*|b", "* *|b1"}, "1 2 1");

    row("an empty item leaves the list", {"*|a", "*|", "*|c"}, 1, 1, leaveList, {"*|a", "", "*|c"}, "1 - 1");
    row("out of the innermost quote", {"q=A|a", "q=A q=B|b", "q=A q=B|c"}, 1, 1, leaveQuote,
        {"q=A|a", "q=A|b", "q=A q=B|c"}, "- - -");
}

void PostFormattingTest::lineCommands()
{
    QFETCH(QStringList, lines);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(Command, command);
    QFETCH(QStringList, after);
    QFETCH(QString, numbers);
    Lines d(lines);
    const QStringList before = d.lines();
    d.select(first, last);
    command(d.cursor);
    QCOMPARE(d.lines(), after);
    QCOMPARE(d.numbers(), numbers);
    d.document.undo();
    QCOMPARE(d.lines(), before);
}

// Code is its text alone: a look given to it changes nothing, styled text made code loses its
// looks (and shows them no more), the gradient passes it by.
void PostFormattingTest::codeTakesNoLook()
{
    Lines d({"code|x y", "z"});
    d.select(0, 0);
    d.cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    forms::colourAsGradient(d.cursor, {.stops = {0xFF0000, 0x0000FF}});
    QVERIFY(forms::postOf(d.document) == postOfLines({"code|x y", "z"}));
    d.cursor.select(QTextCursor::Document);
    forms::setTextStyle(d.cursor, forms::TextStyle::Bold, true);
    tags::ComposedPost expected = postOfLines({"code|x y", ""});
    expected.appendText("z", {.bold = true});
    QVERIFY(forms::postOf(d.document) == expected);
    for (auto it = d.line(0).begin(); !it.atEnd(); ++it)
        QCOMPARE(it.fragment().charFormat().fontWeight(), int(QFont::Normal));

    // The caret in code: what is typed takes no look; a link's address goes in as text.
    d.cursor.setPosition(1);
    forms::setTextStyle(d.cursor, forms::TextStyle::Italic, true);
    forms::setLink(d.cursor, kWeb);
    QCOMPARE(d.lines().front(), QStringLiteral("code|x") + QString::fromStdString(kWeb.address) + " y");
    QVERIFY(forms::postOf(d.document).items().front() == tags::PostItem(tags::TextRun{"x" + kWeb.address + " y"}));

    d.cursor.setPosition(d.line(1).position());
    forms::toggleCode(d.cursor);
    QVERIFY(forms::postOf(d.document) == postOfLines({"code|x" + QString::fromStdString(kWeb.address) + " y", "code|z"}));
    for (auto it = d.line(1).begin(); !it.atEnd(); ++it)
        QVERIFY(it.fragment().charFormat().fontFixedPitch() && it.fragment().charFormat().fontWeight() == QFont::Normal);
}

// A copy takes the blocks of the lines it holds any of; a selection that ends where a line
// begins holds nothing of that line.
void PostFormattingTest::selectionCarriesItsLines()
{
    Lines d({"q=太郎|ab", "q=太郎 *|cd", "#|ef"});
    d.cursor.setPosition(1);
    d.cursor.setPosition(d.line(1).position() + 1, QTextCursor::KeepAnchor);
    QCOMPARE(linesOf(forms::selectedPost(d.cursor)), (QStringList{"q=太郎|b", "q=太郎 *|c"}));
    d.cursor.setPosition(d.line(1).position());
    d.cursor.setPosition(d.line(2).position(), QTextCursor::KeepAnchor);
    QCOMPARE(linesOf(forms::selectedPost(d.cursor)), (QStringList{"q=太郎 *|cd", ""}));
}

QTEST_MAIN(PostFormattingTest)
#include "tst_postformatting.moc"
