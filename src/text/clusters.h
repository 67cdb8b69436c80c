#pragma once
// A text as the tag rules take it: UTF-8, with the ends of its grapheme clusters (a character
// with its combining marks, an emoji sequence, a flag, a CR LF), found by Qt's boundary finder;
// a cluster never ends inside a character or between a CR and its LF.

#include <QStringView>

#include <cstddef>
#include <string>
#include <vector>

namespace text {

struct Utf8Clusters {
    std::string text;               // UTF-8; an unpaired surrogate becomes U+FFFD
    std::vector<std::size_t> ends;  // byte offsets in text where each cluster ends, ascending
};

Utf8Clusters utf8Clusters(QStringView text);

}  // namespace text
