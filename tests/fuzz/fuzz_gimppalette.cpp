// The GIMP palette reader on any bytes: a palette is either read into 2 to 8 colours, thinned
// only when the file holds more, or refused with a message naming the file; and a palette it
// reads, written as a .gpl and read again, gives the same name and colours.

#include "fuzzcheck.h"
#include "tags/gradient.h"
#include "text/gimppalette.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString fileName = QStringLiteral("stops.gpl");
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const text::PaletteRead read = text::parseGimpPalette(bytes, fileName);
    if (!read.error.isEmpty()) {
        FUZZ_CHECK(read.error.contains(fileName));
        FUZZ_CHECK(read.colours.empty());
        return 0;
    }
    const std::size_t count = read.colours.size();
    FUZZ_CHECK(count >= std::size_t(tags::kFewestStops));
    FUZZ_CHECK(count <= std::size_t(tags::kMostStops));
    FUZZ_CHECK(read.coloursInFile >= int(count));
    FUZZ_CHECK(read.coloursInFile == int(count) || count == std::size_t(tags::kMostStops));
    for (const std::uint32_t colour : read.colours)
        FUZZ_CHECK(colour <= 0xFFFFFFu);

    const text::PaletteRead again =
        text::parseGimpPalette(text::gimpPaletteText(read.name, read.colours), fileName);
    FUZZ_CHECK(again.error.isEmpty());
    FUZZ_CHECK(again.name == read.name);
    FUZZ_CHECK(again.colours == read.colours);
    FUZZ_CHECK(again.coloursInFile == int(count));
    return 0;
}
