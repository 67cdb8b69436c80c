// What the two HTML dialects write alike: links, images and line breaks. Addresses and texts
// are written as typed: nothing is escaped or checked.

#include "tags/dialects.h"
#include "tags/overloaded.h"

namespace tags {

namespace {

std::string anchor(const std::string& address, const std::string& content)
{
    return "<a href=\"" + address + "\">" + content + "</a>";
}

std::string image(const std::string& address)
{
    return "<img src=\"" + address + "\">";
}

}  // namespace

std::string writeHtml(const Piece& piece, std::string (*writeStyledText)(const StyledText&))
{
    return std::visit(
        Overloaded{
            [&](const StyledText& p) { return writeStyledText(p); },
            [](const TextLink& p) { return anchor(p.address, p.text); },
            [](const ImageLink& p) { return anchor(p.address, image(p.image)); },
            [](const Image& p) { return image(p.address); },
            [](const MailLink& p) { return anchor("mailto:" + p.address, p.text); },
            [](const LineEnd&) { return std::string("<br>"); },
        },
        piece);
}

}  // namespace tags
