#pragma once
// The window definition of the main window: one table of controls per part, each built by the
// class that owns the part. Tab orders are chained in the order given.

#include "forms/sizelist.h"
#include "widgets/builder.h"

#include <QRect>

#include <array>
#include <span>

namespace forms {

using widgets::ControlSpec;

// The main window's own part: the page control.
std::span<const ControlSpec> pageControlLayout();

// One string slot of the string tag page: its controls, in the places every slot shares.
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
};
std::span<const StringSlotLayout> stringSlots();

std::span<const ControlSpec> stringPageLayout();        // TabSheet1
std::span<const char* const> stringPageTabOrder();

std::span<const ControlSpec> linkPageLayout();          // TabSheet2
std::span<const char* const> linkPageTabOrder();

std::span<const ControlSpec> complexPageLayout();        // TabSheet3
std::span<const char* const> complexPageTabOrder();

std::span<const ControlSpec> gradientPageLayout();  // GradientPage

std::span<const ControlSpec> composePageLayout();  // ComposePage
QRect composeProgressGeometry();

}  // namespace forms
