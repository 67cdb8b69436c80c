#pragma once
// The benchmark build's way of ending a program: once the window's first frame has been
// painted, the program prints the moment ("first-frame <nanoseconds>", CLOCK_MONOTONIC) on its
// standard output and quits. The measuring driver takes the time from just before it started
// the process to that moment.

class QWidget;

namespace bench {

void quitAfterFirstFrame(QWidget* window);

}  // namespace bench
