#pragma once
// Windows that open where they stood at the last run.

#include "settings/keptsettings.h"

#include <QPoint>
#include <QRect>

#include <optional>

class QWidget;

namespace forms {

// Puts the window where it stood at the last run, as QWidget::restoreGeometry does; it is then
// not centred when first shown. A place kept by an earlier version (a rectangle) is taken only
// when the window's title bar would be on a screen. From then on the window's geometry goes to
// the settings as it moves, is resized and is hidden. Call it before the window is first shown.
void keepWindowPlace(QWidget* window, config::KeptSettings& settings, config::KeptWindow which);

// Where a window of frame size goes beside the main window's frame, never over it, within the
// screen's area: beside it on the side with room, the right first; else beside it with the
// main window moved left so that both fit (mainLeft, its new left edge); else below it.
struct PlaceBeside {
    QPoint at;
    std::optional<int> mainLeft;
};
PlaceBeside placeBeside(QRect main, const QSize& frame, const QRect& area);

}  // namespace forms
