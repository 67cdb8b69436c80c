#pragma once
// A composed post: the whole text of a post as a poster writes it, styled in any part. Unlike
// the pages' pieces (tags::Post, each written in its own fixed form, quirks and all), a
// composed post says only how its text looks; its writer (tags/postwriter.h) chooses the
// least markup for it, and its reader (tags/postreader.h) reads any board's markup into it.
// Pure C++, no Qt.

#include "tags/post.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tags {

// Where a link goes: an address, or a mail address (written without "mailto:").
struct Link {
    std::string address;
    bool mail = false;
    bool operator==(const Link&) const = default;
};

// What a board's markup means by a link's address: one that begins with "mailto:" (in any case)
// is a mail address, taken without it; any other is a web address, even one with an '@' in it,
// since a board links [url=a@b.c] as it stands.
Link linkOfAddress(std::string_view address);
// What the poster means by an address typed for a link: what a board means by it, and besides
// an address with an '@' and no '/' ("me@example.jp") is a mail address.
Link linkOfTypedAddress(std::string_view address);
// The address a board links to: a mail address with "mailto:" before it.
std::string linkedAddress(const Link& link);

// How a stretch of a composed post looks: a colour (0xRRGGBB) or none, a size as the board
// gave it (tags/sizes.h) or none for the normal size, and four styles.
struct RunStyle {
    std::optional<std::uint32_t> color;
    std::optional<SizeValue> size;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;

    bool operator==(const RunStyle&) const = default;
};

// A stretch of text of one look, with no line break in it.
struct TextRun {
    std::string text;  // UTF-8
    RunStyle style;
    std::optional<Link> link;
    bool operator==(const TextRun&) const = default;
};

struct PostImage {
    std::string address;
    std::optional<Link> link;  // the link the image is inside
    bool operator==(const PostImage&) const = default;
};

struct PostBreak {
    bool operator==(const PostBreak&) const = default;
};

using PostItem = std::variant<TextRun, PostImage, PostBreak>;

// The blocks a line of the post stands in. Lines next to each other that stand in one block
// make it: a quote's lines, a list's items, a code block's lines. Quotes nest, and a list or
// code may stand in a quote.
enum class Alignment : std::uint8_t { Left, Centre, Right };
enum class ListKind : std::uint8_t { Bullet, Number };

struct Quote {
    std::string name;  // the quoted name (UTF-8); empty for none
    // What the board's tag gives besides the name, which the post has no place for (MyBB's
    // " pid=12 dateline=34"), as it came: written again on that board.
    std::string kept;
    Dialect keptOn = Dialect::Plain;  // the board whose reading kept it; written there only
    bool starts = false;  // a new quote begins on this line; else the one above goes on
    bool operator==(const Quote&) const = default;
};

struct ListLevel {
    ListKind kind = ListKind::Bullet;
    bool starts = false;  // a new list begins with this item
    bool operator==(const ListLevel&) const = default;
};

struct LineShape {
    std::vector<Quote> quotes;      // outermost first
    std::vector<ListLevel> lists;   // outermost first: an item of the innermost
    bool itemGoesOn = false;        // the line goes on with the item above, and is no item of its own
    bool code = false;              // its text is code, kept exactly as typed, in no style
    std::string codeKept;           // what phpBB's code tag gives ("=cpp"), as it came; written there only
    Alignment alignment = Alignment::Left;
    bool rule = false;              // a horizontal rule, the line holding nothing else
    bool operator==(const LineShape&) const = default;
};

// The items in order. Built only through the append functions, which keep it in one form:
// no empty run, no line break inside a run, and no two runs of one look and link side by
// side. Two posts that look alike are therefore equal.
class ComposedPost final {
public:
    // Text in a look; its line breaks (LF, CR LF, CR) become breaks of the post.
    void appendText(std::string_view text, const RunStyle& style = {},
                    const std::optional<Link>& link = std::nullopt);
    void appendImage(std::string_view address, const std::optional<Link>& link = std::nullopt);
    void appendBreak();
    // The blocks the line being appended (the last) stands in.
    void shapeLine(const LineShape& shape);
    // Takes off the empty lines of no block at the end.
    void dropEmptyLastLines();

    const std::vector<PostItem>& items() const { return m_items; }
    bool empty() const { return m_items.empty() && m_shapes.empty(); }
    // The lines: one more than the breaks.
    std::size_t lineCount() const { return m_breaks + 1; }
    // The blocks a line stands in; for most lines, none.
    const LineShape& shapeOf(std::size_t line) const;
    // The lines that stand in a block, in order.
    struct ShapedLine {
        std::size_t line;
        LineShape shape;
        bool operator==(const ShapedLine&) const = default;
    };
    const std::vector<ShapedLine>& shapedLines() const { return m_shapes; }
    bool operator==(const ComposedPost&) const = default;

private:
    void appendRun(std::string_view text, const RunStyle& style, const std::optional<Link>& link);

    std::vector<PostItem> m_items;
    std::size_t m_breaks = 0;
    std::vector<ShapedLine> m_shapes;  // none of them of no block
};

// For test failures and logs: the style and the post as short readable texts.
std::ostream& operator<<(std::ostream& out, const RunStyle& style);
std::ostream& operator<<(std::ostream& out, const ComposedPost& post);

}  // namespace tags
