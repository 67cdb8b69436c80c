#pragma once
// When a kept file is written after a change: a moment later, together with the other changes
// of that moment, and at most once a second. A spin box stepped or a window dragged changes
// a value many times a second; the file is written once in that second, and the last change
// waits no longer than the second.

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

class QObject;

namespace config {

class WriteSchedule final {
    Q_DISABLE_COPY_MOVE(WriteSchedule)

public:
    static constexpr int kIntervalMs = 1000;

    // write runs from the owner's event loop when a change is due to be written.
    WriteSchedule(QObject* owner, std::function<void()> write);

    // Something changed: the first change after a quiet second is written at the next turn of
    // the event loop, with whatever else that turn changes; later ones wait for the second to
    // pass.
    void changed();
    // A write happens now, scheduled or not: the next waits a second from here.
    void writing();

private:
    QTimer m_timer;
    QElapsedTimer m_sinceWrite;  // invalid before the first write
};

}  // namespace config
