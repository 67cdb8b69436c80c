#pragma once
// A post read as a board shows it, in one dialect: which tags mean something, what they do to
// the text inside them, and what shows as typed. The board rendering of the preview and the
// post reader both follow this one reading, so that what the preview shows formatted is read
// formatted and what it shows as typed is read as text. Pure C++, no Qt.

#include "tags/composedpost.h"
#include "tags/markupvalues.h"
#include "tags/post.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tags {

// How the text at a place looks.
struct BoardLook {
    std::optional<std::uint32_t> colour;  // none: the page's, or the link's when in a link
    std::optional<SizeValue> size;        // none: the normal size
    bool bold = false;
    bool italic = false;
    bool underline = false;  // given by markup; a link is underlined besides
    bool strike = false;
    bool inLink = false;
    // The link's address as the board shows it ("mailto:" for mail); valid until the next look.
    std::string_view link;
    // Which opening of a link this is, counted from 1: the same number, the same link, so that
    // a long address need not be compared or copied again at every look.
    std::size_t linkNumber = 0;
};

// What the reading reports, in the order of the text.
class BoardSink {
public:
    virtual ~BoardSink() = default;
    // The look of the texts that follow changed.
    virtual void look(const BoardLook& look) = 0;
    // Text as the board shows it: UTF-8 with its references read, and markup shown as typed.
    virtual void text(std::string_view text) = 0;
    virtual void lineBreak() = 0;
    // An image at address (empty when the tag gives none).
    virtual void image(std::string_view address) = 0;
    // The blocks the line that begins now stands in (tags/composedpost.h): told at the start
    // of the post and after a line break, before the line's text, whenever they differ from
    // the line before's. A rule's line is told as one with rule set, and holds nothing.
    virtual void lineShape(const LineShape& /*shape*/) {}
};

// Reads post in the dialect's rules, reporting to sink. Returns how many tags were kept as
// text: an unknown tag, a BBCode closing tag with nothing of its name open, an opening one
// that lacks what it needs. Linear in the post's length.
//
// The rules:
//  - HTML dialects (tags/tagsyntax.h names the elements): <font color size> or, on the span
//    board, <span style> with color, font-size, font-weight, font-style and text-decoration;
//    b/strong, i/em, u, s/strike/del, a href (a link inside a link ends the first), img src,
//    br (also as </br>); names and attributes in any case; attribute values with their
//    references read. A closing tag closes the latest element of its name and leaves those
//    opened inside it open; one with nothing of its name open does nothing, as in browsers.
//  - BBCode: b, i, u, s, color, size (percent, or 1 to 7 on the level board), url and email
//    with an address or their text as the address, img with the address inside. A closing
//    tag with nothing of its name open shows as typed, as forums show it.
//  - the forums, as their packages read BBCode: a size in the forum's own terms
//    (tags/boardsizes.h) and a colour in the forms it takes, else the tag and its closing tag
//    show as typed; phpBB has no s; MyBB shows a tag as typed unless a closing tag pairs with
//    it (pairedTags); SMF's closing tag closes what was opened inside its element too.
//  - every dialect: LF, CR LF and CR break the line (a character reference to LF or CR is a
//    space: to the browser it is a blank like any other); what is open at the end is closed there;
//    elements open at once beyond 64 are left out (their text still shows).
//  - no tags: every character as typed but the character references, which the browser
//    reads.
//  - no tags: the marks at a line's start ("> ", "・", "1. ") are text the board shows as
//    typed; with marksAsBlocks (a post read into the program) they are the blocks they write
//    (tags/postwriter.h) and taken off the text.
int readAsBoard(std::string_view post, Dialect dialect, BoardSink& sink, bool marksAsBlocks = false);

// The program's own kept form of a post: span HTML, read as the span board reads it, where a
// span's data-size gives a size that no CSS size holds as the board gave it ("level 4",
// "smf 3"; tags/postwriter.h, writeKeptForm).
inline constexpr std::string_view kKeptSizeAttribute = "data-size";
int readKeptForm(std::string_view post, BoardSink& sink);

// HTML that another program copied (a browser's or an office program's copy, as the clipboard
// holds it), read as a browser shows it and reported as the span board reads what shows, by
// the reading above: attributes, styles, references, crossed and unclosed elements as there.
//  - only the copied part: between "<!--StartFragment-->" and "<!--EndFragment-->" (any case),
//    else the body's content, else the whole;
//  - comments ("<!--" to "-->"), and the content of head, style, script, title and template,
//    left out;
//  - the span board's elements by the other names HTML gives them, each read as the board's
//    own element (a closing tag of either name closes it): strong as b, em as i, ins as u,
//    strike and del as s, and font as a span of its colour (its face and its size, of a scale
//    of its own, left out);
//  - p, div, li, tr, h1 to h6, blockquote, pre, table, ul, ol, dt, dd and hr, at either end,
//    break the line unless a line starts there already; br breaks it; every other tag is left
//    out and its text kept;
//  - a run of blanks and line ends in the text is one space, shown only after something on
//    its line (text, or a tag the board reads) and before something more; a reference shows
//    as it is, a blank of its own included; the line breaks at the end are left out;
//  - a tag ends at the first ">" outside quotes; one cut off by the end is left out.
// Linear in the HTML's length.
void readCopiedHtml(std::string_view html, BoardSink& sink);

}  // namespace tags
