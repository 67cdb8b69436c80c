#include "tags/charref.h"

#include "tags/ascii.h"
#include "tags/charrefnames.h"
#include "tags/utf8.h"

#include <algorithm>

namespace tags {

namespace {

// The longest HTML5 name has 31 letters: looking no further keeps a text full of "&" and
// letters linear.
constexpr std::size_t kLongestName = 31;

std::optional<CharacterReference> readNumber(std::string_view text)
{
    const bool hex = text.size() > 2 && (text[2] == 'x' || text[2] == 'X');
    std::size_t at = hex ? 3 : 2;
    const std::size_t digitsStart = at;
    char32_t code = 0;
    const auto digitOf = [hex](char c) { return hex ? ascii::hexValue(c) : ascii::isDigit(c) ? c - '0' : -1; };
    for (int digit; at < text.size() && (digit = digitOf(text[at])) >= 0; ++at)
        code = std::min<char32_t>(code * (hex ? 16 : 10) + char32_t(digit), 0x110000);
    if (at == digitsStart || at == text.size() || text[at] != ';')
        return std::nullopt;
    code = code == 0 ? U'\uFFFD' : utf8::characterOf(code);
    return CharacterReference{at + 1, code, 0};
}

std::optional<CharacterReference> readName(std::string_view text)
{
    std::size_t end = 1;
    while (end < text.size() && end <= kLongestName &&
           (ascii::isLetter(text[end]) || ascii::isDigit(text[end])))
        ++end;
    if (end == 1 || end == text.size() || text[end] != ';')
        return std::nullopt;
    const std::string_view name = text.substr(1, end - 1);
    const auto found = std::lower_bound(
        kNamedReferences.begin(), kNamedReferences.end(), name,
        [](const NamedReference& entry, std::string_view wanted) { return entry.name < wanted; });
    if (found == kNamedReferences.end() || found->name != name)
        return std::nullopt;
    return CharacterReference{end + 1, found->first, found->second};
}

}  // namespace

std::optional<CharacterReference> readCharacterReference(std::string_view text)
{
    if (text.size() < 3 || text[0] != '&')
        return std::nullopt;
    return text[1] == '#' ? readNumber(text) : readName(text);
}

std::string charactersOf(const CharacterReference& reference)
{
    std::string out;
    utf8::append(out, reference.first);
    if (reference.second != 0)
        utf8::append(out, reference.second);
    return out;
}

std::string decodeReferences(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t amp = text.find('&', at);
        out.append(text.substr(at, amp - at));
        if (amp == std::string_view::npos)
            break;
        if (const auto reference = readCharacterReference(text.substr(amp))) {
            out += charactersOf(*reference);
            at = amp + reference->length;
        } else {
            out += '&';
            at = amp + 1;
        }
    }
    return out;
}

}  // namespace tags
