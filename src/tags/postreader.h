#pragma once
// The readers of markup into a composed post (tags/composedpost.h), one a board dialect: what
// the board shows formatted is read formatted, what it shows as typed is read as text, and
// nothing is dropped but what the board itself drops (an HTML closing tag of nothing open, as
// browsers do). Pure C++, no Qt.

#include "tags/board.h"
#include "tags/composedpost.h"

#include <string_view>

namespace tags {

struct ReadPost {
    ComposedPost post;
    int tagsKeptAsText = 0;  // tags the board shows as typed, read as text
};

// Reads markup (UTF-8) as a board of the dialect shows it, by the board's reading that the
// preview follows too (tags/boardreading.h): tag and attribute names in any case; quoted,
// single-quoted and bare values; the colours, sizes and styles markupvalues.h reads; crossed
// elements closed as a browser closes them and unclosed ones at the end; character references
// by the one reader (tags/charref.h). A size is kept as the board gives it (tags/boardsizes.h),
// its normal size as none; a link to "mailto:" an address is a mail link. Linear in the
// markup's length.
//
// For every post the writer (tags/postwriter.h) writes in a markup dialect without naming
// anything it could not express, reading the text gives the post again.
ReadPost readComposedPost(std::string_view markup, Dialect dialect);

// Reads the program's own kept form (tags/postwriter.h, writeKeptForm) back into the post.
ComposedPost readKeptForm(std::string_view kept);

// Reads HTML that another program copied (UTF-8) as a browser shows it, into what the span
// board reads of it (tags/boardreading.h, readCopiedHtml), each size the nearest of those the
// board offers. A browser shows no tag as typed: none is kept as text. Linear in the HTML's
// length.
ReadPost readClipboardHtml(std::string_view html, const Board& board);

}  // namespace tags
