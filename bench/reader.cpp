// The reader figure: a composed post of 20,000 and of 10,000 characters (mixed colours, sizes
// and styles, links, mail links, images, line breaks, Japanese and emoji) written for each
// markup dialect with the least markup and read back. A linear cost takes about twice as long
// for twice the post. The same bytes joined with std::string::append show what writing and
// reading cost beyond that.

#include "figuresupport.h"

#include "tags/postreader.h"
#include "tags/postwriter.h"

#include <map>

namespace {

tags::ComposedPost postOf(int count)
{
    static const char* const kTexts[] = {"掲示板の", "abc ", "😀👍🏽", "<\"&\">", "ｶﾅ漢字", "[quote]"};
    static const int kLengths[] = {4, 4, 3, 5, 5, 7};
    tags::ComposedPost post;
    int characters = 0;
    for (int i = 0; characters < count; ++i) {
        tags::Style style;
        if (i % 4 != 0)
            style.color = 0x102030u * std::uint32_t(i % 5);
        style.pointSize = (i % 6 == 0) ? 18 : (i % 7 == 0) ? 9 : 12;
        style.bold = i % 3 == 0;
        style.italic = i % 8 < 2;
        style.underline = i % 11 == 0;
        std::optional<tags::Link> link;
        if (i % 13 < 2)
            link = tags::Link{"http://a.example/?q=1&r=2", false};
        else if (i % 29 == 0)
            link = tags::Link{"me@a.example", true};
        post.appendText(kTexts[i % 6], style, link);
        characters += kLengths[i % 6];
        if (i % 10 == 9)
            post.appendBreak();
        if (i % 40 == 39)
            post.appendImage("http://a.example/i.png", link);
    }
    return post;
}

constexpr tags::Dialect kDialects[] = {tags::Dialect::FontHtml, tags::Dialect::SpanHtml,
                                       tags::Dialect::BBCodePercent, tags::Dialect::BBCodeLevel};

}  // namespace

int main(int argc, char* argv[])
{
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    constexpr int kBatch = 10;  // posts a sample, so that a sample takes some milliseconds

    std::map<int, std::vector<double>> total, plain;
    for (int round = 0; round < repeats; ++round) {
        for (int count : {10'000, 20'000}) {
            const tags::ComposedPost post = postOf(count);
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
