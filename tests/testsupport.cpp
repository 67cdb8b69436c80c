#include "testsupport.h"

#include "forms/complexpage.h"
#include "forms/stringpage.h"
#include "settings/keptsettings.h"
#include "tags/postreader.h"
#include "tags/postwriter.h"
#include "tags/tags.h"
#include "widgets/platform.h"
#include "widgets/textappend.h"
#include "widgets/textarea.h"
#include "widgets/translations.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <sstream>

namespace testsupport {

ModalScript::ModalScript()
{
    widgets::setModalHook([this](QDialog& dialog) {
        ++dialogsRun;
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            messages << box->text();
            messageTitles << box->windowTitle();
        }
        if (m_answers.empty())
            return int(QDialog::Accepted);
        Answer answer = std::move(m_answers.front());
        m_answers.pop_front();
        return answer(dialog);
    });
}

ModalScript::~ModalScript()
{
    widgets::setModalHook({});
}

void ModalScript::acceptColor(const QColor& color)
{
    push([color](QDialog& dialog) {
        if (auto* colors = qobject_cast<QColorDialog*>(&dialog))
            colors->setCurrentColor(color);
        return int(QDialog::Accepted);
    });
}

void ModalScript::cancel()
{
    push([](QDialog&) { return int(QDialog::Rejected); });
}

void ModalScript::acceptFile(const QString& path)
{
    push([path](QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog))
            files->selectFile(path);
        return int(QDialog::Accepted);
    });
}

void pickFromList(QComboBox* combo, const QString& entry)
{
    const int index = combo->findText(entry);
    QVERIFY2(index >= 0, qPrintable(entry));
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    const QRect item = list->visualRect(list->model()->index(index, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(combo->currentText(), entry);
}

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

QString fieldText(QWidget* field)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(field))
        return edit->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(field)) {
        widgets::finishPaste(memo);
        widgets::finishAppends(memo);
        return widgets::exactText(memo);
    }
    qFatal("fieldText: %s is no text field", qPrintable(field ? field->objectName() : "null"));
}

void setFieldText(QWidget* field, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        edit->setText(text);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(field)) {
        widgets::finishAppends(memo);
        memo->setPlainText(text);
    } else {
        qFatal("setFieldText: %s is no text field", qPrintable(field ? field->objectName() : "null"));
    }
}

QString rewritten(const QString& markup, const tags::Board& board)
{
    const tags::ComposedPost post = tags::readComposedPost(markup.toStdString(), board.dialect).post;
    return QString::fromStdString(tags::writeComposedPost(post, board).text);
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void showAndActivate(QWidget* window)
{
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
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
    // The program's settings and Qt's own go to a folder of the test program's, removed as
    // it ends: a test never reads or writes those of the user.
    static QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    config::KeptSettings::keepQtSettingsInProgramFolder();
    widgets::installFontSubstitutions();
    widgets::installQtTranslations();
}

}  // namespace testsupport
