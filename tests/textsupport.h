#pragma once
// Helpers shared by the tests of the text library: QtCore and QtGui only, like the library,
// so that those tests link nothing of the windows.

#include "tags/board.h"

#include <QByteArray>
#include <QString>
#include <QTextCharFormat>
#include <QTextDocument>

#include <optional>
#include <string>

namespace testsupport {

// Where a piece of text shows in a rendered document: the format of its first character;
// an invalid format when the piece is not there.
QTextCharFormat formatOf(const QTextDocument& document, const QString& piece);
// A format's colour as "#rrggbb"; empty when the format sets none.
QString colorOf(const QTextCharFormat& format);
// The colour, pixel size, styles and tool tip of a format, each only where it is set:
// "#ff0000 24px bold italic underline strike tip=http://x/".
QString lookOf(const QTextCharFormat& format);

// glibc's name of the encoding, and its bytes for a UTF-8 text; nothing when it cannot convert
// all of it.
const char* iconvName(tags::Encoding encoding);
std::optional<std::string> iconvBytes(const QByteArray& utf8, tags::Encoding encoding);

}  // namespace testsupport
