#pragma once
// Buttons that behave as the windows expect: a check box that reports every mouse button
// released on it, and push buttons of a stock kind with the style's stock glyph.

#include <QCheckBox>
#include <QString>

class QAbstractButton;

namespace widgets {

// A check box that reports each mouse button released on it, after the box has handled the
// release: a left click has toggled the box by then; other buttons do not toggle it.
class CheckBox final : public QCheckBox {
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

signals:
    void mouseUp(Qt::MouseButton button);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The stock kinds of a glyph button.
inline constexpr const char* kKindNo = "bkNo";    // the style's No glyph
inline constexpr const char* kKindYes = "bkYes";  // the style's Yes glyph

// Gives the button the kind's stock glyph and records the kind in its dynamic property
// "Kind". The roles that go with a kind (Enter, Esc) are the window's business.
void setButtonKind(QAbstractButton* button, const char* kind);
QString buttonKind(const QAbstractButton* button);

}  // namespace widgets
