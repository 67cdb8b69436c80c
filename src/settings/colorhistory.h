#pragma once
// The colours last accepted in the program's colour dialogs, kept between runs.

#include <QColor>
#include <QList>
#include <QObject>

class QSettings;

namespace config {

class ColorHistory final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ColorHistory)

public:
    static constexpr int kMostColors = 16;

    using QObject::QObject;

    // The most recent first, each once, at most kMostColors, without alpha.
    QList<QColor> colors() const { return m_colors; }
    // Puts the colour first; the oldest beyond kMostColors goes. No colour changes nothing.
    void add(const QColor& color);

    // A list that is not all colours loses those that are none, or that came before; a longer
    // one than the history holds is no list the program wrote, and none of it is taken.
    void read(const QSettings& file);
    void write(QSettings& file) const;

signals:
    void changed();

private:
    QList<QColor> m_colors;
};

}  // namespace config
