#include "widgets/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <cstdio>
#include <utility>

namespace widgets {

namespace {

// The translator of Qt's texts and the program's: a language chosen again replaces the one before.
enum Slot { QtTexts, ProgramTexts };
QTranslator* g_installed[2] = {};
Language g_language = Language::Japanese;

void uninstall(Slot slot)
{
    if (QTranslator* old = std::exchange(g_installed[slot], nullptr)) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
}

// A translation that cannot be loaded leaves the one before in place.
bool install(Slot slot, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, folder)) {
        delete translator;
        return false;
    }
    uninstall(slot);
    QCoreApplication::installTranslator(translator);
    g_installed[slot] = translator;
    return true;
}

// The value of `--lang`, empty when it is not given.
QString languageArgument(const QStringList& arguments)
{
    static const QString option = QStringLiteral("--lang");
    QString value;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == option && i + 1 < arguments.size())
            value = arguments[++i];
        else if (arguments[i].startsWith(option + QLatin1Char('=')))
            value = arguments[i].mid(option.size() + 1);
    }
    return value;
}

}  // namespace

Language chooseLanguage(const QStringList& arguments, const QStringList& uiLanguages)
{
    const QString asked = languageArgument(arguments);
    if (asked == QLatin1String("en"))
        return Language::English;
    if (asked == QLatin1String("ja"))
        return Language::Japanese;
    if (!asked.isEmpty())
        std::fprintf(stderr, "quorrel: unknown language '%s' (known: ja, en)\n", qPrintable(asked));
    if (!uiLanguages.isEmpty() && QLocale(uiLanguages.first()).language() == QLocale::English)
        return Language::English;
    return Language::Japanese;
}

Language chooseLanguage()
{
    return chooseLanguage(QCoreApplication::arguments(), QLocale::system().uiLanguages());
}

void installTranslations(Language language)
{
    g_language = Language::Japanese;
    if (language == Language::Japanese) {
        uninstall(ProgramTexts);  // the program's own texts are written in Japanese
        installQtTranslations();
        return;
    }
    uninstall(QtTexts);  // Qt's own texts are written in English
    if (install(ProgramTexts, QStringLiteral("quorrel_en"), QStringLiteral(":/i18n")))
        g_language = Language::English;
    else
        std::fprintf(stderr, "quorrel: the English texts are missing; they stay Japanese\n");
}

Language language()
{
    return g_language;
}

bool installQtTranslations()
{
    return installQtTranslations(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool installQtTranslations(const QString& folder)
{
    return install(QtTexts, QStringLiteral("qtbase_ja"), folder);
}

}  // namespace widgets
