#pragma once
// Windows that open where they stood at the last run.

#include "settings/keptsettings.h"

class QRect;
class QWidget;

namespace config {

// Whether the user can reach a window placed there (the top-left corner of its frame and its
// size): its top edge, where the title bar is, lies on a screen for a good part of its width.
bool isOnAScreen(const QRect& place);

// Puts the window where it stood at the last run when that place is on a screen now; it is
// then not centred when first shown. From then on its place goes to the settings as it moves,
// is resized and is hidden. Call it before the window is first shown.
void keepWindowPlace(QWidget* window, KeptSettings& settings, KeptWindow which);

}  // namespace config
