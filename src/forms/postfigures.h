#pragma once
// What the post page and the preview say alike of a post's figures.

#include "tags/board.h"
#include "text/posttally.h"

#include <QString>

namespace forms {

// The characters of figures, "12 文字"; on a board that counts escaped characters (phpBB) their
// count too, where it is not the same.
QString charactersText(const text::PostFigures& figures, tags::Dialect dialect);

// The figures the post page's count and the preview's begin with, "12 文字 / 15 バイト / 2 行",
// the characters as charactersText says.
QString figuresText(const text::PostFigures& figures, tags::Dialect dialect);

// Says that the board refuses a post this short, for one that excessOver finds too short.
QString tooShortText(tags::Dialect dialect);

// The characters the board's encoding lacks and what goes in their place, the first 20 of them
// ("Shift_JIS にない文字: 😀 → &#x1F600;"); empty when the encoding has them all.
QString lackingCharactersText(const text::PostFigures& figures, tags::Encoding encoding);

}  // namespace forms
