// The preview window: a post rendered as the board shows it, nothing loaded or followed, the
// counters against the board's limits, the characters CP932 cannot hold, and the window itself.

#include "tags/board.h"
#include "text/boardhtml.h"
#include "forms/boardview.h"
#include "forms/previewwindow.h"
#include "text/cp932.h"
#include "widgets/textarea.h"
#include "testsupport.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>

#include <memory>

using forms::PreviewWindow;
using testsupport::colorOf;
using testsupport::find;
using testsupport::formatOf;
using testsupport::lookOf;

Q_DECLARE_METATYPE(tags::Board)

namespace {

const QColor kLink(0x00, 0x00, 0xEE);

// The rendered document of a post, as the views read it.
std::unique_ptr<QTextDocument> rendered(const QString& post)
{
    auto document = std::make_unique<QTextDocument>();
    document->setHtml(text::boardHtml(post, text::PageColours{kLink}));
    return document;
}

// Nothing in the document is an image that something would have to load.
bool holdsImages(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                return true;
    return false;
}

qsizetype codePointsOf(QStringView text)
{
    return text.toUcs4().size();
}

// Receives every address handed to the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

}  // namespace

class PreviewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // The board's rendering
    void styles_data();
    void styles();
    void text_data();
    void text();
    void imageIsAPlaceholder();
    void deepNestingAndLongPosts_data();
    void deepNestingAndLongPosts();

    // Nothing loaded, nothing followed
    void nothingIsLoaded_data();
    void nothingIsLoaded();
    void everyResourceIsRefused_data();
    void everyResourceIsRefused();
    void clickingALinkGoesNowhere();

    // Counters and limits
    void counters_data();
    void counters();
    void forumCounters_data();
    void forumCounters();
    void limitChangeRecounts();
    void followsTheBoard_data();
    void followsTheBoard();
    void unmappableList_data();
    void unmappableList();
    void unmappableLine_data();
    void unmappableLine();

    // The edit area followed
    void typingShowsAtOnce();
    void largeTextShowsAfterAPause();
    void pasteShowsWhenAllIn();
    void updateNowFinishesAPaste();
    void hiddenWindowCatchesUpWhenShown();
    void megabyteShowsItsStart();
    void watchingAnotherArea();
    void areaGoesWhileBeingRead();

    // The window
    void windowSettings();
    void showAndHideAreReported();
    void placedBesideTheMainWindow_data();
    void placedBesideTheMainWindow();
    void darkBackground();

private:
    forms::BoardView* clipView() const { return find<forms::BoardView>(m_window.get(), "PreviewClip"); }
    forms::BoardView* editView() const { return find<forms::BoardView>(m_window.get(), "PreviewEditArea"); }
    QString label(const char* name) const { return find<QLabel>(m_window.get(), name)->text(); }

    std::unique_ptr<PreviewWindow> m_window;
    std::unique_ptr<widgets::TextArea> m_area;
    QTemporaryDir m_dir;  // a picture and a page that a view might be asked to load
    QString m_picture;
    QString m_page;
};

void PreviewTest::initTestCase()
{
    testsupport::initApplication();
    m_picture = m_dir.filePath(QStringLiteral("real.png"));
    QVERIFY(QImage(4, 4, QImage::Format_RGB32).save(m_picture));
    m_page = m_dir.filePath(QStringLiteral("page.html"));
    QFile page(m_page);
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<b>loaded</b>");
}

void PreviewTest::init()
{
    m_window = std::make_unique<PreviewWindow>();
    m_area = std::make_unique<widgets::TextArea>();
    m_window->watchEditArea(m_area.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void PreviewTest::cleanup()
{
    m_window.reset();
    m_area.reset();
}

void PreviewTest::styles_data()
{
    QTest::addColumn<QString>("post");
    QTest::addColumn<QString>("piece");  // the text whose look is read
    QTest::addColumn<QString>("look");   // as lookOf() tells it; empty: the page's own

    QTest::newRow("plain text") << "ただの文" << "ただ" << "";
    QTest::newRow("font colour") << "<font color=\"#FF0000\">赤</font>" << "赤" << "#ff0000";
    QTest::newRow("colour by name") << "<font color=blue>x</font>" << "x" << "#0000ff";
    QTest::newRow("colour without #") << "<font color='00ff00'>x</font>" << "x" << "#00ff00";
    QTest::newRow("three-digit colour") << "<font color=#f80>x</font>" << "x" << "#ff8800";
    QTest::newRow("colour that is none: ignored") << "<font color=\"#GG0000\">x</font>" << "x" << "";
    QTest::newRow("transparent: ignored") << "<font color=transparent>x</font>" << "x" << "";
    QTest::newRow("size 1") << "<font size=1>x</font>" << "x" << "10px";
    QTest::newRow("size 3, the normal size") << "<font size=\"3\">x</font>" << "x" << "16px";
    QTest::newRow("size 7") << "<font size=7>x</font>" << "x" << "48px";
    QTest::newRow("size above 7 is 7") << "<font size=12>x</font>" << "x" << "48px";
    QTest::newRow("size 0 is 1") << "<font size=0>x</font>" << "x" << "10px";
    QTest::newRow("relative +1 is 4") << "<font size=\"+1\">x</font>" << "x" << "18px";
    QTest::newRow("relative -2 is 1") << "<font size=\"-2\">x</font>" << "x" << "10px";
    QTest::newRow("relative +9 stops at 7") << "<font size=\"+9\">x</font>" << "x" << "48px";
    QTest::newRow("size that is no number: ignored") << "<font size=big>x</font>" << "x" << "";
    QTest::newRow("a tag as the program writes it")
        << "<font color=\"#0000FF\" size=\"+4\"><b><i><u><strike>タグ</strike></u></i></b></font>"
        << "タグ" << "#0000ff 48px bold italic underline strike";
    QTest::newRow("b") << "<b>太</b>" << "太" << "bold";
    QTest::newRow("i") << "<i>斜</i>" << "斜" << "italic";
    QTest::newRow("u") << "<u>下</u>" << "下" << "underline";
    QTest::newRow("s") << "<s>消</s>" << "消" << "strike";
    QTest::newRow("strike") << "<strike>消</strike>" << "消" << "strike";
    QTest::newRow("names and attributes in any case")
        << "<FONT COLOR=\"#00FF00\" Size=5><B>x</B></FONT>" << "x" << "#00ff00 24px bold";
    QTest::newRow("nested: all at once")
        << "<font color=red><b>a<i>b<u>c<s>d</s></u></i></b></font>" << "d"
        << "#ff0000 bold italic underline strike";
    QTest::newRow("nested: before the inner tags")
        << "<font color=red><b>a<i>b<u>c</u></i></b></font>" << "a" << "#ff0000 bold";
    QTest::newRow("inner colour wins")
        << "<font color=red>a<font color=#0000ff>b</font>c</font>" << "b" << "#0000ff";
    QTest::newRow("outer colour again after the inner font")
        << "<font color=red>a<font color=#0000ff>b</font>c</font>" << "c" << "#ff0000";
    QTest::newRow("a font without colour keeps the colour around it")
        << "<font color=red><font size=5>x</font></font>" << "x" << "#ff0000 24px";
    QTest::newRow("crossed tags: what is still open goes on") << "<b><i>x</b>y</i>" << "y" << "italic";
    QTest::newRow("closing tag of nothing open does nothing") << "</b>x<b>y" << "x" << "";
    QTest::newRow("unclosed tags hold to the end") << "<b>x<i>y" << "y" << "bold italic";
    QTest::newRow("link")
        << "<a href=\"http://example.com/\">リンク</a>" << "リンク"
        << "#0000ee underline tip=http://example.com/";
    QTest::newRow("link as the program writes it, target and all")
        << "<a href=\"https://example.com/a?b=1&amp;c=2\" target=\"_blank\">x</a>" << "x"
        << "#0000ee underline tip=https://example.com/a?b=1&c=2";
    QTest::newRow("mail link")
        << "<a href=\"mailto:a@example.com\">mail</a>" << "mail"
        << "#0000ee underline tip=mailto:a@example.com";
    QTest::newRow("font inside a link colours its text")
        << "<a href=\"http://x/\"><font color=red>x</font></a>" << "x"
        << "#ff0000 underline tip=http://x/";
    QTest::newRow("link inside a font takes the link colour")
        << "<font color=red><a href=\"http://x/\">x</a></font>" << "x"
        << "#0000ee underline tip=http://x/";
    QTest::newRow("a link inside a link ends the first")
        << "<a href=\"http://1/\">x<a href=\"http://2/\">y</a>z" << "y"
        << "#0000ee underline tip=http://2/";
    QTest::newRow("text after a link is plain") << "<a href=\"http://x/\">x</a>y" << "y" << "";
    QTest::newRow("anchor without an address is no link") << "<a name=\"top\">x</a>" << "x" << "";
    QTest::newRow("a tag written as references is text") << "&lt;b&gt;x" << "x" << "";
    QTest::newRow("unknown tag styles nothing") << "<blink>x</blink>" << "x" << "";
}

void PreviewTest::styles()
{
    QFETCH(QString, post);
    QFETCH(QString, piece);
    QFETCH(QString, look);
    const auto document = rendered(post);
    const QTextCharFormat format = formatOf(*document, piece);
    QVERIFY2(format.isValid(), qPrintable(document->toPlainText()));
    QCOMPARE(lookOf(format), look);
    // A link's address is only shown: there is no anchor to follow.
    QVERIFY(!format.isAnchor());
    QVERIFY(format.anchorHref().isEmpty());
}

void PreviewTest::text_data()
{
    QTest::addColumn<QString>("post");
    QTest::addColumn<QString>("shown");  // the rendered document's plain text

    QTest::newRow("tags leave only their text") << "<font color=red>赤</font>と<b>太</b>" << "赤と太";
    QTest::newRow("unknown tag shown as typed") << "<script>alert(1)</script>" << "<script>alert(1)</script>";
    QTest::newRow("other tags shown as typed") << "<p>x</p><section>y</section><table>" << "<p>x</p><section>y</section><table>";
    QTest::newRow("comment shown as typed") << "<!-- x -->" << "<!-- x -->";
    QTest::newRow("lone <") << "a < b" << "a < b";
    QTest::newRow("< before a letter but no >") << "a<b" << "a<b";
    QTest::newRow("< at the end") << "x<" << "x<";
    QTest::newRow("broken tag, no >") << "<font color=\"red\"赤" << "<font color=\"red\"赤";
    QTest::newRow("lone > and &") << "x > y & z" << "x > y & z";
    QTest::newRow("tag ends at the first >") << "<b title=\"a>b\">x</b>" << "b\">x";
    QTest::newRow("a tag holds what stands before its >") << "<b <i>x</b>" << "x";
    QTest::newRow("line breaks of every kind") << "a\nb\r\nc\rd" << "a\nb\nc\nd";
    QTest::newRow("empty lines kept") << "a\n\n\nb" << "a\n\n\nb";
    QTest::newRow("line break inside a tag is a space in it") << "<font\ncolor=red>x</font>" << "x";
    QTest::newRow("br in every spelling") << "a<br>b<BR/>c<br />d</br>e" << "a\nb\nc\nd\ne";
    QTest::newRow("br and a line break: two breaks") << "a<br>\nb" << "a\n\nb";
    QTest::newRow("character references")
        << "&lt;b&gt; &amp; &quot; &#x1F600; &#65; &#X41; &hearts; &copy;" << "<b> & \" 😀 A A ♥ ©";
    QTest::newRow("what is no reference stays text") << "&foo; &#xZZ; &#; &amp &#65" << "&foo; &#xZZ; &#; &amp &#65";
    QTest::newRow("a reference to no character")
        << "&#0; &#xD800; &#x110000; &#99999999999;" << "\uFFFD \uFFFD \uFFFD \uFFFD";
    QTest::newRow("spaces run together, as in a browser") << "a    b" << "a b";
    QTest::newRow("full-width space kept") << "a\u3000\u3000b" << "a\u3000\u3000b";
    QTest::newRow("emoji kept") << "😀🎉" << "😀🎉";
    QTest::newRow("unpaired surrogate shown as the replacement")
        << QString(QChar(0xD83D)) + QStringLiteral("x") + QChar(0xDE00) << "\uFFFDx\uFFFD";
    QTest::newRow("NUL shown as the replacement") << QString(QChar(0)) + QStringLiteral("x") << "\uFFFDx";
    QTest::newRow("closing img and stray closing tags vanish") << "a</img></b></font>b" << "ab";
    QTest::newRow("empty post") << "" << "";
}

void PreviewTest::text()
{
    QFETCH(QString, post);
    QFETCH(QString, shown);
    QString plain = rendered(post)->toPlainText();
    plain.replace(QChar::LineSeparator, QLatin1Char('\n'));
    plain.replace(QChar::Nbsp, QLatin1Char(' '));
    QCOMPARE(plain, shown);
}

void PreviewTest::imageIsAPlaceholder()
{
    const QString address = QStringLiteral("http://example.com/a.png");
    const auto document = rendered(QStringLiteral("<b>前<img src=\"%1\" width=10>後</b><img>").arg(address));
    const QString placeholder = QStringLiteral("［画像: %1］").arg(address);
    QCOMPARE(document->toPlainText(), QStringLiteral("前%1後［画像］").arg(placeholder));
    const QTextCharFormat format = formatOf(*document, placeholder);
    QCOMPARE(format.toolTip(), address);
    QVERIFY(format.hasProperty(QTextFormat::BackgroundBrush));  // the frame
    QVERIFY(format.fontWeight() < QFont::Bold);  // none of the styles around it
    QVERIFY(!holdsImages(*document));
    // The styles around it go on after it.
    QVERIFY(formatOf(*document, QStringLiteral("後")).fontWeight() >= QFont::Bold);
}

void PreviewTest::deepNestingAndLongPosts_data()
{
    QTest::addColumn<QString>("post");
    QTest::addColumn<QString>("piece");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("start");  // how the rendered text starts

    const int n = 100'000;
    QTest::newRow("100,000 nested tags") << QStringLiteral("<b>").repeated(n) + QStringLiteral("x") + QStringLiteral("</b>").repeated(n) + QStringLiteral("y")
                                         << "x" << true << "x";
    QTest::newRow("then closed: the text after is plain")
        << QStringLiteral("<b>").repeated(n) + QStringLiteral("x") + QStringLiteral("</b>").repeated(n) + QStringLiteral("y")
        << "y" << false << "x";
    QTest::newRow("100,000 crossed closings") << QStringLiteral("<b><i>").repeated(n) + QStringLiteral("</b>").repeated(n) + QStringLiteral("x")
                                              << "x" << false << "x";
    QTest::newRow("a megabyte of < without >") << QStringLiteral("<a ").repeated(350'000) << "<a" << false << "<a <a <a";
    QTest::newRow("a megabyte of & without a name") << QStringLiteral("&#1").repeated(350'000) << "&#1" << false << "&#1&#1";
    QTest::newRow("a megabyte of unclosed quotes")
        << QStringLiteral("<b title=\"").repeated(100'000) + QStringLiteral(">x") << "x" << true << "x";
}

void PreviewTest::deepNestingAndLongPosts()
{
    QFETCH(QString, post);
    QFETCH(QString, piece);
    QFETCH(bool, bold);
    QFETCH(QString, start);
    const QString html = text::boardHtml(post, text::PageColours{kLink});
    // Only the start is read into a document: the rendering itself is what is under test.
    QTextDocument document;
    document.setHtml(html.first(std::min<qsizetype>(html.size(), 20'000)) + QStringLiteral("</span></body></html>"));
    QVERIFY(document.toPlainText().startsWith(start));
    QCOMPARE(formatOf(document, piece).fontWeight() >= QFont::Bold, bold);
}

void PreviewTest::nothingIsLoaded_data()
{
    QTest::addColumn<QString>("post");
    const QString& picture = m_picture;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(4, 4, QImage::Format_RGB32).save(&buffer, "PNG");

    QTest::newRow("image from a local file") << QStringLiteral("<img src=\"%1\">").arg(QUrl::fromLocalFile(picture).toString());
    QTest::newRow("image by a bare path") << QStringLiteral("<img src=\"%1\">").arg(picture);
    QTest::newRow("image in a data address")
        << QStringLiteral("<img src=\"data:image/png;base64,%1\">").arg(QString::fromLatin1(png.toBase64()));
    QTest::newRow("image from the network") << QStringLiteral("<img src=\"http://127.0.0.1:9/x.png\">");
    QTest::newRow("image from the program's resources") << QStringLiteral("<img src=\"qrc:/icons/jp.mirsa.Quorrel.svg\">");
    QTest::newRow("link to a local file") << QStringLiteral("<a href=\"%1\">x</a>").arg(QUrl::fromLocalFile(picture).toString());
    QTest::newRow("markup that loads in Qt's own rich text")
        << QStringLiteral("<link rel=stylesheet href=\"x.css\"><body background=\"%1\"><table background=\"%1\">").arg(picture);
}

void PreviewTest::nothingIsLoaded()
{
    QFETCH(QString, post);
    m_window->setClipText(post);
    m_area->setPlainText(post);
    for (forms::BoardView* view : {clipView(), editView()}) {
        QVERIFY(view->document()->toPlainText().size() > 0);
        view->viewport()->repaint();  // painting is where images would be asked for
        QVERIFY(!holdsImages(*view->document()));
        QCOMPARE(view->refusedResources(), QList<QUrl>());
        QVERIFY(view->source().isEmpty());
    }
}

void PreviewTest::everyResourceIsRefused_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QUrl>("address");
    const QString& picture = m_picture;
    const QString& page = m_page;

    QTest::newRow("image file") << int(QTextDocument::ImageResource) << QUrl::fromLocalFile(picture);
    QTest::newRow("image by a relative path") << int(QTextDocument::ImageResource) << QUrl(QStringLiteral("real.png"));
    QTest::newRow("data address") << int(QTextDocument::ImageResource) << QUrl(QStringLiteral("data:text/plain;base64,eA=="));
    QTest::newRow("page file") << int(QTextDocument::HtmlResource) << QUrl::fromLocalFile(page);
    QTest::newRow("style sheet") << int(QTextDocument::StyleSheetResource) << QUrl(QStringLiteral("http://127.0.0.1:9/x.css"));
}

// Whatever asks, the document or anyone else, the view hands out nothing, where a plain
// QTextBrowser reads the file or decodes the address.
void PreviewTest::everyResourceIsRefused()
{
    QFETCH(int, type);
    QFETCH(QUrl, address);
    forms::BoardView* view = clipView();
    QVERIFY(view->loadResource(type, address).isNull());
    QVERIFY(view->document()->resource(type, address).isNull());
    QCOMPARE(view->refusedResources(), (QList<QUrl>{address, address}));

    const QString before = view->document()->toPlainText();
    view->setSource(address);
    QVERIFY(view->source().isEmpty());
    QCOMPARE(view->document()->toPlainText(), before);
    QCOMPARE(view->refusedResources().size(), 3);

    if (address.isLocalFile() || address.scheme() == QLatin1String("data")) {
        QTextBrowser plain;  // what the refusal keeps from happening
        QVERIFY(!plain.document()->resource(type, address).isNull());
    }
}

void PreviewTest::clickingALinkGoesNowhere()
{
    UrlCatcher catcher;
    for (const char* scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");
    m_window->setClipText(QStringLiteral("<a href=\"http://example.com/\">リンクリンクリンク</a>"));
    forms::BoardView* view = clipView();
    QTextDocument* document = view->document();
    QTextCursor inLink(document);
    inLink.setPosition(2);
    const QPoint point = view->cursorRect(inLink).center();
    QVERIFY(view->anchorAt(point).isEmpty());
    QSignalSpy clicked(view, &QTextBrowser::anchorClicked);
    QSignalSpy highlighted(view, qOverload<const QUrl&>(&QTextBrowser::highlighted));
    QSignalSpy sourceChanged(view, &QTextBrowser::sourceChanged);
    QTest::mouseMove(view->viewport(), point);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, point);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(clicked.size(), 0);
    QCOMPARE(highlighted.size(), 0);
    QCOMPARE(sourceChanged.size(), 0);
    QVERIFY(catcher.opened.isEmpty());
    QVERIFY(view->source().isEmpty());
    QCOMPARE(view->document(), document);
    QCOMPARE(document->toPlainText(), QStringLiteral("リンクリンクリンク"));
    QVERIFY(view->refusedResources().isEmpty());
    for (const char* scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void PreviewTest::counters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("byteLimit");
    QTest::addColumn<int>("lineLimit");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<bool>("over");

    const QString a = QStringLiteral("a");
    QTest::newRow("empty") << QString() << 2048 << 32 << "0 文字 / 0 バイト / 0 行" << false;
    QTest::newRow("bytes: limit - 1") << a.repeated(2047) << 2048 << 32 << "2047 文字 / 2047 バイト / 1 行" << false;
    QTest::newRow("bytes: at the limit") << a.repeated(2048) << 2048 << 32 << "2048 文字 / 2048 バイト / 1 行" << false;
    QTest::newRow("bytes: limit + 1") << a.repeated(2049) << 2048 << 32 << "2049 文字 / 2049 バイト / 1 行（1 バイト超過）" << true;
    QTest::newRow("Japanese: two bytes each, at the limit") << QStringLiteral("あ").repeated(1024) << 2048 << 32 << "1024 文字 / 2048 バイト / 1 行" << false;
    QTest::newRow("Japanese: one more, two over") << QStringLiteral("あ").repeated(1025) << 2048 << 32 << "1025 文字 / 2050 バイト / 1 行（2 バイト超過）" << true;
    QTest::newRow("half-width kana: one byte each") << QStringLiteral("ｱ").repeated(2049) << 2048 << 32 << "2049 文字 / 2049 バイト / 1 行（1 バイト超過）" << true;
    QTest::newRow("emoji: one character, nine bytes") << QStringLiteral("😀") << 2048 << 32 << "1 文字 / 9 バイト / 1 行" << false;
    QTest::newRow("emoji over the limit as a reference") << QStringLiteral("😀") << 8 << 32 << "1 文字 / 9 バイト / 1 行（1 バイト超過）" << true;
    QTest::newRow("wave dash and minus sign: two bytes each") << QStringLiteral("〜−") << 2048 << 32 << "2 文字 / 4 バイト / 1 行" << false;
    QTest::newRow("line feed counts two bytes, as CR LF") << QStringLiteral("a\nb") << 2048 << 32 << "3 文字 / 4 バイト / 2 行" << false;
    QTest::newRow("CR LF is one line break") << QStringLiteral("a\r\nb\rc") << 2048 << 32 << "6 文字 / 7 バイト / 3 行" << false;
    QTest::newRow("final line break begins a line") << QStringLiteral("a\n") << 2048 << 32 << "2 文字 / 3 バイト / 2 行" << false;
    QTest::newRow("lines: limit - 1") << QStringLiteral("x\n").repeated(30) + a << 2048 << 32 << "61 文字 / 91 バイト / 31 行" << false;
    QTest::newRow("lines: at the limit") << QStringLiteral("x\n").repeated(31) + a << 2048 << 32 << "63 文字 / 94 バイト / 32 行" << false;
    QTest::newRow("lines: limit + 1") << QStringLiteral("x\n").repeated(32) + a << 2048 << 32 << "65 文字 / 97 バイト / 33 行（1 行超過）" << true;
    QTest::newRow("both over") << QStringLiteral("x\n").repeated(40) << 50 << 32 << "80 文字 / 120 バイト / 41 行（70 バイト超過）（9 行超過）" << true;
    QTest::newRow("no byte limit") << a.repeated(100'001) << 0 << 32 << "100001 文字 / 100001 バイト / 1 行" << false;
    QTest::newRow("no line limit") << QStringLiteral("\n").repeated(1001) << 2048 << 0 << "1001 文字 / 2002 バイト / 1002 行" << false;
    QTest::newRow("large limits") << a.repeated(100'001) + QStringLiteral("\n").repeated(1000) << 100000 << 1000
                                   << "101001 文字 / 102001 バイト / 1001 行（2001 バイト超過）（1 行超過）" << true;
}

// Both sections count alike, the clipboard's text set by the program and the edit area typed in.
void PreviewTest::counters()
{
    QFETCH(QString, text);
    QFETCH(int, byteLimit);
    QFETCH(int, lineLimit);
    QFETCH(QString, counter);
    QFETCH(bool, over);

    find<QSpinBox>(m_window.get(), "PreviewByteLimit")->setValue(byteLimit);
    find<QSpinBox>(m_window.get(), "PreviewLineLimit")->setValue(lineLimit);
    m_window->setClipText(text);
    m_area->setPlainText(text);
    m_window->updateNow();
    for (const char* name : {"PreviewClipCount", "PreviewEditAreaCount"}) {
        // The edit area makes a line break of its own of each CR and CR LF.
        if (text.contains(QLatin1Char('\r')) && QByteArray(name) == "PreviewEditAreaCount")
            continue;
        auto* label = find<QLabel>(m_window.get(), name);
        QCOMPARE(label->text(), counter);
        QCOMPARE(label->property("overLimit").toBool(), over);
        QCOMPARE(label->palette().color(QPalette::WindowText) == QColor(0xCC, 0x00, 0x00), over);
    }
    // The byte count is what the export writes of the edit area.
    std::string written;
    text::appendCp932(m_area->toPlainText(), written, "\r\n");
    QVERIFY(label("PreviewEditAreaCount").contains(QStringLiteral(" / %1 バイト / ").arg(written.size())));
}

void PreviewTest::forumCounters_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("limit");  // the limit's box, in what the board counts
    QTest::addColumn<QString>("counter");
    QTest::addColumn<bool>("over");

    // 15,000 characters that phpBB counts as its 60,000.
    const QString marks = QStringLiteral("&<>\"").repeated(3000) + QStringLiteral("a").repeated(3000);
    QTest::newRow("phpBB: at the limit")
        << 5 << marks << "60000 文字" << "15000 文字（& < > \" を数文字と数えて 60000 文字） / 15000 バイト / 1 行" << false;
    QTest::newRow("phpBB: one past")
        << 5 << marks + "a" << "60000 文字"
        << "15001 文字（& < > \" を数文字と数えて 60001 文字） / 15001 バイト / 1 行（1 文字超過）" << true;
    const QString japanese = QStringLiteral("あ").repeated(21845);  // 65,535 bytes
    QTest::newRow("MyBB: at the limit") << 6 << japanese << "65535 バイト" << "21845 文字 / 65535 バイト / 1 行" << false;
    QTest::newRow("MyBB: one past")
        << 6 << japanese + "a" << "65535 バイト" << "21846 文字 / 65536 バイト / 1 行（1 バイト超過）" << true;
    QTest::newRow("MyBB: too short")
        << 6 << " abcd\n" << "65535 バイト"
        << "6 文字 / 7 バイト / 2 行\nこの掲示板は 5 文字より短い投稿を受け付けません（先頭と末尾の空白は数えません）"
        << true;
    QTest::newRow("MyBB: empty") << 6 << "" << "65535 バイト" << "0 文字 / 0 バイト / 0 行" << false;
    const QString emoji = QStringLiteral("😀").repeated(20000);  // 80,000 bytes
    QTest::newRow("SMF: at the limit") << 7 << emoji << "20000 文字" << "20000 文字 / 80000 バイト / 1 行" << false;
    QTest::newRow("SMF: one past")
        << 7 << emoji + "😀" << "20000 文字" << "20001 文字 / 80004 バイト / 1 行（1 文字超過）" << true;
}

// On a forum both sections count as the forum counts, against its limit in its own terms.
void PreviewTest::forumCounters()
{
    QFETCH(int, board);
    QFETCH(QString, text);
    QFETCH(QString, limit);
    QFETCH(QString, counter);
    QFETCH(bool, over);

    m_window->setBoard(tags::builtInBoards()[std::size_t(board)]);
    QCOMPARE(find<QSpinBox>(m_window.get(), "PreviewByteLimit")->text(), limit);
    m_window->setClipText(text);
    m_area->setPlainText(text);
    m_window->updateNow();
    for (const char* name : {"PreviewClipCount", "PreviewEditAreaCount"}) {
        auto* label = find<QLabel>(m_window.get(), name);
        QCOMPARE(label->text(), counter);
        QCOMPARE(label->property("overLimit").toBool(), over);
    }
}

void PreviewTest::limitChangeRecounts()
{
    m_window->setClipText(QStringLiteral("a").repeated(100));
    auto* bytes = find<QSpinBox>(m_window.get(), "PreviewByteLimit");
    bytes->setValue(99);
    QCOMPARE(label("PreviewClipCount"), QStringLiteral("100 文字 / 100 バイト / 1 行（1 バイト超過）"));
    bytes->setValue(100);
    QCOMPARE(label("PreviewClipCount"), QStringLiteral("100 文字 / 100 バイト / 1 行"));
    auto* lines = find<QSpinBox>(m_window.get(), "PreviewLineLimit");
    m_window->setClipText(QStringLiteral("a\nb"));
    lines->setValue(1);
    QCOMPARE(label("PreviewClipCount"), QStringLiteral("3 文字 / 4 バイト / 2 行（1 行超過）"));
    lines->setValue(0);
    QCOMPARE(label("PreviewClipCount"), QStringLiteral("3 文字 / 4 バイト / 2 行"));
    QCOMPARE(lines->text(), QStringLiteral("なし"));
}

void PreviewTest::followsTheBoard_data()
{
    QTest::addColumn<tags::Board>("board");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("lacking");  // the list of what the encoding lacks, if any
    QTest::addColumn<QString>("shown");    // the text the rendered post reads
    QTest::addColumn<QString>("boldPiece");  // a piece that shows bold, if any

    const auto& boards = tags::builtInBoards();
    QTest::newRow("font HTML") << boards[0] << "<b>あ</b>\n😀" << "10 文字 / 20 バイト / 2 行（12 バイト超過）"
                               << "Shift-JIS にない文字: 😀 → &#x1F600;" << "あ\n😀" << "あ";
    QTest::newRow("span HTML: UTF-8") << boards[1] << "<b>あ</b>\n😀" << "10 文字 / 16 バイト / 2 行" << ""
                                      << "あ\n😀" << "あ";
    QTest::newRow("BBCode %") << boards[2] << "[b]あ[/b] [size=150]x[/size]" << "27 文字 / 29 バイト / 1 行"
                              << "" << "あ x" << "あ";
    QTest::newRow("BBCode 1-7: tags of HTML show as typed")
        << boards[3] << "<b>x</b>" << "8 文字 / 8 バイト / 1 行" << "" << "<b>x</b>" << "";
    QTest::newRow("no tags: escapes counted as stored") << boards[4] << "<b>\"x\"</b>\n😀"
        << "12 文字 / 47 バイト / 2 行（39 バイト超過）" << "Shift-JIS にない文字: 😀 → &#128512;"
        << "<b>\"x\"</b>\n😀" << "";
    tags::Board euc{"EUC", tags::Dialect::FontHtml, tags::Encoding::EucJpMs, 0, 0, 200, false};
    QTest::newRow("EUC-JP, lacking characters lost") << euc << "😀あ" << "2 文字 / 3 バイト / 1 行（1 文字が「?」になります）"
                                                     << "EUC-JP にない文字: 😀 → ?" << "😀あ" << "";
}

// The board's name shows, its limits are the boxes' values, its dialect renders the post and
// its encoding and escapes count it.
void PreviewTest::followsTheBoard()
{
    QFETCH(tags::Board, board);
    QFETCH(QString, text);
    QFETCH(QString, counter);
    QFETCH(QString, lacking);
    QFETCH(QString, shown);
    QFETCH(QString, boldPiece);

    m_window->setClipText(text);
    if (board.byteLimit != 0)
        board.byteLimit = 8;  // the limit in force is the board's
    m_window->setBoard(board);
    QCOMPARE(label("PreviewBoard"), QStringLiteral("掲示板: ") + QString::fromStdString(board.name));
    QCOMPARE(find<QSpinBox>(m_window.get(), "PreviewByteLimit")->value(), board.byteLimit);
    QCOMPARE(find<QSpinBox>(m_window.get(), "PreviewLineLimit")->value(), board.lineLimit);
    QCOMPARE(label("PreviewClipCount"), counter);
    QCOMPARE(label("PreviewClipUnmappable"), lacking);
    QCOMPARE(find<QLabel>(m_window.get(), "PreviewClipUnmappable")->isVisibleTo(m_window.get()),
             !lacking.isEmpty());
    QCOMPARE(clipView()->document()->toPlainText(), shown);
    if (!boldPiece.isEmpty())
        QVERIFY(formatOf(*clipView()->document(), boldPiece).fontWeight() >= QFont::Bold);

    // A change in the boxes is the board's, reported for keeping.
    QSignalSpy changed(m_window.get(), &PreviewWindow::limitsChanged);
    find<QSpinBox>(m_window.get(), "PreviewLineLimit")->setValue(5);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), board.byteLimit);
    QCOMPARE(changed.at(0).at(1).toInt(), 5);
    QCOMPARE(m_window->board().lineLimit, 5);
}

void PreviewTest::unmappableList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("listed");  // character, reference, character, reference...

    QTest::newRow("all in CP932") << QStringLiteral("あ漢ｱ〜−<b>\n") << QStringList();
    QTest::newRow("emoji") << QStringLiteral("a😀b") << QStringList{"😀", "&#x1F600;"};
    QTest::newRow("each once, in order of first appearance")
        << QStringLiteral("é😀é🎉😀") << QStringList{"é", "&#xE9;", "😀", "&#x1F600;", "🎉", "&#x1F389;"};
    QTest::newRow("unpaired surrogates become the replacement, listed once")
        << QString(QChar(0xD83D)) + QStringLiteral("a") + QChar(0xDE00) + QChar(0xFFFD)
        << QStringList{"\uFFFD", "&#xFFFD;"};
    QTest::newRow("highest code point") << QString::fromUcs4(U"\U0010FFFF", 1) << QStringList{QString::fromUcs4(U"\U0010FFFF", 1), "&#x10FFFF;"};
    QTest::newRow("empty") << QString() << QStringList();
}

void PreviewTest::unmappableList()
{
    QFETCH(QString, text);
    QFETCH(QStringList, listed);
    QStringList found;
    for (const auto& [character, reference] : text::cp932Unmappable(text))
        found << character << reference;
    QCOMPARE(found, listed);
    // Each reference is what the export writes for the character.
    for (qsizetype i = 0; i < listed.size(); i += 2)
        QCOMPARE(QString::fromStdString(text::toCp932(listed[i])), listed[i + 1]);
}

void PreviewTest::unmappableLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");  // empty: no line shown

    QTest::newRow("none") << QStringLiteral("日本語 <b>タグ</b>") << QString();
    QTest::newRow("one") << QStringLiteral("やあ😀") << QStringLiteral("Shift-JIS にない文字: 😀 → &#x1F600;");
    QTest::newRow("two") << QStringLiteral("😀café😀") << QStringLiteral("Shift-JIS にない文字: 😀 → &#x1F600;、é → &#xE9;");
    QString many;
    QStringList listed;
    for (char32_t code = 0x1F600; code < 0x1F600 + 23; ++code) {
        const QString character = QString::fromUcs4(&code, 1);
        many += character;
        if (listed.size() < 20)
            listed << QStringLiteral("%1 → &#x%2;").arg(character).arg(uint(code), 0, 16).toUpper().replace(QStringLiteral("&#X"), QStringLiteral("&#x"));
    }
    QTest::newRow("many: the first 20 and a count") << many << QStringLiteral("Shift-JIS にない文字: ") + listed.join(QStringLiteral("、")) + QStringLiteral("、ほか 3 字");
}

void PreviewTest::unmappableLine()
{
    QFETCH(QString, text);
    QFETCH(QString, line);
    m_window->setClipText(text);
    m_area->setPlainText(text);
    for (const char* name : {"PreviewClipUnmappable", "PreviewEditAreaUnmappable"}) {
        auto* label = find<QLabel>(m_window.get(), name);
        QCOMPARE(label->isVisible(), !line.isEmpty());
        if (!line.isEmpty())
            QCOMPARE(label->text(), line);
        QCOMPARE(label->textFormat(), Qt::PlainText);  // "&#x1F600;" shows as it is
    }
}

void PreviewTest::typingShowsAtOnce()
{
    testsupport::showAndActivate(m_area.get());
    m_area->setFocus();
    QTest::keyClicks(m_area.get(), QStringLiteral("<b>x"));
    QCOMPARE(label("PreviewEditAreaCount"), QStringLiteral("4 文字 / 4 バイト / 1 行"));
    QVERIFY(formatOf(*editView()->document(), QStringLiteral("x")).fontWeight() >= QFont::Bold);
    QTest::keyClick(m_area.get(), Qt::Key_Return);
    QTest::keyClicks(m_area.get(), QStringLiteral("y"));
    QCOMPARE(label("PreviewEditAreaCount"), QStringLiteral("6 文字 / 7 バイト / 2 行"));
    QTest::keyClick(m_area.get(), Qt::Key_Backspace);
    QCOMPARE(label("PreviewEditAreaCount"), QStringLiteral("5 文字 / 6 バイト / 2 行"));
}

void PreviewTest::largeTextShowsAfterAPause()
{
    find<QSpinBox>(m_window.get(), "PreviewByteLimit")->setValue(0);
    const QString large = QStringLiteral("あ").repeated(PreviewWindow::kAtOnceLength + 10);
    m_area->setPlainText(large);
    m_window->updateNow();
    const QString before = label("PreviewEditAreaCount");
    QTextCursor end(m_area->document());
    end.movePosition(QTextCursor::End);
    end.insertText(QStringLiteral("a"));
    QCOMPARE(label("PreviewEditAreaCount"), before);  // not at once
    end.insertText(QStringLiteral("b"));
    QTRY_COMPARE(label("PreviewEditAreaCount"),
                 QStringLiteral("%1 文字 / %2 バイト / 1 行").arg(large.size() + 2).arg(large.size() * 2 + 2));
}

void PreviewTest::pasteShowsWhenAllIn()
{
    // Lines enough for several slices of the paste.
    const QString text = QStringLiteral("<b>行</b> 😀 abc\n").repeated(20'000);
    testsupport::setClipboardText(text);
    QSignalSpy finished(m_area.get(), &widgets::TextArea::pasteFinished);
    m_area->paste();
    QVERIFY(m_area->pasting());
    QCOMPARE(label("PreviewEditAreaCount"), QStringLiteral("0 文字 / 0 バイト / 0 行"));  // nothing half-way
    QVERIFY(finished.wait());
    const std::size_t bytes = text::cp932Size(m_area->toPlainText(), "\r\n");
    QTRY_COMPARE(label("PreviewEditAreaCount"),
                 QStringLiteral("%1 文字 / %2 バイト / 20001 行（%3 バイト超過）（19969 行超過）")
                     .arg(20'000 * 15).arg(bytes).arg(bytes - 2048));
}

void PreviewTest::updateNowFinishesAPaste()
{
    const QString text = QStringLiteral("いろは\n").repeated(40'000);
    testsupport::setClipboardText(text);
    m_area->paste();
    QVERIFY(m_area->pasting());
    m_window->updateNow();
    QVERIFY(!m_area->pasting());
    QCOMPARE(m_area->toPlainText(), text);
    QCOMPARE(label("PreviewEditAreaCount").section(QChar(u'（'), 0, 0),
             QStringLiteral("160000 文字 / 320000 バイト / 40001 行"));
}

void PreviewTest::hiddenWindowCatchesUpWhenShown()
{
    m_window->hide();
    m_area->setPlainText(QStringLiteral("abc"));
    m_window->setClipText(QStringLiteral("<i>de</i>"));
    m_window->show();
    QCOMPARE(label("PreviewEditAreaCount"), QStringLiteral("3 文字 / 3 バイト / 1 行"));
    QCOMPARE(label("PreviewClipCount"), QStringLiteral("9 文字 / 9 バイト / 1 行"));
    QCOMPARE(clipView()->document()->toPlainText(), QStringLiteral("de"));
}

void PreviewTest::megabyteShowsItsStart()
{
    const QString line = QStringLiteral("<font color=\"#FF0000\">掲示板</font> <b>太字</b> abc 😀\n");
    QString text;
    while (text.size() < 1024 * 1024)
        text += line;
    m_area->setPlainText(text);
    m_window->setClipText(text);
    m_window->updateNow();
    const qsizetype characters = text.size() - text.count(QStringLiteral("😀"));
    const std::size_t bytes = text::cp932Size(text, "\r\n");
    for (const char* section : {"PreviewClip", "PreviewEditArea"}) {
        auto* view = find<forms::BoardView>(m_window.get(), section);
        const QString cutName = QLatin1String(section) + QStringLiteral("Cut");
        auto* cut = m_window->findChild<QLabel*>(cutName);
        QVERIFY(cut->isVisible());
        QVERIFY2(cut->text().contains(QStringLiteral("（全体は %1 文字）").arg(characters)), qPrintable(cut->text()));
        // The start shows, rendered: its first line red, and no more than the note says.
        QString shown = view->document()->toPlainText();
        shown.replace(QChar::LineSeparator, QLatin1Char('\n'));
        QVERIFY(shown.startsWith(QStringLiteral("掲示板 太字 abc 😀\n掲示板")));
        QCOMPARE(colorOf(formatOf(*view->document(), QStringLiteral("掲示板"))), QStringLiteral("#ff0000"));
        QVERIFY(shown.size() <= PreviewWindow::kShownLength);
        QVERIFY(cut->text().contains(QStringLiteral("先頭の %1 文字").arg(
            codePointsOf(text.first(PreviewWindow::kShownLength)))));
        // The counter tells the whole.
        QVERIFY(m_window->findChild<QLabel*>(QLatin1String(section) + QStringLiteral("Count"))
                    ->text()
                    .startsWith(QStringLiteral("%1 文字 / %2 バイト / ").arg(characters).arg(bytes)));
    }
    // A short text again shows whole, without the note.
    m_area->setPlainText(QStringLiteral("短い"));
    QVERIFY(!find<QLabel>(m_window.get(), "PreviewEditAreaCut")->isVisible());
    QCOMPARE(editView()->document()->toPlainText(), QStringLiteral("短い"));
}

void PreviewTest::areaGoesWhileBeingRead()
{
    auto area = std::make_unique<widgets::TextArea>();
    area->setPlainText(QStringLiteral("長い行\n").repeated(100'000));
    m_window->watchEditArea(area.get());  // reads the first slice now, the rest later
    area.reset();
    QCOMPARE(label("PreviewEditAreaCount"), QStringLiteral("0 文字 / 0 バイト / 0 行"));
    QTest::qWait(50);  // the slices that were to come find nothing to read
    QVERIFY(editView()->document()->isEmpty());
}

void PreviewTest::watchingAnotherArea()
{
    m_area->setPlainText(QStringLiteral("first"));
    widgets::TextArea other;
    other.setPlainText(QStringLiteral("second!"));
    m_window->watchEditArea(&other);
    QCOMPARE(label("PreviewEditAreaCount"), QStringLiteral("7 文字 / 7 バイト / 1 行"));
    m_area->setPlainText(QStringLiteral("no longer followed"));
    QCOMPARE(label("PreviewEditAreaCount"), QStringLiteral("7 文字 / 7 バイト / 1 行"));
    other.setPlainText(QStringLiteral("x"));
    QCOMPARE(label("PreviewEditAreaCount"), QStringLiteral("1 文字 / 1 バイト / 1 行"));
    m_window->watchEditArea(nullptr);
    QCOMPARE(label("PreviewEditAreaCount"), QStringLiteral("0 文字 / 0 バイト / 0 行"));
}

void PreviewTest::windowSettings()
{
    PreviewWindow* window = m_window.get();
    QCOMPARE(window->objectName(), QStringLiteral("PreviewWindow"));
    QCOMPARE(window->windowTitle(), QStringLiteral("プレビュー"));
    QVERIFY(window->isWindow());
    QCOMPARE(window->windowModality(), Qt::NonModal);
    QVERIFY(window->minimumSize() != window->maximumSize());  // resizable
    auto* dark = find<QCheckBox>(window, "PreviewDark");
    QCOMPARE(dark->text(), QStringLiteral("暗い背景"));
    QVERIFY(!dark->isChecked());
    auto* bytes = find<QSpinBox>(window, "PreviewByteLimit");
    QCOMPARE(bytes->minimum(), 0);
    QCOMPARE(bytes->maximum(), 1'000'000);
    QCOMPARE(bytes->value(), 2048);
    auto* lines = find<QSpinBox>(window, "PreviewLineLimit");
    QCOMPARE(lines->minimum(), 0);
    QCOMPARE(lines->maximum(), 2'000'000);
    QCOMPARE(lines->value(), 32);
    for (forms::BoardView* view : {clipView(), editView()}) {
        QVERIFY(view->isReadOnly());
        QVERIFY(!view->openLinks());
        QVERIFY(!view->openExternalLinks());
        QVERIFY(!(view->textInteractionFlags() & Qt::LinksAccessibleByMouse));
        QVERIFY(!(view->textInteractionFlags() & Qt::LinksAccessibleByKeyboard));
    }
    // Empty until the program has copied something.
    QVERIFY(clipView()->document()->isEmpty());
    QCOMPARE(label("PreviewClipCount"), QStringLiteral("0 文字 / 0 バイト / 0 行"));
    QVERIFY(!find<QLabel>(window, "PreviewClipUnmappable")->isVisible());
    QCOMPARE(window->font().pixelSize(), 12);
}

void PreviewTest::showAndHideAreReported()
{
    PreviewWindow window;
    QSignalSpy reported(&window, &PreviewWindow::visibilityChanged);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.show();  // already shown: nothing to report
    window.hide();
    window.show();
    window.close();  // by the title bar: hidden, not destroyed
    QVERIFY(!window.isVisible());
    QList<bool> states;
    for (const QList<QVariant>& arguments : std::as_const(reported))
        states << arguments.at(0).toBool();
    QCOMPARE(states, (QList<bool>{true, false, true, false}));
}

void PreviewTest::placedBesideTheMainWindow_data()
{
    // The room the main window leaves on the screen at its left and right, in percent of the
    // preview's width.
    QTest::addColumn<int>("roomLeft");
    QTest::addColumn<int>("roomRight");
    QTest::addColumn<QString>("where");
    QTest::newRow("to the right") << 0 << 120 << "right";
    QTest::newRow("to the left when the right has no room") << 120 << 0 << "left";
    QTest::newRow("the main window moves when neither side has room") << 50 << 60 << "right, main moved";
    QTest::newRow("below when both cannot stand side by side") << 25 << 25 << "below";
}

void PreviewTest::placedBesideTheMainWindow()
{
    QFETCH(int, roomLeft);
    QFETCH(int, roomRight);
    QFETCH(QString, where);
    m_window->hide();
    QWidget main;
    main.resize(300, 200);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    const QRect screen = main.screen()->availableGeometry();
    PreviewWindow window(&main);
    window.resize(200, 150);  // as small as its controls let it be
    const int previewWidth = std::max(200, window.minimumSizeHint().width()) + 2;  // and a frame
    roomLeft = roomLeft * previewWidth / 100;
    roomRight = roomRight * previewWidth / 100;
    const int frameWidth = main.frameGeometry().width() - main.width();
    main.resize(screen.width() - roomLeft - roomRight - frameWidth, 200);
    main.move(screen.left() + roomLeft, screen.top());
    const QRect before = main.frameGeometry();
    window.show();  // placed beside its parent on its first show
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect beside = window.frameGeometry();
    const QRect mainFrame = main.frameGeometry();
    QVERIFY(!beside.intersects(mainFrame));
    QVERIFY(screen.contains(beside.topLeft()));
    if (where == QLatin1String("below")) {
        QCOMPARE(beside.top(), mainFrame.bottom() + 1);
    } else {
        QCOMPARE(beside.left() > mainFrame.left(), where != QLatin1String("left"));
        QCOMPARE(mainFrame == before, where != QLatin1String("right, main moved"));
        QVERIFY(screen.contains(mainFrame));
    }
    // Afterwards it opens where it was left.
    window.hide();
    window.move(beside.topLeft() + QPoint(10, 10));
    const QPoint moved = window.pos();
    window.show();
    QCOMPARE(window.pos(), moved);
}

void PreviewTest::darkBackground()
{
    auto* box = find<QCheckBox>(m_window.get(), "PreviewDark");
    QSignalSpy changed(m_window.get(), &PreviewWindow::darkChanged);
    m_window->setClipText(QStringLiteral("<a href=\"http://x/\">link</a><font color=#ff0000>red</font>plain"));
    const QColor lightBase = clipView()->palette().color(QPalette::Base);
    QCOMPARE(lightBase, QColor(Qt::white));
    QVERIFY(!m_window->dark());
    // The program's setting, as the main window gives it at the start, shows in the check box.
    m_window->setDark(true);
    QVERIFY(box->isChecked());
    QVERIFY(m_window->dark());
    for (forms::BoardView* view : {clipView(), editView()}) {
        QVERIFY(view->palette().color(QPalette::Base).lightness() < 64);
        QVERIFY(view->palette().color(QPalette::Text).lightness() > 192);
    }
    const QTextDocument& document = *clipView()->document();
    // The post's own colours stay; the link takes a colour that reads on the dark page.
    QCOMPARE(colorOf(formatOf(document, QStringLiteral("red"))), QStringLiteral("#ff0000"));
    QVERIFY(QColor(colorOf(formatOf(document, QStringLiteral("link")))).lightness() > 128);
    QCOMPARE(colorOf(formatOf(document, QStringLiteral("plain"))), QString());  // the page's text colour
    // The user's click goes back to the light page.
    box->click();
    QVERIFY(!m_window->dark());
    QCOMPARE(clipView()->palette().color(QPalette::Base), lightBase);
    QCOMPARE(colorOf(formatOf(*clipView()->document(), QStringLiteral("link"))), QStringLiteral("#0000ee"));
    // Each change is told once, whoever made it; setting the page it shows already tells nothing.
    m_window->setDark(false);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(0).at(0).toBool(), true);
    QCOMPARE(changed.at(1).at(0).toBool(), false);
}

QTEST_MAIN(PreviewTest)
#include "tst_preview.moc"
