// Reset of the page in front: exactly the controls of that page change, to their start values,
// and everything else, on that page and the others, stays as the user left it.

#include "forms/complexpage.h"
#include "forms/mainwindow.h"
#include "forms/stringpage.h"
#include "testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

using forms::ComplexPage;
using forms::MainWindow;
using forms::StringPage;
using testsupport::find;

namespace {

// Everything a user or a handler can change on a control, as one comparable text.
QString stateOf(const QWidget* widget)
{
    // The casts are tried one after another, not as alternatives, so a control gets the parts of
    // the types it matches and then the common ones below. Two texts of the same control therefore
    // compare part by part.
    QStringList parts;
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        parts << edit->text();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
        parts << memo->toPlainText();
    if (auto* combo = qobject_cast<const QComboBox*>(widget))
        parts << combo->currentText();
    // QAbstractButton is the base of check boxes, radio buttons and push buttons, so all three
    // pass here. A button without a "Kind" property adds an empty part.
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        parts << button->text() << QString::number(button->isChecked())
              << button->property("Kind").toString();
    if (auto* bar = qobject_cast<const QSlider*>(widget))
        parts << QString::number(bar->value());
    const QFont font = widget->font();
    // 12 points and 16 pixels are one size on the screen: compare what is drawn.
    parts << QString::number(QFontInfo(font).pixelSize()) << QString::number(font.bold()) << QString::number(font.italic())
          << QString::number(font.underline()) << QString::number(font.strikeOut())
          << widget->palette().color(QPalette::Text).name()
          << widget->palette().color(QPalette::Base).name()
          << QString::number(widget->isEnabled()) << widget->toolTip();
    return parts.join(QLatin1Char('|'));
}

// Maps each named widget of the window to its state text. Unnamed widgets are skipped, as there is
// no key to find them by again, and of widgets sharing a name the last one visited stays.
QMap<QString, QString> snapshot(const MainWindow* form)
{
    QMap<QString, QString> states;
    for (const QWidget* widget : form->findChildren<QWidget*>())
        if (!widget->objectName().isEmpty())
            states.insert(widget->objectName(), stateOf(widget));
    // Values held outside the controls get keys in parentheses, so a data row can allow or forbid
    // their change like that of a control. The focused field number is part of the text, so moving
    // the focus counts as a change.
    states.insert(QStringLiteral("(members)"),
                  testsupport::complexPageValues(form) + QString::number(form->focusedFieldNumber()));
    states.insert(QStringLiteral("(string page)"), testsupport::stringPageValues(form));
    return states;
}

// Both ends are included: "MemoEdit", 1, 3 gives MemoEdit1, MemoEdit2 and MemoEdit3.
QStringList numbered(const char* stem, int first, int last)
{
    QStringList names;
    for (int n = first; n <= last; ++n)
        names << QString::fromLatin1(stem) + QString::number(n);
    return names;
}

}  // namespace

class ResetTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init();
    void cleanup();

    void changesOnlyThePageInFront_data();
    void changesOnlyThePageInFront();
    void stringPageStartValues();
    void stringTagKeepsColourAndSizeChosenBefore();
    void linkPageKeepsTheRadioChoice();
    void complexPageEndsCopyOrderEntry();
    void colourChangeRunsOnlyForBarsAwayFromZero_data();
    void colourChangeRunsOnlyForBarsAwayFromZero();
    void complexTagStillUsesEarlierAttributes();

private:
    // The name must belong to a child of type T: findChild gives null otherwise, and the callers
    // use the result at once.
    template <class T = QWidget>
    T* w(const QString& name) { return m_form->findChild<T*>(name); }
    // Sends a press and a release to the widget, so the same handlers run as for a user. A
    // disabled widget does not react.
    void click(const QString& name) { QTest::mouseClick(w(name), Qt::LeftButton); }
    // The index is 0 for the string page, 1 for the link page and 2 for the complex page.
    void showPage(int index) { w<QTabWidget>("PageControl1")->setCurrentIndex(index); }
    // The action takes no page as an argument. What is reset depends on the tab in front, so
    // showPage has to come first.
    void reset() { m_form->findChild<QAction*>("N3")->trigger(); }
    void fillEveryPage();

    MainWindow* m_form = nullptr;
    testsupport::ModalScript* m_modals = nullptr;
};

// Qt Test calls this before each test and each data row, so every one of them starts with a new
// window.
void ResetTest::init()
{
    m_modals = new testsupport::ModalScript;
    m_form = new MainWindow;
    testsupport::showAndActivate(m_form);
}

// This runs even when a check has ended the test early, so the window and the script do not reach
// the next one.
void ResetTest::cleanup()
{
    delete m_form;
    delete m_modals;
}

// What a user leaves behind after working on all three pages.
void ResetTest::fillEveryPage()
{
    showPage(0);
    for (const QString& name : numbered("MemoEdit", 1, 3))
        w<QLineEdit>(name)->setText(QStringLiteral("text ") + name);
    // The answer must be waiting before the click, because a modal dialog keeps the click from
    // returning until it is closed.
    m_modals->acceptColor(Qt::red);
    click("Button1");
    testsupport::pickFromList(w<QComboBox>("ComboBox1"), QStringLiteral("24"));
    testsupport::pickFromList(w<QComboBox>("ComboBox2"), QStringLiteral("7"));
    for (const char* box : {"CheckBox1", "CheckBox3", "CheckBox6", "CheckBox12"})
        click(box);
    click("Button7");
    click("Button8");
    click("Button9");
    testsupport::pickFromList(w<QComboBox>("ComboBox4"), QStringLiteral("文字列３"));
    click("Button4");
    // Appending keeps the text made so far and adds something typed by hand. Edit1 is in no list
    // of changed controls, so both must outlast each reset.
    testsupport::setFieldText(w("Edit1"), testsupport::fieldText(w("Edit1")) + QStringLiteral("typed"));

    showPage(1);
    for (const char* name : {"TextLinkEdt1", "TextLinkEdt2", "TextLinkEdt3", "ImageLinkEdt",
                             "MailLinkEdt1", "MailLinkEdt2"})
        w<QLineEdit>(name)->setText(QStringLiteral("link ") + QLatin1String(name));
    click("RadioButton2");
    click("Button12");
    click("Button13");
    click("Button14");

    showPage(2);
    for (const QString& name : numbered("moji", 1, 6))
        w<QLineEdit>(name)->setText(name.right(1));
    // The two boxes are ticked before the bars move, so the colour goes to fields 2 and 5. Red
    // 255, green left at 0 and blue 64 make 0xFF0040, which later tests look for in field 2.
    click("Box2");
    click("Box5");
    w<QSlider>("TrackBar1")->setValue(255);
    w<QSlider>("TrackBar3")->setValue(64);
    testsupport::pickFromList(w<QComboBox>("ComboBox5"), QStringLiteral("18"));
    // The Button10 click takes up CheckBox19 and CheckBox22, which
    // complexTagStillUsesEarlierAttributes expects as bold and strike. CheckBox20 is ticked after
    // that click and must not show in the tag.
    click("CheckBox19");
    click("CheckBox22");
    click("Button10");
    click("CheckBox20");  // ticked, not applied
    click("CheckStart");
    click("Box5");  // unchecks, records nothing
    click("Box5");
    click("Box1");
    // This does not end the copy order entry begun by CheckStart: complexPageEndsCopyOrderEntry
    // requires it to be still on before its reset.
    click("Button11");
    w<QPlainTextEdit>("Memo1")->setPlainText(QStringLiteral("edit area\nline two"));
}

void ResetTest::changesOnlyThePageInFront_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("changed");  // may change; the other tests say to what
    QTest::newRow("string page")
        << 0
        << (numbered("MemoEdit", 1, 3) + numbered("CheckBox", 1, 12) + numbered("ComboBox", 1, 3) +
            QStringList{"(string page)"});
    // The radio buttons are left out on purpose, so a reset that moved the choice would fail this
    // row.
    QTest::newRow("link page")
        << 1
        << QStringList{"TextLinkEdt1", "TextLinkEdt2", "TextLinkEdt3", "ImageLinkEdt",
                       "MailLinkEdt1", "MailLinkEdt2"};
    // Memo1 is not listed, so its text has to stay although it was filled in with this page in
    // front.
    QTest::newRow("complex page")
        << 2
        << (numbered("Box", 1, 6) + numbered("moji", 1, 6) + numbered("TrackBar", 1, 3) +
            numbered("Edit", 20, 22) + numbered("CheckBox", 19, 22) +
            QStringList{"ComboBox5", "CheckStatus", "CheckStart", "Button11", "(members)"});
}

void ResetTest::changesOnlyThePageInFront()
{
    QFETCH(int, page);
    QFETCH(QStringList, changed);
    fillEveryPage();
    showPage(page);
    m_form->setFocus();  // no numbered field: FocusedTag stays out of the comparison
    // Taken after the page switch and the focus change, so the comparison sees the effects of the
    // reset alone.
    const auto before = snapshot(m_form);
    reset();
    const auto after = snapshot(m_form);
    QCOMPARE(w<QTabWidget>("PageControl1")->currentIndex(), page);
    // A widget gone after the reset gives an empty text, which differs from the one stored before,
    // so it fails too.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!changed.contains(it.key()))
            QVERIFY2(after.value(it.key()) == it.value(),
                     qPrintable(it.key() + ": " + it.value() + " -> " + after.value(it.key())));
    // A second reset leaves the page as the first did.
    reset();
    QCOMPARE(snapshot(m_form), after);
}

void ResetTest::stringPageStartValues()
{
    // The start values are read from an untouched window instead of being written out here. The
    // snapshot holds only text, so it outlives that window.
    const auto start = [] {
        MainWindow pristine;
        testsupport::showAndActivate(&pristine);
        return snapshot(&pristine);
    }();
    // The other window was activated meanwhile, so this one has to become active again before it
    // gets clicks and typing.
    testsupport::showAndActivate(m_form);
    fillEveryPage();
    showPage(0);
    reset();
    const auto after = snapshot(m_form);
    for (const QString& name : numbered("MemoEdit", 1, 3) + numbered("CheckBox", 1, 12) +
                                   numbered("ComboBox", 1, 3))
        QCOMPARE(after.value(name), start.value(name));
    // The styles go; the colour and size chosen stay.
    const auto* page = w<StringPage>("TabSheet1");
    // The expected style takes its colour and size from the actual one and leaves the rest at the
    // defaults. The comparison thus fails on a style left over, but not on the colour or size.
    for (int slot = 0; slot < StringPage::kSlotCount; ++slot) {
        const tags::Style style = page->appliedStyle(slot);
        QCOMPARE(style, (tags::Style{.color = style.color, .pointSize = style.pointSize}));
    }
}

void ResetTest::stringTagKeepsColourAndSizeChosenBefore()
{
    fillEveryPage();
    showPage(0);
    click("Button6");
    reset();
    // The list shows its start value again while the tag below still has size +3: what the control
    // shows and what the page keeps part ways here.
    QCOMPARE(w<QComboBox>("ComboBox1")->currentText(), QStringLiteral("12"));
    w<QLineEdit>("MemoEdit1")->setText(QStringLiteral("abc"));
    testsupport::pickFromList(w<QComboBox>("ComboBox4"), QStringLiteral("文字列１"));
    click("Button4");
    QCOMPARE(testsupport::fieldText(w("Edit1")),
             QStringLiteral("<font color=\"#FF0000\" size=\"+3\">abc</font><br>"));
}

void ResetTest::linkPageKeepsTheRadioChoice()
{
    fillEveryPage();
    showPage(1);
    reset();
    // The choice decides which link field is enabled. Checking one field of each kind shows that
    // the button and the fields still agree after the reset.
    QVERIFY(w<QRadioButton>("RadioButton2")->isChecked());
    QVERIFY(w("TextLinkEdt2")->isEnabled());
    QVERIFY(!w("TextLinkEdt1")->isEnabled());
    for (const char* name : {"TextLinkEdt1", "TextLinkEdt2", "TextLinkEdt3", "ImageLinkEdt",
                             "MailLinkEdt1", "MailLinkEdt2"})
        QCOMPARE(w<QLineEdit>(name)->text(), QString());
}

void ResetTest::complexPageEndsCopyOrderEntry()
{
    const auto start = [] {
        MainWindow pristine;
        testsupport::showAndActivate(&pristine);
        return snapshot(&pristine);
    }();
    testsupport::showAndActivate(m_form);
    fillEveryPage();
    // Makes sure the entry is running, or the checks after the reset would pass without showing
    // anything. No page switch is needed, as fillEveryPage ends on this page.
    QVERIFY(w<ComplexPage>("TabSheet3")->copyOrderMode());
    reset();
    const auto after = snapshot(m_form);
    for (const QString& name : numbered("moji", 1, 6) + numbered("TrackBar", 1, 3) +
                                   numbered("CheckBox", 19, 22) + QStringList{"ComboBox5"})
        QCOMPARE(after.value(name), start.value(name));
    auto* checkStart = w<QPushButton>("CheckStart");
    QCOMPARE(checkStart->property("Kind").toString(), QStringLiteral("bkNo"));
    QCOMPARE(checkStart->text(), QStringLiteral("ｺﾋﾟｰ順指定開始"));
    QCOMPARE(checkStart->toolTip(), QStringLiteral("ココを押してからﾁｪｯｸﾎﾞｯｸｽをｺﾋﾟｰ順に押してください"));
    QCOMPARE(w<QLineEdit>("CheckStatus")->text(), QString());
    QVERIFY(!w("Button11")->isEnabled());
    QVERIFY(!w<ComplexPage>("TabSheet3")->copyOrderMode());
    for (const QString& name : numbered("Box", 1, 6))
        QVERIFY(!w<QCheckBox>(name)->isChecked());
    QCOMPARE(w<QPlainTextEdit>("Memo1")->toPlainText(), QStringLiteral("edit area\nline two"));
    // The boxes were cleared before the bars moved: no field took the colour black.
    QCOMPARE(w<ComplexPage>("TabSheet3")->fieldStyle(2).color, std::optional<std::uint32_t>(0xFF0040));
}

void ResetTest::colourChangeRunsOnlyForBarsAwayFromZero_data()
{
    QTest::addColumn<int>("green");
    QTest::addColumn<QString>("numberAfter");
    // The colour change rewrites the number fields; without it the typed text stays.
    QTest::newRow("all bars at 0: no colour change") << 0 << "77";
    // With green at 9 the reset moves the bar to 0, and that change rewrites Edit20 from 77 to 0.
    // A bar already at 0 does not move, so it sends no change and 77 stays.
    QTest::newRow("green away from 0: one colour change") << 9 << "0";
}

void ResetTest::colourChangeRunsOnlyForBarsAwayFromZero()
{
    QFETCH(int, green);
    QFETCH(QString, numberAfter);
    showPage(2);
    // The bar is set before the number is typed: the other way round, its own change would
    // overwrite the 77.
    w<QSlider>("TrackBar2")->setValue(green);
    w<QLineEdit>("Edit20")->setText(QStringLiteral("77"));  // typed, not applied
    reset();
    QCOMPARE(w<QLineEdit>("Edit20")->text(), numberAfter);
    QCOMPARE(w<QSlider>("TrackBar2")->value(), 0);
}

void ResetTest::complexTagStillUsesEarlierAttributes()
{
    fillEveryPage();
    reset();
    // The reset emptied the letter fields, so only the letter is new here. Colour, size, bold and
    // strike come from what fillEveryPage applied.
    w<QLineEdit>("moji2")->setText(QStringLiteral("B"));
    click("CheckStart");
    // Box2 is the one box clicked since CheckStart, so the copied text holds field 2 alone.
    click("Box2");
    click("Button11");
    QCOMPARE(testsupport::clipboardText(),
             QStringLiteral("<font color=\"#FF0040\" size=\"+2\"><b><strike>B</strike></b></font>"));
}

// Makes a main function with a QApplication, which widgets need. The moc file is included below
// because the Q_OBJECT class stands in a source file.
QTEST_MAIN(ResetTest)
#include "tst_reset.moc"
