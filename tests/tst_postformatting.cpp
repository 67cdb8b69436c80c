// The post's formatting commands on a text cursor, on a post document alone: what each does to
// a selection and to what is typed next, what the controls are shown, and the gradient over
// grapheme clusters.

#include "forms/post/postdocument.h"
#include "forms/post/postformatting.h"

#include <QTest>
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

QTEST_MAIN(PostFormattingTest)
#include "tst_postformatting.moc"
