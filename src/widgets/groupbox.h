#pragma once
// A group box drawn as the windows are laid out for: the frame's upper edge runs through the
// middle of the caption, so that controls placed just below the caption sit inside the frame.
// Styles that draw the caption above the frame would put the frame's edge through them.

#include <QGroupBox>

namespace widgets {

class GroupBox final : public QGroupBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GroupBox)

public:
    explicit GroupBox(const QString& title, QWidget* parent = nullptr);

    // Where the frame is drawn, and where the caption interrupts its upper edge.
    QRect borderRect() const;
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace widgets
