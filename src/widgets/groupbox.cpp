#include "widgets/groupbox.h"

#include "widgets/themecolors.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace widgets {

namespace {
constexpr int kCaptionLeft = 8;    // from the frame's left edge
constexpr int kCaptionMargin = 2;  // the gap in the edge on each side of the caption
}  // namespace

GroupBox::GroupBox(const QString& title, QWidget* parent)
    : QGroupBox(title, parent)
{
    keepBevelVisible(this);
}

QRect GroupBox::borderRect() const
{
    return rect().adjusted(0, title().isEmpty() ? 0 : fontMetrics().height() / 2, 0, 0);
}

QRect GroupBox::captionRect() const
{
    if (title().isEmpty())
        return {};
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, title());
    return QRect(kCaptionLeft, 0, text.width() + 2 * kCaptionMargin, fontMetrics().height());
}

void GroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect caption = captionRect();
    // An etched edge: a dark line with a light one inside it, on all four sides, open where
    // the caption is. Drawn once through each rectangle of the area around the caption: the
    // raster engine clips a line to a rectangle at once, to a region with a hole span by span.
    const QRect border = borderRect();
    for (const QRect& around : QRegion(rect()).subtracted(caption)) {
        painter.setClipRect(around);
        qDrawShadeRect(&painter, border, palette(), true, 1, 0);
    }
    painter.setClipping(false);
    style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), title(), QPalette::WindowText);
}

}  // namespace widgets
