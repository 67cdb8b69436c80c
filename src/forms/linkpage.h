#pragma once
// The link tag page: a link to a page (with a text or a picture), a picture, and a mail link.
// Each button builds one tag from its group's fields and copies it to the clipboard.

#include "forms/tagpage.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace forms {

class LinkPage final : public TagPage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LinkPage)

public:
    // copy puts each tag on the clipboard.
    explicit LinkPage(ClipboardWriter copy = copyToClipboard,
                      QWidget* parent = nullptr);

    void reset() override;

protected:
    void build() override;

private:
    void chooseLinkContent(QLineEdit* chosen, QLineEdit* other);
    void copyPageLinkTag();
    void copyImageTag();
    void copyMailLinkTag();

    QRadioButton* m_textContentChoice = nullptr;
    QRadioButton* m_imageContentChoice = nullptr;
    QLineEdit* m_linkText = nullptr;
    QLineEdit* m_linkImageAddress = nullptr;
    QLineEdit* m_linkAddress = nullptr;
    QPushButton* m_pageLinkButton = nullptr;
    QLineEdit* m_imageAddress = nullptr;
    QPushButton* m_imageButton = nullptr;
    QLineEdit* m_mailText = nullptr;
    QLineEdit* m_mailAddress = nullptr;
    QPushButton* m_mailButton = nullptr;
};

}  // namespace forms
