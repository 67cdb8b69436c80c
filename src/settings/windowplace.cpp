#include "settings/windowplace.h"

#include "widgets/eventhook.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace config {

namespace {

// The strip along a window's top edge that must be on a screen: about a title bar's height,
// and enough of its width to take hold of.
constexpr int kTitleBarHeight = 24;
constexpr int kGraspWidth = 100;

}  // namespace

bool isOnAScreen(const QRect& place)
{
    if (!place.isValid())
        return false;
    const QRect titleBar(place.left(), place.top(), place.width(),
                         qMin(kTitleBarHeight, place.height()));
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shown = screen->availableGeometry().intersected(titleBar);
        if (shown.height() == titleBar.height() &&
            shown.width() >= qMin(kGraspWidth, place.width()))
            return true;
    }
    return false;
}

void keepWindowPlace(QWidget* window, KeptSettings& settings, KeptWindow which)
{
    const std::optional<QRect> place = settings.windowPlace(which);
    if (place && isOnAScreen(*place)) {
        window->resize(place->size());  // a window of fixed size keeps its own
        window->move(place->topLeft());
    }
    // The settings may go before the window does (a window hides as it is destroyed).
    widgets::installEventHook(window, [window, kept = QPointer<KeptSettings>(&settings),
                                        which](QEvent* event) {
        const QEvent::Type type = event->type();
        const bool placeChanged =
            type == QEvent::Hide ||
            ((type == QEvent::Move || type == QEvent::Resize) && window->isVisible());
        if (placeChanged && kept)
            kept->setWindowPlace(which, QRect(window->pos(), window->size()));
        return false;
    });
}

}  // namespace config
