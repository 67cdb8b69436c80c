#include "forms/stringpage.h"

#include "forms/fieldlook.h"
#include "forms/layouts.h"

#include "widgets/builder.h"
#include "widgets/keylock.h"
#include "widgets/platform.h"
#include "widgets/textappend.h"
#include "widgets/textarea.h"
#include "tags/writer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace forms {

StringPage::StringPage(ColorChooser chooseColor, ClipboardWriter copy,
                       QWidget* parent)
    : TagPage(std::move(copy), parent), m_chooseColor(std::move(chooseColor))
{
    setObjectName(QStringLiteral("TabSheet1"));
}

void StringPage::build()
{
    const widgets::Controls controls(widgets::buildControls(this, stringPageLayout(), "forms::StringPage"));
    widgets::setTabOrder(this, stringPageTabOrder());

    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        const StringSlotLayout& names = stringSlots()[i];
        Slot& slot = m_slots[i];
        slot.entry = tr(names.caption);
        slot.text = controls.get<QLineEdit>(names.text);
        slot.colorButton = controls.get<QPushButton>(names.colorButton);
        slot.sizeCombo = controls.get<QComboBox>(names.sizeCombo);
        for (std::size_t style = 0; style < slot.styleBoxes.size(); ++style)
            slot.styleBoxes[style] = controls.get<QCheckBox>(names.styleBoxes[style]);
        slot.styleButton = controls.get<QPushButton>(names.styleButton);
    }
    m_slotChooser = controls.get<QComboBox>("ComboBox4");
    m_appendButton = controls.get<QPushButton>("Button4");
    m_copyButton = controls.get<QPushButton>("Button5");
    m_clearButton = controls.get<QPushButton>("Button6");
    m_output = controls.get<QPlainTextEdit>("Edit1");

    for (Slot& slot : m_slots) {
        connect(slot.colorButton, &QPushButton::clicked, this,
                widgets::guarded(this, [this, &slot] { chooseSlotColor(slot); }));
        connect(slot.styleButton, &QPushButton::clicked, this,
                widgets::guarded(this, [this, &slot] { updateSlotStyles(slot); }));
        // A size handler runs on the user's change only.
        widgets::connectUserChange(slot.sizeCombo, this, [this, &slot] { changeSlotSize(slot); });
        widgets::lockComboKeyboard(slot.sizeCombo);
        // The previews start in the window-text colour.
        useWindowTextColor(slot.text);
    }
    widgets::lockComboKeyboard(m_slotChooser);
    widgets::connectGuarded(m_appendButton, &QPushButton::clicked, this, &StringPage::appendSlotTag);
    widgets::connectGuarded(m_copyButton, &QPushButton::clicked, this, &StringPage::copyOutputTag);
    widgets::connectGuarded(m_clearButton, &QPushButton::clicked, this, &StringPage::clearOutputTag);
}

tags::Style StringPage::pendingStyle(int slot) const
{
    const std::array<QCheckBox*, 4>& boxes = m_slots.at(slot).styleBoxes;
    tags::Style pending = m_slots.at(slot).applied;
    pending.bold = boxes[0]->isChecked();
    pending.italic = boxes[1]->isChecked();
    pending.underline = boxes[2]->isChecked();
    pending.strike = boxes[3]->isChecked();
    return pending;
}

void StringPage::chooseSlotColor(Slot& slot)
{
    // The dialog may have moved on before a cancel; it opens on the colour last accepted.
    const std::optional<QColor> chosen = m_chooseColor(m_acceptedColor);
    if (!chosen)
        return;
    m_acceptedColor = QColor(chosen->rgb());  // opaque, as the tag writes it
    setTextColor(slot.text, m_acceptedColor);
    slot.applied.color = m_acceptedColor.rgb() & 0xFFFFFFu;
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
    slot.applied.pointSize = points;
}

// The ticked boxes become the slot's styles; with none ticked it has none.
void StringPage::updateSlotStyles(Slot& slot)
{
    slot.applied = pendingStyle(int(&slot - m_slots.data()));
    setFontStyles(slot.text, slot.applied);
}

void StringPage::appendSlotTag()
{
    const QString chosen = m_slotChooser->currentText();
    const auto slot = std::find_if(m_slots.begin(), m_slots.end(),
                                   [&chosen](const Slot& s) { return chosen == s.entry; });
    if (slot == m_slots.end()) {
        widgets::showMessage(this,
                              tr("左のプルダウンメニューから\n項目を指定してください。"));
        return;
    }
    const QString text = slot->text->text();
    if (text.isEmpty())
        return;

    const tags::Post tag{tags::StyledText{text.toStdString(), slot->applied}, tags::LineEnd{}};
    // The output tag grows without end: appended, not set anew, so an append costs as much
    // as the tag, not as the whole output. A paste still going in goes first.
    widgets::finishPaste(m_output);
    widgets::appendText(m_output, QString::fromStdString(tags::writePost(tag, board())));
}

// The whole output tag goes to the clipboard as plain text; the tag itself stays as it is.
void StringPage::copyOutputTag()
{
    widgets::finishPaste(m_output);
    widgets::finishAppends(m_output);
    m_output->selectAll();
    copyTag(widgets::exactText(m_output));
}

void StringPage::clearOutputTag()
{
    widgets::finishAppends(m_output);
    m_output->setPlainText(QString());
}

// Leaves alone the output tag, the slot chooser, and the slots' colours and sizes: the next tag
// still carries the colour and size chosen before the reset, though the combo shows the normal
// size again.
void StringPage::reset()
{
    for (Slot& slot : m_slots)
        slot.text->setText(QString());
    for (Slot& slot : m_slots)
        for (QCheckBox* box : slot.styleBoxes)
            box->setChecked(false);
    for (Slot& slot : m_slots)
        slot.sizeCombo->setEditText(QString::fromLatin1(kNormalSize));
    for (Slot& slot : m_slots)
        resetLook(slot.text);
    for (Slot& slot : m_slots)
        slot.applied = {.color = slot.applied.color, .pointSize = slot.applied.pointSize};
}

}  // namespace forms
