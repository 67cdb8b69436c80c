#include "tags/gradient.h"

#include "tags/charref.h"
#include "tags/markup.h"
#include "tags/tagsyntax.h"
#include "tags/utf8.h"

#include <algorithm>
#include <stdexcept>

namespace tags {

namespace {

constexpr std::size_t kNone = std::string_view::npos;

enum class UnitKind { Coloured, Blank, Tag };

struct Unit {
    std::size_t begin;
    std::size_t end;
    UnitKind kind;
};

bool isBlank(std::string_view unit)
{
    return unit == " " || unit == "\t" || unit == "\xE3\x80\x80";  // U+3000
}

// The end of the character reference that starts at at (an "&"), or kNone. A name that is no
// reference ("&foo;") is text to the board, so its characters are coloured one by one.
std::size_t referenceEnd(std::string_view text, std::size_t at)
{
    const auto reference = readCharacterReference(text.substr(at));
    return reference ? at + reference->length : kNone;
}

// What the dialect reads as a tag and whether it has character references.
struct Syntax {
    char tagOpen = 0;  // 0: no tags
    char tagClose = 0;
    bool references = false;
};

Syntax syntaxFor(Dialect dialect)
{
    const TagSyntax& syntax = syntaxOf(dialect);
    // The no-tags board writes the text alone: nothing in it is a unit of its own.
    if (syntax.family == MarkupFamily::None)
        return {};
    return {syntax.open, syntax.close, syntax.references};
}

// The end of the tag or reference that starts at at, or kNone. lastClose is the position of
// the text's last tag close, so that a text full of tag opens without one is not searched
// again each time.
std::size_t specialEnd(std::string_view text, std::size_t at, std::size_t lastClose,
                       const Syntax& syntax)
{
    if (text[at] == '&' && syntax.references)
        return referenceEnd(text, at);
    if (syntax.tagOpen != 0 && text[at] == syntax.tagOpen && lastClose != kNone &&
        lastClose > at)
        return text.find(syntax.tagClose, at + 1) + 1;
    return kNone;
}

// Reads the units of a text one after another, the one walk over the caller's clusters: the
// tag's and the colours of a text that is all text (no tags and no references in its syntax).
// A long text is read twice rather than held as a list, which keeps the work in the cache.
class UnitReader final {
public:
    UnitReader(const GradientInput& input, const Syntax& syntax)
        : m_text(input.text), m_ends(input.clusterEnds), m_skipBlanks(input.skipBlanks),
          m_syntax(syntax),
          m_lastClose(m_syntax.tagOpen != 0 ? m_text.rfind(m_syntax.tagClose) : kNone)
    {
    }

    bool next(Unit& unit)
    {
        if (m_at >= m_text.size())
            return false;
        if (const std::size_t special = specialEnd(m_text, m_at, m_lastClose, m_syntax);
            special != kNone) {
            unit = {m_at, special,
                    m_text[m_at] == m_syntax.tagOpen ? UnitKind::Tag : UnitKind::Coloured};
        } else {
            const std::size_t end = clusterEnd();
            const bool blank = m_skipBlanks && isBlank(m_text.substr(m_at, end - m_at));
            unit = {m_at, end, blank ? UnitKind::Blank : UnitKind::Coloured};
        }
        m_at = unit.end;
        return true;
    }

private:
    // The caller's next cluster end after the current position, cut short where a tag or a
    // reference starts. An end inside a UTF-8 sequence is moved to the sequence's end: the
    // character it cuts stays whole, and the cluster the caller ends there is still one.
    std::size_t clusterEnd()
    {
        while (m_nextEnd < m_ends.size() && m_ends[m_nextEnd] <= m_at)
            ++m_nextEnd;
        std::size_t end =
            m_nextEnd < m_ends.size() ? std::min(m_ends[m_nextEnd], m_text.size()) : m_text.size();
        while (end < m_text.size() && utf8::isContinuation(m_text[end]))
            ++end;
        for (std::size_t cut = m_at + 1; cut < end; ++cut)
            if (specialEnd(m_text, cut, m_lastClose, m_syntax) != kNone)
                return cut;
        return end;
    }

    std::string_view m_text;
    const std::vector<std::size_t>& m_ends;
    bool m_skipBlanks;
    Syntax m_syntax;
    std::size_t m_lastClose;
    std::size_t m_at = 0;
    std::size_t m_nextEnd = 0;
};

std::size_t colouredUnitCount(const GradientInput& input, const Syntax& syntax)
{
    std::size_t count = 0;
    UnitReader reader(input, syntax);
    for (Unit unit; reader.next(unit);)
        count += unit.kind == UnitKind::Coloured;
    return count;
}

std::size_t groupOf(const GradientInput& input)
{
    return static_cast<std::size_t>(std::max(input.group, 1));
}

void checkStops(const GradientInput& input)
{
    if (input.stops.empty())
        throw std::invalid_argument("a gradient needs at least one colour stop");
}

// How many colour steps the coloured units make: group units a step, the last step the rest.
std::size_t stepCount(std::size_t colouredCount, std::size_t group)
{
    return (colouredCount + group - 1) / group;
}

// The colour of step `step` of `steps`, as 0xRRGGBB. The last step's t is exactly 1, so it
// takes the last stop's colour exactly, and the first step the first stop's.
std::uint32_t stepColour(const GradientInput& input, std::size_t step, std::size_t steps)
{
    const std::vector<std::uint32_t>& stops = input.stops;
    const std::size_t k = stops.size();
    if (k == 1)
        return stops.front() & 0xFFFFFFu;
    const double t = steps <= 1 ? 0.0 : double(step) / double(steps - 1);
    const double x = t * double(k - 1);
    const std::size_t j = std::min(static_cast<std::size_t>(x), k - 2);  // x >= 0: the floor
    return blendColours(stops[j], stops[j + 1], x - double(j), input.blend);
}

// The colours of the coloured units, one after another: unit i is in step i / group, and each
// step's colour is worked out once.
class StepColours final {
public:
    StepColours(const GradientInput& input, std::size_t colouredCount)
        : m_input(input), m_group(groupOf(input)), m_steps(stepCount(colouredCount, m_group))
    {
    }

    std::uint32_t next()
    {
        if (const std::size_t step = m_index++ / m_group; step != m_step) {
            m_colour = stepColour(m_input, step, m_steps);
            m_step = step;
        }
        return m_colour;
    }

private:
    const GradientInput& m_input;
    std::size_t m_group;
    std::size_t m_steps;
    std::size_t m_index = 0;  // of the next coloured unit
    std::size_t m_step = kNone;
    std::uint32_t m_colour = 0;
};

// The colour element of a run, made once: each run writes its own six digits into the open
// one. Empty for Plain.
class RunElement final {
public:
    explicit RunElement(const GradientInput& input)
    {
        Style style;
        style.color = 0;
        m_markup = styleMarkup(style, input.dialect, input.largestPercent);
        m_digits = m_markup.open.find('#');
    }

    void appendOpen(std::string& out, std::uint32_t rgb) const
    {
        if (m_digits == kNone) {
            out += m_markup.open;
            return;
        }
        out.append(m_markup.open, 0, m_digits);
        out += hexColour(rgb);
        out.append(m_markup.open, m_digits + 7);
    }

    const std::string& open() const { return m_markup.open; }
    const std::string& close() const { return m_markup.close; }

private:
    Markup m_markup;
    std::size_t m_digits = kNone;  // where "#RRGGBB" stands in the open element
};

// The size and style elements around the whole text.
Markup wrappersOf(const GradientInput& input)
{
    Style style;
    style.pointSize = input.pointSize;
    style.bold = input.bold;
    style.italic = input.italic;
    style.underline = input.underline;
    style.strike = input.strike;
    return styleMarkup(style, input.dialect, input.largestPercent);
}

}  // namespace

std::vector<std::optional<std::uint32_t>> clusterColours(const GradientInput& input)
{
    checkStops(input);
    const Syntax allText;  // no tags and no references: a unit a cluster
    StepColours colour(input, colouredUnitCount(input, allText));
    std::vector<std::optional<std::uint32_t>> colours;
    UnitReader reader(input, allText);
    for (Unit unit; reader.next(unit);)
        colours.push_back(unit.kind == UnitKind::Blank ? std::nullopt : std::optional(colour.next()));
    return colours;
}

std::string gradientTag(const GradientInput& input)
{
    if (input.text.empty())
        return {};
    checkStops(input);
    const std::string_view text = input.text;
    const Syntax syntax = syntaxFor(input.dialect);
    const std::size_t colouredCount = colouredUnitCount(input, syntax);
    StepColours stepColours(input, colouredCount);
    const Markup wrappers = wrappersOf(input);
    const RunElement run(input);

    std::string tag;
    // Room for a run a unit, the most there can be.
    tag.reserve(wrappers.open.size() + text.size() + wrappers.close.size() +
                colouredCount * (run.open().size() + run.close().size()));
    tag += wrappers.open;

    bool runOpen = false;
    std::uint32_t runColour = 0;
    // Blanks after the open run's last unit: inside the run if it goes on, bare if it ends.
    std::size_t heldBlanks = kNone;
    const auto endRun = [&](std::size_t blanksEnd) {
        tag += run.close();
        if (heldBlanks != kNone)
            tag.append(text.substr(heldBlanks, blanksEnd - heldBlanks));
        heldBlanks = kNone;
        runOpen = false;
    };

    UnitReader reader(input, syntax);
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
        const std::uint32_t colour = stepColours.next();
        if (runOpen && colour == runColour) {
            if (heldBlanks != kNone)
                tag.append(text.substr(heldBlanks, unit.begin - heldBlanks));
            heldBlanks = kNone;
        } else {
            if (runOpen)
                endRun(unit.begin);
            run.appendOpen(tag, colour);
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

std::vector<std::size_t> gradientByteCounts(const GradientInput& input, const ByteCounter& count)
{
    if (input.text.empty())
        return {0};
    checkStops(input);
    // For each coloured unit, whether a tag stands between it and the coloured unit before it:
    // a run ends there whatever the colours.
    std::vector<bool> afterTag;
    std::size_t tagBreaks = 0;
    bool tagSeen = false;
    UnitReader reader(input, syntaxFor(input.dialect));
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
    const Markup wrappers = wrappersOf(input);
    const std::size_t shared = count(wrappers.open) + count(input.text) + count(wrappers.close);
    const RunElement run(input);
    const std::size_t runBytes = count(run.open()) + count(run.close());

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
        const std::size_t steps = stepCount(colouredCount, group);
        if (steps != colourChanges.size()) {
            colourChanges.assign(steps, false);
            changeCount = 0;
            std::uint32_t previous = stepColour(input, 0, steps);
            for (std::size_t step = 1; step < steps; ++step) {
                const std::uint32_t colour = stepColour(input, step, steps);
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

GradientFit fitGradientGroup(const GradientInput& input, std::size_t budget,
                             const ByteCounter& count, int largestGroup)
{
    std::vector<std::size_t> bytes = gradientByteCounts(input, count);
    bytes.resize(std::min(bytes.size(), static_cast<std::size_t>(std::max(largestGroup, 1))));
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] <= budget)
            return {true, static_cast<int>(i + 1), bytes[i]};
    return {false, 0, *std::min_element(bytes.begin(), bytes.end())};
}

}  // namespace tags
