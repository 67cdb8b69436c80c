// The reader figure: a composed post of 20,000 and of 10,000 characters (mixed colours, sizes
// and styles, links, mail links, images, line breaks, Japanese and emoji) written for each
// markup dialect (the forums' too) with the least markup and read back. A linear cost takes about twice as long
// for twice the post. The same bytes joined with std::string::append show what writing and
// reading cost beyond that.

#include "figuresupport.h"

#include "tags/postreader.h"
#include "tags/postwriter.h"
#include "mixedpost.h"

#include <map>

namespace {

constexpr tags::Dialect kDialects[] = {tags::Dialect::FontHtml,      tags::Dialect::SpanHtml,
                                       tags::Dialect::BBCodePercent, tags::Dialect::BBCodeLevel,
                                       tags::Dialect::PhpBB,         tags::Dialect::MyBB,
                                       tags::Dialect::Smf};

}  // namespace

int main(int argc, char* argv[])
{
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    constexpr int kBatch = 10;  // posts a sample, so that a sample takes some milliseconds

    std::map<int, std::vector<double>> total, plain;
    for (int round = 0; round < repeats; ++round) {
        for (int count : {10'000, 20'000}) {
            const tags::ComposedPost post = bench::mixedPost(count);
            std::size_t items = 0;
            std::size_t bytes = 0;
            total[count].push_back(bench::millisecondsOf([&] {
                for (int i = 0; i < kBatch; ++i)
                    for (const tags::Dialect dialect : kDialects) {
                        const tags::WrittenPost written = tags::writeComposedPost(post, dialect);
                        bytes += written.text.size();
                        items += tags::readComposedPost(written.text, dialect).post.items().size();
                    }
            }));
            if (items == 0)
                return 4;
            const std::string piece(bytes / (kBatch * std::size(kDialects)), 'x');
            std::string built;
            plain[count].push_back(bench::millisecondsOf([&] {
                for (int i = 0; i < kBatch * int(std::size(kDialects)); ++i) {
                    built.clear();
                    built.append(piece);
                }
            }));
        }
    }
    for (const auto& [count, ms] : total)
        bench::report(("reader_" + std::to_string(count) + "_ms").c_str(), bench::median(ms));
    for (const auto& [count, ms] : plain)
        bench::report(("string_append_" + std::to_string(count) + "_ms").c_str(), bench::median(ms));
    return 0;
}
