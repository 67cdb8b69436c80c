// What the two HTML dialects write alike: links, images and line breaks. Addresses and texts
// are written as typed: nothing is escaped or checked.

#include "tags/dialects.h"
#include "tags/overloaded.h"
#include "tags/tagsyntax.h"

namespace tags {

namespace {

// Both HTML dialects write links, images and line ends alike.
const TagSyntax& html()
{
    return syntaxOf(Dialect::FontHtml);
}

std::string anchor(const std::string& address, const std::string& content, bool mail = false)
{
    return linkOpen(html(), address, mail) + content + linkClose(html(), mail);
}

}  // namespace

std::string writeHtml(const Piece& piece, std::string (*writeStyledText)(const StyledText&))
{
    return std::visit(
        Overloaded{
            [&](const StyledText& p) { return writeStyledText(p); },
            [](const TextLink& p) { return anchor(p.address, p.text); },
            [](const ImageLink& p) { return anchor(p.address, imageTag(html(), p.image)); },
            [](const Image& p) { return imageTag(html(), p.address); },
            [](const MailLink& p) { return anchor(p.address, p.text, true); },
            [](const LineEnd&) { return std::string(html().lineBreak); },
        },
        piece);
}

}  // namespace tags
