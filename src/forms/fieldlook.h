#pragma once
// The look of a text field that previews its tag: text colour, size and styles.

#include "tags/post.h"

#include <QColor>

class QWidget;

namespace forms {

// A colour the user chose: it stays whatever the theme.
void setTextColor(QWidget* field, const QColor& color);
// The theme's window-text colour, followed when the theme changes until a colour is chosen.
void useWindowTextColor(QWidget* field);
// The style's bold, italic, underline and strike; its colour and size are left alone.
void setFontStyles(QWidget* field, const tags::Style& style);

// The look a text field has at start: window-text colour, 12 points, no style.
void resetLook(QWidget* field);

}  // namespace forms
