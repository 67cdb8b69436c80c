#pragma once
// The usage window: a read-only help text beside the main window. It is made once at start-up
// and only shown and hidden afterwards, so it keeps its place and scroll position.

#include <QWidget>

class QKeyEvent;

class TForm3 final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm3)

public:
    explicit TForm3(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Key handlers of Memo1; each returns true when it swallows the key.
    bool Memo1KeyPress(const QKeyEvent* event);
    bool Memo1KeyDown(const QKeyEvent* event);

    bool m_placed = false;
};
