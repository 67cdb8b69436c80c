#include "tags/blockmarkup.h"

#include "tags/ascii.h"
#include "tags/tagsyntax.h"

namespace tags {

namespace {

bool html(Dialect dialect)
{
    return syntaxOf(dialect).family == MarkupFamily::Html;
}

bool bbcode(Dialect dialect)
{
    return syntaxOf(dialect).family == MarkupFamily::BBCode;
}

// Whether a name goes in "[quote=...]" (and between quotes, when quoted) as it is.
bool nameHeld(std::string_view name, bool quoted)
{
    if (name.find_first_of(quoted ? "]\"\n\r" : "]\n\r") != std::string_view::npos)
        return false;
    return name.empty() || (!ascii::isBlank(name.front()) && !ascii::isBlank(name.back()));
}

// Whether what a quote gave besides its name goes in SMF's [quote author=...], which ends its
// name at " link=" or " date=" alone.
bool smfAuthorAttributes(std::string_view kept)
{
    return kept.empty() || findIgnoringCase(kept, " link=") == 0 || findIgnoringCase(kept, " date=") == 0;
}

}  // namespace

QuoteTag quoteOpen(Dialect dialect, const Quote& quote)
{
    if (!bbcode(dialect))
        return {html(dialect) ? "<blockquote>" : "", !quote.name.empty()};
    const std::string kept = quote.keptOn == dialect ? quote.kept : std::string();
    if (quote.name.empty() && kept.empty())
        return {"[quote]", false};
    switch (dialect) {
    case Dialect::PhpBB:
    case Dialect::MyBB:
        if (nameHeld(quote.name, true))
            return {"[quote=\"" + quote.name + '"' + kept + ']', false};
        break;
    case Dialect::Smf:
        if (!quote.name.empty() && smfAuthorAttributes(kept)) {
            if (nameHeld(quote.name, false) && quote.name.find('=') == std::string::npos)
                return {"[quote author=" + quote.name + kept + ']', false};
        } else if (nameHeld(quote.name, true)) {
            // What [quote=name ...] or [quote ...] gave besides, after a name in quotes,
            // which ends where the name does.
            return {"[quote=\"" + quote.name + '"' + kept + ']', false};
        }
        break;
    default:
        if (nameHeld(quote.name, false))
            return {"[quote=" + quote.name + ']', false};
        break;
    }
    return {"[quote]", true};
}

std::string quoteClose(Dialect dialect)
{
    return html(dialect) ? "</blockquote>" : bbcode(dialect) ? "[/quote]" : "";
}

std::string quoteNameLine(const Quote& quote)
{
    return quote.name + ':';
}

std::string listOpen(Dialect dialect, ListKind kind)
{
    const bool numbers = kind == ListKind::Number;
    if (html(dialect))
        return numbers ? "<ol>" : "<ul>";
    if (!bbcode(dialect))
        return {};
    if (dialect == Dialect::Smf)
        return numbers ? "[list type=decimal]" : "[list]";
    return numbers ? "[list=1]" : "[list]";
}

std::string listClose(Dialect dialect, ListKind kind)
{
    if (html(dialect))
        return kind == ListKind::Number ? "</ol>" : "</ul>";
    return bbcode(dialect) ? "[/list]" : "";
}

std::string itemOpen(Dialect dialect)
{
    if (html(dialect))
        return "<li>";
    if (!bbcode(dialect))
        return {};
    return dialect == Dialect::Smf ? "[li]" : "[*]";
}

std::string itemClose(Dialect dialect)
{
    if (html(dialect))
        return "</li>";
    return dialect == Dialect::Smf ? "[/li]" : "";
}

std::optional<AlignTags> alignTags(Dialect dialect, Alignment alignment)
{
    if (alignment == Alignment::Left || dialect == Dialect::PhpBB || dialect == Dialect::Plain)
        return std::nullopt;
    const bool centre = alignment == Alignment::Centre;
    switch (dialect) {
    case Dialect::FontHtml:
        return AlignTags{centre ? "<div align=\"center\">" : "<div align=\"right\">", "</div>"};
    case Dialect::SpanHtml:
        return AlignTags{centre ? "<div style=\"text-align:center\">" : "<div style=\"text-align:right\">", "</div>"};
    case Dialect::MyBB:
        return AlignTags{centre ? "[align=center]" : "[align=right]", "[/align]"};
    default:
        return centre ? AlignTags{"[center]", "[/center]"} : AlignTags{"[right]", "[/right]"};
    }
}

std::string codeOpen(Dialect dialect, std::string_view kept)
{
    if (html(dialect))
        return "<pre>";
    if (!bbcode(dialect))
        return {};
    return dialect == Dialect::PhpBB ? "[code" + std::string(kept) + ']' : "[code]";
}

std::string codeClose(Dialect dialect)
{
    return html(dialect) ? "</pre>" : bbcode(dialect) ? "[/code]" : "";
}

std::optional<std::string> ruleTag(Dialect dialect)
{
    if (dialect == Dialect::PhpBB || dialect == Dialect::Plain)
        return std::nullopt;
    return html(dialect) ? "<hr>" : "[hr]";
}

}  // namespace tags
