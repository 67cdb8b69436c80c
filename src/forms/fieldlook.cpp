/*
 * Changes a field's text colour, font size and font styles and puts them back to normal, each time
 * by altering a copy of the field's current palette or font and setting that.
 */
#include "forms/fieldlook.h"

#include "widgets/themecolors.h"

#include <QPalette>
#include <QWidget>

namespace forms {

void setTextColor(QWidget* field, const QColor& color)
{
    widgets::stopFollowingThemeColor(field, QPalette::Text);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, color);
    field->setPalette(palette);
}

void setFontStyles(QWidget* field, const tags::Style& style)
{
    QFont font = field->font();
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStrikeOut(style.strike);
    field->setFont(font);
}

void resetLook(QWidget* field)
{
    QFont font = field->font();
    font.setPointSize(tags::kNormalPointSize);
    field->setFont(font);
    // Must follow setFont: the copy above still holds the old styles and would bring them back.
    setFontStyles(field, {});
    useWindowTextColor(field);
}

void useWindowTextColor(QWidget* field)
{
    widgets::followThemeColor(field, QPalette::Text, QPalette::WindowText);
}

}  // namespace forms
