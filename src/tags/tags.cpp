#include "tags/tags.h"

#include <array>

namespace tags {

namespace {

struct SizeStep {
    std::int32_t points;
    const char* relative;
};
constexpr std::array<SizeStep, 7> kSizeSteps{{
    {7, "-2"}, {9, "-1"}, {12, "0"}, {14, "+1"}, {18, "+2"}, {24, "+3"}, {36, "+4"},
}};

struct StyleStep {
    const char* open;
    const char* close;
    FontStyle style;
};
constexpr std::array<StyleStep, 4> kStyleSteps{{
    {"<b>", "</b>", Bold},
    {"<i>", "</i>", Italic},
    {"<u>", "</u>", Underline},
    {"<strike>", "</strike>", StrikeOut},
}};

void EraseAll(std::string& text, std::string_view tag, std::size_t count)
{
    for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag))
        text.erase(at, count);
}

}  // namespace

std::string RelativeSize(std::int32_t pointSize)
{
    for (const auto& step : kSizeSteps)
        if (step.points == pointSize)
            return step.relative;
    return "0";
}

std::string SizeAttributeText(std::int32_t pointSize)
{
    const std::string relative = RelativeSize(pointSize);
    if (relative == "0")
        return ">";
    return "size=\"" + relative + "\">";
}

std::string ColorHexText(std::uint32_t colorValue)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (int shift : {0, 8, 16}) {  // red, green, blue
        const unsigned byte = (colorValue >> shift) & 0xFFu;
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xFu];
    }
    return hex;
}

std::string ColorAttributeText(std::string_view hexDigits)
{
    std::string text = "color=\"#";
    text += hexDigits;
    text += "\" ";
    return text;
}

StyleTextsResult StyleTexts(bool bold, bool italic, bool underline, bool strike)
{
    const std::array<bool, 4> chosen{bold, italic, underline, strike};
    StyleTextsResult result;
    for (std::size_t i = 0; i < kStyleSteps.size(); ++i) {
        if (!chosen[i])
            continue;
        result.open += kStyleSteps[i].open;
        result.close.insert(0, kStyleSteps[i].close);
        result.styles |= kStyleSteps[i].style;
    }
    return result;
}

void RemoveStyleTag(std::string_view openTag, std::string_view closeTag, std::size_t n,
                    std::string& openText, std::string& closeText)
{
    EraseAll(openText, openTag, n);
    EraseAll(closeText, closeTag, n + 1);
}

std::string ComposeFontTag(const FontTagBounds& bounds, std::string_view colorAttribute,
                           std::string_view sizeAttribute, std::string_view openStyle,
                           std::string_view text, std::string_view closeStyle)
{
    std::string tag;
    tag.reserve(bounds.start.size() + colorAttribute.size() + sizeAttribute.size() +
                openStyle.size() + text.size() + closeStyle.size() + bounds.end.size());
    for (std::string_view piece :
         {bounds.start, colorAttribute, sizeAttribute, openStyle, text, closeStyle, bounds.end})
        tag += piece;
    return tag;
}

}  // namespace tags
