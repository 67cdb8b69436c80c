#pragma once
// UTF-8 as the program writes and walks it: the one place that knows how its bytes are made.
// Pure C++, no Qt.

#include <cstddef>
#include <string>
#include <string_view>

namespace tags::utf8 {

// The character a number stands for: U+FFFD for a surrogate or a number beyond U+10FFFF,
// which are no characters.
constexpr char32_t characterOf(char32_t code)
{
    return code > 0x10FFFF || (code >= 0xD800 && code < 0xE000) ? U'\uFFFD' : code;
}

// How many bytes the character takes in UTF-8, 1 to 4.
constexpr std::size_t size(char32_t code)
{
    code = characterOf(code);
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

// Writes the character's UTF-8 at `at`, which has room for size(code) bytes, and returns the
// end of what it wrote.
constexpr char* write(char32_t code, char* at)
{
    code = characterOf(code);
    const std::size_t bytes = size(code);
    if (bytes == 1) {
        *at++ = char(code);
        return at;
    }
    constexpr unsigned char kLead[] = {0, 0, 0xC0, 0xE0, 0xF0};
    *at++ = char(kLead[bytes] | (code >> (6 * (bytes - 1))));
    for (std::size_t i = bytes - 1; i-- > 0;)
        *at++ = char(0x80 | ((code >> (6 * i)) & 0x3F));
    return at;
}

inline void append(std::string& out, char32_t code)
{
    char bytes[4];
    out.append(bytes, write(code, bytes));
}

// Whether the byte goes on with a character begun before it rather than begins one.
constexpr bool isContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

// The character that starts at text[at] and its length in bytes, in UTF-8 as the program
// writes it; a byte that starts no character is U+FFFD of one byte.
struct Decoded {
    char32_t code;
    std::size_t length;
};
constexpr Decoded decode(std::string_view text, std::size_t at)
{
    const auto byte = static_cast<unsigned char>(text[at]);
    const std::size_t length = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 0;
    if (length == 0 || at + length > text.size())
        return {U'\uFFFD', 1};
    char32_t code = length == 1 ? byte : byte & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i)
        code = code << 6 | (static_cast<unsigned char>(text[at + i]) & 0x3Fu);
    return {code, length};
}

// Where the character that ends just before text[end] starts.
constexpr std::size_t startBefore(std::string_view text, std::size_t end)
{
    std::size_t at = end;
    while (at > 0 && isContinuation(text[--at]) && end - at < 4) {
    }
    return at;
}

}  // namespace tags::utf8
