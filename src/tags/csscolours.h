#pragma once
// The CSS colour keywords (generated: csscolours.cpp), sorted by name. Pure C++, no Qt.

#include <array>
#include <cstdint>
#include <string_view>

namespace tags {

struct NamedColour {
    std::string_view name;  // lowercase
    std::uint32_t rgb;      // 0xRRGGBB
};

extern const std::array<NamedColour, 147> kCssColours;

}  // namespace tags
