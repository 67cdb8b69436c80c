#include "tags/postreader.h"

#include "tags/boardreading.h"
#include "tags/boardsizes.h"

namespace tags {

namespace {

// Builds the post from the board's reading. Text of one look is gathered and appended once,
// so that the post compares looks and links once a change of look, not once a piece of text:
// a long address costs its length once.
class PostBuilder final : public BoardSink {
public:
    // Sizes are kept as the board of the dialect gives them, its normal size as none; with
    // nearestOf, each becomes the nearest of that board's listed sizes.
    explicit PostBuilder(Dialect dialect, const Board* nearestOf = nullptr)
        : m_dialect(dialect), m_nearestOf(nearestOf)
    {
    }

    void look(const BoardLook& look) override
    {
        m_style = RunStyle{};
        m_style.color = look.colour;
        if (look.size && m_nearestOf)
            m_style.size = nearestListedSize(*look.size, m_nearestOf->dialect, m_nearestOf->largestPercent);
        else if (look.size && !isNormalSize(m_dialect, *look.size))
            m_style.size = look.size;
        m_style.bold = look.bold;
        m_style.italic = look.italic;
        m_style.underline = look.underline;
        m_style.strike = look.strike;
        m_linkNumber = look.inLink ? look.linkNumber : 0;
        if (look.inLink && look.linkNumber != m_readLinkNumber) {
            flush();  // the text gathered may be in the link read before
            m_readLink = linkOfAddress(look.link);
            m_readLinkNumber = look.linkNumber;
        }
    }

    void text(std::string_view text) override
    {
        if (m_shape.code) {  // code is text alone, in no style
            if (!m_pending.empty() && (m_pendingStyle != RunStyle{} || m_pendingLinkNumber != 0))
                flush();
            if (m_pending.empty()) {
                m_pendingStyle = {};
                m_pendingLinkNumber = 0;
            }
            m_pending += text;
            return;
        }
        if (!m_pending.empty() && (m_pendingStyle != m_style || m_pendingLinkNumber != m_linkNumber))
            flush();
        if (m_pending.empty()) {
            m_pendingStyle = m_style;
            m_pendingLinkNumber = m_linkNumber;
        }
        m_pending += text;
    }

    void lineBreak() override
    {
        flush();
        m_post.appendBreak();
        m_post.shapeLine(m_shape);
    }

    void lineShape(const LineShape& shape) override
    {
        m_shape = shape;
        m_post.shapeLine(shape);
    }

    void image(std::string_view address) override
    {
        flush();
        m_post.appendImage(address, link(m_linkNumber));
    }

    ComposedPost take()
    {
        flush();
        return std::move(m_post);
    }

private:
    std::optional<Link> link(std::size_t number) const
    {
        return number == 0 ? std::nullopt : std::optional(m_readLink);
    }

    void flush()
    {
        if (m_pending.empty())
            return;
        m_post.appendText(m_pending, m_pendingStyle, link(m_pendingLinkNumber));
        m_pending.clear();
    }

    Dialect m_dialect;
    const Board* m_nearestOf;
    ComposedPost m_post;
    RunStyle m_style;
    std::size_t m_linkNumber = 0;  // 0: not in a link
    Link m_readLink;               // the link last read
    std::size_t m_readLinkNumber = 0;
    std::string m_pending;  // text of one look not yet in the post
    RunStyle m_pendingStyle;
    LineShape m_shape;  // the blocks of the line being read
    std::size_t m_pendingLinkNumber = 0;
};

}  // namespace

ReadPost readComposedPost(std::string_view markup, Dialect dialect)
{
    PostBuilder builder(dialect);
    const int keptAsText = readAsBoard(markup, dialect, builder, true);
    return {builder.take(), keptAsText};
}

ComposedPost readKeptForm(std::string_view kept)
{
    PostBuilder builder(Dialect::SpanHtml);
    readKeptForm(kept, builder);
    return builder.take();
}

ReadPost readClipboardHtml(std::string_view html, const Board& board)
{
    PostBuilder builder(Dialect::SpanHtml, &board);
    readCopiedHtml(html, builder);
    ComposedPost post = builder.take();
    post.dropEmptyLastLines();  // a browser shows none of them
    return {std::move(post), 0};
}

}  // namespace tags
