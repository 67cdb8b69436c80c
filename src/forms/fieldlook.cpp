#include "forms/fieldlook.h"

#include "widgets/themecolors.h"

#include <QPalette>
#include <QWidget>

namespace forms {

std::uint32_t colorValue(const QColor& color)
{
    return std::uint32_t(color.red()) | std::uint32_t(color.green()) << 8 |
           std::uint32_t(color.blue()) << 16;
}

QColor colorFromValue(std::uint32_t value)
{
    return QColor(int(value & 0xFFu), int(value >> 8 & 0xFFu), int(value >> 16 & 0xFFu));
}

void setTextColor(QWidget* field, const QColor& color)
{
    widgets::stopFollowingThemeColor(field, QPalette::Text);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, color);
    field->setPalette(palette);
}

void setFontStyles(QWidget* field, tags::FontStyleSet styles)
{
    QFont font = field->font();
    font.setBold(styles & tags::Bold);
    font.setItalic(styles & tags::Italic);
    font.setUnderline(styles & tags::Underline);
    font.setStrikeOut(styles & tags::StrikeOut);
    field->setFont(font);
}

void resetLook(QWidget* field)
{
    QFont font = field->font();
    font.setPointSize(12);
    field->setFont(font);
    setFontStyles(field, 0);
    useWindowTextColor(field);
}

void useWindowTextColor(QWidget* field)
{
    widgets::followThemeColor(field, QPalette::Text, QPalette::WindowText);
}

}  // namespace forms
