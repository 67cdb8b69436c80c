#include "widgets/buttons.h"

#include "widgets/eventhook.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QStyle>

#include <cstring>

namespace widgets {

void CheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    const Qt::MouseButton button = event->button();
    QCheckBox::mouseReleaseEvent(event);
    emit mouseUp(button);
}

namespace {

constexpr const char* kKindProperty = "Kind";
constexpr const char* kIconWaits = "quorrel-kind-icon-waits";

void showKindIcon(QAbstractButton* button)
{
    const bool yes = button->property(kKindProperty).toString() == QLatin1String(kKindYes);
    button->setIcon(button->style()->standardIcon(yes ? QStyle::SP_DialogYesButton
                                                      : QStyle::SP_DialogNoButton));
}

}  // namespace

// The style's yes and no icons come from the icon theme, which is read on first use: a button
// not shown yet takes its icon as it is first shown, so that start-up never waits for the theme.
void setButtonKind(QAbstractButton* button, const char* kind)
{
    Q_ASSERT(std::strcmp(kind, kKindYes) == 0 || std::strcmp(kind, kKindNo) == 0);
    button->setProperty(kKindProperty, QString::fromLatin1(kind));
    if (button->isVisible()) {
        showKindIcon(button);
        return;
    }
    const bool hooked = button->property(kIconWaits).isValid();
    button->setProperty(kIconWaits, true);
    if (!hooked)
        installEventHook(button, [button](QEvent* event) {
            if (event->type() == QEvent::Show && button->property(kIconWaits).toBool()) {
                button->setProperty(kIconWaits, false);
                showKindIcon(button);
            }
            return false;
        });
}

QString buttonKind(const QAbstractButton* button)
{
    return button->property(kKindProperty).toString();
}

}  // namespace widgets
