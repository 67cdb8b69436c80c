// Handlers of the string tag page: the colour, size and styles of the three string slots,
// and the output tag they are appended to.

#include "forms/form1.h"

#include "forms/fieldlook.h"

#include "platform/keylock.h"
#include "platform/platform.h"
#include "platform/textappend.h"
#include "tags/tags.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace {

// The controls and working fields of one string slot.
struct StringSlot {
    const char* entry;  // its entry in the slot chooser ComboBox4
    const char* text;
    const char* sizeCombo;
    std::array<const char*, 4> styleBoxes;  // bold, italic, underline, strike
    const char* colorField;
    const char* sizeField;
    const char* openField;
    const char* closeField;
};

constexpr std::array<StringSlot, 3> kSlots{{
    {"文字列１", "MemoEdit1", "ComboBox1", {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"},
     "col1", "Edit3", "Edit4", "Edit11"},
    {"文字列２", "MemoEdit2", "ComboBox2", {"CheckBox5", "CheckBox6", "CheckBox7", "CheckBox8"},
     "col2", "Edit6", "Edit7", "Edit12"},
    {"文字列３", "MemoEdit3", "ComboBox3", {"CheckBox9", "CheckBox10", "CheckBox11", "CheckBox12"},
     "col3", "Edit9", "Edit10", "Edit13"},
}};

const StringSlot& slotAt(int slot)
{
    return kSlots.at(static_cast<std::size_t>(slot - 1));
}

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

void TForm1::setupStringPage()
{
    connectHandlers<QPushButton>({{"Button1", &TForm1::Button1Click},
                                  {"Button2", &TForm1::Button2Click},
                                  {"Button3", &TForm1::Button3Click},
                                  {"Button7", &TForm1::Button7Click},
                                  {"Button8", &TForm1::Button8Click},
                                  {"Button9", &TForm1::Button9Click},
                                  {"Button4", &TForm1::Button4Click},
                                  {"Button5", &TForm1::Button5Click},
                                  {"Button6", &TForm1::Button6Click}},
                                 &QPushButton::clicked);

    // A size handler runs on the user's change only.
    const std::pair<const char*, void (TForm1::*)()> sizeChanges[] = {
        {"ComboBox1", &TForm1::ComboBox1Change},
        {"ComboBox2", &TForm1::ComboBox2Change},
        {"ComboBox3", &TForm1::ComboBox3Change},
    };
    for (const auto& [name, handler] : sizeChanges)
        platform::connectUserChange(ctl<QComboBox>(name), this,
                                    [this, handler] { (this->*handler)(); });

    for (const char* name : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"})
        platform::lockComboKeyboard(ctl<QComboBox>(name));

    // The previews start in the window-text colour.
    for (const StringSlot& slot : kSlots) {
        QLineEdit* text = field(slot.text);
        forms::setTextColor(text, text->palette().color(QPalette::WindowText));
    }
}

void TForm1::Button1Click() { slotColor(1); }
void TForm1::Button2Click() { slotColor(2); }
void TForm1::Button3Click() { slotColor(3); }
void TForm1::ComboBox1Change() { slotSize(1); }
void TForm1::ComboBox2Change() { slotSize(2); }
void TForm1::ComboBox3Change() { slotSize(3); }
void TForm1::Button7Click() { slotStyles(1); }
void TForm1::Button8Click() { slotStyles(2); }
void TForm1::Button9Click() { slotStyles(3); }

void TForm1::slotColor(int slot)
{
    const StringSlot& s = slotAt(slot);
    QColorDialog* dialog = colorDialog();
    // The dialog may have moved on before a cancel; it opens on the colour last accepted.
    dialog->setCurrentColor(forms::colorFromValue(m_acceptedColor));
    if (platform::execModal(*dialog) != QDialog::Accepted)
        return;
    m_acceptedColor = forms::colorValue(dialog->currentColor());

    forms::setTextColor(field(s.text), forms::colorFromValue(m_acceptedColor));
    const std::string hex = tags::ColorHexText(m_acceptedColor);
    setFieldText(s.colorField, QString::fromStdString(tags::ColorAttributeText(hex)));
}

void TForm1::slotSize(int slot)
{
    const StringSlot& s = slotAt(slot);
    const int points = platform::StrToInt(ctl<QComboBox>(s.sizeCombo)->currentText());

    // A size below one point (only a pasted text gives one) cannot be shown; the preview
    // keeps its size, as Qt would with a warning.
    if (points > 0) {
        QLineEdit* text = field(s.text);
        QFont font = text->font();
        font.setPointSize(points);
        text->setFont(font);
    }
    setFieldText(s.sizeField, QString::fromStdString(tags::SizeAttributeText(points)));
}

void TForm1::slotStyles(int slot)
{
    const StringSlot& s = slotAt(slot);
    std::array<bool, 4> chosen{};
    for (std::size_t i = 0; i < chosen.size(); ++i)
        chosen[i] = ctl<QCheckBox>(s.styleBoxes[i])->isChecked();

    tags::StyleTextsResult styles = tags::StyleTexts(chosen[0], chosen[1], chosen[2], chosen[3]);
    if (styles.styles == 0) {
        // No box ticked: the earlier style tags are taken out of the slot's texts.
        styles.open = fieldText(s.openField).toStdString();
        styles.close = fieldText(s.closeField).toStdString();
        removeStyleTags(styles.open, styles.close);
    }
    forms::setFontStyles(field(s.text), styles.styles);
    setFieldText(s.openField, QString::fromStdString(styles.open));
    setFieldText(s.closeField, QString::fromStdString(styles.close));
}

void TForm1::Button4Click()
{
    const QString chosen = ctl<QComboBox>("ComboBox4")->currentText();
    const auto slot = std::find_if(kSlots.begin(), kSlots.end(), [&chosen](const StringSlot& s) {
        return chosen == QString::fromUtf8(s.entry);
    });
    if (slot == kSlots.end()) {
        platform::showMessage(this,
                              QStringLiteral("左のプルダウンメニューから\n項目を指定してください。"));
        return;
    }
    const QString text = fieldText(slot->text);
    if (text.isEmpty())
        return;

    const std::string start = caption(QStringLiteral("FontTag_Start")).toStdString();
    const std::string end = caption(QStringLiteral("FontTag_end")).toStdString();
    const std::string tag = tags::ComposeFontTag(
        {start, end}, fieldText(slot->colorField).toStdString(),
        fieldText(slot->sizeField).toStdString(), fieldText(slot->openField).toStdString(),
        text.toStdString(), fieldText(slot->closeField).toStdString());
    // The output tag grows without end: appended, not set anew, so an append costs as much
    // as the tag, not as the whole output.
    platform::appendText(field(QStringLiteral("Edit1")),
                         QString::fromStdString(tag) + caption(QStringLiteral("br_tag_label")));
}

// The whole output tag goes to the clipboard as plain text; the tag itself stays as it is.
void TForm1::Button5Click()
{
    QLineEdit* output = field(QStringLiteral("Edit1"));
    platform::finishAppends(output);
    output->selectAll();
    output->copy();
}

void TForm1::Button6Click()
{
    setFieldText(QStringLiteral("Edit1"), QString());
}
