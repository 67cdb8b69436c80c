#pragma once
// The signals by which the desktop or a terminal ends a program: SIGTERM at a logout or a
// shutdown, SIGHUP when its terminal goes, SIGINT on Ctrl+C. Left to their default, they end
// the program at once and lose what it would write as it ends; here each arrives in the event
// loop instead, as `received`, so that the program can end as its own Exit command does.

#include <QObject>

#include <array>
#include <csignal>

class QSocketNotifier;

namespace app {

class EndingSignals final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EndingSignals)

public:
    // One at a time. A signal that was ignored when the program started (SIGHUP under nohup)
    // stays ignored.
    explicit EndingSignals(QObject* parent = nullptr);
    // The signals' earlier handling comes back.
    ~EndingSignals() override;

signals:
    // From the event loop. The first one only: after it the signals have their earlier
    // handling again, so that a second Ctrl+C ends a program whose ending hangs.
    void received(int signal);

private:
    static void handle(int signal);
    void takeSignal();
    void restore();

    static constexpr std::array<int, 3> kSignals{SIGTERM, SIGINT, SIGHUP};
    std::array<struct sigaction, 3> m_before{};
    std::array<bool, 3> m_handled{};
    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace app
