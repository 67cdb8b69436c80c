#include "tags/dialects.h"
#include "tags/markup.h"
#include "tags/overloaded.h"

namespace tags {

namespace {

// Both BBCode dialects: they differ only in how a size is written.
std::string writeBBCode(const Piece& piece, Dialect dialect, int largestPercent)
{
    return std::visit(
        Overloaded{
            [&](const StyledText& p) {
                const Markup markup = styleMarkup(p.style, dialect, largestPercent);
                return markup.open + p.text + markup.close;
            },
            [](const TextLink& p) { return "[url=" + p.address + "]" + p.text + "[/url]"; },
            [](const ImageLink& p) {
                return "[url=" + p.address + "][img]" + p.image + "[/img][/url]";
            },
            [](const Image& p) { return "[img]" + p.address + "[/img]"; },
            [](const MailLink& p) { return "[email=" + p.address + "]" + p.text + "[/email]"; },
            [](const LineEnd&) { return std::string("\n"); },
        },
        piece);
}

}  // namespace

std::string writeBBCodePercent(const Piece& piece, int largestPercent)
{
    return writeBBCode(piece, Dialect::BBCodePercent, largestPercent);
}

std::string writeBBCodeLevel(const Piece& piece)
{
    return writeBBCode(piece, Dialect::BBCodeLevel, 0);
}

}  // namespace tags
