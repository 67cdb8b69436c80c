#pragma once
// The one door through which the program asks the user for a colour. While the colour dialog
// is open its custom colours show the colour history; when it closes they are taken back out,
// so that what Qt keeps of them holds nothing of the user's. An accepted colour goes to the
// front of the history.

#include <QColor>

#include <functional>
#include <optional>

namespace config {
class KeptSettings;
}
class QColorDialog;

namespace forms {

// How a page asks for a colour: the dialog opens on initial; the accepted colour, or nothing
// when the user cancels.
using ColorChooser = std::function<std::optional<QColor>(const QColor& initial)>;

// Runs the dialog through the modal door with the history as its custom colours, the most
// recent first and the rest of them empty (white, as Qt leaves them).
std::optional<QColor> chooseColor(QColorDialog& dialog, config::KeptSettings& settings,
                                  const QColor& initial);

}  // namespace forms
