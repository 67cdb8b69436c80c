#include "tags/htmlscanner.h"

#include "tags/tagsyntax.h"
#include "tags/ascii.h"

namespace tags {

HtmlScanner::HtmlScanner(std::string_view text, bool tags, bool references)
    : m_text(text), m_tags(tags), m_references(references)
{
}

bool HtmlScanner::next(MarkupToken& token)
{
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
    if (c == '<' && m_tags) {
        if (const auto rest = m_tagEnds.read(m_text, at, token)) {
            const std::string_view inside = *rest;
            std::size_t nameLength = 0;
            while (nameLength < inside.size() && !ascii::isBlank(inside[nameLength]) && inside[nameLength] != '/')
                ++nameLength;
            token.name = inside.substr(0, nameLength);
            token.rest = inside.substr(nameLength);
            m_at = at + token.raw.size();
            return true;
        }
    }
    // Text up to the next character that may begin something else.
    std::size_t end = at + 1;
    while (end < m_text.size()) {
        const char d = m_text[end];
        if (d == '\r' || d == '\n' || (d == '&' && m_references) || (d == '<' && m_tags))
            break;
        ++end;
    }
    token.kind = MarkupToken::Kind::Text;
    token.raw = m_text.substr(at, end - at);
    m_at = end;
    return true;
}

std::vector<Attribute> readAttributes(std::string_view text)
{
    std::vector<Attribute> attributes;
    std::size_t at = 0;
    const auto atEnd = [&] { return at >= text.size(); };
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
                while (!atEnd() && text[at] != quote)
                    ++at;
                attribute.value = text.substr(valueStart, at - valueStart);
                if (!atEnd())
                    ++at;
            } else {
                const std::size_t valueStart = at;
                while (!atEnd() && !ascii::isBlank(text[at]))
                    ++at;
                attribute.value = text.substr(valueStart, at - valueStart);
            }
        }
        if (!attribute.name.empty())
            attributes.push_back(attribute);
    }
    return attributes;
}

std::optional<std::string_view> attributeValue(const std::vector<Attribute>& attributes,
                                               std::string_view name)
{
    for (const Attribute& attribute : attributes)
        if (equalsIgnoringCase(attribute.name, name))
            return attribute.value;
    return std::nullopt;
}

}  // namespace tags
