#pragma once
// The gradient page: a line of text coloured character by character, the colours running
// through two to eight stops, with the size and styles of the whole text, and a button that
// fits the finished tag into the board's limit (bytes, or a forum's characters). Its presets (GradientPresetPicker) and its
// palette files (PaletteFiles) are classes of their own.

#include "forms/colorchoice.h"
#include "forms/gradientpresetpicker.h"
#include "forms/palettefiles.h"
#include "forms/tagpage.h"
#include "tags/gradient.h"
#include "tags/post.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QCheckBox;
namespace config {
class KeptSettings;
}
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace forms {

class GradientPage final : public TagPage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GradientPage)

public:
    // The stops' colours are chosen through chooseColor; the user's presets and the budget are
    // kept in settings; copy puts the output on the clipboard.
    GradientPage(ColorChooser chooseColor, config::KeptSettings& settings,
                 ClipboardWriter copy = copyToClipboard, QWidget* parent = nullptr);

    void reset() override;

    // The stops, left to right, as 0xRRGGBB.
    const std::vector<std::uint32_t>& stops() const { return m_stops; }
    void setStops(const std::vector<std::uint32_t>& stops);
    // What the rule is given: the controls' state as it stands.
    tags::GradientInput ruleInput() const;

signals:
    // The settings of the gradient changed (or were first set, when the page was built).
    void ruleChanged(const tags::GradientInput& rule);

protected:
    void build() override;
    void boardChanged() override;

private:
    void chooseStopColor(int stop);
    void addStop();
    void removeStop();
    void applyPreset(int index);
    void savePreset();
    void changeSize();
    void fitToBudget();
    void showBudgetUnit();
    void copyOutput();
    void changeBlend();
    void setBlend(tags::BlendMode blend);
    tags::BlendMode blend() const;
    void importPalette();
    QString stopsName() const;
    void updateOutput();
    void showStops();

    ColorChooser m_chooseColor;
    config::KeptSettings& m_settings;
    QLineEdit* m_text = nullptr;
    std::array<QPushButton*, tags::kMostStops> m_stopButtons{};
    QPushButton* m_addStopButton = nullptr;
    QPushButton* m_removeStopButton = nullptr;
    QComboBox* m_presetCombo = nullptr;
    QPushButton* m_savePresetButton = nullptr;
    QPushButton* m_deletePresetButton = nullptr;
    QComboBox* m_sizeCombo = nullptr;
    std::array<QCheckBox*, 4> m_styleBoxes{};  // bold, italic, underline, strike
    QCheckBox* m_skipBlanks = nullptr;
    QSpinBox* m_group = nullptr;
    QLabel* m_budgetLabel = nullptr;
    QSpinBox* m_budget = nullptr;  // in what the board counts against its limit
    QPushButton* m_fitButton = nullptr;
    QLineEdit* m_output = nullptr;
    QLabel* m_length = nullptr;
    QLabel* m_preview = nullptr;
    QPushButton* m_copyButton = nullptr;
    QComboBox* m_blend = nullptr;
    QPushButton* m_importPaletteButton = nullptr;
    QPushButton* m_exportPaletteButton = nullptr;

    std::unique_ptr<GradientPresetPicker> m_presetPicker;  // made with the page's controls
    PaletteFiles m_paletteFiles;

    std::vector<std::uint32_t> m_stops;
    int m_pointSize = tags::kNormalPointSize;  // the size last chosen that is a number
};

}  // namespace forms
