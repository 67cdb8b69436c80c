#pragma once
// Helpers shared by the widget tests: answering modal dialogs without a person, finding
// controls by name, reading the clipboard.

#include "forms/mainwindow.h"
#include "tags/board.h"
#include "tags/post.h"
#include "textsupport.h"
#include "widgets/translations.h"

#include <QComboBox>
#include <QDialog>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <functional>

namespace testsupport {

// Answers every modal dialog the program runs while it lives. Each answer may first act on
// the dialog (pick a colour, name a file); without a scripted answer a dialog is accepted.
// Message boxes are recorded with their texts.
class ModalScript {
public:
    using Answer = std::function<int(QDialog&)>;

    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    void push(Answer answer) { m_answers.push_back(std::move(answer)); }
    void acceptColor(const QColor& color);
    void cancel();
    void acceptFile(const QString& path);

    QStringList messages;        // texts of the message boxes shown, in order
    QStringList messageTitles;
    int dialogsRun = 0;

private:
    std::deque<Answer> m_answers;
};

// A control of the window by its name.
template <class T = QWidget>
T* find(const QObject* root, const char* name)
{
    return root->findChild<T*>(QString::fromLatin1(name));
}

// Picks an entry of a combo's list with the mouse, as a user does.
void pickFromList(QComboBox* combo, const QString& entry);

// The parts of a font tag that a style gives, as the tags write them: the colour attribute
// ("color=\"#RRGGBB\" " or nothing), the size attribute that closes the start tag, and the open
// and close style tags.
struct TagParts {
    QString color;
    QString size;
    QString open;
    QString close;
};
TagParts tagParts(const tags::Style& style);

// The values the string and the complex page hold, each as one readable text, for comparing a
// window's state before and after.
QString stringPageValues(const forms::MainWindow* form);
QString complexPageValues(const forms::MainWindow* form);
QString pageValues(const forms::MainWindow* form);  // both

// The text of a text field, single-line or not, as the user sees it once the event loop turns
// (appends waiting for their layout included).
QString fieldText(QWidget* field);
void setFieldText(QWidget* field, const QString& text);

// A post's markup as the board reads it and writes it again: what the post page holds after
// the markup is pasted on that board.
QString rewritten(const QString& markup, const tags::Board& board);

QString clipboardText();
void setClipboardText(const QString& text);

// Makes the window current and visible so that focus and key events reach it; a main window
// once every page has its controls.
void showAndActivate(QWidget* window);
// Waits until every page of a shown window has its controls: those behind the first tab get
// them right after the window's first paint.
void waitForPages(QWidget* window);

// Before each test program: the Japanese fonts and Qt's Japanese texts, as at start-up, and a
// configuration folder of its own (XDG_CONFIG_HOME) that the program's settings and Qt's go to.
void initApplication();

// The program's texts, and Qt's, in a language for as long as it lives, and Japanese again
// after it, as the tests run. Windows made while it lives speak that language.
class ProgramLanguage {
public:
    explicit ProgramLanguage(widgets::Language language) { widgets::installTranslations(language); }
    ~ProgramLanguage() { widgets::installTranslations(widgets::Language::Japanese); }
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;
};

}  // namespace testsupport
