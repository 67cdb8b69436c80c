#include "text/posttally.h"

namespace text {

qsizetype codePointCount(QStringView text)
{
    qsizetype pairs = 0;
    for (qsizetype at = 0; at + 1 < text.size(); ++at)
        if (text[at].isHighSurrogate() && text[at + 1].isLowSurrogate())
            ++pairs, ++at;
    return text.size() - pairs;
}

void PostTally::add(QStringView piece)
{
    if (piece.isEmpty())
        return;
    m_figures.characters += codePointCount(piece);
    const TextCount count = countText(piece, m_form);
    m_figures.bytes += count.bytes;
    m_figures.lost += count.lost;
    m_breaks += count.lines - 1;
    for (auto& [character, reference] : lackingCharacters(piece, m_form))
        if (!m_listed.contains(character)) {
            m_listed.insert(character);
            m_figures.unmappable.append({character, reference});
        }
}

PostFigures PostTally::figures() const
{
    PostFigures figures = m_figures;
    figures.lines = figures.characters == 0 ? 0 : m_breaks + 1;
    return figures;
}

PostFigures figuresOf(QStringView text, const ByteForm& form)
{
    PostTally tally(form);
    tally.add(text);
    return tally.figures();
}

LimitExcess excessOver(const PostFigures& figures, const tags::Board& board)
{
    LimitExcess excess;
    if (board.byteLimit > 0 && figures.bytes > std::size_t(board.byteLimit))
        excess.bytes = figures.bytes - std::size_t(board.byteLimit);
    if (board.lineLimit > 0 && figures.lines > board.lineLimit)
        excess.lines = figures.lines - board.lineLimit;
    return excess;
}

}  // namespace text
