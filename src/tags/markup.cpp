/*
 * Builds the opening and closing tags for a style in the dialect's form and leaves the text
 * between them to the caller. styleMarkup writes colour and size first, then nests the chosen
 * styles inside them through wrap, so the two strings stay balanced however many elements they
 * hold. A style with nothing to write gives two empty strings, as Plain does for every style.
 */
#include "tags/markup.h"

#include "tags/tags.h"

#include <algorithm>
#include <array>

namespace tags {

namespace {

struct StyleNames {
    const char* bold;
    const char* italic;
    const char* underline;
    const char* strike;
};

// "<" + name + ">" for HTML, "[" + name + "]" for BBCode.
Markup element(Dialect dialect, const std::string& name, const std::string& attributes = {})
{
    const bool html = dialect == Dialect::FontHtml || dialect == Dialect::SpanHtml;
    const char* open = html ? "<" : "[";
    const char* close = html ? ">" : "]";
    return {open + name + attributes + close, open + ("/" + name) + close};
}

// Puts inner innermost: its opening goes at the end and its closing at the front, so colour then
// bold gives [color=#RRGGBB][b] and [/b][/color].
void wrap(Markup& outer, const Markup& inner)
{
    outer.open += inner.open;
    outer.close.insert(0, inner.close);
}

// The percentage a size is written in: round(points * 100 / 12).
int percentOf(std::int32_t points)
{
    // Adding half the divisor makes the integer division round to nearest: 14 points give (1400 +
    // 6) / 12 = 117.
    return (points * 100 + kNormalPointSize / 2) / kNormalPointSize;
}

}  // namespace

std::string hexColour(std::uint32_t rgb)
{
    return '#' + colorHexText(rgb);
}

Markup styleMarkup(const Style& style, Dialect dialect, int largestPercent)
{
    Markup markup;
    if (dialect == Dialect::Plain)
        return markup;
    const std::optional<int> relative = relativeSizeOf(style.pointSize);
    const std::optional<std::string> colour =
        style.color ? std::optional(hexColour(*style.color)) : std::nullopt;

    switch (dialect) {
    case Dialect::FontHtml: {
        std::string attributes;
        if (colour)
            attributes += " color=\"" + *colour + '"';
        if (relative)
            attributes += " size=\"" + relativeSize(style.pointSize) + '"';
        if (!attributes.empty())
            markup = element(dialect, "font", attributes);
        break;
    }
    case Dialect::SpanHtml: {
        std::string properties;
        if (colour)
            properties += "color:" + *colour;
        if (relative)
            properties += (properties.empty() ? "" : ";") + std::string("font-size:") +
                          std::to_string(percentOf(style.pointSize)) + '%';
        if (!properties.empty())
            markup = element(dialect, "span", " style=\"" + properties + '"');
        break;
    }
    case Dialect::BBCodePercent:
    case Dialect::BBCodeLevel: {
        if (colour)
            markup = element(dialect, "color", "=" + *colour);
        std::optional<int> size;
        // Level 3 is the normal size, so a relative size of 1 is written as [size=4].
        if (relative && dialect == Dialect::BBCodeLevel)
            size = 3 + *relative;
        // The cap comes before the test for 100: 24 points are 200 percent, which a cap of 150
        // turns into [size=150] and a cap of 100 into no size element. A cap below 1 drops the
        // size for any style.
        if (relative && dialect == Dialect::BBCodePercent && largestPercent >= 1)
            if (const int percent = std::min(percentOf(style.pointSize), largestPercent);
                percent != 100)
                size = percent;
        if (size)
            wrap(markup, element(dialect, "size", "=" + std::to_string(*size)));
        break;
    }
    case Dialect::Plain:
        break;
    }

    const StyleNames names = dialect == Dialect::FontHtml ? StyleNames{"b", "i", "u", "strike"}
                                                          : StyleNames{"b", "i", "u", "s"};
    for (const auto& [chosen, name] : {std::pair{style.bold, names.bold},
                                       std::pair{style.italic, names.italic},
                                       std::pair{style.underline, names.underline},
                                       std::pair{style.strike, names.strike}})
        if (chosen)
            wrap(markup, element(dialect, name));
    return markup;
}

}  // namespace tags
