#pragma once
// The string tag page: three string slots, each a text with its colour, size and styles, and the
// output tag that their tags are appended to, in the order the user chooses.

#include "forms/colorchoice.h"
#include "forms/tagpage.h"
#include "tags/post.h"

#include <QColor>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace forms {

class StringPage final : public TagPage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StringPage)

public:
    static constexpr int kSlotCount = 3;

    // chooseColor asks the user for a colour; copy puts the output tag on the clipboard.
    explicit StringPage(ColorChooser chooseColor,
                        ClipboardWriter copy = copyToClipboard,
                        QWidget* parent = nullptr);

    void reset() override;

    // A slot's style as its tag uses it: the colour and size chosen, the styles applied by its
    // style button (slot 0 to 2).
    const tags::Style& appliedStyle(int slot) const { return m_slots.at(slot).applied; }
    // The styles its boxes hold, applied at the next press of its style button.
    tags::Style pendingStyle(int slot) const;

protected:
    void build() override;

private:
    struct Slot {
        QString entry;  // its entry in the slot chooser
        QLineEdit* text = nullptr;
        QPushButton* colorButton = nullptr;
        QComboBox* sizeCombo = nullptr;
        std::array<QCheckBox*, 4> styleBoxes{};  // bold, italic, underline, strike
        QPushButton* styleButton = nullptr;
        tags::Style applied;
    };

    void chooseSlotColor(Slot& slot);
    void changeSlotSize(Slot& slot);
    void updateSlotStyles(Slot& slot);
    void appendSlotTag();
    void copyOutputTag();
    void clearOutputTag();

    ColorChooser m_chooseColor;
    std::array<Slot, kSlotCount> m_slots;
    QComboBox* m_slotChooser = nullptr;
    QPushButton* m_appendButton = nullptr;
    QPushButton* m_copyButton = nullptr;
    QPushButton* m_clearButton = nullptr;
    QPlainTextEdit* m_output = nullptr;  // holds line breaks, which some boards' tags end with
    // The colour last accepted in the colour dialog; it opens on it again.
    QColor m_acceptedColor = Qt::black;
};

}  // namespace forms
