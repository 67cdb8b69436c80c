// The controls of the string tag page: three string slots, each in its group box, and the
// output area below them.

#include "forms/layouts.h"

#include <vector>

namespace forms {

using platform::Font;
using platform::Kind;
using namespace platform;  // flags

namespace {

// One string holds the whole drop-down list, an entry to a line. The combo box starts at "12",
// which should stay one of these entries.
constexpr const char* kSizes = "7\n9\n12\n14\n18\n24\n36";
constexpr const char* kColorHint = "このボタンを押して、文字色を選んでください。";
constexpr const char* kSizeHint = "文字サイズを選んでください。";
constexpr const char* kStyleHint = "現在選ばれているチェックボックスを有効にします。";

// What sets the three string slots apart; every slot has the same controls in the same places.
struct SlotLayout {
    const char* group;
    const char* caption;
    // The boxes are 113 high and start 120 apart, which leaves a gap of 7: the third runs from 248
    // to 361, and Panel4 of the output area starts at 368. A taller slot means moving everything
    // below it.
    int top;
    const char* text;
    // The slots use 1 to 3, Edit1 below them has 4, and the link page's edits go on from 5, so a
    // new number must not repeat one of these.
    int tag;
    const char* colorButton;
    const char* sizePanel;
    const char* sizeLabel;
    const char* sizeCombo;
    const char* stylePanel;
    // Relative to the group box. The second slot's panel starts one pixel lower and is one pixel
    // shorter, so all three end at 105 (13 + 92, 14 + 91).
    QRect stylePanelGeometry;
    // Matched by index with kStyleBoxes, which supplies the caption and place of each box.
    const char* styleBoxes[4];  // bold, italic, underline, strike
    const char* styleButton;
    const char* colorField;  // hidden
    // As the field is hidden, its place may run past the box: in slots 2 and 3 it ends at 104 + 20
    // = 124, though the box is 113 high.
    QRect colorFieldGeometry;
};
// The group captions are repeated as the entries of ComboBox4, in the same order; change both
// together.
constexpr SlotLayout kSlots[] = {
    {"GroupBox1", "文字列１", 8, "MemoEdit1", 1, "Button1", "Panel18", "Label14", "ComboBox1",
     "Panel1", {488, 13, 145, 92}, {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"},
     "Button7", "col1", {72, 88, 121, 20}},
    {"GroupBox2", "文字列２", 128, "MemoEdit2", 2, "Button2", "Panel19", "Label15", "ComboBox2",
     "Panel2", {488, 14, 145, 91}, {"CheckBox5", "CheckBox6", "CheckBox7", "CheckBox8"},
     "Button8", "col2", {120, 104, 121, 20}},
    {"GroupBox3", "文字列３", 248, "MemoEdit3", 3, "Button3", "Panel20", "Label16", "ComboBox3",
     "Panel3", {488, 13, 145, 92}, {"CheckBox9", "CheckBox10", "CheckBox11", "CheckBox12"},
     "Button9", "col3", {136, 104, 121, 20}},
};

struct StyleBox {
    const char* caption;
    QRect geometry;
};
// The order runs down the left column, then down the right, and has to stay that of
// SlotLayout::styleBoxes.
constexpr StyleBox kStyleBoxes[4] = {
    {"太字", {8, 8, 65, 17}},
    {"斜体", {8, 32, 57, 17}},
    {"ｱﾝﾀﾞｰﾗｲﾝ", {64, 8, 73, 17}},
    {"字消し線", {64, 32, 73, 17}},
};

// One slot's controls. Buttons, check boxes and combo boxes are not tab stops here; the slot
// text fields are.
void addSlot(std::vector<ControlSpec>& page, const SlotLayout& slot)
{
    // Each control names its parent and is placed relative to it, so moving a group box or panel
    // takes its contents along. Parents are listed before their children.
    page.insert(page.end(), {
        {Kind::GroupBox, slot.group, "TabSheet1", {8, slot.top, 641, 113}, slot.caption, "", 0, Font::UIGothic12},
        {Kind::Edit, slot.text, slot.group, {16, 16, 457, 57}, "", "", slot.tag, Font::PGothic16, TabStop},
        {Kind::Button, slot.colorButton, slot.group, {216, 80, 75, 25}, "文字色", kColorHint},
        {Kind::Panel, slot.sizePanel, slot.group, {304, 77, 169, 30}, "", "", 0, Font::Inherit, Raised},
        {Kind::Label, slot.sizeLabel, slot.sizePanel, {16, 9, 53, 12}, "文字サイズ", "", 0, Font::Inherit, AlignLeft},
        {Kind::Combo, slot.sizeCombo, slot.sizePanel, {80, 5, 81, 20}, "12", kSizeHint, 0, Font::Inherit, 0, kSizes},
        {Kind::Panel, slot.stylePanel, slot.group, slot.stylePanelGeometry, "", "", 0, Font::Inherit, Raised},
    });
    // The captions and places are shared by the slots; only the object names and the parent panel
    // differ.
    for (int i = 0; i < 4; ++i)
        page.push_back({Kind::Check, slot.styleBoxes[i], slot.stylePanel, kStyleBoxes[i].geometry,
                        kStyleBoxes[i].caption});
    page.insert(page.end(), {
        {Kind::Button, slot.styleButton, slot.stylePanel, {32, 61, 89, 25}, "スタイル更新", kStyleHint},
        {Kind::Edit, slot.colorField, slot.group, slot.colorFieldGeometry, "", "", 0, Font::Inherit, Hidden},
    });
}

// These controls exist once, so they are a plain table and not part of addSlot. ComboBox4 starts
// on the first of its three entries.
constexpr ControlSpec kOutputArea[] = {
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

// Edit1 is left out here and has no TabStop flag either, unlike the three slot fields.
constexpr const char* kStringPageTabOrder[] = {"MemoEdit1", "MemoEdit2", "MemoEdit3"};

}  // namespace

// The span refers to the static vector, so it stays valid after the call, and later calls return
// the same table.
std::span<const ControlSpec> stringPageLayout()
{
    // Built on the first call only: 13 controls for each of the three slots, then the 9 of the
    // output area, 48 in all.
    static const std::vector<ControlSpec> page = [] {
        std::vector<ControlSpec> controls;
        for (const SlotLayout& slot : kSlots)
            addSlot(controls, slot);
        controls.insert(controls.end(), std::begin(kOutputArea), std::end(kOutputArea));
        return controls;
    }();
    return page;
}
std::span<const char* const> stringPageTabOrder() { return kStringPageTabOrder; }

}  // namespace forms
