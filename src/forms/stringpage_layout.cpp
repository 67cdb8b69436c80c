// The controls of the string tag page: three string slots, each in its group box, and the
// output area below them.

#include "forms/layouts.h"

#include <vector>

namespace forms {

using widgets::Font;
using widgets::Kind;
using namespace widgets;  // flags

namespace {

constexpr const char* kColorHint = QT_TRANSLATE_NOOP("forms::StringPage", "このボタンを押して、文字色を選んでください。");
constexpr const char* kSizeHint = QT_TRANSLATE_NOOP("forms::StringPage", "文字サイズを選んでください。");
constexpr const char* kStyleHint = QT_TRANSLATE_NOOP("forms::StringPage", "現在選ばれているチェックボックスを有効にします。");

constexpr StringSlotLayout kSlots[] = {
    {.group = "GroupBox1", .caption = QT_TRANSLATE_NOOP("forms::StringPage", "文字列１"), .top = 8, .text = "MemoEdit1", .fieldNumber = 1,
     .colorButton = "Button1", .sizePanel = "Panel18", .sizeLabel = "Label14",
     .sizeCombo = "ComboBox1", .stylePanel = "Panel1", .stylePanelGeometry = {488, 13, 145, 92},
     .styleBoxes = {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"}, .styleButton = "Button7"},
    {.group = "GroupBox2", .caption = QT_TRANSLATE_NOOP("forms::StringPage", "文字列２"), .top = 128, .text = "MemoEdit2", .fieldNumber = 2,
     .colorButton = "Button2", .sizePanel = "Panel19", .sizeLabel = "Label15",
     .sizeCombo = "ComboBox2", .stylePanel = "Panel2", .stylePanelGeometry = {488, 14, 145, 91},
     .styleBoxes = {"CheckBox5", "CheckBox6", "CheckBox7", "CheckBox8"}, .styleButton = "Button8"},
    {.group = "GroupBox3", .caption = QT_TRANSLATE_NOOP("forms::StringPage", "文字列３"), .top = 248, .text = "MemoEdit3", .fieldNumber = 3,
     .colorButton = "Button3", .sizePanel = "Panel20", .sizeLabel = "Label16",
     .sizeCombo = "ComboBox3", .stylePanel = "Panel3", .stylePanelGeometry = {488, 13, 145, 92},
     .styleBoxes = {"CheckBox9", "CheckBox10", "CheckBox11", "CheckBox12"},
     .styleButton = "Button9"},
};

struct StyleBox {
    const char* caption;
    QRect geometry;
    widgets::SourceText fullCaption = {};
};
constexpr StyleBox kStyleBoxes[4] = {
    {QT_TRANSLATE_NOOP("forms::StringPage", "太字"), {8, 8, 65, 17}},
    {QT_TRANSLATE_NOOP("forms::StringPage", "斜体"), {8, 32, 57, 17}},
    {QT_TRANSLATE_NOOP("forms::StringPage", "ｱﾝﾀﾞｰﾗｲﾝ"), {64, 8, 73, 17},
     QT_TRANSLATE_NOOP3("forms::StringPage", "ｱﾝﾀﾞｰﾗｲﾝ", "full caption")},
    {QT_TRANSLATE_NOOP("forms::StringPage", "字消し線"), {64, 32, 73, 17},
     QT_TRANSLATE_NOOP3("forms::StringPage", "字消し線", "full caption")},
};

// One slot's controls. Buttons, check boxes and combo boxes are not tab stops here; the slot
// text fields are.
void addSlot(std::vector<ControlSpec>& page, const StringSlotLayout& slot)
{
    page.insert(page.end(), {
        {.kind = Kind::GroupBox, .name = slot.group, .parent = "TabSheet1",
         .geometry = {8, slot.top, 641, 113}, .text = slot.caption, .font = Font::UIGothic12},
        {.kind = Kind::Edit, .name = slot.text, .parent = slot.group, .geometry = {16, 16, 457, 57},
         .fieldNumber = slot.fieldNumber, .font = Font::PGothic16, .flags = TabStop},
        {.kind = Kind::Button, .name = slot.colorButton, .parent = slot.group,
         .geometry = {216, 80, 75, 25}, .text = QT_TRANSLATE_NOOP("forms::StringPage", "文字色"), .hint = kColorHint},
        {.kind = Kind::Panel, .name = slot.sizePanel, .parent = slot.group,
         .geometry = {304, 77, 169, 30}, .flags = Raised},
        {.kind = Kind::Label, .name = slot.sizeLabel, .parent = slot.sizePanel,
         .geometry = {16, 9, 53, 12}, .text = QT_TRANSLATE_NOOP("forms::StringPage", "文字サイズ"), .flags = AlignLeft,
         .buddy = slot.sizeCombo},
        {.kind = Kind::Combo, .name = slot.sizeCombo, .parent = slot.sizePanel,
         .geometry = {80, 5, 81, 20}, .text = kNormalSize, .hint = kSizeHint, .items = kSizeItems},
        {.kind = Kind::Panel, .name = slot.stylePanel, .parent = slot.group,
         .geometry = slot.stylePanelGeometry, .flags = Raised},
    });
    for (std::size_t i = 0; i < 4; ++i)
        page.push_back({.kind = Kind::Check, .name = slot.styleBoxes[i], .parent = slot.stylePanel,
                        .geometry = kStyleBoxes[i].geometry, .text = kStyleBoxes[i].caption,
                        .fullCaption = kStyleBoxes[i].fullCaption});
    page.insert(page.end(), {
        {.kind = Kind::Button, .name = slot.styleButton, .parent = slot.stylePanel,
         .geometry = {32, 61, 89, 25}, .text = QT_TRANSLATE_NOOP("forms::StringPage", "スタイル更新"), .hint = kStyleHint},
    });
}

constexpr ControlSpec kOutputArea[] = {
    // The output area: the slot chooser, the append, copy and clear buttons, the output tag.
    {.kind = Kind::Panel, .name = "Panel4", .parent = "TabSheet1", .geometry = {8, 368, 641, 89},
     .flags = Lowered},
    {.kind = Kind::Panel, .name = "Panel5", .parent = "Panel4", .geometry = {8, 5, 281, 41},
     .flags = Raised},
    {.kind = Kind::Combo, .name = "ComboBox4", .parent = "Panel5", .geometry = {16, 10, 81, 20},
     .text = QT_TRANSLATE_NOOP("forms::StringPage", "文字列１"), .hint = QT_TRANSLATE_NOOP("forms::StringPage", "上で作ったタグの中から、次に吐き出す文字列を選んでください。"),
     .items = QT_TRANSLATE_NOOP("forms::StringPage", "文字列１\n文字列２\n文字列３"), .spokenName = QT_TRANSLATE_NOOP("forms::StringPage", "次に追加する文字列")},
    {.kind = Kind::Button, .name = "Button4", .parent = "Panel5", .geometry = {104, 8, 161, 25},
     .text = QT_TRANSLATE_NOOP("forms::StringPage", "←吐き出しタグに追加"),
     .hint = QT_TRANSLATE_NOOP("forms::StringPage", "上で作った文字列タグを好きな順に\"吐き出しタグ\"に追加して行けます。")},
    {.kind = Kind::Button, .name = "Button5", .parent = "Panel4", .geometry = {336, 16, 193, 25},
     .text = QT_TRANSLATE_NOOP("forms::StringPage", "吐き出しﾀｸﾞをｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ"),
     .hint = QT_TRANSLATE_NOOP("forms::StringPage", "吐き出しタグをクリップボードにコピーします。後は掲示板にでもペーストしてください。")},
    {.kind = Kind::Button, .name = "Button6", .parent = "Panel4", .geometry = {536, 16, 75, 25},
     .text = QT_TRANSLATE_NOOP("forms::StringPage", "クリア"), .hint = QT_TRANSLATE_NOOP("forms::StringPage", "吐き出しタグをいったんクリアします。")},
    {.kind = Kind::Panel, .name = "Panel6", .parent = "Panel4", .geometry = {8, 48, 625, 33},
     .flags = Raised},
    {.kind = Kind::Label, .name = "Label1", .parent = "Panel6", .geometry = {6, 8, 73, 17},
     .text = QT_TRANSLATE_NOOP("forms::StringPage", "吐き出しタグ"), .font = Font::PGothic12, .flags = Bold, .color = 0x000000, .buddy = "Edit1"},
    {.kind = Kind::Memo, .name = "Edit1", .parent = "Panel6", .geometry = {82, 6, 535, 20},
     .hint = QT_TRANSLATE_NOOP("forms::StringPage", "掲示板で使えるように生成されたタグはここに書き出されます。"), .fieldNumber = 4,
     .font = Font::PGothic12, .flags = OneLine},
};

constexpr const char* kStringPageTabOrder[] = {"MemoEdit1", "MemoEdit2", "MemoEdit3"};

}  // namespace

std::span<const StringSlotLayout> stringSlots() { return kSlots; }

std::span<const ControlSpec> stringPageLayout()
{
    static const std::vector<ControlSpec> page = [] {
        std::vector<ControlSpec> controls;
        for (const StringSlotLayout& slot : kSlots)
            addSlot(controls, slot);
        controls.insert(controls.end(), std::begin(kOutputArea), std::end(kOutputArea));
        return controls;
    }();
    return page;
}

std::span<const char* const> stringPageTabOrder() { return kStringPageTabOrder; }

}  // namespace forms
