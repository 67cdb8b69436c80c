#include "forms/linkpage.h"

#include "forms/layouts.h"

#include "widgets/builder.h"
#include "widgets/eventhook.h"
#include "widgets/platform.h"
#include "widgets/themecolors.h"
#include "tags/writer.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

namespace forms {

namespace {

// The fields' texts go into the tags exactly as typed: nothing is trimmed, escaped or checked.
std::string typed(const QLineEdit* field)
{
    return field->text().toStdString();
}

QString written(const tags::Piece& piece, const tags::Board& board)
{
    return QString::fromStdString(tags::writePiece(piece, board));
}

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

LinkPage::LinkPage(ClipboardWriter copy, QWidget* parent)
    : TagPage(std::move(copy), parent)
{
    setObjectName(QStringLiteral("TabSheet2"));
}

void LinkPage::build()
{
    const widgets::Controls controls(widgets::buildControls(this, linkPageLayout(), "forms::LinkPage"));
    widgets::setTabOrder(this, linkPageTabOrder());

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
    if (m_textContentChoice->isChecked())
        copyTag(written(tags::TextLink{typed(m_linkText), typed(m_linkAddress)}, board()));
    else
        copyTag(written(tags::ImageLink{typed(m_linkImageAddress), typed(m_linkAddress)}, board()));
}

void LinkPage::copyImageTag()
{
    copyTag(written(tags::Image{typed(m_imageAddress)}, board()));
}

// The address comes from the lower field, the link text from the upper one.
void LinkPage::copyMailLinkTag()
{
    copyTag(written(tags::MailLink{typed(m_mailText), typed(m_mailAddress)}, board()));
}

// Leaves alone the radio choice and the fields' enabled states.
void LinkPage::reset()
{
    for (QLineEdit* field : {m_linkText, m_linkImageAddress, m_linkAddress, m_imageAddress,
                             m_mailText, m_mailAddress})
        field->setText(QString());
}

}  // namespace forms
