#pragma once

#include <QObject>

#include <functional>

class QEvent;

namespace widgets {

// An event filter that runs filter(receiver, event) for whatever it is installed on; it lives
// as long as owner.
QObject* eventHook(QObject* owner, std::function<bool(QObject*, QEvent*)> filter);

// Runs hook on every event that reaches watched, before watched sees it; a hook that returns
// true eats the event. The hook lives as long as watched.
void installEventHook(QObject* watched, std::function<bool(QEvent*)> hook);

// An event by which the user edits a text field or moves its cursor: a key, a click, a drop,
// the context menu.
bool isTextInputEvent(const QEvent* event);

}  // namespace widgets
