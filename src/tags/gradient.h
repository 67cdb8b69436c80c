#pragma once
// Gradient text: each character of a text in its own colour, the colours running evenly through
// a list of stops, and the group size that brings the finished tag within a byte limit.
// Pure functions on UTF-8 text; the caller finds the grapheme clusters.

#include "tags/colorblend.h"
#include "tags/post.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tags {

// How many stops a gradient has: the page, its presets and the palettes it reads hold these.
inline constexpr int kFewestStops = 2;
inline constexpr int kMostStops = 8;

struct GradientInput {
    std::string text;  // UTF-8
    // Byte offsets in text where its grapheme clusters end, ascending. An offset that is not
    // after the cluster before it is passed over, one inside a UTF-8 sequence ends its cluster
    // at the sequence's end and one beyond the text at the text's end; the end of the text
    // always ends a cluster.
    std::vector<std::size_t> clusterEnds;
    // The colour stops, left to right, as 0xRRGGBB (a top byte, such as an opaque alpha, is
    // ignored). At least one; the page offers kFewestStops to kMostStops.
    std::vector<std::uint32_t> stops;
    std::int32_t pointSize = 12;  // the whole text's size; 12 is the normal one
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool skipBlanks = true;  // spaces, ideographic spaces and tabs get no colour and no step
    int group = 1;           // coloured units a colour step; below 1 counts as 1
    Dialect dialect = Dialect::FontHtml;  // the markup the tag is written in
    int largestPercent = kLargestPercentRange.normal;  // BBCodePercent's largest size, as in styleMarkup
    BlendMode blend = BlendMode::Rgb;  // how a step's colour is mixed from the stops around it
};

// The finished tag; empty for an empty text.
//
// The text falls into units, left to right:
//  - a tag of the dialect: in HTML "<" up to and including the next ">", in BBCode "[" up to
//    and including the next "]" (an opening one with no closing one after it is an ordinary
//    character); never coloured, always written bare;
//  - in HTML, a character reference as readCharacterReference reads it (tags/charref.h): an
//    HTML5 name, a decimal or a hex number; coloured as one character. An unknown name is
//    text, as the board shows it: its characters are coloured one by one;
//  - otherwise a grapheme cluster as the caller ends it, cut short where a tag or a reference
//    starts inside it. A cluster that goes on past the end of a tag or reference (">" or ";"
//    followed by a combining mark) gives its rest as a unit of its own: tags and references are
//    never broken apart, and a cluster never ends inside a UTF-8 sequence.
// Coloured unit i is in step i / group; the steps' colours run evenly from the first stop to
// the last, each channel rounded half up. Consecutive coloured units of one colour form a run,
// written in the dialect's colour element (<font color="#RRGGBB">...</font>,
// <span style="color:#RRGGBB">...</span>, [color=#RRGGBB]...[/color]). A tag between two
// coloured units always ends the run (tags stay outside runs); blanks between two units of one
// run belong to it, and blanks before or after a run are written bare. Around it all: the size
// element when the size is not the normal one, and the chosen styles (styleMarkup's forms).
// Plain writes the text alone.
// Throws std::invalid_argument when there are no stops.
std::string gradientTag(const GradientInput& input);

// The colours of a text that is all text (a "<" or "[" in it is a character like any other),
// one a grapheme cluster as input.clusterEnds ends them: nothing for a blank that gets no
// colour, else its step's colour by the same rule as gradientTag's. Size, styles and dialect
// are not used. Throws std::invalid_argument when there are no stops.
std::vector<std::optional<std::uint32_t>> clusterColours(const GradientInput& input);

// How many bytes a UTF-8 text takes in the encoding the tag is written in. It must add up:
// the count of a text is the sum of the counts of its pieces cut between characters.
using ByteCounter = std::function<std::size_t(std::string_view utf8)>;

// The byte count of gradientTag(input) with group g, for g = 1 .. max(n, 1), at index g - 1
// (n: the coloured units; a group above n gives the same tag as n). The tag's bytes are those
// of the text and the size and style tags, which every group shares, plus one colour tag pair
// a run, so only the number of runs is worked out a group: O(n / g) each, O(n log n) in all.
std::vector<std::size_t> gradientByteCounts(const GradientInput& input, const ByteCounter& count);

struct GradientFit {
    bool fits = false;
    int group = 0;          // the smallest group that fits; 0 when none does
    std::size_t bytes = 0;  // that group's byte count; when none fits, the smallest of all
};

// The smallest group g in 1 .. max(n, 1) whose tag takes at most budget bytes. A budget of 0
// is a real limit here: only an empty text fits it.
// Groups above largestGroup (the most the page can be set to) are not tried.
GradientFit fitGradientGroup(const GradientInput& input, std::size_t budget,
                             const ByteCounter& count,
                             int largestGroup = std::numeric_limits<int>::max());

}  // namespace tags
