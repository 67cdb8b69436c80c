// The controls of the post page: a row of format commands, a row for the source view, the
// history and the copy, a row of the lines' blocks, the post itself (or its source in its place) and its count. The post
// field, a rich-text field, is made by the page in the source field's place.

#include "forms/layouts.h"

namespace forms {

using widgets::Kind;
using namespace widgets;  // flags

namespace {

// As on the other pages the commands are reached by click, and by Tab under full keyboard
// access; Tab goes between the texts.
constexpr ControlSpec kComposePage[] = {
    {.kind = Kind::Button, .name = "ComposeColor", .parent = "ComposePage",
     .geometry = {8, 8, 60, 24}, .text = QT_TRANSLATE_NOOP("forms::ComposePage", "文字色")},
    {.kind = Kind::Label, .name = "ComposeSizeLabel", .parent = "ComposePage",
     .geometry = {74, 12, 60, 16}, .text = QT_TRANSLATE_NOOP("forms::ComposePage", "文字サイズ"), .buddy = "ComposeSize"},
    {.kind = Kind::List, .name = "ComposeSize", .parent = "ComposePage",
     .geometry = {136, 9, 80, 22}},  // the board's sizes
    {.kind = Kind::Button, .name = "ComposeBold", .parent = "ComposePage",
     .geometry = {220, 8, 52, 24}, .text = QT_TRANSLATE_NOOP("forms::ComposePage", "太字"),
     .hint = QT_TRANSLATE_NOOP("forms::ComposePage", "太字 (Ctrl+B)")},
    {.kind = Kind::Button, .name = "ComposeItalic", .parent = "ComposePage",
     .geometry = {276, 8, 52, 24}, .text = QT_TRANSLATE_NOOP("forms::ComposePage", "斜体"),
     .hint = QT_TRANSLATE_NOOP("forms::ComposePage", "斜体 (Ctrl+I)")},
    {.kind = Kind::Button, .name = "ComposeUnderline", .parent = "ComposePage",
     .geometry = {332, 8, 64, 24}, .text = QT_TRANSLATE_NOOP("forms::ComposePage", "下線"),
     .hint = QT_TRANSLATE_NOOP("forms::ComposePage", "下線 (Ctrl+U)")},
    {.kind = Kind::Button, .name = "ComposeStrike", .parent = "ComposePage",
     .geometry = {400, 8, 56, 24}, .text = QT_TRANSLATE_NOOP("forms::ComposePage", "取消線")},
    {.kind = Kind::Button, .name = "ComposeLink", .parent = "ComposePage",
     .geometry = {460, 8, 64, 24}, .text = QT_TRANSLATE_NOOP("forms::ComposePage", "リンク...")},
    {.kind = Kind::Button, .name = "ComposeImage", .parent = "ComposePage",
     .geometry = {528, 8, 60, 24}, .text = QT_TRANSLATE_NOOP("forms::ComposePage", "画像...")},

    {.kind = Kind::Button, .name = "ComposeSource", .parent = "ComposePage",
     .geometry = {8, 38, 60, 24}, .text = QT_TRANSLATE_NOOP("forms::ComposePage", "ソース")},
    {.kind = Kind::Button, .name = "ComposeGradient", .parent = "ComposePage",
     .geometry = {72, 38, 96, 24}, .text = QT_TRANSLATE_NOOP("forms::ComposePage", "グラデーション")},
    {.kind = Kind::Button, .name = "ComposePlainText", .parent = "ComposePage",
     .geometry = {172, 38, 66, 24}, .text = QT_TRANSLATE_NOOP("forms::ComposePage", "書式なし")},
    {.kind = Kind::Label, .name = "ComposeHistoryLabel", .parent = "ComposePage",
     .geometry = {242, 42, 50, 16}, .text = QT_TRANSLATE_NOOP("forms::ComposePage", "履歴"), .buddy = "ComposeHistory"},
    {.kind = Kind::List, .name = "ComposeHistory", .parent = "ComposePage",
     .geometry = {294, 39, 202, 22}},
    {.kind = Kind::Button, .name = "ComposeCopy", .parent = "ComposePage",
     .geometry = {500, 38, 148, 24}, .text = QT_TRANSLATE_NOOP("forms::ComposePage", "クリップボードへコピー")},

    {.kind = Kind::Button, .name = "ComposeQuote", .parent = "ComposePage",
     .geometry = {8, 68, 60, 24}, .text = QT_TRANSLATE_NOOP("forms::ComposePage", "引用")},
    {.kind = Kind::Button, .name = "ComposeCode", .parent = "ComposePage",
     .geometry = {72, 68, 60, 24}, .text = QT_TRANSLATE_NOOP("forms::ComposePage", "コード")},
    {.kind = Kind::Button, .name = "ComposeBulletList", .parent = "ComposePage",
     .geometry = {136, 68, 72, 24}, .text = QT_TRANSLATE_NOOP("forms::ComposePage", "箇条書き")},
    {.kind = Kind::Button, .name = "ComposeNumberList", .parent = "ComposePage",
     .geometry = {212, 68, 72, 24}, .text = QT_TRANSLATE_NOOP("forms::ComposePage", "番号付き")},
    {.kind = Kind::Label, .name = "ComposeAlignLabel", .parent = "ComposePage",
     .geometry = {290, 72, 30, 16}, .text = QT_TRANSLATE_NOOP("forms::ComposePage", "配置"), .buddy = "ComposeAlign"},
    {.kind = Kind::List, .name = "ComposeAlign", .parent = "ComposePage",
     .geometry = {322, 69, 80, 22}, .items = QT_TRANSLATE_NOOP("forms::ComposePage", "左寄せ\n中央\n右寄せ")},
    {.kind = Kind::Button, .name = "ComposeRule", .parent = "ComposePage",
     .geometry = {406, 68, 56, 24}, .text = QT_TRANSLATE_NOOP("forms::ComposePage", "横線"),
     .hint = QT_TRANSLATE_NOOP("forms::ComposePage", "カーソルのある行の後に横線")},

    {.kind = Kind::Memo, .name = "ComposeSourceEdit", .parent = "ComposePage",
     .geometry = {8, 98, 641, 300}, .fieldNumber = 20, .flags = TabStop | VScroll,
     .spokenName = QT_TRANSLATE_NOOP("forms::ComposePage", "投稿文のソース")},
    {.kind = Kind::Label, .name = "ComposeCount", .parent = "ComposePage",
     .geometry = {8, 404, 641, 56}, .flags = AlignLeft | Result},
};

}  // namespace

std::span<const ControlSpec> composePageLayout() { return kComposePage; }

// Where the progress of a long insertion shows: the count's place, which it takes meanwhile.
QRect composeProgressGeometry() { return {8, 404, 641, 22}; }

}  // namespace forms
