// The program as a screen reader and a keyboard user meet it: every control that takes input
// or shows a result has a name.

#include "forms/mainwindow.h"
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
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using testsupport::find;

namespace {

// What a screen reader is told about a control.
QString spokenName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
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

private:
    std::unique_ptr<MainWindow> m_form;
};

void AccessibilityTest::init()
{
    m_form = std::make_unique<MainWindow>();
    testsupport::showAndActivate(m_form.get());
}

void AccessibilityTest::cleanup() { m_form.reset(); }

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
    row("GradLength", QAccessible::StaticText, "吐き出しタグの長さ");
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
    if (!widget->toolTip().isEmpty())
        QCOMPARE(widget->accessibleDescription(), widget->toolTip());
}

void AccessibilityTest::noInputControlIsUnnamed()
{
    m_form->findChild<QAction*>("ShowPreview")->trigger();
    QStringList unnamed;
    for (QWidget* window : QApplication::topLevelWidgets())
        for (QWidget* control : inputControls(window))
            if (spokenName(control).trimmed().isEmpty())
                unnamed.append(control->objectName());
    QCOMPARE(unnamed, QStringList());
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
