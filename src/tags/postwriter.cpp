#include "tags/postwriter.h"

#include "tags/ascii.h"
#include "tags/bbcodescanner.h"
#include "tags/boardreading.h"
#include "tags/boardsizes.h"
#include "tags/markupvalues.h"
#include "tags/charref.h"
#include "tags/forumcount.h"
#include "tags/markup.h"
#include "tags/overloaded.h"
#include "tags/tagsyntax.h"
#include "tags/utf8.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace tags {

namespace {

// The attributes a run's style gives, in the order they nest when their stretches are alike.
enum Slot { kColour, kSize, kBold, kItalic, kUnderline, kStrike, kSlotCount };

using SlotValues = std::array<std::optional<std::uint32_t>, kSlotCount>;

// An element open in the markup: the attributes it holds and its closing tag.
struct OpenElement {
    unsigned slots;  // bit per Slot
    SlotValues values;
    std::string close;
};

void appendEscaped(std::string& out, std::string_view text, bool attribute)
{
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"':
            if (attribute) {
                out += "&quot;";
                break;
            }
            [[fallthrough]];
        default: out += c;
        }
    }
}

// Whether BBCode's "[name=value]" gives back value as it is.
bool bbcodeValueKept(std::string_view value)
{
    if (value.find(']') != std::string_view::npos)
        return false;
    if (!value.empty() && (ascii::isBlank(value.front()) || ascii::isBlank(value.back())))
        return false;
    return !(value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front());
}

class Writer final {
public:
    // kept: the kept form, span HTML with every size as the post holds it.
    Writer(const ComposedPost& post, Dialect dialect, int largestPercent, bool kept = false)
        : m_items(post.items()), m_dialect(dialect), m_syntax(syntaxOf(dialect)),
          m_largestPercent(largestPercent), m_kept(kept)
    {
    }

    WrittenPost write()
    {
        m_out.reserve(m_items.size() * 16);
        // Segments of one link; a line break between two of them belongs to neither.
        for (std::size_t at = 0; at < m_items.size();) {
            if (std::holds_alternative<PostBreak>(m_items[at])) {
                m_out += '\n';
                ++at;
                continue;
            }
            const std::optional<Link> link = linkOf(m_items[at]);
            std::size_t end = at + 1;
            for (std::size_t next = end; next < m_items.size(); ++next) {
                if (std::holds_alternative<PostBreak>(m_items[next]))
                    continue;
                if (linkOf(m_items[next]) != link)
                    break;
                end = next + 1;
            }
            segment(at, end, link);
            at = end;
        }
        checkTypedMarkup();
        checkForumChanges();
        return {std::move(m_out), m_unexpressed};
    }

private:
    static std::optional<Link> linkOf(const PostItem& item)
    {
        if (const auto* run = std::get_if<TextRun>(&item))
            return run->link;
        if (const auto* image = std::get_if<PostImage>(&item))
            return image->link;
        return std::nullopt;
    }

    void lack(Unexpressed what) { m_unexpressed |= unsigned(what); }

    bool html() const { return m_syntax.family == MarkupFamily::Html; }
    bool bbcode() const { return m_syntax.family == MarkupFamily::BBCode; }
    bool plain() const { return m_syntax.family == MarkupFamily::None; }

    // The link's address as the dialect writes it; none when it cannot hold it.
    std::optional<std::string> linkAddress(const Link& link)
    {
        if (plain()) {
            lack(Unexpressed::Link);
            return std::nullopt;
        }
        if (bbcode() && !bbcodeValueKept(link.address)) {
            lack(Unexpressed::Link);
            return std::nullopt;
        }
        std::string address;
        if (html())
            appendEscaped(address, link.address, true);
        else
            address = link.address;
        return address;
    }

    void segment(std::size_t begin, std::size_t end, const std::optional<Link>& link)
    {
        std::optional<std::string> address = link ? linkAddress(*link) : std::nullopt;
        if (address)
            m_out += linkOpen(m_syntax, *address, link->mail);
        styledStretch(begin, end);
        if (address)
            m_out += linkClose(m_syntax, link->mail);
        if (link && plain()) {
            // The no-tags board writes the address after the link's text.
            const bool text = std::any_of(m_items.begin() + std::ptrdiff_t(begin), m_items.begin() + std::ptrdiff_t(end),
                                          [](const PostItem& item) { return std::holds_alternative<TextRun>(item); });
            if (text && !link->address.empty())
                m_out += ' ';
            m_out += link->address;
        }
    }

    // What each of a run's attributes is written as in this dialect; none for what is not
    // written. A size is held in its slot as its unit and number.
    SlotValues valuesOf(const RunStyle& style)
    {
        SlotValues values;
        if (plain()) {
            if (style.color)
                lack(Unexpressed::Colour);
            if (style.size)
                lack(Unexpressed::Size);
            for (const auto& [chosen, what] : {std::pair{style.bold, Unexpressed::Bold},
                                               std::pair{style.italic, Unexpressed::Italic},
                                               std::pair{style.underline, Unexpressed::Underline},
                                               std::pair{style.strike, Unexpressed::Strike}})
                if (chosen)
                    lack(what);
            return values;
        }
        if (style.color)
            values[kColour] = *style.color & 0xFFFFFFu;
        if (style.size && m_kept) {
            values[kSize] = packedSize(*style.size);
        } else if (style.size) {
            const BoardSize written = sizeOnBoard(*style.size, m_dialect, m_largestPercent);
            if (written.aboveLargest)
                lack(Unexpressed::LargerSize);
            else if (written.size)
                values[kSize] = packedSize(*written.size);
        }
        if (style.strike && m_syntax.strike.empty())
            lack(Unexpressed::Strike);
        const std::array chosen{style.bold, style.italic, style.underline, style.strike && !m_syntax.strike.empty()};
        for (int slot = kBold; slot < kSlotCount; ++slot)
            if (chosen[std::size_t(slot - kBold)])
                values[std::size_t(slot)] = 1;
        return values;
    }

    // The element that sets the slots given (colour and size together only in HTML) to values.
    Markup elementOf(unsigned slots, const SlotValues& values) const
    {
        RunStyle style;
        if (slots & (1u << kColour))
            style.color = values[kColour];
        if (slots & (1u << kSize))
            style.size = unpackedSize(*values[kSize]);
        style.bold = slots & (1u << kBold);
        style.italic = slots & (1u << kItalic);
        style.underline = slots & (1u << kUnderline);
        style.strike = slots & (1u << kStrike);
        if (m_kept && style.size &&
            (style.size->unit == SizeValue::Unit::Level || style.size->unit == SizeValue::Unit::SmfLevel))
            return keptSizeMarkup(style);
        return lookMarkup(style, m_dialect);
    }

    // A span of a size no CSS size holds: its pixels, and the size itself in data-size.
    Markup keptSizeMarkup(RunStyle style) const
    {
        const SizeValue size = *style.size;
        style.size = SizeValue{SizeValue::Unit::Pixels, pixelsOf(size)};
        Markup markup = lookMarkup(style, m_dialect);
        const std::string kept = std::string(" ") + std::string(kKeptSizeAttribute) + "=\"" +
                                 (size.unit == SizeValue::Unit::SmfLevel ? "smf " : "level ") +
                                 std::to_string(size.number) + '"';
        markup.open.insert(markup.open.find('>'), kept);
        return markup;
    }

    void writeText(std::string_view text)
    {
        const std::size_t start = m_out.size();
        if (html())
            appendEscaped(m_out, text, false);
        else
            m_out += text;
        m_texts.emplace_back(start, m_out.size());
    }

    void writeImage(const PostImage& image)
    {
        if (plain()) {
            lack(Unexpressed::Image);
            if (!image.link)
                m_out += image.address;
            return;
        }
        // The board ends the image at the first closing tag: an address that holds one cannot
        // be written.
        if (bbcode() && BBCodeScanner::CloserSearch(m_syntax.image).from(image.address, 0) != std::string_view::npos) {
            lack(Unexpressed::Image);
            return;
        }
        std::string address;
        if (html())
            appendEscaped(address, image.address, true);
        else
            address = image.address;
        m_out += imageTag(m_syntax, address);
    }

    void writeBetween(const PostItem& item)
    {
        if (const auto* image = std::get_if<PostImage>(&item))
            writeImage(*image);
        else
            m_out += '\n';
    }

    // The items of one link: each attribute opened once around its stretch of runs; images
    // and line breaks go inside whatever holds over them.
    void styledStretch(std::size_t begin, std::size_t end)
    {
        std::vector<std::size_t> runs;  // the items that are runs
        std::vector<SlotValues> values;
        for (std::size_t at = begin; at < end; ++at)
            if (const auto* run = std::get_if<TextRun>(&m_items[at])) {
                runs.push_back(at);
                values.push_back(valuesOf(run->style));
            }
        // Where each slot's value holds on to, in bytes of text from the run's start.
        const std::size_t count = runs.size();
        std::vector<std::size_t> textEnd(count + 1, 0);  // bytes of text before run i
        for (std::size_t i = 0; i < count; ++i)
            textEnd[i + 1] = textEnd[i] + std::get<TextRun>(m_items[runs[i]]).text.size();
        std::vector<std::array<std::size_t, kSlotCount>> lastRun(count);
        for (std::size_t i = count; i-- > 0;)
            for (std::size_t slot = 0; slot < kSlotCount; ++slot)
                lastRun[i][slot] =
                    i + 1 < count && values[i][slot] && values[i + 1][slot] == values[i][slot] ? lastRun[i + 1][slot] : i;

        std::vector<OpenElement> open;
        const auto closeFrom = [&](std::size_t index) {
            while (open.size() > index) {
                m_out += open.back().close;
                open.pop_back();
            }
        };
        std::size_t at = begin;
        for (std::size_t i = 0; i < count; ++i) {
            // Close what does not hold over this run, and what was opened inside it.
            std::size_t keep = 0;
            while (keep < open.size() && std::all_of(std::begin(kSlots), std::end(kSlots), [&](std::size_t slot) {
                       return !(open[keep].slots & (1u << slot)) || open[keep].values[slot] == values[i][slot];
                   }))
                ++keep;
            closeFrom(keep);
            for (; at < runs[i]; ++at)
                writeBetween(m_items[at]);

            unsigned held = 0;
            for (const OpenElement& element : open)
                held |= element.slots;
            std::vector<std::size_t> needed;
            for (std::size_t slot = 0; slot < kSlotCount; ++slot)
                if (values[i][slot] && !(held & (1u << slot)))
                    needed.push_back(slot);
            // The longest stretch outside; alike ones in the slots' order.
            std::stable_sort(needed.begin(), needed.end(), [&](std::size_t a, std::size_t b) {
                return textEnd[lastRun[i][a] + 1] > textEnd[lastRun[i][b] + 1];
            });
            for (std::size_t n = 0; n < needed.size(); ++n) {
                unsigned slots = 1u << needed[n];
                // HTML writes a colour and a size that hold over the same runs in one element.
                if (html() && needed[n] == kColour && n + 1 < needed.size() && needed[n + 1] == kSize &&
                    lastRun[i][kColour] == lastRun[i][kSize]) {
                    slots |= 1u << kSize;
                    ++n;
                }
                const Markup markup = elementOf(slots, values[i]);
                m_out += markup.open;
                open.push_back({slots, values[i], markup.close});
            }
            writeText(std::get<TextRun>(m_items[runs[i]]).text);
            at = runs[i] + 1;
        }
        closeFrom(0);
        for (; at < end; ++at)
            writeBetween(m_items[at]);
    }

    // A "[" of a text that, with what follows it, makes a tag the board reads or takes in
    // markup written after the text; on the no-tags board, a character reference.
    void checkTypedMarkup()
    {
        std::size_t close = 0;  // the first "]" at or after the last place looked from
        bool searched = false;
        for (const auto& [start, end] : m_texts) {
            for (std::size_t at = start; at < end; ++at) {
                if (plain() && m_out[at] == '&' && readCharacterReference(std::string_view(m_out).substr(at)))
                    return lack(Unexpressed::TextAsMarkup);
                if (!bbcode() || m_out[at] != '[')
                    continue;
                const std::size_t nameAt = at + 1 < m_out.size() && m_out[at + 1] == '/' ? at + 2 : at + 1;
                if (nameAt >= m_out.size() || !ascii::isLetter(m_out[nameAt]))
                    continue;
                if (!searched || (close != std::string::npos && close < nameAt)) {
                    close = m_out.find(']', nameAt);
                    searched = true;
                }
                if (close == std::string::npos)
                    continue;
                if (close >= end)
                    return lack(Unexpressed::TextAsMarkup);
                std::string_view name = std::string_view(m_out).substr(nameAt, close - nameAt);
                name = name.substr(0, name.find('='));
                if (readElement(m_syntax, name))
                    return lack(Unexpressed::TextAsMarkup);
                at = close;
            }
        }
    }

    // What the forum the post goes to changes of it on its way in.
    void checkForumChanges()
    {
        const std::string_view out = m_out;
        if (m_dialect == Dialect::MyBB && !out.empty()) {
            if (trimmedByMyBB(utf8::decode(out, 0).code) ||
                trimmedByMyBB(utf8::decode(out, utf8::startBefore(out, out.size())).code))
                lack(Unexpressed::Trimmed);
            for (const auto& [start, end] : m_texts)
                if (decimalReferenceIn(out.substr(start, end - start)))
                    lack(Unexpressed::ReferenceShown);
        }
        if (m_dialect == Dialect::Smf) {
            bool astralBefore = false;  // the character before is beyond U+FFFF
            for (std::size_t at = 0; at < out.size();) {
                const utf8::Decoded c = utf8::decode(out, at);
                if (c.code > 0xFFFF)
                    lack(Unexpressed::AstralReference);
                if (c.code == 0x200D && astralBefore && at + c.length < out.size() &&
                    utf8::decode(out, at + c.length).code > 0xFFFF)
                    lack(Unexpressed::JoinerReplaced);
                astralBefore = c.code > 0xFFFF;
                at += c.length;
            }
        }
    }

    // "&#" digits ";", which MyBB lets through to the page as a reference.
    static bool decimalReferenceIn(std::string_view text)
    {
        for (std::size_t at = text.find("&#"); at != std::string_view::npos; at = text.find("&#", at + 2)) {
            std::size_t end = at + 2;
            while (end < text.size() && ascii::isDigit(text[end]))
                ++end;
            if (end > at + 2 && end < text.size() && text[end] == ';')
                return true;
        }
        return false;
    }

    static constexpr std::array<std::size_t, kSlotCount> kSlots{kColour, kSize, kBold, kItalic, kUnderline, kStrike};

    const std::vector<PostItem>& m_items;
    Dialect m_dialect;
    const TagSyntax& m_syntax;
    int m_largestPercent;
    bool m_kept;
    std::string m_out;
    unsigned m_unexpressed = 0;
    std::vector<std::pair<std::size_t, std::size_t>> m_texts;  // where the runs' texts stand in m_out
};

}  // namespace

WrittenPost writeComposedPost(const ComposedPost& post, Dialect dialect, int largestPercent)
{
    return Writer(post, dialect, largestPercent).write();
}

std::string writeKeptForm(const ComposedPost& post)
{
    return Writer(post, Dialect::SpanHtml, kLargestPercentRange.highest, true).write().text;
}

WrittenPost writeComposedPost(const ComposedPost& post, const Board& board)
{
    return writeComposedPost(post, board.dialect, board.largestPercent);
}

}  // namespace tags
