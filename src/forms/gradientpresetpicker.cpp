/*
 * Fills a combo box with the built-in colour sets followed by the user's saved ones, and turns a
 * position in it back into stops. Position decides the kind: indexes below the built-in count read
 * the fixed table, later ones are looked up in the settings by the text shown. Saving and deleting
 * change the settings first and then refill the box from them, so the two stay in step.
 */
#include "forms/gradientpresetpicker.h"

#include "settings/inivalues.h"
#include "settings/keptsettings.h"
#include "widgets/platform.h"

#include <QColor>
#include <QComboBox>
#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace forms {

namespace {

struct BuiltInPreset {
    const char* name;
    std::vector<std::uint32_t> stops;
};

// The built-in presets; the first is the page's start.
const BuiltInPreset kBuiltInPresets[] = {
    {QT_TRANSLATE_NOOP("forms::GradientPage", "赤→青"), {0xFF0000, 0x0000FF}},
    {QT_TRANSLATE_NOOP("forms::GradientPage", "虹"), {0xFF0000, 0xFF7F00, 0xFFFF00, 0x00FF00, 0x0000FF, 0x4B0082, 0x8B00FF}},
    {QT_TRANSLATE_NOOP("forms::GradientPage", "夕焼け"), {0xFF512F, 0xF09819, 0xFFD200}},
    {QT_TRANSLATE_NOOP("forms::GradientPage", "海"), {0x00C6FF, 0x0072FF, 0x001F7A}},
    {QT_TRANSLATE_NOOP("forms::GradientPage", "桜"), {0xFFC0CB, 0xFF69B4, 0xC71585}},
    {QT_TRANSLATE_NOOP("forms::GradientPage", "新緑"), {0xC5E86C, 0x56AB2F, 0x1E5631}},
};

// Also the index of the first user preset in the list, so the built-in ones must be added first.
constexpr int kBuiltInCount = int(std::size(kBuiltInPresets));

}  // namespace

GradientPresetPicker::GradientPresetPicker(QComboBox* list, QPushButton* deleteButton,
                                 config::KeptSettings& settings)
    : m_list(list), m_deleteButton(deleteButton), m_settings(settings)
{
    this->list(QString());
}

const std::vector<std::uint32_t>& GradientPresetPicker::firstStops()
{
    return kBuiltInPresets[0].stops;
}

bool GradientPresetPicker::isUsers(int index) const
{
    return index >= kBuiltInCount;
}

// The built-in presets, then the user's, in the order they were first saved.
void GradientPresetPicker::list(const QString& current)
{
    m_list->clear();
    for (const BuiltInPreset& preset : kBuiltInPresets)
        m_list->addItem(tr(preset.name));
    for (const config::GradientPreset& preset : m_settings.gradientPresets().all())
        m_list->addItem(preset.name);
    // findText gives -1 for a name not in the list; max turns that into 0, the first built-in
    // preset.
    m_list->setCurrentIndex(std::max(0, m_list->findText(current)));
    m_deleteButton->setEnabled(m_list->count() > kBuiltInCount);
}

// An index with no preset behind it gives empty stops and no blend.
GradientPresetPicker::Preset GradientPresetPicker::preset(int index) const
{
    if (index >= 0 && index < kBuiltInCount)
        return {kBuiltInPresets[index].stops, std::nullopt};
    Preset found;
    if (const auto saved = m_settings.gradientPresets().find(m_list->itemText(index))) {
        // rgb() sets the alpha byte, so 0xFFFF512F is masked to 0xFF512F, the form the built-in
        // table uses.
        for (const QColor& color : saved->colors)
            found.stops.push_back(color.rgb() & 0xFFFFFFu);
        found.blend = saved->blend;
    }
    return found;
}

std::vector<std::uint32_t> GradientPresetPicker::shownStops() const
{
    return preset(m_list->currentIndex()).stops;
}

QString GradientPresetPicker::shownName() const
{
    return m_list->currentText();
}

void GradientPresetPicker::showFirst()
{
    m_list->setCurrentIndex(0);
}

void GradientPresetPicker::saveAsked(QWidget* parent, const std::vector<std::uint32_t>& stops,
                                tags::BlendMode blend, const QString& offeredName)
{
    const QString offered = !offeredName.isEmpty()                ? offeredName
                            : isUsers(m_list->currentIndex()) ? m_list->currentText()
                                                              : QString();
    const std::optional<QString> asked = widgets::askText(parent, tr("プリセットの名前:"), offered);
    if (!asked)
        return;
    const QString name = asked->trimmed();
    if (!config::isKeptName(name)) {
        widgets::showMessage(parent, tr("プリセットの名前を入れてください。"));
        return;
    }
    // Compares with the translated names, since those are what the list shows; a user preset of
    // the same name would make lookup by text ambiguous.
    for (const BuiltInPreset& preset : kBuiltInPresets)
        if (name == tr(preset.name)) {
            widgets::showMessage(parent, tr("「%1」は組み込みのプリセットです。別の名前を付けてください。").arg(name));
            return;
        }
    // The question comes only when the name is taken; refusing it leaves settings and list as they
    // were.
    if (m_settings.gradientPresets().find(name) &&
        !widgets::confirm(parent, tr("プリセット「%1」はもうあります。置き換えますか？").arg(name)))
        return;
    QList<QColor> colors;
    for (std::uint32_t stop : stops)
        colors.append(QColor(QRgb(stop)));
    if (!m_settings.gradientPresets().save(name, colors, blend)) {
        widgets::showMessage(parent, tr("これ以上プリセットを保存できません。"));
        return;
    }
    // Refills after the save, so the new name is there to be selected.
    list(name);
}

void GradientPresetPicker::deleteAsked(QWidget* parent)
{
    // Stops for a built-in preset and also for -1, when nothing is selected.
    if (!isUsers(m_list->currentIndex()))
        return;
    const QString name = m_list->currentText();
    if (!widgets::confirm(parent, tr("プリセット「%1」を削除しますか？").arg(name)))
        return;
    m_settings.gradientPresets().remove(name);
    list(QString());
}

}  // namespace forms
