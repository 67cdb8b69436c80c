#include "forms/usagewindow.h"

#include "widgets/builder.h"
#include "widgets/eventhook.h"
#include "widgets/platform.h"
#include "widgets/translations.h"

#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace forms {

namespace {

using widgets::ControlSpec;
using widgets::Font;
using widgets::Kind;
using namespace widgets;  // flags

constexpr ControlSpec kUsageWindow[] = {
    {.kind = Kind::Memo, .name = "Memo1", .parent = "Form3", .geometry = {8, 64, 441, 489},
     .flags = ReadOnly | VScroll, .spokenName = QT_TRANSLATE_NOOP("forms::UsageWindow", "使い方")},
    {.kind = Kind::Panel, .name = "Panel1", .parent = "Form3", .geometry = {104, 8, 185, 41},
     .text = QT_TRANSLATE_NOOP("forms::UsageWindow", "クオレル"), .font = Font::PGothic16, .flags = Raised | Bold},
};

// The help text in the program's language, one line per line of the file; the file's final
// line break ends its last line and is not a line of its own.
QString helpText()
{
    QFile file(widgets::language() == widgets::Language::English ? QStringLiteral(":/help/usage_en.txt")
                                                                 : QStringLiteral(":/help/usage.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

}  // namespace

UsageWindow::UsageWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("クオレルの使い方"));
    setFont(widgets::designFont(widgets::kPGothic, 12));
    // 464 x 588 outside with a usual sizeable frame; the controls keep their places when the
    // window is resized.
    resize(456, 561);

    widgets::buildControls(this, kUsageWindow, "forms::UsageWindow");
    widgets::centreWhenFirstShown(this);
    auto* memo = findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    memo->setPlainText(helpText());
    // Read-only already refuses typing, Backspace, Delete, cut and paste; selectable by the
    // keyboard, it keeps a caret that the arrow, Home/End and page keys move through the text.
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Not a tab stop, but the only control: it takes the keys as soon as the window is active.
    memo->setFocus(Qt::OtherFocusReason);
    widgets::installEventHook(memo, [this](QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        return refusesKey(static_cast<const QKeyEvent*>(event));
    });
}

// Neither Delete nor any character reaches the text, control characters (Backspace, Enter,
// Ctrl combinations) included; Tab is left to move the focus. Keys that carry no character
// (arrows, pages, Home, End) pass.
bool UsageWindow::refusesKey(const QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete)
        return true;
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return false;
    return !event->text().isEmpty();
}

}  // namespace forms
