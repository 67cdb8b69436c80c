#pragma once
// The look of a text field that previews its tag: text colour, size and styles.

#include "tags/tags.h"

#include <QColor>

#include <cstdint>

class QWidget;

namespace forms {

// A colour as the tags read it: red in the lowest byte, then green, then blue.
std::uint32_t colorValue(const QColor& color);
QColor colorFromValue(std::uint32_t value);

// A colour the user chose: it stays whatever the theme.
void setTextColor(QWidget* field, const QColor& color);
// The theme's window-text colour, followed when the theme changes until a colour is chosen.
void useWindowTextColor(QWidget* field);
void setFontStyles(QWidget* field, tags::FontStyleSet styles);

// The look a text field has at start: window-text colour, 12 points, no style.
void resetLook(QWidget* field);

}  // namespace forms
