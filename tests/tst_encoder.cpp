// A text to the bytes a board takes: CP932, EUC-JP-MS and UTF-8, a reference or "?" for what
// the encoding lacks, the 2ch-type escapes, and counts that agree with the bytes. The expected
// bytes come from glibc's converters, a character at a time.

#include "tags/board.h"
#include "text/cp932.h"
#include "textsupport.h"
#include "text/encoder.h"

#include <QTest>


using tags::Encoding;
using testsupport::iconvBytes;
using testsupport::iconvName;
using text::ByteForm;

namespace {

// What the form should write, worked out from iconv a character at a time.
struct Expected {
    // The whole text in the form's encoding, with escapes, references and line ends already
    // written out.
    std::string bytes;
    // Line breaks plus one, but 0 for an empty text.
    qsizetype lines = 0;
    // Characters replaced by "?". One written as a reference is not lost and does not count here.
    qsizetype lost = 0;
};

// Works out the result by a second route, independent of text::encoded(). Each code point is tried
// as a line end, then as an escape, then through the converter, and last as "?" or a reference.
Expected expected(const QString& text, const ByteForm& form)
{
    QString lines = text;
    // CR LF has to go first: replacing single CRs before it would turn each CR LF into two breaks.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    Expected result;
    result.lines = text.isEmpty() ? 0 : lines.count(u'\n') + 1;
    for (const char32_t code : lines.toUcs4()) {  // an unpaired surrogate comes as U+FFFD
        if (code == U'\n') {
            result.bytes += form.lineEnd;
            continue;
        }
        // Has to come before the converter, which would accept these three characters unchanged.
        // "&" is not among them and stays as typed.
        if (form.twoChannelEscapes && (code == U'<' || code == U'>' || code == U'"')) {
            result.bytes += code == U'<' ? "&lt;" : code == U'>' ? "&gt;" : "&quot;";
            continue;
        }
        // An empty result means the encoding lacks the character, which leads to the two fallbacks
        // below.
        if (const auto bytes = iconvBytes(QString::fromUcs4(&code, 1).toUtf8(), form.encoding)) {
            result.bytes += *bytes;
        } else if (!form.unicodeKept) {
            // One "?" for each code point, so an emoji made of two UTF-16 units still costs one
            // byte and counts once in lost.
            result.bytes += '?';
            ++result.lost;
        } else {
            // toUpper() raises the hex digits but also the "x": "&#x1f600;" becomes "&#X1F600;",
            // and the last replace brings back "&#x1F600;".
            result.bytes += (form.decimalReferences
                                 ? QStringLiteral("&#%1;").arg(quint32(code))
                                 : QStringLiteral("&#x%1;").arg(quint32(code), 0, 16).toUpper().replace(u'X', u'x'))
                                .toStdString();
        }
    }
    return result;
}

// Spaced hex keeps a failed comparison readable where the bytes are not valid UTF-8.
QByteArray hex(const std::string& bytes)
{
    return QByteArray::fromStdString(bytes).toHex(' ');
}

// Sets the three members these tests vary; the rest of the board keeps its defaults.
tags::Board boardOf(tags::Dialect dialect, Encoding encoding, bool unicodeKept)
{
    tags::Board board;
    board.dialect = dialect;
    board.encoding = encoding;
    board.unicodeKept = unicodeKept;
    return board;
}

}  // namespace

// Compares the encoder with two sources, the converter's bytes through expected() and byte strings
// worked out by hand. A test turns a board into a ByteForm with fileForm() or postedForm() and
// gives that form to encoded(), countText() and the other functions. The tests share no state, so
// they can run alone or in any order.
class EncoderTest : public QObject {
    Q_OBJECT

private slots:
    void againstIconv_data();
    void againstIconv();
    void counts_data();
    void counts();
    void appendsToWhatIsThere();
    void wholeTextAsIconv();
    void lackingCharacters();
    void byteCounterAddsUp();
    void cp932AsBefore();
};

void EncoderTest::againstIconv_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Japanese") << QStringLiteral("日本語のテキスト、ｶﾀｶﾅ。");
    QTest::newRow("wave dash and minus") << QStringLiteral("〜～−－‖¥¬");
    QTest::newRow("emoji") << QStringLiteral("😀 a 👍🏽 ✓");
    QTest::newRow("markup characters") << QStringLiteral("<b>\"引用\"</b> & '");
    QTest::newRow("line breaks") << QStringLiteral("一\n二\r\n三\r四\n\n");
    QTest::newRow("vendor characters") << QStringLiteral("髙ⅰ①㈱");
    QTest::newRow("unpaired surrogates") << QStringLiteral("a") + QChar(0xD800) + u'b' + QChar(0xDC00);
    QTest::newRow("empty") << QString();
    QString ascii;  // written without the encoding's table
    for (char16_t unit = 1; unit < 0x80; ++unit)
        ascii += QChar(unit);
    QTest::newRow("every ASCII character") << ascii;
    // Past the first character beyond ASCII, ASCII too is written through the table.
    QTest::newRow("every ASCII character after Japanese") << QStringLiteral("あ") + ascii + u'\r';
    // Many times more bytes than characters: references, escapes and " <br> " each outgrow
    // the room a character of ASCII needs.
    QTest::newRow("mostly references and escapes") << QStringLiteral("😀\"\n✓a<").repeated(800);
}

// Every text in every encoding, kept and "?", as a file and as a 2ch-type board stores it.
void EncoderTest::againstIconv()
{
    QFETCH(QString, text);
    // Two choices each for kept, dialect and posted, times three encodings: 24 forms for every
    // text.
    for (const Encoding encoding : {Encoding::Cp932, Encoding::EucJpMs, Encoding::Utf8})
        for (const bool kept : {true, false})
            for (const tags::Dialect dialect : {tags::Dialect::FontHtml, tags::Dialect::Plain})
                for (const bool posted : {false, true}) {
                    const tags::Board board = boardOf(dialect, encoding, kept);
                    const ByteForm form = posted ? text::postedForm(board) : text::fileForm(board);
                    const Expected want = expected(text, form);
                    // Names the combination in the failure message, since the data row tells only
                    // which text was used.
                    const QByteArray where = QStringLiteral("%1, %2, dialect %3, %4")
                                                 .arg(QLatin1StringView(iconvName(encoding)),
                                                      kept ? u"kept" : u"?")
                                                 .arg(int(dialect))
                                                 .arg(posted ? u"posted" : u"file")
                                                 .toUtf8();
                    QVERIFY2(hex(text::encoded(text, form)) == hex(want.bytes),
                             where + ": " + hex(text::encoded(text, form)) + " / " + hex(want.bytes));
                    const text::TextCount count = text::countText(text, form);
                    // The count has to agree in all three numbers with what was written, not just
                    // in the bytes.
                    QVERIFY2(count == (text::TextCount{want.bytes.size(), want.lines, want.lost}),
                             where.constData());
                }
}

// A few counts worked out by hand, so that the rule itself is checked, not only its two
// readings.
void EncoderTest::counts_data()
{
    QTest::addColumn<int>("board");  // a built-in one
    QTest::addColumn<bool>("kept");
    QTest::addColumn<bool>("posted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("lost");
    // 2 bytes for the kana, 9 for the reference and 2 for CR LF. The break at the end opens a
    // second, empty line.
    QTest::newRow("font board, emoji as hex")
        << 0 << true << true << QStringLiteral("あ😀\n") << QByteArray("\x82\xA0&#x1F600;\r\n") << 2 << 0;
    // The escapes and the "a" take 15 bytes, the break 6 with its spaces and the reference 9,
    // together 30.
    QTest::newRow("2ch board, escapes and decimal")
        << 4 << true << true << QStringLiteral("<a>\"\n😀") << QByteArray("&lt;a&gt;&quot; <br> &#128512;")
        << 2 << 0;
    // The same board's file form leaves the markup unescaped and ends lines with CR LF, while
    // references stay decimal.
    QTest::newRow("2ch board, file as typed")
        << 4 << true << false << QStringLiteral("<a>\n😀") << QByteArray("<a>\r\n&#128512;") << 2 << 0;
    // The emoji and the check mark become one "?" each and count as lost; the wave dash exists in
    // CP932 and takes two bytes.
    QTest::newRow("2ch board, change")
        << 4 << false << true << QStringLiteral("😀✓〜") << QByteArray("??\x81\x60") << 1 << 2;
    // UTF-8 holds every character, so nothing is lost even with kept off. CR LF counts as one
    // break.
    QTest::newRow("UTF-8 board") << 1 << false << true << QStringLiteral("〜😀\r\n")
                                 << QByteArray("\xE3\x80\x9C\xF0\x9F\x98\x80\r\n") << 2 << 0;
}

void EncoderTest::counts()
{
    QFETCH(int, board);
    QFETCH(bool, kept);
    QFETCH(bool, posted);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(int, lines);
    QFETCH(int, lost);
    // A copy, so setting unicodeKept does not reach the built-in list.
    tags::Board chosen = tags::builtInBoards()[std::size_t(board)];
    chosen.unicodeKept = kept;
    const ByteForm form = posted ? text::postedForm(chosen) : text::fileForm(chosen);
    QCOMPARE(hex(text::encoded(text, form)), bytes.toHex(' '));
    QCOMPARE(text::countText(text, form),
             (text::TextCount{std::size_t(bytes.size()), lines, lost}));
}

// What is written goes after the bytes already there, which stay as they were.
void EncoderTest::appendsToWhatIsThere()
{
    const QString head = QStringLiteral("<b>日本😀</b>\n");
    // Long enough that the output has to grow far beyond the bytes already in it.
    const QString tail = QStringLiteral("一😀\"\n").repeated(500) + QStringLiteral("abc");
    for (const tags::Board& board : tags::builtInBoards())
        for (const ByteForm& form : {text::fileForm(board), text::postedForm(board)}) {
            std::string out = text::encoded(head, form);
            text::appendEncoded(tail, form, out);
            QCOMPARE(hex(out), hex(text::encoded(head, form) + text::encoded(tail, form)));
            // Counting the joined text works only because the head ends in LF. A CR there, with an
            // LF opening the tail, would merge into one break.
            QCOMPARE(out.size(), text::countText(head + tail, form).bytes);
        }
}

// The text of an EUC-JP board's export is what iconv -t EUC-JP-MS makes of it.
void EncoderTest::wholeTextAsIconv()
{
    // Only characters that all three encodings have, because iconv converts the text in one go
    // here and has no fallback.
    const QString text = QStringLiteral("髙橋さん〜①ⅰ\nテスト−～");
    for (const Encoding encoding : {Encoding::Cp932, Encoding::EucJpMs, Encoding::Utf8}) {
        const ByteForm form = text::fileForm(boardOf(tags::Dialect::FontHtml, encoding, true));
        QString crlf = text;
        // The converter leaves line ends alone while the file form writes CR LF, so they are put
        // in beforehand. The text has no CR that this could double.
        crlf.replace(u'\n', QStringLiteral("\r\n"));
        const auto want = iconvBytes(crlf.toUtf8(), encoding);
        QVERIFY(want);
        QCOMPARE(hex(text::encoded(text, form)), hex(*want));
    }
}

void EncoderTest::lackingCharacters()
{
    // The emoji appears twice but must be listed once, in order of first appearance; "a", the wave
    // dash and the line break must not be listed.
    const QString text = QStringLiteral("😀a😀✓〜\n");
    using List = QList<std::pair<QString, QString>>;
    const auto lacking = [&](Encoding encoding, bool kept, tags::Dialect dialect) {
        return text::lackingCharacters(text, text::fileForm(boardOf(dialect, encoding, kept)));
    };
    // Each entry pairs the character with what the form writes for it: hex here, decimal for the
    // Plain dialect, "?" where Unicode is not kept.
    QCOMPARE(lacking(Encoding::Cp932, true, tags::Dialect::FontHtml),
             (List{{QStringLiteral("😀"), QStringLiteral("&#x1F600;")},
                   {QStringLiteral("✓"), QStringLiteral("&#x2713;")}}));
    QCOMPARE(lacking(Encoding::EucJpMs, true, tags::Dialect::Plain),
             (List{{QStringLiteral("😀"), QStringLiteral("&#128512;")},
                   {QStringLiteral("✓"), QStringLiteral("&#10003;")}}));
    QCOMPARE(lacking(Encoding::Cp932, false, tags::Dialect::Plain),
             (List{{QStringLiteral("😀"), QStringLiteral("?")}, {QStringLiteral("✓"), QStringLiteral("?")}}));
    QCOMPARE(lacking(Encoding::Utf8, false, tags::Dialect::SpanHtml), List{});
}

// The gradient's counter: a text's count is the sum of its pieces' counts.
void EncoderTest::byteCounterAddsUp()
{
    const std::string whole = QStringLiteral("<font color=\"#FF0000\">グ😀</font>\"〜✓").toStdString();
    for (const tags::Board& board : tags::builtInBoards()) {
        const tags::ByteCounter count = text::byteCounter(text::postedForm(board));
        std::size_t sum = 0;
        for (std::size_t at = 0, next; at < whole.size(); at = next) {
            next = at + 1;
            // Bytes of the form 10xxxxxx continue a UTF-8 character and stay with their lead byte,
            // so "グ" is one piece of three bytes. A cut inside it would hand the counter broken
            // UTF-8.
            while (next < whole.size() && (static_cast<unsigned char>(whole[next]) & 0xC0) == 0x80)
                ++next;
            sum += count(std::string_view(whole).substr(at, next - at));
        }
        QCOMPARE(sum, count(whole));
        // The text has no line breaks, so no CR LF pair can be torn apart by the pieces.
        QCOMPARE(sum, text::countText(QString::fromStdString(whole), text::postedForm(board)).bytes);
    }
}

// The export's form of before: hex references, the line feed the caller asks for.
void EncoderTest::cp932AsBefore()
{
    const QString text = QStringLiteral("あ😀\n");
    QCOMPARE(QByteArray::fromStdString(text::toCp932(text)), QByteArray("\x82\xA0&#x1F600;\n"));
    std::string out;
    text::appendCp932(text, out, "\r\n");
    QCOMPARE(QByteArray::fromStdString(out), QByteArray("\x82\xA0&#x1F600;\r\n"));
    QCOMPARE(text::cp932Size(text, "\r\n"), out.size());
    // 2 bytes for the kana, 9 for the reference and 1 for the bare LF; with CR LF the size is 13.
    QCOMPARE(text::cp932ByteCount(text.toStdString()), std::size_t(12));
}

QTEST_GUILESS_MAIN(EncoderTest)
#include "tst_encoder.moc"
