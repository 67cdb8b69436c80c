#include "settings/writeschedule.h"

#include <QObject>

#include <algorithm>

namespace config {

WriteSchedule::WriteSchedule(QObject* owner, std::function<void()> write)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);  // a coarse timer may fire 5% late
    QObject::connect(&m_timer, &QTimer::timeout, owner, std::move(write));
}

void WriteSchedule::changed()
{
    if (m_timer.isActive())
        return;
    const qint64 since = m_sinceWrite.isValid() ? m_sinceWrite.elapsed() : kIntervalMs;
    m_timer.start(int(std::clamp<qint64>(kIntervalMs - since, 0, kIntervalMs)));
}

void WriteSchedule::writing()
{
    m_timer.stop();
    m_sinceWrite.start();
}

}  // namespace config
