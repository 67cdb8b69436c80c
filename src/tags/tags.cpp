#include "tags/tags.h"

#include "tags/sizes.h"
#include "tags/tagsyntax.h"

namespace tags {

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
    const TagSyntax& syntax = syntaxOf(Dialect::FontHtml);
    StyleTexts result;
    for (const auto& [chosen, name] : {std::pair{bold, syntax.bold}, std::pair{italic, syntax.italic},
                                       std::pair{underline, syntax.underline},
                                       std::pair{strike, syntax.strike}}) {
        if (!chosen)
            continue;
        result.open += openTag(syntax, name);
        result.close.insert(0, closeTag(syntax, name));
    }
    return result;
}

}  // namespace tags
