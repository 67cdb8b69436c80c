#include "widgets/combobox.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>

namespace widgets {

void ComboBox::makeEditable()
{
    auto* edit = new QLineEdit(this);
    edit->setPalette(palette());
    // QComboBox makes a completer for an edit part that has none. One stand-in, shared by all
    // combos, keeps it from doing so; it leaves the edit part again right after.
    static QPointer<QCompleter> standIn;
    if (!standIn)
        standIn = new QCompleter(QCoreApplication::instance());
    edit->setCompleter(standIn);
    setLineEdit(edit);
    setCompleter(nullptr);
}

void ComboBox::whenListMade(QObject* context, std::function<void(QAbstractItemView* list)> work)
{
    if (m_listMade)
        work(view());
    else
        connect(this, &ComboBox::listMade, context, std::move(work), Qt::SingleShotConnection);
}

void ComboBox::showPopup()
{
    if (!m_listMade) {
        m_listMade = true;
        // As setEditable(true) leaves it in a style whose lists are popups: an editable
        // combo's list scrolls when it is long.
        if (isEditable())
            view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        emit listMade(view());
    }
    QComboBox::showPopup();
}

}  // namespace widgets
