#pragma once
// The File menu's export: the save dialog asks for a file, and the edit area is written to it
// in the encoding of the board in use.

#include "tags/board.h"

#include <QObject>

class QFileDialog;
class QPlainTextEdit;
class QWidget;
namespace config {
class KeptSettings;
}

namespace forms {

class ExportCommand final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExportCommand)

public:
    // The dialog opens over window; the folder of the last export is kept in settings.
    ExportCommand(QWidget* window, config::KeptSettings& settings);

    // The save dialog, made on first use (it is costly to build at start-up), offering the
    // file types of a board of that dialect.
    QFileDialog* saveDialog(tags::Dialect dialect);

    // Asks for the file and writes the edit area to it for the board; nothing when the user
    // cancels. Throws widgets::Error with the user's message when the file cannot be written.
    void exportEditArea(QPlainTextEdit& editArea, const tags::Board& board);

private:
    void offerFileTypes(tags::Dialect dialect);

    QWidget* m_window;
    config::KeptSettings& m_settings;
    QFileDialog* m_saveDialog = nullptr;
};

}  // namespace forms
