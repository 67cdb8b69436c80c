#include "settings/inivalues.h"

#include <algorithm>

namespace config {

namespace {

// Far more digits than any number the program keeps.
constexpr qsizetype kLongestNumber = 12;

}  // namespace

std::optional<QColor> colorFromText(const QString& text)
{
    const auto isHexDigit = [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    };
    if (text.size() != 7 || text[0] != u'#' ||
        !std::all_of(text.begin() + 1, text.end(), isHexDigit))
        return std::nullopt;
    return QColor(QRgb(QStringView(text).mid(1).toUInt(nullptr, 16)));
}

QStringList colorTexts(const QList<QColor>& colors)
{
    QStringList texts;
    for (const QColor& color : colors)
        texts << color.name(QColor::HexRgb);
    return texts;
}

std::optional<QStringList> textList(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        return QStringList{value.toString()};
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList();
    return std::nullopt;
}

int numberFrom(const QVariant& value, int lowest, int highest, int fallback)
{
    if (value.typeId() != QMetaType::QString || value.toString().size() > kLongestNumber)
        return fallback;
    bool ok = false;
    const int number = value.toString().toInt(&ok);
    return ok && number >= lowest && number <= highest ? number : fallback;
}

bool isKeptName(const QString& name)
{
    if (name.isEmpty() || name.size() > kLongestKeptName || name.trimmed().isEmpty())
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c.category() == QChar::Other_Control;
    });
}

}  // namespace config
