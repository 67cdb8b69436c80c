/*
 * Prints styles and pieces in a short readable form. The piece printer names the kind and quotes
 * its strings as they are, without escaping; for a styled text it hands the style on to the style
 * printer.
 */
#include "tags/post.h"

#include "tags/overloaded.h"

#include <iomanip>

namespace tags {

std::ostream& operator<<(std::ostream& out, const Style& style)
{
    out << "Style{";
    if (style.color) {
        // The flags are put back after the colour, or the point size below would print in hex too:
        // 12 as C.
        const auto flags = out.flags();
        // The width holds for the next output only, so it must come after the '#'. It pads but
        // never cuts: 0xFF gives #0000FF.
        out << '#' << std::uppercase << std::hex << std::setw(6) << std::setfill('0') << *style.color;
        out.flags(flags);
    } else {
        out << "no colour";
    }
    out << ", " << style.pointSize << "pt";
    if (style.bold)
        out << ", b";
    if (style.italic)
        out << ", i";
    if (style.underline)
        out << ", u";
    if (style.strike)
        out << ", s";
    return out << '}';
}

std::ostream& operator<<(std::ostream& out, const Piece& piece)
{
    // A kind of piece added to the variant without a lambda here does not compile.
    std::visit(Overloaded{
                   [&](const StyledText& p) { out << "StyledText{\"" << p.text << "\", " << p.style << '}'; },
                   [&](const TextLink& p) { out << "TextLink{\"" << p.text << "\", \"" << p.address << "\"}"; },
                   [&](const ImageLink& p) { out << "ImageLink{\"" << p.image << "\", \"" << p.address << "\"}"; },
                   [&](const Image& p) { out << "Image{\"" << p.address << "\"}"; },
                   [&](const MailLink& p) { out << "MailLink{\"" << p.text << "\", \"" << p.address << "\"}"; },
                   [&](const LineEnd&) { out << "LineEnd{}"; },
               },
               piece);
    return out;
}

}  // namespace tags
