// The complex tag page: its controls, the colour mixer, the selection with size and style,
// the copy order with the default and cancel roles of CheckStart, and the complex tag.

#include "forms/complexpage.h"
#include "forms/mainwindow.h"
#include "widgets/buttons.h"
#include "testsupport.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using testsupport::clipboardText;
using testsupport::setClipboardText;

namespace {

const QString kEmptyOrderMessage = QStringLiteral("コピー順を指定してください。");

QString n(const char* family, int number)
{
    return QString::fromLatin1(family) + QString::number(number);
}

}  // namespace

class ComplexPageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init();
    void cleanup();

    void controls_data();
    void controls();
    void tabStops();
    void panelChildrenInFieldOrder();
    void startValues();

    void colourReachesOnlySelectedFields_data();
    void colourReachesOnlySelectedFields();
    void checkingABoxDoesNotColourItsField();
    void numberField_data();
    void numberField();

    void selectionInFieldOrder();
    void closingWithFocusInANumberField();
    void sizeChange_data();
    void sizeChange();
    void pastedSize_data();
    void pastedSize();
    void styleUpdate_data();
    void styleUpdate();
    void styleBoxesAloneChangeNothing();

    void checkStartStates_data();
    void checkStartStates();
    void pageEntryKeepsTheSelection();
    void orderRecording_data();
    void orderRecording();
    void workedExample_data();
    void workedExample();
    void fontTags_data();
    void fontTags();
    void generationLeavesEntryOnAndCanBeExtended();
    void emptyOrderShowsMessageAndKeepsClipboard();
    void longOrder();
    void keyRoles_data();
    void keyRoles();
    void enterInANumberFieldEndsEntry();
    void keyRolesOnlyWhileThePageIsShown();
    void orderFieldIsReadOnly_data();
    void orderFieldIsReadOnly();

private:
    template <class T = QWidget>
    T* w(const QString& name) const
    {
        T* widget = m_form->findChild<T*>(name);
        Q_ASSERT_X(widget, "ComplexPageTest", qPrintable(name));
        return widget;
    }
    QLineEdit* edit(const QString& name) const { return w<QLineEdit>(name); }
    QCheckBox* box(int number) const { return w<QCheckBox>(n("Box", number)); }
    QLineEdit* moji(int number) const { return edit(n("moji", number)); }
    forms::ComplexPage* page() const { return w<forms::ComplexPage>("TabSheet3"); }
    // A part of field number's font tag: "color", "size", "open" or "close".
    QString work(const char* part, int number) const
    {
        const testsupport::TagParts parts = testsupport::tagParts(page()->fieldStyle(number));
        const std::string_view which = part;
        return which == "color" ? parts.color : which == "size" ? parts.size
                                            : which == "open"  ? parts.open
                                                               : parts.close;
    }
    bool copyOrderMode() const { return page()->copyOrderMode(); }
    bool selectionDirty() const { return page()->selectionChanged(); }
    QString checkStartKind() const
    {
        return widgets::buttonKind(w<QPushButton>("CheckStart"));
    }

    void clickBox(int number, Qt::MouseButton button = Qt::LeftButton);
    void setBars(int red, int green, int blue);
    void pick(const QString& size);
    void applyStyles(bool bold, bool italic, bool underline, bool strike);
    void click(const char* buttonName);
    void focusByClick(QWidget* widget);

    forms::MainWindow* m_form = nullptr;
    testsupport::ModalScript* m_modals = nullptr;
};

void ComplexPageTest::init()
{
    m_modals = new testsupport::ModalScript;
    m_form = new forms::MainWindow;
    testsupport::showAndActivate(m_form);
    w<QTabWidget>("PageControl1")->setCurrentIndex(2);
    // The user clicks into the page: the focus enters it from outside.
    focusByClick(moji(1));
}

void ComplexPageTest::cleanup()
{
    delete m_form;
    delete m_modals;
}

void ComplexPageTest::clickBox(int number, Qt::MouseButton button)
{
    QTest::mouseClick(box(number), button);
}

void ComplexPageTest::setBars(int red, int green, int blue)
{
    w<QSlider>("TrackBar1")->setValue(red);
    w<QSlider>("TrackBar2")->setValue(green);
    w<QSlider>("TrackBar3")->setValue(blue);
}

void ComplexPageTest::pick(const QString& size)
{
    testsupport::pickFromList(w<QComboBox>("ComboBox5"), size);
}

void ComplexPageTest::applyStyles(bool bold, bool italic, bool underline, bool strike)
{
    const std::pair<const char*, bool> choices[] = {
        {"CheckBox19", bold}, {"CheckBox20", italic}, {"CheckBox21", underline},
        {"CheckBox22", strike}};
    for (const auto& [name, chosen] : choices)
        if (w<QCheckBox>(name)->isChecked() != chosen)
            QTest::mouseClick(w<QCheckBox>(name), Qt::LeftButton);
    click("Button10");
}

void ComplexPageTest::click(const char* buttonName)
{
    QTest::mouseClick(w<QPushButton>(buttonName), Qt::LeftButton);
}

void ComplexPageTest::focusByClick(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, 4));
    QTRY_COMPARE(QApplication::focusWidget(), widget);
}

// ---- The page's controls

void ComplexPageTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<int>("tag");
    struct Row {
        const char* name;
        const char* parent;
        QRect geometry;
        const char* text;
        const char* hint;
        int tag;
    };
    const Row rows[] = {
        {"OyaPanel", "TabSheet3", {0, 0, 373, 183}, "", "", 0},
        {"Box1", "OyaPanel", {8, 2, 57, 17}, "Box 1", "", 0},
        {"Box5", "OyaPanel", {296, 2, 57, 17}, "Box 5", "", 0},
        {"Box6", "OyaPanel", {8, 78, 57, 17}, "Box 6", "", 0},
        {"moji1", "OyaPanel", {8, 18, 65, 57}, "", "", 11},
        {"moji5", "OyaPanel", {296, 18, 65, 57}, "", "", 15},
        {"moji6", "OyaPanel", {8, 94, 353, 51}, "", "", 16},
        {"CheckStart", "Panel12", {4, 3, 113, 24}, "ｺﾋﾟｰ順指定開始",
         "ココを押してからﾁｪｯｸﾎﾞｯｸｽをｺﾋﾟｰ順に押してください。", 0},
        {"CheckStatus", "Panel12", {120, 5, 228, 20}, "", "", 0},
        {"Panel8", "TabSheet3", {392, 5, 241, 24}, "左の欄でチェックされた項目を変更します",
         "２つ以上ﾁｪｯｸされている場合は同じ属性になってしまうので注意してください。", 0},
        {"TrackBar2", "Panel9", {21, 43, 105, 33}, "", "", 0},
        {"Edit22", "Panel9", {131, 77, 33, 20}, "0", "", 0},
        {"CheckBox21", "Panel7", {8, 40, 73, 17}, "ｱﾝﾀﾞｰﾗｲﾝ", "", 0},
        {"CheckBox22", "Panel7", {8, 56, 73, 17}, "字消し線", "", 0},
        {"Button10", "Panel7", {8, 81, 81, 25}, "スタイル更新",
         "現在選ばれているチェックボックスを有効にします。", 0},
        {"Label5", "Panel10", {56, 7, 53, 12}, "文字サイズ", "", 0},
        {"ComboBox5", "Panel10", {128, 4, 89, 20}, "12", "", 0},
        {"Button11", "TabSheet3", {160, 180, 321, 33},
         "チェックされた項目のタグ生成＆クリップボードにコピー",
         "上のエリアで作ったタグのうち、チェックされているものがクリップボードにコピーされます。", 0},
        {"Panel11", "TabSheet3", {8, 184, 89, 33}, "編集エリア",
         "このエリアで貼り付ける文章をまとめてください。", 0},
        {"Memo1", "TabSheet3", {8, 216, 641, 241}, "", "", 17},
    };
    for (const Row& row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << QString::fromLatin1(row.parent)
                                << row.geometry << QString::fromUtf8(row.text)
                                << QString::fromUtf8(row.hint) << row.tag;
}

void ComplexPageTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    QFETCH(int, tag);
    QWidget* control = w(name);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
    QVERIFY(control->isVisible());
    QString shown;
    if (auto* line = qobject_cast<QLineEdit*>(control))
        shown = line->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        shown = button->text();
    else if (auto* label = qobject_cast<QLabel*>(control))
        shown = label->text();
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        shown = combo->currentText();
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        shown = memo->toPlainText();
    QCOMPARE(shown, text);
    QCOMPARE(control->toolTip(), hint);
    QCOMPARE(control->property("Tag").toInt(), tag);
}

void ComplexPageTest::tabStops()
{
    const QStringList tabStops{"Button11", "moji1", "moji2", "moji3", "moji4", "moji5", "moji6"};
    for (int i = 0; i + 1 < tabStops.size(); ++i)
        QCOMPARE(w(tabStops[i])->nextInFocusChain()->objectName(), tabStops[i + 1]);
    for (QWidget* control : w("TabSheet3")->findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() || control->objectName().startsWith("qt_"))
            continue;  // parts of a control, such as the combo box's edit part
        const bool tabStop = (control->focusPolicy() & Qt::TabFocus) != 0;
        QVERIFY2(tabStop == tabStops.contains(control->objectName()),
                 qPrintable(control->objectName()));
    }
    // The other controls are reached with the mouse.
    for (const char* name : {"CheckStart", "CheckStatus", "Box1", "Edit20", "TrackBar1",
                             "Button10", "ComboBox5", "Memo1"})
        QVERIFY2(w(name)->focusPolicy() & Qt::ClickFocus, name);
}

void ComplexPageTest::panelChildrenInFieldOrder()
{
    QStringList names;
    for (QObject* child : w("OyaPanel")->children())
        if (child->isWidgetType())
            names << child->objectName();
    QCOMPARE(names, (QStringList{"moji1", "moji2", "moji3", "moji4", "moji5", "moji6", "Panel12",
                                 "Box1", "Box2", "Box3", "Box4", "Box5", "Box6"}));
}

void ComplexPageTest::startValues()
{
    auto* memo = w<QPlainTextEdit>("Memo1");
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    for (const char* name : {"Memo1", "moji1", "moji6"})
        QCOMPARE(w(name)->font().pixelSize(), 16);
    QCOMPARE(w("Button11")->font().bold(), true);
    auto* sizes = w<QComboBox>("ComboBox5");
    QStringList items;
    for (int i = 0; i < sizes->count(); ++i)
        items << sizes->itemText(i);
    QCOMPARE(items, (QStringList{"7", "9", "12", "14", "18", "24", "36"}));
    for (const char* name : {"TrackBar1", "TrackBar2", "TrackBar3"}) {
        QCOMPARE(w<QSlider>(name)->value(), 0);
        QCOMPARE(w<QSlider>(name)->maximum(), 255);
    }
    QCOMPARE(checkStartKind(), QStringLiteral("bkNo"));
    QVERIFY(!w<QPushButton>("CheckStart")->icon().isNull());
    QVERIFY(!copyOrderMode());
    QVERIFY(!selectionDirty());
    const QColor windowText = QWidget().palette().color(QPalette::Text);
    for (int number = 1; number <= 6; ++number) {
        QVERIFY(!box(number)->isChecked());
        QCOMPARE(moji(number)->palette().color(QPalette::Text), windowText);
    }
}

// ---- The colour mixer

void ComplexPageTest::colourReachesOnlySelectedFields_data()
{
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QList<int>>("bars");  // r, g, b pairs set one after another
    QTest::addColumn<QStringList>("colorTags");  // colorTag1 to colorTag6 afterwards

    const QString red = QStringLiteral("color=\"#FF0000\" ");
    QTest::newRow("no box: only the numbers") << QList<int>{} << QList<int>{255, 0, 0}
                                               << QStringList(6, QString());
    QTest::newRow("boxes 2 and 5") << QList<int>{2, 5} << QList<int>{255, 0, 0}
                                   << QStringList{"", red, "", "", red, ""};
    QTest::newRow("mixed colour")
        << QList<int>{6} << QList<int>{255, 128, 0}
        << QStringList{"", "", "", "", "", "color=\"#FF8000\" "};
    QTest::newRow("black once applied is not empty")
        << QList<int>{1} << QList<int>{10, 0, 0, 0, 0, 0}
        << QStringList{"color=\"#000000\" ", "", "", "", "", ""};
    QTest::newRow("blue only") << QList<int>{3, 4} << QList<int>{0, 0, 255}
                               << QStringList{"", "", "color=\"#0000FF\" ", "color=\"#0000FF\" ", "", ""};
}

void ComplexPageTest::colourReachesOnlySelectedFields()
{
    QFETCH(QList<int>, checked);
    QFETCH(QList<int>, bars);
    QFETCH(QStringList, colorTags);
    const QColor windowText = moji(1)->palette().color(QPalette::Text);
    for (int number : checked)
        clickBox(number);
    for (qsizetype i = 0; i < bars.size(); i += 3)
        setBars(bars[i], bars[i + 1], bars[i + 2]);
    const QColor mixed(bars[bars.size() - 3], bars[bars.size() - 2], bars.back());
    for (int number = 1; number <= 6; ++number) {
        QCOMPARE(work("color", number), colorTags[number - 1]);
        QCOMPARE(moji(number)->palette().color(QPalette::Text),
                 checked.contains(number) ? mixed : windowText);
        // Only the colour: size and style stay as they were.
        QCOMPARE(work("size", number), QStringLiteral(">"));
        QCOMPARE(work("open", number), QString());
    }
    QCOMPARE(edit("Edit20")->text(), QString::number(mixed.red()));
    QCOMPARE(edit("Edit21")->text(), QString::number(mixed.green()));
    QCOMPARE(edit("Edit22")->text(), QString::number(mixed.blue()));
}

void ComplexPageTest::checkingABoxDoesNotColourItsField()
{
    setBars(0, 0, 255);
    clickBox(2);
    QCOMPARE(work("color", 2), QString());
    QCOMPARE(moji(2)->palette().color(QPalette::Text), moji(1)->palette().color(QPalette::Text));
    // The next change of a bar brings the colour.
    w<QSlider>("TrackBar2")->setValue(1);
    QCOMPARE(work("color", 2), QStringLiteral("color=\"#0001FF\" "));
}

void ComplexPageTest::numberField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("barBefore");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byEnter");  // else the focus leaves the field
    QTest::addColumn<int>("barAfter");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<QString>("error");

    QTest::newRow("300 by Enter clamps to 255")
        << "Edit20" << 10 << "300" << true << 255 << "255" << "";
    QTest::newRow("300 with the bar already at 255 keeps the text")
        << "Edit20" << 255 << "300" << true << 255 << "300" << "";
    QTest::newRow("-7 on leaving clamps to 0") << "Edit21" << 10 << "-7" << false << 0 << "0" << "";
    QTest::newRow("-7 with the bar at 0 keeps the text")
        << "Edit21" << 0 << "-7" << false << 0 << "-7" << "";
    QTest::newRow("a plain value") << "Edit22" << 0 << "128" << true << 128 << "128" << "";
    QTest::newRow("a sign is allowed") << "Edit22" << 0 << "+12" << false << 12 << "12" << "";
    QTest::newRow("letters") << "Edit20" << 10 << "abc" << false << 10 << "abc"
                             << "'abc' は整数ではありません.";
    QTest::newRow("letters by Enter") << "Edit21" << 10 << "1x" << true << 10 << "1x"
                                      << "'1x' は整数ではありません.";
    QTest::newRow("empty") << "Edit22" << 10 << "" << false << 10 << ""
                           << "'' は整数ではありません.";
    QTest::newRow("beyond 32 bits") << "Edit20" << 10 << "4294967296" << true << 10
                                    << "4294967296" << "'4294967296' は整数ではありません.";
}

void ComplexPageTest::numberField()
{
    QFETCH(QString, field);
    QFETCH(int, barBefore);
    QFETCH(QString, typed);
    QFETCH(bool, byEnter);
    QFETCH(int, barAfter);
    QFETCH(QString, textAfter);
    QFETCH(QString, error);
    const QString bars[] = {"TrackBar1", "TrackBar2", "TrackBar3"};
    auto* bar = w<QSlider>(bars[field.back().digitValue()]);
    clickBox(1);
    bar->setValue(barBefore);
    const QString tagBefore = work("color", 1);

    QLineEdit* number = edit(field);
    focusByClick(number);
    number->selectAll();
    QTest::keyClick(number, Qt::Key_Delete);
    QTest::keyClicks(number, typed);
    if (byEnter)
        QTest::keyClick(number, Qt::Key_Return);
    else
        focusByClick(moji(3));

    QCOMPARE(bar->value(), barAfter);
    QCOMPARE(number->text(), textAfter);
    QCOMPARE(m_modals->messages, error.isEmpty() ? QStringList() : QStringList{error});
    if (barAfter == barBefore)
        QCOMPARE(work("color", 1), tagBefore);
    else
        QVERIFY(work("color", 1) != tagBefore);
}

// ---- Selection, size and style

void ComplexPageTest::closingWithFocusInANumberField()
{
    // The window going away is not the user leaving the field: nothing is applied or reported.
    QLineEdit* green = edit("Edit21");
    focusByClick(green);
    green->selectAll();
    QTest::keyClicks(green, "abc");
    delete m_form;
    m_form = nullptr;
    QVERIFY(m_modals->messages.isEmpty());
}

void ComplexPageTest::selectionInFieldOrder()
{
    for (int number : {5, 2, 6})
        clickBox(number);
    QVERIFY(selectionDirty());
    // The rebuild waits for the next attribute change.
    QCOMPARE(page()->selection(), std::vector<int>());
    click("Button10");
    QVERIFY(!selectionDirty());
    QCOMPARE(page()->selection(), (std::vector<int>{2, 5, 6}));
    clickBox(5);
    click("Button10");
    QCOMPARE(page()->selection(), (std::vector<int>{2, 6}));
}

void ComplexPageTest::sizeChange_data()
{
    QTest::addColumn<QList<int>>("clicked");  // boxes clicked, in order, right before the pick
    QTest::addColumn<QStringList>("sizes");   // picked in this order
    QTest::addColumn<QList<int>>("points");   // moji1 to moji6 afterwards, 0 for untouched
    QTest::addColumn<QStringList>("sizeTags");

    const QString none = QStringLiteral(">");
    QTest::newRow("box 3, 18") << QList<int>{3} << QStringList{"18"}
                               << QList<int>{0, 0, 18, 0, 0, 0}
                               << QStringList{none, none, "size=\"+2\">", none, none, none};
    QTest::newRow("box 3, 18 then 12") << QList<int>{3} << QStringList{"18", "12"}
                                       << QList<int>{0, 0, 12, 0, 0, 0}
                                       << QStringList(6, none);
    QTest::newRow("boxes 1 and 6, 7") << QList<int>{1, 6} << QStringList{"7"}
                                      << QList<int>{7, 0, 0, 0, 0, 7}
                                      << QStringList{"size=\"-2\">", none, none, none, none,
                                                     "size=\"-2\">"};
    QTest::newRow("36") << QList<int>{4} << QStringList{"36"} << QList<int>{0, 0, 0, 36, 0, 0}
                        << QStringList{none, none, none, "size=\"+4\">", none, none};
    QTest::newRow("no box") << QList<int>{} << QStringList{"24"} << QList<int>(6, 0)
                            << QStringList(6, none);
    QTest::newRow("checked then unchecked") << QList<int>{2, 2} << QStringList{"14"}
                                            << QList<int>(6, 0) << QStringList(6, none);
}

void ComplexPageTest::sizeChange()
{
    QFETCH(QList<int>, clicked);
    QFETCH(QStringList, sizes);
    QFETCH(QList<int>, points);
    QFETCH(QStringList, sizeTags);
    const QFont original = moji(1)->font();
    // Each box click only marks the selection; the pick right after rebuilds it first.
    for (int number : clicked)
        clickBox(number);
    for (const QString& size : sizes)
        pick(size);
    for (int number = 1; number <= 6; ++number) {
        QCOMPARE(work("size", number), sizeTags[number - 1]);
        if (points[number - 1] == 0)
            QCOMPARE(moji(number)->font(), original);
        else
            QCOMPARE(moji(number)->font().pointSize(), points[number - 1]);
    }
    QCOMPARE(w<QComboBox>("ComboBox5")->currentText(), sizes.back());
    QVERIFY(!selectionDirty());
}

void ComplexPageTest::pastedSize_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("points");  // 0: no change
    QTest::addColumn<QString>("sizeTag");
    QTest::addColumn<QString>("error");
    QTest::newRow("20, not in the list") << "20" << 20 << ">" << "";
    QTest::newRow("24") << "24" << 24 << "size=\"+3\">" << "";
    QTest::newRow("letters") << "big" << 0 << ">" << "'big' は整数ではありません.";
    QTest::newRow("empty") << "" << 0 << ">" << "'' は整数ではありません.";
}

void ComplexPageTest::pastedSize()
{
    QFETCH(QString, pasted);
    QFETCH(int, points);
    QFETCH(QString, sizeTag);
    QFETCH(QString, error);
    const QFont original = moji(5)->font();
    clickBox(5);
    QLineEdit* part = w<QComboBox>("ComboBox5")->lineEdit();
    setClipboardText(pasted);
    part->selectAll();
    part->paste();
    QCOMPARE(work("size", 5), sizeTag);
    if (points == 0) {
        QCOMPARE(moji(5)->font(), original);
        // Nothing happened at all: the selection still waits to be rebuilt.
        QVERIFY(selectionDirty());
    } else {
        QCOMPARE(moji(5)->font().pointSize(), points);
    }
    QCOMPARE(m_modals->messages, error.isEmpty() ? QStringList() : QStringList{error});
}

void ComplexPageTest::styleUpdate_data()
{
    QTest::addColumn<QList<int>>("updates");  // style sets (bits: bold 1, italic 2, underline 4, strike 8) applied in turn
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");

    QTest::newRow("bold and strike") << QList<int>{1 | 8} << "<b><strike>" << "</strike></b>";
    QTest::newRow("all four") << QList<int>{15} << "<b><i><u><strike>" << "</strike></u></i></b>";
    QTest::newRow("all, then none") << QList<int>{15, 0} << "" << "";
    QTest::newRow("replaced, not accumulated") << QList<int>{1, 2} << "<i>" << "</i>";
    QTest::newRow("underline after all") << QList<int>{15, 4} << "<u>" << "</u>";
}

void ComplexPageTest::styleUpdate()
{
    QFETCH(QList<int>, updates);
    QFETCH(QString, open);
    QFETCH(QString, close);
    clickBox(1);
    clickBox(4);
    for (int set : updates)
        applyStyles(set & 1, set & 2, set & 4, set & 8);
    const int last = updates.back();
    for (int number = 1; number <= 6; ++number) {
        const bool selected = number == 1 || number == 4;
        QCOMPARE(work("open", number), selected ? open : QString());
        QCOMPARE(work("close", number), selected ? close : QString());
        const QFont font = moji(number)->font();
        QCOMPARE(font.bold(), selected && (last & 1));
        QCOMPARE(font.italic(), selected && (last & 2));
        QCOMPARE(font.underline(), selected && (last & 4));
        QCOMPARE(font.strikeOut(), selected && (last & 8));
        QCOMPARE(font.pixelSize(), 16);
    }
}

void ComplexPageTest::styleBoxesAloneChangeNothing()
{
    clickBox(2);
    for (const char* name : {"CheckBox19", "CheckBox20", "CheckBox21", "CheckBox22"})
        QTest::mouseClick(w<QCheckBox>(name), Qt::LeftButton);
    QCOMPARE(work("open", 2), QString());
    QVERIFY(!moji(2)->font().bold());
    // Checking a box gives its field neither the current size nor the styles.
    applyStyles(true, false, false, false);
    pick("24");
    clickBox(3);
    QCOMPARE(work("open", 3), QString());
    QCOMPARE(work("size", 3), QStringLiteral(">"));
}

// ---- Copy order

void ComplexPageTest::checkStartStates_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("mode");
    const QString startCaption = QStringLiteral("ｺﾋﾟｰ順指定開始");
    const QString startHint = QStringLiteral("ココを押してからﾁｪｯｸﾎﾞｯｸｽをｺﾋﾟｰ順に押してください。");
    const QString clearCaption = QStringLiteral("ｺﾋﾟｰ順指定ｸﾘｱ");
    const QString clearHint = QStringLiteral("コピー順を一旦クリアします。");
    QTest::newRow("start") << 0 << "bkNo" << startCaption << startHint << false;
    QTest::newRow("clear") << 1 << "bkYes" << clearCaption << clearHint << true;
    QTest::newRow("start again") << 2 << "bkNo" << startCaption << startHint << false;
    QTest::newRow("clear again") << 3 << "bkYes" << clearCaption << clearHint << true;
}

void ComplexPageTest::checkStartStates()
{
    QFETCH(int, clicks);
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(bool, mode);
    auto* button = w<QPushButton>("CheckStart");
    const auto glyph = [button](QStyle::StandardPixmap stock) {
        return button->style()->standardIcon(stock).pixmap(16).toImage();
    };
    QVERIFY(glyph(QStyle::SP_DialogYesButton) != glyph(QStyle::SP_DialogNoButton));
    for (int i = 0; i < clicks; ++i) {
        // Each click clears a filled order and the checked boxes.
        if (copyOrderMode()) {
            clickBox(2);
            clickBox(5);
            QCOMPARE(edit("CheckStatus")->text(), QStringLiteral("Box2:Box5"));
        } else {
            clickBox(3);
        }
        click("CheckStart");
        for (int number = 1; number <= 6; ++number)
            QVERIFY(!box(number)->isChecked());
        QCOMPARE(edit("CheckStatus")->text(), QString());
        // The cleared boxes reported their change: the selection is rebuilt before use.
        QVERIFY(selectionDirty());
    }
    QCOMPARE(checkStartKind(), kind);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->toolTip(), hint);
    QCOMPARE(copyOrderMode(), mode);
    QCOMPARE(w("Button11")->isEnabled(), mode);
    QCOMPARE(button->icon().pixmap(16).toImage(),
             glyph(mode ? QStyle::SP_DialogYesButton : QStyle::SP_DialogNoButton));
}

void ComplexPageTest::pageEntryKeepsTheSelection()
{
    // Enabled as the window is created, disabled once the focus has entered the page.
    {
        forms::MainWindow fresh;
        testsupport::showAndActivate(&fresh);
        QVERIFY(testsupport::find(&fresh, "Button11")->isEnabled());
    }
    testsupport::showAndActivate(m_form);
    QVERIFY(!w("Button11")->isEnabled());

    auto* pages = w<QTabWidget>("PageControl1");
    clickBox(4);
    pages->setCurrentIndex(0);
    pages->setFocus(Qt::MouseFocusReason);
    pages->setCurrentIndex(2);
    focusByClick(moji(2));
    QVERIFY(selectionDirty());
    setBars(0, 255, 0);
    QCOMPARE(work("color", 4), QStringLiteral("color=\"#00FF00\" "));

    // In the clear state the button stays usable when the page is entered again.
    click("CheckStart");
    pages->setCurrentIndex(0);
    pages->setFocus(Qt::MouseFocusReason);
    pages->setCurrentIndex(2);
    focusByClick(moji(2));
    QVERIFY(w("Button11")->isEnabled());
    QVERIFY(copyOrderMode());
}

void ComplexPageTest::orderRecording_data()
{
    QTest::addColumn<bool>("clearState");
    QTest::addColumn<QStringList>("actions");  // L: left click, R: right button, S: Space key; then the box number
    QTest::addColumn<QString>("order");
    QTest::addColumn<QList<int>>("checkedAfter");

    QTest::newRow("two boxes") << true << QStringList{"L2", "L1"} << "Box2:Box1" << QList<int>{1, 2};
    QTest::newRow("unchecking leaves the order")
        << true << QStringList{"L2", "L1", "L2"} << "Box2:Box1" << QList<int>{1};
    QTest::newRow("repeated entry") << true << QStringList{"L3", "L3", "L3"} << "Box3:Box3"
                                    << QList<int>{3};
    QTest::newRow("right button on a checked box")
        << true << QStringList{"L6", "R6"} << "Box6:Box6" << QList<int>{6};
    QTest::newRow("right button on an unchecked box")
        << true << QStringList{"R4"} << "" << QList<int>{};
    QTest::newRow("Space key") << true << QStringList{"S5", "L1"} << "Box1" << QList<int>{1, 5};
    QTest::newRow("start state") << false << QStringList{"L1", "L2", "R2"} << ""
                                 << QList<int>{1, 2};
}

void ComplexPageTest::orderRecording()
{
    QFETCH(bool, clearState);
    QFETCH(QStringList, actions);
    QFETCH(QString, order);
    QFETCH(QList<int>, checkedAfter);
    if (clearState)
        click("CheckStart");
    for (const QString& action : actions) {
        const int number = action.back().digitValue();
        switch (action.front().toLatin1()) {
        case 'L': clickBox(number); break;
        case 'R': clickBox(number, Qt::RightButton); break;
        case 'S':
            box(number)->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(box(number), Qt::Key_Space);
            break;
        }
    }
    QCOMPARE(edit("CheckStatus")->text(), order);
    for (int number = 1; number <= 6; ++number)
        QCOMPARE(box(number)->isChecked(), checkedAfter.contains(number));
    // Whatever changed the boxes, the selection follows them.
    setBars(0, 0, 9);
    for (int number = 1; number <= 6; ++number)
        QCOMPARE(work("color", number).isEmpty(), !checkedAfter.contains(number));
}

void ComplexPageTest::workedExample_data()
{
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<QString>("tag");
    QTest::newRow("Box2:Box1")
        << QList<int>{2, 1}
        << "<font >B</font><font color=\"#FF0000\" size=\"+2\"><b>A</b></font>";
    QTest::newRow("Box1:Box2")
        << QList<int>{1, 2}
        << "<font color=\"#FF0000\" size=\"+2\"><b>A</b></font><font >B</font>";
}

void ComplexPageTest::workedExample()
{
    QFETCH(QList<int>, order);
    QFETCH(QString, tag);
    QTest::keyClicks(moji(1), "A");
    focusByClick(moji(2));
    QTest::keyClicks(moji(2), "B");
    clickBox(1);
    setBars(255, 0, 0);
    pick("18");
    applyStyles(true, false, false, false);

    click("CheckStart");
    QStringList entries;
    for (int number : order) {
        clickBox(number);
        entries << n("Box", number);
    }
    QCOMPARE(edit("CheckStatus")->text(), entries.join(':'));
    click("Button11");
    QCOMPARE(clipboardText(), tag);
    QCOMPARE(page()->copyOrder(), std::vector<int>(order.begin(), order.end()));
    QVERIFY(m_modals->messages.isEmpty());
}

void ComplexPageTest::fontTags_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("blue");  // -1: never coloured
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("tag");
    QTest::newRow("no attribute") << "A" << -1 << "" << "<font >A</font>";
    QTest::newRow("empty field") << "" << -1 << "" << "<font ></font>";
    QTest::newRow("colour, size 12") << "A" << 255 << "12" << "<font color=\"#0000FF\" >A</font>";
    QTest::newRow("colour and size") << "字" << 255 << "9"
                                     << "<font color=\"#0000FF\" size=\"-1\">字</font>";
    QTest::newRow("nothing escaped") << "<&\">" << -1 << "" << "<font ><&\"></font>";
}

void ComplexPageTest::fontTags()
{
    QFETCH(QString, text);
    QFETCH(int, blue);
    QFETCH(QString, size);
    QFETCH(QString, tag);
    focusByClick(moji(5));
    moji(5)->insert(text);
    clickBox(5);
    if (blue >= 0)
        setBars(0, 0, blue);
    if (!size.isEmpty())
        pick(size);
    click("CheckStart");
    clickBox(5);
    click("Button11");
    QCOMPARE(clipboardText(), tag);
}

void ComplexPageTest::generationLeavesEntryOnAndCanBeExtended()
{
    for (int number = 1; number <= 6; ++number)
        moji(number)->setText(QString::number(number * 11));
    click("CheckStart");
    for (int number : {2, 1, 3, 5, 6})
        clickBox(number);
    click("Button11");
    QCOMPARE(clipboardText(), QStringLiteral("<font >22</font><font >11</font><font >33</font>"
                                             "<font >55</font><font >66</font>"));
    // The order, the boxes and copy-order entry stay as they were.
    QVERIFY(copyOrderMode());
    QVERIFY(box(6)->isChecked());
    clickBox(4);
    QCOMPARE(edit("CheckStatus")->text(), QStringLiteral("Box2:Box1:Box3:Box5:Box6:Box4"));
    moji(4)->setText(QStringLiteral("new"));
    click("Button11");
    QVERIFY(clipboardText().endsWith(QStringLiteral("<font >66</font><font >new</font>")));
    QCOMPARE(page()->copyOrder(), (std::vector<int>{2, 1, 3, 5, 6, 4}));
}

void ComplexPageTest::emptyOrderShowsMessageAndKeepsClipboard()
{
    moji(1)->setText(QStringLiteral("A"));
    click("CheckStart");
    setClipboardText(QStringLiteral("held before"));
    click("Button11");
    QCOMPARE(m_modals->messages, QStringList{kEmptyOrderMessage});
    QCOMPARE(clipboardText(), QStringLiteral("held before"));
}

void ComplexPageTest::longOrder()
{
    // Every entry yields its field's tag, in order, however long the order grows.
    moji(1)->setText(QStringLiteral("x"));
    moji(2)->setText(QStringLiteral("y"));
    click("CheckStart");
    // The order grows only by clicks now: the right button records a checked box again.
    constexpr int kEntries = 2000;
    clickBox(1);
    clickBox(2);
    QStringList entries{"Box1", "Box2"};
    QString expected = QStringLiteral("<font >x</font><font >y</font>");
    for (int i = 2; i < kEntries; ++i) {
        const int number = i % 2 ? 2 : 1;
        clickBox(number, Qt::RightButton);
        entries << n("Box", number);
        expected += i % 2 ? "<font >y</font>" : "<font >x</font>";
    }
    QCOMPARE(edit("CheckStatus")->text(), entries.join(':'));
    click("Button11");
    QCOMPARE(clipboardText(), expected);
    QCOMPARE(page()->copyOrder().size(), std::size_t(kEntries));
}

void ComplexPageTest::keyRoles_data()
{
    QTest::addColumn<bool>("clearState");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("pressed");

    QTest::newRow("clear, Enter in a complex field") << true << "moji1" << int(Qt::Key_Return) << true;
    QTest::newRow("clear, keypad Enter") << true << "moji6" << int(Qt::Key_Enter) << true;
    QTest::newRow("clear, Enter in the order field") << true << "CheckStatus" << int(Qt::Key_Return) << true;
    QTest::newRow("clear, Enter on a box") << true << "Box3" << int(Qt::Key_Return) << true;
    QTest::newRow("clear, Enter in the edit area") << true << "Memo1" << int(Qt::Key_Return) << false;
    QTest::newRow("clear, Enter on Button10") << true << "Button10" << int(Qt::Key_Return) << false;
    QTest::newRow("clear, Enter on Button11") << true << "Button11" << int(Qt::Key_Return) << false;
    QTest::newRow("clear, Esc") << true << "moji1" << int(Qt::Key_Escape) << false;
    QTest::newRow("start, Esc in a complex field") << false << "moji2" << int(Qt::Key_Escape) << true;
    QTest::newRow("start, Esc in a number field") << false << "Edit21" << int(Qt::Key_Escape) << true;
    QTest::newRow("start, Esc on Button10") << false << "Button10" << int(Qt::Key_Escape) << true;
    QTest::newRow("start, Esc in the edit area") << false << "Memo1" << int(Qt::Key_Escape) << false;
    QTest::newRow("start, Enter") << false << "moji1" << int(Qt::Key_Return) << false;
}

void ComplexPageTest::keyRoles()
{
    QFETCH(bool, clearState);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, pressed);
    if (clearState) {
        click("CheckStart");
        clickBox(2);
    }
    QWidget* target = w(focus);
    target->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);
    QSignalSpy checkStart(w<QPushButton>("CheckStart"), &QPushButton::clicked);
    auto* focusedButton = qobject_cast<QPushButton*>(target);
    QSignalSpy focusedClicked(focusedButton ? focusedButton : w<QPushButton>("CheckStart"),
                              &QPushButton::clicked);
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(checkStart.count(), pressed ? 1 : 0);
    QCOMPARE(copyOrderMode(), pressed ? !clearState : clearState);
    // Button10 and Button11 take Enter themselves.
    if (focusedButton && focusedButton->objectName() != "CheckStart")
        QCOMPARE(focusedClicked.count(), key == Qt::Key_Escape ? 0 : 1);
    if (focus == "Memo1" && key == Qt::Key_Return)
        QCOMPARE(w<QPlainTextEdit>("Memo1")->toPlainText(), QStringLiteral("\n"));
}

void ComplexPageTest::enterInANumberFieldEndsEntry()
{
    // In the clear state Enter presses CheckStart and leaves the number; leaving the field
    // applies it.
    click("CheckStart");
    QLineEdit* red = edit("Edit20");
    focusByClick(red);
    red->selectAll();
    QTest::keyClicks(red, "77");
    QTest::keyClick(red, Qt::Key_Return);
    QVERIFY(!copyOrderMode());
    QCOMPARE(w<QSlider>("TrackBar1")->value(), 0);
    focusByClick(moji(1));
    QCOMPARE(w<QSlider>("TrackBar1")->value(), 77);
}

void ComplexPageTest::keyRolesOnlyWhileThePageIsShown()
{
    // On another page Esc presses nothing.
    auto* pages = w<QTabWidget>("PageControl1");
    pages->setCurrentIndex(0);
    auto* tabs = pages->findChild<QTabBar*>();
    focusByClick(tabs);
    QTest::keyClick(tabs, Qt::Key_Escape);
    QVERIFY(!copyOrderMode());
    pages->setCurrentIndex(2);
    focusByClick(moji(1));
    QTest::keyClick(moji(1), Qt::Key_Escape);
    QVERIFY(copyOrderMode());
}

void ComplexPageTest::orderFieldIsReadOnly_data()
{
    QTest::addColumn<QString>("keys");  // typed as they are, or one of the named keys
    QTest::newRow("letters") << "abc";
    QTest::newRow("Backspace") << "Backspace";
    QTest::newRow("Delete") << "Delete";
    QTest::newRow("Ctrl+V") << "Ctrl+V";
    QTest::newRow("Ctrl+X") << "Ctrl+X";
    QTest::newRow("Shift+Insert") << "Shift+Insert";
}

void ComplexPageTest::orderFieldIsReadOnly()
{
    QFETCH(QString, keys);
    click("CheckStart");
    clickBox(1);
    clickBox(3);
    QLineEdit* order = edit("CheckStatus");
    focusByClick(order);
    order->selectAll();
    setClipboardText(QStringLiteral("Box6"));
    if (keys == "Backspace")
        QTest::keyClick(order, Qt::Key_Backspace);
    else if (keys == "Delete")
        QTest::keyClick(order, Qt::Key_Delete);
    else if (keys == "Ctrl+V")
        QTest::keyClick(order, Qt::Key_V, Qt::ControlModifier);
    else if (keys == "Ctrl+X")
        QTest::keyClick(order, Qt::Key_X, Qt::ControlModifier);
    else if (keys == "Shift+Insert")
        QTest::keyClick(order, Qt::Key_Insert, Qt::ShiftModifier);
    else
        QTest::keyClicks(order, keys);
    QCOMPARE(order->text(), QStringLiteral("Box1:Box3"));
    QCOMPARE(clipboardText(), QStringLiteral("Box6"));
    // Selecting and copying still work.
    order->selectAll();
    QTest::keyClick(order, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboardText(), QStringLiteral("Box1:Box3"));
}

QTEST_MAIN(ComplexPageTest)
#include "tst_complexpage.moc"
