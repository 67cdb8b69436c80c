#pragma once
// What the tests of the composed post share: short ways to build a post's looks, and a
// post printed for a failure. Qt Test and the tag library only.

#include "tags/composedpost.h"

#include <QMetaType>
#include <QString>

#include <sstream>

namespace postsupport {

inline tags::RunStyle colour(std::uint32_t rgb)
{
    tags::RunStyle style;
    style.color = rgb;
    return style;
}

// Sizes as the boards give them.
inline tags::SizeValue atLevel(int level) { return {tags::SizeValue::Unit::Level, level}; }
inline tags::SizeValue inPercent(int percent) { return {tags::SizeValue::Unit::Percent, percent}; }
inline tags::SizeValue inPixels(int pixels) { return {tags::SizeValue::Unit::Pixels, pixels}; }
inline tags::SizeValue inPoints(int points) { return {tags::SizeValue::Unit::Points, points}; }
inline tags::SizeValue inEm(int hundredths) { return {tags::SizeValue::Unit::Em, hundredths}; }
inline tags::SizeValue keyword(int number) { return {tags::SizeValue::Unit::Keyword, number}; }
inline tags::SizeValue smfLevel(int level) { return {tags::SizeValue::Unit::SmfLevel, level}; }

inline tags::RunStyle sized(tags::SizeValue size, std::optional<std::uint32_t> rgb = std::nullopt)
{
    tags::RunStyle style;
    style.size = size;
    style.color = rgb;
    return style;
}

inline tags::RunStyle styled(bool bold, bool italic = false, bool underline = false, bool strike = false,
                             std::optional<std::uint32_t> rgb = std::nullopt)
{
    tags::RunStyle style;
    style.bold = bold;
    style.italic = italic;
    style.underline = underline;
    style.strike = strike;
    style.color = rgb;
    return style;
}

inline tags::Link url(const char* address)
{
    return {address, false};
}

inline tags::Link mail(const char* address)
{
    return {address, true};
}

inline QString shown(const tags::ComposedPost& post)
{
    std::ostringstream out;
    out << post;
    return QString::fromStdString(out.str());
}

// "今日は" + "赤い" (red) + "太字" (red, bold) + "です".
inline tags::ComposedPost redSentence()
{
    tags::ComposedPost post;
    post.appendText("今日は");
    post.appendText("赤い", colour(0xFF0000));
    post.appendText("太字", styled(true, false, false, false, 0xFF0000));
    post.appendText("です");
    return post;
}

// "大きい青" (blue, 200 %) + "ここ" (a link to http://example.com/), a line break, "次".
inline tags::ComposedPost bigBlueAndLink()
{
    tags::ComposedPost post;
    post.appendText("大きい青", sized(inPercent(200), 0x0000FF));
    post.appendText("ここ", {}, url("http://example.com/"));
    post.appendBreak();
    post.appendText("次");
    return post;
}

}  // namespace postsupport

Q_DECLARE_METATYPE(tags::ComposedPost)
Q_DECLARE_METATYPE(tags::Dialect)
Q_DECLARE_METATYPE(tags::RunStyle)
Q_DECLARE_METATYPE(tags::SizeValue)
