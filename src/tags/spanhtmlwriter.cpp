#include "tags/dialects.h"
#include "tags/overloaded.h"
#include "tags/markup.h"

namespace tags {

std::string writeSpanHtml(const Piece& piece)
{
    return std::visit(
        Overloaded{
            [](const StyledText& p) {
                const Markup markup = styleMarkup(p.style, Dialect::SpanHtml);
                return markup.open + p.text + markup.close;
            },
            [](const TextLink& p) { return "<a href=\"" + p.address + "\">" + p.text + "</a>"; },
            [](const ImageLink& p) {
                return "<a href=\"" + p.address + "\"><img src=\"" + p.image + "\"></a>";
            },
            [](const Image& p) { return "<img src=\"" + p.address + "\">"; },
            [](const MailLink& p) {
                return "<a href=\"mailto:" + p.address + "\">" + p.text + "</a>";
            },
            [](const LineEnd&) { return std::string("<br>"); },
        },
        piece);
}

}  // namespace tags
