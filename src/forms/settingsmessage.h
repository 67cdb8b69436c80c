#pragma once
// The user's messages about the settings: a write that failed, and boards read with less than
// the file kept of them.

class QWidget;

namespace config {
class BoardList;
class KeptSettings;
}

namespace forms {

// The first failed write of the settings is told to the user in a message box over the window
// (it says which file, and that this run's changes may not be kept); the values stay, and the
// later failures of the run are not told again.
void tellFirstFailedWrite(QWidget* window, config::KeptSettings& settings);

// The user's boards read with a kind this program does not know are told in one message box
// over the window, once the events of the moment have run: they are of the first board's kind
// now, all else of them as it was kept.
void tellBoardsOfUnknownKind(QWidget* window, const config::BoardList& boards);

}  // namespace forms
