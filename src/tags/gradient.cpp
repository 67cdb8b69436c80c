#include "tags/gradient.h"

#include "tags/tags.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tags {

namespace {

constexpr std::size_t kNone = std::string_view::npos;
constexpr std::string_view kRunClose = "</font>";

enum class UnitKind { Coloured, Blank, Tag };

struct Unit {
    std::size_t begin;
    std::size_t end;
    UnitKind kind;
};

bool IsAsciiLetterOrDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c)
{
    return IsDecimalDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool IsUtf8Continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

bool IsBlank(std::string_view unit)
{
    return unit == " " || unit == "\t" || unit == "\xE3\x80\x80";  // U+3000
}

// The end of the character reference that starts at at (an "&"), or kNone.
std::size_t ReferenceEnd(std::string_view text, std::size_t at)
{
    std::size_t body = at + 1;
    bool (*accepts)(char) = IsAsciiLetterOrDigit;
    if (body < text.size() && text[body] == '#') {
        ++body;
        accepts = IsDecimalDigit;
        if (body < text.size() && (text[body] == 'x' || text[body] == 'X')) {
            ++body;
            accepts = IsHexDigit;
        }
    }
    std::size_t bodyEnd = body;
    while (bodyEnd < text.size() && accepts(text[bodyEnd]))
        ++bodyEnd;
    if (bodyEnd == body || bodyEnd == text.size() || text[bodyEnd] != ';')
        return kNone;
    return bodyEnd + 1;
}

// The end of the tag or reference that starts at at, or kNone. lastClose is the position of
// the text's last ">", so that a text full of "<" without one is not searched again each time.
std::size_t SpecialEnd(std::string_view text, std::size_t at, std::size_t lastClose)
{
    if (text[at] == '&')
        return ReferenceEnd(text, at);
    if (text[at] == '<' && lastClose != kNone && lastClose > at)
        return text.find('>', at + 1) + 1;
    return kNone;
}

std::vector<Unit> SplitUnits(const GradientInput& input)
{
    const std::string_view text = input.text;
    const std::vector<std::size_t>& ends = input.clusterEnds;
    const std::size_t lastClose = text.rfind('>');
    std::vector<Unit> units;
    units.reserve(text.size() / 2 + 1);
    std::size_t nextEnd = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t end = SpecialEnd(text, at, lastClose); end != kNone) {
            units.push_back({at, end, text[at] == '<' ? UnitKind::Tag : UnitKind::Coloured});
            at = end;
            continue;
        }
        while (nextEnd < ends.size() &&
               (ends[nextEnd] <= at ||
                (ends[nextEnd] < text.size() && IsUtf8Continuation(text[ends[nextEnd]]))))
            ++nextEnd;
        std::size_t end = nextEnd < ends.size() ? std::min(ends[nextEnd], text.size()) : text.size();
        for (std::size_t cut = at + 1; cut < end; ++cut)
            if (SpecialEnd(text, cut, lastClose) != kNone) {
                end = cut;
                break;
            }
        const bool blank = input.skipBlanks && IsBlank(text.substr(at, end - at));
        units.push_back({at, end, blank ? UnitKind::Blank : UnitKind::Coloured});
        at = end;
    }
    return units;
}

std::size_t GroupOf(const GradientInput& input)
{
    return static_cast<std::size_t>(std::max(input.group, 1));
}

void CheckStops(const GradientInput& input)
{
    if (input.stops.empty())
        throw std::invalid_argument("a gradient needs at least one colour stop");
}

// The colour of step `step` of `steps`, as 0xRRGGBB. The last step's t is exactly 1, so it
// takes the last stop's colour exactly, and the first step the first stop's.
std::uint32_t StepColour(const std::vector<std::uint32_t>& stops, std::size_t step,
                         std::size_t steps)
{
    const std::size_t k = stops.size();
    if (k == 1)
        return stops.front() & 0xFFFFFFu;
    const double t = steps <= 1 ? 0.0 : double(step) / double(steps - 1);
    const double x = t * double(k - 1);
    const std::size_t j = std::min(static_cast<std::size_t>(std::floor(x)), k - 2);
    const double u = x - double(j);
    std::uint32_t colour = 0;
    for (int shift : {16, 8, 0}) {
        const double from = (stops[j] >> shift) & 0xFFu;
        const double to = (stops[j + 1] >> shift) & 0xFFu;
        // Every value is at least 0, where rounding half away from zero is rounding half up.
        const double channel = std::clamp(std::round(from + (to - from) * u), 0.0, 255.0);
        colour |= static_cast<std::uint32_t>(channel) << shift;
    }
    return colour;
}

std::string RunOpenText(std::uint32_t rgb)
{
    // ColorHexText takes red in the lowest byte.
    const std::uint32_t redLow = (rgb >> 16 & 0xFFu) | (rgb & 0xFF00u) | (rgb & 0xFFu) << 16;
    return "<font color=\"#" + ColorHexText(redLow) + "\">";
}

struct Wrappers {
    std::string open;
    std::string close;
};

// The size and style tags around the whole text.
Wrappers WrappersOf(const GradientInput& input)
{
    const std::string sizeAttribute = SizeAttributeText(input.pointSize);
    const bool sized = sizeAttribute != ">";
    const StyleTextsResult styles =
        StyleTexts(input.bold, input.italic, input.underline, input.strike);
    Wrappers wrappers;
    if (sized)
        wrappers.open = "<font " + sizeAttribute;
    wrappers.open += styles.open;
    wrappers.close = styles.close;
    if (sized)
        wrappers.close += kRunClose;
    return wrappers;
}

}  // namespace

std::string GradientTag(const GradientInput& input)
{
    if (input.text.empty())
        return {};
    CheckStops(input);
    const std::string_view text = input.text;
    const std::vector<Unit> units = SplitUnits(input);
    const std::size_t colouredCount = std::count_if(
        units.begin(), units.end(), [](const Unit& unit) { return unit.kind == UnitKind::Coloured; });
    const std::size_t group = GroupOf(input);
    const std::size_t steps = (colouredCount + group - 1) / group;
    const Wrappers wrappers = WrappersOf(input);

    std::string tag;
    tag.reserve(wrappers.open.size() + text.size() + wrappers.close.size() +
                colouredCount * (RunOpenText(0).size() + kRunClose.size()));
    tag += wrappers.open;

    bool runOpen = false;
    std::uint32_t runColour = 0;
    // Blanks after the open run's last unit: inside the run if it goes on, bare if it ends.
    std::size_t heldBlanks = kNone;
    const auto endRun = [&](std::size_t blanksEnd) {
        tag += kRunClose;
        if (heldBlanks != kNone)
            tag.append(text.substr(heldBlanks, blanksEnd - heldBlanks));
        heldBlanks = kNone;
        runOpen = false;
    };

    std::size_t colouredIndex = 0;
    std::size_t colourStep = kNone;
    std::uint32_t colour = 0;
    for (const Unit& unit : units) {
        const std::string_view bytes = text.substr(unit.begin, unit.end - unit.begin);
        if (unit.kind == UnitKind::Blank) {
            if (!runOpen)
                tag += bytes;
            else if (heldBlanks == kNone)
                heldBlanks = unit.begin;
            continue;
        }
        if (unit.kind == UnitKind::Tag) {
            if (runOpen)
                endRun(unit.begin);
            tag += bytes;
            continue;
        }
        if (const std::size_t step = colouredIndex++ / group; step != colourStep) {
            colour = StepColour(input.stops, step, steps);
            colourStep = step;
        }
        if (runOpen && colour == runColour) {
            if (heldBlanks != kNone)
                tag.append(text.substr(heldBlanks, unit.begin - heldBlanks));
            heldBlanks = kNone;
        } else {
            if (runOpen)
                endRun(unit.begin);
            tag += RunOpenText(colour);
            runOpen = true;
            runColour = colour;
        }
        tag += bytes;
    }
    if (runOpen)
        endRun(text.size());
    tag += wrappers.close;
    return tag;
}

std::vector<std::size_t> GradientByteCounts(const GradientInput& input, const ByteCounter& count)
{
    if (input.text.empty())
        return {0};
    CheckStops(input);
    // For each coloured unit, whether a tag stands between it and the coloured unit before it:
    // a run ends there whatever the colours.
    std::vector<bool> afterTag;
    std::size_t tagBreaks = 0;
    bool tagSeen = false;
    for (const Unit& unit : SplitUnits(input)) {
        if (unit.kind == UnitKind::Tag) {
            tagSeen = true;
        } else if (unit.kind == UnitKind::Coloured) {
            const bool breaks = tagSeen && !afterTag.empty();
            afterTag.push_back(breaks);
            tagBreaks += breaks;
            tagSeen = false;
        }
    }
    const std::size_t colouredCount = afterTag.size();

    // Every unit's bytes are written once whatever the group, and so are the wrappers.
    const Wrappers wrappers = WrappersOf(input);
    const std::size_t shared = count(wrappers.open) + count(input.text) + count(wrappers.close);
    const std::size_t runBytes = count(RunOpenText(0)) + count(kRunClose);

    if (colouredCount == 0)
        return {shared};
    std::vector<std::size_t> bytes;
    bytes.reserve(colouredCount);
    for (std::size_t group = 1; group <= colouredCount; ++group) {
        const std::size_t steps = (colouredCount + group - 1) / group;
        std::size_t runs = 1 + tagBreaks;
        std::uint32_t previous = StepColour(input.stops, 0, steps);
        for (std::size_t step = 1; step < steps; ++step) {
            const std::uint32_t colour = StepColour(input.stops, step, steps);
            if (colour != previous && !afterTag[step * group])
                ++runs;
            previous = colour;
        }
        bytes.push_back(shared + runs * runBytes);
    }
    return bytes;
}

GradientFit FitGradientGroup(const GradientInput& input, std::size_t budget,
                             const ByteCounter& count)
{
    const std::vector<std::size_t> bytes = GradientByteCounts(input, count);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] <= budget)
            return {true, static_cast<int>(i + 1), bytes[i]};
    return {false, 0, *std::min_element(bytes.begin(), bytes.end())};
}

}  // namespace tags
