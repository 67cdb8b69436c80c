// The gradient's units and its byte fit on any text and settings: the tag is made whatever the
// text holds, the counts per group are the byte counts of the tags those groups make, and a
// reported fit is a tag within the budget whose next smaller group is over it; when none fits,
// no group the page can be set to fits.

#include "fuzzcheck.h"
#include "tags/gradient.h"
#include "text/clusters.h"
#include "text/cp932.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

// Reads the settings from the front of the input, one field at a time; zero once it runs out.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    std::uint32_t next(int bytes)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value = value << 8 | (m_at < m_size ? m_data[m_at++] : 0);
        return value;
    }
    std::string_view rest() const
    {
        return {reinterpret_cast<const char*>(m_data) + m_at, m_size - std::min(m_at, m_size)};
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Reader read(data, size);
    const std::uint32_t flags = read.next(1);
    tags::GradientInput input;
    input.bold = flags & 1;
    input.italic = flags & 2;
    input.underline = flags & 4;
    input.strike = flags & 8;
    input.skipBlanks = flags & 16;
    const bool utf8Counter = flags & 32;
    const bool strayEnds = flags & 64;
    const int stops = 1 + int(read.next(1) % 8);
    for (int i = 0; i < stops; ++i)
        input.stops.push_back(read.next(4));
    input.pointSize = std::int8_t(read.next(1));
    input.group = std::int8_t(read.next(1));
    const std::size_t budget = read.next(2);
    const int largestGroup = int(read.next(1));
    const std::size_t pickedGroup = read.next(1);

    const text::Utf8Clusters clusters = text::utf8Clusters(QString::fromUtf8(read.rest()));
    input.text = clusters.text;
    input.clusterEnds = clusters.ends;
    if (strayEnds) {
        // Ends the caller should not give (out of order, inside a character, past the end)
        // are passed over or moved to a character's end.
        for (std::size_t i = 0; i < input.clusterEnds.size(); i += 2) {
            std::size_t& end = input.clusterEnds[i];
            end = (end * 7 + i) % (input.text.size() + 3);
            // Never between the CR and LF of one line break, which no cluster splits: the
            // counts add up over pieces cut anywhere else.
            if (end > 0 && end < input.text.size() && input.text[end - 1] == '\r' &&
                input.text[end] == '\n')
                ++end;
        }
    }

    const tags::ByteCounter count = utf8Counter
        ? tags::ByteCounter([](std::string_view utf8) { return utf8.size(); })
        : tags::ByteCounter(text::cp932ByteCount);
    const auto tagBytes = [&](int group) {
        tags::GradientInput grouped = input;
        grouped.group = group;
        return count(tags::gradientTag(grouped));
    };

    const std::string tag = tags::gradientTag(input);
    FUZZ_CHECK(tag.empty() == input.text.empty());

    const std::vector<std::size_t> counts = tags::gradientByteCounts(input, count);
    FUZZ_CHECK(!counts.empty());
    const int groups = int(counts.size());
    for (const int group : {1, groups, 1 + int(pickedGroup % counts.size())})
        FUZZ_CHECK(counts[std::size_t(group - 1)] == tagBytes(group));

    const tags::GradientFit fit = tags::fitGradientGroup(input, budget, count, largestGroup);
    const int tried = std::min(groups, std::max(largestGroup, 1));
    if (fit.fits) {
        FUZZ_CHECK(fit.group >= 1 && fit.group <= tried);
        FUZZ_CHECK(fit.bytes <= budget);
        FUZZ_CHECK(fit.bytes == tagBytes(fit.group));
        if (fit.group > 1)
            FUZZ_CHECK(tagBytes(fit.group - 1) > budget);
    } else {
        FUZZ_CHECK(fit.group == 0);
        const auto smallest = std::min_element(counts.begin(), counts.begin() + tried);
        FUZZ_CHECK(*smallest > budget);
        FUZZ_CHECK(fit.bytes == *smallest);
    }
    return 0;
}
