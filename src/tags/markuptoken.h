#pragma once
// What the markup scanners (htmlscanner.h, bbcodescanner.h) cut a text into. Pure C++, no Qt.

#include "tags/ascii.h"
#include "tags/charref.h"

#include <optional>
#include <string_view>

namespace tags {

struct MarkupToken {
    enum class Kind {
        Text,       // characters as typed, none of which begins anything else
        LineBreak,  // LF, CR LF or CR
        Reference,  // a character reference (HTML and the no-tags board)
        Tag,        // "<" up to the first ">", "[" up to the first "]"
    };
    Kind kind = Kind::Text;
    std::string_view raw;  // the bytes of the token, as typed
    // A tag's parts: "</name rest>", "[/name=value]".
    bool closing = false;
    std::string_view name;
    std::string_view rest;      // HTML: what follows the name, its attributes
    bool hasValue = false;      // BBCode: "=" follows the name
    std::string_view value;     // BBCode: after "=", its blanks and one pair of quotes taken off
    CharacterReference reference{0, 0, 0};
};

// How a scanner's next token starts, in both markup families: at the end of the text, with a
// line break (LF, CR LF or CR, then read whole into the token and at moved past it), or with
// anything else, which the scanner reads by its own rules.
enum class TokenStart { End, LineBreak, Other };
inline TokenStart startToken(std::string_view text, std::size_t& at, MarkupToken& token)
{
    token = MarkupToken{};
    if (at >= text.size())
        return TokenStart::End;
    if (text[at] != '\r' && text[at] != '\n')
        return TokenStart::Other;
    token.kind = MarkupToken::Kind::LineBreak;
    token.raw = text.substr(at, text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1);
    at += token.raw.size();
    return TokenStart::LineBreak;
}

// Where the name of a tag begun by the opener at text[at] starts: past an optional "/", at an
// ASCII letter. npos when no letter stands there, and the opener begins no tag.
inline std::size_t tagNameAt(std::string_view text, std::size_t at)
{
    const std::size_t nameAt = at + (at + 1 < text.size() && text[at + 1] == '/' ? 2 : 1);
    return nameAt < text.size() && ascii::isLetter(text[nameAt]) ? nameAt : std::string_view::npos;
}

// Where the tags of one markup family end. The search for a closer starts past the end of the
// one before: no character is looked at twice, however many openers have no closer.
class TagEnds {
public:
    explicit TagEnds(char closer) : m_closer(closer) {}

    // When the opener at text[at] begins a tag (an optional "/", then a letter, and a closer
    // later on): the token made a tag, its raw text and closing set, and what follows the
    // name's "/" up to the closer returned. Nothing otherwise.
    std::optional<std::string_view> read(std::string_view text, std::size_t at, MarkupToken& token)
    {
        const std::size_t nameAt = tagNameAt(text, at);
        if (nameAt == std::string_view::npos)
            return std::nullopt;
        if (!m_searched || m_nextClose < at) {
            m_nextClose = text.find(m_closer, at);
            m_searched = true;
        }
        if (m_nextClose == std::string_view::npos)
            return std::nullopt;
        token.kind = MarkupToken::Kind::Tag;
        token.raw = text.substr(at, m_nextClose + 1 - at);
        token.closing = nameAt == at + 2;
        return text.substr(nameAt, m_nextClose - nameAt);
    }

private:
    char m_closer;
    std::size_t m_nextClose = 0;  // the first closer at or after the last place looked from
    bool m_searched = false;
};

}  // namespace tags
