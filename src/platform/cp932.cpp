/*
 * Converts UTF-16 text to CP932 by table lookup. The first conversion fills a table with one entry
 * per UTF-16 code unit by putting each through iconv; later conversions just read it. What has no
 * entry goes out as a hexadecimal character reference. The byte count comes from running the same
 * conversion, so it agrees with what is written.
 */
#include "platform/cp932.h"

#include <QString>

#include <array>
#include <cstdio>
#include <iconv.h>
#include <stdexcept>

namespace platform {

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
        // Encodes the code as UTF-8 by hand: U+3042 takes three bytes, E3 81 82.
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
        // Puts the descriptor back in its initial state, so that a character that failed cannot
        // affect the next one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // A refused character leaves its entry at kNone, which appendCp932 later turns into a
        // reference.
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
            continue;
        const auto byte = [&out](int i) { return static_cast<unsigned char>(out[i]); };
        // The bytes written, from the room left: U+3042 leaves 2 of 4, so its two bytes 82 A0 are
        // stored as 0x82A0.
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
    // Built on the first call; if readTable throws, the next call tries again.
    static const Table table = readTable();
    return table;
}

void appendReference(std::string& out, char32_t code)
{
    char reference[16];
    const int n = std::snprintf(reference, sizeof reference, "&#x%X;", unsigned(code));
    out.append(reference, std::size_t(n));
}

}  // namespace

void appendCp932(QStringView text, std::string& out, std::string_view lineFeed)
{
    const Table& table = cp932Table();
    out.reserve(out.size() + std::size_t(text.size()) * 2);
    const QChar* const end = text.end();
    for (const QChar* it = text.begin(); it != end; ++it) {
        const char16_t unit = it->unicode();
        if (unit == u'\n') {
            out.append(lineFeed);
        } else if (const char16_t code = table[unit]; code != kNone) {
            if (code >= 0x100)
                out.push_back(char(code >> 8));
            out.push_back(char(code & 0xFF));
        } else if (it->isHighSurrogate() && it + 1 != end && it[1].isLowSurrogate()) {
            appendReference(out, QChar::surrogateToUcs4(*it, it[1]));
            // The low surrogate went out with the high one, so it is skipped.
            ++it;
        } else {
            appendReference(out, it->isSurrogate() ? U'\uFFFD' : char32_t(unit));
        }
    }
}

std::size_t cp932ByteCount(std::string_view utf8)
{
    std::string out;
    appendCp932(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())), out);
    return out.size();
}

}  // namespace platform
