#include "forms/stringpage.h"

#include "forms/fieldlook.h"
#include "forms/layouts.h"

#include "widgets/builder.h"
#include "widgets/keylock.h"
#include "widgets/platform.h"
#include "widgets/textappend.h"
#include "tags/tags.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace {

// Takes every style tag out of an open-style and a close-style text, one style at a time.
void removeStyleTags(std::string& open, std::string& close)
{
    for (std::size_t i = 0; i < 4; ++i) {
        std::array<bool, 4> one{};
        one[i] = true;
        const tags::StyleTextsResult tag = tags::StyleTexts(one[0], one[1], one[2], one[3]);
        tags::RemoveStyleTag(tag.open, tag.close, tag.open.size(), open, close);
    }
}

}  // namespace

StringPage::StringPage(const forms::TagConstants& constants, QWidget* workingFieldsPage,
                       forms::ColorChooser chooseColor)
    : m_constants(constants), m_chooseColor(std::move(chooseColor))
{
    setObjectName(QStringLiteral("TabSheet1"));
    widgets::Controls controls(widgets::buildControls(this, forms::stringPageLayout()));
    controls.add(widgets::buildControls(workingFieldsPage, forms::stringWorkingFieldsLayout()));
    widgets::setTabOrder(this, forms::stringPageTabOrder());

    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        const forms::StringSlotLayout& names = forms::stringSlots()[i];
        Slot& slot = m_slots[i];
        slot.entry = QString::fromUtf8(names.caption);
        slot.text = controls.get<QLineEdit>(names.text);
        slot.colorButton = controls.get<QPushButton>(names.colorButton);
        slot.sizeCombo = controls.get<QComboBox>(names.sizeCombo);
        for (std::size_t style = 0; style < slot.styleBoxes.size(); ++style)
            slot.styleBoxes[style] = controls.get<QCheckBox>(names.styleBoxes[style]);
        slot.styleButton = controls.get<QPushButton>(names.styleButton);
        slot.colorField = controls.get<QLineEdit>(names.colorField);
        slot.sizeField = controls.get<QLineEdit>(names.sizeField);
        slot.openField = controls.get<QLineEdit>(names.openField);
        slot.closeField = controls.get<QLineEdit>(names.closeField);
    }
    m_slotChooser = controls.get<QComboBox>("ComboBox4");
    m_appendButton = controls.get<QPushButton>("Button4");
    m_copyButton = controls.get<QPushButton>("Button5");
    m_clearButton = controls.get<QPushButton>("Button6");
    m_output = controls.get<QLineEdit>("Edit1");

    for (Slot& slot : m_slots) {
        connect(slot.colorButton, &QPushButton::clicked, this,
                widgets::guarded(this, [this, &slot] { chooseSlotColor(slot); }));
        connect(slot.styleButton, &QPushButton::clicked, this,
                widgets::guarded(this, [this, &slot] { updateSlotStyles(slot); }));
        // A size handler runs on the user's change only.
        widgets::connectUserChange(slot.sizeCombo, this, [this, &slot] { changeSlotSize(slot); });
        widgets::lockComboKeyboard(slot.sizeCombo);
        // The previews start in the window-text colour.
        forms::useWindowTextColor(slot.text);
    }
    widgets::lockComboKeyboard(m_slotChooser);
    widgets::connectGuarded(m_appendButton, &QPushButton::clicked, this, &StringPage::appendSlotTag);
    widgets::connectGuarded(m_copyButton, &QPushButton::clicked, this, &StringPage::copyOutputTag);
    widgets::connectGuarded(m_clearButton, &QPushButton::clicked, this, &StringPage::clearOutputTag);
}

void StringPage::chooseSlotColor(Slot& slot)
{
    // The dialog may have moved on before a cancel; it opens on the colour last accepted.
    const std::optional<QColor> chosen = m_chooseColor(forms::colorFromValue(m_acceptedColor));
    if (!chosen)
        return;
    m_acceptedColor = forms::colorValue(*chosen);

    forms::setTextColor(slot.text, forms::colorFromValue(m_acceptedColor));
    const std::string hex = tags::ColorHexText(m_acceptedColor);
    slot.colorField->setText(QString::fromStdString(tags::ColorAttributeText(hex)));
}

void StringPage::changeSlotSize(Slot& slot)
{
    const int points = widgets::parseInteger(slot.sizeCombo->currentText());

    // A size below one point (only a pasted text gives one) cannot be shown; the preview
    // keeps its size, as Qt would with a warning.
    if (points > 0) {
        QFont font = slot.text->font();
        font.setPointSize(points);
        slot.text->setFont(font);
    }
    slot.sizeField->setText(QString::fromStdString(tags::SizeAttributeText(points)));
}

void StringPage::updateSlotStyles(Slot& slot)
{
    std::array<bool, 4> chosen{};
    for (std::size_t i = 0; i < chosen.size(); ++i)
        chosen[i] = slot.styleBoxes[i]->isChecked();

    tags::StyleTextsResult styles = tags::StyleTexts(chosen[0], chosen[1], chosen[2], chosen[3]);
    if (styles.styles == 0) {
        // No box ticked: the earlier style tags are taken out of the slot's texts.
        styles.open = slot.openField->text().toStdString();
        styles.close = slot.closeField->text().toStdString();
        removeStyleTags(styles.open, styles.close);
    }
    forms::setFontStyles(slot.text, styles.styles);
    slot.openField->setText(QString::fromStdString(styles.open));
    slot.closeField->setText(QString::fromStdString(styles.close));
}

void StringPage::appendSlotTag()
{
    const QString chosen = m_slotChooser->currentText();
    const auto slot = std::find_if(m_slots.begin(), m_slots.end(),
                                   [&chosen](const Slot& s) { return chosen == s.entry; });
    if (slot == m_slots.end()) {
        widgets::showMessage(this,
                              QStringLiteral("左のプルダウンメニューから\n項目を指定してください。"));
        return;
    }
    const QString text = slot->text->text();
    if (text.isEmpty())
        return;

    const std::string tag = tags::ComposeFontTag(
        {m_constants.fontStart->text().toStdString(), m_constants.fontEnd->text().toStdString()},
        slot->colorField->text().toStdString(), slot->sizeField->text().toStdString(),
        slot->openField->text().toStdString(), text.toStdString(),
        slot->closeField->text().toStdString());
    // The output tag grows without end: appended, not set anew, so an append costs as much
    // as the tag, not as the whole output.
    widgets::appendText(m_output, QString::fromStdString(tag) + m_constants.lineBreak->text());
}

// The whole output tag goes to the clipboard as plain text; the tag itself stays as it is.
void StringPage::copyOutputTag()
{
    widgets::finishAppends(m_output);
    m_output->selectAll();
    m_output->copy();
    emit copiedToClipboard(m_output->text());
}

void StringPage::clearOutputTag()
{
    m_output->setText(QString());
}

// Leaves alone the output tag, the slot chooser, the colour and size texts: the next tag
// still carries the colour and size chosen before the reset.
void StringPage::reset()
{
    for (Slot& slot : m_slots)
        slot.text->setText(QString());
    for (Slot& slot : m_slots)
        for (QCheckBox* box : slot.styleBoxes)
            box->setChecked(false);
    for (Slot& slot : m_slots)
        slot.sizeCombo->setEditText(QString::fromLatin1(forms::kNormalSize));
    for (Slot& slot : m_slots)
        forms::resetLook(slot.text);
    for (Slot& slot : m_slots) {
        slot.openField->setText(QString());
        slot.closeField->setText(QString());
    }
}
