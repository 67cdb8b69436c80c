// The controls of the string tag page: three string slots, each in its group box, and the
// output area below them.

#include "forms/layouts.h"

namespace forms {

using platform::Font;
using platform::Kind;
using namespace platform;  // flags

namespace {

constexpr const char* kSizes = "7\n9\n12\n14\n18\n24\n36";
constexpr const char* kColorHint = "このボタンを押して、文字色を選んでください。";
constexpr const char* kSizeHint = "文字サイズを選んでください。";
constexpr const char* kStyleHint = "現在選ばれているチェックボックスを有効にします。";

// Buttons, check boxes and combo boxes are not tab stops here; the slot text fields are.
constexpr ControlSpec kStringPage[] = {
    {Kind::GroupBox, "GroupBox1", "TabSheet1", {8, 8, 641, 113}, "文字列１", "", 0, Font::UIGothic12},
    {Kind::Edit, "MemoEdit1", "GroupBox1", {16, 16, 457, 57}, "", "", 1, Font::PGothic16, TabStop},
    {Kind::Button, "Button1", "GroupBox1", {216, 80, 75, 25}, "文字色", kColorHint},
    {Kind::Panel, "Panel18", "GroupBox1", {304, 77, 169, 30}, "", "", 0, Font::Inherit, Raised},
    {Kind::Label, "Label14", "Panel18", {16, 9, 53, 12}, "文字サイズ", "", 0, Font::Inherit, AlignLeft},
    {Kind::Combo, "ComboBox1", "Panel18", {80, 5, 81, 20}, "12", kSizeHint, 0, Font::Inherit, 0, kSizes},
    {Kind::Panel, "Panel1", "GroupBox1", {488, 13, 145, 92}, "", "", 0, Font::Inherit, Raised},
    {Kind::Check, "CheckBox1", "Panel1", {8, 8, 65, 17}, "太字"},
    {Kind::Check, "CheckBox2", "Panel1", {8, 32, 57, 17}, "斜体"},
    {Kind::Check, "CheckBox3", "Panel1", {64, 8, 73, 17}, "ｱﾝﾀﾞｰﾗｲﾝ"},
    {Kind::Check, "CheckBox4", "Panel1", {64, 32, 73, 17}, "字消し線"},
    {Kind::Button, "Button7", "Panel1", {32, 61, 89, 25}, "スタイル更新", kStyleHint},
    {Kind::Edit, "col1", "GroupBox1", {72, 88, 121, 20}, "", "", 0, Font::Inherit, Hidden},

    {Kind::GroupBox, "GroupBox2", "TabSheet1", {8, 128, 641, 113}, "文字列２", "", 0, Font::UIGothic12},
    {Kind::Edit, "MemoEdit2", "GroupBox2", {16, 16, 457, 57}, "", "", 2, Font::PGothic16, TabStop},
    {Kind::Button, "Button2", "GroupBox2", {216, 80, 75, 25}, "文字色", kColorHint},
    {Kind::Panel, "Panel19", "GroupBox2", {304, 77, 169, 30}, "", "", 0, Font::Inherit, Raised},
    {Kind::Label, "Label15", "Panel19", {16, 9, 53, 12}, "文字サイズ", "", 0, Font::Inherit, AlignLeft},
    {Kind::Combo, "ComboBox2", "Panel19", {80, 5, 81, 20}, "12", kSizeHint, 0, Font::Inherit, 0, kSizes},
    {Kind::Panel, "Panel2", "GroupBox2", {488, 14, 145, 91}, "", "", 0, Font::Inherit, Raised},
    {Kind::Check, "CheckBox5", "Panel2", {8, 8, 65, 17}, "太字"},
    {Kind::Check, "CheckBox6", "Panel2", {8, 32, 57, 17}, "斜体"},
    {Kind::Check, "CheckBox7", "Panel2", {64, 8, 73, 17}, "ｱﾝﾀﾞｰﾗｲﾝ"},
    {Kind::Check, "CheckBox8", "Panel2", {64, 32, 73, 17}, "字消し線"},
    {Kind::Button, "Button8", "Panel2", {32, 61, 89, 25}, "スタイル更新", kStyleHint},
    {Kind::Edit, "col2", "GroupBox2", {120, 104, 121, 20}, "", "", 0, Font::Inherit, Hidden},

    {Kind::GroupBox, "GroupBox3", "TabSheet1", {8, 248, 641, 113}, "文字列３", "", 0, Font::UIGothic12},
    {Kind::Edit, "MemoEdit3", "GroupBox3", {16, 16, 457, 57}, "", "", 3, Font::PGothic16, TabStop},
    {Kind::Button, "Button3", "GroupBox3", {216, 80, 75, 25}, "文字色", kColorHint},
    {Kind::Panel, "Panel20", "GroupBox3", {304, 77, 169, 30}, "", "", 0, Font::Inherit, Raised},
    {Kind::Label, "Label16", "Panel20", {16, 9, 53, 12}, "文字サイズ", "", 0, Font::Inherit, AlignLeft},
    {Kind::Combo, "ComboBox3", "Panel20", {80, 5, 81, 20}, "12", kSizeHint, 0, Font::Inherit, 0, kSizes},
    {Kind::Panel, "Panel3", "GroupBox3", {488, 13, 145, 92}, "", "", 0, Font::Inherit, Raised},
    {Kind::Check, "CheckBox9", "Panel3", {8, 8, 65, 17}, "太字"},
    {Kind::Check, "CheckBox10", "Panel3", {8, 32, 57, 17}, "斜体"},
    {Kind::Check, "CheckBox11", "Panel3", {64, 8, 73, 17}, "ｱﾝﾀﾞｰﾗｲﾝ"},
    {Kind::Check, "CheckBox12", "Panel3", {64, 32, 73, 17}, "字消し線"},
    {Kind::Button, "Button9", "Panel3", {32, 61, 89, 25}, "スタイル更新", kStyleHint},
    {Kind::Edit, "col3", "GroupBox3", {136, 104, 121, 20}, "", "", 0, Font::Inherit, Hidden},

    // The output area: the slot chooser, the append, copy and clear buttons, the output tag.
    {Kind::Panel, "Panel4", "TabSheet1", {8, 368, 641, 89}, "", "", 0, Font::Inherit, Lowered},
    {Kind::Panel, "Panel5", "Panel4", {8, 5, 281, 41}, "", "", 0, Font::Inherit, Raised},
    {Kind::Combo, "ComboBox4", "Panel5", {16, 10, 81, 20}, "文字列１",
     "上で作ったタグの中から、次に吐き出す文字列を選んでください。", 0, Font::Inherit, 0,
     "文字列１\n文字列２\n文字列３"},
    {Kind::Button, "Button4", "Panel5", {104, 8, 161, 25}, "←吐き出しタグに追加",
     "上で作った文字列タグを好きな順に\"吐き出しタグ\"に追加して行けます。"},
    {Kind::Button, "Button5", "Panel4", {336, 16, 193, 25}, "吐き出しﾀｸﾞをｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ",
     "吐き出しタグをクリップボードにコピーします。後は掲示板にでもペーストしてください。"},
    {Kind::Button, "Button6", "Panel4", {536, 16, 75, 25}, "クリア",
     "吐き出しタグをいったんクリアします。"},
    {Kind::Panel, "Panel6", "Panel4", {8, 48, 625, 33}, "", "", 0, Font::Inherit, Raised},
    {Kind::Label, "Label1", "Panel6", {6, 8, 73, 17}, "吐き出しタグ", "", 0, Font::PGothic12, Bold,
     nullptr, 0x000000},
    {Kind::Edit, "Edit1", "Panel6", {82, 6, 535, 20}, "",
     "掲示板で使えるように生成されたタグはここに書き出されます。", 4, Font::PGothic12},
};

constexpr const char* kStringPageTabOrder[] = {"MemoEdit1", "MemoEdit2", "MemoEdit3"};

}  // namespace

std::span<const ControlSpec> stringPageLayout() { return kStringPage; }
std::span<const char* const> stringPageTabOrder() { return kStringPageTabOrder; }

}  // namespace forms
