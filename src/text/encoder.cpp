#include "text/encoder.h"

#include <array>
#include <iconv.h>
#include <memory>
#include <stdexcept>
#include <unordered_set>

namespace text {

namespace {

// An encoding's bytes for each character of the Basic Multilingual Plane: the count of bytes
// (1 to 3) in the top byte, the bytes in the low three, first byte highest; 0 where the
// encoding lacks the character. Neither CP932 nor EUC-JP-MS has a character beyond it.
using Table = std::array<std::uint32_t, 0x10000>;

std::unique_ptr<Table> readTable(const char* encoding)
{
    const iconv_t cd = iconv_open(encoding, "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("iconv: ") + encoding + " is not available");
    auto table = std::make_unique<Table>();
    table->fill(0);
    for (char32_t code = 0; code < 0x10000; ++code) {
        if (code >= 0xD800 && code < 0xE000)
            continue;  // surrogates are no characters of their own
        char in[3];
        const std::size_t length = code < 0x80 ? 1 : code < 0x800 ? 2 : 3;
        if (length == 1)
            in[0] = char(code);
        else if (length == 2)
            in[0] = char(0xC0 | (code >> 6)), in[1] = char(0x80 | (code & 0x3F));
        else
            in[0] = char(0xE0 | (code >> 12)), in[1] = char(0x80 | ((code >> 6) & 0x3F)),
            in[2] = char(0x80 | (code & 0x3F));
        char out[8];
        char* inPtr = in;
        char* outPtr = out;
        std::size_t inLeft = length, outLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
            continue;
        const std::size_t size = sizeof out - outLeft;
        if (size < 1 || size > 3)
            continue;
        std::uint32_t entry = std::uint32_t(size) << 24;
        for (std::size_t i = 0; i < size; ++i)
            entry |= std::uint32_t(static_cast<unsigned char>(out[i])) << (8 * (size - 1 - i));
        (*table)[code] = entry;
    }
    iconv_close(cd);
    return table;
}

const Table* tableOf(tags::Encoding encoding)
{
    switch (encoding) {
    case tags::Encoding::Cp932: {
        static const std::unique_ptr<Table> table = readTable("CP932");
        return table.get();
    }
    case tags::Encoding::EucJpMs: {
        static const std::unique_ptr<Table> table = readTable("EUC-JP-MS");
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

void appendReference(std::string& out, char32_t code, bool decimal)
{
    const unsigned base = decimal ? 10 : 16;
    out += decimal ? "&#" : "&#x";
    std::size_t digits = digitCount(code, base);
    const std::size_t at = out.size();
    out.append(digits, '0');
    for (; digits-- > 0; code /= base)
        out[at + digits] = "0123456789ABCDEF"[code % base];
    out.push_back(';');
}

std::size_t utf8Size(char32_t code)
{
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

// Walks the text as the form writes it, calling visit.lineBreak() for each line break,
// visit.ascii(s) for an escape, visit.code(entry) for a character of a table, visit.utf8(c)
// for a character written in UTF-8 and visit.lacking(c) for one the encoding lacks. The one
// place that decides how a character is written, so that the bytes written, the bytes counted
// and the characters listed cannot disagree.
template <class Visitor>
void walk(QStringView text, const ByteForm& form, Visitor& visit)
{
    // The table is read on the first character past ASCII, which every table writes as
    // itself: a text of ASCII alone never waits for one.
    const bool tabled = form.encoding != tags::Encoding::Utf8;
    const Table* table = nullptr;
    const QChar* const end = text.end();
    for (const QChar* it = text.begin(); it != end; ++it) {
        const char16_t unit = it->unicode();
        if (unit == u'\n' || unit == u'\r') {
            if (unit == u'\r' && it + 1 != end && it[1] == u'\n')
                ++it;
            visit.lineBreak();
            continue;
        }
        if (form.twoChannelEscapes)
            if (const std::string_view escape = escapeOf(unit); !escape.empty()) {
                visit.ascii(escape);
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
        if (code < 0x80) {
            visit.code((std::uint32_t(1) << 24) | code);
            continue;
        }
        if (!table)
            table = tableOf(form.encoding);
        if (const std::uint32_t entry = code < 0x10000 ? (*table)[code] : 0; entry != 0)
            visit.code(entry);
        else
            visit.lacking(code);
    }
}

struct Writer {
    std::string& out;
    const ByteForm& form;
    void lineBreak() { out += form.lineEnd; }
    void ascii(std::string_view escape) { out += escape; }
    void code(std::uint32_t entry)
    {
        for (int i = int(entry >> 24) - 1; i >= 0; --i)
            out.push_back(char((entry >> (8 * i)) & 0xFF));
    }
    void utf8(char32_t code)
    {
        const std::size_t size = utf8Size(code);
        if (size == 1) {
            out.push_back(char(code));
            return;
        }
        static constexpr unsigned char kLead[] = {0, 0, 0xC0, 0xE0, 0xF0};
        out.push_back(char(kLead[size] | (code >> (6 * (size - 1)))));
        for (std::size_t i = size - 1; i-- > 0;)
            out.push_back(char(0x80 | ((code >> (6 * i)) & 0x3F)));
    }
    void lacking(char32_t code)
    {
        if (form.unicodeKept)
            appendReference(out, code, form.decimalReferences);
        else
            out.push_back('?');
    }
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
    void ascii(std::string_view escape) { count.bytes += escape.size(); }
    void code(std::uint32_t entry) { count.bytes += entry >> 24; }
    void utf8(char32_t code) { count.bytes += utf8Size(code); }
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
    out.reserve(out.size() + std::size_t(text.size()) * 2);
    Writer writer{out, form};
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
        std::string written;
        void lineBreak() {}
        void ascii(std::string_view) {}
        void code(std::uint32_t) {}
        void utf8(char32_t) {}
        void lacking(char32_t code)
        {
            if (!seen.insert(code).second)
                return;
            written.clear();
            Writer{written, form}.lacking(code);
            // Not QString::fromUcs4, which drops a U+FEFF as a byte order mark.
            found.append({QStringView(QChar::fromUcs4(code)).toString(), QString::fromLatin1(written)});
        }
    };
    Lister lister{form, {}, {}, {}};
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
