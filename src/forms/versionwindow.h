#pragma once
// The version window: the program's name and version, shown modally. OK (or Enter) closes it;
// it has no close box and Esc does nothing.

#include <QDialog>

namespace forms {

class VersionWindow final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VersionWindow)

public:
    explicit VersionWindow(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace forms
