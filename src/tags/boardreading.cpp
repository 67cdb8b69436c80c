#include "tags/boardreading.h"

#include "tags/bbcodescanner.h"
#include "tags/charref.h"
#include "tags/composedpost.h"
#include "tags/htmlscanner.h"
#include "tags/tagsyntax.h"

#include <array>
#include <vector>

namespace tags {

namespace {

// Elements open at once beyond this many are left out: it keeps the work of each tag
// bounded, whatever the post holds.
constexpr std::size_t kMostOpen = 64;

// What an open element gives the text inside it.
struct Open {
    const ElementName* element;
    std::optional<std::uint32_t> colour;
    std::optional<SizeValue> size;
    std::optional<bool> bold;  // a span's font-weight may also take bold away
    std::optional<bool> italic;
    bool underline = false;
    bool strike = false;
    bool link = false;  // an anchor with an address
    std::string address;
    std::size_t linkNumber = 0;
};

// A span's style="...": the declarations a board lets through.
void readStyle(std::string_view style, Open& open)
{
    while (!style.empty()) {
        const std::size_t semicolon = style.find(';');
        const std::string_view declaration = style.substr(0, semicolon);
        style = semicolon == std::string_view::npos ? std::string_view() : style.substr(semicolon + 1);
        const std::size_t colon = declaration.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string_view property = trimmed(declaration.substr(0, colon));
        const std::string_view value = trimmed(declaration.substr(colon + 1));
        const auto is = [](std::string_view a, std::string_view b) { return equalsIgnoringCase(a, b); };
        if (is(property, "color")) {
            open.colour = readColour(value);
        } else if (is(property, "font-size")) {
            open.size = readCssSize(value);
        } else if (is(property, "font-weight")) {
            if (is(value, "bold") || is(value, "bolder") || is(value, "700") || is(value, "800") ||
                is(value, "900"))
                open.bold = true;
            else if (is(value, "normal") || is(value, "lighter") || is(value, "400"))
                open.bold = false;
        } else if (is(property, "font-style")) {
            if (is(value, "italic") || is(value, "oblique"))
                open.italic = true;
            else if (is(value, "normal"))
                open.italic = false;
        } else if (is(property, "text-decoration") || is(property, "text-decoration-line")) {
            // A decoration goes on over the text inside, whatever is said there.
            for (std::size_t at = 0; at < value.size();) {
                const std::size_t blank = value.find(' ', at);
                const std::string_view word = value.substr(at, blank - at);
                open.underline |= is(word, "underline");
                open.strike |= is(word, "line-through");
                at = blank == std::string_view::npos ? value.size() : blank + 1;
            }
        }
    }
}

// A reference's characters as the board shows them. One to a line feed or a carriage return
// is a blank to the browser like a space, never a break of the line: it is read as a space, so
// that a post read and written again shows as it did.
std::string shownCharacters(CharacterReference reference)
{
    for (char32_t* c : {&reference.first, &reference.second})
        if (*c == U'\n' || *c == U'\r')
            *c = U' ';
    return charactersOf(reference);
}

class Reading final {
public:
    Reading(std::string_view post, Dialect dialect, BoardSink& sink)
        : m_post(post), m_dialect(dialect), m_syntax(syntaxOf(dialect)), m_sink(sink)
    {
        m_open.reserve(kMostOpen);
    }

    int run()
    {
        MarkupToken token;
        if (m_syntax.family == MarkupFamily::BBCode) {
            BBCodeScanner scanner(m_post);
            while (scanner.next(token))
                if (token.kind == MarkupToken::Kind::Tag)
                    bbcodeTag(token, scanner);
                else
                    plain(token);
        } else {
            HtmlScanner scanner(m_post, m_syntax.family == MarkupFamily::Html, m_syntax.references);
            while (scanner.next(token))
                if (token.kind == MarkupToken::Kind::Tag)
                    htmlTag(token);
                else
                    plain(token);
        }
        return m_keptAsText;
    }

private:
    void plain(const MarkupToken& token)
    {
        switch (token.kind) {
        case MarkupToken::Kind::LineBreak:
            m_sink.lineBreak();
            break;
        case MarkupToken::Kind::Reference:
            m_sink.text(shownCharacters(token.reference));
            break;
        default:
            m_sink.text(token.raw);
        }
    }

    void asTyped(const MarkupToken& token)
    {
        ++m_keptAsText;
        m_sink.text(token.raw);
    }

    void htmlTag(const MarkupToken& token)
    {
        const ElementName* element = readElement(m_syntax, token.name);
        if (!element)
            return asTyped(token);
        if (element->effect == Effect::LineBreak)
            return m_sink.lineBreak();
        if (token.closing) {
            if (element->effect != Effect::Image)
                close(element);
            return;
        }
        const std::vector<Attribute> attributes = readAttributes(token.rest);
        const auto decoded = [&](std::string_view name) -> std::optional<std::string> {
            const auto value = attributeValue(attributes, name);
            return value ? std::optional(decodeReferences(*value)) : std::nullopt;
        };
        Open opened{};
        opened.element = element;
        switch (element->effect) {
        case Effect::Image:
            return m_sink.image(decoded("src").value_or(std::string()));
        case Effect::FontFace:
            if (const auto colour = decoded("color"))
                opened.colour = readColour(*colour);
            if (const auto size = decoded("size"))
                opened.size = readLevel(*size);
            break;
        case Effect::Style:
            if (const auto style = decoded("style"))
                readStyle(*style, opened);
            break;
        case Effect::Link:
            close(element);  // a link inside a link ends the first one
            if (const auto href = decoded("href")) {
                opened.link = true;
                opened.address = std::string(trimmed(*href));
            }
            break;
        default:
            styleOf(opened);
        }
        open(std::move(opened));
    }

    void bbcodeTag(const MarkupToken& token, BBCodeScanner& scanner)
    {
        const ElementName* element = readElement(m_syntax, token.name);
        if (!element || (token.closing && (token.hasValue || element->effect == Effect::Image)))
            return asTyped(token);
        if (token.closing) {
            if (!close(element))
                asTyped(token);
            return;
        }
        const std::size_t after = scanner.position();
        // A url, email or img without an address takes the text up to its closing tag as it.
        const auto content = [&](BBCodeScanner::CloserSearch& search) -> std::optional<std::string_view> {
            const std::size_t end = search.from(m_post, after);
            if (end == std::string_view::npos)
                return std::nullopt;
            return m_post.substr(after, end - after);
        };
        Open opened{};
        opened.element = element;
        switch (element->effect) {
        case Effect::Image: {
            const std::optional<std::string_view> address = content(m_imageEnd);
            if (!address || token.hasValue)
                return asTyped(token);
            m_sink.image(*address);
            scanner.skipTo(after + address->size() + m_imageEnd.length());
            return;
        }
        case Effect::Colour:
            opened.colour = readColour(token.value);
            break;
        case Effect::Size:
            opened.size = m_dialect == Dialect::BBCodeLevel ? readLevel(token.value) : readPercent(token.value);
            break;
        case Effect::Link:
        case Effect::MailLink: {
            close(element);  // a link inside a link ends the first one
            std::string_view address = token.value;
            if (!token.hasValue) {
                const auto text = content(element->effect == Effect::Link ? m_urlEnd : m_emailEnd);
                if (!text)
                    return asTyped(token);
                address = *text;
            }
            opened.link = true;
            opened.address =
                linkedAddress({std::string(trimmed(address)), element->effect == Effect::MailLink});
            break;
        }
        default:
            styleOf(opened);
        }
        open(std::move(opened));
    }

    static void styleOf(Open& opened)
    {
        switch (opened.element->effect) {
        case Effect::Bold:
            opened.bold = true;
            break;
        case Effect::Italic:
            opened.italic = true;
            break;
        case Effect::Underline:
            opened.underline = true;
            break;
        case Effect::Strike:
            opened.strike = true;
            break;
        default:
            break;
        }
    }

    void open(Open element)
    {
        if (m_open.size() >= kMostOpen) {
            ++m_leftOut[indexOf(element.element)];
            return;
        }
        if (element.link)
            element.linkNumber = ++m_links;
        m_open.push_back(std::move(element));
        restyle();
    }

    std::size_t indexOf(const ElementName* element) const
    {
        return std::size_t(element - m_syntax.reads.data());
    }

    // Closes the latest open element of that kind; false when none is open. A tag left out
    // beyond kMostOpen takes the next closing tag of its kind with it.
    bool close(const ElementName* element)
    {
        if (int& leftOut = m_leftOut[indexOf(element)]; leftOut > 0) {
            --leftOut;
            return true;
        }
        for (std::size_t i = m_open.size(); i-- > 0;)
            if (m_open[i].element == element) {
                m_open.erase(m_open.begin() + std::ptrdiff_t(i));
                restyle();
                return true;
            }
        return false;
    }

    void restyle()
    {
        BoardLook look;
        for (const Open& open : m_open) {
            if (open.colour)
                look.colour = open.colour;
            if (open.size)
                look.size = open.size;
            if (open.bold)
                look.bold = *open.bold;
            if (open.italic)
                look.italic = *open.italic;
            look.underline |= open.underline;
            look.strike |= open.strike;
            if (open.link) {
                look.inLink = true;
                look.link = open.address;
                look.linkNumber = open.linkNumber;
                look.colour.reset();  // a link shows in the link colour, till a colour inside it
            }
        }
        m_sink.look(look);
    }

    std::string_view m_post;
    Dialect m_dialect;
    const TagSyntax& m_syntax;
    BoardSink& m_sink;
    std::vector<Open> m_open;
    std::array<int, 16> m_leftOut{};  // tags left out beyond kMostOpen, by element read
    int m_keptAsText = 0;
    std::size_t m_links = 0;  // links opened
    BBCodeScanner::CloserSearch m_urlEnd{"url"};
    BBCodeScanner::CloserSearch m_emailEnd{"email"};
    BBCodeScanner::CloserSearch m_imageEnd{"img"};
};

}  // namespace

int readAsBoard(std::string_view post, Dialect dialect, BoardSink& sink)
{
    return Reading(post, dialect, sink).run();
}

}  // namespace tags
