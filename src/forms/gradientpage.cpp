/*
 * Turns a line of text into a gradient tag for the board in use, and shows the tag, its length and
 * a rendering as the user edits. The state is split between the controls and two members, m_stops
 * and m_pointSize; ruleInput() gathers both into one value, and updateOutput() builds the tag from
 * it and announces it through ruleChanged. Changes of colour go through setStops(), which checks
 * the count, redraws the buttons and refreshes the output. The control pointers are null until
 * build() has run, so the methods that read the controls need it first.
 */
#include "forms/gradientpage.h"

#include "forms/layouts.h"
#include "forms/postfigures.h"
#include "settings/keptsettings.h"
#include "tags/gradient.h"
#include "text/boardhtml.h"
#include "text/clusters.h"
#include "text/encoder.h"
#include "widgets/builder.h"
#include "text/posttally.h"
#include "widgets/keylock.h"
#include "widgets/platform.h"
#include "widgets/themecolors.h"
#include "tags/tagsyntax.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>

namespace forms {

namespace {

// The blend modes in the order of GradBlend's list.
constexpr tags::BlendMode kBlendModes[] = {tags::BlendMode::Rgb, tags::BlendMode::OkLab,
                                           tags::BlendMode::OkLch};

// Both the spin box's upper end and the limit given to the fit, so that the spin box can take a
// fitted group without clamping it.
constexpr int kLargestGroup = 999;
// The rendering shows the tag's start, as much as its few lines can hold: laying out a long
// tag's rich text at every key would hold the typing.
constexpr qsizetype kRenderedLength = 8 * 1024;

// QColor(QRgb) ignores the alpha bits and gives an opaque colour, so a plain 0xRRGGBB works:
// 0xFF8000 becomes red 255, green 128, blue 0.
QColor colorOf(std::uint32_t rgb)
{
    return QColor(QRgb(rgb));
}

// The tag's start, cut after a whole tag of the dialect so that no half tag shows as text.
QString previewPart(const QString& tag, tags::Dialect dialect)
{
    if (tag.size() <= kRenderedLength)
        return tag;
    // A dialect without markup has no tags to cut through, so the text may end at any character.
    if (tags::syntaxOf(dialect).family == tags::MarkupFamily::None)
        return tag.left(kRenderedLength);
    // The search runs backwards from index 8191, and the + 1 keeps the closing character, so the
    // result has at most 8192 characters. If no closing character is found, -1 + 1 gives 0 and the
    // preview is empty.
    return tag.left(tag.lastIndexOf(QLatin1Char(tags::syntaxOf(dialect).close), kRenderedLength - 1) + 1);
}

QIcon swatch(std::uint32_t rgb, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(colorOf(rgb));
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    // With a one-pixel pen drawRect paints one pixel beyond the rectangle's width and height.
    // Taking one off each keeps the right and bottom edges inside: a 26 x 20 pixmap is outlined as
    // 25 x 19.
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

}  // namespace

// Only stores what it is given: the controls and the preset picker are made in build(), and the
// stops are empty until then.
GradientPage::GradientPage(ColorChooser chooseColor, config::KeptSettings& settings,
                           ClipboardWriter copy, QWidget* parent)
    : TagPage(std::move(copy), parent), m_chooseColor(std::move(chooseColor)), m_settings(settings),
      m_paletteFiles(settings)
{
    setObjectName(QStringLiteral("GradientPage"));
}

void GradientPage::build()
{
    const widgets::Controls controls(widgets::buildControls(this, gradientPageLayout(), "forms::GradientPage"));
    m_text = controls.get<QLineEdit>("GradText");
    m_stopButtons = controls.numbered<QPushButton, tags::kMostStops>("GradStop");
    m_addStopButton = controls.get<QPushButton>("GradAddStop");
    m_removeStopButton = controls.get<QPushButton>("GradRemoveStop");
    m_presetCombo = controls.get<QComboBox>("GradPreset");
    m_savePresetButton = controls.get<QPushButton>("GradSavePreset");
    m_deletePresetButton = controls.get<QPushButton>("GradDeletePreset");
    m_sizeCombo = controls.get<QComboBox>("GradSize");
    // The order matters: ruleInput() reads these boxes by index.
    m_styleBoxes = {controls.get<QCheckBox>("GradBold"), controls.get<QCheckBox>("GradItalic"),
                    controls.get<QCheckBox>("GradUnderline"), controls.get<QCheckBox>("GradStrike")};
    m_skipBlanks = controls.get<QCheckBox>("GradSkipBlanks");
    m_group = controls.get<QSpinBox>("GradGroup");
    m_budgetLabel = controls.get<QLabel>("GradBudgetLabel");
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
    // The range comes before the value because setValue() clamps to the range in force, which is 0
    // to 99 in a new QSpinBox.
    m_budget->setRange(config::KeptSettings::kGradientBudget.lowest,
                       config::KeptSettings::kGradientBudget.highest);
    m_budget->setValue(m_settings.gradientBudget());
    // QSpinBox shows this text instead of the number while the value is at its minimum.
    m_budget->setSpecialValueText(tr("上限なし"));
    showBudgetUnit();
    m_presetPicker = std::make_unique<GradientPresetPicker>(m_presetCombo, m_deletePresetButton, m_settings);
    // Fills the combo from the settings without refreshing the output; the setStops() at the end
    // of build() does that.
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

    // stop is captured by value, so each button keeps its own index after the loop has moved on.
    for (int stop = 0; stop < tags::kMostStops; ++stop)
        connect(m_stopButtons[stop], &QPushButton::clicked, this,
                widgets::guarded(this, [this, stop] { chooseStopColor(stop); }));
    widgets::connectGuarded(m_addStopButton, &QPushButton::clicked, this, &GradientPage::addStop);
    widgets::connectGuarded(m_removeStopButton, &QPushButton::clicked, this,
                             &GradientPage::removeStop);
    // QComboBox emits activated only when the user picks an entry, so selecting one from code, as
    // setBlend() does with its own combo, does not come back through a handler.
    connect(m_presetCombo, &QComboBox::activated, this,
            widgets::guarded(this, [this](int index) { applyPreset(index); }));
    widgets::connectGuarded(m_savePresetButton, &QPushButton::clicked, this,
                             &GradientPage::savePreset);
    connect(m_deletePresetButton, &QPushButton::clicked, this,
            widgets::guarded(this, [this] { m_presetPicker->deleteAsked(this); }));
    widgets::connectGuarded(m_blend, &QComboBox::activated, this, &GradientPage::changeBlend);
    widgets::connectGuarded(m_importPaletteButton, &QPushButton::clicked, this,
                             &GradientPage::importPalette);
    connect(m_exportPaletteButton, &QPushButton::clicked, this, widgets::guarded(this, [this] {
                m_paletteFiles.exportAsked(this, stopsName(), m_stops);
            }));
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
    // Connected after the stored budget was put in the box, so loading it does not write it back.
    connect(m_budget, &QSpinBox::valueChanged, &m_settings, &config::KeptSettings::setGradientBudget);

    // Must stay last: it fills m_stops for the first time and runs the first updateOutput(), which
    // reads the controls set up above and emits the first ruleChanged.
    setStops(GradientPresetPicker::firstStops());
}

// Sets the stops (two to eight of them) and shows the output they give.
void GradientPage::setStops(const std::vector<std::uint32_t>& stops)
{
    // A list of any other length is dropped without a message and the old stops stay. The stop
    // buttons and the add and remove limits rely on this range.
    if (stops.size() < tags::kFewestStops || stops.size() > tags::kMostStops)
        return;
    m_stops = stops;
    showStops();
    updateOutput();
}

// Shows one button for each stop and hides the rest. With three stops, buttons 0 to 2 are painted
// and labelled, and the others keep their old icon unseen.
void GradientPage::showStops()
{
    const int count = int(m_stops.size());
    for (int stop = 0; stop < tags::kMostStops; ++stop) {
        QPushButton* button = m_stopButtons[stop];
        button->setVisible(stop < count);
        if (stop >= count)
            continue;
        const QColor color = colorOf(m_stops[stop]);
        // The icon leaves a margin of 14 x 12 pixels in all, and the swatch is drawn at exactly
        // that size: a 40 x 32 button gets a 26 x 20 swatch.
        button->setIconSize(button->size() - QSize(14, 12));
        button->setIcon(swatch(m_stops[stop], button->iconSize()));
        const QString hex = color.name(QColor::HexRgb).toUpper();
        button->setToolTip(hex + tr(" — 押すと、この色を選び直せます。"));
        button->setAccessibleName(tr("色 %1: %2").arg(stop + 1).arg(hex));
    }
    // At two stops only adding is possible, at eight only removing.
    m_addStopButton->setEnabled(count < tags::kMostStops);
    m_removeStopButton->setEnabled(count > tags::kFewestStops);
}

void GradientPage::chooseStopColor(int stop)
{
    // A button index past the last stop has no colour to change.
    if (stop >= int(m_stops.size()))
        return;
    const std::optional<QColor> color = m_chooseColor(colorOf(m_stops[stop]));
    if (!color)
        return;
    std::vector<std::uint32_t> stops = m_stops;
    // QColor::rgb() sets the alpha byte, giving 0xFFFF8000 for orange. The mask brings it back to
    // 0xFF8000, the form the stops are kept in; otherwise stopsName() would not find it equal to
    // the same colour without alpha.
    stops[stop] = color->rgb() & 0xFFFFFFu;
    setStops(stops);
}

void GradientPage::addStop()
{
    if (m_stops.size() >= tags::kMostStops)
        return;
    std::vector<std::uint32_t> stops = m_stops;
    // The new stop repeats the last colour, ready to be changed with its button: red, blue becomes
    // red, blue, blue.
    stops.push_back(stops.back());
    setStops(stops);
}

void GradientPage::removeStop()
{
    if (m_stops.size() <= tags::kFewestStops)
        return;
    std::vector<std::uint32_t> stops = m_stops;
    // The last stop is the one that goes, whichever button was used before.
    stops.pop_back();
    setStops(stops);
}

// A preset the user saved brings back its blend too; the built-in ones leave it as it is.
void GradientPage::applyPreset(int index)
{
    // The blend is set before the stops because setBlend() does not refresh the output, while
    // setStops() does; the tag is then built once, with both in place.
    const GradientPresetPicker::Preset preset = m_presetPicker->preset(index);
    if (preset.blend)
        setBlend(*preset.blend);
    setStops(preset.stops);
}

// The palette's name is offered for the stops read from it.
void GradientPage::savePreset()
{
    m_presetPicker->saveAsked(this, m_stops, blend(), m_paletteFiles.nameOf(m_stops));
}

// A size that is not a number (only a paste gives one) is reported, and the tag keeps the
// size chosen before.
void GradientPage::changeSize()
{
    m_pointSize = widgets::parseInteger(m_sizeCombo->currentText());
    updateOutput();
}

// Collects the input without changing anything on the page. The text goes in as UTF-8 together
// with the ends of its clusters, both moved out of the same conversion so that they match.
tags::GradientInput GradientPage::ruleInput() const
{
    text::Utf8Clusters clusters = text::utf8Clusters(m_text->text());
    tags::GradientInput input;
    input.text = std::move(clusters.text);
    input.clusterEnds = std::move(clusters.ends);
    input.stops = m_stops;
    // Taken from the member and not from the combo's text, which may hold something that is not a
    // number.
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
    const tags::GradientInput rule = ruleInput();
    // Emitted at each refresh, even when the rule is the same as before: a new budget also leads
    // here, though it is not part of the rule.
    emit ruleChanged(rule);
    const QString tag = QString::fromStdString(tags::gradientTag(rule));
    m_output->setText(tag);
    // setText() leaves the cursor at the end, which would scroll a long tag to its tail; this
    // shows its start.
    m_output->setCursorPosition(0);

    // The figures are taken for the form in which the board is sent the tag, not from the length
    // of the string on screen.
    const text::PostFigures figures = text::figuresOf(tag, text::postedForm(board()));
    const auto budget = std::size_t(m_budget->value());
    // A budget of 0 means no limit. A tag exactly at the limit still fits: with a budget of 500, a
    // count of 500 is fine and 501 is over.
    const bool over = budget != 0 && text::limitCounted(figures, board().dialect) > budget;
    m_length->setText(tr("%1 / %2 バイト").arg(charactersText(figures, board().dialect)).arg(figures.bytes));
    widgets::showOverLimit(m_length, over, QColor(Qt::red));
    m_preview->setText(tag.isEmpty() ? QString()
                                     : text::boardHtml(previewPart(tag, board().dialect), {},
                                                       board().dialect));
}

// The tag is written as the user types: it follows the board at once.
void GradientPage::boardChanged()
{
    showBudgetUnit();
    updateOutput();
}

// The budget is in what the board counts against its limit: bytes, or a forum's characters.
void GradientPage::showBudgetUnit()
{
    // Only the wording follows the board; the number is not converted, so a budget of 1000 bytes
    // becomes 1000 characters on a board that counts characters.
    const bool inBytes = tags::limitCountOf(board().dialect) == tags::LimitCount::Bytes;
    m_budgetLabel->setText(inBytes ? tr("上限バイト数") : tr("上限文字数"));
    m_budget->setAccessibleName(m_budgetLabel->text());
    m_budget->setSuffix(inBytes ? tr(" バイト") : tr(" 文字"));
    m_budget->setToolTip(inBytes ? tr("掲示板が受け付けるバイト数です。0 なら上限なしです。")
                                 : tr("掲示板が受け付ける文字数です。0 なら上限なしです。"));
    m_fitButton->setText(inBytes ? tr("バイト数に合わせる") : tr("文字数に合わせる"));
    m_fitButton->setToolTip(inBytes ? tr("上限バイト数に収まるように、1色の文字数を最小限だけ増やします。")
                                    : tr("上限文字数に収まるように、1色の文字数を最小限だけ増やします。"));
}

void GradientPage::fitToBudget()
{
    const int budget = m_budget->value();
    if (budget == 0)
        return;
    // Counts in the board's own unit, bytes or characters, and tries no group above the spin box's
    // maximum.
    const tags::GradientFit fit =
        tags::fitGradientGroup(ruleInput(), std::size_t(budget), text::limitCounter(board()), kLargestGroup);
    if (!fit.fits) {
        const bool inBytes = tags::limitCountOf(board().dialect) == tags::LimitCount::Bytes;
        // fit.bytes is reported as the smallest count reached, in characters when the board counts
        // those. The group stays as it was.
        widgets::showMessage(this, (inBytes ? tr("%1 バイトに収まりません（最小 %2 バイト）")
                                            : tr("%1 文字に収まりません（最小 %2 文字）"))
                                       .arg(budget)
                                       .arg(fit.bytes));
        return;
    }
    // A changed value refreshes the output through valueChanged; an equal one emits nothing, and
    // the tag shown already has that group.
    m_group->setValue(fit.group);
}

void GradientPage::copyOutput()
{
    // Selects the tag in its field as well, so the user sees what was copied.
    m_output->selectAll();
    copyTag(m_output->text());
}

// The budget stays: it is the board's, not the text's.
void GradientPage::reset()
{
    m_text->setText(QString());
    m_presetPicker->showFirst();
    m_sizeCombo->setEditText(QString::fromLatin1(kNormalSize));
    // Set together with the combo's text so that the two agree. The assignment emits no signal;
    // the setStops() below brings it into the output.
    m_pointSize = tags::kNormalPointSize;
    for (QCheckBox* box : m_styleBoxes)
        box->setChecked(false);
    m_skipBlanks->setChecked(true);
    m_group->setValue(1);
    // Comes last so that the final refresh sees all the values set above. The blend combo is not
    // touched by this reset.
    setStops(GradientPresetPicker::firstStops());
}

tags::BlendMode GradientPage::blend() const
{
    // currentIndex() is -1 when nothing is selected; the clamp turns that into 0, the Rgb entry,
    // and keeps the index within the array.
    return kBlendModes[std::clamp(m_blend->currentIndex(), 0, int(std::size(kBlendModes)) - 1)];
}

// Shows the blend in its combo and keeps it for the next run.
void GradientPage::setBlend(tags::BlendMode blend)
{
    const auto* at = std::find(std::begin(kBlendModes), std::end(kBlendModes), blend);
    // A mode that is not in the list falls back to the first entry.
    m_blend->setCurrentIndex(at == std::end(kBlendModes) ? 0 : int(at - std::begin(kBlendModes)));
    // Stores what the combo now shows, so a fallback is kept as the mode really in use. this-> is
    // needed because the parameter hides the method of the same name.
    m_settings.setGradientBlend(this->blend());
}

// Runs when the user picks a blend. Unlike setBlend() it refreshes the output itself, as no
// setStops() follows.
void GradientPage::changeBlend()
{
    m_settings.setGradientBlend(blend());
    updateOutput();
}

// The name the stops go by while they are unchanged: the palette's they were read from, or
// the preset's they were picked as; empty when they are neither.
QString GradientPage::stopsName() const
{
    // The palette's name wins when both would match.
    if (const QString palette = m_paletteFiles.nameOf(m_stops); !palette.isEmpty())
        return palette;
    // Compares the colours themselves, so changing one stop drops the preset's name and changing
    // it back restores it.
    if (m_presetPicker->shownStops() == m_stops)
        return m_presetPicker->shownName();
    return {};
}

// Reads a GIMP palette into the stops. A file that cannot be used is reported and the stops
// stay as they were.
void GradientPage::importPalette()
{
    const std::optional<PaletteFiles::Imported> imported = m_paletteFiles.importAsked(this);
    if (!imported)
        return;
    // setStops() applies its own check of the count here too.
    setStops(imported->stops);
    // A notice comes with stops that were read, not in place of them.
    if (!imported->notice.isEmpty())
        widgets::showMessage(this, imported->notice);
}

}  // namespace forms
