#pragma once
// The scanner of the HTML family: a text cut into texts, line breaks, character references
// and tags, as a board that lets a few tags through reads it. Which tags mean something is
// the reader's to say (tags/boardreading.h). Pure C++, no Qt.

#include "tags/markuptoken.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tags {

class HtmlScanner final {
public:
    // references: "&" begins a character reference. tags: "<" begins a tag (the no-tags
    // board has references and no tags).
    explicit HtmlScanner(std::string_view text, bool tags = true, bool references = true);

    // The next token; false at the end. A tag is "<" or "</" and an ASCII letter, up to the
    // first ">" after it; a "<" with no ">" after it is text. Each character is looked at a
    // bounded number of times: the scan is linear in the text.
    bool next(MarkupToken& token);

private:
    std::string_view m_text;
    bool m_tags;
    bool m_references;
    std::size_t m_at = 0;
    TagEnds m_tagEnds{'>'};
};

struct Attribute {
    std::string_view name;
    std::string_view value;  // as typed, references not read
};

// The attributes in what follows a tag's name: name=value with the value quoted, single-quoted
// or bare, or a name alone.
std::vector<Attribute> readAttributes(std::string_view text);

// The value of the first attribute of that name (any case), none when there is none.
std::optional<std::string_view> attributeValue(const std::vector<Attribute>& attributes,
                                               std::string_view name);

}  // namespace tags
