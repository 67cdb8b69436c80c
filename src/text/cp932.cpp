#include "text/cp932.h"

#include <QString>

#include <array>
#include <iconv.h>
#include <stdexcept>
#include <unordered_set>

namespace text {

namespace {

// CP932's code for each UTF-16 code unit: a byte (below 0x100) or a lead and a trail byte
// (0x8140 and up), kNone where CP932 has no such character. No code of CP932 is 0xFFFF.
constexpr char16_t kNone = 0xFFFF;
using Table = std::array<char16_t, 0x10000>;

Table readTable()
{
    const iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("iconv: CP932 is not available");
    Table table;
    table.fill(kNone);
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
        char out[4];
        char* inPtr = in;
        char* outPtr = out;
        std::size_t inLeft = length, outLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
            continue;
        const auto byte = [&out](int i) { return static_cast<unsigned char>(out[i]); };
        const std::size_t size = sizeof out - outLeft;
        if (size == 1)
            table[code] = byte(0);
        else if (size == 2)
            table[code] = char16_t(byte(0) << 8 | byte(1));
    }
    iconv_close(cd);
    return table;
}

const Table& cp932Table()
{
    static const Table table = readTable();
    return table;
}

std::size_t hexDigits(char32_t code)
{
    std::size_t digits = 1;
    while (code >>= 4)
        ++digits;
    return digits;
}

// "&#x" + the code in uppercase hex digits + ";".
std::size_t referenceSize(char32_t code)
{
    return 4 + hexDigits(code);
}

void appendReference(std::string& out, char32_t code)
{
    out += "&#x";
    for (std::size_t digit = hexDigits(code); digit-- > 0;)
        out.push_back("0123456789ABCDEF"[(code >> (4 * digit)) & 0xF]);
    out.push_back(';');
}

// Walks the text as the export writes it, calling visit.lineFeed() for each line feed,
// visit.code(c) for each character CP932 holds (c its one- or two-byte code) and
// visit.reference(u) for each character written as a reference to the code point u. The one
// place that decides how a character is written, so that the bytes written, the bytes counted
// and the characters listed cannot disagree.
template <class Visitor>
void walkCp932(QStringView text, Visitor&& visit)
{
    const Table& table = cp932Table();
    const QChar* const end = text.end();
    for (const QChar* it = text.begin(); it != end; ++it) {
        const char16_t unit = it->unicode();
        if (unit == u'\n') {
            visit.lineFeed();
        } else if (const char16_t code = table[unit]; code != kNone) {
            visit.code(code);
        } else if (it->isHighSurrogate() && it + 1 != end && it[1].isLowSurrogate()) {
            visit.reference(QChar::surrogateToUcs4(*it, it[1]));
            ++it;
        } else {
            visit.reference(it->isSurrogate() ? U'\uFFFD' : char32_t(unit));
        }
    }
}

}  // namespace

void appendCp932(QStringView text, std::string& out, std::string_view lineFeed)
{
    struct Writer {
        std::string& out;
        std::string_view feed;
        void lineFeed() { out.append(feed); }
        void code(char16_t code)
        {
            if (code >= 0x100)
                out.push_back(char(code >> 8));
            out.push_back(char(code & 0xFF));
        }
        void reference(char32_t code) { appendReference(out, code); }
    };
    out.reserve(out.size() + std::size_t(text.size()) * 2);
    walkCp932(text, Writer{out, lineFeed});
}

std::size_t cp932Size(QStringView text, std::string_view lineFeed)
{
    struct Counter {
        std::size_t size = 0;
        std::size_t feed;
        void lineFeed() { size += feed; }
        void code(char16_t code) { size += code >= 0x100 ? 2 : 1; }
        void reference(char32_t code) { size += referenceSize(code); }
    };
    Counter counter{0, lineFeed.size()};
    walkCp932(text, counter);
    return counter.size;
}

QList<std::pair<QString, QString>> cp932Unmappable(QStringView text)
{
    struct Lister {
        QList<std::pair<QString, QString>> found;
        std::unordered_set<char32_t> seen;
        std::string text;
        void lineFeed() {}
        void code(char16_t) {}
        void reference(char32_t code)
        {
            if (!seen.insert(code).second)
                return;
            text.clear();
            appendReference(text, code);
            // Not QString::fromUcs4, which drops a U+FEFF as a byte order mark.
            found.append({QStringView(QChar::fromUcs4(code)).toString(), QString::fromLatin1(text)});
        }
    };
    Lister lister;
    walkCp932(text, lister);
    return std::move(lister.found);
}

std::size_t cp932ByteCount(std::string_view utf8)
{
    return cp932Size(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
}

}  // namespace text
