#include "tags/markup.h"

#include "tags/tags.h"
#include "tags/tagsyntax.h"

#include <algorithm>
#include <array>

namespace tags {

namespace {

// "<" + name + ">" for HTML, "[" + name + "]" for BBCode.
Markup element(Dialect dialect, std::string_view name, const std::string& attributes = {})
{
    const TagSyntax& syntax = syntaxOf(dialect);
    return {openTag(syntax, name, attributes), closeTag(syntax, name)};
}

void wrap(Markup& outer, const Markup& inner)
{
    outer.open += inner.open;
    outer.close.insert(0, inner.close);
}

}  // namespace

int percentOf(std::int32_t points)
{
    return (points * 100 + kNormalPointSize / 2) / kNormalPointSize;
}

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
            markup = element(dialect, syntaxOf(dialect).colourElement, attributes);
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
            markup = element(dialect, syntaxOf(dialect).colourElement, " style=\"" + properties + '"');
        break;
    }
    case Dialect::BBCodePercent:
    case Dialect::BBCodeLevel: {
        if (colour)
            markup = element(dialect, syntaxOf(dialect).colourElement, "=" + *colour);
        std::optional<int> size;
        if (relative && dialect == Dialect::BBCodeLevel)
            size = 3 + *relative;
        if (relative && dialect == Dialect::BBCodePercent && largestPercent >= 1)
            if (const int percent = std::min(percentOf(style.pointSize), largestPercent);
                percent != 100)
                size = percent;
        if (size)
            wrap(markup, element(dialect, syntaxOf(dialect).sizeElement, "=" + std::to_string(*size)));
        break;
    }
    case Dialect::Plain:
        break;
    }

    const TagSyntax& syntax = syntaxOf(dialect);
    for (const auto& [chosen, name] : {std::pair{style.bold, syntax.bold},
                                       std::pair{style.italic, syntax.italic},
                                       std::pair{style.underline, syntax.underline},
                                       std::pair{style.strike, syntax.strike}})
        if (chosen)
            wrap(markup, element(dialect, name));
    return markup;
}

}  // namespace tags
