#pragma once
// An input method (the one that types Japanese) reaches a widget through QInputMethodEvent,
// not through key events: a widget that refuses keys still takes its composed and committed
// text, and Qt's read-only and disabled text fields take it too. These guards keep it out.

class QWidget;

namespace widgets {

// The widget never takes input-method text: no composition shows in it, no commit reaches
// it, and it tells the input method that it takes none, so that typed keys come as keys.
void refuseInputMethod(QWidget* widget);

// The text field takes input-method text only while the user may type into it: while it is
// enabled and not read-only.
void refuseInputMethodUnlessEditable(QWidget* field);

}  // namespace widgets
