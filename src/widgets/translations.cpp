#include "widgets/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <cstdio>

namespace widgets {

namespace {

bool install(const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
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
    if (language == Language::Japanese) {
        installQtTranslations();  // the program's own texts are written in Japanese
        return;
    }
    // Qt's own texts are written in English.
    if (!install(QStringLiteral("quorrel_en"), QStringLiteral(":/i18n")))
        std::fprintf(stderr, "quorrel: the English texts are missing; they stay Japanese\n");
}

bool installQtTranslations()
{
    return installQtTranslations(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool installQtTranslations(const QString& folder)
{
    return install(QStringLiteral("qtbase_ja"), folder);
}

}  // namespace widgets
