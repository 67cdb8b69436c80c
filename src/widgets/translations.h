#pragma once

class QString;

namespace widgets {

// Loads Qt's own texts in Japanese (the buttons and labels of the file, colour and message
// dialogs, the context menus of text fields), whatever the session's locale: every text of
// the program itself is Japanese. Call it once the application exists and before any window
// is made. Returns false, and Qt's texts stay English, when the translation is not installed.
bool installQtTranslations();
// The same, from the translations in folder.
bool installQtTranslations(const QString& folder);

}  // namespace widgets
