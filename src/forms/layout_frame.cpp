// The frame of Form1: the hidden tag constants, the visible page control with its pages,
// and the hidden page control that holds the working fields.

#include "forms/layouts.h"

namespace forms {

using platform::Font;
using platform::Kind;
using namespace platform;  // flags

namespace {

// Pieces of tag text held as the captions of hidden labels. The opening piece ends in a blank and
// has no closing bracket, so attributes can follow it directly; the ">" is the starting text of
// the size fields in kWorkingFields. The values are positional, so the empty texts, the 0 and
// Font::Inherit have to be spelled out to reach the flags in ninth place. Each label carries
// Hidden itself, because its parent Form1Client also holds the visible pages.
constexpr ControlSpec kConstants[] = {
    {Kind::Label, "FontTag_Start", "Form1Client", {771, 16, 30, 12}, "<font ", "", 0, Font::Inherit, Hidden},
    {Kind::Label, "FontTag_end", "Form1Client", {819, 16, 38, 12}, "</font>", "", 0, Font::Inherit, Hidden},
    {Kind::Label, "br_tag_label", "Form1Client", {704, 16, 22, 12}, "<br>", "", 0, Font::Inherit, Hidden},
};

// The page control comes first because the pages name it as their parent. The pages give no
// geometry, only a caption, whose blanks are part of the text. Their names are used from other
// tables: the link controls hang on TabSheet2 and the complex ones on TabSheet3, so renaming a
// page means changing those rows too.
constexpr ControlSpec kPages[] = {
    {Kind::PageControl, "PageControl1", "Form1Client", {0, 0, 665, 488}, "", "", 0, Font::UIGothic12},
    {Kind::Page, "TabSheet1", "PageControl1", {}, " 文字列タグ "},
    {Kind::Page, "TabSheet2", "PageControl1", {}, " リンクタグ "},
    {Kind::Page, "TabSheet3", "PageControl1", {}, " 複雑なタグ "},
};

// Every working field is hidden with its page control: the user never sees or focuses one.
constexpr ControlSpec kWorkingFields[] = {
    {Kind::PageControl, "PageControl2", "Form1Client", {680, 48, 361, 577}, "", "", 0, Font::Inherit, Hidden},
    {Kind::Page, "TabSheet4", "PageControl2", {}, "文字タグ用"},
    {Kind::Page, "TabSheet5", "PageControl2", {}, "リンクタグ用"},
    {Kind::Page, "TabSheet6", "PageControl2", {}, "複雑なタグ用"},

    // The string slots' size and style texts.
    {Kind::Edit, "Edit3", "TabSheet4", {16, 80, 121, 20}, ">"},
    {Kind::Edit, "Edit4", "TabSheet4", {16, 104, 121, 20}},
    {Kind::Edit, "Edit11", "TabSheet4", {16, 128, 121, 20}},
    {Kind::Edit, "Edit6", "TabSheet4", {16, 192, 121, 20}, ">"},
    {Kind::Edit, "Edit7", "TabSheet4", {16, 224, 121, 20}},
    {Kind::Edit, "Edit12", "TabSheet4", {16, 248, 121, 20}},
    {Kind::Edit, "Edit9", "TabSheet4", {16, 320, 121, 20}, ">"},
    {Kind::Edit, "Edit10", "TabSheet4", {16, 344, 121, 20}},
    {Kind::Edit, "Edit13", "TabSheet4", {16, 368, 121, 20}},

    // The link page's results.
    {Kind::Panel, "TextLinkNVPanel", "TabSheet5", {0, 8, 345, 137}},
    {Kind::Edit, "TextLinkRes", "TextLinkNVPanel", {0, 104, 337, 20}},
    {Kind::Panel, "ImageLinkNVPanel", "TabSheet5", {0, 152, 345, 137}},
    {Kind::Edit, "ImageLinkRes", "ImageLinkNVPanel", {0, 104, 337, 20}},
    {Kind::Panel, "MailLinkNVPanel", "TabSheet5", {0, 312, 345, 137}},
    {Kind::Edit, "MailLinkRes", "MailLinkNVPanel", {0, 109, 337, 20}},

    // The complex fields' attribute texts, one family per panel, found by field number.
    {Kind::Panel, "ColorTagPanel", "TabSheet6", {0, 24, 113, 177}},
    {Kind::Label, "ColorPanel", "ColorTagPanel", {4, 4, 101, 16}, "colorTag"},
    {Kind::Edit, "colorTag1", "ColorTagPanel", {4, 24, 101, 20}},
    {Kind::Edit, "colorTag2", "ColorTagPanel", {4, 50, 101, 20}},
    {Kind::Edit, "colorTag3", "ColorTagPanel", {4, 74, 101, 20}},
    {Kind::Edit, "colorTag4", "ColorTagPanel", {4, 98, 101, 20}},
    {Kind::Edit, "colorTag5", "ColorTagPanel", {4, 122, 101, 20}},
    {Kind::Edit, "colorTag6", "ColorTagPanel", {4, 146, 101, 20}},
    {Kind::Panel, "SizePanel", "TabSheet6", {0, 216, 113, 177}},
    {Kind::Label, "Label8", "SizePanel", {5, 4, 100, 16}, "sizeTag"},
    {Kind::Edit, "sizeTag1", "SizePanel", {5, 21, 100, 20}, ">"},
    {Kind::Edit, "sizeTag2", "SizePanel", {5, 45, 100, 20}, ">"},
    {Kind::Edit, "sizeTag3", "SizePanel", {5, 69, 100, 20}, ">"},
    {Kind::Edit, "sizeTag4", "SizePanel", {5, 93, 100, 20}, ">"},
    {Kind::Edit, "sizeTag5", "SizePanel", {5, 117, 100, 20}, ">"},
    {Kind::Edit, "sizeTag6", "SizePanel", {5, 141, 100, 20}, ">"},
    {Kind::Panel, "AstylePanel", "TabSheet6", {120, 24, 105, 177}},
    {Kind::Label, "Label9", "AstylePanel", {5, 4, 92, 16}, "AstyleTag"},
    {Kind::Edit, "AstyleTag1", "AstylePanel", {5, 21, 92, 20}},
    {Kind::Edit, "AstyleTag2", "AstylePanel", {5, 45, 92, 20}},
    {Kind::Edit, "AstyleTag3", "AstylePanel", {5, 69, 92, 20}},
    {Kind::Edit, "AstyleTag4", "AstylePanel", {5, 93, 92, 20}},
    {Kind::Edit, "AstyleTag5", "AstylePanel", {5, 117, 92, 20}},
    {Kind::Edit, "AstyleTag6", "AstylePanel", {5, 141, 92, 20}},
    {Kind::Panel, "BstylePanel", "TabSheet6", {120, 216, 105, 177}},
    {Kind::Label, "Label10", "BstylePanel", {4, 4, 93, 16}, "BstyleTag"},
    {Kind::Edit, "BstyleTag1", "BstylePanel", {4, 21, 93, 20}},
    {Kind::Edit, "BstyleTag2", "BstylePanel", {4, 45, 93, 20}},
    {Kind::Edit, "BstyleTag3", "BstylePanel", {4, 69, 93, 20}},
    {Kind::Edit, "BstyleTag4", "BstylePanel", {4, 93, 93, 20}},
    {Kind::Edit, "BstyleTag5", "BstylePanel", {4, 117, 93, 20}},
    {Kind::Edit, "BstyleTag6", "BstylePanel", {4, 141, 93, 20}},

    // Scratch fields of the complex tag generation.
    {Kind::Memo, "copymemo", "TabSheet6", {240, 264, 89, 105}, "", "", 0, Font::Inherit, VScroll},
    {Kind::Memo, "MemoTemp", "TabSheet6", {8, 416, 201, 57}, "", "", 0, Font::Inherit, VScroll | HScroll},
    {Kind::Edit, "Edit5", "TabSheet6", {16, 496, 257, 20}},
};

}  // namespace

// The span looks straight at the constexpr table, which exists for the whole run, so nothing is
// copied and the result may be kept.
std::span<const ControlSpec> constantsLayout() { return kConstants; }
// These rows have to be turned into controls before those of linkPageLayout and complexPageLayout,
// whose outermost controls name TabSheet2 and TabSheet3 as parents.
std::span<const ControlSpec> pagesLayout() { return kPages; }
// Besides names and places, these rows set the starting texts. Nine size fields begin as ">":
// Edit3, Edit6, Edit9 and sizeTag1 to sizeTag6. That closes a font tag even while no size has been
// chosen, so clearing one of them is not the same as resetting it. Only PageControl2 carries the
// Hidden flag, and whatever is placed under it disappears with it; a field moved to another parent
// would need the flag itself. The endings 1 to 6 of the attribute fields run parallel to moji1 to
// moji6 and Box1 to Box6 on the complex page.
std::span<const ControlSpec> workingFieldsLayout() { return kWorkingFields; }

}  // namespace forms
