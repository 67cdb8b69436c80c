#pragma once
// The tag syntax of each board dialect, one table a dialect: how a tag opens and closes, the
// names of its elements, and what each name it reads does. The writers, the gradient, the
// readers and the board rendering all take their names from here. Pure C++, no Qt.

#include "tags/post.h"

#include <span>
#include <string>
#include <string_view>

namespace tags {

enum class MarkupFamily {
    None,    // no tags at all
    Html,    // <name attribute="value"> ... </name>
    BBCode,  // [name=value] ... [/name]
};

// What an element a dialect reads does to the text inside it.
enum class Effect {
    FontFace,  // <font color size>
    Style,     // <span style="color; font-size; font-weight; ...">
    Colour,    // [color=...]
    Size,      // [size=...]
    Bold,
    Italic,
    Underline,
    Strike,
    Link,       // <a href>, [url], [url=address]
    MailLink,   // [email], [email=address]
    Image,      // <img src>, [img]address[/img]
    LineBreak,  // <br>
    // Blocks (tags/composedpost.h, LineShape):
    Quote,      // <blockquote>, [quote], [quote=name], [quote author=name]
    Code,       // <pre>, [code]
    BulletList,  // <ul>
    NumberList,  // <ol>
    List,       // [list], [list=1], [list type=decimal]
    ListItem,   // <li>, [*], [li]
    Division,   // <div align> or <div style="text-align">
    Centre,     // [center]
    Right,      // [right]
    Align,      // [align=center]
    Rule,       // <hr>, [hr]
};

// Whether the element is a block, which stands on lines of its own.
constexpr bool isBlock(Effect effect)
{
    return effect >= Effect::Quote;
}

struct ElementName {
    std::string_view name;  // lowercase; read in any case
    Effect effect;
};

struct TagSyntax {
    MarkupFamily family;
    char open;   // '<' or '['; 0 without tags
    char close;  // '>' or ']'
    // Character references are read (HTML, and the no-tags board, whose browser reads them).
    bool references;
    // The elements written. The colour and size share one element in the HTML dialects.
    std::string_view colourElement;  // "font", "span", "color"
    std::string_view sizeElement;    // "font", "span", "size"
    std::string_view bold;
    std::string_view italic;
    std::string_view underline;
    std::string_view strike;    // empty where the dialect has none (phpBB)
    std::string_view link;      // "a" (href="address"), "url" (=address)
    std::string_view mailLink;  // "a" (href="mailto:address"), "email" (=address)
    std::string_view image;     // "img" (src="address"), "img" (the address inside)
    // What a page writes for a line end of its own.
    std::string_view lineBreak;
    // The elements read: the written ones and their common other spellings.
    std::span<const ElementName> reads;
    // A forum's reading: a tag whose value the forum does not take ([size=8] on SMF, a colour
    // it does not know) shows as typed, and so does its closing tag.
    bool valuesChecked = false;
    // MyBB's: a tag shows as typed unless a closing tag of its name follows it (tags/boardreading.h
    // says which of them pair).
    bool closerNeeded = false;
    // SMF's: a closing tag closes the tags opened inside its element too.
    bool closesInner = false;
};

const TagSyntax& syntaxOf(Dialect dialect);

// The effect of an element name the dialect reads (any case); none for a name it does not.
const ElementName* readElement(const TagSyntax& syntax, std::string_view name);

// "<name attributes>" or "[name attributes]"; attributes are written as given.
std::string openTag(const TagSyntax& syntax, std::string_view name, std::string_view attributes = {});
// "</name>" or "[/name]".
std::string closeTag(const TagSyntax& syntax, std::string_view name);

// The opening tag of a link to address (a mail address without "mailto:" when mail), and its
// closing tag. Empty for the no-tags board. The address is written as given.
std::string linkOpen(const TagSyntax& syntax, std::string_view address, bool mail);
std::string linkClose(const TagSyntax& syntax, bool mail);
// The image at address: "<img src=\"address\">" or "[img]address[/img]"; the address as given.
std::string imageTag(const TagSyntax& syntax, std::string_view address);

// ASCII-only case folding, as tag and attribute names are compared.
bool equalsIgnoringCase(std::string_view a, std::string_view b);
// Where needle next stands in text at or after from, compared as above; npos for none. It
// looks at each place once a character of the needle: for a short one, linear in the text.
std::size_t findIgnoringCase(std::string_view text, std::string_view needle, std::size_t from = 0);

}  // namespace tags
