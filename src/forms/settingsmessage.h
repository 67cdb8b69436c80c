#pragma once
// The user's message when the settings cannot be written.

class QWidget;

namespace config {
class KeptSettings;
}

namespace forms {

// The first failed write of the settings is told to the user in a message box over the window
// (it says which file, and that this run's changes may not be kept); the values stay, and the
// later failures of the run are not told again.
void tellFirstFailedWrite(QWidget* window, config::KeptSettings& settings);

}  // namespace forms
