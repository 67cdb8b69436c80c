// The controls of the gradient page: the text, the colour stops, the look of the whole text and
// the finished tag with its length and its rendering. Every control is a tab stop, in the order
// of the rows.

#include "forms/layouts.h"

#include <vector>

namespace forms {

using widgets::Font;
using widgets::Kind;
using namespace widgets;  // flags

namespace {

// Rows run from the top group to the bottom one, and the order carries meaning twice over: a group
// box stands before its children, which name it as parent, and Tab follows the entries. Geometry
// counts from the parent's corner, so each group's children start again at small offsets such as
// 16, 22. The groups leave 7 pixels between them: the first ends at 8 + 65 = 73 and the next
// starts at 80. Growing a group means moving those below it. Designated initialisers must keep the
// order of ControlSpec's fields, and QT_TRANSLATE_NOOP only marks a text, leaving the Japanese
// source string in the table.
constexpr ControlSpec kGradientPage[] = {
    {.kind = Kind::GroupBox, .name = "GradTextGroup", .parent = "GradientPage",
     .geometry = {8, 8, 641, 65}, .text = QT_TRANSLATE_NOOP("forms::GradientPage", "グラデーションにする文字列"), .font = Font::UIGothic12},
    {.kind = Kind::Edit, .name = "GradText", .parent = "GradTextGroup",
     .geometry = {16, 22, 609, 32},
     .hint = QT_TRANSLATE_NOOP("forms::GradientPage", "色を付ける文字列です。タグ（<br> など）と文字参照（&hearts; など）はそのまま残ります。"),
     .fieldNumber = 18, .font = Font::PGothic16, .flags = TabStop},

    {.kind = Kind::GroupBox, .name = "GradStopGroup", .parent = "GradientPage",
     .geometry = {8, 80, 641, 125}, .text = QT_TRANSLATE_NOOP("forms::GradientPage", "色（左から右へ）"), .font = Font::UIGothic12},
    // The swatches GradStop1 to GradStop8 are added here from a loop (see gradientPageLayout).
    {.kind = Kind::Button, .name = "GradAddStop", .parent = "GradStopGroup",
     .geometry = {545, 22, 37, 32}, .text = QT_TRANSLATE_NOOP("forms::GradientPage", "＋"), .hint = QT_TRANSLATE_NOOP("forms::GradientPage", "右端の色を写して色を一つ増やします。"), .flags = TabStop},
    {.kind = Kind::Button, .name = "GradRemoveStop", .parent = "GradStopGroup",
     .geometry = {588, 22, 37, 32}, .text = QT_TRANSLATE_NOOP("forms::GradientPage", "－"), .hint = QT_TRANSLATE_NOOP("forms::GradientPage", "右端の色を一つ減らします。"), .flags = TabStop},
    {.kind = Kind::Label, .name = "GradPresetLabel", .parent = "GradStopGroup",
     .geometry = {16, 68, 57, 12}, .text = QT_TRANSLATE_NOOP("forms::GradientPage", "プリセット"), .flags = AlignLeft, .buddy = "GradPreset"},
    {.kind = Kind::List, .name = "GradPreset", .parent = "GradStopGroup",
     .geometry = {80, 64, 161, 22}, .hint = QT_TRANSLATE_NOOP("forms::GradientPage", "決まった色の組み合わせを選びます。"), .flags = TabStop},
    {.kind = Kind::Button, .name = "GradSavePreset", .parent = "GradStopGroup",
     .geometry = {248, 62, 73, 25}, .text = QT_TRANSLATE_NOOP("forms::GradientPage", "保存..."),
     .hint = QT_TRANSLATE_NOOP("forms::GradientPage", "今の色の組み合わせに名前を付けて、プリセットに加えます。"), .flags = TabStop},
    {.kind = Kind::Button, .name = "GradDeletePreset", .parent = "GradStopGroup",
     .geometry = {328, 62, 57, 25}, .text = QT_TRANSLATE_NOOP("forms::GradientPage", "削除"), .hint = QT_TRANSLATE_NOOP("forms::GradientPage", "選んでいる保存したプリセットを消します。"),
     .flags = TabStop},
    {.kind = Kind::Button, .name = "GradImportPalette", .parent = "GradStopGroup",
     .geometry = {400, 62, 81, 25}, .text = QT_TRANSLATE_NOOP("forms::GradientPage", "読み込み..."),
     .hint = QT_TRANSLATE_NOOP("forms::GradientPage", "GIMP パレット（.gpl）の色を読み込みます。GIMP、Inkscape、Krita などで作ったパレットが使えます。"),
     .flags = TabStop},
    {.kind = Kind::Button, .name = "GradExportPalette", .parent = "GradStopGroup",
     .geometry = {488, 62, 81, 25}, .text = QT_TRANSLATE_NOOP("forms::GradientPage", "書き出し..."),
     .hint = QT_TRANSLATE_NOOP("forms::GradientPage", "今の色を GIMP パレット（.gpl）に書き出します。"), .flags = TabStop},
    {.kind = Kind::Label, .name = "GradBlendLabel", .parent = "GradStopGroup",
     .geometry = {16, 98, 57, 12}, .text = QT_TRANSLATE_NOOP("forms::GradientPage", "色の混ぜ方"), .flags = AlignLeft, .buddy = "GradBlend"},
    {.kind = Kind::List, .name = "GradBlend", .parent = "GradStopGroup",
     .geometry = {80, 94, 161, 22},
     .hint = QT_TRANSLATE_NOOP("forms::GradientPage", "色と色の間をどう混ぜるかです。OKLab は明るさがなめらかに変わり、OKLCH は間の色も鮮やかです。"),
     .flags = TabStop, .items = QT_TRANSLATE_NOOP("forms::GradientPage", "RGB\nOKLab（なめらか）\nOKLCH（あざやか）")},

    {.kind = Kind::GroupBox, .name = "GradLookGroup", .parent = "GradientPage",
     .geometry = {8, 212, 641, 81}, .text = QT_TRANSLATE_NOOP("forms::GradientPage", "文字の形"), .font = Font::UIGothic12},
    {.kind = Kind::Label, .name = "GradSizeLabel", .parent = "GradLookGroup",
     .geometry = {16, 26, 53, 12}, .text = QT_TRANSLATE_NOOP("forms::GradientPage", "文字サイズ"), .flags = AlignLeft, .buddy = "GradSize"},
    {.kind = Kind::Combo, .name = "GradSize", .parent = "GradLookGroup",
     .geometry = {80, 22, 81, 20}, .text = kNormalSize, .hint = QT_TRANSLATE_NOOP("forms::GradientPage", "文字サイズを選んでください。"),
     .flags = TabStop, .items = kSizeItems},
    {.kind = Kind::Check, .name = "GradBold", .parent = "GradLookGroup",
     .geometry = {184, 24, 57, 17}, .text = QT_TRANSLATE_NOOP("forms::GradientPage", "太字"), .flags = TabStop},
    {.kind = Kind::Check, .name = "GradItalic", .parent = "GradLookGroup",
     .geometry = {248, 24, 57, 17}, .text = QT_TRANSLATE_NOOP("forms::GradientPage", "斜体"), .flags = TabStop},
    {.kind = Kind::Check, .name = "GradUnderline", .parent = "GradLookGroup",
     .geometry = {312, 24, 81, 17}, .text = QT_TRANSLATE_NOOP("forms::GradientPage", "ｱﾝﾀﾞｰﾗｲﾝ"), .flags = TabStop,
     .fullCaption = QT_TRANSLATE_NOOP3("forms::GradientPage", "ｱﾝﾀﾞｰﾗｲﾝ", "full caption")},
    {.kind = Kind::Check, .name = "GradStrike", .parent = "GradLookGroup",
     .geometry = {400, 24, 81, 17}, .text = QT_TRANSLATE_NOOP("forms::GradientPage", "字消し線"), .flags = TabStop,
     .fullCaption = QT_TRANSLATE_NOOP3("forms::GradientPage", "字消し線", "full caption")},
    {.kind = Kind::Check, .name = "GradSkipBlanks", .parent = "GradLookGroup",
     .geometry = {16, 52, 153, 17}, .text = QT_TRANSLATE_NOOP("forms::GradientPage", "空白には色を付けない"), .flags = Checked | TabStop},
    {.kind = Kind::Label, .name = "GradGroupLabel", .parent = "GradLookGroup",
     .geometry = {176, 54, 69, 12}, .text = QT_TRANSLATE_NOOP("forms::GradientPage", "1色の文字数"), .flags = AlignLeft, .buddy = "GradGroup"},
    {.kind = Kind::SpinBox, .name = "GradGroup", .parent = "GradLookGroup",
     .geometry = {248, 50, 53, 22}, .hint = QT_TRANSLATE_NOOP("forms::GradientPage", "同じ色にする文字の数です。"), .flags = TabStop},
    {.kind = Kind::Label, .name = "GradBudgetLabel", .parent = "GradLookGroup",
     .geometry = {312, 54, 73, 12}, .text = QT_TRANSLATE_NOOP("forms::GradientPage", "上限バイト数"), .flags = AlignLeft, .buddy = "GradBudget"},
    {.kind = Kind::SpinBox, .name = "GradBudget", .parent = "GradLookGroup",
     .geometry = {384, 50, 105, 22},
     .hint = QT_TRANSLATE_NOOP("forms::GradientPage", "掲示板が受け付けるバイト数です。0 なら上限なしです。"), .flags = TabStop},
    {.kind = Kind::Button, .name = "GradFit", .parent = "GradLookGroup",
     .geometry = {496, 48, 129, 25}, .text = QT_TRANSLATE_NOOP("forms::GradientPage", "バイト数に合わせる"),
     .hint = QT_TRANSLATE_NOOP("forms::GradientPage", "上限バイト数に収まるように、1色の文字数を最小限だけ増やします。"), .flags = TabStop},

    {.kind = Kind::GroupBox, .name = "GradOutputGroup", .parent = "GradientPage",
     .geometry = {8, 300, 641, 157}, .text = QT_TRANSLATE_NOOP("forms::GradientPage", "吐き出しタグ"), .font = Font::UIGothic12},
    {.kind = Kind::Edit, .name = "GradOutput", .parent = "GradOutputGroup",
     .geometry = {16, 22, 609, 20},
     .hint = QT_TRANSLATE_NOOP("forms::GradientPage", "掲示板で使えるように生成されたタグはここに書き出されます。"),
     .font = Font::PGothic12, .flags = ReadOnly | TabStop},
    {.kind = Kind::Label, .name = "GradLength", .parent = "GradOutputGroup",
     .geometry = {16, 52, 441, 16}, .flags = AlignLeft | Result},
    {.kind = Kind::Button, .name = "GradCopy", .parent = "GradOutputGroup",
     .geometry = {472, 48, 153, 25}, .text = QT_TRANSLATE_NOOP("forms::GradientPage", "クリップボードへコピー"),
     .hint = QT_TRANSLATE_NOOP("forms::GradientPage", "吐き出しタグをクリップボードにコピーします。後は掲示板にでもペーストしてください。"), .flags = TabStop},
    {.kind = Kind::Panel, .name = "GradPreview", .parent = "GradOutputGroup",
     .geometry = {16, 80, 609, 65}, .font = Font::PGothic16, .flags = Lowered | AlignLeft,
     .spokenName = QT_TRANSLATE_NOOP("forms::GradientPage", "見本")},
};

}  // namespace

// Hands out the table above with eight swatch buttons spliced in, as a span over a vector that
// lives in this function. The vector is built on the first call and stays unchanged until the
// program ends, so a caller may keep the span without owning anything. Later calls return a view
// of the same entries.
std::span<const ControlSpec> gradientPageLayout()
{
    // The lambda is called on the spot, so the vector is complete before it becomes const. Being a
    // function-local static, it is initialised once, even if two threads make the first call
    // together.
    static const std::vector<ControlSpec> page = [] {
        // Spelled out as literals, which last for the whole run; names put together inside the
        // loop would need an owner that outlives the lambda. The loop below indexes this array
        // from 0 to 7, so its length and the loop's bound have to change together.
        static const char* const kStopNames[] = {"GradStop1", "GradStop2", "GradStop3",
                                                 "GradStop4", "GradStop5", "GradStop6",
                                                 "GradStop7", "GradStop8"};
        // A constexpr array cannot grow, so its entries are copied into a vector first. The
        // insertion point, 3, counts the entries that must stay in front: GradTextGroup, GradText
        // and GradStopGroup. An entry added to or taken from that opening run shifts the point,
        // and the swatches would then land before their own group box or after the first button,
        // which changes the Tab order too.
        std::vector<ControlSpec> controls(std::begin(kGradientPage), std::end(kGradientPage));
        // The swatches go in after their group, before the buttons beside them.
        auto at = controls.begin() + 3;
        // Each insert may move the vector's storage and makes the old iterator invalid, so the
        // position is taken afresh from the returned one. The + 1 steps past the new swatch;
        // without it every swatch would go in front of the one before and Tab would run from
        // GradStop8 back to GradStop1. A step of 65 is the width of 57 plus a gap of 8: the first
        // swatch starts at 16, the last at 16 + 65 * 7 = 471 and ends at 528, clear of GradAddStop
        // at 545.
        for (int i = 0; i < 8; ++i)
            at = controls.insert(at, {.kind = Kind::Button, .name = kStopNames[i],
                                      .parent = "GradStopGroup",
                                      .geometry = {16 + 65 * i, 22, 57, 32},
                                      .hint = QT_TRANSLATE_NOOP("forms::GradientPage", "押すと、この色を選び直せます。"), .flags = TabStop}) + 1;
        // Only now does the finished list reach the static above, so no caller sees it half
        // filled.
        return controls;
    }();
    // Converts to a span without copying; it stays valid because the vector is never resized after
    // this.
    return page;
}

}  // namespace forms
