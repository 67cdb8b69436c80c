#include "app/endingsignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace app {

namespace {

// The handler may run on any thread and may call almost nothing: it writes the signal's
// number into a pipe, whose other end the event loop watches.
int g_pipe[2] = {-1, -1};

}  // namespace

EndingSignals::EndingSignals(QObject* parent)
    : QObject(parent)
{
    Q_ASSERT(g_pipe[0] < 0);
    if (pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
        return;  // the signals keep their default: the program still ends on them
    }
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &EndingSignals::takeSignal);
    struct sigaction action {};
    action.sa_handler = &EndingSignals::handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], nullptr, &m_before[i]);
        if (m_before[i].sa_handler == SIG_IGN)
            continue;
        m_handled[i] = sigaction(kSignals[i], &action, nullptr) == 0;
    }
}

EndingSignals::~EndingSignals()
{
    restore();
    if (g_pipe[0] >= 0) {
        delete m_notifier;
        close(g_pipe[0]);
        close(g_pipe[1]);
        g_pipe[0] = g_pipe[1] = -1;
    }
}

void EndingSignals::handle(int signal)
{
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = write(g_pipe[1], &number, 1);
    errno = saved;
}

void EndingSignals::restore()
{
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        if (m_handled[i]) {
            sigaction(kSignals[i], &m_before[i], nullptr);
            m_handled[i] = false;
        }
}

void EndingSignals::takeSignal()
{
    unsigned char number = 0;
    if (read(g_pipe[0], &number, 1) != 1)
        return;
    m_notifier->setEnabled(false);
    restore();
    emit received(number);
}

}  // namespace app
