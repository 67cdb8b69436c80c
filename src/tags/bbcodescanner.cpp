#include "tags/bbcodescanner.h"

#include "tags/markupvalues.h"
#include "tags/ascii.h"

#include <algorithm>

namespace tags {

namespace {

}  // namespace

BBCodeScanner::BBCodeScanner(std::string_view text) : m_text(text) {}

void BBCodeScanner::skipTo(std::size_t at)
{
    m_at = std::max(m_at, std::min(at, m_text.size()));
}

bool BBCodeScanner::next(MarkupToken& token)
{
    if (m_at >= m_text.size())
        return false;
    token = MarkupToken{};
    const std::size_t at = m_at;
    const char c = m_text[at];
    if (c == '\r' || c == '\n') {
        const std::size_t length = c == '\r' && at + 1 < m_text.size() && m_text[at + 1] == '\n' ? 2 : 1;
        token.kind = MarkupToken::Kind::LineBreak;
        token.raw = m_text.substr(at, length);
        m_at += length;
        return true;
    }
    if (c == '[' && at + 1 < m_text.size()) {
        const std::size_t nameAt = at + (m_text[at + 1] == '/' ? 2 : 1);
        if (nameAt < m_text.size() && ascii::isLetter(m_text[nameAt])) {
            if (!m_closeSearched || m_nextClose < at) {
                m_nextClose = m_text.find(']', at);
                m_closeSearched = true;
            }
            if (m_nextClose != std::string_view::npos) {
                const std::string_view inside = m_text.substr(at + 1, m_nextClose - at - 1);
                token.kind = MarkupToken::Kind::Tag;
                token.raw = m_text.substr(at, m_nextClose + 1 - at);
                token.closing = inside.front() == '/';
                const std::string_view rest = token.closing ? inside.substr(1) : inside;
                const std::size_t equals = rest.find('=');
                token.name = rest.substr(0, equals);
                token.hasValue = equals != std::string_view::npos;
                if (token.hasValue) {
                    std::string_view value = trimmed(rest.substr(equals + 1));
                    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front())
                        value = value.substr(1, value.size() - 2);
                    token.value = value;
                }
                m_at = m_nextClose + 1;
                return true;
            }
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
