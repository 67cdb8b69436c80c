/*
 * Cuts markup text into tokens, one a call, and splits what follows a tag's name into attributes.
 * One position moves forward through the text: a line break, a reference and a tag are tried in
 * that order, and what none of them claims becomes text. Both ways of finding a tag's end lead to
 * tag(), which splits off the name and steps past the token. The token's rest is what
 * readAttributes takes, and attributeValue searches its result. Tokens and attributes are views,
 * so the scanned text must outlive them.
 */
#include "tags/htmlscanner.h"

#include "tags/tagsyntax.h"
#include "tags/ascii.h"

#include <string>

namespace tags {

namespace {

constexpr std::string_view kCommentStart = "<!--";
constexpr std::string_view kCommentEnd = "-->";

}  // namespace

HtmlScanner::HtmlScanner(std::string_view text, Tags tags, bool references)
    : m_text(text), m_tags(tags), m_references(references)
{
}

bool HtmlScanner::next(MarkupToken& token)
{
    // Comes before startToken, so that a comment running to the end counts as the end of the text,
    // and a line break right after a comment as a line break. Text stops at "<", so a comment in
    // mid-text is met here too.
    if (m_tags == Tags::Browser)
        skipComments();
    if (const TokenStart start = startToken(m_text, m_at, token); start != TokenStart::Other)
        return start == TokenStart::LineBreak;
    const std::size_t at = m_at;
    const char c = m_text[at];
    if (c == '&' && m_references) {
        if (const auto reference = readCharacterReference(m_text.substr(at))) {
            token.kind = MarkupToken::Kind::Reference;
            token.reference = *reference;
            token.raw = m_text.substr(at, reference->length);
            m_at += reference->length;
            return true;
        }
    }
    if (c == '<' && m_tags == Tags::Board) {
        // TagEnds remembers the last closer it found, which relies on the position never moving
        // back.
        if (const auto inside = m_tagEnds.read(m_text, at, token))
            return tag(token, *inside);
    }
    if (c == '<' && m_tags == Tags::Browser) {
        if (const std::size_t nameAt = tagNameAt(m_text, at); nameAt != std::string_view::npos) {
            const std::size_t closer = browserTagCloser(at);
            if (closer == std::string_view::npos) {  // a tag cut off by the end: nothing more shows
                // With the position at the end, later calls return false as well.
                m_at = m_text.size();
                return false;
            }
            token.kind = MarkupToken::Kind::Tag;
            token.raw = m_text.substr(at, closer + 1 - at);
            token.closing = nameAt == at + 2;
            return tag(token, m_text.substr(nameAt, closer - nameAt));
        }
    }
    // Text up to the next character that may begin something else.
    std::size_t end = at + 1;
    // The search starts one past at, so a "<" or "&" refused above becomes text and the scan moves
    // on. "a<1" gives two text tokens, "a" and "<1".
    while (end < m_text.size()) {
        const char d = m_text[end];
        if (d == '\r' || d == '\n' || (d == '&' && m_references) || (d == '<' && m_tags != Tags::None))
            break;
        ++end;
    }
    token.kind = MarkupToken::Kind::Text;
    token.raw = m_text.substr(at, end - at);
    m_at = end;
    return true;
}

// Needs token.raw set already, as its length moves the position. The name ends at a blank or "/":
// "br/" gives the name "br" and the rest "/".
bool HtmlScanner::tag(MarkupToken& token, std::string_view inside)
{
    std::size_t nameLength = 0;
    while (nameLength < inside.size() && !ascii::isBlank(inside[nameLength]) && inside[nameLength] != '/')
        ++nameLength;
    token.name = inside.substr(0, nameLength);
    token.rest = inside.substr(nameLength);
    m_at += token.raw.size();
    return true;
}

void HtmlScanner::skipComments()
{
    // A loop, as one comment may directly follow another.
    while (m_text.substr(m_at).starts_with(kCommentStart)) {
        const std::size_t end = m_text.find(kCommentEnd, m_at + kCommentStart.size());
        m_at = end == std::string_view::npos ? m_text.size() : end + kCommentEnd.size();
    }
}

std::size_t HtmlScanner::browserTagCloser(std::size_t at) const
{
    // Holds the quote character that is open, 0 outside quotes; the other kind of quote inside it
    // is plain content. In <a title="x>y"> the first ">" is passed over.
    char quote = 0;
    for (std::size_t i = at + 1; i < m_text.size(); ++i) {
        const char c = m_text[i];
        if (quote != 0) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i;
        }
    }
    return std::string_view::npos;
}

void HtmlScanner::skipPastClosing(std::string_view name)
{
    const std::size_t at = findIgnoringCase(m_text, "</" + std::string(name), m_at);
    // npos must not reach browserTagCloser: adding 1 wraps it to 0, and the search would run from
    // the start of the text.
    const std::size_t closer = at == std::string_view::npos ? at : browserTagCloser(at);
    m_at = closer == std::string_view::npos ? m_text.size() : closer + 1;
}

std::vector<Attribute> readAttributes(std::string_view text)
{
    std::vector<Attribute> attributes;
    std::size_t at = 0;
    const auto atEnd = [&] { return at >= text.size(); };
    // Each turn takes at least one character, a name's or a "=", so the loop ends. From color =
    // "red" noshade come color with the value red and noshade with an empty value.
    while (true) {
        while (!atEnd() && (ascii::isBlank(text[at]) || text[at] == '/'))
            ++at;
        if (atEnd())
            break;
        const std::size_t nameStart = at;
        while (!atEnd() && !ascii::isBlank(text[at]) && text[at] != '=' && text[at] != '/')
            ++at;
        Attribute attribute{text.substr(nameStart, at - nameStart), {}};
        while (!atEnd() && ascii::isBlank(text[at]))
            ++at;
        if (!atEnd() && text[at] == '=') {
            ++at;
            while (!atEnd() && ascii::isBlank(text[at]))
                ++at;
            if (!atEnd() && (text[at] == '"' || text[at] == '\'')) {
                const char quote = text[at++];
                const std::size_t valueStart = at;
                // A quote that is never closed takes the rest of the text as its value.
                while (!atEnd() && text[at] != quote)
                    ++at;
                attribute.value = text.substr(valueStart, at - valueStart);
                if (!atEnd())
                    ++at;
            } else {
                const std::size_t valueStart = at;
                // A bare value stops at a blank but not at "/", so a path stays whole.
                while (!atEnd() && !ascii::isBlank(text[at]))
                    ++at;
                attribute.value = text.substr(valueStart, at - valueStart);
            }
        }
        // A "=" with no name before it is read along with its value, then dropped.
        if (!attribute.name.empty())
            attributes.push_back(attribute);
    }
    return attributes;
}

std::optional<std::string_view> attributeValue(const std::vector<Attribute>& attributes,
                                               std::string_view name)
{
    // Duplicates stay in the list in typed order, so the first one wins. A name without a value
    // gives an empty view, not nullopt.
    for (const Attribute& attribute : attributes)
        if (equalsIgnoringCase(attribute.name, name))
            return attribute.value;
    return std::nullopt;
}

}  // namespace tags
