#pragma once
// How each board writes the blocks of a post (tags/composedpost.h, LineShape): quotes, code,
// lists, alignment and rules, each in the forms its package reads. The one place for these
// forms; the post writer (tags/postwriter.h) puts them together. Pure C++, no Qt.

#include "tags/composedpost.h"

#include <optional>
#include <string>
#include <string_view>

namespace tags {

struct QuoteTag {
    std::string open;
    bool nameAsLine;  // the board has no place for the name: it goes as the quote's first line
};
// "[quote]", "[quote=\"name\"]", "[quote author=name]", "<blockquote>"; empty on the no-tags
// board, whose quote is its lines' "> ". The attributes a board's reading kept are written on
// that board again, after the name.
QuoteTag quoteOpen(Dialect dialect, const Quote& quote);
std::string quoteClose(Dialect dialect);
// The line that names a quote where the board has no place for the name: "太郎:".
std::string quoteNameLine(const Quote& quote);

std::string listOpen(Dialect dialect, ListKind kind);   // "[list]", "[list=1]", "<ul>", ...
std::string listClose(Dialect dialect, ListKind kind);
std::string itemOpen(Dialect dialect);                  // "[*]", "[li]", "<li>"
std::string itemClose(Dialect dialect);                 // "", "[/li]", "</li>"

// The tags around lines of the alignment; none where the board shows none (phpBB, the no-tags
// board) or for the left, which is no block.
struct AlignTags {
    std::string open;
    std::string close;
};
std::optional<AlignTags> alignTags(Dialect dialect, Alignment alignment);

// "[code]" (phpBB's with what its tag gave), "<pre>"; empty on the no-tags board.
std::string codeOpen(Dialect dialect, std::string_view kept);
std::string codeClose(Dialect dialect);

// "[hr]", "<hr>"; none where the board shows no rule (phpBB, the no-tags board).
std::optional<std::string> ruleTag(Dialect dialect);

}  // namespace tags
