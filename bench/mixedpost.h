#pragma once
// The post the reader's and the post page's figures measure: Japanese, ASCII, emoji and
// markup characters in runs of mixed colours, sizes and styles, with links, mail links,
// images, line breaks and blocks (quotes, lists, code, centred lines), until it holds count
// characters.

#include "tags/composedpost.h"

#include <optional>

namespace bench {

inline tags::ComposedPost mixedPost(int count)
{
    static const char* const kTexts[] = {"掲示板の", "abc ", "😀👍🏽", "<\"&\">", "ｶﾅ漢字", "[/quote]"};
    static const int kLengths[] = {4, 4, 3, 5, 5, 8};
    tags::ComposedPost post;
    int characters = 0;
    for (int i = 0; characters < count; ++i) {
        tags::RunStyle style;
        if (i % 4 != 0)
            style.color = 0x102030u * std::uint32_t(i % 5);
        if (i % 6 == 0)
            style.size = tags::SizeValue{tags::SizeValue::Unit::Percent, 150};
        else if (i % 7 == 0)
            style.size = tags::SizeValue{tags::SizeValue::Unit::Percent, 75};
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
        if (i % 10 == 9) {
            post.appendBreak();
            // Blocks on some lines: a quote by a name, list items, code, a centred line.
            const int line = i / 10;
            tags::LineShape shape;
            if (line % 7 == 3 || line % 7 == 4) {
                tags::Quote quote;
                quote.name = "太郎";
                shape.quotes.push_back(std::move(quote));
            }
            if (line % 11 >= 5 && line % 11 <= 7)
                shape.lists.push_back(tags::ListLevel{line % 2 == 0 ? tags::ListKind::Bullet : tags::ListKind::Number});
            shape.code = line % 13 == 6;
            if (line % 17 == 8)
                shape.alignment = tags::Alignment::Centre;
            post.shapeLine(shape);
        }
        if (i % 40 == 39)
            post.appendImage("http://a.example/i.png", link);
    }
    return post;
}

}  // namespace bench
