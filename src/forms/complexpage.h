#pragma once
// The complex tag page: six complex fields, each with its own colour, size and styles, set
// through the colour mixer, the size row and the style panel for the fields whose selector
// boxes are checked; a copy order, clicked in with the same boxes, says which fields the
// complex tag emits and in what order. Below lies the edit area, where a post is put together.

#include "forms/tagpage.h"
#include "tags/post.h"

#include <QObject>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QEvent;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;

namespace widgets {
class CheckBox;
}

namespace forms {

class ComplexPage final : public TagPage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ComplexPage)

public:
    static constexpr int kFieldCount = 6;

    // copy puts the complex tag on the clipboard.
    explicit ComplexPage(ClipboardWriter copy = copyToClipboard,
                         QWidget* parent = nullptr);

    void reset() override;

    // Whether the box clicks give the copy order (the order button's clear state).
    bool copyOrderMode() const { return m_copyOrderMode; }
    // The field numbers (1 to 6) in copy order; a field may come more than once.
    const std::vector<int>& copyOrder() const { return m_copyOrder; }
    // The numbers of the fields a mixer, size or style change goes to: the fields whose boxes
    // were checked when last collected. They are collected again at the next change once the
    // boxes have changed.
    const std::vector<int>& selection() const { return m_selection; }
    bool selectionChanged() const { return m_selectionChanged; }
    // What a field's font tag carries besides its text (field 1 to 6).
    const tags::Style& fieldStyle(int number) const { return m_fields.at(number - 1).style; }
    QPlainTextEdit* editArea() const { return m_editArea; }

protected:
    void build() override;

private:
    struct ComplexField {
        QLineEdit* text = nullptr;
        widgets::CheckBox* box = nullptr;
        tags::Style style;
    };

    std::vector<ComplexField*> currentSelection();  // collected first once it has changed
    void applyMixerColor();
    void applyChannelNumber(int channel);  // the number typed beside a bar moves the bar
    void markSelectionChanged();
    void collectSelection();
    void applySize();
    void applyStyles();
    void toggleCopyOrder();
    void addToCopyOrder(ComplexField& field);  // on a box's mouse-up
    void generateComplexTag();
    void enterPage();
    void focusChanged(QWidget* now);  // runs enterPage on entering the page
    bool copyOrderKeyRole(QObject* receiver, QEvent* event);  // Enter and Esc of the order button
    void setCopyOrderMode(bool on, const char* hint);

    std::array<ComplexField, kFieldCount> m_fields;
    std::array<QSlider*, 3> m_mixerBars{};        // red, green, blue
    std::array<QLineEdit*, 3> m_mixerNumbers{};  // beside each bar
    QComboBox* m_sizeCombo = nullptr;
    std::array<QCheckBox*, 4> m_styleBoxes{};  // bold, italic, underline, strike
    QPushButton* m_styleButton = nullptr;
    QPushButton* m_copyOrderButton = nullptr;
    QLineEdit* m_copyOrderView = nullptr;
    QPushButton* m_generateButton = nullptr;
    QPlainTextEdit* m_editArea = nullptr;

    std::vector<int> m_copyOrder;
    std::vector<int> m_selection;
    bool m_selectionChanged = false;
    bool m_copyOrderMode = false;
    bool m_focusOnPage = false;  // where the window's focus was last
    // Owns the page's event filters and its focus connection, so that none of them outlives
    // the page's own part (the base classes still send focus changes as they go).
    QObject m_hooks;
};

}  // namespace forms
