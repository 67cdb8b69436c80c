#include "tags/dialects.h"
#include "tags/overloaded.h"
#include "tags/tagsyntax.h"

namespace tags {

namespace {

// "text address"; the one that is there alone when the other is empty.
std::string textAndAddress(const std::string& text, const std::string& address)
{
    if (text.empty() || address.empty())
        return text + address;
    return text + ' ' + address;
}

}  // namespace

std::string writePlain(const Piece& piece)
{
    return std::visit(Overloaded{
                          [](const StyledText& p) { return p.text; },
                          [](const TextLink& p) { return textAndAddress(p.text, p.address); },
                          [](const ImageLink& p) { return p.address; },
                          [](const Image& p) { return p.address; },
                          [](const MailLink& p) { return textAndAddress(p.text, p.address); },
                          [](const LineEnd&) { return std::string(syntaxOf(Dialect::Plain).lineBreak); },
                      },
                      piece);
}

}  // namespace tags
