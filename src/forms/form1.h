#pragma once
// The main window: its frame, menu, working fields and members, and the handlers of its
// three pages. Each page's handlers live in a file of their own (page_*.cpp).

#include "platform/platform.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>

class QColorDialog;
class QFileDialog;
class QLineEdit;

class TForm1 final : public QMainWindow {
    Q_OBJECT
    Q_PROPERTY(int FocusedTag READ focusedTag)
    Q_PROPERTY(bool CopyOrderMode READ copyOrderMode)
    Q_PROPERTY(bool SelectionDirty READ selectionDirty)
    Q_DISABLE_COPY_MOVE(TForm1)

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    int focusedTag() const { return FocusedTag; }
    bool copyOrderMode() const { return CopyOrderMode; }
    bool selectionDirty() const { return SelectionDirty; }
    // The complex fields whose selector boxes are checked, ended by a null entry.
    const std::array<QLineEdit*, 7>& selectedFields() const { return SelectedFields; }

    // The two common dialogs, made on first use (they are costly to build at start-up).
    QColorDialog* colorDialog();
    QFileDialog* saveDialog();

    // The controls in creation order, as the window definition lists them.
    const QList<QObject*>& components() const { return m_components; }

    // Menu commands of the frame.
    void Exit1Click();
    void N4Click();
    void N5Click();
    void N6Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void buildMenu();

    // A control by its name; the window definition guarantees it exists.
    template <class T>
    T* ctl(const QString& name) const
    {
        return qobject_cast<T*>(m_byName.value(name));
    }
    QLineEdit* field(const QString& name) const;
    QString fieldText(const QString& name) const;
    void setFieldText(const QString& name, const QString& text);
    QString caption(const QString& labelName) const;

    // Connects the signal of each named control to its handler, guarded.
    using Handler = void (TForm1::*)();
    template <class Control, class Signal>
    void connectHandlers(std::initializer_list<std::pair<const char*, Handler>> handlers,
                         Signal signal)
    {
        for (const auto& [name, handler] : handlers)
            connect(ctl<Control>(name), signal, this,
                    platform::guarded(this, [this, handler = handler] { (this->*handler)(); }));
    }

    // String tag page (page_string.cpp)
    void setupStringPage();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    // What the three string slots do alike; slot is 1, 2 or 3.
    void slotColor(int slot);
    void slotSize(int slot);
    void slotStyles(int slot);
    // The colour last accepted in ColorDialog1, red in the lowest byte; it opens on it again.
    std::uint32_t m_acceptedColor = 0;

    // Link tag page (page_link.cpp)
    void setupLinkPage();
    void RadioButton1Click();
    void RadioButton2Click();
    void chooseLinkContent(const char* chosenField, const char* otherField);
    void Button12Click();
    void Button13Click();
    void Button14Click();
    void copyLinkTag(const char* resultField, const QString& tag);

    // Complex tag page (page_complex.cpp)
    void setupComplexPage();
    // The member of a family (mojiN, BoxN, colorTagN, ...) with field number N, found among
    // the children of the panel that holds the family.
    QWidget* complexMember(const char* panel, const char* family, int number) const;
    QLineEdit* complexWorkingField(const char* panel, const char* family, int number) const;
    QList<QLineEdit*> currentSelection();  // rebuilt first while SelectionDirty
    void ComplexColorChangeExecute();
    void EdtFieldToColorExecute(int channel);  // EdtFieldToColorR/G/BExecute, Edit20-22KeyDown
    void CBoxChangedExecute();
    void CollectSelectedFields();
    void ComboBox5Change();
    void Button10Click();
    void CheckStartClick();
    void BoxMouseUp(int number);  // Box1MouseUp to Box6MouseUp
    void Button11Click();
    QString fontTagOf(int number) const;
    void TabSheet3Enter();
    void complexPageFocusChanged(QWidget* now);  // runs TabSheet3Enter on entering
    bool checkStartKeyRole(QObject* receiver, QEvent* event);  // its default and cancel roles
    bool m_focusOnComplexPage = false;  // where the window's focus was last
    // Owns the page's event filters and its focus connection, so that none of them outlives
    // the window's own part (the base classes still send focus changes as they go).
    QObject m_complexPageHooks;

    // Focus tracking, Edit menu, reset and export (page_menu.cpp)
    void setupMenuCommands();
    bool trackFocus(QObject* field, QEvent* event);  // a numbered field's enter and exit
    void TaggedFieldEnter(QObject* field);  // MemoEdit1Enter to Memo1Enter: one for all 17
    void TagSet0Execute();
    QWidget* focusedTaggedField() const;
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    void Delete1Click();
    void N3Click();
    void resetStringPage();
    void resetLinkPage();
    void resetComplexPage();
    void N7Click();

    // Help menu (page_help.cpp)
    void setupHelpMenu();
    void Tutorial1Click();
    void N1Click();
    void N8Click();

    QList<QObject*> m_components;
    QHash<QString, QObject*> m_byName;
    QColorDialog* m_colorDialog = nullptr;
    QFileDialog* m_saveDialog = nullptr;
    bool m_shownBefore = false;

    // The window's state outside its controls.
    std::array<QLineEdit*, 7> SelectedFields{};
    bool SelectionDirty = false;
    bool CopyOrderMode = false;
    int FocusedTag = 0;
};
