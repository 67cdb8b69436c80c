#pragma once
// The writer of a composed post (tags/composedpost.h) with the least markup, for each board
// dialect. Pure C++, no Qt.

#include "tags/board.h"
#include "tags/composedpost.h"

#include <string>

namespace tags {

// What a dialect could not write of a post: left out of the markup (never written half), so
// that the caller can tell the user.
enum class Unexpressed : unsigned {
    Colour = 1u << 0,     // the no-tags board
    Size = 1u << 1,       // the no-tags board
    Bold = 1u << 2,       // the no-tags board, for each style
    Italic = 1u << 3,
    Underline = 1u << 4,
    Strike = 1u << 5,     // also phpBB, which has no [s]
    Link = 1u << 6,       // the no-tags board (the text and its address are written), or a
                          // BBCode address that a tag cannot hold (a "]", blanks at its ends,
                          // quotes around it): its text is written without the link
    Image = 1u << 7,      // the no-tags board (its address is written), or a BBCode image
                          // address holding "[/img]": the image is left out
    LargerSize = 1u << 8,  // a size above the board's largest BBCode percentage: left out
    TextAsMarkup = 1u << 9,  // typed text the board would read as markup (a BBCode tag it
                             // reads, or a "[" whose tag would take in the markup after it;
                             // a character reference on the no-tags board): written as typed
    // What a forum changes of the post on its way in, written as it is:
    Trimmed = 1u << 10,           // MyBB takes blanks (U+3000 too) off the post's ends
    ReferenceShown = 1u << 11,    // MyBB shows a typed "&#12354;" as its character
    AstralReference = 1u << 12,   // SMF on MySQL keeps characters beyond U+FFFF as references
    JoinerReplaced = 1u << 13,    // and a U+200D between two of them becomes U+FFFD there
    Alignment = 1u << 14,  // a centred or right line where the board has no alignment: its text alone
    Rule = 1u << 15,       // a rule where the board has none: left out
    EmptyBlockLine = 1u << 16,  // an empty line a block begins or ends with, which the board takes off
    QuoteNameAsLine = 1u << 17,  // a quoted name a BBCode board's tag cannot hold (a "]", a line
                                 // break): written as the quote's first line
};

struct WrittenPost {
    std::string text;  // line breaks as LF
    unsigned unexpressed = 0;  // Unexpressed flags

    bool lacks(Unexpressed what) const { return (unexpressed & unsigned(what)) != 0; }
};

// The post in the dialect. Each attribute (a link, a colour, a size, a style) is opened once
// around the stretch of text it holds over; the longer stretch outside, a link outermost, and
// a run with no colour and no size in no colour or size element. The forms are styleMarkup's
// (tags/markup.h) and the dialect's table (tags/tagsyntax.h): <font color="#RRGGBB"
// size="+1">, <span style="color:#RRGGBB;font-size:117%">, [color=#RRGGBB], [size=117] or
// [size=4]; <b><i><u> and <strike> or <s>, [b][i][u][s]; <a href="...">, [url=...],
// [email=...]; <img src="...">, [img]...[/img]. A line break is a line feed in every dialect.
// A size is written in the board's terms (tags/boardsizes.h, sizeOnBoard).
// In HTML the text's "<", ">" and "&" (and an address's '"' besides) are written as character
// references, so that the board shows what was typed. The no-tags board gets the texts, a
// link's address after its text, and an image's address.
WrittenPost writeComposedPost(const ComposedPost& post, Dialect dialect, int largestPercent = kLargestPercentRange.normal);
// The same in the board's dialect, with its largest BBCode percentage.
WrittenPost writeComposedPost(const ComposedPost& post, const Board& board);

// The program's own kept form of a post (its kept file and its own clipboard form): span HTML
// with every size as the post holds it, one that no CSS size holds (a level) as its pixels
// with a data-size beside (tags/boardreading.h). readKeptForm (tags/postreader.h) reads it back.
std::string writeKeptForm(const ComposedPost& post);

}  // namespace tags
