#pragma once
// Helpers shared by the tests of the windows: those of the widgets' tests (widgetsupport.h)
// and of the text library's (textsupport.h), and those that know the main window and its pages.

#include "forms/mainwindow.h"
#include "tags/board.h"
#include "tags/post.h"
#include "textsupport.h"
#include "widgetsupport.h"

#include <QString>
#include <QWidget>

namespace testsupport {

// The widgets' helpers (widgetsupport.h), for the windows' tests too.
using widgetsupport::clipboardText;
using widgetsupport::fieldText;
using widgetsupport::find;
using widgetsupport::ModalScript;
using widgetsupport::pickFromList;
using widgetsupport::ProgramLanguage;
using widgetsupport::setClipboardText;
using widgetsupport::setFieldText;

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

// A post's markup as the board reads it and writes it again: what the post page holds after
// the markup is pasted on that board.
QString rewritten(const QString& markup, const tags::Board& board);

// Makes the window current and visible so that focus and key events reach it; a main window
// once every page has its controls.
void showAndActivate(QWidget* window);
// Waits until every page of a shown window has its controls: those behind the first tab get
// them right after the window's first paint.
void waitForPages(QWidget* window);

// Before each test program: the widgets' start (the Japanese fonts, Qt's Japanese texts, a
// configuration folder of its own), and Qt's settings kept in the program's folder, as the
// program keeps them.
void initApplication();

}  // namespace testsupport
