#pragma once
// The string tag page: three string slots, each a text with its colour, size and styles, and the
// output tag that their tags are appended to, in the order the user chooses.

#include "forms/colorchoice.h"
#include "forms/tagpage.h"

#include <QString>

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class StringPage final : public TagPage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StringPage)

public:
    // The page's working fields are built into workingFieldsPage; chooseColor asks the user
    // for a colour in the window's colour dialog.
    StringPage(const forms::TagConstants& constants, QWidget* workingFieldsPage,
               forms::ColorChooser chooseColor);

    void reset() override;

private:
    struct Slot {
        QString entry;  // its entry in the slot chooser
        QLineEdit* text = nullptr;
        QPushButton* colorButton = nullptr;
        QComboBox* sizeCombo = nullptr;
        std::array<QCheckBox*, 4> styleBoxes{};  // bold, italic, underline, strike
        QPushButton* styleButton = nullptr;
        // Working fields: the colour, size, open-style and close-style texts of its tag.
        QLineEdit* colorField = nullptr;
        QLineEdit* sizeField = nullptr;
        QLineEdit* openField = nullptr;
        QLineEdit* closeField = nullptr;
    };

    void chooseSlotColor(Slot& slot);
    void changeSlotSize(Slot& slot);
    void updateSlotStyles(Slot& slot);
    void appendSlotTag();
    void copyOutputTag();
    void clearOutputTag();

    forms::TagConstants m_constants;
    forms::ColorChooser m_chooseColor;
    std::array<Slot, 3> m_slots;
    QComboBox* m_slotChooser = nullptr;
    QPushButton* m_appendButton = nullptr;
    QPushButton* m_copyButton = nullptr;
    QPushButton* m_clearButton = nullptr;
    QLineEdit* m_output = nullptr;
    // The colour last accepted in the colour dialog, red in the lowest byte; it opens on it again.
    std::uint32_t m_acceptedColor = 0;
};
