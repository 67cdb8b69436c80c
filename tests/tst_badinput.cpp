// Bad and oversized input at every entry point of the main window: the number fields, texts
// pasted into the size combos, megabyte texts in every field that goes into a tag, a copy order
// of ten thousand entries and an output tag of ten thousand appends. Each gives a clear message
// or does nothing, changes nothing it should not, and a large case comes out exactly as a tag
// built here, independently of the program.

#include "forms/complexpage.h"
#include "forms/mainwindow.h"
#include "forms/stringpage.h"
#include "widgets/textarea.h"
#include "testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using testsupport::clipboardText;
using testsupport::setClipboardText;

namespace {

const QString kNotAnInteger = QStringLiteral("'%1' は整数ではありません.");

// The bad texts every number entry point meets, and some good ones around them.
struct NumberCase {
    const char* name;
    const char* text;
    int value;  // the integer it stands for; kRejected when it is none
};
constexpr int kRejected = 0x7fffffff - 1;
constexpr NumberCase kNumberCases[] = {
    {"empty", "", kRejected},
    {"a blank", " ", kRejected},
    {"letters", "abc", kRejected},
    {"full-width digits", "１２", kRejected},
    {"plus sign", "+5", 5},
    {"minus sign", "-7", -7},
    {"one beyond 32 bits", "2147483648", kRejected},
    {"twenty digits", "99999999999999999999", kRejected},
    {"hexadecimal", "0x10", kRejected},
    {"trailing blank", "12 ", kRejected},
    {"leading blank", " 12", kRejected},
    {"largest", "2147483647", 2147483647},
    {"smallest", "-2147483648", -2147483647 - 1},
    {"leading zeros", "0036", 36},
    {"sign alone", "-", kRejected},
    {"decimal", "12.0", kRejected},
};

// A piece of every kind of text the fields meet: ASCII, Japanese, an emoji, the characters
// HTML cares about, half-width katakana; and the same piece as the exported file holds it:
// CP932, the emoji as a character reference, the line break as CR LF.
const QString kPiece = QStringLiteral("abc あいう漢字 😀 <b>&\"</b> ｱｲｳ");
const QByteArray kPieceBytes = QByteArray("abc ") + "\x82\xA0\x82\xA2\x82\xA4\x8A\xBF\x8E\x9A" +
                               " &#x1F600; <b>&\"</b> " + "\xB1\xB2\xB3";

constexpr qsizetype kMegabyte = 1'000'000;

// How many pieces, each ended by a blank or a line break, make at least `bytes` of UTF-8.
qsizetype piecesFor(qsizetype bytes)
{
    return bytes / (kPiece.toUtf8().size() + 1) + 1;
}

// At least `bytes` of UTF-8 text: pieces ended by a blank or, for the edit area, a line break.
QString bigText(qsizetype bytes, bool lines)
{
    return (kPiece + (lines ? QLatin1Char('\n') : QLatin1Char(' '))).repeated(piecesFor(bytes));
}

// The exported bytes of bigText(bytes, true).
QByteArray bigTextBytes(qsizetype bytes)
{
    return (kPieceBytes + "\r\n").repeated(piecesFor(bytes));
}

// Types a text key by key, each character as the text of one key press.
void typeText(QWidget* target, const QString& text)
{
    for (const char32_t code : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(0), QString::fromUcs4(&code, 1),
                            Qt::NoModifier);
}

}  // namespace

class BadInputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init();
    void cleanup();

    void numberField_data();
    void numberField();
    void pastedSize_data();
    void pastedSize();
    void longTextAsNumber_data();
    void longTextAsNumber();
    void largeText_data();
    void largeText();
    void largeEditArea();
    void longCopyOrder();
    void manyAppends();

private:
    template <class T = QWidget>
    T* w(const QString& name) const
    {
        T* widget = m_form->findChild<T*>(name);
        Q_ASSERT_X(widget, "BadInputTest", qPrintable(name));
        return widget;
    }
    QLineEdit* edit(const QString& name) const { return w<QLineEdit>(name); }
    void click(const QString& name) { QTest::mouseClick(w(name), Qt::LeftButton); }
    void focusByClick(QWidget* widget);
    void pasteInto(const QString& name, const QString& text);
    // The texts of every text field and combo of the window, by name.
    QHash<QString, QString> texts() const;
    // Fails naming each text that changed, other than those allowed to.
    void compareTexts(const QHash<QString, QString>& before, const QStringList& changed) const;

    forms::MainWindow* m_form = nullptr;
    testsupport::ModalScript* m_modals = nullptr;
};

void BadInputTest::init()
{
    m_modals = new testsupport::ModalScript;
    m_form = new forms::MainWindow;
    testsupport::showAndActivate(m_form);
}

void BadInputTest::cleanup()
{
    delete m_form;
    delete m_modals;
}

void BadInputTest::focusByClick(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, 4));
    QTRY_COMPARE(QApplication::focusWidget(), widget);
}

// As a user pastes: a click into the field, then Ctrl+V.
void BadInputTest::pasteInto(const QString& name, const QString& text)
{
    setClipboardText(text);
    QWidget* field = w(name);
    focusByClick(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

QHash<QString, QString> BadInputTest::texts() const
{
    QHash<QString, QString> all;
    for (auto* edit : m_form->findChildren<QLineEdit*>())
        if (!edit->objectName().isEmpty())
            all.insert(edit->objectName(), edit->text());
    for (auto* memo : m_form->findChildren<QPlainTextEdit*>())
        all.insert(memo->objectName(), memo->toPlainText());
    for (auto* combo : m_form->findChildren<QComboBox*>())
        all.insert(combo->objectName(), combo->currentText());
    all.insert(QStringLiteral("(string page)"), testsupport::stringPageValues(m_form));
    all.insert(QStringLiteral("(complex page)"), testsupport::complexPageValues(m_form));
    return all;
}

void BadInputTest::compareTexts(const QHash<QString, QString>& before,
                                const QStringList& changed) const
{
    const QHash<QString, QString> after = texts();
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!changed.contains(it.key()))
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key() + " changed"));
}

// ---- Number fields: Edit20 to Edit22, applied by Enter or by leaving the field

void BadInputTest::numberField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<int>("value");
    int row = 0;
    for (const NumberCase& c : kNumberCases)
        for (const bool byEnter : {true, false}) {
            const QString field = QStringLiteral("Edit2%1").arg(row++ % 3);
            QTest::addRow("%s, %s, %s", c.name, qPrintable(field), byEnter ? "Enter" : "leaving")
                << field << QString::fromUtf8(c.text) << byEnter << c.value;
        }
}

void BadInputTest::numberField()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, byEnter);
    QFETCH(int, value);
    const int channel = field.back().digitValue();
    auto* bar = w<QSlider>(QStringLiteral("TrackBar%1").arg(channel + 1));
    w<QTabWidget>("PageControl1")->setCurrentIndex(2);
    focusByClick(edit("moji2"));
    QTest::mouseClick(w("Box2"), Qt::LeftButton);
    bar->setValue(10);  // field 2 takes the colour: red, green or blue 10
    const QHash<QString, QString> before = texts();

    QLineEdit* number = edit(field);
    focusByClick(number);
    QTest::keyClick(number, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(number, Qt::Key_Delete);
    typeText(number, typed);
    if (byEnter)
        QTest::keyClick(number, Qt::Key_Return);
    else
        focusByClick(edit("moji3"));

    if (value == kRejected) {
        QCOMPARE(m_modals->messages, QStringList{kNotAnInteger.arg(typed)});
        QCOMPARE(m_modals->messageTitles, QStringList{QStringLiteral("Quorrel for BBS")});
        QCOMPARE(bar->value(), 10);
        QCOMPARE(number->text(), typed);  // the field keeps what was typed
        compareTexts(before, {field});
        return;
    }
    const int clamped = std::clamp(value, 0, 255);
    QCOMPARE(m_modals->messages, QStringList());
    QCOMPARE(bar->value(), clamped);
    QCOMPARE(number->text(), QString::number(clamped));
    int rgb[3] = {0, 0, 0};
    rgb[channel] = clamped;
    QCOMPARE(testsupport::tagParts(w<forms::ComplexPage>("TabSheet3")->fieldStyle(2)).color,
             QString::asprintf("color=\"#%02X%02X%02X\" ", rgb[0], rgb[1], rgb[2]));
    compareTexts(before, {"Edit20", "Edit21", "Edit22", "(complex page)"});
}

// ---- Texts pasted into the size combos: ComboBox1 to ComboBox3 and ComboBox5

void BadInputTest::pastedSize_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("value");
    const char* combos[] = {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox5"};
    int row = 0;
    for (const NumberCase& c : kNumberCases) {
        const char* combo = combos[row++ % 4];
        QTest::addRow("%s, %s", c.name, combo)
            << QString::fromLatin1(combo) << QString::fromUtf8(c.text) << c.value;
    }
}

void BadInputTest::pastedSize()
{
    QFETCH(QString, combo);
    QFETCH(QString, pasted);
    QFETCH(int, value);
    const bool complex = combo == QLatin1String("ComboBox5");
    // The slot's or field's preview and size text, first set to 24 points by a pick.
    const int slot = combo.back().digitValue();
    const QString preview = complex ? QStringLiteral("moji4") : QStringLiteral("MemoEdit%1").arg(slot);
    const QString sizeField = complex ? QStringLiteral("(complex page)") : QStringLiteral("(string page)");
    const auto sizeText = [&] {
        const tags::Style style = complex ? w<forms::ComplexPage>("TabSheet3")->fieldStyle(4)
                                          : w<forms::StringPage>("TabSheet1")->appliedStyle(slot - 1);
        return testsupport::tagParts(style).size;
    };
    if (complex) {
        w<QTabWidget>("PageControl1")->setCurrentIndex(2);
        focusByClick(edit("moji4"));
        QTest::mouseClick(w("Box4"), Qt::LeftButton);
    }
    edit(preview)->setText(QStringLiteral("abcあ"));
    testsupport::pickFromList(w<QComboBox>(combo), QStringLiteral("24"));
    QCOMPARE(sizeText(), QStringLiteral("size=\"+3\">"));
    const QHash<QString, QString> before = texts();

    // Its context menu's Paste: the keyboard cannot reach the edit part.
    setClipboardText(pasted);
    QLineEdit* part = w<QComboBox>(combo)->lineEdit();
    part->selectAll();
    part->paste();

    if (value == kRejected) {
        QCOMPARE(m_modals->messages, QStringList{kNotAnInteger.arg(pasted)});
        QCOMPARE(sizeText(), QStringLiteral("size=\"+3\">"));
        QCOMPARE(edit(preview)->font().pointSize(), 24);
        compareTexts(before, {combo});
        return;
    }
    QCOMPARE(m_modals->messages, QStringList());
    QCOMPARE(sizeText(),
             value == 36 ? QStringLiteral("size=\"+4\">") : QStringLiteral(">"));
    // A size below one point cannot be shown: the preview keeps its size.
    QCOMPARE(edit(preview)->font().pointSize(), value > 0 ? value : 24);
    QVERIFY(!edit(preview)->grab().isNull());
    compareTexts(before, {combo, sizeField});
}

// ---- A long text where a number belongs: the message quotes its start, and stays small

void BadInputTest::longTextAsNumber_data()
{
    QTest::addColumn<QString>("field");  // a number field, left; or a size combo, pasted into
    QTest::addColumn<QString>("text");
    const QString digits = QStringLiteral("1234567890").repeated(4);
    QTest::newRow("forty characters, quoted whole") << "Edit20" << digits;
    QTest::newRow("forty-one characters") << "Edit21" << digits + "x";
    QTest::newRow("an emoji across the cut") << "Edit22" << digits.left(39) + "😀";
    QTest::newRow("a page, in the size of slot 2") << "ComboBox2" << digits.repeated(250) + "x";
    QTest::newRow("a megabyte, in a number field") << "Edit20" << bigText(kMegabyte, false);
    QTest::newRow("a megabyte, in the complex size") << "ComboBox5" << bigText(kMegabyte, false);
}

void BadInputTest::longTextAsNumber()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    w<QTabWidget>("PageControl1")->setCurrentIndex(field == QLatin1String("ComboBox2") ? 0 : 2);
    int boxHeight = 0;
    m_modals->push([&boxHeight](QDialog& dialog) {
        boxHeight = dialog.sizeHint().height();
        return int(QDialog::Accepted);
    });
    const QHash<QString, QString> before = texts();

    setClipboardText(text);
    auto* combo = m_form->findChild<QComboBox*>(field);
    if (combo) {
        combo->lineEdit()->selectAll();
        combo->lineEdit()->paste();
    } else {
        pasteInto(field, text);
        focusByClick(edit("moji1"));
    }

    // At most forty characters of the text, and never half an emoji.
    qsizetype quoted = std::min<qsizetype>(text.size(), 40);
    if (text[quoted - 1].isHighSurrogate())
        --quoted;
    const QString cut = quoted < text.size() ? QStringLiteral("…") : QString();
    QCOMPARE(m_modals->messages, QStringList{kNotAnInteger.arg(text.left(quoted) + cut)});
    // A box that fits the smallest screen, its OK button within reach.
    QVERIFY2(boxHeight > 0 && boxHeight < 480, qPrintable(QString::number(boxHeight)));
    // The field keeps the whole text.
    QCOMPARE(combo ? combo->currentText() : edit(field)->text(), text);
    compareTexts(before, {field});
}

// ---- A megabyte in each field that goes into a tag

void BadInputTest::largeText_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("before");  // the tag is before + the text + after
    QTest::addColumn<QString>("after");
    QTest::newRow("string slot 1") << "MemoEdit1" << "Button4" << "<font >" << "</font><br>";
    QTest::newRow("string slot 3") << "MemoEdit3" << "Button4" << "<font >" << "</font><br>";
    QTest::newRow("output tag") << "Edit1" << "Button4" << "" << "<font >1</font><br>";
    QTest::newRow("complex field 1") << "moji1" << "Button11" << "<font >" << "</font>";
    QTest::newRow("complex field 6") << "moji6" << "Button11" << "<font >" << "</font>";
    QTest::newRow("link text") << "TextLinkEdt1" << "Button12" << "<a href=\"\">" << "</a>";
    QTest::newRow("link image") << "TextLinkEdt2" << "Button12" << "<a href=\"\"><img src=\""
                                << "\"></a>";
    QTest::newRow("link target") << "TextLinkEdt3" << "Button12" << "<a href=\"" << "\"></a>";
    QTest::newRow("image address") << "ImageLinkEdt" << "Button13" << "<img src=\"" << "\">";
    QTest::newRow("mail text") << "MailLinkEdt1" << "Button14" << "<a href=\"mailto:\">" << "</a>";
    QTest::newRow("mail address") << "MailLinkEdt2" << "Button14" << "<a href=\"mailto:" << "\"></a>";
}

void BadInputTest::largeText()
{
    QFETCH(QString, field);
    QFETCH(QString, button);
    QFETCH(QString, before);
    QFETCH(QString, after);
    const QString text = bigText(kMegabyte, false);
    const int page = button == QLatin1String("Button4") ? 0 : button == QLatin1String("Button11") ? 2 : 1;
    w<QTabWidget>("PageControl1")->setCurrentIndex(page);
    if (field == QLatin1String("TextLinkEdt2"))
        QTest::mouseClick(w("RadioButton2"), Qt::LeftButton);
    if (field == QLatin1String("Edit1")) {
        // The output tag holds the megabyte, and slot 3 appends after it.
        edit("MemoEdit3")->setText(QStringLiteral("1"));
        testsupport::pickFromList(w<QComboBox>("ComboBox4"), QStringLiteral("文字列３"));
    }
    if (field == QLatin1String("MemoEdit3"))
        testsupport::pickFromList(w<QComboBox>("ComboBox4"), QStringLiteral("文字列３"));
    pasteInto(field, text);
    QCOMPARE(testsupport::fieldText(w(field)), text);
    if (page == 2) {
        const QString box = QStringLiteral("Box") + field.back();
        click(QStringLiteral("CheckStart"));
        QTest::mouseClick(w(box), Qt::LeftButton);
        QCOMPARE(edit("CheckStatus")->text(), box);
    }

    click(button);
    const QString tag = before + text + after;
    if (page == 0) {
        QCOMPARE(testsupport::fieldText(w("Edit1")), tag);
        click(QStringLiteral("Button5"));
    }
    QCOMPARE(clipboardText(), tag);
    if (field != QLatin1String("Edit1"))
        QCOMPARE(edit(field)->text(), text);  // nothing lost
    QCOMPARE(m_modals->messages, QStringList());
}

// ---- Ten megabytes in the edit area, through the Edit menu and the export

void BadInputTest::largeEditArea()
{
    const qsizetype size = 10 * kMegabyte;
    const QString text = bigText(size, true);
    w<QTabWidget>("PageControl1")->setCurrentIndex(2);
    auto* memo = w<QPlainTextEdit>("Memo1");
    auto* area = qobject_cast<widgets::TextArea*>(memo);
    QVERIFY(area);
    setClipboardText(text);
    focusByClick(memo);
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(area->pasting());  // it goes on over the turns of the event loop
    QSignalSpy pasted(area, &widgets::TextArea::pasteFinished);
    QVERIFY(pasted.wait(600'000));
    QCOMPARE(memo->toPlainText(), text);

    // Cut and paste back through the Edit menu: the clipboard carried it whole.
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    setClipboardText(QString());
    m_form->findChild<QAction*>("Cut1")->trigger();
    QCOMPARE(memo->toPlainText(), QString());
    m_form->findChild<QAction*>("Paste1")->trigger();
    // An export before the paste is all in writes all of it.
    QVERIFY(area->pasting());

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("big.html"));
    m_modals->acceptFile(path);
    m_form->findChild<QAction*>("N7")->trigger();
    QCOMPARE(m_modals->messages, QStringList());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QByteArray expected = bigTextBytes(size);
    QCOMPARE(bytes.size(), expected.size());
    QVERIFY(bytes == expected);
    QCOMPARE(memo->toPlainText(), text);

    // All of it selected and deleted through the Edit menu.
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    m_form->findChild<QAction*>("Delete1")->trigger();
    QCOMPARE(memo->toPlainText(), QString());
    QCOMPARE(clipboardText(), text);  // Delete leaves the clipboard alone
}

// ---- A copy order of ten thousand entries, clicked in

void BadInputTest::longCopyOrder()
{
    constexpr int kEntries = 10'000;
    w<QTabWidget>("PageControl1")->setCurrentIndex(2);
    focusByClick(edit("moji1"));
    for (int n = 1; n <= 6; ++n)
        edit(QStringLiteral("moji%1").arg(n))->setText(QString::number(n));
    // Field 3 is red and bold; the others carry no attribute.
    QTest::mouseClick(w("Box3"), Qt::LeftButton);
    w<QSlider>("TrackBar1")->setValue(255);
    QTest::mouseClick(w("CheckBox19"), Qt::LeftButton);
    click(QStringLiteral("Button10"));
    const QString fieldTags[] = {
        QString(), "<font >1</font>", "<font >2</font>",
        "<font color=\"#FF0000\" ><b>3</b></font>", "<font >4</font>", "<font >5</font>",
        "<font >6</font>"};

    click(QStringLiteral("CheckStart"));
    QStringList entries;
    QString expected;
    for (int i = 0; i < kEntries; ++i) {
        const int n = (i * 7 + i / 6) % 6 + 1;
        auto* box = w<QCheckBox>(QStringLiteral("Box%1").arg(n));
        // A left click checks a clear box; the right button records a checked one again.
        QTest::mouseClick(box, box->isChecked() ? Qt::RightButton : Qt::LeftButton);
        entries << box->objectName();
        expected += fieldTags[n];
    }
    QCOMPARE(edit("CheckStatus")->text(), entries.join(QLatin1Char(':')));

    click(QStringLiteral("Button11"));
    QCOMPARE(m_modals->messages, QStringList());
    QCOMPARE(clipboardText(), expected);
    QCOMPARE(w<forms::ComplexPage>("TabSheet3")->copyOrder().size(), std::size_t(kEntries));
}

// ---- An output tag of ten thousand appends

void BadInputTest::manyAppends()
{
    constexpr int kAppends = 10'000;
    // Slot 2: red, 24 points, bold and underline.
    edit("MemoEdit2")->setText(QStringLiteral("abc"));
    m_modals->acceptColor(Qt::red);
    click(QStringLiteral("Button2"));
    testsupport::pickFromList(w<QComboBox>("ComboBox2"), QStringLiteral("24"));
    QTest::mouseClick(w("CheckBox5"), Qt::LeftButton);
    QTest::mouseClick(w("CheckBox7"), Qt::LeftButton);
    click(QStringLiteral("Button8"));
    testsupport::pickFromList(w<QComboBox>("ComboBox4"), QStringLiteral("文字列２"));
    const QString tag =
        QStringLiteral("<font color=\"#FF0000\" size=\"+3\"><b><u>abc</u></b></font><br>");

    for (int i = 0; i < kAppends; ++i)
        click(QStringLiteral("Button4"));
    const QString expected = tag.repeated(kAppends);
    QCOMPARE(testsupport::fieldText(w("Edit1")), expected);
    click(QStringLiteral("Button5"));
    QCOMPARE(clipboardText(), expected);
    QCOMPARE(m_modals->messages, QStringList());
}

QTEST_MAIN(BadInputTest)
#include "tst_badinput.moc"
