// The boards figure: a post of 20,000 and of 10,000 characters written for each of the eight
// built-in boards and counted as each board counts it (its encoding, its escapes). A linear cost
// takes about twice as long for twice the post. The same bytes joined with std::string::append
// show what the writers and counters cost beyond that.

#include "figuresupport.h"

#include "tags/board.h"
#include "tags/writer.h"
#include "text/encoder.h"

#include <map>

namespace {

// Styled pieces of a few characters each (Japanese, ASCII, an emoji, markup-like characters),
// with links and line ends between them, count characters in all.
tags::Post postOf(int count)
{
    static const char* const kTexts[] = {"掲示板", "abc", "😀<b>", "\"〜\"", "ｶﾅ"};
    static const int kLengths[] = {3, 3, 4, 3, 2};
    tags::Post post;
    int characters = 0;
    for (int i = 0; characters < count; ++i) {
        tags::Style style;
        style.color = 0x102030u * std::uint32_t(i % 7);
        style.pointSize = (i % 3 == 0) ? 18 : 12;
        style.bold = i % 2 == 0;
        post.push_back(tags::StyledText{kTexts[i % 5], style});
        characters += kLengths[i % 5];
        if (i % 10 == 9)
            post.push_back(tags::LineEnd{});
        if (i % 25 == 24)
            post.push_back(tags::TextLink{"見る", "http://a.example/"});
    }
    return post;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    constexpr int kBatch = 10;  // posts a sample, so that a sample takes some milliseconds
    text::countText(u"あ", text::postedForm(tags::builtInBoards()[0]));  // the table, read once

    std::map<int, std::vector<double>> total, plain;
    for (int round = 0; round < repeats; ++round) {
        for (int count : {10'000, 20'000}) {
            const tags::Post post = postOf(count);
            std::size_t bytes = 0;
            total[count].push_back(bench::millisecondsOf([&] {
                for (int i = 0; i < kBatch; ++i)
                    for (const tags::Board& board : tags::builtInBoards()) {
                        const QString written = QString::fromStdString(tags::writePost(post, board));
                        bytes += text::countText(written, text::postedForm(board)).bytes;
                    }
            }));
            if (bytes == 0)
                return 4;
            const std::string piece = tags::writePost(post);
            std::string built;
            plain[count].push_back(bench::millisecondsOf([&] {
                for (int i = 0; i < kBatch * int(tags::builtInBoards().size()); ++i) {
                    built.clear();
                    built.append(piece);
                }
            }));
        }
    }
    for (const auto& [count, ms] : total)
        bench::report(("boards_" + std::to_string(count) + "_ms").c_str(), bench::median(ms));
    for (const auto& [count, ms] : plain)
        bench::report(("string_append_" + std::to_string(count) + "_ms").c_str(), bench::median(ms));
    return 0;
}
