// The gradient page as a user drives it: the text, the stops, the presets, the look of the
// whole text, the fit to the limit (bytes, or a forum's characters), the copy, the reset and
// the Edit menu.

#include "forms/gradientpage.h"
#include "settings/keptsettings.h"
#include "forms/mainwindow.h"
#include "testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QComboBox>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

using forms::GradientPage;
using forms::MainWindow;
using testsupport::clipboardText;
using testsupport::find;

namespace {

const QString kExample = QStringLiteral(
    "<font color=\"#FF0000\">あ</font><font color=\"#800080\">い</font>"
    "<font color=\"#0000FF\">う</font>");

// Puts the text in as an input method commits it: Japanese and emoji whole.
void commit(QWidget* field, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(field, &event);
}

}  // namespace

class GradientPageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init();
    void cleanup();

    void menuItemShowsTheFourthPage();
    void pageAtStart();
    void controlsChangeTheOutput_data();
    void controlsChangeTheOutput();
    void stopsAreAddedAndRemovedWithinTwoToEight();
    void presetSetsTheStops();
    void stopColourComesFromTheDialog();
    void sizeComboTakesNoKeys();
    void lengthCountsCodePointsAndExportBytes();
    void fitFindsTheSmallestGroup_data();
    void fitFindsTheSmallestGroup();
    void forumBudgetIsInCharacters_data();
    void forumBudgetIsInCharacters();
    void copyPutsTheOutputOnTheClipboard();
    void resetKeepsOnlyTheBudget();
    void editMenuActsOnTheText();
    void presetsAreSavedReplacedAndDeleted();
    void budgetIsKept();
    void blendChangesTheOutputAndIsKept_data();
    void blendChangesTheOutputAndIsKept();
    void presetKeepsItsBlend();
    void paletteWrittenAndReadBack();
    void paletteFileSetsTheStopsOrIsRefused_data();
    void paletteFileSetsTheStopsOrIsRefused();

private:
    QLineEdit* text() const { return find<QLineEdit>(m_form, "GradText"); }
    QString output() const { return find<QLineEdit>(m_form, "GradOutput")->text(); }
    GradientPage* page() const { return find<GradientPage>(m_form, "GradientPage"); }
    void click(const char* name) { QTest::mouseClick(find<QPushButton>(m_form, name), Qt::LeftButton); }

    MainWindow* m_form = nullptr;
};

void GradientPageTest::init()
{
    m_form = new MainWindow;
    testsupport::showAndActivate(m_form);
    m_form->findChild<QAction*>("ShowGradientPage")->trigger();
}

void GradientPageTest::cleanup()
{
    delete m_form;
    m_form = nullptr;
}

void GradientPageTest::menuItemShowsTheFourthPage()
{
    auto* pages = find<QTabWidget>(m_form, "PageControl1");
    QCOMPARE(pages->widget(3)->objectName(), QStringLiteral("GradientPage"));
    QCOMPARE(pages->tabText(3), QStringLiteral(" グラデーション "));
    QCOMPARE(pages->currentIndex(), 3);

    const QList<QAction*> items = find<QMenu>(m_form, "N2")->actions();
    QCOMPARE(items.size(), 5);
    QCOMPARE(items[2]->objectName(), QStringLiteral("N6"));
    QCOMPARE(items[4]->objectName(), QStringLiteral("ShowComposePage"));
    QCOMPARE(items[3]->objectName(), QStringLiteral("ShowGradientPage"));
    QCOMPARE(items[3]->text(), QStringLiteral("グラデーション(&D)"));

    m_form->findChild<QAction*>("N4")->trigger();
    QCOMPARE(pages->currentIndex(), 0);
    // The window keeps its size with the fourth page.
    QCOMPARE(m_form->width(), 665);
}

void GradientPageTest::pageAtStart()
{
    QCOMPARE(page()->stops(), (std::vector<std::uint32_t>{0xFF0000, 0x0000FF}));
    QVERIFY(find<QPushButton>(m_form, "GradStop2")->isVisible());
    QVERIFY(!find<QPushButton>(m_form, "GradStop3")->isVisible());
    QCOMPARE(find<QComboBox>(m_form, "GradSize")->currentText(), QStringLiteral("12"));
    QVERIFY(find<QComboBox>(m_form, "GradSize")->isEditable());
    QVERIFY(!find<QComboBox>(m_form, "GradPreset")->isEditable());
    QVERIFY(find<QCheckBox>(m_form, "GradSkipBlanks")->isChecked());
    QCOMPARE(find<QSpinBox>(m_form, "GradGroup")->value(), 1);
    QCOMPARE(find<QSpinBox>(m_form, "GradGroup")->minimum(), 1);
    QCOMPARE(find<QSpinBox>(m_form, "GradGroup")->maximum(), 999);
    QCOMPARE(find<QSpinBox>(m_form, "GradBudget")->value(), 2048);
    QCOMPARE(find<QSpinBox>(m_form, "GradBudget")->maximum(), 100000);
    QVERIFY(find<QLineEdit>(m_form, "GradOutput")->isReadOnly());
    QCOMPARE(output(), QString());
    QCOMPARE(find<QLabel>(m_form, "GradLength")->text(), QStringLiteral("0 文字 / 0 バイト"));
    QCOMPARE(find<QPushButton>(m_form, "GradFit")->text(), QStringLiteral("バイト数に合わせる"));
    QCOMPARE(find<QPushButton>(m_form, "GradCopy")->text(), QStringLiteral("クリップボードへコピー"));
}

// Each row: the text, then what is done to the controls, then the exact output.
void GradientPageTest::controlsChangeTheOutput_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("expected");

    QTest::newRow("the example") << "あいう" << "" << kExample;
    QTest::newRow("bold and strike")
        << "あいう" << "GradBold GradStrike" << "<b><strike>" + kExample + "</strike></b>";
    QTest::newRow("group of three is one colour")
        << "あいう" << "group3" << "<font color=\"#FF0000\">あいう</font>";
    QTest::newRow("blank skipped, merged into the run")
        << "a b" << "group3" << "<font color=\"#FF0000\">a b</font>";
    QTest::newRow("blank coloured when not skipped")
        << "a b" << "GradSkipBlanks"
        << "<font color=\"#FF0000\">a</font><font color=\"#800080\"> </font>"
           "<font color=\"#0000FF\">b</font>";
    QTest::newRow("a tag stays bare") << "あ<br>う" << ""
        << "<font color=\"#FF0000\">あ</font><br><font color=\"#0000FF\">う</font>";
    QTest::newRow("emoji is one unit") << "😀😀" << ""
        << "<font color=\"#FF0000\">😀</font><font color=\"#0000FF\">😀</font>";
    QTest::newRow("size 24") << "あ" << "size24"
        << "<font size=\"+3\"><font color=\"#FF0000\">あ</font></font>";
    // Each character is one unit as Unicode joins it, after letters of scripts without
    // blanks between words as elsewhere.
    QTest::newRow("emoji sequence after Thai letters") << "ไทย👍🏽" << ""
        << "<font color=\"#FF0000\">ไ</font><font color=\"#AA0055\">ท</font>"
           "<font color=\"#5500AA\">ย</font><font color=\"#0000FF\">👍🏽</font>";
    QTest::newRow("family emoji after Khmer letters") << "កខ👨‍👩‍👧‍👦" << ""
        << "<font color=\"#FF0000\">ក</font><font color=\"#800080\">ខ</font>"
           "<font color=\"#0000FF\">👨‍👩‍👧‍👦</font>";
    QTest::newRow("emoji after a Myanmar letter") << "မ😀" << ""
        << "<font color=\"#FF0000\">မ</font><font color=\"#0000FF\">😀</font>";
    QTest::newRow("Myanmar marks stay on their letters") << "မြန်" << ""
        << "<font color=\"#FF0000\">မြ</font><font color=\"#0000FF\">န်</font>";
}

void GradientPageTest::controlsChangeTheOutput()
{
    QFETCH(QString, typed);
    QFETCH(QString, action);
    QFETCH(QString, expected);

    text()->setFocus();
    commit(text(), typed);
    for (const QString& step : action.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step.startsWith(QLatin1String("group")))
            find<QSpinBox>(m_form, "GradGroup")->setValue(step.mid(5).toInt());
        else if (step.startsWith(QLatin1String("size")))
            testsupport::pickFromList(find<QComboBox>(m_form, "GradSize"), step.mid(4));
        else
            QTest::mouseClick(find<QCheckBox>(m_form, qPrintable(step)), Qt::LeftButton);
    }
    QCOMPARE(output(), expected);
}

void GradientPageTest::stopsAreAddedAndRemovedWithinTwoToEight()
{
    auto* add = find<QPushButton>(m_form, "GradAddStop");
    auto* remove = find<QPushButton>(m_form, "GradRemoveStop");
    QCOMPARE(add->text(), QStringLiteral("＋"));
    QCOMPARE(remove->text(), QStringLiteral("－"));
    QVERIFY(!remove->isEnabled());
    for (int count = 3; count <= 8; ++count) {
        QVERIFY(add->isEnabled());
        click("GradAddStop");
        QCOMPARE(int(page()->stops().size()), count);
        // A new stop is a copy of the last.
        QCOMPARE(page()->stops().back(), 0x0000FFu);
        QVERIFY(find<QPushButton>(m_form, qPrintable(QStringLiteral("GradStop%1").arg(count)))
                    ->isVisible());
        QVERIFY(remove->isEnabled());
    }
    QVERIFY(!add->isEnabled());
    for (int count = 7; count >= 2; --count) {
        click("GradRemoveStop");
        QCOMPARE(int(page()->stops().size()), count);
        QVERIFY(!find<QPushButton>(m_form, qPrintable(QStringLiteral("GradStop%1").arg(count + 1)))
                     ->isVisible());
    }
    QVERIFY(!remove->isEnabled());
    QVERIFY(add->isEnabled());
}

void GradientPageTest::presetSetsTheStops()
{
    auto* presets = find<QComboBox>(m_form, "GradPreset");
    QVERIFY(presets->count() >= 5);  // the rainbow and at least three more
    testsupport::pickFromList(presets, QStringLiteral("虹"));
    QCOMPARE(page()->stops(), (std::vector<std::uint32_t>{0xFF0000, 0xFF7F00, 0xFFFF00, 0x00FF00,
                                                          0x0000FF, 0x4B0082, 0x8B00FF}));
    QVERIFY(find<QPushButton>(m_form, "GradStop7")->isVisible());
    QVERIFY(!find<QPushButton>(m_form, "GradStop8")->isVisible());
    commit(text(), QStringLiteral("あいうえおかき"));
    QVERIFY(output().startsWith(QStringLiteral("<font color=\"#FF0000\">あ</font>")));
    QVERIFY(output().endsWith(QStringLiteral("<font color=\"#8B00FF\">き</font>")));
}

void GradientPageTest::stopColourComesFromTheDialog()
{
    testsupport::ModalScript script;
    script.acceptColor(QColor(0x12, 0x34, 0x56));
    click("GradStop2");
    QCOMPARE(script.dialogsRun, 1);
    QCOMPARE(page()->stops(), (std::vector<std::uint32_t>{0xFF0000, 0x123456}));

    // The dialog opens on the stop's own colour; a cancel changes nothing.
    QColor opened;
    script.push([&opened](QDialog& dialog) {
        opened = static_cast<QColorDialog&>(dialog).currentColor();
        static_cast<QColorDialog&>(dialog).setCurrentColor(Qt::green);
        return int(QDialog::Rejected);
    });
    click("GradStop1");
    QCOMPARE(opened, QColor(0xFF, 0, 0));
    QCOMPARE(page()->stops(), (std::vector<std::uint32_t>{0xFF0000, 0x123456}));
    QVERIFY(script.messages.isEmpty());
}

void GradientPageTest::sizeComboTakesNoKeys()
{
    auto* size = find<QComboBox>(m_form, "GradSize");
    size->setFocus();
    QTest::keyClicks(size, QStringLiteral("24"));
    QTest::keyClick(size, Qt::Key_Down);
    QCOMPARE(size->currentText(), QStringLiteral("12"));
    commit(text(), QStringLiteral("あ"));
    QCOMPARE(output(), QStringLiteral("<font color=\"#FF0000\">あ</font>"));
}

void GradientPageTest::lengthCountsCodePointsAndExportBytes()
{
    auto* length = find<QLabel>(m_form, "GradLength");
    const QColor normal = length->palette().color(QPalette::WindowText);
    // An emoji is one code point, and CP932 cannot hold it: "&#x1F600;", 9 bytes.
    commit(text(), QStringLiteral("😀"));
    const QString tag = QStringLiteral("<font color=\"#FF0000\">😀</font>");
    QCOMPARE(output(), tag);
    QCOMPARE(length->text(), QStringLiteral("%1 文字 / %2 バイト").arg(tag.size() - 1).arg(tag.size() - 2 + 9));
    QCOMPARE(length->palette().color(QPalette::WindowText), normal);

    find<QSpinBox>(m_form, "GradBudget")->setValue(tag.size() - 2 + 9 - 1);
    QCOMPARE(length->palette().color(QPalette::WindowText), QColor(Qt::red));
    find<QSpinBox>(m_form, "GradBudget")->setValue(tag.size() - 2 + 9);
    QCOMPARE(length->palette().color(QPalette::WindowText), normal);
    find<QSpinBox>(m_form, "GradBudget")->setValue(0);  // no limit
    QCOMPARE(length->palette().color(QPalette::WindowText), normal);
}

// A run costs 29 bytes; "あいうえ" (8 bytes) in one colour is 37 bytes, in two 66, in four 124.
void GradientPageTest::fitFindsTheSmallestGroup_data()
{
    QTest::addColumn<int>("budget");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("message");

    QTest::newRow("fits as it is") << 124 << 1 << QString();
    QTest::newRow("one byte short of four runs") << 123 << 2 << QString();
    QTest::newRow("exactly two runs") << 66 << 2 << QString();
    QTest::newRow("exactly one run") << 37 << 4 << QString();
    QTest::newRow("nothing fits") << 36 << 1 << QStringLiteral("36 バイトに収まりません（最小 37 バイト）");
    QTest::newRow("no limit does nothing") << 0 << 1 << QString();
}

void GradientPageTest::fitFindsTheSmallestGroup()
{
    QFETCH(int, budget);
    QFETCH(int, group);
    QFETCH(QString, message);

    testsupport::ModalScript script;
    commit(text(), QStringLiteral("あいうえ"));
    find<QSpinBox>(m_form, "GradBudget")->setValue(budget);
    click("GradFit");
    QCOMPARE(find<QSpinBox>(m_form, "GradGroup")->value(), group);
    QCOMPARE(script.messages, message.isEmpty() ? QStringList() : QStringList{message});
}

void GradientPageTest::forumBudgetIsInCharacters_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("budget");
    QTest::addColumn<QString>("length");
    QTest::addColumn<bool>("over");
    QTest::addColumn<int>("group");  // after the fit
    QTest::addColumn<QString>("message");

    // On SMF a run costs 23 characters: "あいうえ" in one colour is 27, in two 50, in four 96
    // (104 bytes: in bytes four would not fit 96).
    QTest::newRow("SMF: at the budget") << 7 << "あいうえ" << 96 << "96 文字 / 104 バイト" << false << 1 << "";
    QTest::newRow("SMF: one short") << 7 << "あいうえ" << 95 << "96 文字 / 104 バイト" << true << 2 << "";
    QTest::newRow("SMF: nothing fits")
        << 7 << "あいうえ" << 26 << "96 文字 / 104 バイト" << true << 1 << "26 文字に収まりません（最小 27 文字）";
    // phpBB counts "&" as 5 and '"' as 6: 105 characters in four colours (100 bytes), 59 in two.
    const QString marks = QStringLiteral("96 文字（& < > \" を数文字と数えて 105 文字） / 100 バイト");
    QTest::newRow("phpBB: at the budget") << 5 << "あ&い\"" << 105 << marks << false << 1 << "";
    QTest::newRow("phpBB: one short") << 5 << "あ&い\"" << 104 << marks << true << 2 << "";
}

void GradientPageTest::forumBudgetIsInCharacters()
{
    QFETCH(int, board);
    QFETCH(QString, text);
    QFETCH(int, budget);
    QFETCH(QString, length);
    QFETCH(bool, over);
    QFETCH(int, group);
    QFETCH(QString, message);

    testsupport::ModalScript script;
    m_form->boardList().setCurrentIndex(board);
    commit(this->text(), text);
    auto* budgetBox = find<QSpinBox>(m_form, "GradBudget");
    budgetBox->setValue(budget);
    QCOMPARE(budgetBox->text(), QStringLiteral("%1 文字").arg(budget));
    QCOMPARE(find<QLabel>(m_form, "GradBudgetLabel")->text(), QStringLiteral("上限文字数"));
    QCOMPARE(find<QLabel>(m_form, "GradLength")->text(), length);
    QCOMPARE(find<QLabel>(m_form, "GradLength")->property("overLimit").toBool(), over);
    click("GradFit");
    QCOMPARE(find<QSpinBox>(m_form, "GradGroup")->value(), group);
    QCOMPARE(script.messages, message.isEmpty() ? QStringList() : QStringList{message});
    // On a board that counts bytes, the budget is in bytes again.
    m_form->boardList().setCurrentIndex(0);
    QCOMPARE(budgetBox->text(), QStringLiteral("%1 バイト").arg(budget));
    QCOMPARE(find<QLabel>(m_form, "GradBudgetLabel")->text(), QStringLiteral("上限バイト数"));
}

void GradientPageTest::copyPutsTheOutputOnTheClipboard()
{
    testsupport::setClipboardText(QStringLiteral("before"));
    commit(text(), QStringLiteral("あいう"));
    click("GradCopy");
    QCOMPARE(clipboardText(), kExample);
    QCOMPARE(find<QLineEdit>(m_form, "GradOutput")->selectedText(), kExample);
}

void GradientPageTest::resetKeepsOnlyTheBudget()
{
    commit(text(), QStringLiteral("あいう"));
    testsupport::pickFromList(find<QComboBox>(m_form, "GradPreset"), QStringLiteral("虹"));
    testsupport::pickFromList(find<QComboBox>(m_form, "GradSize"), QStringLiteral("36"));
    for (const char* name : {"GradBold", "GradItalic", "GradUnderline", "GradStrike", "GradSkipBlanks"})
        QTest::mouseClick(find<QCheckBox>(m_form, name), Qt::LeftButton);
    find<QSpinBox>(m_form, "GradGroup")->setValue(5);
    find<QSpinBox>(m_form, "GradBudget")->setValue(300);

    m_form->findChild<QAction*>("N3")->trigger();

    QCOMPARE(text()->text(), QString());
    QCOMPARE(page()->stops(), (std::vector<std::uint32_t>{0xFF0000, 0x0000FF}));
    QCOMPARE(find<QComboBox>(m_form, "GradSize")->currentText(), QStringLiteral("12"));
    for (const char* name : {"GradBold", "GradItalic", "GradUnderline", "GradStrike"})
        QVERIFY(!find<QCheckBox>(m_form, name)->isChecked());
    QVERIFY(find<QCheckBox>(m_form, "GradSkipBlanks")->isChecked());
    QCOMPARE(find<QSpinBox>(m_form, "GradGroup")->value(), 1);
    QCOMPARE(find<QSpinBox>(m_form, "GradBudget")->value(), 300);
    QCOMPARE(output(), QString());
    // The size is the normal one again in the next tag, too.
    commit(text(), QStringLiteral("あいう"));
    QCOMPARE(output(), kExample);
}

void GradientPageTest::editMenuActsOnTheText()
{
    QCOMPARE(text()->property("Tag").toInt(), 18);
    text()->setFocus();
    commit(text(), QStringLiteral("あいう"));
    QCOMPARE(m_form->focusedFieldNumber(), 18);
    text()->selectAll();
    m_form->findChild<QAction*>("Cut1")->trigger();
    QCOMPARE(clipboardText(), QStringLiteral("あいう"));
    QCOMPARE(text()->text(), QString());
    QCOMPARE(output(), QString());
    m_form->findChild<QAction*>("Paste1")->trigger();
    QCOMPARE(output(), kExample);
}

// The user's presets come after the built-in ones and are kept in the settings file.
void GradientPageTest::presetsAreSavedReplacedAndDeleted()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("quorrel.ini"));
    testsupport::ModalScript script;
    const auto name = [&script](const QString& text) {
        script.push([text](QDialog& dialog) {
            static_cast<QInputDialog&>(dialog).setTextValue(text);
            return int(QDialog::Accepted);
        });
    };
    const auto answer = [&script](QMessageBox::StandardButton button) {
        script.push([button](QDialog&) { return int(button); });
    };
    {
        config::KeptSettings settings(file);
        MainWindow form(settings);
        testsupport::showAndActivate(&form);
        auto* presets = find<QComboBox>(&form, "GradPreset");
        auto* page = find<GradientPage>(&form, "GradientPage");
        const int builtIn = presets->count();
        QVERIFY(!find<QPushButton>(&form, "GradDeletePreset")->isEnabled());

        page->setStops({0x111111, 0x222222, 0x333333});
        name(QStringLiteral("私の色"));
        QTest::mouseClick(find<QPushButton>(&form, "GradSavePreset"), Qt::LeftButton);
        QCOMPARE(presets->count(), builtIn + 1);
        QCOMPARE(presets->currentText(), QStringLiteral("私の色"));

        // The same name again: replaced only after a yes.
        page->setStops({0x444444, 0x555555});
        name(QStringLiteral("私の色"));
        answer(QMessageBox::No);
        QTest::mouseClick(find<QPushButton>(&form, "GradSavePreset"), Qt::LeftButton);
        QCOMPARE(settings.gradientPresets().find(QStringLiteral("私の色"))->colors.size(), 3);
        name(QStringLiteral("私の色"));
        answer(QMessageBox::Yes);
        QTest::mouseClick(find<QPushButton>(&form, "GradSavePreset"), Qt::LeftButton);
        QCOMPARE(settings.gradientPresets().find(QStringLiteral("私の色"))->colors,
                 (QList<QColor>{QColor(0x444444), QColor(0x555555)}));
        QCOMPARE(presets->count(), builtIn + 1);
        QCOMPARE(script.messages.mid(0, 2),
                 QStringList(2, QStringLiteral("プリセット「私の色」はもうあります。置き換えますか？")));

        // A built-in name is not taken.
        name(QStringLiteral("虹"));
        QTest::mouseClick(find<QPushButton>(&form, "GradSavePreset"), Qt::LeftButton);
        QCOMPARE(script.messages.last(),
                 QStringLiteral("「虹」は組み込みのプリセットです。別の名前を付けてください。"));
        QCOMPARE(presets->count(), builtIn + 1);
        QVERIFY(settings.write());
    }
    {
        // The next run lists it, and picking it sets the stops; deleting asks first.
        config::KeptSettings settings(file);
        MainWindow form(settings);
        testsupport::showAndActivate(&form);
        auto* presets = find<QComboBox>(&form, "GradPreset");
        auto* page = find<GradientPage>(&form, "GradientPage");
        form.findChild<QAction*>("ShowGradientPage")->trigger();
        testsupport::pickFromList(presets, QStringLiteral("私の色"));
        QCOMPARE(page->stops(), (std::vector<std::uint32_t>{0x444444, 0x555555}));
        answer(QMessageBox::No);
        QTest::mouseClick(find<QPushButton>(&form, "GradDeletePreset"), Qt::LeftButton);
        QVERIFY(settings.gradientPresets().find(QStringLiteral("私の色")));
        answer(QMessageBox::Yes);
        QTest::mouseClick(find<QPushButton>(&form, "GradDeletePreset"), Qt::LeftButton);
        QVERIFY(!settings.gradientPresets().find(QStringLiteral("私の色")));
        QCOMPARE(presets->findText(QStringLiteral("私の色")), -1);
        QVERIFY(!find<QPushButton>(&form, "GradDeletePreset")->isEnabled());
    }
}

void GradientPageTest::budgetIsKept()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("quorrel.ini"));
    {
        config::KeptSettings settings(file);
        MainWindow form(settings);
        testsupport::showAndActivate(&form);
        find<QSpinBox>(&form, "GradBudget")->setValue(512);
        QVERIFY(settings.write());
    }
    config::KeptSettings settings(file);
    MainWindow form(settings);
    testsupport::showAndActivate(&form);
    QCOMPARE(find<QSpinBox>(&form, "GradBudget")->value(), 512);
}

void GradientPageTest::blendChangesTheOutputAndIsKept_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("middle");
    // Red to blue in three steps: the middle step's colour (tests/data/oklab_expected.py).
    QTest::newRow("RGB") << "RGB" << "800080";
    QTest::newRow("OKLab") << "OKLab（なめらか）" << "8C53A2";
    QTest::newRow("OKLCH") << "OKLCH（あざやか）" << "BA00C2";
}

void GradientPageTest::blendChangesTheOutputAndIsKept()
{
    QFETCH(QString, entry);
    QFETCH(QString, middle);
    const QString expected = QStringLiteral("<font color=\"#FF0000\">あ</font><font color=\"#%1\">い</font>"
                                            "<font color=\"#0000FF\">う</font>").arg(middle);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("quorrel.ini"));
    {
        config::KeptSettings settings(file);
        MainWindow form(settings);
        testsupport::showAndActivate(&form);
        form.findChild<QAction*>("ShowGradientPage")->trigger();
        auto* blend = find<QComboBox>(&form, "GradBlend");
        QCOMPARE(blend->currentText(), QStringLiteral("RGB"));
        QCOMPARE(blend->count(), 3);
        QVERIFY(!blend->isEditable());
        commit(find<QLineEdit>(&form, "GradText"), QStringLiteral("あいう"));
        testsupport::pickFromList(blend, entry);
        QCOMPARE(find<QLineEdit>(&form, "GradOutput")->text(), expected);
        // The reset leaves the blend: it is kept like the budget.
        form.findChild<QAction*>("N3")->trigger();
        QCOMPARE(blend->currentText(), entry);
        QVERIFY(settings.write());
    }
    config::KeptSettings settings(file);
    MainWindow form(settings);
    testsupport::showAndActivate(&form);
    QCOMPARE(find<QComboBox>(&form, "GradBlend")->currentText(), entry);
    find<QLineEdit>(&form, "GradText")->setText(QStringLiteral("あいう"));
    QCOMPARE(find<QLineEdit>(&form, "GradOutput")->text(), expected);
}

// A saved preset brings back the blend it was saved with; a built-in one leaves the blend be.
void GradientPageTest::presetKeepsItsBlend()
{
    testsupport::ModalScript script;
    auto* blend = find<QComboBox>(m_form, "GradBlend");
    auto* presets = find<QComboBox>(m_form, "GradPreset");
    testsupport::pickFromList(blend, QStringLiteral("OKLCH（あざやか）"));
    script.push([](QDialog& dialog) {
        static_cast<QInputDialog&>(dialog).setTextValue(QStringLiteral("鮮やか"));
        return int(QDialog::Accepted);
    });
    click("GradSavePreset");
    testsupport::pickFromList(blend, QStringLiteral("RGB"));
    testsupport::pickFromList(presets, QStringLiteral("虹"));
    QCOMPARE(blend->currentText(), QStringLiteral("RGB"));
    testsupport::pickFromList(presets, QStringLiteral("鮮やか"));
    QCOMPARE(blend->currentText(), QStringLiteral("OKLCH（あざやか）"));
    commit(text(), QStringLiteral("あいう"));
    QVERIFY(output().contains(QStringLiteral("#BA00C2")));
    QVERIFY(script.messages.isEmpty());
}

// Written through the export button, read back through the import button: the same stops,
// the palette's name offered when they are saved as a preset, and the folder kept.
void GradientPageTest::paletteWrittenAndReadBack()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("mine.gpl"));
    testsupport::ModalScript script;
    QCOMPARE(find<QPushButton>(m_form, "GradImportPalette")->text(), QStringLiteral("読み込み..."));
    QCOMPARE(find<QPushButton>(m_form, "GradExportPalette")->text(), QStringLiteral("書き出し..."));

    testsupport::pickFromList(find<QComboBox>(m_form, "GradPreset"), QStringLiteral("夕焼け"));
    script.acceptFile(folder.filePath(QStringLiteral("mine")));  // the suffix is added
    click("GradExportPalette");
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("GIMP Palette\nName: \xE5\xA4\x95\xE7\x84\xBC\xE3\x81\x91\n"
                                           "255  81  47\t#FF512F\n240 152  25\t#F09819\n"
                                           "255 210   0\t#FFD200\n"));

    // Changed stops are no preset's: the palette is the unnamed gradient.
    page()->setStops({0x111111, 0x222222});
    script.acceptFile(path);
    click("GradExportPalette");
    page()->setStops({0xFF0000, 0x0000FF});
    QString opensIn;
    script.push([&opensIn, &path](QDialog& dialog) {
        auto& files = static_cast<QFileDialog&>(dialog);
        opensIn = files.directory().absolutePath();
        files.selectFile(path);
        return int(QDialog::Accepted);
    });
    click("GradImportPalette");
    QCOMPARE(opensIn, folder.path());
    QCOMPARE(page()->stops(), (std::vector<std::uint32_t>{0x111111, 0x222222}));

    QString offered;
    script.push([&offered](QDialog& dialog) {
        offered = static_cast<QInputDialog&>(dialog).textValue();
        return int(QDialog::Rejected);
    });
    click("GradSavePreset");
    QCOMPARE(offered, QStringLiteral("グラデーション"));
    QVERIFY(script.messages.isEmpty());
    QCOMPARE(script.dialogsRun, 4);
}

// Each row: the file's text, then the stops it gives (the start's when it is refused) and the
// message shown.
void GradientPageTest::paletteFileSetsTheStopsOrIsRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<std::vector<std::uint32_t>>("stops");
    QTest::addColumn<QString>("message");

    const std::vector<std::uint32_t> start{0xFF0000, 0x0000FF};
    QTest::newRow("three colours")
        << QByteArray("GIMP Palette\nName: x\n1 2 3\n4 5 6\n7 8 9\n")
        << std::vector<std::uint32_t>{0x010203, 0x040506, 0x070809} << QString();
    QTest::newRow("nine colours: eight taken, and said")
        << QByteArray("GIMP Palette\n0 0 0\n1 1 1\n2 2 2\n3 3 3\n4 4 4\n5 5 5\n6 6 6\n7 7 7\n8 8 8\n")
        << std::vector<std::uint32_t>{0x000000, 0x010101, 0x020202, 0x030303, 0x050505,
                                      0x060606, 0x070707, 0x080808}
        << QStringLiteral("p.gpl の 9 色から、最初と最後を含めて 8 色を等間隔に選びました。");
    QTest::newRow("not a palette") << QByteArray("<html>\n") << start
        << QStringLiteral("p.gpl の 1 行目: GIMP パレットの見出し「GIMP Palette」がありません.");
    QTest::newRow("a value out of range") << QByteArray("GIMP Palette\n0 0 0\n0 0 300\n") << start
        << QStringLiteral("p.gpl の 3 行目: 色の値 300 が 0 から 255 の外です.");
    QTest::newRow("one colour") << QByteArray("GIMP Palette\n0 0 0\n") << start
        << QStringLiteral("p.gpl の色は 1 色です。グラデーションには 2 色以上要ります.");
}

void GradientPageTest::paletteFileSetsTheStopsOrIsRefused()
{
    QFETCH(QByteArray, text);
    QFETCH(std::vector<std::uint32_t>, stops);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("p.gpl"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
    file.close();

    testsupport::ModalScript script;
    script.acceptFile(path);
    click("GradImportPalette");
    QCOMPARE(page()->stops(), stops);
    QCOMPARE(script.messages, message.isEmpty() ? QStringList() : QStringList{message});
}

QTEST_MAIN(GradientPageTest)
#include "tst_gradientpage.moc"
