#include "tags/gradient.h"

#include "tags/tags.h"

#include <algorithm>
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

// Reads the units of a text one after another; a long text is read twice rather than held as
// a list, which keeps the work in the cache.
class UnitReader final {
public:
    explicit UnitReader(const GradientInput& input)
        : m_text(input.text), m_ends(input.clusterEnds), m_skipBlanks(input.skipBlanks),
          m_lastClose(m_text.rfind('>'))
    {
    }

    bool next(Unit& unit)
    {
        if (m_at >= m_text.size())
            return false;
        if (const std::size_t specialEnd = SpecialEnd(m_text, m_at, m_lastClose);
            specialEnd != kNone) {
            unit = {m_at, specialEnd, m_text[m_at] == '<' ? UnitKind::Tag : UnitKind::Coloured};
        } else {
            const std::size_t end = clusterEnd();
            const bool blank = m_skipBlanks && IsBlank(m_text.substr(m_at, end - m_at));
            unit = {m_at, end, blank ? UnitKind::Blank : UnitKind::Coloured};
        }
        m_at = unit.end;
        return true;
    }

private:
    // The caller's next cluster end that lies on a character start, cut short where a tag or a
    // reference starts.
    std::size_t clusterEnd()
    {
        const auto usable = [this](std::size_t end) {
            return end > m_at && (end >= m_text.size() || !IsUtf8Continuation(m_text[end]));
        };
        while (m_nextEnd < m_ends.size() && !usable(m_ends[m_nextEnd]))
            ++m_nextEnd;
        const std::size_t end =
            m_nextEnd < m_ends.size() ? std::min(m_ends[m_nextEnd], m_text.size()) : m_text.size();
        for (std::size_t cut = m_at + 1; cut < end; ++cut)
            if (SpecialEnd(m_text, cut, m_lastClose) != kNone)
                return cut;
        return end;
    }

    std::string_view m_text;
    const std::vector<std::size_t>& m_ends;
    bool m_skipBlanks;
    std::size_t m_lastClose;
    std::size_t m_at = 0;
    std::size_t m_nextEnd = 0;
};

std::size_t ColouredUnitCount(const GradientInput& input)
{
    std::size_t count = 0;
    UnitReader reader(input);
    for (Unit unit; reader.next(unit);)
        count += unit.kind == UnitKind::Coloured;
    return count;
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

// Rounds half up, as std::round does for the channels (never below 0), without a library call:
// the fit works out tens of thousands of step colours. value - whole is exact.
std::uint32_t RoundHalfUp(double value)
{
    if (!(value > 0))
        return 0;
    const auto whole = static_cast<std::uint32_t>(value);
    return whole + (value - whole >= 0.5 ? 1 : 0);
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
    const std::size_t j = std::min(static_cast<std::size_t>(x), k - 2);  // x >= 0: the floor
    const double u = x - double(j);
    std::uint32_t colour = 0;
    for (int shift : {16, 8, 0}) {
        const double from = (stops[j] >> shift) & 0xFFu;
        const double to = (stops[j + 1] >> shift) & 0xFFu;
        colour |= std::min(RoundHalfUp(from + (to - from) * u), 255u) << shift;
    }
    return colour;
}

constexpr std::string_view kRunOpenStart = "<font color=\"#";
constexpr std::string_view kRunOpenEnd = "\">";

void AppendRunOpen(std::string& out, std::uint32_t rgb)
{
    out += kRunOpenStart;
    out += colorHexText(rgb);
    out += kRunOpenEnd;
}

struct Wrappers {
    std::string open;
    std::string close;
};

// The size and style tags around the whole text.
Wrappers WrappersOf(const GradientInput& input)
{
    const std::string sizeAttribute = sizeAttributeText(input.pointSize);
    const bool sized = sizeAttribute != ">";
    const StyleTexts styles = styleTexts(input.bold, input.italic, input.underline, input.strike);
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
    const std::size_t colouredCount = ColouredUnitCount(input);
    const std::size_t group = GroupOf(input);
    const std::size_t steps = (colouredCount + group - 1) / group;
    const Wrappers wrappers = WrappersOf(input);

    std::string tag;
    // Room for a run a unit, the most there can be.
    tag.reserve(wrappers.open.size() + text.size() + wrappers.close.size() +
                colouredCount * (kRunOpenStart.size() + 6 + kRunOpenEnd.size() + kRunClose.size()));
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
    UnitReader reader(input);
    for (Unit unit; reader.next(unit);) {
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
            AppendRunOpen(tag, colour);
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
    UnitReader reader(input);
    for (Unit unit; reader.next(unit);) {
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
    std::string runTags;
    AppendRunOpen(runTags, 0);
    runTags += kRunClose;
    const std::size_t runBytes = count(runTags);

    if (colouredCount == 0)
        return {shared};
    // The step colours depend only on the number of steps, which falls as the group grows and
    // stays the same over many groups: whether each step's colour differs from the one before
    // is worked out once for each number of steps.
    std::vector<bool> colourChanges;
    std::size_t changeCount = 0;
    std::vector<std::size_t> bytes;
    bytes.reserve(colouredCount);
    for (std::size_t group = 1; group <= colouredCount; ++group) {
        const std::size_t steps = (colouredCount + group - 1) / group;
        if (steps != colourChanges.size()) {
            colourChanges.assign(steps, false);
            changeCount = 0;
            std::uint32_t previous = StepColour(input.stops, 0, steps);
            for (std::size_t step = 1; step < steps; ++step) {
                const std::uint32_t colour = StepColour(input.stops, step, steps);
                colourChanges[step] = colour != previous;
                changeCount += colour != previous;
                previous = colour;
            }
        }
        // A change of colour where a tag ends the run anyway makes no run of its own.
        std::size_t runs = 1 + tagBreaks + changeCount;
        if (tagBreaks != 0)
            for (std::size_t step = 1; step < steps; ++step)
                runs -= colourChanges[step] && afterTag[step * group];
        bytes.push_back(shared + runs * runBytes);
    }
    return bytes;
}

GradientFit FitGradientGroup(const GradientInput& input, std::size_t budget,
                             const ByteCounter& count, int largestGroup)
{
    std::vector<std::size_t> bytes = GradientByteCounts(input, count);
    bytes.resize(std::min(bytes.size(), static_cast<std::size_t>(std::max(largestGroup, 1))));
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] <= budget)
            return {true, static_cast<int>(i + 1), bytes[i]};
    return {false, 0, *std::min_element(bytes.begin(), bytes.end())};
}

}  // namespace tags
