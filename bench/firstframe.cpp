#include "firstframe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace bench {

namespace {

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// Watches every paint of the application for the first one inside the window. That paint
// is the start of the window's first sync: the rest of the window is painted and the frame
// flushed before the event loop turns again, so a zero timer set there runs right after it.
class FirstFrame final : public QObject {
public:
    explicit FirstFrame(QWidget* window) : QObject(window), m_window(window)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType() ||
            static_cast<QWidget*>(watched)->window() != m_window)
            return false;
        qApp->removeEventFilter(this);
        QTimer::singleShot(0, this, [] {
            std::printf("first-frame %lld\n", monotonicNanoseconds());
            std::fflush(stdout);
            QCoreApplication::quit();
        });
        return false;
    }

private:
    QWidget* m_window;
};

}  // namespace

void quitAfterFirstFrame(QWidget* window)
{
    new FirstFrame(window);
}

}  // namespace bench
