/*
 * Counts a post and weighs it against its board's limits. Pieces go through PostTally::add, which
 * sums into the tally's fields; figures() works out the line count and the trimmed length from
 * them and may be asked between pieces. limitCounter and excessOver both go by tags::limitCountOf,
 * so a fitted gradient and a warning measure the same thing.
 */
#include "text/posttally.h"

namespace text {

qsizetype codePointCount(QStringView text)
{
    // An "a" and one emoji outside the BMP are 3 units with 1 pair: 3 - 1 = 2.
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
    for (qsizetype at = 0; at < piece.size(); ++at) {
        char32_t c = piece[at].unicode();
        if (piece[at].isHighSurrogate() && at + 1 < piece.size() && piece[at + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(piece[at], piece[at + 1]);
            ++at;
        } else if (piece[at].isSurrogate()) {
            c = U'\uFFFD';  // half of a pair: one character, as codePointCount says
        }
        m_figures.escapedCharacters += tags::escapedLength(c);
        m_myBBLength.add(c);
    }
    const TextCount count = countText(piece, m_form);
    m_figures.bytes += count.bytes;
    m_figures.lost += count.lost;
    // Breaks are summed, not lines: "a\nb" and "c\nd" have 2 lines each but make 1 + 1 breaks, so
    // 3 lines joined.
    m_breaks += count.lines - 1;
    // The set keeps a character from being listed again by a later piece; the list keeps the
    // order.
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
    figures.trimmedCharacters = m_myBBLength.count();
    return figures;
}

PostFigures figuresOf(QStringView text, const ByteForm& form)
{
    PostTally tally(form);
    tally.add(text);
    return tally.figures();
}

std::size_t limitCounted(const PostFigures& figures, tags::Dialect dialect)
{
    switch (tags::limitCountOf(dialect)) {
    case tags::LimitCount::Bytes: return figures.bytes;
    case tags::LimitCount::Characters: return std::size_t(figures.characters);
    case tags::LimitCount::EscapedCharacters: return figures.escapedCharacters;
    }
    return figures.bytes;
}

tags::ByteCounter limitCounter(const tags::Board& board)
{
    const ByteForm form = postedForm(board);
    if (tags::limitCountOf(board.dialect) == tags::LimitCount::Bytes)
        return byteCounter(form);
    // The form and the dialect are captured by value, so the counter may outlive board.
    return [form, dialect = board.dialect](std::string_view utf8) {
        return limitCounted(figuresOf(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())), form), dialect);
    };
}

LimitExcess excessOver(const PostFigures& figures, const tags::Board& board)
{
    LimitExcess excess;
    const std::size_t counted = limitCounted(figures, board.dialect);
    // Compared before subtracting, as the unsigned difference would wrap below the limit. A count
    // of 1,024 against 1,000 gives 24.
    if (board.byteLimit > 0 && counted > std::size_t(board.byteLimit))
        excess.size = counted - std::size_t(board.byteLimit);
    if (board.lineLimit > 0 && figures.lines > board.lineLimit)
        excess.lines = figures.lines - board.lineLimit;
    excess.tooShort = figures.characters > 0 &&
                      figures.trimmedCharacters < std::size_t(tags::shortestPostOf(board.dialect));
    return excess;
}

}  // namespace text
