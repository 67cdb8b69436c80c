#pragma once
// A post as values: the pieces the pages build (styled texts, links, images, line ends) and the
// markup dialects of the boards they are written for. Each piece is written in its page's own
// form, quirks and all (tags/writer.h); a post composed as a whole, written with the least
// markup and read back from any board's markup, is a ComposedPost (tags/composedpost.h).
// Pure C++, no Qt.

#include "tags/sizes.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace tags {

// How a piece of text looks: a colour (0xRRGGBB) or none, a point size and four styles.
struct Style {
    std::optional<std::uint32_t> color;
    std::int32_t pointSize = kNormalPointSize;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;

    bool operator==(const Style&) const = default;
};

struct StyledText {
    std::string text;  // UTF-8, written as typed
    Style style;
    bool operator==(const StyledText&) const = default;
};

struct TextLink {
    std::string text;
    std::string address;  // written as typed
    bool operator==(const TextLink&) const = default;
};

struct ImageLink {
    std::string image;  // the image's address
    std::string address;
    bool operator==(const ImageLink&) const = default;
};

struct Image {
    std::string address;
    bool operator==(const Image&) const = default;
};

struct MailLink {
    std::string text;
    std::string address;  // without "mailto:"
    bool operator==(const MailLink&) const = default;
};

// The line end the string page puts after each slot it appends.
struct LineEnd {
    bool operator==(const LineEnd&) const = default;
};

using Piece = std::variant<StyledText, TextLink, ImageLink, Image, MailLink, LineEnd>;
using Post = std::vector<Piece>;

// The markup a board understands.
enum class Dialect {
    FontHtml,       // <font color size>, <b><i><u><strike>
    SpanHtml,       // <span style="color;font-size:%">, <b><i><u><s>
    BBCodePercent,  // [color][size=150], [b][i][u][s]
    BBCodeLevel,    // [color][size=1..7]
    Plain,          // no markup: the texts and addresses alone
    // The forums, each as its package reads and shows BBCode.
    PhpBB,  // phpBB 3.3: [size=P] in percent, no [s]
    MyBB,   // MyBB 1.8: [size=large] or points; a tag without its closing tag shows as typed
    Smf,    // SMF 2.1: [size=1..7] of its own, or pt, px, em
};

// For test failures and logs: the piece as a short readable text.
std::ostream& operator<<(std::ostream& out, const Style& style);
std::ostream& operator<<(std::ostream& out, const Piece& piece);

}  // namespace tags
