#include "forms/versionwindow.h"

#include "version.h"
#include "widgets/builder.h"
#include "widgets/platform.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace forms {

namespace {

using widgets::ControlSpec;
using widgets::Font;
using widgets::Kind;
using namespace widgets;  // flags

constexpr unsigned kMaroon = 0x800000;

// Button1 comes last: it overlaps the bottom of the panel and lies in front of it.
constexpr ControlSpec kVersionWindow[] = {
    {.kind = Kind::Panel, .name = "Panel1", .parent = "Form4", .geometry = {8, 8, 297, 137},
     .flags = Lowered | Bevel3},
    {.kind = Kind::Label, .name = "Label1", .parent = "Panel1", .geometry = {24, 16, 249, 41},
     .text = "Quorrel for BBS", .font = Font::PGothic27, .flags = Bold, .color = kMaroon},
    {.kind = Kind::Label, .name = "Label3", .parent = "Panel1", .geometry = {96, 72, 111, 12},
     .flags = AlignLeft},  // the release line, with the version
    {.kind = Kind::Label, .name = "Label4", .parent = "Panel1", .geometry = {105, 96, 93, 12},
     .text = QT_TRANSLATE_NOOP("forms::VersionWindow", "有限会社ミルサ"), .flags = AlignLeft},
    {.kind = Kind::Button, .name = "Button1", .parent = "Form4", .geometry = {120, 136, 75, 25},
     .text = "OK", .flags = TabStop},
};

}  // namespace

VersionWindow::VersionWindow(QWidget* parent)
    // A title bar without buttons: no close box, no system menu.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(tr("バージョン情報"));
    setFont(widgets::designFont(widgets::kPGothic, 12));
    setFixedSize(314, 167);

    widgets::buildControls(this, kVersionWindow, "forms::VersionWindow");
    widgets::centreWhenFirstShown(this);

    auto* panel = findChild<QLabel*>(QStringLiteral("Panel1"));
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    // A fixed background gets fixed text: the theme's text may be as light as the panel.
    palette.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);

    findChild<QLabel*>(QStringLiteral("Label3"))
        ->setText(tr("2001.6 リリースVer.%1").arg(QStringLiteral(QUORREL_VERSION)));
    // The two lines of text are as wide as they are.
    for (const char* name : {"Label3", "Label4"})
        findChild<QLabel*>(QString::fromLatin1(name))->adjustSize();

    auto* ok = findChild<QPushButton*>(QStringLiteral("Button1"));
    ok->setDefault(true);
    ok->setFocus(Qt::OtherFocusReason);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// Esc would reject the dialog; this window has no Cancel, so Esc does nothing.
void VersionWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace forms
