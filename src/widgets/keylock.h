#pragma once

class QComboBox;

namespace widgets {

// The keyboard lock of the size combos and the slot chooser: no key typed into the combo,
// its edit part or its open list changes its text or its choice, and no text of an input
// method either. Only Tab and Backtab (to leave the combo) and Esc in the open list (to close
// it) pass. Choices are made with the mouse; a text can still be pasted through the edit
// part's context menu.
void lockComboKeyboard(QComboBox* combo);

}  // namespace widgets
