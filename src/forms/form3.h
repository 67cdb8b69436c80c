#pragma once
// The usage window: a read-only help text beside the main window.

#include <QWidget>

class TForm3 final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm3)

public:
    explicit TForm3(QWidget* parent = nullptr);
};
