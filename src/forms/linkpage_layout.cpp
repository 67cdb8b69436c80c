// The controls of the link tag page: three groups (text link, image link, mail link), each
// with a heading panel that lies over its upper edge like a tab.

#include "forms/layouts.h"

namespace forms {

using widgets::Font;
using widgets::Kind;
using namespace widgets;  // flags

namespace {

constexpr const char* kCopyCaption = QT_TRANSLATE_NOOP("forms::LinkPage", "生成ﾀｸﾞをｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ");

constexpr ControlSpec kLinkPage[] = {
    // Text link: a text or an image that links to an address.
    {.kind = Kind::Panel, .name = "TextLinkPanel", .parent = "TabSheet2",
     .geometry = {8, 18, 641, 168}, .flags = Raised | Bevel3},
    // Only a frame with a caption behind the two radio buttons.
    {.kind = Kind::GroupBox, .name = "RadioGroup1", .parent = "TextLinkPanel",
     .geometry = {16, 27, 609, 75}, .text = QT_TRANSLATE_NOOP("forms::LinkPage", "リンク対象"), .font = Font::PGothic12},
    {.kind = Kind::Radio, .name = "RadioButton1", .parent = "TextLinkPanel",
     .geometry = {32, 48, 145, 17}, .text = QT_TRANSLATE_NOOP("forms::LinkPage", "リンクに使う文字列"), .flags = Checked | TabStop},
    {.kind = Kind::Radio, .name = "RadioButton2", .parent = "TextLinkPanel",
     .geometry = {32, 75, 161, 17}, .text = QT_TRANSLATE_NOOP("forms::LinkPage", "リンクに使う画像のアドレス")},
    {.kind = Kind::Edit, .name = "TextLinkEdt1", .parent = "TextLinkPanel",
     .geometry = {209, 44, 400, 20}, .fieldNumber = 5, .flags = TabStop, .spokenName = QT_TRANSLATE_NOOP("forms::LinkPage", "リンクに使う文字列")},
    {.kind = Kind::Edit, .name = "TextLinkEdt2", .parent = "TextLinkPanel",
     .geometry = {209, 72, 400, 20}, .fieldNumber = 6, .flags = TabStop, .spokenName = QT_TRANSLATE_NOOP("forms::LinkPage", "リンクに使う画像のアドレス")},
    {.kind = Kind::Label, .name = "Label6", .parent = "TextLinkPanel",
     .geometry = {24, 114, 105, 18}, .text = QT_TRANSLATE_NOOP("forms::LinkPage", "リンク先のアドレス"), .buddy = "TextLinkEdt3"},
    {.kind = Kind::Edit, .name = "TextLinkEdt3", .parent = "TextLinkPanel",
     .geometry = {136, 109, 473, 20}, .fieldNumber = 7, .flags = TabStop},
    {.kind = Kind::Button, .name = "Button12", .parent = "TextLinkPanel",
     .geometry = {264, 135, 193, 25}, .text = kCopyCaption},

    // Image link: an image shown by its address.
    {.kind = Kind::Panel, .name = "ImageLinkPanel", .parent = "TabSheet2",
     .geometry = {8, 215, 641, 95}, .flags = Raised | Bevel3},
    {.kind = Kind::Panel, .name = "Panel17", .parent = "ImageLinkPanel",
     .geometry = {16, 16, 609, 39}, .flags = Lowered},
    {.kind = Kind::Label, .name = "Label7", .parent = "Panel17", .geometry = {4, 15, 185, 17},
     .text = QT_TRANSLATE_NOOP("forms::LinkPage", "画像ファイルの置いてあるアドレス"), .buddy = "ImageLinkEdt"},
    {.kind = Kind::Edit, .name = "ImageLinkEdt", .parent = "Panel17",
     .geometry = {192, 11, 401, 20}, .fieldNumber = 8, .flags = TabStop},
    {.kind = Kind::Button, .name = "Button13", .parent = "ImageLinkPanel",
     .geometry = {264, 63, 193, 25}, .text = kCopyCaption},

    // Mail link: a text that opens the mailer with an address.
    {.kind = Kind::Panel, .name = "MailLinkPanel", .parent = "TabSheet2",
     .geometry = {8, 339, 641, 121}, .flags = Raised | Bevel3},
    {.kind = Kind::Panel, .name = "Panel16", .parent = "MailLinkPanel",
     .geometry = {16, 16, 609, 65}, .flags = Lowered},
    {.kind = Kind::Label, .name = "Label12", .parent = "Panel16", .geometry = {46, 14, 105, 17},
     .text = QT_TRANSLATE_NOOP("forms::LinkPage", "リンクに使う文字列"), .buddy = "MailLinkEdt1"},
    {.kind = Kind::Edit, .name = "MailLinkEdt1", .parent = "Panel16", .geometry = {192, 8, 401, 20},
     .fieldNumber = 9, .flags = TabStop},
    {.kind = Kind::Label, .name = "Label11", .parent = "Panel16", .geometry = {49, 40, 101, 17},
     .text = QT_TRANSLATE_NOOP("forms::LinkPage", "メールアドレス"), .buddy = "MailLinkEdt2"},
    {.kind = Kind::Edit, .name = "MailLinkEdt2", .parent = "Panel16",
     .geometry = {192, 36, 401, 20}, .fieldNumber = 10, .flags = TabStop},
    {.kind = Kind::Button, .name = "Button14", .parent = "MailLinkPanel",
     .geometry = {264, 88, 193, 25}, .text = kCopyCaption, .fieldNumber = 3},

    // The headings come last so that they lie on top of the groups' upper edges; the blanks
    // that open their captions leave room for the picture at their left.
    {.kind = Kind::Panel, .name = "Panel13", .parent = "TabSheet2", .geometry = {16, 2, 161, 38},
     .text = QT_TRANSLATE_NOOP("forms::LinkPage", "    ページにとぶリンク"), .font = Font::UIGothic12, .flags = Raised | Bevel2},
    {.kind = Kind::Image, .name = "Image1", .parent = "Panel13", .geometry = {13, 7, 20, 24},
     .text = ":/images/link.png"},
    {.kind = Kind::Panel, .name = "Panel14", .parent = "TabSheet2", .geometry = {16, 190, 161, 38},
     .text = QT_TRANSLATE_NOOP("forms::LinkPage", "         画像を表示するリンク"), .font = Font::UIGothic12, .flags = Raised | Bevel2},
    {.kind = Kind::Image, .name = "Image2", .parent = "Panel14", .geometry = {6, 3, 31, 32},
     .text = ":/images/picture.png"},
    {.kind = Kind::Panel, .name = "Panel15", .parent = "TabSheet2", .geometry = {16, 314, 161, 38},
     .text = QT_TRANSLATE_NOOP("forms::LinkPage", "      メーラーが開くリンク"), .font = Font::UIGothic12, .flags = Raised | Bevel2},
    {.kind = Kind::Image, .name = "Image3", .parent = "Panel15", .geometry = {7, 7, 28, 24},
     .text = ":/images/mail.png"},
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
