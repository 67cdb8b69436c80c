#include "tags/tagsyntax.h"

#include "tags/ascii.h"
#include "tags/composedpost.h"
#include <array>

namespace tags {

namespace {

constexpr std::array kFontHtmlReads{
    ElementName{"font", Effect::FontFace}, ElementName{"b", Effect::Bold},
    ElementName{"strong", Effect::Bold},   ElementName{"i", Effect::Italic},
    ElementName{"em", Effect::Italic},     ElementName{"u", Effect::Underline},
    ElementName{"s", Effect::Strike},      ElementName{"strike", Effect::Strike},
    ElementName{"del", Effect::Strike},    ElementName{"a", Effect::Link},
    ElementName{"br", Effect::LineBreak},  ElementName{"img", Effect::Image},
    ElementName{"blockquote", Effect::Quote}, ElementName{"pre", Effect::Code},
    ElementName{"ul", Effect::BulletList},  ElementName{"ol", Effect::NumberList},
    ElementName{"li", Effect::ListItem},    ElementName{"div", Effect::Division},
    ElementName{"hr", Effect::Rule},
};

// The span dialect reads span in font's place: a font tag shows as typed there.
constexpr std::array kSpanHtmlReads{
    ElementName{"span", Effect::Style},   ElementName{"b", Effect::Bold},
    ElementName{"strong", Effect::Bold},  ElementName{"i", Effect::Italic},
    ElementName{"em", Effect::Italic},    ElementName{"u", Effect::Underline},
    ElementName{"s", Effect::Strike},     ElementName{"strike", Effect::Strike},
    ElementName{"del", Effect::Strike},   ElementName{"a", Effect::Link},
    ElementName{"br", Effect::LineBreak}, ElementName{"img", Effect::Image},
    ElementName{"blockquote", Effect::Quote}, ElementName{"pre", Effect::Code},
    ElementName{"ul", Effect::BulletList},  ElementName{"ol", Effect::NumberList},
    ElementName{"li", Effect::ListItem},    ElementName{"div", Effect::Division},
    ElementName{"hr", Effect::Rule},
};

constexpr std::array kBBCodeReads{
    ElementName{"b", Effect::Bold},         ElementName{"i", Effect::Italic},
    ElementName{"u", Effect::Underline},    ElementName{"s", Effect::Strike},
    ElementName{"color", Effect::Colour},   ElementName{"size", Effect::Size},
    ElementName{"url", Effect::Link},       ElementName{"email", Effect::MailLink},
    ElementName{"img", Effect::Image},
    ElementName{"quote", Effect::Quote},    ElementName{"code", Effect::Code},
    ElementName{"list", Effect::List},      ElementName{"*", Effect::ListItem},
    ElementName{"center", Effect::Centre},  ElementName{"right", Effect::Right},
    ElementName{"hr", Effect::Rule},
};

// phpBB has no [s], no alignment and no rule: their tags show as typed there.
constexpr std::array kPhpBBReads{
    ElementName{"b", Effect::Bold},         ElementName{"i", Effect::Italic},
    ElementName{"u", Effect::Underline},    ElementName{"color", Effect::Colour},
    ElementName{"size", Effect::Size},      ElementName{"url", Effect::Link},
    ElementName{"email", Effect::MailLink}, ElementName{"img", Effect::Image},
    ElementName{"quote", Effect::Quote},    ElementName{"code", Effect::Code},
    ElementName{"list", Effect::List},      ElementName{"*", Effect::ListItem},
};

constexpr std::array kMyBBReads{
    ElementName{"b", Effect::Bold},         ElementName{"i", Effect::Italic},
    ElementName{"u", Effect::Underline},    ElementName{"s", Effect::Strike},
    ElementName{"color", Effect::Colour},   ElementName{"size", Effect::Size},
    ElementName{"url", Effect::Link},       ElementName{"email", Effect::MailLink},
    ElementName{"img", Effect::Image},
    ElementName{"quote", Effect::Quote},    ElementName{"code", Effect::Code},
    ElementName{"list", Effect::List},      ElementName{"*", Effect::ListItem},
    ElementName{"align", Effect::Align},    ElementName{"hr", Effect::Rule},
};

constexpr std::array kSmfReads{
    ElementName{"b", Effect::Bold},         ElementName{"i", Effect::Italic},
    ElementName{"u", Effect::Underline},    ElementName{"s", Effect::Strike},
    ElementName{"color", Effect::Colour},   ElementName{"size", Effect::Size},
    ElementName{"url", Effect::Link},       ElementName{"email", Effect::MailLink},
    ElementName{"img", Effect::Image},
    ElementName{"quote", Effect::Quote},    ElementName{"code", Effect::Code},
    ElementName{"list", Effect::List},      ElementName{"li", Effect::ListItem},
    ElementName{"*", Effect::ListItem},     ElementName{"center", Effect::Centre},
    ElementName{"right", Effect::Right},    ElementName{"hr", Effect::Rule},
};

constexpr TagSyntax kFontHtml{MarkupFamily::Html, '<', '>', true, "font", "font", "b", "i", "u",
                              "strike", "a", "a", "img", "<br>", kFontHtmlReads};
constexpr TagSyntax kSpanHtml{MarkupFamily::Html, '<', '>', true, "span", "span", "b", "i", "u",
                              "s", "a", "a", "img", "<br>", kSpanHtmlReads};
constexpr TagSyntax kBBCode{MarkupFamily::BBCode, '[', ']', false, "color", "size", "b", "i", "u",
                            "s", "url", "email", "img", "\n", kBBCodeReads};
constexpr TagSyntax kPhpBB{MarkupFamily::BBCode, '[', ']', false, "color", "size", "b", "i", "u",
                           "", "url", "email", "img", "\n", kPhpBBReads, true};
constexpr TagSyntax kMyBB{MarkupFamily::BBCode, '[', ']', false, "color", "size", "b", "i", "u",
                          "s", "url", "email", "img", "\n", kMyBBReads, true, true};
constexpr TagSyntax kSmf{MarkupFamily::BBCode, '[', ']', false, "color", "size", "b", "i", "u",
                         "s", "url", "email", "img", "\n", kSmfReads, true, false, true};
constexpr TagSyntax kPlain{MarkupFamily::None, 0, 0, true, {}, {}, {}, {}, {}, {}, {}, {}, {},
                           "\n", {}};

}  // namespace

const TagSyntax& syntaxOf(Dialect dialect)
{
    switch (dialect) {
    case Dialect::FontHtml:
        return kFontHtml;
    case Dialect::SpanHtml:
        return kSpanHtml;
    case Dialect::BBCodePercent:
    case Dialect::BBCodeLevel:
        return kBBCode;
    case Dialect::PhpBB:
        return kPhpBB;
    case Dialect::MyBB:
        return kMyBB;
    case Dialect::Smf:
        return kSmf;
    case Dialect::Plain:
        break;
    }
    return kPlain;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ascii::lower(a[i]) != ascii::lower(b[i]))
            return false;
    return true;
}

std::size_t findIgnoringCase(std::string_view text, std::string_view needle, std::size_t from)
{
    for (std::size_t at = from; at <= text.size() && needle.size() <= text.size() - at; ++at)
        if (equalsIgnoringCase(text.substr(at, needle.size()), needle))
            return at;
    return std::string_view::npos;
}

const ElementName* readElement(const TagSyntax& syntax, std::string_view name)
{
    for (const ElementName& element : syntax.reads)
        if (equalsIgnoringCase(element.name, name))
            return &element;
    return nullptr;
}

std::string openTag(const TagSyntax& syntax, std::string_view name, std::string_view attributes)
{
    std::string tag(1, syntax.open);
    tag += name;
    tag += attributes;
    tag += syntax.close;
    return tag;
}

std::string closeTag(const TagSyntax& syntax, std::string_view name)
{
    std::string tag(1, syntax.open);
    tag += '/';
    tag += name;
    tag += syntax.close;
    return tag;
}

std::string linkOpen(const TagSyntax& syntax, std::string_view address, bool mail)
{
    switch (syntax.family) {
    case MarkupFamily::Html:
        return openTag(syntax, syntax.link,
                       " href=\"" + linkedAddress({std::string(address), mail}) + '"');
    case MarkupFamily::BBCode:
        return openTag(syntax, mail ? syntax.mailLink : syntax.link, '=' + std::string(address));
    case MarkupFamily::None:
        break;
    }
    return {};
}

std::string linkClose(const TagSyntax& syntax, bool mail)
{
    if (syntax.family == MarkupFamily::None)
        return {};
    return closeTag(syntax, mail ? syntax.mailLink : syntax.link);
}

std::string imageTag(const TagSyntax& syntax, std::string_view address)
{
    switch (syntax.family) {
    case MarkupFamily::Html:
        return openTag(syntax, syntax.image, " src=\"" + std::string(address) + '"');
    case MarkupFamily::BBCode:
        return openTag(syntax, syntax.image) + std::string(address) + closeTag(syntax, syntax.image);
    case MarkupFamily::None:
        break;
    }
    return std::string(address);
}

}  // namespace tags
