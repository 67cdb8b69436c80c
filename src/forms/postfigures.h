#pragma once
// What the post page and the preview say alike of a post's figures.

#include "tags/board.h"
#include "text/posttally.h"

#include <QString>

namespace forms {

// The characters the board's encoding lacks and what goes in their place, the first 20 of them
// ("Shift_JIS にない文字: 😀 → &#x1F600;"); empty when the encoding has them all.
QString lackingCharactersText(const text::PostFigures& figures, tags::Encoding encoding);

}  // namespace forms
