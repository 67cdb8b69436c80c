// The main window's own part: the hidden tag pieces, the page control that the pages go
// into, and the hidden page control whose pages hold the pages' working fields.

#include "forms/layouts.h"

namespace forms {

using widgets::Font;
using widgets::Kind;
using namespace widgets;  // flags

namespace {

constexpr ControlSpec kConstants[] = {
    {.kind = Kind::Label, .name = "FontTag_Start", .parent = "Form1Client",
     .geometry = {771, 16, 30, 12}, .text = "<font ", .flags = Hidden},
    {.kind = Kind::Label, .name = "FontTag_end", .parent = "Form1Client",
     .geometry = {819, 16, 38, 12}, .text = "</font>", .flags = Hidden},
    {.kind = Kind::Label, .name = "br_tag_label", .parent = "Form1Client",
     .geometry = {704, 16, 22, 12}, .text = "<br>", .flags = Hidden},
};

constexpr ControlSpec kPageControl[] = {
    {.kind = Kind::PageControl, .name = "PageControl1", .parent = "Form1Client",
     .geometry = {0, 0, 665, 488}, .font = Font::UIGothic12},
};

// Every working field is hidden with its page control: the user never sees or focuses one.
constexpr ControlSpec kWorkingPages[] = {
    {.kind = Kind::PageControl, .name = "PageControl2", .parent = "Form1Client",
     .geometry = {680, 48, 361, 577}, .flags = Hidden},
    {.kind = Kind::Page, .name = "TabSheet4", .parent = "PageControl2", .text = "文字タグ用"},
    {.kind = Kind::Page, .name = "TabSheet5", .parent = "PageControl2", .text = "リンクタグ用"},
    {.kind = Kind::Page, .name = "TabSheet6", .parent = "PageControl2", .text = "複雑なタグ用"},
};

}  // namespace

std::span<const ControlSpec> constantsLayout() { return kConstants; }
std::span<const ControlSpec> pageControlLayout() { return kPageControl; }
std::span<const ControlSpec> workingPagesLayout() { return kWorkingPages; }

}  // namespace forms
