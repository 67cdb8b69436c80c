#include "widgets/eventhook.h"

#include <QEvent>

namespace widgets {

namespace {

class EventHook final : public QObject {
public:
    EventHook(QObject* owner, std::function<bool(QObject*, QEvent*)> filter)
        : QObject(owner), m_filter(std::move(filter))
    {
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        return m_filter(receiver, event);
    }

private:
    std::function<bool(QObject*, QEvent*)> m_filter;
};

}  // namespace

QObject* eventHook(QObject* owner, std::function<bool(QObject*, QEvent*)> filter)
{
    return new EventHook(owner, std::move(filter));
}

void installEventHook(QObject* watched, std::function<bool(QEvent*)> hook)
{
    watched->installEventFilter(
        eventHook(watched, [hook = std::move(hook)](QObject*, QEvent* event) { return hook(event); }));
}

bool isTextInputEvent(const QEvent* event)
{
    switch (event->type()) {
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

}  // namespace widgets
