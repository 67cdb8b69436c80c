#pragma once
// A post as a bulletin board shows it: the few tags a board lets through are interpreted, every
// other piece of markup shows as the text it is, and the text's own line breaks break lines.
// The result is HTML for a QTextDocument that refers to nothing outside itself.

#include "tags/boardreading.h"
#include "tags/post.h"

#include <QColor>
#include <QString>
#include <QStringView>

#include <functional>

namespace text {

// The colours the board's page gives what the post does not colour itself.
struct PageColours {
    QColor link;  // the text of a link
};

// The HTML of the post as a board shows it, as tags::readAsBoard reads it (tags/boardreading.h,
// shared with the post readers): interpreted tags take their look, every other piece of markup,
// and every "<", ">" and "&" that begins no tag or character reference, shows as text. A link
// is underlined in the link colour, its address a tool tip only (nothing to follow); an image
// is a framed placeholder that names its address (nothing to load). Spaces run together as in
// a browser; a line break breaks the line. Blocks show as the board shows them: a quote
// indented, its name above it; code in a fixed-width font with every space; lists with their
// bullets or numbers, a list in an item under it; centred and right-aligned lines; a rule.
// Runs in time linear in the post's length.
QString boardHtml(QStringView post, const PageColours& colours,
                  tags::Dialect dialect = tags::Dialect::FontHtml);

// What reports a post to a sink, as tags::readAsBoard does.
using BoardReading = std::function<void(tags::BoardSink&)>;
// The HTML of what reading reports, in the form boardHtml gives a board's reading. Blocks nest
// to 32 deep (a quote one level, a list two: the list and its item); deeper ones show as the
// deepest. Linear in what reading reports.
QString readingHtml(const BoardReading& reading, const PageColours& colours);

}  // namespace text
