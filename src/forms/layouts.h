#pragma once
// The window definition of the main window: one table of controls per part, each built by the
// class that owns the part. Tab orders are chained in the order given.

#include "widgets/builder.h"

#include <QRect>

#include <array>
#include <span>

namespace forms {

using widgets::ControlSpec;

// The list of every size combo, and the size a combo shows at start.
inline constexpr const char* kSizeItems = "7\n9\n12\n14\n18\n24\n36";
inline constexpr const char* kNormalSize = "12";

// The main window's own part: the hidden tag pieces, the page control, and the hidden page
// control whose pages hold the pages' working fields.
std::span<const ControlSpec> constantsLayout();
std::span<const ControlSpec> pageControlLayout();
std::span<const ControlSpec> workingPagesLayout();

// One string slot of the string tag page: its controls, in the places every slot shares, and
// its hidden working fields.
struct StringSlotLayout {
    const char* group;
    const char* caption;  // also its entry in the slot chooser
    int top;
    const char* text;
    int fieldNumber;
    const char* colorButton;
    const char* sizePanel;
    const char* sizeLabel;
    const char* sizeCombo;
    const char* stylePanel;
    QRect stylePanelGeometry;
    std::array<const char*, 4> styleBoxes;  // bold, italic, underline, strike
    const char* styleButton;
    const char* colorField;  // hidden, in the slot's group
    QRect colorFieldGeometry;
    const char* sizeField;   // the working fields, from here on
    const char* openField;   // open style tags
    const char* closeField;  // close style tags
    std::array<int, 3> workingFieldTops;  // of the size, open and close fields
};
std::span<const StringSlotLayout> stringSlots();

std::span<const ControlSpec> stringPageLayout();        // TabSheet1
std::span<const ControlSpec> stringWorkingFieldsLayout();  // in TabSheet4
std::span<const char* const> stringPageTabOrder();

std::span<const ControlSpec> linkPageLayout();          // TabSheet2
std::span<const ControlSpec> linkWorkingFieldsLayout();  // in TabSheet5
std::span<const char* const> linkPageTabOrder();

std::span<const ControlSpec> complexPageLayout();        // TabSheet3
std::span<const ControlSpec> complexWorkingFieldsLayout();  // in TabSheet6
std::span<const char* const> complexPageTabOrder();

std::span<const ControlSpec> gradientPageLayout();  // GradientPage

}  // namespace forms
