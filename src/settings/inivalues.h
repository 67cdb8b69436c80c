#pragma once
// Values as the settings file holds them, read without trusting the file: a value that is
// missing, of the wrong type or out of range reads as nothing.

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstddef>
#include <optional>
#include <utility>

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

// An enum as the file names it, from a table of its values and names; an unknown value, or a
// name the table does not hold, is the table's first.
template <class T, std::size_t N>
QString nameOf(const std::pair<T, const char*> (&names)[N], T value)
{
    for (const auto& [known, name] : names)
        if (known == value)
            return QLatin1String(name);
    return QLatin1String(names[0].second);
}

// The value the file names, or nothing when the table does not hold the name.
template <class T, std::size_t N>
std::optional<T> findNamed(const std::pair<T, const char*> (&names)[N], const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        for (const auto& [known, name] : names)
            if (value.toString() == QLatin1String(name))
                return known;
    return std::nullopt;
}

template <class T, std::size_t N>
T readNamed(const std::pair<T, const char*> (&names)[N], const QVariant& value)
{
    return findNamed(names, value).value_or(names[0].first);
}

}  // namespace config
