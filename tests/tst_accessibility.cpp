// The program as a screen reader and a keyboard user meet it: every control that takes input
// or shows a result has a name, and with full keyboard access Tab reaches every control of a
// page, in reading order.

#include "forms/boarddialog.h"
#include "forms/mainwindow.h"
#include "forms/previewwindow.h"
#include "settings/keptsettings.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTest>

using testsupport::find;

namespace {

// What a screen reader says a control is called. On Linux Qt names a combo box by its value;
// the reader takes the caption from the label that captions it, or, in an editable combo box,
// from the edit part, which has the focus.
QString spokenName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (!face)
        return {};
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (combo->isEditable())
            return spokenName(combo->lineEdit());
        const auto labels = face->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.front().first->text(QAccessible::Name);
    }
    return face->text(QAccessible::Name);
}

QAccessible::Role spokenRole(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->role() : QAccessible::NoRole;
}

bool takesInput(const QWidget* widget)
{
    if (qobject_cast<const QLineEdit*>(widget) && qobject_cast<const QComboBox*>(widget->parent()))
        return false;  // the edit part of a combo box, named with it
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QAbstractSlider*>(widget);
}

// The input controls of a page, not counting those of a spin box or scroll bar.
QList<QWidget*> inputControls(QWidget* page)
{
    QList<QWidget*> controls;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (takesInput(widget) && !name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            controls.append(widget);
    }
    return controls;
}

// The control that has the focus: a combo box or a spin box rather than its edit part.
QWidget* focusedControl()
{
    QWidget* control = QApplication::focusWidget();
    while (control && control->parentWidget() && control->parentWidget()->focusProxy() == control)
        control = control->parentWidget();
    return control;
}

// The controls Tab goes to from the focused one, the focused one first, until it leaves the
// page or comes back to the first.
QStringList tabWalk(QWidget* page)
{
    QStringList walk;
    QWidget* first = focusedControl();
    for (QWidget* control = first; control && page->isAncestorOf(control);) {
        walk.append(control->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        control = focusedControl();
        if (control == first || walk.size() > 100)
            break;
    }
    return walk;
}

QStringList names(const char* list)
{
    return QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init();
    void cleanup();
    void controlsAreNamed_data();
    void controlsAreNamed();
    void noInputControlIsUnnamed();
    void resultsAreReadOut();
    void fullKeyboardAccessTabsInReadingOrder_data();
    void fullKeyboardAccessTabsInReadingOrder();
    void fullKeyboardAccessOffKeepsTheTabOrder_data();
    void fullKeyboardAccessOffKeepsTheTabOrder();
    void fullKeyboardAccessIsKept();

private:
    void showPage(int page, const char* first);
    void setFullKeyboardAccess(bool on);

    std::unique_ptr<forms::MainWindow> m_form;
};

void AccessibilityTest::init()
{
    m_form = std::make_unique<forms::MainWindow>();
    testsupport::showAndActivate(m_form.get());
}

void AccessibilityTest::cleanup() { m_form.reset(); }

void AccessibilityTest::showPage(int page, const char* first)
{
    auto* pages = find<QTabWidget>(m_form.get(), "PageControl1");
    pages->setCurrentIndex(page);
    find<QWidget>(m_form.get(), first)->setFocus(Qt::TabFocusReason);
}

void AccessibilityTest::setFullKeyboardAccess(bool on)
{
    auto* item = m_form->findChild<QAction*>("FullKeyboardAccess");
    if (item->isChecked() != on)
        item->trigger();
    QCOMPARE(item->isChecked(), on);
}

void AccessibilityTest::controlsAreNamed_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    const auto row = [](const char* control, QAccessible::Role role, const char* name) {
        QTest::newRow(control) << QString::fromLatin1(control) << role << QString::fromUtf8(name);
    };
    // The string page
    row("MemoEdit1", QAccessible::EditableText, "文字列１");
    row("MemoEdit3", QAccessible::EditableText, "文字列３");
    row("Button1", QAccessible::Button, "文字色");
    row("ComboBox2", QAccessible::ComboBox, "文字サイズ");
    row("CheckBox1", QAccessible::CheckBox, "太字");
    row("ComboBox4", QAccessible::ComboBox, "次に追加する文字列");
    row("Edit1", QAccessible::EditableText, "吐き出しタグ");
    // The link page
    row("RadioButton2", QAccessible::RadioButton, "リンクに使う画像のアドレス");
    row("TextLinkEdt1", QAccessible::EditableText, "リンクに使う文字列");
    row("TextLinkEdt2", QAccessible::EditableText, "リンクに使う画像のアドレス");
    row("TextLinkEdt3", QAccessible::EditableText, "リンク先のアドレス");
    row("ImageLinkEdt", QAccessible::EditableText, "画像ファイルの置いてあるアドレス");
    row("MailLinkEdt1", QAccessible::EditableText, "リンクに使う文字列");
    row("MailLinkEdt2", QAccessible::EditableText, "メールアドレス");
    // The complex page
    row("moji1", QAccessible::EditableText, "文字 1");
    row("moji6", QAccessible::EditableText, "文字 6");
    row("Box6", QAccessible::CheckBox, "Box 6");
    row("CheckStatus", QAccessible::EditableText, "コピー順");
    row("TrackBar1", QAccessible::Slider, "赤");
    row("TrackBar2", QAccessible::Slider, "緑");
    row("TrackBar3", QAccessible::Slider, "青");
    row("Edit22", QAccessible::EditableText, "青の値");
    row("ComboBox5", QAccessible::ComboBox, "文字サイズ");
    row("Memo1", QAccessible::EditableText, "編集エリア");
    // The gradient page
    row("GradText", QAccessible::EditableText, "グラデーションにする文字列");
    row("GradStop1", QAccessible::Button, "色 1: #FF0000");
    row("GradPreset", QAccessible::ComboBox, "プリセット");
    row("GradBlend", QAccessible::ComboBox, "色の混ぜ方");
    row("GradSize", QAccessible::ComboBox, "文字サイズ");
    row("GradGroup", QAccessible::SpinBox, "1色の文字数");
    row("GradBudget", QAccessible::SpinBox, "上限バイト数");
    row("GradOutput", QAccessible::EditableText, "吐き出しタグ");
    row("GradPreview", QAccessible::StaticText, "見本");
}

void AccessibilityTest::controlsAreNamed()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    auto* widget = find<QWidget>(m_form.get(), control.toLatin1().constData());
    QCOMPARE(spokenRole(widget), role);
    QCOMPARE(spokenName(widget), name);
    // A hint is said after the name.
    QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description),
             widget->toolTip());
}

void AccessibilityTest::noInputControlIsUnnamed()
{
    m_form->findChild<QAction*>("ShowPreview")->trigger();
    m_form->usageWindow()->show();
    m_form->versionWindow()->show();
    forms::BoardDialog boards(QList<tags::Board>(tags::builtInBoards().begin(), tags::builtInBoards().end()), 0);
    boards.show();
    QStringList unnamed;
    for (QWidget* window : QApplication::topLevelWidgets())
        for (QWidget* control : inputControls(window))
            if (spokenName(control).trimmed().isEmpty())
                unnamed.append(control->objectName());
    QCOMPARE(unnamed.join(QLatin1Char(' ')), QString());
}

// A result says what it shows, and says it again when it changes.
void AccessibilityTest::resultsAreReadOut()
{
    auto* length = find<QLabel>(m_form.get(), "GradLength");
    QTest::keyClicks(find<QLineEdit>(m_form.get(), "GradText"), QStringLiteral("rainbow"));
    QVERIFY(!length->text().isEmpty());
    QCOMPARE(spokenName(length), length->text());
    m_form->findChild<QAction*>("ShowPreview")->trigger();
    auto* count = find<QLabel>(m_form->previewWindow(), "PreviewClipCount");
    QVERIFY(!count->text().isEmpty());
    QCOMPARE(spokenName(count), count->text());
}

void AccessibilityTest::fullKeyboardAccessTabsInReadingOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");
    // A row is read from left to right; a frame is read whole where it stands in its row.
    // Disabled buttons (the complex page's generate button before the page is entered, the
    // gradient's remove and delete buttons) are passed by.
    QTest::newRow("string") << 0 << names(
        "MemoEdit1 CheckBox1 CheckBox3 CheckBox2 CheckBox4 Button7 Button1 ComboBox1 "
        "MemoEdit2 CheckBox5 CheckBox7 CheckBox6 CheckBox8 Button8 Button2 ComboBox2 "
        "MemoEdit3 CheckBox9 CheckBox11 CheckBox10 CheckBox12 Button9 Button3 ComboBox3 "
        "ComboBox4 Button4 Button5 Button6 Edit1");
    // The two radio buttons are one stop.
    QTest::newRow("link") << 1 << names(
        "RadioButton1 TextLinkEdt1 TextLinkEdt2 TextLinkEdt3 Button12 "
        "ImageLinkEdt Button13 MailLinkEdt1 MailLinkEdt2 Button14");
    QTest::newRow("complex") << 2 << names(
        "Box1 Box2 Box3 Box4 Box5 moji1 moji2 moji3 moji4 moji5 Box6 moji6 CheckStart CheckStatus "
        "TrackBar1 Edit20 TrackBar2 Edit21 TrackBar3 Edit22 "
        "CheckBox19 CheckBox20 CheckBox21 CheckBox22 Button10 ComboBox5 Memo1");
    QTest::newRow("gradient") << 3 << names(
        "GradText GradStop1 GradStop2 GradAddStop GradPreset GradSavePreset "
        "GradImportPalette GradExportPalette GradBlend "
        "GradSize GradBold GradItalic GradUnderline GradStrike GradSkipBlanks GradGroup GradBudget "
        "GradFit GradOutput GradLength GradCopy");
}

// From the first control of the page, Tab goes through every control once, in reading order.
void AccessibilityTest::fullKeyboardAccessTabsInReadingOrder()
{
    QFETCH(int, page);
    QFETCH(QStringList, order);
    setFullKeyboardAccess(true);
    showPage(page, order.front().toLatin1().constData());
    QWidget* shown = find<QTabWidget>(m_form.get(), "PageControl1")->currentWidget();
    QCOMPARE(tabWalk(shown).join(QLatin1Char(' ')), order.join(QLatin1Char(' ')));
    // That is every visible control that can be used, a group of radio buttons once.
    QStringList visible;
    for (QWidget* control : inputControls(shown)) {
        const auto* radio = qobject_cast<QRadioButton*>(control);
        if (control->isVisible() && control->isEnabled() && !(radio && !radio->isChecked()))
            visible.append(control->objectName());
    }
    if (find<QWidget>(shown, "GradLength"))
        visible.append(QStringLiteral("GradLength"));  // a result
    visible.sort();
    order.sort();
    QCOMPARE(order.join(QLatin1Char(' ')), visible.join(QLatin1Char(' ')));
}

void AccessibilityTest::fullKeyboardAccessOffKeepsTheTabOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("first");
    QTest::newRow("string") << 0 << QStringLiteral("MemoEdit1");
    QTest::newRow("link") << 1 << QStringLiteral("TextLinkEdt1");
    QTest::newRow("complex") << 2 << QStringLiteral("Button11");
    QTest::newRow("gradient") << 3 << QStringLiteral("GradText");
}

// Turned on and off again, Tab goes between the texts as it did before.
void AccessibilityTest::fullKeyboardAccessOffKeepsTheTabOrder()
{
    QFETCH(int, page);
    QFETCH(QString, first);
    QWidget* shown = find<QTabWidget>(m_form.get(), "PageControl1")->widget(page);
    showPage(page, first.toLatin1().constData());
    const QStringList before = tabWalk(shown);
    QVERIFY(before.size() > 1);
    setFullKeyboardAccess(true);
    setFullKeyboardAccess(false);
    showPage(page, first.toLatin1().constData());
    QCOMPARE(tabWalk(shown).join(QLatin1Char(' ')), before.join(QLatin1Char(' ')));
}

// The choice is there after a restart; Tab then reaches the buttons at once.
void AccessibilityTest::fullKeyboardAccessIsKept()
{
    m_form.reset();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.conf"));
    for (bool on : {true, false}) {
        {
            config::KeptSettings settings(path);
            QCOMPARE(settings.fullKeyboardAccess(), !on);
            {
                forms::MainWindow form(settings);
                form.findChild<QAction*>("FullKeyboardAccess")->trigger();
            }
            QVERIFY(settings.write());
        }
        config::KeptSettings settings(path);
        QCOMPARE(settings.fullKeyboardAccess(), on);
        forms::MainWindow form(settings);
        testsupport::showAndActivate(&form);
        QCOMPARE(form.findChild<QAction*>("FullKeyboardAccess")->isChecked(), on);
        find<QWidget>(&form, "MemoEdit1")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusedControl()->objectName(),
                 on ? QStringLiteral("CheckBox1") : QStringLiteral("MemoEdit2"));
    }
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
