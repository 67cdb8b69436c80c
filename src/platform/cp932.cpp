#include "platform/cp932.h"

#include <cerrno>
#include <cstdio>
#include <iconv.h>
#include <stdexcept>

namespace platform {

namespace {

// The code point of the UTF-8 sequence at the start of text, and its length in bytes.
// An invalid or cut sequence gives U+FFFD and a length of one byte.
std::pair<char32_t, std::size_t> decodeOne(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                       : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || length > text.size())
        return {U'\uFFFD', 1};
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {U'\uFFFD', 1};
        code = (code << 6) | (byte(i) & 0x3F);
    }
    return {code, length};
}

class Converter {
public:
    Converter() : m_cd(iconv_open("CP932", "UTF-8"))
    {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv: CP932 is not available");
    }
    ~Converter() { iconv_close(m_cd); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    iconv_t handle() const { return m_cd; }

private:
    iconv_t m_cd;
};

}  // namespace

std::string toCp932(std::string_view utf8)
{
    Converter converter;
    std::string out;
    out.resize(utf8.size() + 16);  // CP932 never takes more bytes than UTF-8 for a character
    std::size_t used = 0;
    while (!utf8.empty()) {
        char* in = const_cast<char*>(utf8.data());
        std::size_t inLeft = utf8.size();
        char* dest = out.data() + used;
        std::size_t destLeft = out.size() - used;
        const std::size_t result = iconv(converter.handle(), &in, &inLeft, &dest, &destLeft);
        used = static_cast<std::size_t>(dest - out.data());
        utf8.remove_prefix(utf8.size() - inLeft);
        if (result != static_cast<std::size_t>(-1))
            break;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        // EILSEQ or EINVAL: a character CP932 cannot hold, or bytes that are not UTF-8.
        const auto [code, length] = decodeOne(utf8);
        char reference[16];
        const int n = std::snprintf(reference, sizeof reference, "&#x%X;", unsigned(code));
        if (out.size() - used < std::size_t(n))
            out.resize(out.size() * 2 + std::size_t(n));
        out.replace(used, std::size_t(n), reference, std::size_t(n));
        used += std::size_t(n);
        utf8.remove_prefix(length);
    }
    out.resize(used);
    return out;
}

}  // namespace platform
