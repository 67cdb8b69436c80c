#pragma once
// A test program run again in a child process, as the program it tests: started as the desktop
// starts the program, with a configuration folder of its own, and ended as the desktop or the
// user ends it. QtCore and Qt Test only, for the tests of every layer.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace testsupport {

class ChildProgram {
public:
    // Its XDG_CONFIG_HOME, where the program's settings and kept files go.
    explicit ChildProgram(const QString& configHome);
    // Kills it if it still runs. When the test failed, says why the child did not start, or how
    // it ended and what it wrote on its standard error.
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    // Starts this test program again with the arguments, every ending signal at its default;
    // false when it does not start.
    bool start(const QStringList& arguments);
    // The next line it writes on its standard output, which says it is up (or has done its
    // part); empty when it ends first or writes none for a minute.
    QByteArray readLine();
    // Sends it the signal (SIGTERM, SIGINT, SIGHUP, SIGKILL) and waits for it to end; false
    // when it is not there or does not end within a minute.
    bool end(int signal);
    // Waits for it to end by itself; false when it does not within a minute.
    bool waitForEnd();

    QProcess::ExitStatus exitStatus() const { return m_process.exitStatus(); }
    int exitCode() const { return m_process.exitCode(); }

    // In the child: a line on its standard output for the test that started it, at once.
    static void say(const char* line);

private:
    QProcess m_process;
};

}  // namespace testsupport
