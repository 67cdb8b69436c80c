#pragma once
// The scanner of the HTML family: a text cut into texts, line breaks, character references
// and tags, as a board that lets a few tags through reads it, or as a browser reads a page.
// Which tags mean something is the reader's to say (tags/boardreading.h). Pure C++, no Qt.

#include "tags/markuptoken.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tags {

class HtmlScanner final {
public:
    // How "<" is read. A tag is "<" or "</" and an ASCII letter in both ways but where it ends.
    enum class Tags {
        None,   // "<" is text (the no-tags board)
        Board,  // a tag ends at the first ">" after it; a "<" with no ">" after it is text
        // A tag ends at the first ">" outside quotes, and one cut off by the end is left out
        // with it; a comment ("<!--" up to "-->", or to the end) is no token at all.
        Browser,
    };

    // references: "&" begins a character reference (the no-tags board has them too).
    explicit HtmlScanner(std::string_view text, Tags tags = Tags::Board, bool references = true);

    // The next token; false at the end. Each character is looked at a bounded number of times:
    // the scan is linear in the text.
    bool next(MarkupToken& token);

    // Goes on past the next closing tag of that name (any case, "</name" begun), or to the end
    // when there is none: the content of an element a browser does not show. Browser only.
    void skipPastClosing(std::string_view name);

private:
    // The tag token's name and rest from what follows its "<" or "</" up to its ">"; on past it.
    bool tag(MarkupToken& token, std::string_view inside);
    void skipComments();
    // Where the ">" that ends the tag at at stands in a browser's reading; npos for none.
    std::size_t browserTagCloser(std::size_t at) const;

    std::string_view m_text;
    Tags m_tags;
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
