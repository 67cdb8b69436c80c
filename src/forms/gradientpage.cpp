#include "forms/gradientpage.h"

#include "text/boardhtml.h"
#include "settings/inivalues.h"
#include "settings/keptsettings.h"
#include "forms/layouts.h"

#include "widgets/builder.h"
#include "text/clusters.h"
#include "text/cp932.h"
#include "text/encoder.h"
#include "text/gimppalette.h"
#include "widgets/keylock.h"
#include "widgets/platform.h"
#include "widgets/savedialog.h"
#include "widgets/themecolors.h"
#include "tags/gradient.h"
#include "tags/tags.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSpinBox>

namespace {

struct Preset {
    const char* name;
    std::vector<std::uint32_t> stops;
};

// The built-in presets; the first is the page's start.
const Preset kPresets[] = {
    {QT_TRANSLATE_NOOP("GradientPage", "赤→青"), {0xFF0000, 0x0000FF}},
    {QT_TRANSLATE_NOOP("GradientPage", "虹"), {0xFF0000, 0xFF7F00, 0xFFFF00, 0x00FF00, 0x0000FF, 0x4B0082, 0x8B00FF}},
    {QT_TRANSLATE_NOOP("GradientPage", "夕焼け"), {0xFF512F, 0xF09819, 0xFFD200}},
    {QT_TRANSLATE_NOOP("GradientPage", "海"), {0x00C6FF, 0x0072FF, 0x001F7A}},
    {QT_TRANSLATE_NOOP("GradientPage", "桜"), {0xFFC0CB, 0xFF69B4, 0xC71585}},
    {QT_TRANSLATE_NOOP("GradientPage", "新緑"), {0xC5E86C, 0x56AB2F, 0x1E5631}},
};

// The blend modes in the order of GradBlend's list.
constexpr tags::BlendMode kBlendModes[] = {tags::BlendMode::Rgb, tags::BlendMode::OkLab,
                                           tags::BlendMode::OkLch};

// What a palette is called when the stops are no preset's or palette's.
constexpr const char* kUnnamedPalette = QT_TRANSLATE_NOOP("GradientPage", "グラデーション");
constexpr const char* kPaletteFilter = QT_TRANSLATE_NOOP("GradientPage", "GIMP パレット (*.gpl)");

constexpr int kLargestGroup = 999;
// The rendering shows the tag's start, as much as its few lines can hold: laying out a long
// tag's rich text at every key would hold the typing.
constexpr qsizetype kRenderedLength = 8 * 1024;

QColor colorOf(std::uint32_t rgb)
{
    return QColor(QRgb(rgb));
}

// The tag's start, cut after a whole tag of the dialect so that no half tag shows as text.
QString previewPart(const QString& tag, tags::Dialect dialect)
{
    if (tag.size() <= kRenderedLength)
        return tag;
    if (dialect == tags::Dialect::Plain)
        return tag.left(kRenderedLength);
    const bool bbcode =
        dialect == tags::Dialect::BBCodePercent || dialect == tags::Dialect::BBCodeLevel;
    return tag.left(tag.lastIndexOf(QLatin1Char(bbcode ? ']' : '>'), kRenderedLength - 1) + 1);
}

QIcon swatch(std::uint32_t rgb, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(colorOf(rgb));
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

}  // namespace

GradientPage::GradientPage(forms::ColorChooser chooseColor, config::KeptSettings& settings,
                           forms::ClipboardWriter copy, QWidget* parent)
    : TagPage(std::move(copy), parent), m_chooseColor(std::move(chooseColor)), m_settings(settings)
{
    setObjectName(QStringLiteral("GradientPage"));
    const widgets::Controls controls(widgets::buildControls(this, forms::gradientPageLayout(), "GradientPage"));
    m_text = controls.get<QLineEdit>("GradText");
    m_stopButtons = controls.numbered<QPushButton, tags::kMostStops>("GradStop");
    m_addStopButton = controls.get<QPushButton>("GradAddStop");
    m_removeStopButton = controls.get<QPushButton>("GradRemoveStop");
    m_presets = controls.get<QComboBox>("GradPreset");
    m_savePresetButton = controls.get<QPushButton>("GradSavePreset");
    m_deletePresetButton = controls.get<QPushButton>("GradDeletePreset");
    m_sizeCombo = controls.get<QComboBox>("GradSize");
    m_styleBoxes = {controls.get<QCheckBox>("GradBold"), controls.get<QCheckBox>("GradItalic"),
                    controls.get<QCheckBox>("GradUnderline"), controls.get<QCheckBox>("GradStrike")};
    m_skipBlanks = controls.get<QCheckBox>("GradSkipBlanks");
    m_group = controls.get<QSpinBox>("GradGroup");
    m_budget = controls.get<QSpinBox>("GradBudget");
    m_fitButton = controls.get<QPushButton>("GradFit");
    m_output = controls.get<QLineEdit>("GradOutput");
    m_length = controls.get<QLabel>("GradLength");
    m_preview = controls.get<QLabel>("GradPreview");
    m_copyButton = controls.get<QPushButton>("GradCopy");
    m_blend = controls.get<QComboBox>("GradBlend");
    m_importPaletteButton = controls.get<QPushButton>("GradImportPalette");
    m_exportPaletteButton = controls.get<QPushButton>("GradExportPalette");

    m_group->setRange(1, kLargestGroup);
    m_budget->setRange(config::KeptSettings::kGradientBudget.lowest,
                       config::KeptSettings::kGradientBudget.highest);
    m_budget->setValue(m_settings.gradientBudget());
    m_budget->setSuffix(tr(" バイト"));
    m_budget->setSpecialValueText(tr("上限なし"));
    listPresets(QString());
    setBlend(m_settings.gradientBlend());
    m_preview->setTextFormat(Qt::RichText);
    m_preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_preview->setWordWrap(true);
    m_preview->setMargin(4);
    // A board's page: white, with black text where the post sets no colour, on any theme.
    QPalette page = m_preview->palette();
    page.setColor(QPalette::Window, Qt::white);
    page.setColor(QPalette::WindowText, Qt::black);
    m_preview->setPalette(page);
    m_preview->setAutoFillBackground(true);
    m_preview->setTextInteractionFlags(Qt::NoTextInteraction);

    for (int stop = 0; stop < tags::kMostStops; ++stop)
        connect(m_stopButtons[stop], &QPushButton::clicked, this,
                widgets::guarded(this, [this, stop] { chooseStopColor(stop); }));
    widgets::connectGuarded(m_addStopButton, &QPushButton::clicked, this, &GradientPage::addStop);
    widgets::connectGuarded(m_removeStopButton, &QPushButton::clicked, this,
                             &GradientPage::removeStop);
    connect(m_presets, &QComboBox::activated, this,
            widgets::guarded(this, [this](int index) { applyPreset(index); }));
    widgets::connectGuarded(m_savePresetButton, &QPushButton::clicked, this,
                             &GradientPage::savePreset);
    widgets::connectGuarded(m_deletePresetButton, &QPushButton::clicked, this,
                             &GradientPage::deletePreset);
    widgets::connectGuarded(m_blend, &QComboBox::activated, this, &GradientPage::changeBlend);
    widgets::connectGuarded(m_importPaletteButton, &QPushButton::clicked, this,
                             &GradientPage::importPalette);
    widgets::connectGuarded(m_exportPaletteButton, &QPushButton::clicked, this,
                             &GradientPage::exportPalette);
    widgets::lockComboKeyboard(m_sizeCombo);
    widgets::connectUserChange(m_sizeCombo, this, [this] { changeSize(); });
    widgets::connectGuarded(m_fitButton, &QPushButton::clicked, this, &GradientPage::fitToBudget);
    widgets::connectGuarded(m_copyButton, &QPushButton::clicked, this, &GradientPage::copyOutput);

    // Every other change shows in the output at once.
    widgets::connectGuarded(m_text, &QLineEdit::textChanged, this, &GradientPage::updateOutput);
    for (QCheckBox* box : m_styleBoxes)
        widgets::connectGuarded(box, &QCheckBox::toggled, this, &GradientPage::updateOutput);
    widgets::connectGuarded(m_skipBlanks, &QCheckBox::toggled, this, &GradientPage::updateOutput);
    widgets::connectGuarded(m_group, &QSpinBox::valueChanged, this, &GradientPage::updateOutput);
    widgets::connectGuarded(m_budget, &QSpinBox::valueChanged, this, &GradientPage::updateOutput);
    connect(m_budget, &QSpinBox::valueChanged, &m_settings, &config::KeptSettings::setGradientBudget);

    setStops(kPresets[0].stops);
}

// Sets the stops (two to eight of them) and shows the output they give.
void GradientPage::setStops(const std::vector<std::uint32_t>& stops)
{
    if (stops.size() < tags::kFewestStops || stops.size() > tags::kMostStops)
        return;
    m_stops = stops;
    showStops();
    updateOutput();
}

void GradientPage::showStops()
{
    const int count = int(m_stops.size());
    for (int stop = 0; stop < tags::kMostStops; ++stop) {
        QPushButton* button = m_stopButtons[stop];
        button->setVisible(stop < count);
        if (stop >= count)
            continue;
        const QColor color = colorOf(m_stops[stop]);
        button->setIconSize(button->size() - QSize(14, 12));
        button->setIcon(swatch(m_stops[stop], button->iconSize()));
        const QString hex = color.name(QColor::HexRgb).toUpper();
        button->setToolTip(hex + tr(" — 押すと、この色を選び直せます。"));
        button->setAccessibleName(tr("色 %1: %2").arg(stop + 1).arg(hex));
    }
    m_addStopButton->setEnabled(count < tags::kMostStops);
    m_removeStopButton->setEnabled(count > tags::kFewestStops);
}

void GradientPage::chooseStopColor(int stop)
{
    if (stop >= int(m_stops.size()))
        return;
    const std::optional<QColor> color = m_chooseColor(colorOf(m_stops[stop]));
    if (!color)
        return;
    std::vector<std::uint32_t> stops = m_stops;
    stops[stop] = color->rgb() & 0xFFFFFFu;
    setStops(stops);
}

void GradientPage::addStop()
{
    if (m_stops.size() >= tags::kMostStops)
        return;
    std::vector<std::uint32_t> stops = m_stops;
    stops.push_back(stops.back());
    setStops(stops);
}

void GradientPage::removeStop()
{
    if (m_stops.size() <= tags::kFewestStops)
        return;
    std::vector<std::uint32_t> stops = m_stops;
    stops.pop_back();
    setStops(stops);
}

// The built-in presets, then the user's, in the order they were first saved.
void GradientPage::listPresets(const QString& current)
{
    m_presets->clear();
    for (const Preset& preset : kPresets)
        m_presets->addItem(tr(preset.name));
    for (const config::GradientPreset& preset : m_settings.gradientPresets().all())
        m_presets->addItem(preset.name);
    m_presets->setCurrentIndex(std::max(0, m_presets->findText(current)));
    m_deletePresetButton->setEnabled(m_presets->count() > int(std::size(kPresets)));
}

// The stops of the preset at index in the list; none for no preset.
std::vector<std::uint32_t> GradientPage::presetStops(int index) const
{
    if (index >= 0 && index < int(std::size(kPresets)))
        return kPresets[index].stops;
    std::vector<std::uint32_t> stops;
    if (const auto preset = m_settings.gradientPresets().find(m_presets->itemText(index)))
        for (const QColor& color : preset->colors)
            stops.push_back(color.rgb() & 0xFFFFFFu);
    return stops;
}

// A preset the user saved brings back its blend too; the built-in ones leave it as it is.
void GradientPage::applyPreset(int index)
{
    if (index >= int(std::size(kPresets)))
        if (const auto preset = m_settings.gradientPresets().find(m_presets->itemText(index)))
            setBlend(preset->blend);
    setStops(presetStops(index));
}

// Asks a name and keeps the stops under it; a name the user has saved before is replaced
// after asking, and a built-in one is never replaced.
void GradientPage::savePreset()
{
    QInputDialog dialog(this);
    dialog.setWindowTitle(QString::fromUtf8(widgets::kApplicationTitle));
    dialog.setLabelText(tr("プリセットの名前:"));
    dialog.setTextValue(m_presets->currentIndex() >= int(std::size(kPresets))
                            ? m_presets->currentText() : QString());
    if (!m_paletteName.isEmpty() && m_stops == m_paletteStops)
        dialog.setTextValue(m_paletteName);
    if (widgets::execModal(dialog) != QDialog::Accepted)
        return;
    const QString name = dialog.textValue().trimmed();
    if (!config::isKeptName(name)) {
        widgets::showMessage(this, tr("プリセットの名前を入れてください。"));
        return;
    }
    for (const Preset& preset : kPresets)
        if (name == tr(preset.name)) {
            widgets::showMessage(this, tr("「%1」は組み込みのプリセットです。別の名前を付けてください。").arg(name));
            return;
        }
    if (m_settings.gradientPresets().find(name) &&
        !widgets::confirm(this, tr("プリセット「%1」はもうあります。置き換えますか？").arg(name)))
        return;
    QList<QColor> colors;
    for (std::uint32_t stop : m_stops)
        colors.append(colorOf(stop));
    if (!m_settings.gradientPresets().save(name, colors, blend())) {
        widgets::showMessage(this, tr("これ以上プリセットを保存できません。"));
        return;
    }
    listPresets(name);
}

void GradientPage::deletePreset()
{
    if (m_presets->currentIndex() < int(std::size(kPresets)))
        return;
    const QString name = m_presets->currentText();
    if (!widgets::confirm(this, tr("プリセット「%1」を削除しますか？").arg(name)))
        return;
    m_settings.gradientPresets().remove(name);
    listPresets(QString());
}

// A size that is not a number (only a paste gives one) is reported, and the tag keeps the
// size chosen before.
void GradientPage::changeSize()
{
    m_pointSize = widgets::parseInteger(m_sizeCombo->currentText());
    updateOutput();
}

tags::GradientInput GradientPage::ruleInput() const
{
    text::Utf8Clusters clusters = text::utf8Clusters(m_text->text());
    tags::GradientInput input;
    input.text = std::move(clusters.text);
    input.clusterEnds = std::move(clusters.ends);
    input.stops = m_stops;
    input.pointSize = m_pointSize;
    input.bold = m_styleBoxes[0]->isChecked();
    input.italic = m_styleBoxes[1]->isChecked();
    input.underline = m_styleBoxes[2]->isChecked();
    input.strike = m_styleBoxes[3]->isChecked();
    input.skipBlanks = m_skipBlanks->isChecked();
    input.group = m_group->value();
    input.blend = blend();
    input.dialect = board().dialect;
    input.largestPercent = board().largestPercent;
    return input;
}

void GradientPage::updateOutput()
{
    const QString tag = QString::fromStdString(tags::gradientTag(ruleInput()));
    m_output->setText(tag);
    m_output->setCursorPosition(0);

    const std::size_t bytes = text::countText(tag, text::postedForm(board())).bytes;
    const auto budget = std::size_t(m_budget->value());
    const bool over = budget != 0 && bytes > budget;
    m_length->setText(tr("%1 文字 / %2 バイト")
                          .arg(widgets::codePointCount(tag))
                          .arg(bytes));
    widgets::showOverLimit(m_length, over, QColor(Qt::red));
    m_preview->setText(tag.isEmpty() ? QString()
                                     : text::boardHtml(previewPart(tag, board().dialect), {},
                                                       board().dialect));
}

// The tag is written as the user types: it follows the board at once.
void GradientPage::boardChanged()
{
    updateOutput();
}

void GradientPage::fitToBudget()
{
    const int budget = m_budget->value();
    if (budget == 0)
        return;
    const tags::GradientFit fit =
        tags::fitGradientGroup(ruleInput(), std::size_t(budget),
                               text::byteCounter(text::postedForm(board())),
                               kLargestGroup);
    if (!fit.fits) {
        widgets::showMessage(this, tr("%1 バイトに収まりません（最小 %2 バイト）")
                                        .arg(budget)
                                        .arg(fit.bytes));
        return;
    }
    m_group->setValue(fit.group);
}

void GradientPage::copyOutput()
{
    m_output->selectAll();
    copyTag(m_output->text());
}

// The budget stays: it is the board's, not the text's.
void GradientPage::reset()
{
    m_text->setText(QString());
    m_presets->setCurrentIndex(0);
    m_sizeCombo->setEditText(QString::fromLatin1(forms::kNormalSize));
    m_pointSize = tags::kNormalPointSize;
    for (QCheckBox* box : m_styleBoxes)
        box->setChecked(false);
    m_skipBlanks->setChecked(true);
    m_group->setValue(1);
    setStops(kPresets[0].stops);
}

tags::BlendMode GradientPage::blend() const
{
    return kBlendModes[std::clamp(m_blend->currentIndex(), 0, int(std::size(kBlendModes)) - 1)];
}

// Shows the blend in its combo and keeps it for the next run.
void GradientPage::setBlend(tags::BlendMode blend)
{
    const auto* at = std::find(std::begin(kBlendModes), std::end(kBlendModes), blend);
    m_blend->setCurrentIndex(at == std::end(kBlendModes) ? 0 : int(at - std::begin(kBlendModes)));
    m_settings.setGradientBlend(this->blend());
}

void GradientPage::changeBlend()
{
    m_settings.setGradientBlend(blend());
    updateOutput();
}

// The name the stops go by while they are unchanged: the palette's they were read from, or
// the preset's they were picked as; empty when they are neither.
QString GradientPage::stopsName() const
{
    if (!m_paletteName.isEmpty() && m_stops == m_paletteStops)
        return m_paletteName;
    if (presetStops(m_presets->currentIndex()) == m_stops)
        return m_presets->currentText();
    return {};
}

// A palette dialog opens in the folder of the last palette while that is still there.
void GradientPage::openInPaletteFolder(QFileDialog& dialog) const
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QString folder = m_settings.paletteFolder();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        dialog.setDirectory(folder);
}

// Reads a GIMP palette into the stops. A file that cannot be used is reported and the stops
// stay as they were.
void GradientPage::importPalette()
{
    QFileDialog dialog(this, tr("GIMP パレットの読み込み"));
    dialog.setObjectName(QStringLiteral("OpenPaletteDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({tr(kPaletteFilter), tr("すべてのファイル (*)")});
    openInPaletteFolder(dialog);
    if (widgets::execModal(dialog) != QDialog::Accepted)
        return;
    const QString path = dialog.selectedFiles().value(0);
    if (path.isEmpty())
        return;
    const QFileInfo file(path);
    m_settings.setPaletteFolder(file.absolutePath());
    const text::PaletteRead read = text::readGimpPalette(path);
    if (!read.error.isEmpty())
        throw widgets::Error(read.error);
    // Its name is offered for a preset, so it is cut to a preset name's length.
    m_paletteName = (read.name.isEmpty() ? file.completeBaseName() : read.name)
                        .left(config::kLongestKeptName);
    m_paletteStops = read.colours;
    setStops(read.colours);
    if (read.coloursInFile > int(read.colours.size()))
        widgets::showMessage(this, tr("%1 の %2 色から、最初と最後を含めて %3 色を等間隔に選びました。")
                                       .arg(file.fileName())
                                       .arg(read.coloursInFile)
                                       .arg(read.colours.size()));
}

// Writes the stops as a GIMP palette named for them.
void GradientPage::exportPalette()
{
    const QString name = stopsName().isEmpty() ? tr(kUnnamedPalette) : stopsName();
    widgets::SaveDialog dialog(this, tr("GIMP パレットの書き出し"));
    dialog.setObjectName(QStringLiteral("SavePaletteDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(tr(kPaletteFilter));
    dialog.setDefaultSuffix(QStringLiteral("gpl"));
    openInPaletteFolder(dialog);
    // The name offered is the palette's, without what a file name cannot hold or the dialog
    // would take for a pattern.
    QString fileName = name;
    fileName.replace(QRegularExpression(QStringLiteral("[/\\\\*?:\"<>|]")), QStringLiteral("_"));
    dialog.selectFile(fileName + QStringLiteral(".gpl"));
    if (widgets::execModal(dialog) != QDialog::Accepted)
        return;
    const QString path = dialog.selectedFiles().value(0);
    const QString chosenName = QFileInfo(path).fileName();
    if (path.isEmpty() || chosenName.contains(QLatin1Char('*')) || chosenName.contains(QLatin1Char('?')))
        return;
    m_settings.setPaletteFolder(QFileInfo(path).absolutePath());
    const QByteArray bytes = text::gimpPaletteText(name, m_stops);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw widgets::Error(tr("ファイル %1 に書き出せません").arg(chosenName));
}
