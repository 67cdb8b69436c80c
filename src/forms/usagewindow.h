#pragma once
// The usage window: a read-only help text beside the main window. It is made once at start-up
// and only shown and hidden afterwards, so it keeps its place and scroll position.

#include <QWidget>

class QKeyEvent;

namespace forms {

class UsageWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UsageWindow)

public:
    explicit UsageWindow(QWidget* parent = nullptr);

private:
    // Whether a key typed into the help text is swallowed.
    static bool refusesKey(const QKeyEvent* event);
};

}  // namespace forms
