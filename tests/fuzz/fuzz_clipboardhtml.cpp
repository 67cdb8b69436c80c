// The reading of HTML another program copied, on any bytes: no tag is kept as text; what it
// reads is all the span board can write (but an empty line at a block's end, named), and
// reading that back gives the same post; and a copy
// with no "<" and no "&" in it reads as its words with one space between them.

#include "fuzzcheck.h"
#include "tags/postreader.h"
#include "tags/postwriter.h"
#include "tags/ascii.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

// The words of text, one space between them.
std::string words(std::string_view text)
{
    std::string joined;
    bool blank = false;
    for (const char c : text) {
        if (tags::ascii::isBlank(c)) {
            blank = true;
            continue;
        }
        if (blank && !joined.empty())
            joined += ' ';
        blank = false;
        joined += c;
    }
    return joined;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view html(reinterpret_cast<const char*>(data), size);
    const tags::ReadPost read = tags::readClipboardHtml(html, tags::builtInBoards()[1]);
    FUZZ_CHECK(read.tagsKeptAsText == 0);
    const tags::WrittenPost written = tags::writeComposedPost(read.post, tags::Dialect::SpanHtml, 1000);
    // All of it, but an empty line a block ends with after a block inside it, which the board
    // takes and the count names (as in fuzz_postreader).
    FUZZ_CHECK((written.unexpressed & ~unsigned(tags::Unexpressed::EmptyBlockLine)) == 0);
    if (written.unexpressed == 0)
        FUZZ_CHECK(tags::readComposedPost(written.text, tags::Dialect::SpanHtml).post == read.post);
    if (html.find_first_of("<&") == std::string_view::npos) {
        tags::ComposedPost expected;
        expected.appendText(words(html));
        FUZZ_CHECK(read.post == expected);
    }
    return 0;
}
