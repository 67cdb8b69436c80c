#include "widgets/buttons.h"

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

void setButtonKind(QAbstractButton* button, const char* kind)
{
    const bool yes = std::strcmp(kind, kKindYes) == 0;
    Q_ASSERT(yes || std::strcmp(kind, kKindNo) == 0);
    button->setIcon(button->style()->standardIcon(yes ? QStyle::SP_DialogYesButton
                                                      : QStyle::SP_DialogNoButton));
    button->setProperty("Kind", QString::fromLatin1(kind));
}

QString buttonKind(const QAbstractButton* button)
{
    return button->property("Kind").toString();
}

}  // namespace widgets
