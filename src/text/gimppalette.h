#pragma once
// GIMP palette files (.gpl), the form in which GIMP, Inkscape, Krita and other paint programs
// share a list of colours:
//   GIMP Palette
//   Name: <the palette's name>
//   Columns: <how many a row the program shows them in>
//   # a comment
//   255   0   0	<a colour's name>
// The gradient page reads its stops from one and writes them as one.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace text {

inline constexpr qint64 kLargestPaletteFile = 1024 * 1024;

// The file's text: the header, the name, and one "R G B<TAB>#RRGGBB" row a colour (0xRRGGBB),
// in UTF-8 with LF line ends.
QByteArray gimpPaletteText(const QString& name, const std::vector<std::uint32_t>& colours);

struct PaletteRead {
    QString error;  // empty when the palette was read; then the rest holds it
    QString name;   // the Name: line's, empty without one
    std::vector<std::uint32_t> colours;  // 0xRRGGBB, tags::kFewestStops to tags::kMostStops
    int coloursInFile = 0;  // more than colours.size() when some were left out
};

// Reads a palette's text. More than tags::kMostStops colours are thinned to that many,
// spread evenly with the first and the last kept. Blank lines, comments ("#") and the Columns:
// line are passed over. No header, a row that is not three numbers of 0 to 255, or fewer than
// tags::kFewestStops colours give an error naming fileName and the line.
PaletteRead parseGimpPalette(const QByteArray& bytes, const QString& fileName);

// Reads the file at path as parseGimpPalette does; a file that cannot be read or is larger
// than kLargestPaletteFile gives an error too.
PaletteRead readGimpPalette(const QString& path);

}  // namespace text
