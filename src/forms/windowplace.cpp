#include "forms/windowplace.h"

#include "tags/overloaded.h"
#include "widgets/eventhook.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QRect>
#include <QScreen>

#include <algorithm>
#include <QWidget>

namespace forms {

namespace {

// The strip along a window's top edge that must be on a screen: about a title bar's height,
// and enough of its width to take hold of.
constexpr int kTitleBarHeight = 24;
constexpr int kGraspWidth = 100;

// Whether the user can reach a window placed there (the top-left corner of its frame and its
// size): its top edge, where the title bar is, lies on a screen for a good part of its width.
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

}  // namespace

void keepWindowPlace(QWidget* window, config::KeptSettings& settings, config::KeptWindow which)
{
    if (const std::optional<config::WindowPlace> place = settings.windowPlace(which))
        std::visit(tags::Overloaded{
                       [window](const QByteArray& geometry) { window->restoreGeometry(geometry); },
                       [window](const QRect& rect) {
                           if (!isOnAScreen(rect))
                               return;
                           window->resize(rect.size());  // a window of fixed size keeps its own
                           window->move(rect.topLeft());
                       }},
                   *place);
    // The settings may go before the window does (a window hides as it is destroyed).
    widgets::installEventHook(window, [window, kept = QPointer<config::KeptSettings>(&settings),
                                        which](QEvent* event) {
        const QEvent::Type type = event->type();
        const bool placeChanged =
            type == QEvent::Hide ||
            ((type == QEvent::Move || type == QEvent::Resize) && window->isVisible());
        if (placeChanged && kept)
            kept->setWindowPlace(which, window->saveGeometry());
        return false;
    });
}

PlaceBeside placeBeside(QRect main, const QSize& frame, const QRect& area)
{
    PlaceBeside place;
    if (main.right() + frame.width() <= area.right()) {
        place.at = QPoint(main.right() + 1, main.top());
    } else if (main.left() - frame.width() >= area.left()) {
        place.at = QPoint(main.left() - frame.width(), main.top());
    } else if (main.width() + frame.width() <= area.width()) {
        place.mainLeft = area.right() + 1 - frame.width() - main.width();
        main.moveLeft(*place.mainLeft);
        place.at = QPoint(main.right() + 1, main.top());
    } else {
        place.at = QPoint(std::clamp(main.left(), area.left(), std::max(area.left(), area.right() - frame.width() + 1)),
                          main.bottom() + 1);
    }
    place.at.setY(std::clamp(place.at.y(), area.top(), std::max(area.top(), area.bottom() - frame.height() + 1)));
    return place;
}

}  // namespace forms
