#pragma once
// The gradient page's GIMP palette files: the dialogs that read the stops from one and write
// them as one, opening in the folder of the last (kept in the settings), and the palette last
// read, whose name goes with the stops while they are its colours.

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QFileDialog;
class QWidget;
namespace config {
class KeptSettings;
}

namespace forms {

class PaletteFiles final {
    // Its texts are the page's, translated as the page's.
    Q_DECLARE_TR_FUNCTIONS(forms::GradientPage)
    Q_DISABLE_COPY_MOVE(PaletteFiles)

public:
    explicit PaletteFiles(config::KeptSettings& settings);

    struct Imported {
        std::vector<std::uint32_t> stops;
        QString notice;  // what to tell when some of the file's colours were left out
    };
    // Asks for a palette and reads it; nothing when the user cancels. A file that cannot be
    // used throws widgets::Error.
    std::optional<Imported> importAsked(QWidget* parent);
    // Asks where to write the stops as a palette called name (a name of its own when empty).
    void exportAsked(QWidget* parent, const QString& name, const std::vector<std::uint32_t>& stops);

    // The name of the palette last read while stops are its colours; empty otherwise.
    QString nameOf(const std::vector<std::uint32_t>& stops) const;

private:
    void openInPaletteFolder(QFileDialog& dialog) const;

    config::KeptSettings& m_settings;
    QString m_readName;
    std::vector<std::uint32_t> m_readStops;
};

}  // namespace forms
