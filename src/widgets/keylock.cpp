#include "widgets/keylock.h"

#include "widgets/combobox.h"
#include "widgets/inputguard.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace widgets {

namespace {

class ComboKeyLock final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The open list takes Enter as a pick already at the shortcut stage, before any
        // key press reaches it.
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease &&
            event->type() != QEvent::ShortcutOverride)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            return false;
        if (key == Qt::Key_Escape && qobject_cast<QAbstractItemView*>(watched))
            return false;
        return true;
    }
};

}  // namespace

void lockComboKeyboard(QComboBox* combo)
{
    auto* lock = new ComboKeyLock(combo);
    combo->installEventFilter(lock);
    if (QLineEdit* edit = combo->lineEdit())
        edit->installEventFilter(lock);
    // An input method's text would get past the key filter: the combo hands it to its edit
    // part, and the open list searches its entries with it.
    refuseInputMethod(combo);
    if (QLineEdit* edit = combo->lineEdit())
        refuseInputMethod(edit);
    // The list takes keys only while it is open: one made when it first opens is locked then.
    const auto lockList = [lock](QAbstractItemView* list) {
        list->installEventFilter(lock);
        refuseInputMethod(list);
    };
    if (auto* lazy = qobject_cast<ComboBox*>(combo))
        lazy->whenListMade(lock, lockList);
    else
        lockList(combo->view());
}

}  // namespace widgets
