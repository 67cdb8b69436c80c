#pragma once
// A combo box whose drop-down list is made when it first opens, not with the combo: a window
// with many combos shows without building a list widget, its popup frame and its scrollers for
// each one. An editable one gets its edit part without the completer Qt would otherwise make
// for it, which the windows never use.

#include <QComboBox>

#include <functional>

class QAbstractItemView;

namespace widgets {

class ComboBox final : public QComboBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ComboBox)

public:
    explicit ComboBox(QWidget* parent = nullptr) : QComboBox(parent) {}

    // Makes the combo editable as setEditable(true) does, with no completer and no list yet.
    void makeEditable();

    // Runs work on the list once it is made: at once when it is, else as it first opens,
    // before it is shown. Dies with context.
    void whenListMade(QObject* context, std::function<void(QAbstractItemView* list)> work);

    void showPopup() override;

signals:
    void listMade(QAbstractItemView* list);

private:
    bool m_listMade = false;
};

}  // namespace widgets
