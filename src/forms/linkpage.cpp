#include "forms/linkpage.h"

#include "forms/layouts.h"

#include "widgets/builder.h"
#include "widgets/eventhook.h"
#include "widgets/platform.h"
#include "widgets/themecolors.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// The fields' texts go into the tags exactly as typed: nothing is trimmed, escaped or checked.
namespace {

const QString kAnchorOpen = QStringLiteral("<a href=\"");
const QString kMailAnchorOpen = QStringLiteral("<a href=\"mailto:");
const QString kAttributeEnd = QStringLiteral("\">");
const QString kImageOpen = QStringLiteral("<img src=\"");
const QString kAnchorClose = QStringLiteral("</a>");

// The field in use has the window colour; the one standing aside the button face. Both follow
// the theme when it changes.
void setFieldBackground(QLineEdit* edit, QPalette::ColorRole systemColor)
{
    widgets::followThemeColor(edit, QPalette::Base, systemColor);
}

bool isArrowKeyPress(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

}  // namespace

LinkPage::LinkPage(QWidget* workingFieldsPage)
{
    setObjectName(QStringLiteral("TabSheet2"));
    widgets::Controls controls(widgets::buildControls(this, forms::linkPageLayout()));
    controls.add(widgets::buildControls(workingFieldsPage, forms::linkWorkingFieldsLayout()));
    widgets::setTabOrder(this, forms::linkPageTabOrder());

    m_textContentChoice = controls.get<QRadioButton>("RadioButton1");
    m_imageContentChoice = controls.get<QRadioButton>("RadioButton2");
    m_linkText = controls.get<QLineEdit>("TextLinkEdt1");
    m_linkImageAddress = controls.get<QLineEdit>("TextLinkEdt2");
    m_linkAddress = controls.get<QLineEdit>("TextLinkEdt3");
    m_pageLinkButton = controls.get<QPushButton>("Button12");
    m_imageAddress = controls.get<QLineEdit>("ImageLinkEdt");
    m_imageButton = controls.get<QPushButton>("Button13");
    m_mailText = controls.get<QLineEdit>("MailLinkEdt1");
    m_mailAddress = controls.get<QLineEdit>("MailLinkEdt2");
    m_mailButton = controls.get<QPushButton>("Button14");
    m_pageLinkResult = controls.get<QLineEdit>("TextLinkRes");
    m_imageResult = controls.get<QLineEdit>("ImageLinkRes");
    m_mailResult = controls.get<QLineEdit>("MailLinkRes");

    // At start both content fields are enabled; the image address only looks unavailable.
    setFieldBackground(m_linkImageAddress, QPalette::Button);

    // A radio button's handler runs only when it becomes checked. The other field keeps its
    // text, for when its radio button is chosen again.
    const std::pair<QRadioButton*, std::pair<QLineEdit*, QLineEdit*>> choices[] = {
        {m_textContentChoice, {m_linkText, m_linkImageAddress}},
        {m_imageContentChoice, {m_linkImageAddress, m_linkText}},
    };
    for (const auto& [radio, fields] : choices)
        connect(radio, &QRadioButton::toggled, this,
                widgets::guarded(this, [this, radio, fields] {
                    if (radio->isChecked())
                        chooseLinkContent(fields.first, fields.second);
                }));

    // Qt checks a radio button chosen with an arrow key before it gives it the focus, and so
    // takes the focus back from the field that the choice has just moved it to. Here an arrow
    // key gives the other button of the pair the focus first and then clicks it.
    for (const auto& [radio, other] : {std::pair{m_textContentChoice, m_imageContentChoice},
                                       std::pair{m_imageContentChoice, m_textContentChoice}})
        widgets::installEventHook(radio, [other = other](QEvent* event) {
            if (!isArrowKeyPress(event))
                return false;
            other->setFocus(Qt::TabFocusReason);
            other->click();
            return true;
        });

    widgets::connectGuarded(m_pageLinkButton, &QPushButton::clicked, this, &LinkPage::copyPageLinkTag);
    widgets::connectGuarded(m_imageButton, &QPushButton::clicked, this, &LinkPage::copyImageTag);
    widgets::connectGuarded(m_mailButton, &QPushButton::clicked, this, &LinkPage::copyMailLinkTag);
}

void LinkPage::chooseLinkContent(QLineEdit* chosen, QLineEdit* other)
{
    chosen->setEnabled(true);
    setFieldBackground(chosen, QPalette::Base);
    other->setEnabled(false);
    setFieldBackground(other, QPalette::Button);
    chosen->setFocus(Qt::OtherFocusReason);
}

void LinkPage::copyPageLinkTag()
{
    const QString content = m_textContentChoice->isChecked()
                                ? m_linkText->text()
                                : kImageOpen + m_linkImageAddress->text() + kAttributeEnd;
    copyTag(m_pageLinkResult,
            kAnchorOpen + m_linkAddress->text() + kAttributeEnd + content + kAnchorClose);
}

void LinkPage::copyImageTag()
{
    copyTag(m_imageResult, kImageOpen + m_imageAddress->text() + kAttributeEnd);
}

// The address comes from the lower field, the link text from the upper one.
void LinkPage::copyMailLinkTag()
{
    copyTag(m_mailResult, kMailAnchorOpen + m_mailAddress->text() + kAttributeEnd
                              + m_mailText->text() + kAnchorClose);
}

// The result field is the way to the clipboard: its whole text is selected and copied.
void LinkPage::copyTag(QLineEdit* resultField, const QString& tag)
{
    resultField->setText(tag);
    resultField->selectAll();
    resultField->copy();
    emit copiedToClipboard(tag);
}

// Leaves alone the radio choice, the fields' enabled states and the result fields.
void LinkPage::reset()
{
    for (QLineEdit* field : {m_linkText, m_linkImageAddress, m_linkAddress, m_imageAddress,
                             m_mailText, m_mailAddress})
        field->setText(QString());
}
