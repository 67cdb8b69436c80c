#pragma once
// The scanner of the BBCode family: a text cut into texts, line breaks and tags ("[name]",
// "[name=value]", "[/name]"). BBCode has no character references: "&" is text. Which tags
// mean something is the reader's to say (tags/boardreading.h). Pure C++, no Qt.

#include "tags/markuptoken.h"

#include <string>
#include <string_view>

namespace tags {

class BBCodeScanner final {
public:
    explicit BBCodeScanner(std::string_view text);

    // The next token; false at the end. A tag is "[" or "[/" and an ASCII letter, up to the
    // first "]" after it; a "[" with no "]" after it is text. Linear in the text.
    bool next(MarkupToken& token);

    // Where the next token starts.
    std::size_t position() const { return m_at; }
    // Goes on from there (ahead of the position only).
    void skipTo(std::size_t at);

    // Where the closing tag "[/name]" (any case) next stands at or after at; npos for none.
    // Asked again for the same name from further on, it searches past the last find only:
    // a text of many openings without their closing tag is read once a name.
    class CloserSearch final {
    public:
        explicit CloserSearch(std::string_view name);
        std::size_t from(std::string_view text, std::size_t at);
        std::size_t length() const { return m_closer.size(); }

    private:
        std::string m_closer;
        bool m_searched = false;
        std::size_t m_found = std::string_view::npos;
    };

private:
    std::string_view m_text;
    std::size_t m_at = 0;
    TagEnds m_tagEnds{']'};
};

}  // namespace tags
