#pragma once
// The program as it runs: the application with its title, fonts, language and icon, the main
// window on the settings kept between runs, and the message loop.

#include <functional>

class QWidget;

namespace app {

// Runs the program until its main window closes; the exit code. whenShown, when given, is
// called with the main window right after it is first shown (the start-up benchmark ends the
// program from there).
int run(int argc, char* argv[], const std::function<void(QWidget* window)>& whenShown = {});

}  // namespace app
