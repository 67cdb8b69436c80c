#include "text/clusters.h"

#include "tags/utf8.h"

#include <QStringEncoder>

#include <unicode/ubrk.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace text {

namespace {

struct BreakIteratorCloser {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};
using BreakIterator = std::unique_ptr<UBreakIterator, BreakIteratorCloser>;

// The character break iterator of this thread: opening one reads ICU's rules, which would
// cost more than finding the clusters of a line.
UBreakIterator* characterBreaks()
{
    thread_local const BreakIterator iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        BreakIterator opened(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
        if (U_FAILURE(status))
            throw std::runtime_error(std::string("ICU: ") + u_errorName(status));
        return opened;
    }();
    return iterator.get();
}

// The UTF-8 size of text, or a little more where it has surrogates: each unit is counted
// alone, a pair as the six bytes two unpaired ones would take, four more than the pair's.
std::size_t utf8SizeAtMost(QStringView text)
{
    std::size_t size = 0;
    for (QChar c : text)
        size += tags::utf8::size(c.unicode());
    return size;
}

}  // namespace

Utf8Clusters utf8Clusters(QStringView text)
{
    Utf8Clusters clusters;
    if (text.isEmpty())
        return clusters;
    if (text.size() > std::numeric_limits<int32_t>::max())
        throw std::length_error("text too long for its grapheme clusters");
    UBreakIterator* const breaks = characterBreaks();
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(breaks, reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()),
                 &status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("ICU: ") + u_errorName(status));

    // Room for the UTF-8 and no more: a buffer several times the text, fresh at every change
    // of a long text, costs more in first-touched pages than the encoding itself.
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    clusters.text.resize(utf8SizeAtMost(text));
    char* const start = clusters.text.data();
    char* out = start;
    // Each cluster is encoded on its own: the iterator walks code points and never ends a
    // cluster inside a surrogate pair, so the pieces join to the whole text's UTF-8 and the
    // offsets are exact.
    int32_t from = ubrk_first(breaks);
    for (int32_t end = ubrk_next(breaks); end != UBRK_DONE; end = ubrk_next(breaks)) {
        out = encoder.appendToBuffer(out, text.sliced(from, end - from));
        clusters.ends.push_back(std::size_t(out - start));
        clusters.unitEnds.push_back(end);
        from = end;
    }
    clusters.text.resize(std::size_t(out - start));
    return clusters;
}

}  // namespace text
