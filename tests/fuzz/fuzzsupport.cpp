#include "fuzzcheck.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace fuzz {

namespace {

int argc = 1;
char programName[] = "fuzz";
char* argv[] = {programName, nullptr};

}  // namespace

void ensureGuiApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives as long as the process: libFuzzer never returns from its loop.
    new QGuiApplication(argc, argv);
}

void ensureCoreApplication()
{
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

}  // namespace fuzz
