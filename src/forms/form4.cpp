#include "forms/form4.h"

#include "platform/builder.h"
#include "platform/platform.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

using platform::ControlSpec;
using platform::Font;
using platform::Kind;
using namespace platform;  // flags

constexpr unsigned kMaroon = 0x800000;

// Button1 comes last: it overlaps the bottom of the panel and lies in front of it.
constexpr ControlSpec kForm4[] = {
    {Kind::Panel, "Panel1", "Form4", {8, 8, 297, 137}, "", "", 0, Font::Inherit, Lowered | Bevel3},
    {Kind::Label, "Label1", "Panel1", {24, 16, 249, 41}, "Quorrel for BBS", "", 0, Font::PGothic27, Bold, nullptr, kMaroon},
    {Kind::Label, "Label3", "Panel1", {96, 72, 111, 12}, "2001.6 リリースVer.1.1", "", 0, Font::Inherit, AlignLeft},
    {Kind::Label, "Label4", "Panel1", {105, 96, 93, 12}, "有限会社ミルサ", "", 0, Font::Inherit, AlignLeft},
    {Kind::Button, "Button1", "Form4", {120, 136, 75, 25}, "OK", "", 0, Font::Inherit, TabStop},
};

}  // namespace

TForm4::TForm4(QWidget* parent)
    // A title bar without buttons: no close box, no system menu.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("バージョン情報"));
    setFont(platform::designFont(platform::kPGothic, 12));
    setFixedSize(314, 167);

    platform::buildControls(this, kForm4);

    auto* panel = findChild<QLabel*>(QStringLiteral("Panel1"));
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);

    // The two lines of text are as wide as they are.
    for (const char* name : {"Label3", "Label4"})
        findChild<QLabel*>(QString::fromLatin1(name))->adjustSize();

    auto* ok = findChild<QPushButton*>(QStringLiteral("Button1"));
    ok->setDefault(true);
    ok->setFocus(Qt::OtherFocusReason);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// Esc would reject the dialog; this window has no Cancel, so Esc does nothing.
void TForm4::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm4::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred the first time; afterwards the window opens where it was left.
    if (m_placed)
        return;
    m_placed = true;
    platform::centreOnScreen(this);
}
