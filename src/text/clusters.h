#pragma once
// A text as the tag rules take it: UTF-8, with the ends of its grapheme clusters (a character
// with its marks, an emoji sequence, a flag, a CR LF) as Unicode's extended grapheme clusters
// put them, found by ICU's character break iterator.

#include <QStringView>

#include <cstddef>
#include <string>
#include <vector>

namespace text {

struct Utf8Clusters {
    std::string text;               // UTF-8; an unpaired surrogate becomes U+FFFD
    std::vector<std::size_t> ends;  // byte offsets in text where each cluster ends, ascending
    std::vector<qsizetype> unitEnds;  // and where it ends in the UTF-16 text
};

Utf8Clusters utf8Clusters(QStringView text);

}  // namespace text
