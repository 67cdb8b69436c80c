#pragma once
// How the forums weigh a post against their limits (tags/board.h, limitCountOf and
// shortestPostOf), a character at a time, so that a post given in pieces weighs as the whole.
// Pure C++, no Qt.

#include <cstddef>

namespace tags {

// The characters phpBB counts for c: it escapes the post before it counts it, "&" as "&amp;"
// (5), "<" and ">" as "&lt;" and "&gt;" (4), '"' as "&quot;" (6).
inline std::size_t escapedLength(char32_t c)
{
    switch (c) {
    case U'&': return 5;
    case U'<':
    case U'>': return 4;
    case U'"': return 6;
    default: return 1;
    }
}

// Whether MyBB takes c off the ends of a post: its blanks, U+3000 among them.
bool trimmedByMyBB(char32_t c);

// The characters of a post as MyBB weighs them against its shortest post: the blanks it takes
// off the ends left out, a decimal reference ("&#12354;") as one character.
class MyBBLength {
public:
    void add(char32_t c)
    {
        // Inline for the printable ASCII that no reference holds, most of a post.
        const bool inReference = c == U'&' || c == U'#' || c == U';' || (c >= U'0' && c <= U'9');
        if (c > 0x20 && c < 0x7F && !inReference) {
            m_kept += m_blanks + 1;
            m_blanks = 0;
            m_reference = 0;
            return;
        }
        addOther(c);
    }
    std::size_t count() const { return m_kept; }

private:
    void addOther(char32_t c);

    std::size_t m_kept = 0;       // up to the last character that is no blank
    std::size_t m_blanks = 0;     // the blanks after it, kept if more follows
    std::size_t m_reference = 0;  // the characters of a "&#" and digits so far, 0 for none
};

}  // namespace tags
