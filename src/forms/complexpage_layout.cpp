// The controls of the complex tag page: six complex fields with their selector boxes and the
// order row, the colour mixer, the styles, the size row, the generate button and the edit area.

#include "forms/layouts.h"

namespace forms {

using widgets::Font;
using widgets::Kind;
using namespace widgets;  // flags

namespace {

// Describes the complex tag page as constant data: one row per control, plus a list of names for
// the Tab key, both handed out as spans by the two functions at the end. Rows refer to each other
// by name, so a renamed control must also be renamed wherever it is a parent, a buddy or a tab
// order entry. Each panel comes before the rows that name it as parent, and geometry counts from
// that parent: Edit20 at 131, 13 in Panel9 at 376, 34 lies at 507, 47 on TabSheet3. Field numbers
// 11 to 17 must stay unique, because EditCommands keys its fields by number.
constexpr ControlSpec kComplexPage[] = {
    {.kind = Kind::Bevel, .name = "Bevel1", .parent = "TabSheet3", .geometry = {0, 0, 657, 185},
     .flags = Lowered},

    // The complex fields, then the order row, then the selector boxes: the selection is
    // collected by going through the panel's children in this order.
    {.kind = Kind::Panel, .name = "OyaPanel", .parent = "TabSheet3", .geometry = {0, 0, 373, 183},
     .flags = Lowered},
    {.kind = Kind::Edit, .name = "moji1", .parent = "OyaPanel", .geometry = {8, 18, 65, 57},
     .fieldNumber = 11, .font = Font::PGothic16, .flags = TabStop,
     .spokenName = QT_TRANSLATE_NOOP("forms::ComplexPage", "文字 1")},
    {.kind = Kind::Edit, .name = "moji2", .parent = "OyaPanel", .geometry = {80, 18, 65, 57},
     .fieldNumber = 12, .font = Font::PGothic16, .flags = TabStop,
     .spokenName = QT_TRANSLATE_NOOP("forms::ComplexPage", "文字 2")},
    {.kind = Kind::Edit, .name = "moji3", .parent = "OyaPanel", .geometry = {152, 18, 65, 57},
     .fieldNumber = 13, .font = Font::PGothic16, .flags = TabStop,
     .spokenName = QT_TRANSLATE_NOOP("forms::ComplexPage", "文字 3")},
    {.kind = Kind::Edit, .name = "moji4", .parent = "OyaPanel", .geometry = {224, 18, 65, 57},
     .fieldNumber = 14, .font = Font::PGothic16, .flags = TabStop,
     .spokenName = QT_TRANSLATE_NOOP("forms::ComplexPage", "文字 4")},
    {.kind = Kind::Edit, .name = "moji5", .parent = "OyaPanel", .geometry = {296, 18, 65, 57},
     .fieldNumber = 15, .font = Font::PGothic16, .flags = TabStop,
     .spokenName = QT_TRANSLATE_NOOP("forms::ComplexPage", "文字 5")},
    {.kind = Kind::Edit, .name = "moji6", .parent = "OyaPanel", .geometry = {8, 94, 353, 51},
     .fieldNumber = 16, .font = Font::PGothic16, .flags = TabStop,
     .spokenName = QT_TRANSLATE_NOOP("forms::ComplexPage", "文字 6")},
    {.kind = Kind::Panel, .name = "Panel12", .parent = "OyaPanel", .geometry = {8, 148, 353, 30},
     .flags = Raised},
    // The copy order button: its caption and hint are those of its state, set by the page.
    {.kind = Kind::Button, .name = "CheckStart", .parent = "Panel12", .geometry = {4, 3, 113, 24}},
    // The copy order: selectable and copyable, never edited by hand.
    {.kind = Kind::Edit, .name = "CheckStatus", .parent = "Panel12", .geometry = {120, 5, 228, 20},
     .flags = ReadOnly, .spokenName = QT_TRANSLATE_NOOP("forms::ComplexPage", "コピー順")},
    {.kind = Kind::Check, .name = "Box1", .parent = "OyaPanel", .geometry = {8, 2, 57, 17},
     .text = "Box 1"},
    {.kind = Kind::Check, .name = "Box2", .parent = "OyaPanel", .geometry = {80, 2, 57, 17},
     .text = "Box 2"},
    {.kind = Kind::Check, .name = "Box3", .parent = "OyaPanel", .geometry = {152, 2, 57, 17},
     .text = "Box 3"},
    {.kind = Kind::Check, .name = "Box4", .parent = "OyaPanel", .geometry = {224, 2, 57, 17},
     .text = "Box 4"},
    {.kind = Kind::Check, .name = "Box5", .parent = "OyaPanel", .geometry = {296, 2, 57, 17},
     .text = "Box 5"},
    {.kind = Kind::Check, .name = "Box6", .parent = "OyaPanel", .geometry = {8, 78, 57, 17},
     .text = "Box 6"},

    {.kind = Kind::Panel, .name = "Panel8", .parent = "TabSheet3", .geometry = {392, 5, 241, 24},
     .text = QT_TRANSLATE_NOOP("forms::ComplexPage", "左の欄でチェックされた項目を変更します"), .hint = QT_TRANSLATE_NOOP("forms::ComplexPage", "２つ以上ﾁｪｯｸされている場合は同じ属性になってしまうので注意してください。"),
     .font = Font::PGothic12, .flags = Raised},

    // The colour mixer: red, green and blue, each a bar and its number.
    {.kind = Kind::Panel, .name = "Panel9", .parent = "TabSheet3", .geometry = {376, 34, 174, 114},
     .flags = Lowered},
    {.kind = Kind::Label, .name = "Label2", .parent = "Panel9", .geometry = {8, 19, 13, 16},
     .text = "R", .font = Font::PGothic13, .flags = Bold | AlignLeft, .color = 0xFF0000},
    {.kind = Kind::Label, .name = "Label3", .parent = "Panel9", .geometry = {8, 51, 13, 16},
     .text = "G", .font = Font::PGothic13, .flags = Bold | AlignLeft, .color = 0x008000},
    {.kind = Kind::Label, .name = "Label4", .parent = "Panel9", .geometry = {8, 83, 13, 16},
     .text = "B", .font = Font::PGothic13, .flags = Bold | AlignLeft, .color = 0x0000FF},
    {.kind = Kind::TrackBar, .name = "TrackBar1", .parent = "Panel9", .geometry = {21, 11, 105, 33},
     .spokenName = QT_TRANSLATE_NOOP("forms::ComplexPage", "赤")},
    {.kind = Kind::TrackBar, .name = "TrackBar2", .parent = "Panel9", .geometry = {21, 43, 105, 33},
     .spokenName = QT_TRANSLATE_NOOP("forms::ComplexPage", "緑")},
    {.kind = Kind::TrackBar, .name = "TrackBar3", .parent = "Panel9", .geometry = {21, 75, 105, 33},
     .spokenName = QT_TRANSLATE_NOOP("forms::ComplexPage", "青")},
    {.kind = Kind::Edit, .name = "Edit20", .parent = "Panel9", .geometry = {131, 13, 33, 20},
     .text = "0", .spokenName = QT_TRANSLATE_NOOP("forms::ComplexPage", "赤の値")},
    {.kind = Kind::Edit, .name = "Edit21", .parent = "Panel9", .geometry = {131, 45, 33, 20},
     .text = "0", .spokenName = QT_TRANSLATE_NOOP("forms::ComplexPage", "緑の値")},
    {.kind = Kind::Edit, .name = "Edit22", .parent = "Panel9", .geometry = {131, 77, 33, 20},
     .text = "0", .spokenName = QT_TRANSLATE_NOOP("forms::ComplexPage", "青の値")},

    // The styles, applied by the button.
    {.kind = Kind::Panel, .name = "Panel7", .parent = "TabSheet3", .geometry = {553, 34, 97, 114},
     .flags = Lowered},
    {.kind = Kind::Check, .name = "CheckBox19", .parent = "Panel7", .geometry = {8, 8, 65, 17},
     .text = QT_TRANSLATE_NOOP("forms::ComplexPage", "太字")},
    {.kind = Kind::Check, .name = "CheckBox20", .parent = "Panel7", .geometry = {8, 24, 57, 17},
     .text = QT_TRANSLATE_NOOP("forms::ComplexPage", "斜体")},
    {.kind = Kind::Check, .name = "CheckBox21", .parent = "Panel7", .geometry = {8, 40, 73, 17},
     .text = QT_TRANSLATE_NOOP("forms::ComplexPage", "ｱﾝﾀﾞｰﾗｲﾝ"),
     .fullCaption = QT_TRANSLATE_NOOP3("forms::ComplexPage", "ｱﾝﾀﾞｰﾗｲﾝ", "full caption")},
    {.kind = Kind::Check, .name = "CheckBox22", .parent = "Panel7", .geometry = {8, 56, 73, 17},
     .text = QT_TRANSLATE_NOOP("forms::ComplexPage", "字消し線"),
     .fullCaption = QT_TRANSLATE_NOOP3("forms::ComplexPage", "字消し線", "full caption")},
    {.kind = Kind::Button, .name = "Button10", .parent = "Panel7", .geometry = {8, 81, 81, 25},
     .text = QT_TRANSLATE_NOOP("forms::ComplexPage", "スタイル更新"), .hint = QT_TRANSLATE_NOOP("forms::ComplexPage", "現在選ばれているチェックボックスを有効にします。")},

    // The size row.
    {.kind = Kind::Panel, .name = "Panel10", .parent = "TabSheet3", .geometry = {376, 153, 273, 29},
     .flags = Lowered},
    {.kind = Kind::Label, .name = "Label5", .parent = "Panel10", .geometry = {56, 7, 53, 12},
     .text = QT_TRANSLATE_NOOP("forms::ComplexPage", "文字サイズ"), .flags = AlignLeft, .buddy = "ComboBox5"},
    {.kind = Kind::Combo, .name = "ComboBox5", .parent = "Panel10", .geometry = {128, 4, 89, 20},
     .text = kNormalSize, .items = kSizeItems},

    {.kind = Kind::Button, .name = "Button11", .parent = "TabSheet3",
     .geometry = {160, 180, 321, 33}, .text = QT_TRANSLATE_NOOP("forms::ComplexPage", "チェックされた項目のタグ生成＆クリップボードにコピー"),
     .hint = QT_TRANSLATE_NOOP("forms::ComplexPage", "上のエリアで作ったタグのうち、チェックされているものがクリップボードにコピーされます。"), .font = Font::PGothic12,
     .flags = Bold | TabStop},

    // The edit area.
    {.kind = Kind::Panel, .name = "Panel11", .parent = "TabSheet3", .geometry = {8, 184, 89, 33},
     .text = QT_TRANSLATE_NOOP("forms::ComplexPage", "編集エリア"), .hint = QT_TRANSLATE_NOOP("forms::ComplexPage", "このエリアで貼り付ける文章をまとめてください。"), .flags = Lowered,
     .buddy = "Memo1"},
    {.kind = Kind::Memo, .name = "Memo1", .parent = "TabSheet3", .geometry = {8, 216, 641, 241},
     .fieldNumber = 17, .font = Font::PGothic16, .flags = VScroll | HScroll},
};

// The order is given by name because it differs from the order of the rows: Button11 stands after
// the six fields in the table but comes first here, so that Tab goes from it to moji1 and on to
// moji6. The seven names are exactly the rows that carry the TabStop flag; a control added to one
// place should be added to the other. The compiler does not compare these strings with the row
// names, so a misspelt or outdated entry still builds. Moving a row in the table leaves this list
// as it is.
constexpr const char* kComplexTabOrder[] = {
    "Button11", "moji1", "moji2", "moji3", "moji4", "moji5", "moji6",
};

}  // namespace

// The table has internal linkage, so this function is how code outside this source file gets at
// it. The span points straight at the array and copies nothing; since the array has static
// storage, the span stays valid until the program ends and may be kept. Its length comes from the
// array type, so a row can be added or removed without a count to update. The rows come in the
// order written, which matters to whoever builds the page: parents come before their children, and
// the selector boxes keep their order from Box1 to Box6.
std::span<const ControlSpec> complexPageLayout() { return kComplexPage; }
// This hands out names, not controls, so each entry still has to be matched to a control made from
// the rows of complexPageLayout, and the controls must exist before the order can be applied. The
// second const in the element type keeps callers from replacing an entry, as the first keeps them
// from changing its characters. As with the rows, the span refers to static data and takes its
// length from the array, so a new name needs no other change here.
std::span<const char* const> complexPageTabOrder() { return kComplexTabOrder; }

}  // namespace forms
