#pragma once
// Values as the settings file holds them, read without trusting the file: a value that is
// missing, of the wrong type or out of range reads as nothing.

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace config {

// "#rrggbb" and nothing else.
std::optional<QColor> colorFromText(const QString& text);
QStringList colorTexts(const QList<QColor>& colors);

// A list as the INI file gives it back: one item reads as a plain string.
std::optional<QStringList> textList(const QVariant& value);

// A whole number from lowest to highest, written as text; otherwise fallback.
int numberFrom(const QVariant& value, int lowest, int highest, int fallback);

// The names the settings keep (of presets and boards): 1 to kLongestKeptName characters, not
// blank, without control characters.
inline constexpr int kLongestKeptName = 100;
bool isKeptName(const QString& name);

}  // namespace config
