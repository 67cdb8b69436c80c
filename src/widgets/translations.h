#pragma once

#include <QStringList>

namespace widgets {

// The language of the program's texts. Japanese is the language they are written in.
enum class Language { Japanese, English };

// English when the command line says `--lang en` (or `--lang=en`), Japanese when it says
// `--lang ja`; without either, English when the first of the desktop's languages is English and
// Japanese otherwise (the C locale too), as the program has always been.
Language chooseLanguage(const QStringList& arguments, const QStringList& uiLanguages);
// The same, from the application's arguments and QLocale::uiLanguages().
Language chooseLanguage();

// Loads the program's texts and Qt's own (the buttons and labels of the file, colour and message
// dialogs, the context menus of text fields) in language, whatever the session's locale. Call it
// once the application exists and before any window is made.
void installTranslations(Language language);

// The language installed last: the one the windows made from now on speak. Japanese until
// installTranslations says otherwise.
Language language();

// Qt's own texts in Japanese, from Qt's translations or from folder. Returns false, and Qt's
// texts stay English, when the translation is not installed.
bool installQtTranslations();
bool installQtTranslations(const QString& folder);

}  // namespace widgets
