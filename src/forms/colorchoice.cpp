#include "forms/colorchoice.h"

#include "settings/keptsettings.h"
#include "widgets/platform.h"

#include <QColorDialog>

namespace forms {

namespace {

// What Qt shows in a custom colour that nobody has set.
const QColor kEmptyCustomColor = Qt::white;

void setCustomColors(const QList<QColor>& colors)
{
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, i < colors.size() ? colors[i] : kEmptyCustomColor);
}

// Empties the custom colours however the dialog ends, an error included.
class CustomColorsShown final {
public:
    explicit CustomColorsShown(const QList<QColor>& colors) { setCustomColors(colors); }
    ~CustomColorsShown() { setCustomColors({}); }
    CustomColorsShown(const CustomColorsShown&) = delete;
    CustomColorsShown& operator=(const CustomColorsShown&) = delete;
};

}  // namespace

std::optional<QColor> chooseColor(QColorDialog& dialog, config::KeptSettings& settings,
                                  const QColor& initial)
{
    dialog.setCurrentColor(initial);
    {
        const CustomColorsShown shown(settings.colorHistory().colors());
        if (widgets::execModal(dialog) != QDialog::Accepted)
            return std::nullopt;
    }
    const QColor chosen = dialog.currentColor();
    settings.colorHistory().add(chosen);
    return chosen;
}

}  // namespace forms
