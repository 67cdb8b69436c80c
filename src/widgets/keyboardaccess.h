#pragma once
// Full keyboard access for a page or a window: every control under it that takes the focus is
// reached by Tab, a group of radio buttons once. Turned off again, the controls get back the
// tab stops and the Tab order they had before.

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace widgets {

// The controls under root that take the focus, in reading order. A row starts at the topmost
// control or frame not yet read and holds those whose top edge lies above its middle; a row is
// read from left to right; a frame that holds controls is read whole, in the same way, where
// it stands in its row. What a control holds (the edit part of a combo box) is the control's.
QList<QWidget*> readingOrder(QWidget* root);

class KeyboardAccess final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KeyboardAccess)

public:
    // How Tab goes through the controls when access is full: in reading order (a page built
    // at fixed places), or in the order the window has set (a window whose layout already
    // reads in its Tab order).
    enum class Order { Reading, Kept };

    KeyboardAccess(QWidget* root, Order order);

    void setFull(bool full);
    bool isFull() const { return m_full; }

private:
    void setTabLeavesTextAreas(bool leaves);

    struct KeptPolicy {
        QPointer<QWidget> control;
        Qt::FocusPolicy policy;
    };

    QWidget* m_root;
    Order m_order;
    bool m_full = false;
    // What full access changed: the Tab order before, and the focus policies before.
    QList<QPointer<QWidget>> m_keptOrder;
    QList<KeptPolicy> m_keptPolicies;
};

}  // namespace widgets
