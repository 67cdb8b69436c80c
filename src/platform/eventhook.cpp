/*
 * Lets a function see an object's events before the object does. The filter that calls it is a
 * child of the watched object and is deleted with it; a hook that returns true keeps the event
 * from the object.
 */
#include "platform/eventhook.h"

#include <QEvent>

namespace platform {

namespace {

class EventHook final : public QObject {
public:
    EventHook(QObject* watched, std::function<bool(QEvent*)> hook)
        : QObject(watched), m_hook(std::move(hook))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return m_hook(event); }

private:
    std::function<bool(QEvent*)> m_hook;
};

}  // namespace

void installEventHook(QObject* watched, std::function<bool(QEvent*)> hook)
{
    watched->installEventFilter(new EventHook(watched, std::move(hook)));
}

bool isTextInputEvent(const QEvent* event)
{
    switch (event->type()) {
    // Sent ahead of the key press, while shortcuts are still being decided.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

}  // namespace platform
