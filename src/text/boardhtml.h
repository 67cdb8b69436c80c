#pragma once
// A post as a bulletin board shows it: the few tags a board lets through are interpreted, every
// other piece of markup shows as the text it is, and the text's own line breaks break lines.
// The result is HTML for a QTextDocument that refers to nothing outside itself.

#include "tags/post.h"

#include <QColor>
#include <QString>
#include <QStringView>

namespace text {

// The colours a board gives what the post does not colour itself.
struct BoardLook {
    QColor link;  // the text of a link
};

// The HTML of the post as a board shows it. Interpreted: font (color, size 1 to 7 or relative
// to 3), b, i, u, s, strike, a (underlined in the link colour, its address a tool tip only:
// nothing to follow), img (a framed placeholder that names its address: nothing to load) and
// br, their names and attributes in any case. A tag runs from "<" to the first ">"; any other
// tag, and every "<", ">" and "&" that begins no tag or character reference, shows as text.
// Character references (&#38;, &#x1F600;, &amp; and a few other names) show as their
// characters. A line break (LF, CR LF or CR) breaks the line; a closing tag closes the latest
// element of its name, leaving those opened inside it open, as browsers do; what is still open
// at the end is closed there. Runs in time linear in the post's length.
//
// That is the <font> HTML dialect. The others:
//  - span HTML: as above with span (style's color and font-size in % or px) in place of font,
//    which shows as text there;
//  - BBCode: b, i, u, s, color, size (a percentage, or 1 to 7 for BBCodeLevel), url and email
//    (with an address, or their text as the address: underlined in the link colour, the address
//    a tool tip) and img (the placeholder); a tag runs from "[" to the first "]", its value
//    after "=". HTML and character references show as typed;
//  - no tags: every character as typed, except the character references, which a 2ch-type
//    board passes on to the browser that shows them.
QString boardHtml(QStringView post, const BoardLook& look,
                  tags::Dialect dialect = tags::Dialect::FontHtml);

}  // namespace text
