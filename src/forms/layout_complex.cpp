// The controls of the complex tag page: six complex fields with their selector boxes and the
// order row, the colour mixer, the styles, the size row, the generate button and the edit area.

#include "forms/layouts.h"

namespace forms {

using platform::Font;
using platform::Kind;
using namespace platform;  // flags

namespace {

constexpr ControlSpec kComplexPage[] = {
    {Kind::Bevel, "Bevel1", "TabSheet3", {0, 0, 657, 185}, "", "", 0, Font::Inherit, Lowered},

    // The complex fields, then the order row, then the selector boxes: the selection is
    // collected by going through the panel's children in this order.
    {Kind::Panel, "OyaPanel", "TabSheet3", {0, 0, 373, 183}, "", "", 0, Font::Inherit, Lowered},
    {Kind::Edit, "moji1", "OyaPanel", {8, 18, 65, 57}, "", "", 11, Font::PGothic16, TabStop},
    {Kind::Edit, "moji2", "OyaPanel", {80, 18, 65, 57}, "", "", 12, Font::PGothic16, TabStop},
    {Kind::Edit, "moji3", "OyaPanel", {152, 18, 65, 57}, "", "", 13, Font::PGothic16, TabStop},
    {Kind::Edit, "moji4", "OyaPanel", {224, 18, 65, 57}, "", "", 14, Font::PGothic16, TabStop},
    {Kind::Edit, "moji5", "OyaPanel", {296, 18, 65, 57}, "", "", 15, Font::PGothic16, TabStop},
    {Kind::Edit, "moji6", "OyaPanel", {8, 94, 353, 51}, "", "", 16, Font::PGothic16, TabStop},
    {Kind::Panel, "Panel12", "OyaPanel", {8, 148, 353, 30}, "", "", 0, Font::Inherit, Raised},
    {Kind::Button, "CheckStart", "Panel12", {4, 3, 113, 24}, "ｺﾋﾟｰ順指定開始",
     "ココを押してからﾁｪｯｸﾎﾞｯｸｽをｺﾋﾟｰ順に押してください。"},
    // The copy order: selectable and copyable, never edited by hand.
    {Kind::Edit, "CheckStatus", "Panel12", {120, 5, 228, 20}, "", "", 0, Font::Inherit, ReadOnly},
    {Kind::Check, "Box1", "OyaPanel", {8, 2, 57, 17}, "Box 1"},
    {Kind::Check, "Box2", "OyaPanel", {80, 2, 57, 17}, "Box 2"},
    {Kind::Check, "Box3", "OyaPanel", {152, 2, 57, 17}, "Box 3"},
    {Kind::Check, "Box4", "OyaPanel", {224, 2, 57, 17}, "Box 4"},
    {Kind::Check, "Box5", "OyaPanel", {296, 2, 57, 17}, "Box 5"},
    {Kind::Check, "Box6", "OyaPanel", {8, 78, 57, 17}, "Box 6"},

    {Kind::Panel, "Panel8", "TabSheet3", {392, 5, 241, 24}, "左の欄でチェックされた項目を変更します",
     "２つ以上ﾁｪｯｸされている場合は同じ属性になってしまうので注意してください。", 0, Font::PGothic12,
     Raised},

    // The colour mixer: red, green and blue, each a bar and its number.
    {Kind::Panel, "Panel9", "TabSheet3", {376, 34, 174, 114}, "", "", 0, Font::Inherit, Lowered},
    {Kind::Label, "Label2", "Panel9", {8, 19, 13, 16}, "R", "", 0, Font::PGothic13, Bold | AlignLeft, nullptr, 0xFF0000},
    {Kind::Label, "Label3", "Panel9", {8, 51, 13, 16}, "G", "", 0, Font::PGothic13, Bold | AlignLeft, nullptr, 0x008000},
    {Kind::Label, "Label4", "Panel9", {8, 83, 13, 16}, "B", "", 0, Font::PGothic13, Bold | AlignLeft, nullptr, 0x0000FF},
    {Kind::TrackBar, "TrackBar1", "Panel9", {21, 11, 105, 33}},
    {Kind::TrackBar, "TrackBar2", "Panel9", {21, 43, 105, 33}},
    {Kind::TrackBar, "TrackBar3", "Panel9", {21, 75, 105, 33}},
    {Kind::Edit, "Edit20", "Panel9", {131, 13, 33, 20}, "0"},
    {Kind::Edit, "Edit21", "Panel9", {131, 45, 33, 20}, "0"},
    {Kind::Edit, "Edit22", "Panel9", {131, 77, 33, 20}, "0"},

    // The styles, applied by the button.
    {Kind::Panel, "Panel7", "TabSheet3", {553, 34, 97, 114}, "", "", 0, Font::Inherit, Lowered},
    {Kind::Check, "CheckBox19", "Panel7", {8, 8, 65, 17}, "太字"},
    {Kind::Check, "CheckBox20", "Panel7", {8, 24, 57, 17}, "斜体"},
    {Kind::Check, "CheckBox21", "Panel7", {8, 40, 73, 17}, "ｱﾝﾀﾞｰﾗｲﾝ"},
    {Kind::Check, "CheckBox22", "Panel7", {8, 56, 73, 17}, "字消し線"},
    {Kind::Button, "Button10", "Panel7", {8, 81, 81, 25}, "スタイル更新",
     "現在選ばれているチェックボックスを有効にします。"},

    // The size row.
    {Kind::Panel, "Panel10", "TabSheet3", {376, 153, 273, 29}, "", "", 0, Font::Inherit, Lowered},
    {Kind::Label, "Label5", "Panel10", {56, 7, 53, 12}, "文字サイズ", "", 0, Font::Inherit, AlignLeft},
    {Kind::Combo, "ComboBox5", "Panel10", {128, 4, 89, 20}, "12", "", 0, Font::Inherit, 0,
     "7\n9\n12\n14\n18\n24\n36"},

    {Kind::Button, "Button11", "TabSheet3", {160, 180, 321, 33},
     "チェックされた項目のタグ生成＆クリップボードにコピー",
     "上のエリアで作ったタグのうち、チェックされているものがクリップボードにコピーされます。", 0,
     Font::PGothic12, Bold | TabStop},

    // The edit area.
    {Kind::Panel, "Panel11", "TabSheet3", {8, 184, 89, 33}, "編集エリア",
     "このエリアで貼り付ける文章をまとめてください。", 0, Font::Inherit, Lowered},
    {Kind::Memo, "Memo1", "TabSheet3", {8, 216, 641, 241}, "", "", 17, Font::PGothic16,
     VScroll | HScroll},
};

constexpr const char* kComplexTabOrder[] = {
    "Button11", "moji1", "moji2", "moji3", "moji4", "moji5", "moji6",
};

}  // namespace

std::span<const ControlSpec> complexPageLayout() { return kComplexPage; }
std::span<const char* const> complexPageTabOrder() { return kComplexTabOrder; }

}  // namespace forms
