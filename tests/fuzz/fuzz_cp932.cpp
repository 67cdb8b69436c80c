// The export's encoder and byte counters on any text: the count is the length of the bytes
// written, counts add up over a text cut between characters other than inside a CR LF (the
// gradient's fit relies on it), each character listed as unmappable is written as its
// reference, and what is written is CP932 that iconv reads back.

#include "fuzzcheck.h"
#include "text/cp932.h"

#include <QString>

#include <cstdint>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <string>
#include <string_view>

namespace {

bool isCp932(const std::string& bytes)
{
    static const iconv_t cd = iconv_open("UTF-8", "CP932");
    FUZZ_CHECK(cd != reinterpret_cast<iconv_t>(-1));
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string in = bytes;
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    while (inLeft > 0) {
        char out[256];
        char* outPtr = out;
        std::size_t outLeft = sizeof out;
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) &&
            errno != E2BIG)
            return false;
    }
    return true;
}

void checkText(QStringView text)
{
    for (const std::string_view lineFeed : {std::string_view("\n"), text::kExportLineFeed}) {
        std::string out = "kept";
        text::appendCp932(text, out, lineFeed);
        FUZZ_CHECK(out.starts_with("kept"));
        FUZZ_CHECK(text::cp932Size(text, lineFeed) == out.size() - 4);
        FUZZ_CHECK(isCp932(out.substr(4)));
    }
    const std::string written = text::toCp932(text);
    for (const auto& [character, reference] : text::cp932Unmappable(text)) {
        FUZZ_CHECK(text::toCp932(character) == reference.toStdString());
        FUZZ_CHECK(written.find(reference.toStdString()) != std::string::npos);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // As UTF-8, the way the gradient counts (a broken sequence becomes U+FFFD) ...
    const QString decoded = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    checkText(decoded);
    FUZZ_CHECK(text::cp932ByteCount(bytes) == text::toCp932(decoded).size());

    // ... and cut in two between characters, at a place the first byte picks.
    const std::string utf8 = decoded.toStdString();
    if (!utf8.empty()) {
        std::size_t cut = std::size_t(data[0]) * utf8.size() / 256;
        while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80)
            --cut;
        // A CR LF is one line break, counted once; cut in two it would be two. The gradient's
        // fit never cuts there: CR LF is one grapheme cluster.
        if (cut > 0 && utf8[cut - 1] == '\r' && utf8[cut] == '\n')
            --cut;
        const std::string_view whole(utf8);
        FUZZ_CHECK(text::cp932ByteCount(whole.substr(0, cut)) +
                       text::cp932ByteCount(whole.substr(cut)) ==
                   text::cp932ByteCount(whole));
    }

    // As UTF-16, which holds what UTF-8 cannot: unpaired surrogates.
    QString units(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(units.data(), data, size / 2 * 2);
    checkText(units);
    return 0;
}
