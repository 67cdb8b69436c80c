#include "tags/bbcodescanner.h"

#include "tags/markupvalues.h"
#include "tags/ascii.h"

#include <algorithm>

namespace tags {

BBCodeScanner::BBCodeScanner(std::string_view text) : m_text(text) {}

void BBCodeScanner::skipTo(std::size_t at)
{
    m_at = std::max(m_at, std::min(at, m_text.size()));
}

bool BBCodeScanner::next(MarkupToken& token)
{
    if (const TokenStart start = startToken(m_text, m_at, token); start != TokenStart::Other)
        return start == TokenStart::LineBreak;
    const std::size_t at = m_at;
    const char c = m_text[at];
    if (c == '[') {
        // A list's item, "[*]": the one tag whose name is no word.
        if (m_text.substr(at, 3) == "[*]") {
            token.kind = MarkupToken::Kind::Tag;
            token.raw = m_text.substr(at, 3);
            token.name = token.raw.substr(1, 1);
            m_at = at + 3;
            return true;
        }
        if (const auto rest = m_tagEnds.read(m_text, at, token)) {
            const std::size_t equals = rest->find('=');
            token.name = rest->substr(0, equals);
            token.hasValue = equals != std::string_view::npos;
            if (token.hasValue) {
                std::string_view value = trimmed(rest->substr(equals + 1));
                if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                    value.back() == value.front())
                    value = value.substr(1, value.size() - 2);
                token.value = value;
            }
            m_at = at + token.raw.size();
            return true;
        }
    }
    std::size_t end = at + 1;
    while (end < m_text.size() && m_text[end] != '\r' && m_text[end] != '\n' && m_text[end] != '[')
        ++end;
    token.kind = MarkupToken::Kind::Text;
    token.raw = m_text.substr(at, end - at);
    m_at = end;
    return true;
}

BBCodeScanner::CloserSearch::CloserSearch(std::string_view name) : m_closer("[/")
{
    for (const char c : name)
        m_closer += ascii::lower(c);
    m_closer += ']';
}

std::size_t BBCodeScanner::CloserSearch::from(std::string_view text, std::size_t at)
{
    if (m_searched && (m_found == std::string_view::npos || m_found >= at))
        return m_found;
    m_searched = true;
    const auto matches = [&](std::size_t start) {
        for (std::size_t i = 0; i < m_closer.size(); ++i)
            if (ascii::lower(text[start + i]) != m_closer[i])
                return false;
        return true;
    };
    m_found = std::string_view::npos;
    for (std::size_t start = text.find('[', at); start != std::string_view::npos &&
                                                 start + m_closer.size() <= text.size();
         start = text.find('[', start + 1))
        if (matches(start)) {
            m_found = start;
            break;
        }
    return m_found;
}

}  // namespace tags
