// The string tag page as a user drives it: colour, size and styles of the three slots, the
// output tag they are appended to, and the clipboard it is copied to.

#include "forms/mainwindow.h"
#include "forms/stringpage.h"
#include "testsupport.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using testsupport::clipboardText;
using testsupport::find;
using testsupport::setClipboardText;

namespace {

// Style choices as a mask of the four boxes, in the order of the slot's boxes.
constexpr int B = 1, I = 2, U = 4, S = 8;

// The three tables are indexed from 0 while slots are numbered from 1, so users of them pass slot
// - 1: slot 2 is updated by Button8 and coloured by Button2.
const char* const kUpdateButtons[] = {"Button7", "Button8", "Button9"};
const char* const kColorButtons[] = {"Button1", "Button2", "Button3"};
const char* const kSlotEntries[] = {"文字列１", "文字列２", "文字列３"};

// Builds the object name of a numbered widget: "ComboBox" and 2 give "ComboBox2". The prefix must
// be Latin-1, as it is converted with fromLatin1.
QString slotName(const char* prefix, int slot)
{
    return QString::fromLatin1(prefix) + QString::number(slot);
}

// Types a text one character at a time, Japanese as well (as an input method commits it).
void typeText(QWidget* widget, const QString& text)
{
    // The event carries the text itself with an unknown key code, so characters without a key of
    // their own arrive too. The loop goes by UTF-16 units, so a character outside the basic plane
    // would be sent as two halves.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

}  // namespace

// Drives a real main window by mouse, keys and clipboard and finds its widgets by object name. Qt
// Test pairs each function with its _data function and runs init() and cleanup() around every data
// row, so a row starts on a fresh form and leaves no slot or output state to the next. Dialogs and
// messages go through the script in m_modals, which answers the dialogs and records the messages.
// Results are read back from the output tag, the slot previews and the page's applied style.
class StringPageTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test function, and so before the first init()
    // builds a form.
    void initTestCase() { testsupport::initApplication(); }
    void init();
    void cleanup();

    void slotsAtStart_data();
    void slotsAtStart();
    void outputAreaAtStart();
    void tabReachesOnlyTheSlotTexts();
    void appendedTag_data();
    void appendedTag();
    void styleUpdate_data();
    void styleUpdate();
    void cancelledColourChangesNothing();
    void sizeRunsOnlyOnTheUsersChange();
    void sizeNotAnInteger_data();
    void sizeNotAnInteger();
    void pastedSizeOutsideTheList_data();
    void pastedSizeOutsideTheList();
    void appendFailures_data();
    void appendFailures();
    void appendOrder();
    void typedOutputStays();
    void undoLeavesTheAppendedTags();
    void lockedCombos_data();
    void lockedCombos();
    void copy_data();
    void copy();
    void clear_data();
    void clear();

private:
    // findChild() gives null unless a child has both this object name and this type. Callers use
    // the result unchecked, so names and types here must be kept in step with the form.
    template <class T = QWidget>
    T* w(const QString& name) { return m_form->findChild<T*>(name); }
    QLineEdit* edit(const QString& name) { return w<QLineEdit>(name); }
    QString output() { return testsupport::fieldText(w("Edit1")); }
    // A part of a slot's tag as the page's values give it: "slot2.colour" is slot 2's colour
    // attribute, "slot2.size" its size attribute.
    QString part(const QString& name)
    {
        // For "slot2.colour" the words are "slot2" and "colour"; mid(4) leaves "2", and
        // subtracting 1 gives index 1, as appliedStyle() counts from 0. value() yields an empty
        // string for a missing word, so a malformed name gets as far as the assertion.
        const QStringList words = name.split(QLatin1Char('.'));
        const int slot = words.value(0).mid(4).toInt() - 1;
        const bool color = words.value(1) == QLatin1String("colour");
        // The word count is tested first because the indexed accesses after it need both words to
        // be there.
        Q_ASSERT_X(words.size() == 2 && words[0].startsWith(QLatin1String("slot")) && slot >= 0 &&
                       slot < 3 && (color || words[1] == QLatin1String("size")),
                   "part", qPrintable(name));
        const testsupport::TagParts parts =
            testsupport::tagParts(w<forms::StringPage>("TabSheet1")->appliedStyle(slot));
        // The size part includes the bracket that closes the font tag: "size=\"+3\">" with a size
        // and a bare ">" without one. The colour part is empty when no colour was chosen.
        return color ? parts.color : parts.size;
    }
    void click(const QString& name) { QTest::mouseClick(w(name), Qt::LeftButton); }

    // The user opens the combo's list and clicks an entry with the mouse.
    void pick(const QString& comboName, const QString& entry);
    // The user pastes a text over the combo's edit part (its context menu's Paste).
    void paste(const QString& comboName, const QString& text);
    void setStyles(int slot, int mask);
    void append(int slot);

    // Both objects are owned by the test: init() creates them and cleanup() deletes them.
    forms::MainWindow* m_form = nullptr;
    testsupport::ModalScript* m_modals = nullptr;
};

void StringPageTest::init()
{
    // The script is made before the form and deleted after it, so it is in place for as long as
    // the form exists.
    m_modals = new testsupport::ModalScript;
    m_form = new forms::MainWindow;
    testsupport::showAndActivate(m_form);
}

// Runs after a failed test function as well. A failing QCOMPARE just returns from the function, so
// deleting here rather than in the tests keeps a failure from leaking the form into the next row.
void StringPageTest::cleanup()
{
    delete m_form;
    delete m_modals;
}

void StringPageTest::pick(const QString& comboName, const QString& entry)
{
    testsupport::pickFromList(w<QComboBox>(comboName), entry);
}

// Goes through the system clipboard and replaces what was there, so a test that checks the
// clipboard has to set its own text afterwards. Unlike setText(), paste() counts as an edit by the
// user, which is what the size tests depend on.
void StringPageTest::paste(const QString& comboName, const QString& text)
{
    QLineEdit* part = w<QComboBox>(comboName)->lineEdit();
    setClipboardText(text);
    part->selectAll();
    part->paste();
}

// Brings the slot's four boxes to exactly the state in the mask, clicking only those that differ.
// Slot 2 owns CheckBox5 to CheckBox8, so the mask I | S leaves 6 and 8 ticked and 5 and 7 clear.
// The styles are not applied until the caller clicks the slot's update button.
void StringPageTest::setStyles(int slot, int mask)
{
    for (int i = 0; i < 4; ++i) {
        auto* box = w<QCheckBox>(slotName("CheckBox", 4 * (slot - 1) + i + 1));
        // The cast matters: mask & 8 is 8, which would compare as different from a ticked box's
        // true.
        if (box->isChecked() != bool(mask & (1 << i)))
            QTest::mouseClick(box, Qt::LeftButton);
    }
}

// Leaves the chooser on this slot, so a later click on Button4 alone appends the same slot again.
void StringPageTest::append(int slot)
{
    pick("ComboBox4", QString::fromUtf8(kSlotEntries[slot - 1]));
    click("Button4");
}

void StringPageTest::slotsAtStart_data()
{
    QTest::addColumn<int>("slot");
    QTest::newRow("slot 1") << 1;
    QTest::newRow("slot 2") << 2;
    QTest::newRow("slot 3") << 3;
}

void StringPageTest::slotsAtStart()
{
    QFETCH(int, slot);
    auto* group = w<QGroupBox>(slotName("GroupBox", slot));
    QCOMPARE(group->title(), QString::fromUtf8(kSlotEntries[slot - 1]));

    QLineEdit* text = edit(slotName("MemoEdit", slot));
    QCOMPARE(text->parent(), group);
    QCOMPARE(text->property("Tag").toInt(), slot);
    QCOMPARE(text->text(), QString());
    // A QLineEdit stops at 32767 characters by default and cuts longer text, so the form has to
    // raise the limit.
    QVERIFY(text->maxLength() > 1'000'000);
    // The preview at start: 16 pixels of MS P Gothic, plain, in the window-text colour.
    QCOMPARE(text->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
    // The start size is set in pixels, while a chosen size is set in points. QFont keeps just one
    // of the two and reports -1 for the other, so a pixelSize() of 16 in later tests proves that
    // no size was applied.
    QCOMPARE(text->font().pixelSize(), 16);
    QVERIFY(!text->font().bold() && !text->font().italic() && !text->font().underline() &&
            !text->font().strikeOut());
    QCOMPARE(text->palette().color(QPalette::Text), text->palette().color(QPalette::WindowText));

    QCOMPARE(part(QStringLiteral("slot%1.colour").arg(slot)), QString());

    auto* size = w<QComboBox>(slotName("ComboBox", slot));
    // The combo and the boxes may sit anywhere inside the group, while the text field above has to
    // be its direct child.
    QVERIFY(group->isAncestorOf(size));
    QCOMPARE(size->currentText(), QStringLiteral("12"));
    QStringList entries;
    for (int i = 0; i < size->count(); ++i)
        entries << size->itemText(i);
    QCOMPARE(entries, QStringList({"7", "9", "12", "14", "18", "24", "36"}));
    QCOMPARE(size->toolTip(), QStringLiteral("文字サイズを選んでください。"));

    const QStringList captions{"太字", "斜体", "ｱﾝﾀﾞｰﾗｲﾝ", "字消し線"};
    for (int i = 0; i < 4; ++i) {
        auto* box = w<QCheckBox>(slotName("CheckBox", 4 * (slot - 1) + i + 1));
        QVERIFY(group->isAncestorOf(box));
        QCOMPARE(box->text(), captions[i]);
        QVERIFY(!box->isChecked());
    }
    QCOMPARE(w<QPushButton>(kColorButtons[slot - 1])->text(), QStringLiteral("文字色"));
    QCOMPARE(w<QPushButton>(kUpdateButtons[slot - 1])->text(), QStringLiteral("スタイル更新"));
}

void StringPageTest::outputAreaAtStart()
{
    auto* chooser = w<QComboBox>("ComboBox4");
    QCOMPARE(chooser->currentText(), QStringLiteral("文字列１"));
    QCOMPARE(chooser->count(), 3);
    QCOMPARE(chooser->itemText(2), QStringLiteral("文字列３"));
    QCOMPARE(w<QPushButton>("Button4")->toolTip(),
             QStringLiteral("上で作った文字列タグを好きな順に\"吐き出しタグ\"に追加して行けます。"));
    QCOMPARE(w<QPushButton>("Button5")->text(), QStringLiteral("吐き出しﾀｸﾞをｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ"));
    // One line to look at, but it holds the line breaks some boards' tags end with.
    auto* out = w<QPlainTextEdit>("Edit1");
    QCOMPARE(out->toPlainText(), QString());
    QCOMPARE(out->property("Tag").toInt(), 4);
    // Click focus lets the mouse reach the field but leaves it out of the Tab order.
    QCOMPARE(out->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(out->geometry(), QRect(82, 6, 535, 20));
    QCOMPARE(out->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(out->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Without this setting a Tab key pressed in a plain text edit would insert a tab character
    // instead of moving on.
    QVERIFY(out->tabChangesFocus());
}

void StringPageTest::tabReachesOnlyTheSlotTexts()
{
    edit("MemoEdit1")->setFocus();
    // Focus can arrive late after the window is activated, so this check retries instead of
    // failing at once.
    QTRY_VERIFY(edit("MemoEdit1")->hasFocus());
    // Each Tab goes to whatever holds the focus at that moment, so the second press starts from
    // where the first one really led.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(edit("MemoEdit2")->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(edit("MemoEdit3")->hasFocus());
    for (const char* name : {"Button1", "ComboBox1", "CheckBox1", "Button7", "ComboBox4",
                             "Button4", "Button5", "Button6", "Edit1"})
        QCOMPARE(w(name)->focusPolicy(), Qt::ClickFocus);
}

void StringPageTest::appendedTag_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");  // invalid: no colour chosen
    QTest::addColumn<QStringList>("sizes");  // picked in this order
    QTest::addColumn<int>("styles");
    QTest::addColumn<QString>("tag");

    // A default-constructed QColor is invalid, which makes appendedTag() skip the colour dialog.
    const QColor none;
    // The expected tags share one pattern: "<font ", then the colour attribute with a space after
    // it if there is one, then the size attribute or nothing, then ">". With neither attribute
    // this leaves "<font >", space included.
    QTest::newRow("plain") << 1 << "abc" << none << QStringList() << 0
                           << "<font >abc</font><br>";
    for (int slot = 1; slot <= 3; ++slot)
        QTest::addRow("red, 24, bold and underline, slot %d", slot)
            << slot << "abc" << QColor(Qt::red) << QStringList{"24"} << (B | U)
            << "<font color=\"#FF0000\" size=\"+3\"><b><u>abc</u></b></font><br>";
    // Three different channel values make a swapped order visible: with red and blue exchanged the
    // tag would read #0080FF.
    QTest::newRow("colour channels red first") << 2 << "x" << QColor(0xFF, 0x80, 0x00)
                                               << QStringList() << 0
                                               << "<font color=\"#FF8000\" >x</font><br>";
    // 12 is the base size and has no attribute. The listed sizes 7, 9, 14, 18, 24 and 36 stand for
    // -2, -1, +1, +2, +3 and +4, so going back from 24 to 12 must take the "+3" out again.
    QTest::newRow("12 removes the size") << 1 << "abc" << QColor(Qt::blue)
                                         << QStringList{"24", "12"} << 0
                                         << "<font color=\"#0000FF\" >abc</font><br>";
    QTest::newRow("smallest and largest") << 3 << "a" << none << QStringList{"36", "7"} << 0
                                          << "<font size=\"-2\">a</font><br>";
    // The style tags nest in the fixed order b, i, u, strike and close in reverse.
    QTest::newRow("all four styles") << 1 << "a" << none << QStringList{"36"} << (B | I | U | S)
                                     << "<font size=\"+4\"><b><i><u><strike>a</strike></u></i></b></font><br>";
    QTest::newRow("italic and strike") << 2 << "a" << none << QStringList{"9"} << (I | S)
                                       << "<font size=\"-1\"><i><strike>a</strike></i></font><br>";
    // The slot's text goes into the tag as typed, so markup the user enters stays markup.
    QTest::newRow("nothing escaped") << 1 << "a<b>&\"c" << none << QStringList() << 0
                                     << "<font >a<b>&\"c</font><br>";
    QTest::newRow("Japanese text") << 3 << "こんにちは〜" << QColor(Qt::black) << QStringList() << B
                                   << "<font color=\"#000000\" ><b>こんにちは〜</b></font><br>";
}

void StringPageTest::appendedTag()
{
    QFETCH(int, slot);
    QFETCH(QString, text);
    QFETCH(QColor, color);
    QFETCH(QStringList, sizes);
    QFETCH(int, styles);
    QFETCH(QString, tag);

    QLineEdit* field = edit(slotName("MemoEdit", slot));
    QTest::mouseClick(field, Qt::LeftButton);
    typeText(field, text);
    QCOMPARE(field->text(), text);
    if (color.isValid()) {
        // The answer is queued before the click because the dialog needs it as soon as it opens.
        m_modals->acceptColor(color);
        click(kColorButtons[slot - 1]);
    }
    for (const QString& size : sizes)
        pick(slotName("ComboBox", slot), size);
    setStyles(slot, styles);
    // Colour and size take effect when chosen, but ticked styles reach the font and the tag only
    // through this button.
    click(kUpdateButtons[slot - 1]);
    append(slot);

    QCOMPARE(output(), tag);
    QCOMPARE(m_modals->messages, QStringList());
    // The field previews what its tag says.
    const QFont font = field->font();
    if (color.isValid())
        QCOMPARE(field->palette().color(QPalette::Text), color);
    // The last pick decides, and it shows in points even for 12, although 12 adds nothing to the
    // tag.
    if (!sizes.isEmpty())
        QCOMPARE(font.pointSize(), sizes.last().toInt());
    QCOMPARE(font.bold(), bool(styles & B));
    QCOMPARE(font.italic(), bool(styles & I));
    QCOMPARE(font.underline(), bool(styles & U));
    QCOMPARE(font.strikeOut(), bool(styles & S));
    // The other slots are untouched.
    for (int other = 1; other <= 3; ++other)
        if (other != slot)
            QCOMPARE(part(QStringLiteral("slot%1.colour").arg(other)), QString());
}

void StringPageTest::styleUpdate_data()
{
    QTest::addColumn<int>("first");    // ticked and updated
    QTest::addColumn<int>("then");     // ticked next
    QTest::addColumn<bool>("update");  // and updated again
    QTest::addColumn<int>("styles");   // in the font and the tag afterwards
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");

    QTest::newRow("ticked, not updated") << 0 << B << false << 0 << "" << "";
    // The boxes now show italic and strike, yet font and tag keep the bold of the last update.
    QTest::newRow("changed, not updated") << B << (I | S) << false << B << "<b>" << "</b>";
    QTest::newRow("bold cleared") << B << 0 << true << 0 << "" << "";
    QTest::newRow("all cleared") << (B | I | U | S) << 0 << true << 0 << "" << "";
    // The second mask is the full new state, not an addition: the boxes go from 3 (B | I) to 4
    // (U), and merging would have given 7.
    QTest::newRow("replaced, not merged") << (B | I) << U << true << U << "<u>" << "</u>";
    QTest::newRow("one taken away") << (B | I | S) << (B | S) << true << (B | S) << "<b><strike>"
                                    << "</strike></b>";
}

void StringPageTest::styleUpdate()
{
    QFETCH(int, first);
    QFETCH(int, then);
    QFETCH(bool, update);
    QFETCH(int, styles);
    QFETCH(QString, open);
    QFETCH(QString, close);

    for (int slot = 1; slot <= 3; ++slot) {
        edit(slotName("MemoEdit", slot))->setText(QStringLiteral("x"));
        setStyles(slot, first);
        click(kUpdateButtons[slot - 1]);
        setStyles(slot, then);
        if (update)
            click(kUpdateButtons[slot - 1]);

        const QFont font = edit(slotName("MemoEdit", slot))->font();
        QCOMPARE(font.bold(), bool(styles & B));
        QCOMPARE(font.italic(), bool(styles & I));
        QCOMPARE(font.underline(), bool(styles & U));
        QCOMPARE(font.strikeOut(), bool(styles & S));
        // All three slots share one form here. Without clearing, slot 2's comparison would still
        // find slot 1's tag in the output.
        click("Button6");
        append(slot);
        QCOMPARE(output(), "<font >" + open + "x" + close + "</font><br>");
    }
}

void StringPageTest::cancelledColourChangesNothing()
{
    m_modals->acceptColor(Qt::red);
    click("Button1");

    // The user moves to blue in the dialog, then cancels: it opened on red.
    QColor openedOn;
    // The script calls this when the dialog runs, so openedOn, captured by reference, must outlive
    // the click. The returned value is the dialog's result; the cast relies on the colour dialog
    // being the next one to open.
    m_modals->push([&openedOn](QDialog& dialog) {
        auto& colors = static_cast<QColorDialog&>(dialog);
        openedOn = colors.currentColor();
        colors.setCurrentColor(Qt::blue);
        return int(QDialog::Rejected);
    });
    click("Button1");
    QCOMPARE(openedOn, QColor(Qt::red));
    // Cancel on another slot leaves it without colour, and the next opening is red again.
    m_modals->cancel();
    click("Button2");
    m_modals->push([&openedOn](QDialog& dialog) {
        openedOn = static_cast<QColorDialog&>(dialog).currentColor();
        return int(QDialog::Rejected);
    });
    click("Button3");
    // Slot 3 has no colour of its own, yet its dialog opens on red: the starting colour is shared
    // by the slots and is the last one accepted, so neither the blue nor the cancel on slot 2
    // moved it.
    QCOMPARE(openedOn, QColor(Qt::red));
    // One accepted dialog and three cancelled ones.
    QCOMPARE(m_modals->dialogsRun, 4);

    QCOMPARE(edit("MemoEdit1")->palette().color(QPalette::Text), QColor(Qt::red));
    const QPalette plain = edit("MemoEdit2")->palette();
    QCOMPARE(plain.color(QPalette::Text), plain.color(QPalette::WindowText));
    QCOMPARE(part("slot2.colour"), QString());
    QCOMPARE(part("slot3.colour"), QString());

    edit("MemoEdit1")->setText(QStringLiteral("abc"));
    append(1);
    QCOMPARE(output(), QStringLiteral("<font color=\"#FF0000\" >abc</font><br>"));
}

void StringPageTest::sizeRunsOnlyOnTheUsersChange()
{
    auto* combo = w<QComboBox>("ComboBox2");
    QCOMPARE(combo->itemText(combo->currentIndex()), QStringLiteral("12"));
    // A change made by code shows 36 in the combo but must not resize the slot.
    combo->setCurrentIndex(combo->findText(QStringLiteral("36")));
    // A text set while the edit part has the focus is not taken as a pick when it leaves.
    QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
    QTRY_VERIFY(combo->lineEdit()->hasFocus());
    combo->setEditText(QStringLiteral("24"));
    QTest::mouseClick(edit("MemoEdit2"), Qt::LeftButton);
    QTRY_VERIFY(edit("MemoEdit2")->hasFocus());
    QCOMPARE(combo->currentText(), QStringLiteral("24"));
    // The combo shows 24, but the slot still has no size: the displayed text and the applied size
    // are separate things.
    QCOMPARE(part("slot2.size"), QStringLiteral(">"));
    QCOMPARE(edit("MemoEdit2")->font().pixelSize(), 16);

    paste("ComboBox2", QStringLiteral("14"));
    QCOMPARE(part("slot2.size"), QStringLiteral("size=\"+1\">"));
    QCOMPARE(edit("MemoEdit2")->font().pointSize(), 14);

    // Picking the entry the combo already shows runs the handler too.
    pick("ComboBox2", QStringLiteral("36"));
    // Makes the combo show 12 while the applied size stays +4, so the pick that follows has to do
    // real work although the text does not change.
    combo->setEditText(QStringLiteral("12"));
    QCOMPARE(part("slot2.size"), QStringLiteral("size=\"+4\">"));
    pick("ComboBox2", QStringLiteral("12"));
    QCOMPARE(part("slot2.size"), QStringLiteral(">"));
    // The tag is back to having no size, but the preview is now 12 points rather than the 16
    // pixels of the start.
    QCOMPARE(edit("MemoEdit2")->font().pointSize(), 12);
    // The other slots keep their sizes.
    QCOMPARE(part("slot1.size"), QStringLiteral(">"));
    QCOMPARE(part("slot3.size"), QStringLiteral(">"));
    QCOMPARE(edit("MemoEdit3")->font().pixelSize(), 16);
}

void StringPageTest::sizeNotAnInteger_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::newRow("letters") << "abc";
    QTest::newRow("decimal") << "12.5";
    QTest::newRow("leading blank") << " 24";
    // These are digits to Unicode, but the page accepts only ASCII ones.
    QTest::newRow("full-width digits") << "２４";
    // This is 2 to the 32nd, which would wrap to 0 in 32 bits; it has to be refused instead.
    QTest::newRow("beyond 32 bits") << "4294967296";
}

void StringPageTest::sizeNotAnInteger()
{
    QFETCH(QString, pasted);
    // Starting from 24 rather than the default lets the checks tell a size that was kept from one
    // that was reset.
    pick("ComboBox3", QStringLiteral("24"));

    paste("ComboBox3", pasted);
    QCOMPARE(m_modals->messages, QStringList{"'" + pasted + "' は整数ではありません."});
    QCOMPARE(m_modals->messageTitles, QStringList{"Quorrel for BBS"});
    QCOMPARE(part("slot3.size"), QStringLiteral("size=\"+3\">"));
    QCOMPARE(edit("MemoEdit3")->font().pointSize(), 24);

    // Deleting the text through the context menu is a change too: an empty text is no integer.
    w<QComboBox>("ComboBox3")->lineEdit()->selectAll();
    w<QComboBox>("ComboBox3")->lineEdit()->del();
    // value(1) gives an empty string if no second message came, so the comparison fails cleanly
    // instead of reading past the list.
    QCOMPARE(m_modals->messages.value(1), QStringLiteral("'' は整数ではありません."));
    QCOMPARE(part("slot3.size"), QStringLiteral("size=\"+3\">"));
}

void StringPageTest::pastedSizeOutsideTheList_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("sizeText");
    QTest::addColumn<int>("points");  // of the preview; 0: it keeps its size
    // An integer outside the list is accepted without a message: the preview takes 20 points, but
    // the tag gets no size attribute.
    QTest::newRow("between the entries") << "20" << ">" << 20;
    // The number is matched, not the text: "+18" counts as 18 and gives +2, as "07" below counts
    // as 7 and gives -2.
    QTest::newRow("listed, with a sign") << "+18" << "size=\"+2\">" << 18;
    QTest::newRow("leading zero") << "07" << "size=\"-2\">" << 7;
    QTest::newRow("large") << "72" << ">" << 72;
    // The largest 32-bit int, one step below overflow.
    QTest::newRow("huge") << "2147483647" << ">" << 2147483647;
    // Zero and negative numbers are integers too, so no message appears, but a font cannot take
    // them and the preview stays at 16 pixels.
    QTest::newRow("zero") << "0" << ">" << 0;
    QTest::newRow("negative") << "-9" << ">" << 0;
}

void StringPageTest::pastedSizeOutsideTheList()
{
    QFETCH(QString, pasted);
    QFETCH(QString, sizeText);
    QFETCH(int, points);
    QLineEdit* preview = edit("MemoEdit1");
    preview->setText(QStringLiteral("abcあ"));
    paste("ComboBox1", pasted);
    QCOMPARE(m_modals->messages, QStringList());
    QCOMPARE(part("slot1.size"), sizeText);
    if (points > 0)
        QCOMPARE(preview->font().pointSize(), points);
    else
        QCOMPARE(preview->font().pixelSize(), 16);
    QVERIFY(!preview->grab().isNull());  // whatever the size, the field can be drawn
}

void StringPageTest::appendFailures_data()
{
    QTest::addColumn<QString>("chooser");  // pasted over the slot chooser; empty: left alone
    QTest::addColumn<QString>("slotText");
    QTest::addColumn<QStringList>("messages");

    const QStringList chooseAgain{"左のプルダウンメニューから\n項目を指定してください。"};
    // The chooser's text must equal an entry exactly: another number, a half-width digit or a
    // trailing blank each bring up the message.
    QTest::newRow("no such slot") << "文字列４" << "abc" << chooseAgain;
    QTest::newRow("half-width digit") << "文字列1" << "abc" << chooseAgain;
    QTest::newRow("trailing blank") << "文字列１ " << "abc" << chooseAgain;
    QTest::newRow("chooser emptied") << "" << "abc" << chooseAgain;
    // An empty slot is passed over silently, with neither a message nor an empty tag.
    QTest::newRow("empty slot") << "文字列１" << "" << QStringList();
}

void StringPageTest::appendFailures()
{
    QFETCH(QString, chooser);
    QFETCH(QString, slotText);
    QFETCH(QStringList, messages);

    // Text already in the output shows that a failed append neither adds to it nor clears it.
    testsupport::setFieldText(w("Edit1"), QStringLiteral("kept"));
    edit("MemoEdit1")->setText(slotText);
    paste("ComboBox4", chooser);
    // For the empty row, del() removes the selected text if the paste left it there and does
    // nothing if the field is already empty, so the chooser ends up empty either way.
    if (chooser.isEmpty())
        w<QComboBox>("ComboBox4")->lineEdit()->del();
    click("Button4");
    QCOMPARE(m_modals->messages, messages);
    QCOMPARE(output(), QStringLiteral("kept"));
}

void StringPageTest::appendOrder()
{
    for (int slot = 1; slot <= 3; ++slot)
        edit(slotName("MemoEdit", slot))->setText(slotName("s", slot));
    // Gives slot 1 a tag that differs from the others in more than its text; a slot's size applies
    // without an update click.
    pick("ComboBox1", QStringLiteral("7"));
    append(2);
    append(1);
    append(2);
    append(3);
    QCOMPARE(output(), QStringLiteral("<font >s2</font><br><font size=\"-2\">s1</font><br>"
                                      "<font >s2</font><br><font >s3</font><br>"));
    // The chooser keeps its choice between appends.
    click("Button4");
    QVERIFY(output().endsWith(QStringLiteral("<font >s3</font><br><font >s3</font><br>")));
}

void StringPageTest::typedOutputStays()
{
    auto* out = w<QPlainTextEdit>("Edit1");
    // A plain text edit is a scroll area, so its mouse events belong to the viewport; the keys go
    // to the edit itself.
    QTest::mouseClick(out->viewport(), Qt::LeftButton);
    QTest::keyClicks(out, QStringLiteral("Hi! "));
    edit("MemoEdit1")->setText(QStringLiteral("abc"));
    click("Button4");
    QCOMPARE(output(), QStringLiteral("Hi! <font >abc</font><br>"));
    // Appending goes on after whatever the user left, wherever the cursor is.
    QTest::keyClick(out, Qt::Key_Home, Qt::ControlModifier);
    // Removes the "H" and leaves the cursor at the very start, so an append at the cursor would
    // put the second tag in front of "i!".
    QTest::keyClick(out, Qt::Key_Delete);
    click("Button4");
    QCOMPARE(output(), QStringLiteral("i! <font >abc</font><br><font >abc</font><br>"));
}

void StringPageTest::undoLeavesTheAppendedTags()
{
    auto* out = w<QPlainTextEdit>("Edit1");
    QTest::mouseClick(out->viewport(), Qt::LeftButton);
    QTest::keyClicks(out, QStringLiteral("Hi "));
    edit("MemoEdit1")->setText(QStringLiteral("abc"));
    click("Button4");
    click("Button4");
    // As when the output tag is set anew: nothing before the appends can be undone.
    QTest::keyClick(out, Qt::Key_Z, Qt::ControlModifier);
    // An append that went onto the undo stack would lose its tag here, and a surviving older step
    // would take away the typed "Hi ".
    QCOMPARE(output(), QStringLiteral("Hi <font >abc</font><br><font >abc</font><br>"));
}

void StringPageTest::lockedCombos_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<bool>("listOpen");
    for (const char* combo : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"}) {
        QTest::addRow("%s", combo) << QString::fromLatin1(combo) << false;
        QTest::addRow("%s, list open", combo) << QString::fromLatin1(combo) << true;
    }
}

// The combos can be changed by mouse or context menu but not by keyboard. Keys go to the edit part
// while the list is closed and to the list's view while it is open, so both are tried.
void StringPageTest::lockedCombos()
{
    QFETCH(QString, combo);
    QFETCH(bool, listOpen);
    auto* box = w<QComboBox>(combo);
    const QString before = box->currentText();
    const int index = box->currentIndex();
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    QTRY_VERIFY(box->lineEdit()->hasFocus());
    QWidget* target = box->lineEdit();
    if (listOpen) {
        box->showPopup();
        // The list is a window of its own and has to be on screen before it is sent keys.
        QVERIFY(QTest::qWaitForWindowExposed(box->view()->window()));
        target = box->view();
    }

    // These would normally step through entries, edit the text, accept the highlighted entry or
    // toggle the list.
    const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_End,
                            Qt::Key_Home, Qt::Key_Left, Qt::Key_Delete, Qt::Key_Backspace,
                            Qt::Key_A, Qt::Key_3, Qt::Key_Return, Qt::Key_Enter, Qt::Key_F4};
    for (Qt::Key key : keys)
        QTest::keyClick(target, key);
    QTest::keyClick(target, Qt::Key_Down, Qt::AltModifier);
    QTest::keyClicks(target, QStringLiteral("36"));

    QCOMPARE(box->currentText(), before);
    QCOMPARE(box->currentIndex(), index);
    // All three slots are checked whichever combo got the keys, so a key that lands on the wrong
    // slot is noticed too.
    for (const char* sizeField : {"slot1.size", "slot2.size", "slot3.size"})
        QCOMPARE(part(sizeField), QStringLiteral(">"));
    for (int slot = 1; slot <= 3; ++slot)
        QCOMPARE(edit(slotName("MemoEdit", slot))->font().pixelSize(), 16);
    QCOMPARE(output(), QString());
    QCOMPARE(m_modals->dialogsRun, 0);
    if (listOpen) {
        // Esc still closes the list, choosing nothing.
        QTest::keyClick(target, Qt::Key_Escape);
        QTRY_VERIFY(!box->view()->isVisible());
        QCOMPARE(box->currentText(), before);
        QCOMPARE(part("slot1.size"), QStringLiteral(">"));
    }
}

void StringPageTest::copy_data()
{
    QTest::addColumn<int>("appends");
    QTest::addColumn<QString>("typed");  // set into the output tag first
    QTest::newRow("one tag") << 1 << "";
    QTest::newRow("several tags after typed text") << 3 << "前置き ";
    // Longer than the 32767 characters a QLineEdit holds by default.
    QTest::newRow("beyond a line edit's usual limit") << 2 << QString(40'000, QLatin1Char('x'));
}

void StringPageTest::copy()
{
    QFETCH(int, appends);
    QFETCH(QString, typed);
    testsupport::setFieldText(w("Edit1"), typed);
    edit("MemoEdit1")->setText(QStringLiteral("あいう"));
    for (int i = 0; i < appends; ++i)
        click("Button4");
    const QString tag = output();
    // The length shows that nothing was cut: one tag is 21 characters, so the last row needs 40000
    // + 2 * 21 = 40042.
    QCOMPARE(tag.size(), typed.size() + appends * QStringLiteral("<font >あいう</font><br>").size());

    setClipboardText(QStringLiteral("before"));
    QTextCursor part = w<QPlainTextEdit>("Edit1")->textCursor();  // a part the user selected:
    part.setPosition(1);                                             // the whole tag is copied
    // Selects positions 1 to 5, the word "font" in the first row. The widget's own copy would take
    // just that.
    part.setPosition(5, QTextCursor::KeepAnchor);
    w<QPlainTextEdit>("Edit1")->setTextCursor(part);
    click("Button5");
    QCOMPARE(clipboardText(), tag);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Plain text only: with an HTML flavour beside it, a rich editor could paste formatted text
    // instead of the tag's source.
    QVERIFY(data && data->hasText() && !data->hasHtml());
    QCOMPARE(output(), tag);
}

void StringPageTest::clear_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("empty") << "";
    QTest::newRow("tags") << "<font >a</font><br>";
}

void StringPageTest::clear()
{
    QFETCH(QString, before);
    testsupport::setFieldText(w("Edit1"), before);
    // A known text on the clipboard shows that clearing does not touch it and that copying an
    // empty output does not overwrite it.
    setClipboardText(QStringLiteral("on the clipboard"));

    click("Button6");
    QCOMPARE(output(), QString());
    QCOMPARE(clipboardText(), QStringLiteral("on the clipboard"));
    // Copying an empty output tag leaves it empty and the clipboard as it was.
    click("Button5");
    QCOMPARE(output(), QString());
    QCOMPARE(clipboardText(), QStringLiteral("on the clipboard"));
    click("Button6");
    QCOMPARE(output(), QString());
}

// Supplies main(). The class is declared in a .cpp file, so the moc output included below is
// needed for its Q_OBJECT parts to link.
QTEST_MAIN(StringPageTest)
#include "tst_stringpage.moc"
