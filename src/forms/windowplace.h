#pragma once
// Windows that open where they stood at the last run.

#include "settings/keptsettings.h"

class QWidget;

namespace forms {

// Puts the window where it stood at the last run, as QWidget::restoreGeometry does; it is then
// not centred when first shown. A place kept by an earlier version (a rectangle) is taken only
// when the window's title bar would be on a screen. From then on the window's geometry goes to
// the settings as it moves, is resized and is hidden. Call it before the window is first shown.
void keepWindowPlace(QWidget* window, config::KeptSettings& settings, config::KeptWindow which);

}  // namespace forms
