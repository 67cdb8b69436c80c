#include "widgets/keyboardaccess.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>

namespace widgets {

namespace {

bool takesFocus(const QWidget* widget)
{
    return widget->focusPolicy() != Qt::NoFocus;
}

// A control takes the focus; so does, with full keyboard access, a result whose text can be
// selected from the keyboard (a click on it leaves the focus where it is).
bool isControl(const QWidget* widget)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    return takesFocus(widget) ||
           (label && (label->textInteractionFlags() & Qt::TextSelectableByKeyboard));
}

bool holdsControls(const QWidget* widget)
{
    const QList<QWidget*> inside = widget->findChildren<QWidget*>();
    return std::any_of(inside.begin(), inside.end(), isControl);
}

void appendInReadingOrder(const QWidget* parent, QList<QWidget*>& order)
{
    QList<QWidget*> unread;
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isWindow() && (isControl(widget) || holdsControls(widget)))
            unread.append(widget);
    }
    std::stable_sort(unread.begin(), unread.end(), [](const QWidget* a, const QWidget* b) {
        return a->y() < b->y();
    });
    while (!unread.isEmpty()) {
        const QRect first = unread.front()->geometry();
        const int middle = first.top() + first.height() / 2;
        const auto rowEnd = std::find_if(unread.begin(), unread.end(),
                                         [middle](const QWidget* w) { return w->y() >= middle; });
        QList<QWidget*> row(unread.begin(), rowEnd);
        unread.erase(unread.begin(), rowEnd);
        std::stable_sort(row.begin(), row.end(), [](const QWidget* a, const QWidget* b) {
            return a->x() < b->x();
        });
        for (QWidget* widget : row) {
            if (isControl(widget))
                order.append(widget);
            else
                appendInReadingOrder(widget, order);
        }
    }
}

// The controls under root that take the focus, in their Tab order.
QList<QWidget*> tabOrder(QWidget* root)
{
    QList<QWidget*> order;
    for (QWidget* next = root->nextInFocusChain(); next != root; next = next->nextInFocusChain()) {
        if (!root->isAncestorOf(next) || !takesFocus(next))
            continue;
        // The edit part of a combo box or a spin box goes with its control.
        bool inControl = false;
        for (QWidget* up = next->parentWidget(); up != root && !inControl; up = up->parentWidget())
            inControl = takesFocus(up);
        if (!inControl)
            order.append(next);
    }
    return order;
}

// Radio buttons that exclude each other are one stop: the checked one.
bool isPassedRadio(const QWidget* widget)
{
    const auto* radio = qobject_cast<const QRadioButton*>(widget);
    if (!radio || !radio->autoExclusive() || radio->isChecked())
        return false;
    const QList<QRadioButton*> group =
        radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    return std::any_of(group.begin(), group.end(), [](const QRadioButton* other) {
        return other->autoExclusive() && other->isChecked();
    });
}

void chain(const QList<QWidget*>& order)
{
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace

QList<QWidget*> readingOrder(QWidget* root)
{
    QList<QWidget*> order;
    appendInReadingOrder(root, order);
    return order;
}

KeyboardAccess::KeyboardAccess(QWidget* root, Order order)
    : QObject(root), m_root(root), m_order(order)
{
}

void KeyboardAccess::setFull(bool full)
{
    if (full == m_full)
        return;
    m_full = full;
    if (full) {
        const QList<QWidget*> kept = tabOrder(m_root);
        m_keptOrder = {kept.begin(), kept.end()};
        const QList<QWidget*> order = m_order == Order::Reading ? readingOrder(m_root) : kept;
        m_keptPolicies.clear();
        for (QWidget* control : order) {
            m_keptPolicies.append({control, control->focusPolicy()});
            control->setFocusPolicy(isPassedRadio(control)
                                        ? Qt::FocusPolicy(control->focusPolicy() & ~Qt::TabFocus)
                                        : Qt::FocusPolicy(control->focusPolicy() | Qt::TabFocus));
        }
        if (m_order == Order::Reading)
            chain(order);
        setTabLeavesTextAreas(true);
        return;
    }
    setTabLeavesTextAreas(false);
    for (const KeptPolicy& kept : std::as_const(m_keptPolicies))
        if (kept.control)
            kept.control->setFocusPolicy(kept.policy);
    QList<QWidget*> order;
    for (const QPointer<QWidget>& control : std::as_const(m_keptOrder))
        if (control)
            order.append(control);
    chain(order);
}

// A multi-line field takes Tab as a character; with full keyboard access Tab leaves it, so that
// no control holds the keyboard in.
void KeyboardAccess::setTabLeavesTextAreas(bool leaves)
{
    for (QPlainTextEdit* area : m_root->findChildren<QPlainTextEdit*>())
        area->setTabChangesFocus(leaves);
}

}  // namespace widgets
