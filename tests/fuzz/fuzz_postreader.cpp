// The post readers of every dialect on any bytes, and the writer on what they read: reading
// what the writer wrote gives the post read at first, whenever the writer names nothing it
// could not write (in HTML it never has to: everything read there can be written back), and
// that text written again is the same text.
//
// The input's first byte picks the dialect: '0' <font> HTML, '1' span HTML, '2' BBCode in
// percent, '3' BBCode in levels 1 to 7, '4' no tags (any byte, counted on from '0' modulo 5).
// The rest is the markup, as bytes: no UTF-8 is asked of it.

#include "fuzzcheck.h"
#include "tags/postreader.h"
#include "tags/postwriter.h"
#include "tags/tagsyntax.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace {

constexpr std::array kDialects{tags::Dialect::FontHtml, tags::Dialect::SpanHtml, tags::Dialect::BBCodePercent,
                               tags::Dialect::BBCodeLevel, tags::Dialect::Plain, tags::Dialect::PhpBB,
                               tags::Dialect::MyBB, tags::Dialect::Smf};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const tags::Dialect dialect = kDialects[std::uint8_t(data[0] - '0') % kDialects.size()];
    const std::string_view markup(reinterpret_cast<const char*>(data + 1), size - 1);
    const tags::ReadPost first = tags::readComposedPost(markup, dialect);
    FUZZ_CHECK(first.tagsKeptAsText >= 0);
    if (dialect == tags::Dialect::Plain)
        return 0;  // the no-tags board keeps no styles to read back
    const tags::WrittenPost written = tags::writeComposedPost(first.post, dialect, 1000);
    // HTML writes all it reads, but an empty line that a block ends with after a block inside
    // it, which no browser shows either.
    if (tags::syntaxOf(dialect).family == tags::MarkupFamily::Html)
        FUZZ_CHECK((written.unexpressed & ~unsigned(tags::Unexpressed::EmptyBlockLine)) == 0);
    if (written.unexpressed != 0)
        return 0;
    const tags::ReadPost again = tags::readComposedPost(written.text, dialect);
    FUZZ_CHECK(again.post == first.post);
    FUZZ_CHECK(tags::writeComposedPost(again.post, dialect, 1000).text == written.text);
    return 0;
}
