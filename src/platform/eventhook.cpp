#include "platform/eventhook.h"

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

}  // namespace platform
