// The controls of the link tag page: three groups (text link, image link, mail link), each
// with a heading panel that lies over its upper edge like a tab.

#include "forms/layouts.h"

namespace forms {

using platform::Font;
using platform::Kind;
using namespace platform;  // flags

namespace {

constexpr const char* kCopyCaption = "生成ﾀｸﾞをｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ";

constexpr ControlSpec kLinkPage[] = {
    // Text link: a text or an image that links to an address.
    {Kind::Panel, "TextLinkPanel", "TabSheet2", {8, 18, 641, 168}, "", "", 0, Font::Inherit, Raised | Bevel3},
    // Only a frame with a caption behind the two radio buttons.
    {Kind::GroupBox, "RadioGroup1", "TextLinkPanel", {16, 27, 609, 75}, "リンク対象", "", 0, Font::PGothic12},
    {Kind::Radio, "RadioButton1", "TextLinkPanel", {32, 48, 145, 17}, "リンクに使う文字列", "", 0, Font::Inherit, Checked | TabStop},
    {Kind::Radio, "RadioButton2", "TextLinkPanel", {32, 75, 161, 17}, "リンクに使う画像のアドレス"},
    {Kind::Edit, "TextLinkEdt1", "TextLinkPanel", {209, 44, 400, 20}, "", "", 5, Font::Inherit, TabStop},
    {Kind::Edit, "TextLinkEdt2", "TextLinkPanel", {209, 72, 400, 20}, "", "", 6, Font::Inherit, TabStop},
    {Kind::Label, "Label6", "TextLinkPanel", {24, 114, 105, 18}, "リンク先のアドレス"},
    {Kind::Edit, "TextLinkEdt3", "TextLinkPanel", {136, 109, 473, 20}, "", "", 7, Font::Inherit, TabStop},
    {Kind::Button, "Button12", "TextLinkPanel", {264, 135, 193, 25}, kCopyCaption},

    // Image link: an image shown by its address.
    {Kind::Panel, "ImageLinkPanel", "TabSheet2", {8, 215, 641, 95}, "", "", 0, Font::Inherit, Raised | Bevel3},
    {Kind::Panel, "Panel17", "ImageLinkPanel", {16, 16, 609, 39}, "", "", 0, Font::Inherit, Lowered},
    {Kind::Label, "Label7", "Panel17", {4, 15, 185, 17}, "画像ファイルの置いてあるアドレス"},
    {Kind::Edit, "ImageLinkEdt", "Panel17", {192, 11, 401, 20}, "", "", 8, Font::Inherit, TabStop},
    {Kind::Button, "Button13", "ImageLinkPanel", {264, 63, 193, 25}, kCopyCaption},

    // Mail link: a text that opens the mailer with an address.
    {Kind::Panel, "MailLinkPanel", "TabSheet2", {8, 339, 641, 121}, "", "", 0, Font::Inherit, Raised | Bevel3},
    {Kind::Panel, "Panel16", "MailLinkPanel", {16, 16, 609, 65}, "", "", 0, Font::Inherit, Lowered},
    {Kind::Label, "Label12", "Panel16", {46, 14, 105, 17}, "リンクに使う文字列"},
    {Kind::Edit, "MailLinkEdt1", "Panel16", {192, 8, 401, 20}, "", "", 9, Font::Inherit, TabStop},
    {Kind::Label, "Label11", "Panel16", {49, 40, 101, 17}, "メールアドレス"},
    {Kind::Edit, "MailLinkEdt2", "Panel16", {192, 36, 401, 20}, "", "", 10, Font::Inherit, TabStop},
    {Kind::Button, "Button14", "MailLinkPanel", {264, 88, 193, 25}, kCopyCaption, "", 3},

    // The headings come last so that they lie on top of the groups' upper edges; the blanks
    // that open their captions leave room for the picture at their left.
    {Kind::Panel, "Panel13", "TabSheet2", {16, 2, 161, 38}, "    ページにとぶリンク", "", 0, Font::UIGothic12, Raised | Bevel2},
    {Kind::Image, "Image1", "Panel13", {13, 7, 20, 24}, ":/images/link.png"},
    {Kind::Panel, "Panel14", "TabSheet2", {16, 190, 161, 38}, "         画像を表示するリンク", "", 0, Font::UIGothic12, Raised | Bevel2},
    {Kind::Image, "Image2", "Panel14", {6, 3, 31, 32}, ":/images/picture.png"},
    {Kind::Panel, "Panel15", "TabSheet2", {16, 314, 161, 38}, "      メーラーが開くリンク", "", 0, Font::UIGothic12, Raised | Bevel2},
    {Kind::Image, "Image3", "Panel15", {7, 7, 28, 24}, ":/images/mail.png"},
};

// The buttons are reached by click only; Tab passes them by.
constexpr const char* kLinkTabOrder[] = {
    "TextLinkEdt1", "TextLinkEdt2", "TextLinkEdt3", "Button12", "RadioButton2", "RadioButton1",
    "ImageLinkEdt", "Button13",
    "MailLinkEdt1", "MailLinkEdt2", "Button14",
};

}  // namespace

std::span<const ControlSpec> linkPageLayout() { return kLinkPage; }
std::span<const char* const> linkPageTabOrder() { return kLinkTabOrder; }

}  // namespace forms
