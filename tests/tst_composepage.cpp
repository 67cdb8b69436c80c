// The post page, driven as a user drives it: typing, selecting, the format commands, pastes of
// every kind (a long one going in a slice at a time), the copy in each board's markup, the
// source view, a change of board, the history, the Reset menu and the kept forms of the post
// and the history.

#include "forms/boardview.h"
#include "forms/post/composepage.h"
#include "forms/gradientpage.h"
#include "forms/mainwindow.h"
#include "forms/post/postcount.h"
#include "forms/post/postdocument.h"
#include "forms/post/postedit.h"
#include "forms/post/postpicture.h"
#include "settings/boardlist.h"
#include "tags/postreader.h"
#include "tags/postwriter.h"
#include "widgets/platform.h"
#include "postlines.h"
#include "testsupport.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QAbstractItemView>
#include <QImage>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>

using postlines::linesOf;
using testsupport::find;

namespace {

// Keys for ASCII, the input method's commit for the rest, as a Japanese user types.
void typeText(QWidget* field, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(field, c.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(field, &commit);
        }
    }
}

// The built-in boards by their dialect, in the menu's order.
enum BoardIndex { FontHtml, SpanHtml, BBCodePercent, BBCodeLevel, Plain, PhpBB, MyBB, Smf };

struct Page {
    forms::MainWindow form;
    forms::ComposePage* page = nullptr;
    QTextEdit* edit = nullptr;

    Page()
    {
        testsupport::showAndActivate(&form);
        find<QAction>(&form, "ShowComposePage")->trigger();
        page = find<forms::ComposePage>(&form, "ComposePage");
        edit = find<QTextEdit>(&form, "ComposeEdit");
        edit->setFocus(Qt::MouseFocusReason);
    }
    void click(const char* name) { QTest::mouseClick(find<QPushButton>(&form, name), Qt::LeftButton); }
    void selectAll() { QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier); }
    void board(int index) { form.boardList().setCurrentIndex(index); }
    QString copied(int boardIndex)
    {
        board(boardIndex);
        click("ComposeCopy");
        return testsupport::clipboardText();
    }
    QString count() const { return find<QLabel>(&form, "ComposeCount")->text(); }
};

// A command on the selection, as the user gives it.
void command(Page& p, testsupport::ModalScript& modals, const QString& what)
{
    const QString argument = what.section(QLatin1Char(' '), 1);
    const auto answer = [&modals](const QString& text) {
        modals.push([text](QDialog& dialog) {
            static_cast<QInputDialog&>(dialog).setTextValue(text);
            return int(QDialog::Accepted);
        });
    };
    if (what == QLatin1String("bold"))
        QTest::keyClick(p.edit, Qt::Key_B, Qt::ControlModifier);
    else if (what == QLatin1String("italic"))
        QTest::keyClick(p.edit, Qt::Key_I, Qt::ControlModifier);
    else if (what == QLatin1String("underline"))
        QTest::keyClick(p.edit, Qt::Key_U, Qt::ControlModifier);
    else if (what == QLatin1String("strike"))
        p.click("ComposeStrike");
    else if (what == QLatin1String("plain"))
        p.click("ComposePlainText");
    else if (what == QLatin1String("end"))  // the caret to the end, still in what is there
        QTest::keyClick(p.edit, Qt::Key_End, Qt::ControlModifier);
    else if (what.startsWith(QLatin1String("colour"))) {
        modals.acceptColor(QColor(argument));
        p.click("ComposeColor");
    } else if (what.startsWith(QLatin1String("size"))) {
        // Chosen from the open list with the keys.
        auto* sizes = find<QComboBox>(&p.form, "ComposeSize");
        sizes->showPopup();
        sizes->view()->setCurrentIndex(sizes->model()->index(sizes->findText(argument), 0));
        QTest::keyClick(sizes->view(), Qt::Key_Return);
        QCOMPARE(sizes->currentText(), argument);
    } else if (what.startsWith(QLatin1String("link"))) {
        answer(argument);
        p.click("ComposeLink");
    } else if (what.startsWith(QLatin1String("image"))) {
        answer(argument);
        p.click("ComposeImage");
    } else if (what.startsWith(QLatin1String("quote"))) {
        answer(argument);
        p.click("ComposeQuote");
    } else if (what == QLatin1String("code")) {
        p.click("ComposeCode");
    } else if (what == QLatin1String("bullets")) {
        p.click("ComposeBulletList");
    } else if (what == QLatin1String("numbers")) {
        p.click("ComposeNumberList");
    } else if (what == QLatin1String("rule")) {
        p.click("ComposeRule");
    } else if (what.startsWith(QLatin1String("align"))) {
        testsupport::pickFromList(find<QComboBox>(&p.form, "ComposeAlign"), argument);
    }
}

// Lines typed, each after a Return but the first.
void typeLines(Page& p, const QStringList& lines)
{
    for (qsizetype line = 0; line < lines.size(); ++line) {
        if (line > 0)
            QTest::keyClick(p.edit, Qt::Key_Return);
        typeText(p.edit, lines[line]);
    }
}

// The lines from the first to the last selected with the keys; on one line, the caret at its end.
void selectLines(Page& p, int first, int last)
{
    QTest::keyClick(p.edit, Qt::Key_Home, Qt::ControlModifier);
    for (int line = 0; line < first; ++line)
        QTest::keyClick(p.edit, Qt::Key_Down);
    for (int line = first; line < last; ++line)
        QTest::keyClick(p.edit, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(p.edit, Qt::Key_End, last > first ? Qt::ShiftModifier : Qt::NoModifier);
}

QStringList postLines(const Page& p)
{
    return linesOf(p.page->post());
}

// A BBCode post some slices long: on each line bold, red and plain words.
QString longBBCode()
{
    QString text;
    for (int line = 0; line < 3000; ++line)
        text += QStringLiteral("[b]行 %1[/b] plain [color=#ff0000]red[/color] end\n").arg(line);
    return text;
}

}  // namespace

class ComposePageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void cleanup() { QApplication::clipboard()->clear(); }

    void controlsAndCaptions_data();
    void controlsAndCaptions();
    void writtenForEachBoard_data();
    void writtenForEachBoard();
    void pasteReads_data();
    void pasteReads();
    void longPasteGoesInASliceAtATime_data();
    void longPasteGoesInASliceAtATime();
    void longInsertShowsItsProgress();
    void copyInsideComesBackFormatted();
    void refusesPicturesAndFiles();
    void sourceViewRoundTrip();
    void boardSwitchKeepsThePost();
    void previewFollowsThePost_data();
    void previewFollowsThePost();
    void countNamesWhatTheBoardLacks();
    void countIsTheBoardsCount_data();
    void countIsTheBoardsCount();
    void resetIsUndoable();
    void editMenuActsOnThePost();
    void gradientColoursTheSelection();
    void history();
    void keptFormsRoundTrip();
    void sizeOnALineEndAloneIsShown();
    void forumBoards_data();
    void forumBoards();
    void sizesReadBackExactly_data();
    void sizesReadBackExactly();
    void blocksOnEveryBoard();
    void blockCommandsOnTheLines_data();
    void blockCommandsOnTheLines();
    void blockControlsShowTheCaretsLine();
    void listAndQuoteKeys();
    void newLineGoesOnInItsQuote();
    void typedOnARuleGoesAfterIt();
    void deletingThePostLeavesNoBlock_data();
    void deletingThePostLeavesNoBlock();
    void quoteShowsItsBarAndName();
    void listsFollowAnEdit();
    void deepBlocksKeepTheLinesWidth();
};

void ComposePageTest::controlsAndCaptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    const std::pair<const char*, const char*> rows[] = {
        {"ComposeColor", "文字色"}, {"ComposeBold", "太字"}, {"ComposeItalic", "斜体"},
        {"ComposeUnderline", "下線"}, {"ComposeStrike", "取消線"}, {"ComposeLink", "リンク..."},
        {"ComposeImage", "画像..."}, {"ComposeGradient", "グラデーション"},
        {"ComposePlainText", "書式なし"}, {"ComposeSource", "ソース"},
        {"ComposeCopy", "クリップボードへコピー"}, {"ComposeQuote", "引用"}, {"ComposeCode", "コード"},
        {"ComposeBulletList", "箇条書き"}, {"ComposeNumberList", "番号付き"}, {"ComposeRule", "横線"},
    };
    for (const auto& [name, caption] : rows)
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(caption);
}

void ComposePageTest::controlsAndCaptions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    Page p;
    auto* pages = find<QTabWidget>(&p.form, "PageControl1");
    QCOMPARE(pages->currentWidget(), p.page);
    QCOMPARE(pages->tabText(4), QStringLiteral(" 投稿文 "));
    auto* button = find<QPushButton>(&p.form, name.toLatin1());
    QVERIFY(button && button->isVisible());
    QCOMPARE(button->text(), caption);
    QVERIFY(find<QComboBox>(&p.form, "ComposeSize")->isVisible());
    QVERIFY(find<QComboBox>(&p.form, "ComposeHistory")->isVisible());
    QVERIFY(find<QComboBox>(&p.form, "ComposeAlign")->isVisible());
    QVERIFY(!find<QPlainTextEdit>(&p.form, "ComposeSourceEdit")->isVisible());
}

// Typed text with a command on all of it, copied for each board: the exact clipboard text.
void ComposePageTest::writtenForEachBoard_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("written");  // font, span, BBCode %, BBCode 1-7, no tags
    const auto row = [](const char* name, const char* typed, QStringList commands, QStringList written) {
        QTest::newRow(name) << QString::fromUtf8(typed) << commands << written;
    };
    row("typed brackets", "a<b>&c", {},
        {"a&lt;b&gt;&amp;c", "a&lt;b&gt;&amp;c", "a<b>&c", "a<b>&c", "a<b>&c"});
    row("bold", "太字", {"bold"}, {"<b>太字</b>", "<b>太字</b>", "[b]太字[/b]", "[b]太字[/b]", "太字"});
    row("every style", "x", {"bold", "italic", "underline", "strike"},
        {"<b><i><u><strike>x</strike></u></i></b>", "<b><i><u><s>x</s></u></i></b>",
         "[b][i][u][s]x[/s][/u][/i][/b]", "[b][i][u][s]x[/s][/u][/i][/b]", "x"});
    row("colour", "赤", {"colour #ff0000"},
        {"<font color=\"#FF0000\">赤</font>", "<span style=\"color:#FF0000\">赤</span>",
         "[color=#FF0000]赤[/color]", "[color=#FF0000]赤[/color]", "赤"});
    row("size", "big", {"size 24"},
        {"<font size=\"+3\">big</font>", "<span style=\"font-size:200%\">big</span>",
         "[size=200]big[/size]", "[size=6]big[/size]", "big"});
    row("link", "site", {"link http://example.jp/"},
        {"<a href=\"http://example.jp/\">site</a>", "<a href=\"http://example.jp/\">site</a>",
         "[url=http://example.jp/]site[/url]", "[url=http://example.jp/]site[/url]",
         "site http://example.jp/"});
    row("mail link", "me", {"link a@example.jp"},
        {"<a href=\"mailto:a@example.jp\">me</a>", "<a href=\"mailto:a@example.jp\">me</a>",
         "[email=a@example.jp]me[/email]", "[email=a@example.jp]me[/email]", "me a@example.jp"});
    row("image in a link", "go", {"link http://example.jp/", "end", "image http://example.jp/a.png"},
        {"<a href=\"http://example.jp/\">go<img src=\"http://example.jp/a.png\"></a>",
         "<a href=\"http://example.jp/\">go<img src=\"http://example.jp/a.png\"></a>",
         "[url=http://example.jp/]go[img]http://example.jp/a.png[/img][/url]",
         "[url=http://example.jp/]go[img]http://example.jp/a.png[/img][/url]",
         "go http://example.jp/"});
    row("formats removed", "x", {"bold", "colour #0000ff", "link http://e.jp/", "plain"},
        {"x", "x", "x", "x", "x"});
}

void ComposePageTest::writtenForEachBoard()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, commands);
    QFETCH(QStringList, written);
    Page p;
    testsupport::ModalScript modals;
    typeText(p.edit, typed);
    p.selectAll();
    for (const QString& what : commands)
        command(p, modals, what);
    for (int board = FontHtml; board <= Plain; ++board)
        QCOMPARE(p.copied(board), written[board]);
    // The post is the same after all those boards: nothing was written half.
    QCOMPARE(p.copied(FontHtml), written[FontHtml]);
}

// Ctrl+V of what another program copied: plain text in the board's dialect, HTML as a browser
// shows it; Ctrl+Shift+V as typed.
void ComposePageTest::pasteReads_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("asTyped");
    QTest::addColumn<QString>("written");  // on the span HTML board
    QTest::addColumn<QString>("kept");     // what ComposeCount says of tags kept as text

    QTest::newRow("BBCode on a BBCode board") << int(BBCodePercent) << "text/plain"
        << "[b]bold[/b] [color=#ff0000]red[/color]" << false
        << "<b>bold</b> <span style=\"color:#FF0000\">red</span>" << "";
    QTest::newRow("tags the board does not read") << int(BBCodePercent) << "text/plain"
        << "[b]x[/b][blink]q[/blink][spoiler]s" << false
        << "<b>x</b>[blink]q[/blink][spoiler]s" << "そのまま残したタグ 3 個";
    QTest::newRow("BBCode on an HTML board is text") << int(FontHtml) << "text/plain"
        << "[b]x[/b]" << false << "[b]x[/b]" << "";
    QTest::newRow("HTML on an HTML board") << int(FontHtml) << "text/plain"
        << "<b>x</b> &amp;" << false << "<b>x</b> &amp;" << "";
    QTest::newRow("as typed") << int(BBCodePercent) << "text/plain"
        << "[b]x[/b]" << true << "[b]x[/b]" << "";
    QTest::newRow("browser HTML") << int(SpanHtml) << "text/html"
        << "<html><head><title>t</title><style>b{}</style></head><body><script>bad()</script>"
           "<!--StartFragment--><p>One <strong>two</strong> <span style=\"color:#00ff00\">g</span>"
           "<!-- note --></p><div><a href=\"http://e.jp/\">l</a><img src=\"http://e.jp/i.png\">"
           "</div><!--EndFragment--></body></html>" << false
        << "One <b>two</b> <span style=\"color:#00FF00\">g</span>\n"
           "<a href=\"http://e.jp/\">l</a><img src=\"http://e.jp/i.png\">" << "";
    QTest::newRow("office HTML without marks") << int(SpanHtml) << "text/html"
        << "<html><head><meta charset=\"utf-8\"><style>p{}</style></head><body>\n"
           "<p>a\n b</p><p><em>c</em><br>d</p></body></html>" << false
        << "a b\n<i>c</i>\nd" << "";
    QTest::newRow("office HTML with font elements") << int(SpanHtml) << "text/html"
        << "<body><p><font face=\"Arial\" color=\"#ff0000\" size=\"4\">赤</font> "
           "<FONT SIZE=2>small</FONT></p></body>" << false
        << "<span style=\"color:#FF0000\">赤</span> small" << "";
}

void ComposePageTest::pasteReads()
{
    QFETCH(int, board);
    QFETCH(QString, format);
    QFETCH(QString, data);
    QFETCH(bool, asTyped);
    QFETCH(QString, written);
    QFETCH(QString, kept);
    Page p;
    p.board(board);
    auto* clip = new QMimeData;
    if (format == QLatin1String("text/html")) {
        clip->setHtml(data);
        clip->setText(QStringLiteral("plain words"));
    } else {
        clip->setText(data);
    }
    QApplication::clipboard()->setMimeData(clip);
    QTest::keyClick(p.edit, Qt::Key_V, asTyped ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
    if (kept.isEmpty())
        QVERIFY2(!p.count().contains(QStringLiteral("そのまま残したタグ")), qPrintable(p.count()));
    else
        QVERIFY2(p.count().contains(kept), qPrintable(p.count()));
    QCOMPARE(p.copied(SpanHtml), written);
}

void ComposePageTest::longPasteGoesInASliceAtATime_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("after");  // the post after "before ", {paste} the paste
    QTest::newRow("left to go in") << QString() << QStringLiteral("{paste}");
    QTest::newRow("a key typed") << QStringLiteral("key") << QStringLiteral("{paste}x");
    QTest::newRow("undone") << QStringLiteral("undo") << QString();
    QTest::newRow("pasted again from the Edit menu") << QStringLiteral("menu paste") << QStringLiteral("{paste}{paste}");
    QTest::newRow("copied") << QStringLiteral("copy") << QStringLiteral("{paste}");
    QTest::newRow("shown as source") << QStringLiteral("source") << QStringLiteral("{paste}");
    QTest::newRow("the board changed") << QStringLiteral("board") << QStringLiteral("{paste}");
}

// A long paste goes in a slice at a time; whatever the user does meanwhile puts the rest in
// first, so that it behaves as a paste done at once, undone as one step.
void ComposePageTest::longPasteGoesInASliceAtATime()
{
    QFETCH(QString, meanwhile);
    QFETCH(QString, after);
    Page p;
    p.board(BBCodePercent);
    const tags::Board board = p.form.boardList().current();
    typeText(p.edit, QStringLiteral("before "));
    const QString pasted = longBBCode();
    const QString expected = testsupport::rewritten(QStringLiteral("before ") + after.replace(QLatin1String("{paste}"), pasted), board);
    testsupport::setClipboardText(pasted);
    QTest::keyClick(p.edit, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(p.page->inserting());
    QVERIFY(p.edit->toPlainText().size() < QStringLiteral("before ").size() + pasted.size() / 2);

    if (meanwhile == QLatin1String("key")) {
        QTest::keyClick(p.edit, Qt::Key_X);
    } else if (meanwhile == QLatin1String("undo")) {
        QTest::keyClick(p.edit, Qt::Key_Z, Qt::ControlModifier);
    } else if (meanwhile == QLatin1String("menu paste")) {
        find<QAction>(&p.form, "Paste1")->trigger();
    } else if (meanwhile == QLatin1String("copy")) {
        p.click("ComposeCopy");
        QCOMPARE(testsupport::clipboardText(), expected);
    } else if (meanwhile == QLatin1String("source")) {
        p.click("ComposeSource");
        QCOMPARE(find<QPlainTextEdit>(&p.form, "ComposeSourceEdit")->toPlainText(), expected);
        p.click("ComposeSource");
    } else if (meanwhile == QLatin1String("board")) {
        p.board(FontHtml);
        p.board(BBCodePercent);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!p.page->inserting(), 60'000);
    QCOMPARE(p.copied(BBCodePercent), expected);
    QVERIFY2(p.count().startsWith(QStringLiteral("%1 文字").arg(expected.size())), qPrintable(p.count()));
}

// A paste that takes more than a second shows how far it has gone, in the count's place,
// until all of it is in.
void ComposePageTest::longInsertShowsItsProgress()
{
    std::vector<int> shown;  // the bar's value after each slice while it shows
    Page p;
    auto* edit = qobject_cast<forms::PostEdit*>(p.edit);
    auto* progress = find<QProgressBar>(&p.form, "ComposeProgress");
    auto* count = find<QLabel>(&p.form, "ComposeCount");
    connect(edit, &forms::PostEdit::insertProgress, edit, [&] {
        if (progress->isVisible())
            shown.push_back(progress->value());
    });
    testsupport::setClipboardText(longBBCode());
    QTest::keyClick(p.edit, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(p.page->inserting());
    QVERIFY(progress->isHidden());  // not within the first second
    QTest::qSleep(1100);            // the window held, as on a slow machine
    QTRY_VERIFY_WITH_TIMEOUT(!p.page->inserting(), 60'000);
    QVERIFY(!shown.empty());
    QVERIFY(std::is_sorted(shown.begin(), shown.end()));
    QVERIFY(shown.front() > 0 && shown.back() < progress->maximum());
    QCOMPARE(progress->format(), QStringLiteral("貼り付けています… %p%"));
    QVERIFY(progress->isHidden());
    QVERIFY(count->isVisible());
}

// A cut or copy inside the editor gives plain text, clean HTML and the post itself; pasting it
// back gives the same formatted text.
void ComposePageTest::copyInsideComesBackFormatted()
{
    Page p;
    testsupport::ModalScript modals;
    typeText(p.edit, QStringLiteral("one two"));
    p.selectAll();
    command(p, modals, QStringLiteral("bold"));
    command(p, modals, QStringLiteral("link http://e.jp/"));
    QTest::keyClick(p.edit, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QCOMPARE(copied->text(), QStringLiteral("one two"));
    QCOMPARE(copied->html(), QStringLiteral("<a href=\"http://e.jp/\"><b>one two</b></a>"));
    QTest::keyClick(p.edit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(p.edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(p.copied(BBCodePercent), QStringLiteral("[url=http://e.jp/][b]one twoone two[/b][/url]"));
    // Cut leaves nothing; the paste puts it all back.
    p.selectAll();
    QTest::keyClick(p.edit, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(p.edit->toPlainText().isEmpty());
    QTest::keyClick(p.edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(p.copied(BBCodePercent), QStringLiteral("[url=http://e.jp/][b]one twoone two[/b][/url]"));
}

void ComposePageTest::refusesPicturesAndFiles()
{
    const std::function<QMimeData*()> offers[] = {
        [] {
            auto* data = new QMimeData;
            data->setImageData(QImage(4, 4, QImage::Format_RGB32));
            return data;
        },
        [] {
            auto* data = new QMimeData;
            data->setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.png"))});
            return data;
        },
    };
    for (const auto& offer : offers) {
        Page p;
        typeText(p.edit, QStringLiteral("kept"));
        QApplication::clipboard()->setMimeData(offer());
        QTest::keyClick(p.edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(p.edit->toPlainText(), QStringLiteral("kept"));
        QVERIFY2(p.count().contains(QStringLiteral("画像やファイルは貼り付けられません")), qPrintable(p.count()));
    }
}

// Visual -> source -> visual leaves the post as it was, under every board that writes it all;
// what is typed in the source is read as the board reads it.
void ComposePageTest::sourceViewRoundTrip()
{
    Page p;
    testsupport::ModalScript modals;
    typeText(p.edit, QStringLiteral("a<b> "));
    p.selectAll();
    command(p, modals, QStringLiteral("colour #123456"));
    QTest::keyClick(p.edit, Qt::Key_End, Qt::ControlModifier);
    command(p, modals, QStringLiteral("bold"));
    typeText(p.edit, QStringLiteral("bold"));
    const tags::ComposedPost before = p.page->post();
    auto* source = find<QPlainTextEdit>(&p.form, "ComposeSourceEdit");
    for (const int board : {FontHtml, SpanHtml, BBCodePercent, BBCodeLevel}) {
        p.board(board);
        p.click("ComposeSource");
        QVERIFY(source->isVisible() && !p.edit->isVisible());
        QCOMPARE(source->toPlainText(), p.page->markup());
        QCOMPARE(source->toPlainText(),
                 QString::fromStdString(tags::writeComposedPost(before, p.form.boardList().current()).text));
        p.click("ComposeSource");
        QVERIFY(!source->isVisible() && p.edit->isVisible());
        QCOMPARE(p.page->post(), before);
    }
    p.board(BBCodePercent);
    p.click("ComposeSource");
    QTest::keyClick(source, Qt::Key_End, Qt::ControlModifier);
    typeText(source, QStringLiteral("[i]x[/i][blink]"));
    p.click("ComposeSource");
    QVERIFY2(p.count().contains(QStringLiteral("そのまま残したタグ 1 個")), qPrintable(p.count()));
    QCOMPARE(p.copied(SpanHtml), QStringLiteral("<span style=\"color:#123456\">a&lt;b&gt; <b>bold</b></span><i>x</i>[blink]"));
}

// The post stays through a change of board; shown as source, the source is written again.
// Typed with the preview open: the post's section shows it as the board does, its count at
// each key, and both follow a change of board.
void ComposePageTest::previewFollowsThePost_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<bool>("bold");  // the board shows the bold
    QTest::addColumn<QString>("count");  // after "太字x" in bold, then a line of plain "y"
    QTest::addColumn<QString>("countAfter");
    QTest::newRow("font HTML") << int(FontHtml) << true << "10 文字 / 12 バイト / 1 行"
                               << "12 文字 / 15 バイト / 2 行";
    QTest::newRow("BBCode") << int(BBCodeLevel) << true << "10 文字 / 14 バイト / 1 行"
                            << "12 文字 / 17 バイト / 2 行";  // UTF-8
    // The no-tags board counts a line break as its " <br> ".
    QTest::newRow("no tags") << int(Plain) << false << "3 文字 / 5 バイト / 1 行"
                             << "5 文字 / 12 バイト / 2 行";
}

void ComposePageTest::previewFollowsThePost()
{
    QFETCH(int, board);
    QFETCH(bool, bold);
    QFETCH(QString, count);
    QFETCH(QString, countAfter);
    Page p;
    p.board(board);
    find<QAction>(&p.form, "ShowPreview")->trigger();
    auto* view = find<forms::BoardView>(&p.form, "PreviewPost");
    QVERIFY(view && view->isVisible());
    const auto postCount = [&p] { return find<QLabel>(&p.form, "PreviewPostCount")->text(); };
    QCOMPARE(postCount(), QStringLiteral("0 文字 / 0 バイト / 0 行"));

    p.edit->activateWindow();
    p.edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(p.edit, Qt::Key_B, Qt::ControlModifier);
    typeText(p.edit, QStringLiteral("太字x"));
    QCOMPARE(postCount(), count);  // at each key, not after a pause
    QCOMPARE(view->document()->toPlainText(), QStringLiteral("太字x"));
    QCOMPARE(testsupport::formatOf(*view->document(), QStringLiteral("x")).fontWeight() >= QFont::Bold, bold);

    QTest::keyClick(p.edit, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(p.edit, Qt::Key_Return);
    typeText(p.edit, QStringLiteral("y"));
    QCOMPARE(postCount(), countAfter);
    QCOMPARE(testsupport::formatOf(*view->document(), QStringLiteral("y")).fontWeight() >= QFont::Bold, false);

    // Another board: the same post in its markup, counted as it counts.
    p.board(board == Plain ? FontHtml : Plain);
    QCOMPARE(testsupport::formatOf(*view->document(), QStringLiteral("x")).fontWeight() >= QFont::Bold,
             board == Plain);
    QCOMPARE(postCount(), board == Plain ? QStringLiteral("12 文字 / 15 バイト / 2 行")
                                         : QStringLiteral("5 文字 / 12 バイト / 2 行"));
    // The other sections keep to their own texts.
    QCOMPARE(find<QLabel>(&p.form, "PreviewEditAreaCount")->text(), QStringLiteral("0 文字 / 0 バイト / 0 行"));
}

void ComposePageTest::boardSwitchKeepsThePost()
{
    Page p;
    testsupport::ModalScript modals;
    typeText(p.edit, QStringLiteral("x"));
    p.selectAll();
    command(p, modals, QStringLiteral("bold"));
    p.board(BBCodeLevel);
    p.click("ComposeSource");
    auto* source = find<QPlainTextEdit>(&p.form, "ComposeSourceEdit");
    QCOMPARE(source->toPlainText(), QStringLiteral("[b]x[/b]"));
    p.board(FontHtml);
    QCOMPARE(source->toPlainText(), QStringLiteral("<b>x</b>"));
    // A change of the board's limits leaves what the user typed as typed.
    source->selectAll();
    typeText(source, QStringLiteral("<B>x"));
    p.form.boardList().setLimits(FontHtml, 1500, 20);
    QCOMPARE(source->toPlainText(), QStringLiteral("<B>x"));
    p.board(Plain);
    QCOMPARE(source->toPlainText(), QStringLiteral("x"));  // what it cannot show is left out
    p.click("ComposeSource");
    p.board(SpanHtml);
    // Written for the board without tags, the bold is gone from the post: the source said so.
    QCOMPARE(p.copied(SpanHtml), QStringLiteral("x"));
}

void ComposePageTest::countNamesWhatTheBoardLacks()
{
    Page p;
    testsupport::ModalScript modals;
    typeText(p.edit, QStringLiteral("[b]x"));
    // Too short for MyBB, which refuses it: red and named.
    p.board(MyBB);
    QVERIFY2(p.count().contains(QStringLiteral("5 文字より短い投稿を受け付けません")), qPrintable(p.count()));
    QVERIFY(find<QLabel>(&p.form, "ComposeCount")->property("overLimit").toBool());
    p.board(BBCodePercent);
    QVERIFY(!find<QLabel>(&p.form, "ComposeCount")->property("overLimit").toBool());
    QVERIFY2(p.count().contains(QStringLiteral("入力のまま")), qPrintable(p.count()));
    p.selectAll();
    command(p, modals, QStringLiteral("italic"));
    command(p, modals, QStringLiteral("colour #ff0000"));
    p.board(Plain);
    QVERIFY2(p.count().contains(QStringLiteral("文字色、斜体")), qPrintable(p.count()));
    QVERIFY2(p.count().startsWith(QStringLiteral("4 文字 / 4 バイト / 1 行")), qPrintable(p.count()));
    // A character the board's encoding lacks, with what goes in its place, as the preview says.
    typeText(p.edit, QStringLiteral("😀"));
    QVERIFY2(p.count().contains(QStringLiteral("にない文字: 😀 → &#")), qPrintable(p.count()));
    // Over the limit of the board, red and named.
    p.board(FontHtml);
    QTest::keyClick(p.edit, Qt::Key_End, Qt::ControlModifier);
    for (int line = 0; line < 40; ++line)
        QTest::keyClick(p.edit, Qt::Key_Return);
    QVERIFY2(p.count().contains(QStringLiteral("行数が上限を超えています")), qPrintable(p.count()));
}

void ComposePageTest::countIsTheBoardsCount_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<QString>("text");  // the post, a run of plain text
    QTest::addColumn<bool>("strike");
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("overLimit");

    // 15,000 characters that phpBB counts as its 60,000.
    const QString marks = QStringLiteral("&<>\"").repeated(3000) + QStringLiteral("a").repeated(3000);
    QTest::newRow("phpBB: at the limit")
        << int(PhpBB) << marks << false
        << "15000 文字（& < > \" を数文字と数えて 60000 文字） / 15000 バイト / 1 行（上限 60000 文字）" << false;
    QTest::newRow("phpBB: one past")
        << int(PhpBB) << marks + "a" << false
        << "15001 文字（& < > \" を数文字と数えて 60001 文字） / 15001 バイト / 1 行（上限 60000 文字）\n"
           "文字数が上限を超えています" << true;
    QTest::newRow("phpBB: a strike it cannot write")
        << int(PhpBB) << "消した" << true
        << "3 文字 / 9 バイト / 1 行（上限 60000 文字）\nこの掲示板で書けないもの（書かずにおきます）: 取消線"
        << false;
    const QString japanese = QStringLiteral("あ").repeated(21845);  // 65,535 bytes
    QTest::newRow("MyBB: at the limit")
        << int(MyBB) << japanese << false << "21845 文字 / 65535 バイト / 1 行（上限 65535 バイト / なし 行）" << false;
    QTest::newRow("MyBB: one byte past")
        << int(MyBB) << japanese + "a" << false
        << "21846 文字 / 65536 バイト / 1 行（上限 65535 バイト / なし 行）\nバイト数が上限を超えています" << true;
    QTest::newRow("MyBB: four characters, too short")
        << int(MyBB) << "abcd" << false
        << "4 文字 / 4 バイト / 1 行（上限 65535 バイト / なし 行）\n"
           "この掲示板は 5 文字より短い投稿を受け付けません（先頭と末尾の空白は数えません）" << true;
    QTest::newRow("MyBB: five, blanks off its ends")
        << int(MyBB) << "\u3000abcde " << false
        << "7 文字 / 9 バイト / 1 行（上限 65535 バイト / なし 行）\n"
           "MyBB は投稿の先頭と末尾の空白（全角空白も）を取り除きます" << false;
    QTest::newRow("MyBB: a reference shown as its character")
        << int(MyBB) << "&#12354; です。" << false
        << "12 文字 / 18 バイト / 1 行（上限 65535 バイト / なし 行）\n"
           "MyBB は入力された「&#12354;」のような文字参照を、その文字として表示します" << false;
    QTest::newRow("MyBB: empty, nothing to warn of")
        << int(MyBB) << "" << false << "0 文字 / 0 バイト / 0 行（上限 65535 バイト / なし 行）" << false;
    const QString emoji = QStringLiteral("😀").repeated(20000);  // 80,000 bytes
    const QString astral = QStringLiteral("SMF は U+FFFF を超える文字（絵文字など）を文字参照として保存します");
    QTest::newRow("SMF: at the limit")
        << int(Smf) << emoji << false << "20000 文字 / 80000 バイト / 1 行（上限 20000 文字）\n" + astral << false;
    QTest::newRow("SMF: one past")
        << int(Smf) << emoji + "😀" << false
        << "20001 文字 / 80004 バイト / 1 行（上限 20000 文字）\n文字数が上限を超えています\n" + astral << true;
    QTest::newRow("SMF: a joiner between emoji")
        << int(Smf) << "👨\u200D👩" << false
        << "3 文字 / 11 バイト / 1 行（上限 20000 文字）\n" + astral +
               "\nSMF では、絵文字をつなぐ結合子（U+200D）が文字化けの記号（U+FFFD）に置き換わります"
        << false;
    QTest::newRow("font HTML: as before")
        << int(FontHtml) << "&abc" << false << "8 文字 / 8 バイト / 1 行（上限 2048 バイト / 32 行）" << false;
}

// The count of the post written for the board, as the post page shows it.
void ComposePageTest::countIsTheBoardsCount()
{
    QFETCH(int, board);
    QFETCH(QString, text);
    QFETCH(bool, strike);
    QFETCH(QString, count);
    QFETCH(bool, overLimit);
    tags::ComposedPost post;
    tags::RunStyle style;
    style.strike = strike;
    post.appendText(text.toStdString(), style);
    const forms::PostCount shown =
        forms::postCount(forms::PostPicture::ofPost(std::move(post), tags::builtInBoards()[std::size_t(board)]), {});
    QCOMPARE(shown.text, count);
    QCOMPARE(shown.overLimit, overLimit);
}

void ComposePageTest::resetIsUndoable()
{
    Page p;
    testsupport::ModalScript modals;
    typeText(p.edit, QStringLiteral("keep me"));
    p.selectAll();
    command(p, modals, QStringLiteral("bold"));
    find<QAction>(&p.form, "N3")->trigger();
    QVERIFY(p.edit->toPlainText().isEmpty());
    p.edit->setFocus();
    QTest::keyClick(p.edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(p.copied(FontHtml), QStringLiteral("<b>keep me</b>"));
    // Undo also takes a format back.
    QTest::keyClick(p.edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(p.copied(FontHtml), QStringLiteral("keep me"));
}

void ComposePageTest::editMenuActsOnThePost()
{
    Page p;
    testsupport::ModalScript modals;
    typeText(p.edit, QStringLiteral("menu"));
    p.selectAll();
    command(p, modals, QStringLiteral("italic"));
    QCOMPARE(p.form.focusedFieldNumber(), widgets::fieldNumberOf(p.edit));
    find<QAction>(&p.form, "Copy1")->trigger();
    QCOMPARE(testsupport::clipboardText(), QStringLiteral("menu"));
    find<QAction>(&p.form, "Delete1")->trigger();
    QVERIFY(p.edit->toPlainText().isEmpty());
    find<QAction>(&p.form, "Paste1")->trigger();
    QCOMPARE(p.copied(FontHtml), QStringLiteral("<i>menu</i>"));
    p.click("ComposeSource");
    auto* source = find<QPlainTextEdit>(&p.form, "ComposeSourceEdit");
    source->setFocus(Qt::MouseFocusReason);
    QCOMPARE(p.form.focusedFieldNumber(), widgets::fieldNumberOf(source));
    QVERIFY(widgets::fieldNumberOf(source) != widgets::fieldNumberOf(p.edit));
    source->selectAll();
    find<QAction>(&p.form, "Cut1")->trigger();
    QCOMPARE(testsupport::clipboardText(), QStringLiteral("<i>menu</i>"));
}

// The gradient page's stops over the selection's characters, a "<" one of them.
void ComposePageTest::gradientColoursTheSelection()
{
    Page p;
    typeText(p.edit, QStringLiteral("a<c"));
    p.selectAll();
    p.click("ComposeGradient");
    const tags::ComposedPost post = p.page->post();
    QCOMPARE(post.items().size(), std::size_t(3));
    std::vector<std::uint32_t> colours;
    for (const tags::PostItem& item : post.items())
        colours.push_back(*std::get<tags::TextRun>(item).style.color);
    auto* gradient = find<forms::GradientPage>(&p.form, "GradientPage");
    QCOMPARE(colours.front(), gradient->stops().front() & 0xFFFFFFu);
    QCOMPARE(colours.back(), gradient->stops().back() & 0xFFFFFFu);
    QCOMPARE(std::get<tags::TextRun>(post.items()[1]).text, std::string("<"));
    QVERIFY(p.edit->textCursor().hasSelection());  // the selection is kept
}

// Each copy goes into the history, newest first; choosing one opens it, the post being
// written going into the history first.
void ComposePageTest::history()
{
    Page p;
    auto* history = find<QComboBox>(&p.form, "ComposeHistory");
    for (const char* text : {"first", "second"}) {
        p.selectAll();
        typeText(p.edit, QString::fromLatin1(text));
        p.click("ComposeCopy");
    }
    QCOMPARE(history->count(), 2);
    QVERIFY(history->itemText(0).endsWith(QStringLiteral("  second")));
    QVERIFY(history->itemText(1).endsWith(QStringLiteral("  first")));
    p.selectAll();
    typeText(p.edit, QStringLiteral("third, never copied but not lost"));
    testsupport::pickFromList(history, history->itemText(1));
    QCOMPARE(p.edit->toPlainText(), QStringLiteral("first"));
    QCOMPARE(history->count(), 3);
    QVERIFY(history->itemText(0).endsWith(QStringLiteral("  third, never copied ")));
    // Twenty at most.
    for (int copy = 0; copy < 25; ++copy) {
        p.selectAll();
        typeText(p.edit, QString::number(copy));
        p.click("ComposeCopy");
    }
    QCOMPARE(history->count(), 20);
    QVERIFY(history->itemText(0).endsWith(QStringLiteral("  24")));
}

// What the keeping of files writes and reads back: the post in its view, and the history.
void ComposePageTest::keptFormsRoundTrip()
{
    QByteArray keptPost;
    QByteArray keptHistory;
    tags::ComposedPost post;
    {
        Page p;
        testsupport::ModalScript modals;
        typeText(p.edit, QStringLiteral("kept <post>"));
        p.selectAll();
        command(p, modals, QStringLiteral("size 18"));
        command(p, modals, QStringLiteral("link http://e.jp/"));
        p.click("ComposeCopy");
        QSignalSpy postChanged(p.page, &forms::ComposePage::postChanged);
        p.click("ComposeSource");
        QVERIFY(!postChanged.isEmpty());
        post = p.page->post();
        keptPost = p.page->keptPost();
        keptHistory = p.page->keptHistory();
    }
    Page p;
    QSignalSpy historyChanged(p.page, &forms::ComposePage::keptHistoryChanged);
    for (const QByteArray& unreadable : {QByteArray(), QByteArray("{"), QByteArray("{\"kind\":\"other\"}"),
                                         keptHistory}) {
        QVERIFY(!p.page->restoreKept(unreadable));
        QVERIFY(!p.page->restoreHistory(unreadable == keptHistory ? keptPost : unreadable));
    }
    QVERIFY(p.edit->toPlainText().isEmpty());
    QVERIFY(p.page->restoreKept(keptPost));
    QVERIFY(p.page->restoreHistory(keptHistory));
    QVERIFY(find<QPlainTextEdit>(&p.form, "ComposeSourceEdit")->isVisible());
    QCOMPARE(p.page->post(), post);
    QCOMPARE(find<QComboBox>(&p.form, "ComposeHistory")->count(), 1);
    QCOMPARE(p.page->keptPost(), keptPost);
    QCOMPARE(p.page->keptHistory(), keptHistory);
    QCOMPARE(historyChanged.count(), 0);
    // A kept post given before the page is first shown opens when it is.
    forms::MainWindow fresh;
    auto* page = find<forms::ComposePage>(&fresh, "ComposePage");
    QVERIFY(!page->isBuilt());
    QVERIFY(page->restoreKept(keptPost));
    page->ensureBuilt();
    QCOMPARE(page->post(), post);
    p.page->showKeepingFault(QStringLiteral("投稿文を保存できません"));
    QVERIFY(p.count().contains(QStringLiteral("投稿文を保存できません")));
}

// A selection that holds only a line end has no look of its own to take: the size picked is
// shown all the same, and the post does not change.
void ComposePageTest::sizeOnALineEndAloneIsShown()
{
    Page p;
    testsupport::ModalScript modals;
    typeText(p.edit, QStringLiteral("a"));
    QTest::keyClick(p.edit, Qt::Key_Return);
    QTest::keyClick(p.edit, Qt::Key_Left, Qt::ShiftModifier);
    QVERIFY(p.edit->textCursor().hasSelection());
    command(p, modals, QStringLiteral("size 18"));
    QCOMPARE(find<QComboBox>(&p.form, "ComposeSize")->currentText(), QStringLiteral("18"));
    QCOMPARE(p.copied(FontHtml), QStringLiteral("a\n"));
}

// On each forum, every size of its list typed in turn, a strike, an image, a link and a mail
// link: the clipboard text as the forum reads it, and what it will not show named.
void ComposePageTest::forumBoards_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<QStringList>("sizes");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("strikeNamed");
    const QString rest = QStringLiteral("[img]i.png[/img][url=http://x/]http://x/[/url][email=me@x.jp]me@x.jp[/email]");
    QTest::newRow("phpBB") << int(PhpBB) << QStringList{"50%", "85%", "100%", "150%", "200%"}
                           << "[size=50]50%[/size][size=85]85%[/size]100%[size=150]150%[/size][size=200]200%[/size]s" + rest
                           << true;
    QTest::newRow("MyBB") << int(MyBB)
                          << QStringList{"xx-small", "x-small", "small", "medium", "large", "x-large", "xx-large"}
                          << "[size=xx-small]xx-small[/size][size=x-small]x-small[/size][size=small]small[/size]"
                             "[size=medium]medium[/size][size=large]large[/size][size=x-large]x-large[/size]"
                             "[size=xx-large]xx-large[/size][s]s[/s]" + rest
                          << false;
    QTest::newRow("SMF") << int(Smf) << QStringList{"1", "2", "3", "4", "5", "6", "7"}
                         << "[size=1]1[/size][size=2]2[/size][size=3]3[/size][size=4]4[/size][size=5]5[/size]"
                            "[size=6]6[/size][size=7]7[/size][s]s[/s]" + rest
                         << false;
}

void ComposePageTest::forumBoards()
{
    QFETCH(int, board);
    QFETCH(QStringList, sizes);
    QFETCH(QString, written);
    QFETCH(bool, strikeNamed);
    Page p;
    testsupport::ModalScript modals;
    p.board(board);
    auto* sizeList = find<QComboBox>(&p.form, "ComposeSize");
    QStringList listed;
    for (int item = 0; item < sizeList->count(); ++item)
        listed << sizeList->itemText(item);
    QCOMPARE(listed, sizes);
    for (const QString& size : sizes) {
        command(p, modals, "size " + size);
        typeText(p.edit, size);
    }
    command(p, modals, QStringLiteral("plain"));
    p.click("ComposeStrike");
    typeText(p.edit, QStringLiteral("s"));
    p.click("ComposeStrike");
    command(p, modals, QStringLiteral("image i.png"));
    command(p, modals, QStringLiteral("link http://x/"));
    command(p, modals, QStringLiteral("link me@x.jp"));
    QCOMPARE(p.copied(board), written);
    QCOMPARE(p.count().contains(QStringLiteral("取消線")), strikeNamed);
    // The style buttons stay on for every board: the board decides what is written.
    QVERIFY(find<QPushButton>(&p.form, "ComposeStrike")->isEnabled());
}

// A size pasted as a board's markup is kept as that board gave it, and shown on the size list
// where the list has it.
void ComposePageTest::sizesReadBackExactly_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("shownSize");
    QTest::newRow("85 % on phpBB") << int(PhpBB) << "[size=85]x[/size]" << "85%";
    QTest::newRow("85 % on the percent board") << int(BBCodePercent) << "[size=85]x[/size]" << "9";
    QTest::newRow("5 % on the percent board") << int(BBCodePercent) << "[size=5]x[/size]" << "7";
    QTest::newRow("13 px on the span board") << int(SpanHtml) << "<span style=\"font-size:13px\">x</span>" << "9";
    QTest::newRow("5 pt on MyBB") << int(MyBB) << "[size=5]x[/size]" << "xx-small";
    QTest::newRow("12 pt on SMF") << int(Smf) << "[size=12pt]x[/size]" << "2";
}

void ComposePageTest::sizesReadBackExactly()
{
    QFETCH(int, board);
    QFETCH(QString, markup);
    QFETCH(QString, shownSize);
    Page p;
    p.board(board);
    QApplication::clipboard()->setText(markup);
    QTest::keyClick(p.edit, Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(p.copied(board), markup);
    QTest::keyClick(p.edit, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(p.edit, Qt::Key_Right);
    QCOMPARE(find<QComboBox>(&p.form, "ComposeSize")->currentText(), shownSize);
}

// Lines typed, some of them selected, the block commands given with the buttons: the post's
// lines after them (tests/postlines.h), and each command one step of undo.
// A quote by a name holding a list, code with two spaces and a [b] in it, a centred line and
// a rule, made with the page's buttons: copied for each board as the board writes them, and
// pasted back on that board, read as the post it was.
void ComposePageTest::blocksOnEveryBoard()
{
    Page p;
    testsupport::ModalScript modals;
    typeLines(p, {"一", "二", "a  [b]b", "中央", "後"});
    selectLines(p, 0, 1);
    command(p, modals, QStringLiteral("bullets"));
    command(p, modals, QStringLiteral("quote 太郎"));
    selectLines(p, 2, 2);
    command(p, modals, QStringLiteral("code"));
    selectLines(p, 3, 3);
    command(p, modals, QStringLiteral("align 中央"));
    command(p, modals, QStringLiteral("rule"));
    const QStringList written{
        "<blockquote>太郎:\n<ul><li>一</li><li>二</li></ul></blockquote><pre>a  [b]b</pre>"
        "<div align=\"center\">中央</div><hr>後",
        "<blockquote>太郎:\n<ul><li>一</li><li>二</li></ul></blockquote><pre>a  [b]b</pre>"
        "<div style=\"text-align:center\">中央</div><hr>後",
        "[quote=太郎][list][*]一[*]二[/list][/quote]\n[code]a  [b]b[/code]\n[center]中央[/center]\n[hr]\n後",
        "[quote=太郎][list][*]一[*]二[/list][/quote]\n[code]a  [b]b[/code]\n[center]中央[/center]\n[hr]\n後",
        "> 太郎:\n> \u30fb一\n> \u30fb二\na  [b]b\n中央\n後",
        "[quote=\"太郎\"][list][*]一[*]二[/list][/quote]\n[code]a  [b]b[/code]\n中央\n後",
        "[quote=\"太郎\"][list][*]一[*]二[/list][/quote]\n[code]a  [b]b[/code]\n[align=center]中央[/align]\n[hr]\n後",
        "[quote author=太郎][list][li]一[/li][li]二[/li][/list][/quote]\n[code]a  [b]b[/code]\n[center]中央[/center]\n[hr]\n後",
    };
    for (int board = FontHtml; board <= Smf; ++board)
        QCOMPARE(p.copied(board), written[board]);
    // Read back on each board that has a place for all of it, the same post is written again.
    for (const int board : {int(BBCodePercent), int(BBCodeLevel), int(MyBB), int(Smf)}) {
        p.board(board);
        p.selectAll();
        QApplication::clipboard()->setText(written[board]);
        QTest::keyClick(p.edit, Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(p.copied(board), written[board]);
    }
}

void ComposePageTest::blockCommandsOnTheLines_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("a named quote") << QStringList{"a", "b", "c"} << 0 << 1 << QStringList{"quote 太郎"}
                                   << QStringList{"q=太郎|a", "q=太郎|b", "c"};
    QTest::newRow("a quote of no one's") << QStringList{"a"} << 0 << 0 << QStringList{"quote "} << QStringList{"q|a"};
    QTest::newRow("a list in a quote, then numbered") << QStringList{"a", "b"} << 0 << 1
                                                      << QStringList{"quote 太郎", "bullets", "numbers"}
                                                      << QStringList{"q=太郎 #|a", "q=太郎 #|b"};
    QTest::newRow("bullets twice") << QStringList{"a"} << 0 << 0 << QStringList{"bullets", "bullets"} << QStringList{"a"};
    QTest::newRow("code with its spaces") << QStringList{"  x  [b]y<i>"} << 0 << 0 << QStringList{"code"}
                                          << QStringList{"code|  x  [b]y<i>"};
    QTest::newRow("a centred line") << QStringList{"a", "b"} << 1 << 1 << QStringList{"align 中央"}
                                    << QStringList{"a", "centre|b"};
    QTest::newRow("a rule after the caret's line") << QStringList{"a", "b"} << 0 << 0 << QStringList{"rule"}
                                                   << QStringList{"a", "rule|", "b"};
}

void ComposePageTest::blockCommandsOnTheLines()
{
    QFETCH(QStringList, typed);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QStringList, commands);
    QFETCH(QStringList, after);
    Page p;
    testsupport::ModalScript modals;
    typeLines(p, typed);
    selectLines(p, first, last);
    for (const QString& what : commands)
        command(p, modals, what);
    QCOMPARE(postLines(p), after);
    for (qsizetype step = 0; step < commands.size(); ++step)
        QTest::keyClick(p.edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(postLines(p), typed);
}

// The code and list buttons are checked, and the alignment shown, as the caret's line is; a
// quote asked for and cancelled makes none. The buttons serve every board, but wait for the
// visual view.
void ComposePageTest::blockControlsShowTheCaretsLine()
{
    Page p;
    testsupport::ModalScript modals;
    auto* align = find<QComboBox>(&p.form, "ComposeAlign");
    QCOMPARE(align->count(), 3);
    QCOMPARE((QStringList{align->itemText(0), align->itemText(1), align->itemText(2)}),
             (QStringList{"左寄せ", "中央", "右寄せ"}));
    typeLines(p, {"a", "b", "c", "d"});
    const std::pair<int, QStringList> lineCommands[] = {
        {0, {"code"}}, {1, {"bullets"}}, {2, {"numbers", "align 中央"}}, {3, {"align 右寄せ"}}};
    for (const auto& [line, commands] : lineCommands) {
        selectLines(p, line, line);
        for (const QString& what : commands)
            command(p, modals, what);
    }
    modals.cancel();
    p.click("ComposeQuote");
    QCOMPARE(postLines(p), (QStringList{"code|a", "*|b", "# centre|c", "right|d"}));

    const auto shown = [&p, align] {
        QString state;
        for (const char* name : {"ComposeCode", "ComposeBulletList", "ComposeNumberList"})
            state += find<QPushButton>(&p.form, name)->isChecked() ? QLatin1Char('x') : QLatin1Char('-');
        return state + QLatin1Char(' ') + align->currentText();
    };
    QTest::keyClick(p.edit, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(shown(), QStringLiteral("x-- 左寄せ"));
    const QString below[] = {"-x- 左寄せ", "--x 中央", "--- 右寄せ"};
    for (const QString& state : below) {
        QTest::keyClick(p.edit, Qt::Key_Down);
        QCOMPARE(shown(), state);
    }
    // A selection shows its first line.
    QTest::keyClick(p.edit, Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(shown(), QStringLiteral("--x 中央"));

    const char* controls[] = {"ComposeQuote", "ComposeCode", "ComposeBulletList", "ComposeNumberList",
                              "ComposeAlign", "ComposeRule"};
    for (int board = FontHtml; board <= Smf; ++board) {
        p.board(board);
        for (const char* name : controls)
            QVERIFY2(find<QWidget>(&p.form, name)->isEnabled(), name);
    }
    p.click("ComposeSource");
    for (const char* name : controls)
        QVERIFY2(!find<QWidget>(&p.form, name)->isEnabled(), name);
    p.click("ComposeSource");
    for (const char* name : controls)
        QVERIFY2(find<QWidget>(&p.form, name)->isEnabled(), name);
}

// Tab and Shift+Tab take a list item a level deeper and out (elsewhere they act as ever),
// Enter on an empty item ends the list, Backspace at an item's start takes it a level out and
// at a quote's first line's start out of the quote.
void ComposePageTest::listAndQuoteKeys()
{
    Page p;
    testsupport::ModalScript modals;
    typeLines(p, {"a", "b"});
    p.selectAll();
    command(p, modals, QStringLiteral("bullets"));
    p.edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(p.edit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(p.edit, Qt::Key_Tab);
    QCOMPARE(postLines(p), (QStringList{"*|a", "* *|b"}));
    QCOMPARE(QApplication::focusWidget(), p.edit);
    QTest::keyClick(p.edit, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(postLines(p), (QStringList{"*|a", "*|b"}));
    QTest::keyClick(p.edit, Qt::Key_Backtab, Qt::ShiftModifier);  // as some keyboards send it
    QCOMPARE(postLines(p), (QStringList{"*|a", "b"}));
    QTest::keyClick(p.edit, Qt::Key_Tab);  // on a line of text Tab is no block key
    QVERIFY(!postLines(p).at(1).contains(QLatin1Char('|')));
    QTest::keyClick(p.edit, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(p.edit, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(p.edit, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(postLines(p), (QStringList{"*|a", "*|b"}));

    QTest::keyClick(p.edit, Qt::Key_Return);
    typeText(p.edit, QStringLiteral("c"));
    QTest::keyClick(p.edit, Qt::Key_Return);
    QTest::keyClick(p.edit, Qt::Key_Return);  // on the empty item
    typeText(p.edit, QStringLiteral("d"));
    QCOMPARE(postLines(p), (QStringList{"*|a", "*|b", "*|c", "d"}));
    QTest::keyClick(p.edit, Qt::Key_Up);
    QTest::keyClick(p.edit, Qt::Key_Home);
    QTest::keyClick(p.edit, Qt::Key_Backspace);
    QCOMPARE(postLines(p), (QStringList{"*|a", "*|b", "c", "d"}));
    QTest::keyClick(p.edit, Qt::Key_Backspace);  // no longer an item: the line joins the one above
    QCOMPARE(postLines(p), (QStringList{"*|a", "*|bc", "d"}));

    QTest::keyClick(p.edit, Qt::Key_End, Qt::ControlModifier);
    command(p, modals, QStringLiteral("quote 太郎"));
    QTest::keyClick(p.edit, Qt::Key_Home);
    QTest::keyClick(p.edit, Qt::Key_Backspace);
    QCOMPARE(postLines(p), (QStringList{"*|a", "*|bc", "d"}));
    // Each key one step of undo.
    for (const QStringList& before : {QStringList{"*|a", "*|bc", "q=太郎|d"}, QStringList{"*|a", "*|bc", "d"},
                                      QStringList{"*|a", "*|b", "c", "d"}, QStringList{"*|a", "*|b", "*|c", "d"}}) {
        QTest::keyClick(p.edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(postLines(p), before);
    }
}

// Return in a quote that follows another goes on in it, and begins no third.
void ComposePageTest::newLineGoesOnInItsQuote()
{
    Page p;
    testsupport::ModalScript modals;
    typeLines(p, {"a", "b"});
    for (int line : {0, 1}) {
        selectLines(p, line, line);
        command(p, modals, QStringLiteral("quote 太郎"));
    }
    QCOMPARE(postLines(p), (QStringList{"q=太郎|a", "+q=太郎|b"}));
    QTest::keyClick(p.edit, Qt::Key_Home);
    QTest::keyClick(p.edit, Qt::Key_Return);
    QTest::keyClick(p.edit, Qt::Key_End);
    QTest::keyClick(p.edit, Qt::Key_Return);
    typeText(p.edit, QStringLiteral("c"));
    QCOMPARE(postLines(p), (QStringList{"q=太郎|a", "+q=太郎|", "q=太郎|b", "q=太郎|c"}));
}

// A rule's line holds nothing: what is typed on it, and the line Return makes there, go after it.
void ComposePageTest::typedOnARuleGoesAfterIt()
{
    Page p;
    testsupport::ModalScript modals;
    typeText(p.edit, QStringLiteral("a"));
    command(p, modals, QStringLiteral("rule"));
    QTest::keyClick(p.edit, Qt::Key_Down);
    typeText(p.edit, QStringLiteral("x"));
    QCOMPARE(postLines(p), (QStringList{"a", "rule|", "x"}));
    QTest::keyClick(p.edit, Qt::Key_Up);
    QTest::keyClick(p.edit, Qt::Key_Return);
    QCOMPARE(postLines(p), (QStringList{"a", "rule|", "", "x"}));
}

void ComposePageTest::deletingThePostLeavesNoBlock_data()
{
    QTest::addColumn<QString>("how");
    for (const char* how : {"Delete", "Backspace", "cut", "Edit menu", "Reset"})
        QTest::newRow(how) << QString::fromLatin1(how);
}

// However all of the post goes, it leaves no quote, list or alignment on the empty line;
// undo brings them back.
void ComposePageTest::deletingThePostLeavesNoBlock()
{
    QFETCH(QString, how);
    Page p;
    testsupport::ModalScript modals;
    typeLines(p, {"a", "b"});
    p.selectAll();
    for (const char* what : {"quote 太郎", "numbers", "align 中央"})
        command(p, modals, QString::fromUtf8(what));
    const QStringList blocks = postLines(p);
    p.edit->setFocus(Qt::MouseFocusReason);
    p.selectAll();
    if (how == QLatin1String("Delete"))
        QTest::keyClick(p.edit, Qt::Key_Delete);
    else if (how == QLatin1String("Backspace"))
        QTest::keyClick(p.edit, Qt::Key_Backspace);
    else if (how == QLatin1String("cut"))
        QTest::keyClick(p.edit, Qt::Key_X, Qt::ControlModifier);
    else if (how == QLatin1String("Edit menu"))
        find<QAction>(&p.form, "Delete1")->trigger();
    else
        find<QAction>(&p.form, "N3")->trigger();
    QTRY_VERIFY(p.page->post().empty());
    QVERIFY(!find<QPushButton>(&p.form, "ComposeNumberList")->isChecked());
    QCOMPARE(find<QComboBox>(&p.form, "ComposeAlign")->currentIndex(), 0);
    p.edit->setFocus();
    typeText(p.edit, QStringLiteral("x"));
    QCOMPARE(postLines(p), QStringList{"x"});
    QTest::keyClick(p.edit, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(p.edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(postLines(p), blocks);
}

// A quote is drawn with a bar down its left and its name above it, where its margins leave room.
void ComposePageTest::quoteShowsItsBarAndName()
{
    Page p;
    testsupport::ModalScript modals;
    typeLines(p, {"a", "b"});
    p.selectAll();
    command(p, modals, QStringLiteral("quote 太郎"));
    const QImage shown = p.edit->viewport()->grab().toImage();
    const QTextBlock second = p.edit->document()->lastBlock();
    const QRectF line = p.edit->document()->documentLayout()->blockBoundingRect(second);
    const qreal ratio = shown.devicePixelRatio();
    const auto pixel = [&](qreal x, qreal y) { return shown.pixel(QPoint(int(x * ratio), int(y * ratio))); };
    const QRgb bar = p.edit->palette().color(QPalette::Mid).rgb();
    const QRgb base = p.edit->palette().color(QPalette::Base).rgb();
    QCOMPARE(pixel(line.left() + 3, line.center().y()), bar);
    QCOMPARE(pixel(line.left() + 10, line.center().y()), base);  // between the bar and the text
    // The name, in the room above the first line.
    const QRectF first = p.edit->document()->documentLayout()->blockBoundingRect(p.edit->document()->begin());
    bool drawn = false;
    for (qreal x = first.left() + 8; x < first.left() + 40 && !drawn; ++x)
        for (qreal y = first.top() - p.edit->document()->begin().blockFormat().topMargin(); y < first.top(); ++y)
            drawn = drawn || pixel(x, y) != base;
    QVERIFY(drawn);
}

// Quotes and lists nested far deeper than the editor has room for show at a depth that leaves
// their text most of the width: at one level's indent each, it would stand a character a line
// (and a long post would grow too tall for Qt to lay out).
void ComposePageTest::deepBlocksKeepTheLinesWidth()
{
    Page p;
    p.board(BBCodePercent);
    const QString words = QStringLiteral("あいうえおかきく");
    QApplication::clipboard()->setText(QStringLiteral("[quote]").repeated(30) + QStringLiteral("[list][*]").repeated(30) + words);
    QTest::keyClick(p.edit, Qt::Key_V, Qt::ControlModifier);
    QTRY_VERIFY(!p.page->inserting());
    const QTextBlock deep = p.edit->document()->begin();
    QCOMPARE(forms::lineShapeOf(deep).quotes.size(), std::size_t(30));
    QCOMPARE(forms::lineShapeOf(deep).lists.size(), std::size_t(30));
    QCOMPARE(deep.layout()->lineCount(), 1);
    QCOMPARE(deep.layout()->lineAt(0).textLength(), words.size());
}

// Two lists brought together by deleting the line between them are one list, numbered through,
// as the post says; undo and redo each take it all.
void ComposePageTest::listsFollowAnEdit()
{
    Page p;
    testsupport::ModalScript modals;
    typeLines(p, {"a", "b", "c"});
    for (int line : {0, 2}) {
        selectLines(p, line, line);
        command(p, modals, QStringLiteral("numbers"));
    }
    const auto numbers = [&p] {
        QStringList numbers;
        for (QTextBlock block = p.edit->document()->begin(); block.isValid(); block = block.next())
            numbers << (forms::itemNumber(block) > 0 ? QString::number(forms::itemNumber(block)) : QStringLiteral("-"));
        return numbers.join(QLatin1Char(' '));
    };
    QCOMPARE(postLines(p), (QStringList{"#|a", "b", "#|c"}));
    QCOMPARE(numbers(), QStringLiteral("1 - 1"));
    selectLines(p, 0, 0);
    QTest::keyClick(p.edit, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(p.edit, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(p.edit, Qt::Key_Delete);
    QCOMPARE(postLines(p), (QStringList{"#|a", "#|c"}));
    QTRY_COMPARE(numbers(), QStringLiteral("1 2"));
    QTest::keyClick(p.edit, Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(numbers(), QStringLiteral("1 - 1"));
    QCOMPARE(postLines(p), (QStringList{"#|a", "b", "#|c"}));
    QTest::keyClick(p.edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(postLines(p), (QStringList{"#|a", "#|c"}));
    QTRY_COMPARE(numbers(), QStringLiteral("1 2"));
}

QTEST_MAIN(ComposePageTest)
#include "tst_composepage.moc"
