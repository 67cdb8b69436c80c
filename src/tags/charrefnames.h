#pragma once
// The HTML5 named character references, sorted by name (generated: charrefnames.cpp).
// Pure C++, no Qt.

#include <array>
#include <string_view>

namespace tags {

struct NamedReference {
    std::string_view name;  // without "&" and ";"
    char32_t first;
    char32_t second;  // 0 for the names of one character
};

extern const std::array<NamedReference, 2125> kNamedReferences;

}  // namespace tags
