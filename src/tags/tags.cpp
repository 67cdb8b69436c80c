#include "tags/tags.h"

#include "tags/sizes.h"

#include <array>

namespace tags {

namespace {

struct StyleStep {
    const char* open;
    const char* close;
};
constexpr std::array<StyleStep, 4> kStyleSteps{{
    {"<b>", "</b>"},
    {"<i>", "</i>"},
    {"<u>", "</u>"},
    {"<strike>", "</strike>"},
}};

}  // namespace

std::string relativeSize(std::int32_t pointSize)
{
    const std::optional<int> relative = relativeSizeOf(pointSize);
    if (!relative)
        return "0";
    return (*relative > 0 ? "+" : "") + std::to_string(*relative);
}

std::string sizeAttributeText(std::int32_t pointSize)
{
    const std::string relative = relativeSize(pointSize);
    if (relative == "0")
        return ">";
    return "size=\"" + relative + "\">";
}

std::string colorHexText(std::uint32_t rgb)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (int shift : {16, 8, 0}) {  // red, green, blue
        const unsigned byte = (rgb >> shift) & 0xFFu;
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xFu];
    }
    return hex;
}

std::string colorAttributeText(std::string_view hexDigits)
{
    std::string text = "color=\"#";
    text += hexDigits;
    text += "\" ";
    return text;
}

StyleTexts styleTexts(bool bold, bool italic, bool underline, bool strike)
{
    const std::array<bool, 4> chosen{bold, italic, underline, strike};
    StyleTexts result;
    for (std::size_t i = 0; i < kStyleSteps.size(); ++i) {
        if (!chosen[i])
            continue;
        result.open += kStyleSteps[i].open;
        result.close.insert(0, kStyleSteps[i].close);
    }
    return result;
}

}  // namespace tags
