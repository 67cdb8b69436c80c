#include "text/encoder.h"

#include "tags/utf8.h"

#include <algorithm>
#include <array>
#include <iconv.h>
#include <memory>
#include <stdexcept>
#include <unordered_set>

namespace text {

namespace {

// An encoding's bytes for each character of the Basic Multilingual Plane: the count of bytes
// (1 to 3) in the low bits of the top byte, the bytes in the low three, first byte lowest.
// Neither CP932 nor EUC-JP-MS has a character beyond it. The top byte's high bits mark the
// characters the encoding lacks and those a form may write otherwise, so that one test tells
// whether a character is written as the table has it.
using Table = std::array<std::uint32_t, 0x10000>;

constexpr std::uint32_t kLineBreak = 0x80000000;  // LF and CR
constexpr std::uint32_t kEscapable = 0x40000000;  // "<", ">" and '"'
constexpr std::uint32_t kLacking = 0x20000000;

std::uint32_t byteCount(std::uint32_t entry)
{
    return (entry >> 24) & 0x3F;
}

// Calls f(entry) for each character from `it` on that the form writes as the table has it, the
// marks in `otherwise` being what it writes otherwise; returns the first character after them.
template <class F>
const QChar* eachTabled(const QChar* it, const QChar* end, const Table& table,
                        std::uint32_t otherwise, F&& f)
{
    for (std::uint32_t entry; it != end && !((entry = table[it->unicode()]) & otherwise); ++it)
        f(entry);
    return it;
}

std::unique_ptr<Table> readTable(const char* encoding)
{
    const iconv_t cd = iconv_open(encoding, "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("iconv: ") + encoding + " is not available");
    auto table = std::make_unique<Table>();
    table->fill(kLacking);
    // ASCII is written as itself in every encoding.
    for (char32_t code = 0; code < 0x80; ++code)
        (*table)[code] = 1u << 24 | code;
    for (const char16_t unit : {u'\n', u'\r'})
        (*table)[unit] |= kLineBreak;
    for (const char16_t unit : {u'<', u'>', u'"'})
        (*table)[unit] |= kEscapable;
    for (char32_t code = 0x80; code < 0x10000; ++code) {
        if (code >= 0xD800 && code < 0xE000)
            continue;  // surrogates are no characters of their own
        char in[4];
        char* inPtr = in;
        std::size_t inLeft = std::size_t(tags::utf8::write(code, in) - in);
        char out[8];
        char* outPtr = out;
        std::size_t outLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
            continue;
        const std::size_t size = sizeof out - outLeft;
        if (size < 1 || size > 3)
            continue;
        std::uint32_t entry = std::uint32_t(size) << 24;
        for (std::size_t i = 0; i < size; ++i)
            entry |= std::uint32_t(static_cast<unsigned char>(out[i])) << (8 * i);
        (*table)[code] = entry;
    }
    iconv_close(cd);
    return table;
}

const Table* tableOf(tags::Encoding encoding)
{
    switch (encoding) {
    case tags::Encoding::Cp932: {
        static const std::unique_ptr<Table> table =
            readTable(tags::encodingNames(tags::Encoding::Cp932).iconv);
        return table.get();
    }
    case tags::Encoding::EucJpMs: {
        static const std::unique_ptr<Table> table =
            readTable(tags::encodingNames(tags::Encoding::EucJpMs).iconv);
        return table.get();
    }
    case tags::Encoding::Utf8:
        break;
    }
    return nullptr;
}

std::string_view escapeOf(char16_t unit)
{
    switch (unit) {
    case u'<':
        return "&lt;";
    case u'>':
        return "&gt;";
    case u'"':
        return "&quot;";
    default:
        return {};
    }
}

std::size_t digitCount(char32_t code, unsigned base)
{
    std::size_t digits = 1;
    while (code /= base)
        ++digits;
    return digits;
}

// "&#" + decimal digits + ";" or "&#x" + uppercase hex digits + ";".
std::size_t referenceSize(char32_t code, bool decimal)
{
    return decimal ? 3 + digitCount(code, 10) : 4 + digitCount(code, 16);
}

// Writes the reference at `at`, which has room for referenceSize(code, decimal) bytes, and
// returns the end of what it wrote.
char* writeReference(char* at, char32_t code, bool decimal)
{
    const unsigned base = decimal ? 10 : 16;
    const std::string_view head = decimal ? "&#" : "&#x";
    at = std::copy(head.begin(), head.end(), at);
    const std::size_t digits = digitCount(code, base);
    for (std::size_t i = digits; i-- > 0; code /= base)
        at[i] = "0123456789ABCDEF"[code % base];
    at += digits;
    *at++ = ';';
    return at;
}

// Whether the form writes the character as the one byte of ASCII it is.
bool writtenAsItself(char16_t unit, bool escaped)
{
    return unit < 0x80 && unit != u'\n' && unit != u'\r' && !(escaped && !escapeOf(unit).empty());
}

// Walks the text as the form writes it, calling visit.lineBreak() for each line break,
// visit.plain(run) for a run of ASCII written as itself, visit.escape(s) for an escape,
// visit.code(entry) for a character of a table, visit.utf8(c) for one written in UTF-8 and
// visit.lacking(c) for one the encoding lacks; and visit.codes(it, end, table, otherwise) for
// the characters from `it` on that eachTabled takes, which returns where they end, so that a
// writer can make room for many at once. The one place that decides how a character is
// written, so that the bytes written, the bytes counted and the characters listed cannot
// disagree.
template <class Visitor>
void walk(QStringView text, const ByteForm& form, Visitor& visit)
{
    const bool tabled = form.encoding != tags::Encoding::Utf8;
    const bool escaped = form.twoChannelEscapes;
    const std::uint32_t otherwise = kLacking | kLineBreak | (escaped ? kEscapable : 0);
    // Read on the first character past ASCII: a text of ASCII alone never waits for a table.
    const Table* table = nullptr;
    const QChar* const end = text.end();
    for (const QChar* it = text.begin(); it != end; ++it) {
        // Once there is a table, every character it holds goes the same short way, ASCII too,
        // as many in a row as come: a text of Japanese between tags turns from one to the
        // other at every word.
        if (table) {
            it = visit.codes(it, end, *table, otherwise);
            if (it == end)
                break;
        }
        const char16_t unit = it->unicode();
        if (!table && writtenAsItself(unit, escaped)) {
            const QChar* const first = it;
            while (it + 1 != end && writtenAsItself(it[1].unicode(), escaped))
                ++it;
            visit.plain(QStringView(first, it + 1));
            continue;
        }
        if (unit == u'\n' || unit == u'\r') {
            if (unit == u'\r' && it + 1 != end && it[1] == u'\n')
                ++it;
            visit.lineBreak();
            continue;
        }
        if (escaped)
            if (const std::string_view escape = escapeOf(unit); !escape.empty()) {
                visit.escape(escape);
                continue;
            }
        char32_t code = unit;
        if (it->isHighSurrogate() && it + 1 != end && it[1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(*it, it[1]);
            ++it;
        } else if (it->isSurrogate()) {
            code = U'\uFFFD';
        }
        if (!tabled) {
            visit.utf8(code);
            continue;
        }
        if (!table)
            table = tableOf(form.encoding);
        if (const std::uint32_t entry = code < 0x10000 ? (*table)[code] : kLacking;
            !(entry & kLacking))
            visit.code(entry);
        else
            visit.lacking(code);
    }
}

// Writes straight into the string's own bytes, which it grows ahead of the writing and cuts
// back to what was written when it goes, however the walk ends: a byte costs no check of its
// own.
class Writer {
public:
    Writer(std::string& out, const ByteForm& form, std::size_t expected)
        : m_out(out), m_form(form)
    {
        const std::size_t written = out.size();
        out.resize(written + expected);
        m_at = out.data() + written;
        m_end = out.data() + out.size();
    }
    ~Writer() { m_out.resize(std::size_t(m_at - m_out.data())); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void lineBreak() { put(m_form.lineEnd); }
    void escape(std::string_view escape) { put(escape); }
    void plain(QStringView run)
    {
        m_at = std::transform(run.begin(), run.end(), room(std::size_t(run.size())),
                              [](QChar c) { return char(c.unicode()); });
    }
    void code(std::uint32_t entry) { m_at = put(room(3), entry); }
    const QChar* codes(const QChar* it, const QChar* end, const Table& table,
                       std::uint32_t otherwise)
    {
        // A piece at a time, with room made once for each: a byte costs no check of its own.
        while (it != end) {
            const QChar* const stop = it + std::min<std::ptrdiff_t>(end - it, kPiece);
            char* at = room(3 * std::size_t(stop - it));
            const auto write = [&at](std::uint32_t entry) { at = put(at, entry); };
            const QChar* const next = eachTabled(it, stop, table, otherwise, write);
            m_at = at;
            if (next != stop)
                return next;
            it = next;
        }
        return it;
    }
    void utf8(char32_t code) { m_at = tags::utf8::write(code, room(4)); }
    void lacking(char32_t code)
    {
        char* at = room(kMostBytes);
        if (m_form.unicodeKept)
            at = writeReference(at, code, m_form.decimalReferences);
        else
            *at++ = '?';
        m_at = at;
    }

private:
    static constexpr std::size_t kMostBytes = 10;  // "&#1114111;"
    static constexpr std::ptrdiff_t kPiece = 1024;  // characters of a table

    char* room(std::size_t size)
    {
        if (size > std::size_t(m_end - m_at)) [[unlikely]] {
            const std::size_t written = std::size_t(m_at - m_out.data());
            m_out.resize(written + std::max<std::size_t>(size, 4096));
            m_at = m_out.data() + written;
            m_end = m_out.data() + m_out.size();
        }
        return m_at;
    }
    void put(std::string_view bytes) { m_at = std::copy(bytes.begin(), bytes.end(), room(bytes.size())); }
    // A table's bytes at `at`, which has room for three: all three, with no branch on how
    // many there are; the next character's bytes go over those that were not the character's.
    static char* put(char* at, std::uint32_t entry)
    {
        at[0] = char(entry);
        at[1] = char(entry >> 8);
        at[2] = char(entry >> 16);
        return at + byteCount(entry);
    }

    std::string& m_out;
    const ByteForm& m_form;
    char* m_at = nullptr;   // where the next byte goes
    char* m_end = nullptr;  // the end of the room made so far
};

struct Counter {
    const ByteForm& form;
    TextCount count;
    qsizetype breaks = 0;
    void lineBreak()
    {
        count.bytes += form.lineEnd.size();
        ++breaks;
    }
    void escape(std::string_view escape) { count.bytes += escape.size(); }
    void plain(QStringView run) { count.bytes += std::size_t(run.size()); }
    void code(std::uint32_t entry) { count.bytes += byteCount(entry); }
    const QChar* codes(const QChar* it, const QChar* end, const Table& table,
                       std::uint32_t otherwise)
    {
        return eachTabled(it, end, table, otherwise,
                          [this](std::uint32_t entry) { count.bytes += byteCount(entry); });
    }
    void utf8(char32_t code) { count.bytes += tags::utf8::size(code); }
    void lacking(char32_t code)
    {
        if (form.unicodeKept) {
            count.bytes += referenceSize(code, form.decimalReferences);
        } else {
            ++count.bytes;
            ++count.lost;
        }
    }
};

}  // namespace

ByteForm fileForm(const tags::Board& board)
{
    ByteForm form;
    form.encoding = board.encoding;
    form.unicodeKept = board.unicodeKept;
    form.decimalReferences = board.dialect == tags::Dialect::Plain;
    return form;
}

ByteForm postedForm(const tags::Board& board)
{
    ByteForm form = fileForm(board);
    if (board.dialect == tags::Dialect::Plain) {
        form.twoChannelEscapes = true;
        form.lineEnd = " <br> ";
    }
    return form;
}

void appendEncoded(QStringView text, const ByteForm& form, std::string& out)
{
    // A byte for each character of UTF-16 to start with, as much as ASCII takes.
    Writer writer{out, form, std::size_t(text.size())};
    walk(text, form, writer);
}

std::string encoded(QStringView text, const ByteForm& form)
{
    std::string out;
    appendEncoded(text, form, out);
    return out;
}

TextCount countText(QStringView text, const ByteForm& form)
{
    Counter counter{form, {}};
    walk(text, form, counter);
    counter.count.lines = text.isEmpty() ? 0 : counter.breaks + 1;
    return counter.count;
}

QList<std::pair<QString, QString>> lackingCharacters(QStringView text, const ByteForm& form)
{
    struct Lister {
        const ByteForm& form;
        QList<std::pair<QString, QString>> found;
        std::unordered_set<char32_t> seen;
        void lineBreak() {}
        void escape(std::string_view) {}
        void plain(QStringView) {}
        void code(std::uint32_t) {}
        const QChar* codes(const QChar* it, const QChar* end, const Table& table,
                           std::uint32_t otherwise)
        {
            return eachTabled(it, end, table, otherwise, [](std::uint32_t) {});
        }
        void utf8(char32_t) {}
        void lacking(char32_t code)
        {
            if (!seen.insert(code).second)
                return;
            std::string written;
            Writer{written, form, 0}.lacking(code);
            // Not QString::fromUcs4, which drops a U+FEFF as a byte order mark.
            found.append({QStringView(QChar::fromUcs4(code)).toString(), QString::fromLatin1(written)});
        }
    };
    Lister lister{form, {}, {}};
    walk(text, form, lister);
    return std::move(lister.found);
}

tags::ByteCounter byteCounter(const ByteForm& form)
{
    return [form](std::string_view utf8) {
        return countText(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())), form).bytes;
    };
}

}  // namespace text
