#pragma once
// A composed post (tags/composedpost.h) in a QTextDocument, shown as it will look: colours,
// sizes and styles as they are, links underlined in the link colour, images as a framed
// placeholder naming their address. What the post says is kept in the characters' formats
// apart from how they are shown, so that a link's underline is never taken for a style.

#include "tags/composedpost.h"

#include <QTextCharFormat>

#include <optional>
#include <span>

class QTextCursor;
class QTextDocument;

namespace forms {

// The format of text in a look and link, as it is shown and as the post reads it back.
QTextCharFormat postCharFormat(const tags::RunStyle& style, const std::optional<tags::Link>& link);
tags::RunStyle styleOf(const QTextCharFormat& format);
// The points a size is shown in on the page, as a browser shows it beside the normal 12.
qreal shownPoints(const std::optional<tags::SizeValue>& size);
std::optional<tags::Link> linkOf(const QTextCharFormat& format);

// Inserts items of a post at the cursor, in no edit block of its own.
void insertPostItems(QTextCursor& cursor, std::span<const tags::PostItem> items);
// An image at the cursor, in a link or none.
void insertPostImage(QTextCursor& cursor, const std::string& address,
                     const std::optional<tags::Link>& link);

// The post of the whole document, or of the cursor's selection.
tags::ComposedPost postOf(const QTextDocument& document);
tags::ComposedPost selectedPost(const QTextCursor& cursor);

// Each stretch of the selection of one format, in order: a text's position and length.
struct FormatStretch {
    int position;
    int length;
    QTextCharFormat format;
};
std::vector<FormatStretch> formatStretches(const QTextCursor& selection);

}  // namespace forms
