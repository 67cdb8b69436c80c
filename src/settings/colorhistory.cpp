#include "settings/colorhistory.h"

#include "settings/inivalues.h"

#include <QSettings>

namespace config {

namespace {

const QString kKey = QStringLiteral("colors/history");

}  // namespace

void ColorHistory::add(const QColor& color)
{
    if (!color.isValid())
        return;
    const QColor opaque(color.rgb());
    QList<QColor> colors = m_colors;
    colors.removeAll(opaque);
    colors.prepend(opaque);
    if (colors.size() > kMostColors)
        colors.resize(kMostColors);
    if (colors == m_colors)
        return;
    m_colors = colors;
    emit changed();
}

void ColorHistory::read(const QSettings& file)
{
    m_colors.clear();
    const std::optional<QStringList> texts = textList(file.value(kKey));
    if (!texts || texts->size() > kMostColors)
        return;
    for (const QString& text : *texts) {
        const std::optional<QColor> color = colorFromText(text);
        if (color && !m_colors.contains(*color))
            m_colors << *color;
    }
}

void ColorHistory::write(QSettings& file) const
{
    if (!m_colors.isEmpty())
        file.setValue(kKey, colorTexts(m_colors));
}

}  // namespace config
