#include "childprogram.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QTest>

#include <csignal>
#include <cstdio>

namespace testsupport {

namespace {

constexpr int kMinute = 60'000;

}  // namespace

ChildProgram::ChildProgram(const QString& configHome)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    m_process.setProcessEnvironment(environment);
    // A test run may ignore a signal (nohup, a terminal's job control) and a child inherits
    // that; the desktop starts the program with each at its default. Only async-signal-safe
    // calls here: this runs between fork and exec.
    m_process.setChildProcessModifier([] {
        for (int signal : {SIGTERM, SIGINT, SIGHUP})
            std::signal(signal, SIG_DFL);
    });
}

ChildProgram::~ChildProgram()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(kMinute);
    }
    if (!QTest::currentTestFailed())
        return;
    if (m_process.error() == QProcess::FailedToStart) {
        qWarning("The child program did not start: %s", qPrintable(m_process.errorString()));
        return;
    }
    const QString ending = m_process.exitStatus() == QProcess::CrashExit
                               ? QStringLiteral("crashed or was killed")
                               : QStringLiteral("ended with exit code %1").arg(m_process.exitCode());
    qWarning("The child program %s; its standard error:\n%s", qPrintable(ending),
             m_process.readAllStandardError().constData());
}

bool ChildProgram::start(const QStringList& arguments)
{
    m_process.start(QCoreApplication::applicationFilePath(), arguments);
    return m_process.waitForStarted(kMinute);
}

QByteArray ChildProgram::readLine()
{
    while (!m_process.canReadLine())
        if (!m_process.waitForReadyRead(kMinute))
            return {};
    return m_process.readLine();
}

bool ChildProgram::end(int signal)
{
    // No process id is 0, which kill() would take for the whole process group.
    const pid_t child = pid_t(m_process.processId());
    return child > 0 && ::kill(child, signal) == 0 && waitForEnd();
}

bool ChildProgram::waitForEnd()
{
    return m_process.waitForFinished(kMinute);
}

void ChildProgram::say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

}  // namespace testsupport
