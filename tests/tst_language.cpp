// The program's language: chosen from the desktop's languages or the command line, and in
// English no Japanese caption, menu, hint, window title or help text is left, the help names
// the captions the program shows, and no caption needs more room than its control gives (or
// than the Japanese one took).

#include "forms/boarddialog.h"
#include "forms/mainwindow.h"
#include "forms/previewwindow.h"
#include "forms/usagewindow.h"
#include "forms/versionwindow.h"
#include "settings/boardlist.h"
#include "tags/board.h"
#include "widgets/builder.h"
#include "widgets/translations.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>

using forms::MainWindow;
using forms::PreviewWindow;
using forms::UsageWindow;
using forms::VersionWindow;
using widgets::Language;

namespace {

// Kana, kanji, full-width and half-width forms, Japanese punctuation.
bool hasJapanese(const QString& text)
{
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    return text.contains(japanese);
}

// Every text a user reads on window and the controls in it (not what is typed into fields),
// each with where it is.
void visitTexts(QWidget* window, const std::function<void(const QString& where, const QString&)>& visit)
{
    visit(window->objectName() + QStringLiteral(" title"), window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        const QString name = widget->objectName();
        visit(name + QStringLiteral(" tip"), widget->toolTip());
        visit(name + QStringLiteral(" name"), widget->accessibleName());
        if (auto* label = qobject_cast<QLabel*>(widget))
            visit(name, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            visit(name, button->text());
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            visit(name, group->title());
        if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                visit(name + QStringLiteral(" tab"), tabs->tabText(i));
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i)
                visit(name + QStringLiteral(" item"), combo->itemText(i));
        if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
            visit(name, spin->specialValueText());
            visit(name, spin->suffix());
        }
        if (auto* menu = qobject_cast<QMenu*>(widget)) {
            visit(name, menu->title());
            for (QAction* action : menu->actions())
                visit(action->objectName(), action->text());
        }
    }
}

// How many pixels each fixed-size caption needs beyond its control's width.
QHash<QString, int> overflows(QWidget* window)
{
    QHash<QString, int> beyond;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QLabel*>(widget))
            continue;
        if (qobject_cast<QLabel*>(widget) && static_cast<QLabel*>(widget)->wordWrap())
            continue;
        beyond.insert(widget->objectName(), widget->sizeHint().width() - widget->width());
    }
    return beyond;
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

    QHash<QString, int> m_japaneseOverflows;

private slots:
    void initTestCase()
    {
        testsupport::initApplication();  // Japanese, as under the C locale the tests run in
        MainWindow form;
        testsupport::showAndActivate(&form);
        m_japaneseOverflows = overflows(&form);
    }

    void languageIsChosen_data();
    void languageIsChosen();
    void englishLeavesNoJapaneseText();
    void englishCaptionsFit();
    void englishHelpNamesTheCaptionsShown();
    void shortenedCaptionsGiveTheirFullForm_data();
    void shortenedCaptionsGiveTheirFullForm();
};

void LanguageTest::languageIsChosen_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<Language>("expected");
    const QStringList none{QStringLiteral("quorrel")};
    const auto with = [](const char* first, const char* second = nullptr) {
        QStringList arguments{QStringLiteral("quorrel"), QString::fromLatin1(first)};
        if (second)
            arguments << QString::fromLatin1(second);
        return arguments;
    };
    QTest::newRow("English desktop") << none << QStringList{"en-US", "ja-JP"} << Language::English;
    QTest::newRow("British desktop") << none << QStringList{"en-GB"} << Language::English;
    QTest::newRow("Japanese desktop") << none << QStringList{"ja-JP", "en-US"} << Language::Japanese;
    QTest::newRow("C locale") << none << QStringList{"C"} << Language::Japanese;
    QTest::newRow("no languages") << none << QStringList{} << Language::Japanese;
    QTest::newRow("German desktop") << none << QStringList{"de-DE", "en-US"} << Language::Japanese;
    QTest::newRow("--lang en") << with("--lang", "en") << QStringList{"ja-JP"} << Language::English;
    QTest::newRow("--lang=en") << with("--lang=en") << QStringList{"C"} << Language::English;
    QTest::newRow("--lang ja") << with("--lang", "ja") << QStringList{"en-US"} << Language::Japanese;
    QTest::newRow("unknown language") << with("--lang", "xx") << QStringList{"en-US"} << Language::English;
    QTest::newRow("--lang without value") << with("--lang") << QStringList{"C"} << Language::Japanese;
}

void LanguageTest::languageIsChosen()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, uiLanguages);
    QFETCH(Language, expected);
    QCOMPARE(widgets::chooseLanguage(arguments, uiLanguages), expected);
}

void LanguageTest::englishLeavesNoJapaneseText()
{
    widgets::installTranslations(Language::English);  // from here on, every window is English
    MainWindow form;
    form.show();
    testsupport::waitForPages(&form);  // the post page's count among them
    VersionWindow version;
    UsageWindow usage;
    PreviewWindow* preview = form.previewWindow();
    preview->show();
    forms::BoardDialog boards(QList<tags::Board>(tags::builtInBoards().begin(), tags::builtInBoards().end()), 0);
    QStringList japanese;
    const auto collect = [&japanese](const QString& where, const QString& text) {
        if (hasJapanese(text))
            japanese << where + QStringLiteral(": ") + text;
    };
    for (QWidget* window : std::initializer_list<QWidget*>{&form, &version, &usage, preview, &boards})
        visitTexts(window, collect);
    for (QAction* menu : form.menuBar()->actions())
        collect(menu->objectName(), menu->text());
    QVERIFY2(japanese.isEmpty(), qPrintable(japanese.join(QLatin1Char('\n'))));
    QCOMPARE(config::shownBoardName(tags::builtInBoards()[0].name), QStringLiteral("HTML (font tags)"));
}

// A fixed place keeps its caption whole: English needs no more room than the control gives,
// or than the Japanese caption already took.
void LanguageTest::englishCaptionsFit()
{
    widgets::installTranslations(Language::English);
    MainWindow form;
    testsupport::showAndActivate(&form);
    QStringList cut;
    for (const auto& [name, beyond] : overflows(&form).asKeyValueRange())
        if (beyond > std::max(0, m_japaneseOverflows.value(name)))
            cut << QStringLiteral("%1: %2 px").arg(name).arg(beyond);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

// The English help text has no Japanese in it, and the help and the program agree: every
// caption it quotes, and every menu and command it lists, is one the English program shows in
// the main window, the preview window or the board settings.
void LanguageTest::englishHelpNamesTheCaptionsShown()
{
    widgets::installTranslations(Language::English);
    MainWindow form;
    testsupport::showAndActivate(&form);
    const QString help = form.usageWindow()->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
    QVERIFY(help.contains(QLatin1String("Quorrel for BBS")));
    QVERIFY2(!hasJapanese(help), qPrintable(help));

    forms::BoardDialog boards(form.boardList().boards(), form.boardList().currentIndex());
    QSet<QString> captions;
    for (QWidget* window : std::initializer_list<QWidget*>{&form, form.previewWindow(), &boards})
        visitTexts(window, [&captions](const QString&, const QString& text) {
            captions << widgets::spokenCaption(text);
        });
    for (QAction* menu : form.menuBar()->actions())
        captions << widgets::spokenCaption(menu->text());

    QStringList named;
    static const QRegularExpression quoted(QStringLiteral("\"([^\"\n]+)\""));
    for (const auto& match : quoted.globalMatch(help))
        named << match.captured(1);
    // Under MENUS: each menu's name alone on a line, its commands below it indented by four
    // blanks (what they do by twelve), several on one line separated by commas.
    const QStringList lines = help.split(QLatin1Char('\n'));
    const qsizetype menus = lines.indexOf(QStringLiteral("MENUS"));
    QVERIFY(menus > 0);
    for (qsizetype i = menus + 1; i < lines.size() && !lines[i].startsWith(QLatin1Char('*')); ++i) {
        const QString& line = lines[i];
        if (!line.isEmpty() && !line.startsWith(QLatin1Char(' ')))
            named << line;
        else if (line.startsWith(QStringLiteral("    ")) && !line[4].isSpace())
            named << line.trimmed().split(QStringLiteral(", "));
    }
    QVERIFY(named.size() > 30);
    QStringList unknown;
    for (const QString& name : std::as_const(named))
        if (!captions.contains(name))
            unknown << name;
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QLatin1Char('\n'))));
}

void LanguageTest::shortenedCaptionsGiveTheirFullForm_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tip");
    const struct {
        const char* control;
        const char* japanese;
        const char* english;
        const char* full;
    } rows[] = {
        {"CheckBox3", "ｱﾝﾀﾞｰﾗｲﾝ", "Underl.", "Underline"},   // string page
        {"CheckBox12", "字消し線", "Strike", "Strikethrough"},
        {"CheckBox21", "ｱﾝﾀﾞｰﾗｲﾝ", "Underl.", "Underline"},  // complex page
        {"CheckBox22", "字消し線", "Strike", "Strikethrough"},
        {"GradUnderline", "ｱﾝﾀﾞｰﾗｲﾝ", "Underl.", "Underline"},  // gradient page
        {"GradStrike", "字消し線", "Strike", "Strikethrough"},
        {"CheckBox1", "太字", "Bold", ""},  // whole in both languages
    };
    for (const auto& row : rows) {
        QTest::addRow("%s, Japanese", row.control)
            << Language::Japanese << row.control << QString::fromUtf8(row.japanese) << QString();
        QTest::addRow("%s, English", row.control)
            << Language::English << row.control << QString::fromUtf8(row.english)
            << QString::fromUtf8(row.full);
    }
}

// A caption English shortens to fit has its full form as its tool tip and spoken name; in
// Japanese, where nothing is shortened, the control has no tool tip, as it never had.
void LanguageTest::shortenedCaptionsGiveTheirFullForm()
{
    QFETCH(Language, language);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QString, tip);
    widgets::installTranslations(language);
    MainWindow form;
    testsupport::showAndActivate(&form);
    auto* box = form.findChild<QAbstractButton*>(control);
    QVERIFY(box);
    QCOMPARE(box->text(), caption);
    QCOMPARE(box->toolTip(), tip);
    QCOMPARE(box->accessibleName(), tip.isEmpty() ? QString() : tip);
}

QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
