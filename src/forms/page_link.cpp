// Handlers of the link tag page. Each button builds one tag from its group's fields, keeps it
// in the group's hidden result field and copies it to the clipboard. The fields' texts go
// into the tags exactly as typed: nothing is trimmed, escaped or checked.

#include "forms/form1.h"

#include "platform/eventhook.h"
#include "platform/platform.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

namespace {

const QString kAnchorOpen = QStringLiteral("<a href=\"");
const QString kMailAnchorOpen = QStringLiteral("<a href=\"mailto:");
const QString kAttributeEnd = QStringLiteral("\">");
const QString kImageOpen = QStringLiteral("<img src=\"");
const QString kAnchorClose = QStringLiteral("</a>");

// The field in use has the window colour; the one standing aside the button face.
void setFieldBackground(QLineEdit* edit, QPalette::ColorRole systemColor)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, QApplication::palette(edit).color(systemColor));
    edit->setPalette(palette);
}

bool isArrowKeyPress(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

}  // namespace

void TForm1::setupLinkPage()
{
    // At start both content fields are enabled; the image address only looks unavailable.
    setFieldBackground(field("TextLinkEdt2"), QPalette::Button);

    // A radio button's handler runs only when it becomes checked.
    const std::pair<const char*, void (TForm1::*)()> radios[] = {
        {"RadioButton1", &TForm1::RadioButton1Click},
        {"RadioButton2", &TForm1::RadioButton2Click},
    };
    for (const auto& [name, handler] : radios) {
        QRadioButton* radio = ctl<QRadioButton>(name);
        connect(radio, &QRadioButton::toggled, this,
                platform::guarded(this, [this, radio, handler = handler] {
                    if (radio->isChecked())
                        (this->*handler)();
                }));
    }

    // Qt checks a radio button chosen with an arrow key before it gives it the focus, and so
    // takes the focus back from the field that the choice has just moved it to. Here an arrow
    // key gives the other button of the pair the focus first and then clicks it.
    QRadioButton* const pair[] = {ctl<QRadioButton>("RadioButton1"),
                                  ctl<QRadioButton>("RadioButton2")};
    for (int i = 0; i < 2; ++i)
        platform::installEventHook(pair[i], [other = pair[1 - i]](QEvent* event) {
            if (!isArrowKeyPress(event))
                return false;
            other->setFocus(Qt::TabFocusReason);
            other->click();
            return true;
        });

    connectHandlers<QPushButton>({{"Button12", &TForm1::Button12Click},
                                  {"Button13", &TForm1::Button13Click},
                                  {"Button14", &TForm1::Button14Click}},
                                 &QPushButton::clicked);
}

void TForm1::RadioButton1Click()
{
    chooseLinkContent("TextLinkEdt1", "TextLinkEdt2");
}

void TForm1::RadioButton2Click()
{
    chooseLinkContent("TextLinkEdt2", "TextLinkEdt1");
}

// The other field keeps its text, for when its radio button is chosen again.
void TForm1::chooseLinkContent(const char* chosenField, const char* otherField)
{
    QLineEdit* chosen = field(chosenField);
    QLineEdit* other = field(otherField);
    chosen->setEnabled(true);
    setFieldBackground(chosen, QPalette::Base);
    other->setEnabled(false);
    setFieldBackground(other, QPalette::Button);
    chosen->setFocus(Qt::OtherFocusReason);
}

void TForm1::Button12Click()
{
    const QString content = ctl<QRadioButton>("RadioButton1")->isChecked()
                                ? fieldText("TextLinkEdt1")
                                : kImageOpen + fieldText("TextLinkEdt2") + kAttributeEnd;
    copyLinkTag("TextLinkRes",
                kAnchorOpen + fieldText("TextLinkEdt3") + kAttributeEnd + content + kAnchorClose);
}

void TForm1::Button13Click()
{
    copyLinkTag("ImageLinkRes", kImageOpen + fieldText("ImageLinkEdt") + kAttributeEnd);
}

// The address comes from the lower field, the link text from the upper one.
void TForm1::Button14Click()
{
    copyLinkTag("MailLinkRes", kMailAnchorOpen + fieldText("MailLinkEdt2") + kAttributeEnd
                                   + fieldText("MailLinkEdt1") + kAnchorClose);
}

// The result field is the way to the clipboard: its whole text is selected and copied.
void TForm1::copyLinkTag(const char* resultField, const QString& tag)
{
    QLineEdit* result = field(resultField);
    result->setText(tag);
    result->selectAll();
    result->copy();
}
