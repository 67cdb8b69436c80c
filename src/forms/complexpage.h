#pragma once
// The complex tag page: six complex fields, each with its own colour, size and styles, set
// through the colour mixer, the size row and the style panel for the fields whose selector
// boxes are checked; a copy order, clicked in with the same boxes, says which fields the
// complex tag emits and in what order. Below lies the edit area, where a post is put together.

#include "forms/tagpage.h"

#include <QObject>

#include <array>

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

class ComplexPage final : public TagPage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ComplexPage)

public:
    static constexpr int kFieldCount = 6;

    // The page's working fields are built into workingFieldsPage.
    ComplexPage(const forms::TagConstants& constants, QWidget* workingFieldsPage);

    void reset() override;

    bool copyOrderMode() const { return m_copyOrderMode; }
    bool selectionDirty() const { return m_selectionDirty; }
    // The complex fields whose selector boxes are checked, ended by a null entry.
    const std::array<QLineEdit*, kFieldCount + 1>& selectedFields() const { return m_selectedFields; }
    QPlainTextEdit* editArea() const { return m_editArea; }

private:
    struct ComplexField {
        QLineEdit* text = nullptr;
        widgets::CheckBox* box = nullptr;
        // Working fields: the attribute texts of its font tag.
        QLineEdit* color = nullptr;
        QLineEdit* size = nullptr;
        QLineEdit* openStyle = nullptr;
        QLineEdit* closeStyle = nullptr;
    };

    QList<ComplexField*> currentSelection();  // collected first while the selection is dirty
    void applyMixerColor();
    void applyChannelNumber(int channel);  // the number typed beside a bar moves the bar
    void markSelectionDirty();
    void collectSelectedFields();
    void applySize();
    void applyStyles();
    void toggleCopyOrder();
    void addToCopyOrder(ComplexField& field);  // on a box's mouse-up
    void generateComplexTag();
    QString fontTagOf(const ComplexField& field) const;
    void enterPage();
    void focusChanged(QWidget* now);  // runs enterPage on entering the page
    bool copyOrderKeyRole(QObject* receiver, QEvent* event);  // Enter and Esc of the order button
    void setCopyOrderMode(bool on, const char* hint);
    ComplexField* fieldOf(const QLineEdit* text);

    forms::TagConstants m_constants;
    std::array<ComplexField, kFieldCount> m_fields;
    std::array<QSlider*, 3> m_mixerBars{};        // red, green, blue
    std::array<QLineEdit*, 3> m_mixerNumbers{};  // beside each bar
    QComboBox* m_sizeCombo = nullptr;
    std::array<QCheckBox*, 4> m_styleBoxes{};  // bold, italic, underline, strike
    QPushButton* m_styleButton = nullptr;
    QPushButton* m_copyOrderButton = nullptr;
    QLineEdit* m_copyOrder = nullptr;
    QPushButton* m_generateButton = nullptr;
    QPlainTextEdit* m_editArea = nullptr;
    // Working fields of the generation.
    QPlainTextEdit* m_orderLines = nullptr;
    QPlainTextEdit* m_tagLines = nullptr;
    QLineEdit* m_complexTag = nullptr;

    std::array<QLineEdit*, kFieldCount + 1> m_selectedFields{};
    bool m_selectionDirty = false;
    bool m_copyOrderMode = false;
    bool m_focusOnPage = false;  // where the window's focus was last
    // Owns the page's event filters and its focus connection, so that none of them outlives
    // the page's own part (the base classes still send focus changes as they go).
    QObject m_hooks;
};
