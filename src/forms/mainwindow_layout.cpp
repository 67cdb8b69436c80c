// The main window's own part: the page control that the pages go into.

#include "forms/layouts.h"

namespace forms {

using widgets::Font;
using widgets::Kind;

namespace {

constexpr ControlSpec kPageControl[] = {
    {.kind = Kind::PageControl, .name = "PageControl1", .parent = "Form1Client",
     .geometry = {0, 0, 665, 488}, .font = Font::UIGothic12},
};

}  // namespace

std::span<const ControlSpec> pageControlLayout() { return kPageControl; }

}  // namespace forms
