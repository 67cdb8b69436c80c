#pragma once
// A composed post (tags/composedpost.h) in a QTextDocument, shown as it will look: colours,
// sizes and styles as they are, links underlined in the link colour, images as a framed
// placeholder naming their address. What the post says is kept in the characters' formats
// apart from how they are shown, so that a link's underline is never taken for a style.
//
// Each line of the post is a block of the document, and the blocks it stands in (its quotes,
// lists, code, alignment, rule) are kept in the block's format the same way, apart from how
// they are shown: a quote's margin (its bar and name are painted by the editor, postedit.h), a
// list item's indent (the editor paints its bullet, or its number, which the block's user state
// holds), code's fixed-width font, a rule's ruler. No QTextList shows a list: a QTextList marks
// all its items again for each item it takes, which a long list could not afford.

#include "tags/composedpost.h"

#include <QTextCharFormat>

#include <algorithm>
#include <memory>
#include <optional>
#include <span>

class QTextBlock;
class QTextCursor;
class QTextDocument;

namespace forms {

// The format of text in a look and link, as it is shown and as the post reads it back.
QTextCharFormat postCharFormat(const tags::RunStyle& style, const std::optional<tags::Link>& link);
tags::RunStyle styleOf(const QTextCharFormat& format);
// The points a size is shown in on the page, as a browser shows it beside the normal 12.
qreal shownPoints(const std::optional<tags::SizeValue>& size);
std::optional<tags::Link> linkOf(const QTextCharFormat& format);

// The format of code's text: no style, no link, in the fixed-width font.
QTextCharFormat codeCharFormat();

// Puts a post in at a cursor, in no edit block of its own, a slice at a time: each slice ends
// after a line break or at the end. A line of the post that fills a line of its own brings its
// blocks; a line joined to text that was there (the first, or the last) takes that text's. Once
// the last slice is in, the blocks of the lines are shown.
// Each line's blocks are shown as the line ends, so that the last slice is no longer than the others.
class BlockShower;
class PostInsertion final {
public:
    explicit PostInsertion(const tags::ComposedPost& post);  // kept until the end
    ~PostInsertion();
    PostInsertion(const PostInsertion&) = delete;
    PostInsertion& operator=(const PostInsertion&) = delete;
    void insert(QTextCursor& cursor, std::size_t fromItem, std::size_t toItem);

private:
    void beginLine(QTextCursor& cursor);

    const tags::ComposedPost& m_post;
    std::size_t m_line = 0;
    std::unique_ptr<BlockShower> m_shower;  // from the first slice on
    tags::LineShape m_joined;  // the blocks of the line the post went in at
    tags::LineShape m_shape;   // of the line going in
};
// All of a post at once.
void insertPostItems(QTextCursor& cursor, const tags::ComposedPost& post);
// An image at the cursor, in a link or none.
void insertPostImage(QTextCursor& cursor, const std::string& address,
                     const std::optional<tags::Link>& link);

// The post of the whole document, or of the cursor's selection: the lines of the selection
// with their blocks, but the last when nothing of it is selected.
tags::ComposedPost postOf(const QTextDocument& document);
tags::ComposedPost selectedPost(const QTextCursor& cursor);

// The blocks a line of the document stands in.
tags::LineShape lineShapeOf(const QTextBlock& block);

// How many of a line's quotes, and of its lists, go on from the line above's: the outermost
// ones up to the first that begins on the line, by its `starts` or by being another (a quote
// of another name, a list of another kind, a list in other quotes).
struct Continuing {
    std::size_t quotes = 0;
    std::size_t lists = 0;
};
Continuing continuing(const tags::LineShape& above, const tags::LineShape& line);

// Gives each block from `first` on the shape in turn, then shows the blocks of those lines
// and of the lines next to them (showBlocks).
void reshapeLines(QTextCursor& edit, const QTextBlock& first, std::span<const tags::LineShape> shapes);

// Shows the blocks of the lines from `first` to `last`, and of the lines around them that
// they bear on: each list item numbered in its list (a run of list lines is seen whole), each
// quote's first line with room for its name. A line whose block the flags say goes
// on from another (a quote of another name, a list of another kind) is marked as beginning a new
// one, so that the post reads as it shows. With joinPrevious the changes, if any, are part of
// the edit before; else of the edit block under way.
void showBlocks(const QTextBlock& first, const QTextBlock& last, bool joinPrevious = false);

// The look of quotes: the margin a quote adds on the left, and the name above its first line.
inline constexpr int kQuoteIndent = 18;
// Quotes and lists deeper than this show at this depth's indent, so that text nested a
// thousand deep keeps the editor's width (and a document Qt can lay out).
inline constexpr std::size_t kDeepestIndent = 8;
inline std::size_t indentLevel(std::size_t level) { return std::min(level, kDeepestIndent); }
QFont quoteNameFont();
// A list item's number in its list, from 1; 0 for a line that is no item.
int itemNumber(const QTextBlock& block);

// Each stretch of the selection of one format, in order: a text's position and length. Code
// takes no look: its lines are passed by.
struct FormatStretch {
    int position;
    int length;
    QTextCharFormat format;
};
std::vector<FormatStretch> formatStretches(const QTextCursor& selection);

}  // namespace forms
