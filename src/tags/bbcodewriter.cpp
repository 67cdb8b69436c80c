#include "tags/dialects.h"
#include "tags/markup.h"
#include "tags/overloaded.h"
#include "tags/tagsyntax.h"

namespace tags {

std::string writeBBCode(const Piece& piece, Dialect dialect, int largestPercent)
{
    const TagSyntax& syntax = syntaxOf(dialect);
    const auto link = [&](const std::string& address, const std::string& content, bool mail) {
        return linkOpen(syntax, address, mail) + content + linkClose(syntax, mail);
    };
    return std::visit(
        Overloaded{
            [&](const StyledText& p) {
                const Markup markup = styleMarkup(p.style, dialect, largestPercent);
                return markup.open + p.text + markup.close;
            },
            [&](const TextLink& p) { return link(p.address, p.text, false); },
            [&](const ImageLink& p) { return link(p.address, imageTag(syntax, p.image), false); },
            [&](const Image& p) { return imageTag(syntax, p.address); },
            [&](const MailLink& p) { return link(p.address, p.text, true); },
            [&](const LineEnd&) { return std::string(syntax.lineBreak); },
        },
        piece);
}

std::string writeBBCodePercent(const Piece& piece, int largestPercent)
{
    return writeBBCode(piece, Dialect::BBCodePercent, largestPercent);
}

std::string writeBBCodeLevel(const Piece& piece)
{
    return writeBBCode(piece, Dialect::BBCodeLevel, 0);
}

}  // namespace tags
