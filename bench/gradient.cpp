// The gradient figure: a mixed text of 20,000 and of 10,000 characters coloured through seven
// stops, and the group that fits it to the board's byte limit, as the gradient page does at a
// change: the grapheme clusters, the tag, and the fit in CP932 bytes. A linear cost takes
// about twice as long for twice the text. The same tag built with std::string::append from its
// pieces shows what the rule costs beyond writing the bytes. The tag and the fit are timed
// again with the colours blended in OKLab and in OKLCH, which cost more a step colour.

#include "figuresupport.h"

#include "text/clusters.h"
#include "text/cp932.h"
#include "tags/gradient.h"

#include <map>

namespace {

// count characters of Japanese, ASCII, blanks, emoji, references and tags, one after another.
QString mixedCharacters(int count)
{
    static const char* const kCharacters[] = {
        "グ", "ラ", "デ", "ー", "シ", "ョ", "ン", " ", "掲", "示", "板", "a", "B", "😀",
        "&hearts;", "👍🏽", "　", "<br>", "〜", "ｶ", "&#12354;", "🇯🇵", "か\u3099", "\t"};
    QString text;
    for (int i = 0; i < count; ++i)
        text += QString::fromUtf8(kCharacters[i % int(std::size(kCharacters))]);
    return text;
}

// The pieces the tag is made of: each colour run and each bare stretch between them.
std::vector<std::string> piecesOf(const std::string& tag)
{
    static const std::string open = "<font color=\"#";
    static const std::string close = "</font>";
    std::vector<std::string> pieces;
    for (std::size_t at = 0; at < tag.size();) {
        const std::size_t end = tag.compare(at, open.size(), open) == 0
                                    ? tag.find(close, at) + close.size()
                                    : std::min(tag.find(open, at), tag.size());
        pieces.push_back(tag.substr(at, end - at));
        at = end;
    }
    return pieces;
}

}  // namespace

int main(int argc, char* argv[])
{
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    // Each sample times a batch of changes, some tens of milliseconds, so that on a busy machine
    // both sizes lose their share to other processes alike, not the longer one alone.
    constexpr int kBatch = 10;
    constexpr std::size_t kBudget = 2048;  // the page's budget at start
    const std::vector<std::uint32_t> rainbow{0xFF0000, 0xFF7F00, 0xFFFF00, 0x00FF00,
                                             0x0000FF, 0x4B0082, 0x8B00FF};

    text::cp932ByteCount("");  // reads the CP932 table once, before anything is timed

    std::map<int, std::vector<double>> total, clusters, tag, fit, plain;
    for (int round = 0; round < repeats; ++round)
        for (int count : {10'000, 20'000}) {
            const QString text = mixedCharacters(count);
            tags::GradientInput input;
            input.stops = rainbow;
            input.pointSize = 14;
            input.bold = true;
            std::string made;
            tags::GradientFit fitted;
            double clustersMs = 0, tagMs = 0, fitMs = 0;
            const double totalMs = bench::millisecondsOf([&] {
                for (int change = 0; change < kBatch; ++change) {
                    clustersMs += bench::millisecondsOf([&] {
                        text::Utf8Clusters found = text::utf8Clusters(text);
                        input.text = std::move(found.text);
                        input.clusterEnds = std::move(found.ends);
                    });
                    tagMs += bench::millisecondsOf([&] { made = tags::gradientTag(input); });
                    fitMs += bench::millisecondsOf([&] {
                        fitted = tags::fitGradientGroup(input, kBudget, text::cp932ByteCount);
                    });
                }
            });
            total[count].push_back(totalMs / kBatch);
            clusters[count].push_back(clustersMs / kBatch);
            tag[count].push_back(tagMs / kBatch);
            fit[count].push_back(fitMs / kBatch);
            // The text alone is over the budget: the fit looked at every group.
            if (fitted.fits || fitted.bytes <= kBudget)
                return 4;
            if (tags::gradientByteCounts(input, text::cp932ByteCount).front() !=
                text::cp932ByteCount(made))
                return 5;

            const std::vector<std::string> pieces = piecesOf(made);
            std::string built;
            plain[count].push_back(bench::millisecondsOf([&] {
                for (const std::string& piece : pieces)
                    built.append(piece);
            }));
            if (built != made)
                return 6;
            if (round == 0)
                bench::report(("tag_bytes_" + std::to_string(count)).c_str(), double(made.size()));
        }

    const auto reportAll = [](const char* what, const std::map<int, std::vector<double>>& times) {
        for (const auto& [count, ms] : times)
            bench::report((what + std::to_string(count) + "_ms").c_str(), bench::median(ms));
    };
    reportAll("gradient_", total);
    reportAll("clusters_", clusters);
    reportAll("tag_", tag);
    reportAll("fit_", fit);
    reportAll("string_append_", plain);

    const std::pair<tags::BlendMode, std::string> blends[] = {{tags::BlendMode::OkLab, "oklab_"},
                                                              {tags::BlendMode::OkLch, "oklch_"}};
    for (const auto& [blend, name] : blends) {
        std::map<int, std::vector<double>> blendTag, blendFit;
        for (int round = 0; round < repeats; ++round)
            for (int count : {10'000, 20'000}) {
                text::Utf8Clusters found = text::utf8Clusters(mixedCharacters(count));
                tags::GradientInput input;
                input.text = std::move(found.text);
                input.clusterEnds = std::move(found.ends);
                input.stops = rainbow;
                input.blend = blend;
                blendTag[count].push_back(bench::millisecondsOf([&] {
                    for (int change = 0; change < kBatch; ++change)
                        tags::gradientTag(input);
                }) / kBatch);
                blendFit[count].push_back(bench::millisecondsOf([&] {
                    for (int change = 0; change < kBatch; ++change)
                        tags::fitGradientGroup(input, kBudget, text::cp932ByteCount);
                }) / kBatch);
            }
        reportAll(("tag_" + name).c_str(), blendTag);
        reportAll(("fit_" + name).c_str(), blendFit);
    }
    return 0;
}
