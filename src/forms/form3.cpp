#include "forms/form3.h"

#include "platform/builder.h"
#include "platform/eventhook.h"
#include "platform/platform.h"

#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace {

using platform::ControlSpec;
using platform::Font;
using platform::Kind;
using namespace platform;  // flags

constexpr ControlSpec kForm3[] = {
    {Kind::Memo, "Memo1", "Form3", {8, 64, 441, 489}, "", "", 0, Font::Inherit, ReadOnly | VScroll},
    {Kind::Panel, "Panel1", "Form3", {104, 8, 185, 41}, "クオレル", "", 0, Font::PGothic16, Raised | Bold},
};

// The help text, one line per line of the file; the file's final line break ends its last
// line and is not a line of its own.
QString helpText()
{
    QFile file(QStringLiteral(":/help/usage.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

}  // namespace

TForm3::TForm3(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("クオレルの使い方"));
    setFont(platform::designFont(platform::kPGothic, 12));
    // 464 x 588 outside with a usual sizeable frame; the controls keep their places when the
    // window is resized.
    resize(456, 561);

    platform::buildControls(this, kForm3);
    auto* memo = findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    memo->setPlainText(helpText());
    // Read-only already refuses typing, Backspace, Delete, cut and paste; selectable by the
    // keyboard, it keeps a caret that the arrow, Home/End and page keys move through the text.
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Not a tab stop, but the only control: it takes the keys as soon as the window is active.
    memo->setFocus(Qt::OtherFocusReason);
    platform::installEventHook(memo, [this](QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        return Memo1KeyDown(key) || Memo1KeyPress(key);
    });
}

// The Delete key never reaches the text.
bool TForm3::Memo1KeyDown(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Delete;
}

// No character reaches the text, control characters (Backspace, Enter, Ctrl combinations)
// included; Tab is left to move the focus. Keys that carry no character (arrows, pages,
// Home, End) pass.
bool TForm3::Memo1KeyPress(const QKeyEvent* event)
{
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return false;
    return !event->text().isEmpty();
}

void TForm3::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Centred the first time; afterwards the window opens where it was left.
    if (m_placed)
        return;
    m_placed = true;
    platform::centreOnScreen(this);
}
