#pragma once
// What the markup scanners (htmlscanner.h, bbcodescanner.h) cut a text into. Pure C++, no Qt.

#include "tags/charref.h"

#include <string_view>

namespace tags {

struct MarkupToken {
    enum class Kind {
        Text,       // characters as typed, none of which begins anything else
        LineBreak,  // LF, CR LF or CR
        Reference,  // a character reference (HTML and the no-tags board)
        Tag,        // "<" up to the first ">", "[" up to the first "]"
    };
    Kind kind = Kind::Text;
    std::string_view raw;  // the bytes of the token, as typed
    // A tag's parts: "</name rest>", "[/name=value]".
    bool closing = false;
    std::string_view name;
    std::string_view rest;      // HTML: what follows the name, its attributes
    bool hasValue = false;      // BBCode: "=" follows the name
    std::string_view value;     // BBCode: after "=", its blanks and one pair of quotes taken off
    CharacterReference reference{0, 0, 0};
};

}  // namespace tags
