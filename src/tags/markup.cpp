/*
 * Builds the opening and closing markup that goes around a text, from its colour, size and styles.
 * styleMarkup turns a page's style into a look and hands it to lookMarkup, which asks the
 * dialect's syntax table for element names and nests the elements from the outside in. Nothing is
 * kept between calls.
 */
#include "tags/markup.h"

#include "tags/boardsizes.h"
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

// Puts inner inside outer: its opening goes last and its closing first, so the tags close in
// reverse order.
void wrap(Markup& outer, const Markup& inner)
{
    outer.open += inner.open;
    outer.close.insert(0, inner.close);
}

}  // namespace

int percentOf(std::int32_t points)
{
    // Adding half the divisor before the integer division rounds to the nearest for sizes from 0
    // up: 8 points give 806 / 12 = 67.
    return (points * 100 + kNormalPointSize / 2) / kNormalPointSize;
}

std::string hexColour(std::uint32_t rgb)
{
    return '#' + colorHexText(rgb);
}

Markup lookMarkup(const RunStyle& look, Dialect dialect)
{
    Markup markup;
    if (dialect == Dialect::Plain)
        return markup;
    const TagSyntax& syntax = syntaxOf(dialect);
    const std::optional<std::string> colour = look.color ? std::optional(hexColour(*look.color)) : std::nullopt;
    const std::optional<std::string> size = look.size ? std::optional(sizeText(*look.size, dialect)) : std::nullopt;

    switch (syntax.family) {
    // Colour and size share one element here, as two attributes or as two properties joined by
    // ";". With neither set no element is written, and the styles stand alone.
    case MarkupFamily::Html: {
        std::string attributes;
        if (dialect == Dialect::FontHtml) {
            if (colour)
                attributes += " color=\"" + *colour + '"';
            if (size)
                attributes += " size=\"" + *size + '"';
        } else {
            std::string properties;
            if (colour)
                properties += "color:" + *colour;
            if (size)
                properties += (properties.empty() ? "" : ";") + std::string("font-size:") + *size;
            if (!properties.empty())
                attributes = " style=\"" + properties + '"';
        }
        if (!attributes.empty())
            markup = element(dialect, syntax.colourElement, attributes);
        break;
    }
    // BBCode takes one value a tag, so the size gets an element of its own inside the colour's.
    // Without a colour, markup is still empty and the size becomes the outermost.
    case MarkupFamily::BBCode:
        if (colour)
            markup = element(dialect, syntax.colourElement, "=" + *colour);
        if (size)
            wrap(markup, element(dialect, syntax.sizeElement, "=" + *size));
        break;
    case MarkupFamily::None:
        break;
    }

    // The order of this list is the nesting order: bold and italic open as bold, italic and close
    // as italic, bold. An empty name means that the dialect has no such tag, and the style is left
    // out.
    for (const auto& [chosen, name] : {std::pair{look.bold, syntax.bold},
                                       std::pair{look.italic, syntax.italic},
                                       std::pair{look.underline, syntax.underline},
                                       std::pair{look.strike, syntax.strike}})
        if (chosen && !name.empty())
            wrap(markup, element(dialect, name));
    return markup;
}

Markup styleMarkup(const Style& style, Dialect dialect, int largestPercent)
{
    return lookMarkup({.color = style.color,
                       .size = sizeOfPoints(style.pointSize, dialect, largestPercent),
                       .bold = style.bold,
                       .italic = style.italic,
                       .underline = style.underline,
                       .strike = style.strike},
                      dialect);
}

}  // namespace tags
