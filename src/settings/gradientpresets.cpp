#include "settings/gradientpresets.h"

#include "settings/inivalues.h"
#include "tags/gradient.h"

#include <QSettings>

#include <algorithm>
#include <utility>

namespace config {

namespace {

const QString kKey = QStringLiteral("gradient/presets");
const QString kNameKey = QStringLiteral("name");
const QString kColorsKey = QStringLiteral("colors");
const QString kBlendKey = QStringLiteral("blend");

constexpr std::pair<tags::BlendMode, const char*> kBlendNames[] = {
    {tags::BlendMode::Rgb, "rgb"}, {tags::BlendMode::OkLab, "oklab"}, {tags::BlendMode::OkLch, "oklch"}};

// A preset's colours: all of them colours, as many as a preset holds.
std::optional<QList<QColor>> presetColors(const QVariant& value)
{
    const std::optional<QStringList> texts = textList(value);
    if (!texts || texts->size() < tags::kFewestStops || texts->size() > tags::kMostStops)
        return std::nullopt;
    QList<QColor> colors;
    for (const QString& text : *texts) {
        const std::optional<QColor> color = colorFromText(text);
        if (!color)
            return std::nullopt;
        colors << *color;
    }
    return colors;
}

}  // namespace

QString blendName(tags::BlendMode blend)
{
    return nameOf(kBlendNames, blend);
}

tags::BlendMode blendFrom(const QVariant& value)
{
    return readNamed(kBlendNames, value);
}

std::optional<GradientPreset> GradientPresets::find(const QString& name) const
{
    for (const GradientPreset& preset : m_presets)
        if (preset.name == name)
            return preset;
    return std::nullopt;
}

bool GradientPresets::save(const QString& name, const QList<QColor>& colors, tags::BlendMode blend)
{
    if (!isKeptName(name) || colors.size() < tags::kFewestStops || colors.size() > tags::kMostStops)
        return false;
    GradientPreset preset{name, {}, blend};
    for (const QColor& color : colors) {
        if (!color.isValid())
            return false;
        preset.colors << QColor(color.rgb());
    }
    QList<GradientPreset> presets = m_presets;
    const auto same = std::find_if(presets.begin(), presets.end(),
                                   [&](const GradientPreset& p) { return p.name == name; });
    if (same != presets.end())
        *same = preset;
    else if (presets.size() >= kMostPresets)
        return false;
    else
        presets << preset;
    change(presets);
    return true;
}

bool GradientPresets::remove(const QString& name)
{
    QList<GradientPreset> presets = m_presets;
    if (presets.removeIf([&](const GradientPreset& p) { return p.name == name; }) == 0)
        return false;
    change(presets);
    return true;
}

void GradientPresets::change(const QList<GradientPreset>& presets)
{
    if (presets == m_presets)
        return;
    m_presets = presets;
    emit changed();
}

void GradientPresets::read(QSettings& file)
{
    m_presets.clear();
    const int count = file.beginReadArray(kKey);
    for (int i = 0; i < count && count <= kMostPresets; ++i) {
        file.setArrayIndex(i);
        const QVariant name = file.value(kNameKey);
        const std::optional<QList<QColor>> colors = presetColors(file.value(kColorsKey));
        if (name.typeId() != QMetaType::QString || !isKeptName(name.toString()) || !colors ||
            find(name.toString()))
            continue;
        m_presets.append({name.toString(), *colors, blendFrom(file.value(kBlendKey))});
    }
    file.endArray();
}

void GradientPresets::write(QSettings& file) const
{
    file.beginWriteArray(kKey, int(m_presets.size()));
    for (int i = 0; i < m_presets.size(); ++i) {
        file.setArrayIndex(i);
        file.setValue(kNameKey, m_presets[i].name);
        file.setValue(kColorsKey, colorTexts(m_presets[i].colors));
        file.setValue(kBlendKey, blendName(m_presets[i].blend));
    }
    file.endArray();
}

}  // namespace config
