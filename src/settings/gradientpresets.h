#pragma once
// The gradients the user saved under a name, kept between runs.

#include "tags/colorblend.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class QSettings;

namespace config {

// A gradient the user saved under a name.
struct GradientPreset {
    QString name;
    QList<QColor> colors;
    tags::BlendMode blend = tags::BlendMode::Rgb;  // a file from before blend modes: RGB

    friend bool operator==(const GradientPreset&, const GradientPreset&) = default;
};

// The blend modes as the settings file names them; a missing or unknown name reads as RGB,
// the blend of files written before there were others.
QString blendName(tags::BlendMode blend);
tags::BlendMode blendFrom(const QVariant& value);

class GradientPresets final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GradientPresets)

public:
    static constexpr int kMostPresets = 100;

    using QObject::QObject;

    // In the order they were first saved.
    QList<GradientPreset> all() const { return m_presets; }
    std::optional<GradientPreset> find(const QString& name) const;
    // Adds the preset, or replaces the colours of the one with that name in its place. False,
    // and nothing changes, when the name is not a kept name (isKeptName), the colours are fewer
    // than tags::kFewestStops or more than tags::kMostStops, or kMostPresets are kept already.
    // The colours are kept without alpha, the blend with them.
    bool save(const QString& name, const QList<QColor>& colors,
              tags::BlendMode blend = tags::BlendMode::Rgb);
    // False when there is no preset of that name.
    bool remove(const QString& name);

    // The presets whose name and colours are sound, the first of each name. More presets than
    // are kept is no list the program wrote: none of them is taken.
    void read(QSettings& file);
    void write(QSettings& file) const;

signals:
    void changed();

private:
    void change(const QList<GradientPreset>& presets);

    QList<GradientPreset> m_presets;
};

}  // namespace config
