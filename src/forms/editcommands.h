#pragma once
// The Edit menu's commands. They act on the text field in use: the numbered field that last
// took the focus inside the window, with the selection the user made there. A menu, a popup
// or another window taking the focus leaves that field in use.

#include <QHash>
#include <QObject>

class QEvent;
class QWidget;

namespace forms {

class EditCommands final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EditCommands)

public:
    explicit EditCommands(QObject* parent = nullptr);

    // The numbered text fields under a widget become fields the commands act on.
    void trackNumberedFields(QWidget* under);
    // The number of the text field in use (0 for none).
    int focusedFieldNumber() const { return m_focusedFieldNumber; }

    void cut();
    void copy();
    void paste();
    // Removes the selection only; without one nothing is deleted, and the clipboard is not
    // touched.
    void deleteSelection();

signals:
    // A cut or copy has put text on the clipboard.
    void copied(const QString& text);

private:
    bool trackFocus(QWidget* field, QEvent* event);  // true eats the event
    QWidget* focusedField() const;
    void cutOrCopy(bool cut);

    QHash<int, QWidget*> m_numberedFields;
    int m_focusedFieldNumber = 0;
};

}  // namespace forms
