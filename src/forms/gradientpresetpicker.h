#pragma once
// The gradient page's presets: the built-in ones, then those the user saved (kept in the
// settings), as the page's preset list shows them, and the questions that save and delete one.

#include "tags/colorblend.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QComboBox;
class QPushButton;
class QWidget;
namespace config {
class KeptSettings;
}

namespace forms {

class GradientPresetPicker final {
    // Its texts are the page's, translated as the page's.
    Q_DECLARE_TR_FUNCTIONS(forms::GradientPage)
    Q_DISABLE_COPY_MOVE(GradientPresetPicker)

public:
    struct Preset {
        std::vector<std::uint32_t> stops;  // empty for no preset
        // A preset the user saved brings back its blend; the built-in ones have none.
        std::optional<tags::BlendMode> blend;
    };

    // Fills list, the first preset shown; deleteButton is enabled while the list holds a
    // preset of the user's.
    GradientPresetPicker(QComboBox* list, QPushButton* deleteButton, config::KeptSettings& settings);

    // The stops the page starts with: the first built-in preset's.
    static const std::vector<std::uint32_t>& firstStops();

    Preset preset(int index) const;
    // The stops and the name of the preset the list shows.
    std::vector<std::uint32_t> shownStops() const;
    QString shownName() const;
    void showFirst();

    // Asks a name and keeps the stops and the blend under it, shown in the list; a name the
    // user has saved before is replaced after asking, and a built-in one is never replaced.
    // The name offered is offeredName, else the name of the user's preset shown.
    void saveAsked(QWidget* parent, const std::vector<std::uint32_t>& stops,
                   tags::BlendMode blend, const QString& offeredName);
    // Deletes the user's preset shown, after asking.
    void deleteAsked(QWidget* parent);

private:
    bool isUsers(int index) const;  // a preset the user saved
    void list(const QString& current);

    QComboBox* m_list;
    QPushButton* m_deleteButton;
    config::KeptSettings& m_settings;
};

}  // namespace forms
