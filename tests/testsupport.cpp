#include "testsupport.h"

#include "forms/complexpage.h"
#include "forms/stringpage.h"
#include "settings/keptsettings.h"
#include "tags/postreader.h"
#include "tags/postwriter.h"
#include "tags/tags.h"

#include <QTest>

#include <algorithm>
#include <sstream>

namespace testsupport {

TagParts tagParts(const tags::Style& style)
{
    const tags::StyleTexts styles =
        tags::styleTexts(style.bold, style.italic, style.underline, style.strike);
    const std::string color =
        style.color ? tags::colorAttributeText(tags::colorHexText(*style.color)) : std::string();
    return {QString::fromStdString(color),
            QString::fromStdString(tags::sizeAttributeText(style.pointSize)),
            QString::fromStdString(styles.open), QString::fromStdString(styles.close)};
}

QString stringPageValues(const forms::MainWindow* form)
{
    std::ostringstream out;
    const auto* strings = form->findChild<const forms::StringPage*>(QStringLiteral("TabSheet1"));
    for (int slot = 0; slot < forms::StringPage::kSlotCount; ++slot)
        out << "slot " << slot << ' ' << strings->appliedStyle(slot) << " pending "
            << strings->pendingStyle(slot) << '\n';
    return QString::fromStdString(out.str());
}

QString complexPageValues(const forms::MainWindow* form)
{
    std::ostringstream out;
    const auto* complex = form->findChild<const forms::ComplexPage*>(QStringLiteral("TabSheet3"));
    out << "copy order mode " << complex->copyOrderMode() << ", selection changed "
        << complex->selectionChanged() << ", selection";
    for (int number : complex->selection())
        out << ' ' << number;
    out << ", order";
    for (int number : complex->copyOrder())
        out << ' ' << number;
    out << '\n';
    for (int number = 1; number <= forms::ComplexPage::kFieldCount; ++number)
        out << "field " << number << ' ' << complex->fieldStyle(number) << '\n';
    return QString::fromStdString(out.str());
}

QString pageValues(const forms::MainWindow* form)
{
    return stringPageValues(form) + complexPageValues(form);
}

QString rewritten(const QString& markup, const tags::Board& board)
{
    const tags::ComposedPost post = tags::readComposedPost(markup.toStdString(), board.dialect).post;
    return QString::fromStdString(tags::writeComposedPost(post, board).text);
}

void showAndActivate(QWidget* window)
{
    widgetsupport::showAndActivate(window);
    if (!QTest::currentTestFailed())
        waitForPages(window);
}

void waitForPages(QWidget* window)
{
    QVERIFY(QTest::qWaitFor([window] {
        const QList<forms::TagPage*> pages = window->findChildren<forms::TagPage*>();
        return std::all_of(pages.begin(), pages.end(), [](const forms::TagPage* page) { return page->isBuilt(); });
    }));
}

void initApplication()
{
    widgetsupport::initApplication();
    config::KeptSettings::keepQtSettingsInProgramFolder();
}

}  // namespace testsupport
