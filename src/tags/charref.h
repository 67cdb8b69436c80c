#pragma once
// The one reader of HTML character references ("&amp;", "&larr;", "&#12354;", "&#x1F600;"),
// shared by the gradient, the board rendering of the preview and the post readers.
// Pure C++, no Qt.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tags {

struct CharacterReference {
    std::size_t length;  // bytes of the reference, "&" to ";" included
    char32_t first;
    char32_t second;  // 0 unless the name stands for two characters (a few HTML5 names do)
};

// The reference at the start of text, or none when text does not start with one. Read are
// "&" + one of the HTML5 names + ";" (case matters, as in HTML), "&#" + decimal digits + ";"
// and "&#x" or "&#X" + hex digits + ";". A number that is no character (0, a surrogate, above
// U+10FFFF) stands for U+FFFD, as browsers show it. An unknown name, a missing ";" and a
// number without digits are no reference: browsers show them as typed.
std::optional<CharacterReference> readCharacterReference(std::string_view text);

// The reference's characters, in UTF-8.
std::string charactersOf(const CharacterReference& reference);

// text with every reference it holds read; everything else as it is.
std::string decodeReferences(std::string_view text);

}  // namespace tags
