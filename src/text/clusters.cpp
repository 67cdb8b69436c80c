#include "text/clusters.h"

#include <QStringEncoder>
#include <QTextBoundaryFinder>

namespace text {

namespace {

// A regional indicator letter (U+1F1E6 to U+1F1FF) starts at at; two of them make a flag.
bool isRegionalIndicator(QStringView text, qsizetype at)
{
    return at + 1 < text.size() && text[at].unicode() == 0xD83C &&
           text[at + 1].unicode() >= 0xDDE6 && text[at + 1].unicode() <= 0xDDFF;
}

struct Span {
    qsizetype begin;
    qsizetype end;
};

// The runs of two or more regional indicators.
std::vector<Span> regionalIndicatorRuns(QStringView text)
{
    std::vector<Span> runs;
    for (qsizetype at = 0; at < text.size();) {
        if (!isRegionalIndicator(text, at)) {
            ++at;
            continue;
        }
        const qsizetype begin = at;
        while (isRegionalIndicator(text, at))
            at += 2;
        if (at - begin >= 4)
            runs.push_back({begin, at});
    }
    return runs;
}

// Whether a cluster may end at `at`. Qt 6.4's finder ends one before every UTF-16 unit that is
// not a letter of its own in a Thai, Khmer, Myanmar or Tibetan stretch (emoji, line breaks and
// marks after such a letter). A surrogate pair cut in two would be encoded as two U+FFFD, and
// a CR LF cut in two would count as two line breaks while the written text has one; an emoji
// sequence or a mark cut off costs a colour tag more but loses nothing, and is left to Qt.
bool mayEndAt(QStringView text, qsizetype at)
{
    if (at <= 0 || at >= text.size())
        return true;
    const QChar before = text[at - 1];
    const QChar after = text[at];
    return !(before.isHighSurrogate() && after.isLowSurrogate()) &&
           !(before == u'\r' && after == u'\n');
}

// The UTF-8 size of text, or a little more where it has surrogates: each unit is counted
// alone, a pair as the six bytes two unpaired ones would take, four more than the pair's.
std::size_t utf8SizeAtMost(QStringView text)
{
    std::size_t size = 0;
    for (QChar c : text) {
        const char16_t unit = c.unicode();
        size += 1 + (unit >= 0x80) + (unit >= 0x800);
    }
    return size;
}

}  // namespace

Utf8Clusters utf8Clusters(QStringView text)
{
    Utf8Clusters clusters;
    // Room for the UTF-8 and no more: a buffer several times the text, fresh at every change
    // of a long text, costs more in first-touched pages than the encoding itself.
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    clusters.text.resize(utf8SizeAtMost(text));
    char* const start = clusters.text.data();
    char* out = start;
    qsizetype from = 0;
    // Each cluster is encoded on its own: a cluster never splits a surrogate pair, so the
    // pieces join to the whole text's UTF-8 and the offsets are exact.
    const auto endCluster = [&](qsizetype end) {
        out = encoder.appendToBuffer(out, text.sliced(from, end - from));
        clusters.ends.push_back(std::size_t(out - start));
        from = end;
    };

    // Qt 6.4 splits a flag that follows an emoji into its two letters: inside a run of
    // regional indicators the clusters end after every second one, whatever Qt says.
    const std::vector<Span> runs = regionalIndicatorRuns(text);
    std::size_t run = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        if (!mayEndAt(text, end))
            continue;
        for (; run < runs.size() && runs[run].end <= end; ++run)
            for (qsizetype pair = runs[run].begin + 4; pair < runs[run].end; pair += 4)
                endCluster(pair);
        if (run < runs.size() && runs[run].begin < end && end < runs[run].end)
            continue;
        endCluster(end);
    }
    clusters.text.resize(std::size_t(out - start));
    return clusters;
}

}  // namespace text
