// Every page's output, driven as a user drives it, against texts recorded from the program: the
// string page's slots and append order with every colour, size and style choice, the link tags,
// the complex tag in copy order and the gradient. A change to how tags are made must leave each
// row byte for byte as it is.

#include "forms/mainwindow.h"
#include "testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

using testsupport::find;

namespace {

// Puts a text into a field as an input method commits it, over what the field holds.
void commitText(QLineEdit* field, const QString& text)
{
    // The committed string replaces the selection. Without this line it would be inserted at the
    // cursor, and typing "s" over "r" would leave both letters.
    field->selectAll();
    QInputMethodEvent event;
    event.setCommitString(text);
    // An input method event carries any Unicode text in one piece, such as 色, which simulated key
    // presses cannot be relied on to produce. sendEvent delivers it before returning, so the event
    // can live on the stack.
    QCoreApplication::sendEvent(field, &event);
}

}  // namespace

// Runs rows written as small scripts: run() carries out one step on the form, and recordedOutput()
// plays a row's steps in order and compares the clipboard at the end. The form and the dialog
// script are made anew for every row, so a row depends on its own steps alone.
class OutputsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init();
    void cleanup();

    void recordedOutput_data();
    void recordedOutput();
    void boardOutput_data();
    void boardOutput();

private:
    // One step of a row: "verb|name|argument".
    void run(const QString& step);
    // Finds any named object below the form; T may also be a non-widget such as QAction. A wrong
    // name ends the whole run through qFatal, so callers use the result without a null check.
    template <class T = QWidget>
    T* w(const QString& name) const
    {
        T* found = m_form->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    // Owned by the test: init() creates both objects for each row and cleanup() deletes them.
    forms::MainWindow* m_form = nullptr;
    testsupport::ModalScript* m_modals = nullptr;
};

void OutputsTest::init()
{
    // Made before the form, so that it is already there for a dialog or message the form might
    // open, and deleted after it.
    m_modals = new testsupport::ModalScript;
    m_form = new forms::MainWindow;
    testsupport::showAndActivate(m_form);
    // Marks the clipboard so that a row can prove that nothing was copied: "string: empty slot
    // appends nothing" expects exactly this text.
    testsupport::setClipboardText(QStringLiteral("(nothing copied)"));
}

void OutputsTest::cleanup()
{
    // The form goes first, while the script it may still report to exists. Qt calls this after
    // failed rows as well.
    delete m_form;
    delete m_modals;
}

// The verbs:
//   menu|N           triggers the menu item N
//   type|N|text      puts the text into field N
//   click|N          clicks button, box or radio button N
//   check|N|on/off   clicks box N when it is not already so
//   pick|N|entry     picks an entry of combo N's list
//   color|N|#RRGGBB  clicks N and accepts the colour in the colour dialog
//   enter|N|text     types the text into field N and presses Enter
//   spin|N|value     sets spin box N to the value
void OutputsTest::run(const QString& step)
{
    // Only the first three parts are used, so an argument cannot contain a "|" itself: anything
    // after it would be dropped.
    const QStringList parts = step.split(QLatin1Char('|'));
    const QString verb = parts.value(0);
    const QString name = parts.value(1);
    // value() gives an empty string for a part that is not there, so "click|Button4" needs no
    // third part.
    const QString argument = parts.value(2);
    if (verb == QLatin1String("menu")) {
        // Triggers the action directly without opening its menu.
        w<QAction>(name)->trigger();
    } else if (verb == QLatin1String("type")) {
        commitText(w<QLineEdit>(name), argument);
    } else if (verb == QLatin1String("click")) {
        QWidget* control = w(name);
        // Clicks near the left edge, where a check box or radio button has its indicator. The
        // middle of a wide control may lie beyond its label, where some styles ignore the click.
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, control->height() / 2));
    } else if (verb == QLatin1String("check")) {
        auto* box = w<QCheckBox>(name);
        // A click toggles, so it is made only when the state differs. Any argument other than "on"
        // counts as off.
        if (box->isChecked() != (argument == QLatin1String("on")))
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    } else if (verb == QLatin1String("pick")) {
        testsupport::pickFromList(w<QComboBox>(name), argument);
    } else if (verb == QLatin1String("color")) {
        // The answer has to be set up before the click: the colour dialog is modal, so the click
        // does not return until the dialog is closed.
        m_modals->acceptColor(QColor(argument));
        QTest::mouseClick(w(name), Qt::LeftButton);
    } else if (verb == QLatin1String("enter")) {
        auto* field = w<QLineEdit>(name);
        field->setFocus();
        // Selects the old value so that the typed one replaces it: 128 typed over 0 must not
        // become 0128.
        field->selectAll();
        QTest::keyClicks(field, argument);
        // The difference from "type": real key presses followed by Return, for fields that take
        // their value over when Enter is pressed. The complex page's colour fields are driven this
        // way.
        QTest::keyClick(field, Qt::Key_Return);
    } else if (verb == QLatin1String("spin")) {
        // Sets the value without key presses; QSpinBox still signals the change and keeps the
        // value within its range.
        w<QSpinBox>(name)->setValue(argument.toInt());
    } else {
        // A misspelt verb stops the run, since a skipped step could leave a row that passes
        // without testing what it says.
        qFatal("unknown step %s", qPrintable(step));
    }
}

void OutputsTest::recordedOutput_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("clipboard");

    // The string page: a slot's tag is appended with "<br>"; the output goes to the clipboard.
    const QString stringCopy = QStringLiteral("click|Button5");
    // The blank in "<font >" is part of the recorded text. It stays when there is no attribute and
    // must not be trimmed.
    QTest::newRow("string: plain slot")
        << QStringList{"type|MemoEdit1|abc", "click|Button4", stringCopy}
        << "<font >abc</font><br>";
    // With no text in the slot there is no output, and Button5 then leaves the clipboard alone, so
    // the marker from init() is still there.
    QTest::newRow("string: empty slot appends nothing")
        << QStringList{"click|Button4", stringCopy} << "(nothing copied)";
    // Each text carries the closing bracket, because the blank before it depends on the size: 12
    // adds no attribute and gives "<font >", while 14 gives a tag ending in size="+1"> with no
    // blank before the bracket.
    const std::pair<const char*, const char*> sizes[] = {
        {"7", "size=\"-2\">"}, {"9", "size=\"-1\">"}, {"12", ">"}, {"14", "size=\"+1\">"},
        {"18", "size=\"+2\">"}, {"24", "size=\"+3\">"}, {"36", "size=\"+4\">"},
    };
    // Uses the second slot, so its size list and the slot choice in ComboBox4 are tested together;
    // the text must be in MemoEdit2 to be the one appended.
    for (const auto& [size, attribute] : sizes)
        QTest::addRow("string: size %s", size)
            << QStringList{"type|MemoEdit2|x", QStringLiteral("pick|ComboBox2|") + size,
                           "pick|ComboBox4|文字列２", "click|Button4", stringCopy}
            << QStringLiteral("<font %1x</font><br>").arg(QLatin1String(attribute));
    // A colour without a size keeps the blank before the bracket; in the next row the size takes
    // that place and the blank is gone.
    QTest::newRow("string: colour")
        << QStringList{"type|MemoEdit3|色", "color|Button3|#FF0040", "pick|ComboBox4|文字列３",
                       "click|Button4", stringCopy}
        << "<font color=\"#FF0040\" >色</font><br>";
    QTest::newRow("string: colour and size")
        << QStringList{"type|MemoEdit1|a", "color|Button1|#00FF7F", "pick|ComboBox1|36",
                       "click|Button4", stringCopy}
        << "<font color=\"#00FF7F\" size=\"+4\">a</font><br>";
    const char* const styleBoxes[] = {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"};
    const char* const styleTags[] = {"b", "i", "u", "strike"};
    // Every combination of the four styles, one bit for each box. Mask 5 ticks boxes 1 and 3 and
    // expects <b><u>s</u></b> inside the font tag. Mask 0 is left out, as the plain slot row
    // covers it.
    for (int mask = 1; mask < 16; ++mask) {
        QStringList steps{"type|MemoEdit1|s"};
        QString open;
        QString close;
        for (int i = 0; i < 4; ++i) {
            if (!(mask & (1 << i)))
                continue;
            steps << QStringLiteral("check|%1|on").arg(QLatin1String(styleBoxes[i]));
            open += QStringLiteral("<%1>").arg(QLatin1String(styleTags[i]));
            // Prepending puts the closing tags in reverse order, so the styles nest properly
            // whatever the mask.
            close.prepend(QStringLiteral("</%1>").arg(QLatin1String(styleTags[i])));
        }
        // Button7 has to come before Button4: it takes the ticks over into the slot, and Button4
        // appends what the slot holds at that moment.
        steps << "click|Button7" << "click|Button4" << stringCopy;
        QTest::addRow("string: styles %d", mask)
            << steps << QStringLiteral("<font >%1s%2</font><br>").arg(open, close);
    }
    // The second slot has its own boxes and its own update button, Button8. The text goes out as
    // typed: neither the ampersand nor the angle brackets are escaped.
    QTest::newRow("string: everything")
        << QStringList{"type|MemoEdit2|全部 & <x>", "color|Button2|#123456", "pick|ComboBox2|9",
                       "check|CheckBox5|on", "check|CheckBox6|on", "check|CheckBox7|on",
                       "check|CheckBox8|on", "click|Button8", "pick|ComboBox4|文字列２",
                       "click|Button4", stringCopy}
        << "<font color=\"#123456\" size=\"-1\"><b><i><u><strike>全部 & <x></strike></u></i></b>"
           "</font><br>";
    // The box is ticked but Button7 is not clicked, so the tag has no <b>.
    QTest::newRow("string: ticked boxes wait for the style update")
        << QStringList{"type|MemoEdit1|p", "check|CheckBox1|on", "click|Button4", stringCopy}
        << "<font >p</font><br>";
    // The first append comes after the box is unticked but before the update, so it is still
    // italic. Only the second Button7 takes the style out, and the text already appended does not
    // change.
    QTest::newRow("string: unticked boxes take the styles out on the update")
        << QStringList{"type|MemoEdit1|q", "check|CheckBox2|on", "click|Button7",
                       "check|CheckBox2|off", "click|Button4", "click|Button7", "click|Button4",
                       stringCopy}
        << "<font ><i>q</i></font><br><font >q</font><br>";
    // The slots are appended in the order 3, 1, 2, 1, so the output follows the clicks and not the
    // slot numbers, and one slot may be used twice. Blue stays with slot 2 and bold with slot 3.
    QTest::newRow("string: append order")
        << QStringList{"type|MemoEdit1|one", "type|MemoEdit2|two", "type|MemoEdit3|three",
                       "color|Button2|#0000FF", "check|CheckBox9|on", "click|Button9",
                       "pick|ComboBox4|文字列３", "click|Button4", "pick|ComboBox4|文字列１",
                       "click|Button4", "pick|ComboBox4|文字列２", "click|Button4",
                       "pick|ComboBox4|文字列１", "click|Button4", stringCopy}
        << "<font ><b>three</b></font><br><font >one</font><br>"
           "<font color=\"#0000FF\" >two</font><br><font >one</font><br>";
    // The first tag is still in the copied text, so N3 leaves the collected output as well. The
    // new text "s" takes the old colour and size but has lost the underline.
    QTest::newRow("string: reset keeps the colour and size, not the styles")
        << QStringList{"type|MemoEdit1|r", "color|Button1|#ABCDEF", "pick|ComboBox1|24",
                       "check|CheckBox3|on", "click|Button7", "click|Button4", "menu|N3",
                       "type|MemoEdit1|s", "click|Button4", stringCopy}
        << "<font color=\"#ABCDEF\" size=\"+3\"><u>r</u></font><br>"
           "<font color=\"#ABCDEF\" size=\"+3\">s</font><br>";
    // Button6 empties the collected output: only the "b" appended after it is copied.
    QTest::newRow("string: clear")
        << QStringList{"type|MemoEdit1|a", "click|Button4", "click|Button6", "type|MemoEdit1|b",
                       "click|Button4", stringCopy}
        << "<font >b</font><br>";

    // The link page: each button copies its tag; addresses and texts go in as typed.
    const QString link = QStringLiteral("menu|N5");
    QTest::newRow("link: text link")
        << QStringList{link, "type|TextLinkEdt1|見る", "type|TextLinkEdt3|http://a.example/?q=1&r=2",
                       "click|Button12"}
        << "<a href=\"http://a.example/?q=1&r=2\">見る</a>";
    // The link text is filled in and must still be absent, because RadioButton2 makes the image
    // the content of the link.
    QTest::newRow("link: image link")
        << QStringList{link, "type|TextLinkEdt1|unused", "click|RadioButton2",
                       "type|TextLinkEdt2|pic.png", "type|TextLinkEdt3|u", "click|Button12"}
        << "<a href=\"u\"><img src=\"pic.png\"></a>";
    QTest::newRow("link: image")
        << QStringList{link, "type|ImageLinkEdt| \"<i>\" ", "click|Button13"}
        << "<img src=\" \"<i>\" \">";
    QTest::newRow("link: mail link")
        << QStringList{link, "type|MailLinkEdt1|書く", "type|MailLinkEdt2|a@b.example",
                       "click|Button14"}
        << "<a href=\"mailto:a@b.example\">書く</a>";
    // Unlike an empty slot on the string page, empty link fields still make a tag and replace the
    // clipboard marker.
    QTest::newRow("link: empty fields")
        << QStringList{link, "click|Button12"} << "<a href=\"\"></a>";

    // The complex page: the boxes choose the fields a change goes to; in copy order mode their
    // clicks give the order of the complex tag.
    const QString complex = QStringLiteral("menu|N6");
    // The texts are entered as a, b, c but the boxes are clicked as 3, 1, 2, so the copied order
    // can only come from the clicks made after CheckStart.
    QTest::newRow("complex: order of plain fields")
        << QStringList{complex, "type|moji1|a", "type|moji2|b", "type|moji3|c", "click|CheckStart",
                       "click|Box3", "click|Box1", "click|Box2", "click|Button11"}
        << "<font >c</font><font >a</font><font >b</font>";
    // Fields 1 and 6 get 255 and 16 as #FF0010, size 18 and two styles. Then only field 2 is
    // chosen: red becomes 0, green 128 is hex 80, and blue 16 is still in its box, giving #008010.
    // It has no styles because Button10 is not clicked again. The last box clicks give the order
    // 6, 2, 1.
    QTest::newRow("complex: colour, size and styles of the chosen fields")
        << QStringList{complex, "type|moji1|赤", "type|moji2|青", "type|moji6|緑",
                       "click|Box1", "click|Box6", "enter|Edit20|255", "enter|Edit22|16",
                       "pick|ComboBox5|18", "check|CheckBox19|on", "check|CheckBox22|on",
                       "click|Button10", "click|Box1", "click|Box6", "click|Box2",
                       "enter|Edit20|0", "enter|Edit21|128", "pick|ComboBox5|7", "click|Box2",
                       "click|CheckStart", "click|Box6", "click|Box2", "click|Box1",
                       "click|Button11"}
        << "<font color=\"#FF0010\" size=\"+2\"><b><strike>緑</strike></b></font>"
           "<font color=\"#008010\" size=\"-2\">青</font>"
           "<font color=\"#FF0010\" size=\"+2\"><b><strike>赤</strike></b></font>";
    // Box4 is clicked three times but gives two entries. Its second click only unticks it: that
    // adds nothing and does not take the earlier entry out, so the next tick puts the field in
    // again after field 5.
    QTest::newRow("complex: a field twice in the order")
        << QStringList{complex, "type|moji4|d", "type|moji5|e", "click|CheckStart", "click|Box4",
                       "click|Box5", "click|Box4", "click|Box4", "click|Button11"}
        << "<font >d</font><font >e</font><font >d</font>";
    // Italic and underline are set first, then underline alone. Only <u> remains, so Button10
    // replaces a field's styles and does not add to them.
    QTest::newRow("complex: styles replace the earlier ones")
        << QStringList{complex, "type|moji3|z", "click|Box3", "check|CheckBox20|on",
                       "check|CheckBox21|on", "click|Button10", "check|CheckBox20|off",
                       "click|Button10", "click|Box3", "click|CheckStart", "click|Box3",
                       "click|Button11"}
        << "<font ><u>z</u></font>";
    // Colour and size reach the field as soon as they are entered, without Button10. After the
    // reset the new text "l" still gets green 255, which is #00FF00, and size 14, which is +1.
    QTest::newRow("complex: reset keeps each field's tag attributes")
        << QStringList{complex, "type|moji2|k", "click|Box2", "enter|Edit21|255",
                       "pick|ComboBox5|14", "menu|N3", "type|moji2|l", "click|CheckStart",
                       "click|Box2", "click|Button11"}
        << "<font color=\"#00FF00\" size=\"+1\">l</font>";

    // The gradient page: the output follows the controls; the copy button copies it.
    const QString gradient = QStringLiteral("menu|ShowGradientPage");
    // Its colours between the stops follow the blending; these rows colour the stops alone.
    QTest::newRow("gradient: default stops")
        << QStringList{gradient, "type|GradText|a b", "click|GradCopy"}
        << "<font color=\"#FF0000\">a</font> <font color=\"#0000FF\">b</font>";
    // The <br> passes through uncoloured and &amp; counts as one character, so there are two
    // coloured units and each takes a stop. The size tag is outermost, then the styles, then the
    // colours.
    QTest::newRow("gradient: size, styles, chosen stops, a tag and a reference")
        << QStringList{gradient, "type|GradText|あ<br>&amp;", "color|GradStop1|#000000",
                       "color|GradStop2|#FFFFFF", "pick|GradSize|24", "check|GradBold|on",
                       "check|GradStrike|on", "click|GradCopy"}
        << "<font size=\"+3\"><b><strike><font color=\"#000000\">あ</font><br>"
           "<font color=\"#FFFFFF\">&amp;</font></strike></b></font>";
    // With blanks no longer skipped, "a b" is three characters and fits one group of 3, so a
    // single tag in the first stop's colour holds it all.
    QTest::newRow("gradient: one group, blanks coloured")
        << QStringList{gradient, "type|GradText|a b", "check|GradSkipBlanks|off",
                       "spin|GradGroup|3", "pick|GradSize|7", "check|GradItalic|on",
                       "check|GradUnderline|on", "click|GradCopy"}
        << "<font size=\"-2\"><i><u><font color=\"#FF0000\">a b</font></u></i></font>";
}

void OutputsTest::recordedOutput()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, clipboard);

    for (const QString& step : steps)
        run(step);
    // Compared once, after the last step, so only the final copy of a row counts.
    QCOMPARE(testsupport::clipboardText(), clipboard);
    // A row must also run without any message box; one that appeared would be listed here even if
    // the clipboard text were right.
    QCOMPARE(m_modals->messages, QStringList());
}

// Each page under each of the other boards, chosen in the Board menu before the page is used.
void OutputsTest::boardOutput_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("clipboard");

    struct Page {
        const char* name;
        QStringList steps;
    };
    // The order has to match Board::texts, which is read by the same index. The string page
    // appends twice with only the text changed, so each board's line separator and the kept colour
    // and size both show.
    const Page pages[] = {
        {"string",
         {"type|MemoEdit1|a", "color|Button1|#00FF7F", "pick|ComboBox1|18", "click|Button4",
          "type|MemoEdit1|b", "click|Button4", "click|Button5"}},
        {"link", {"menu|N5", "type|TextLinkEdt1|見る", "type|TextLinkEdt3|http://a.example/",
                  "click|Button12"}},
        {"complex",
         {"menu|N6", "type|moji2|k", "click|Box2", "enter|Edit21|255", "pick|ComboBox5|14",
          "click|CheckStart", "click|Box2", "click|Button11"}},
        {"gradient",
         {"menu|ShowGradientPage", "type|GradText|a b", "pick|GradSize|18",
          "check|GradBold|on", "click|GradCopy"}},
    };
    struct Board {
        const char* item;
        const char* texts[4];  // string, link, complex, gradient
    };
    // Percentages are relative to 12, the size that adds no attribute: 18 gives 150 and 14 gives
    // 117, rounded. The levels add the font tag's step to HTML's normal size 3, so 18 is 5 and 14
    // is 4. The BBCode and plain boards end a string page line with a newline, not <br>.
    const Board boards[] = {
        {"BoardSpanHtml",
         {"<span style=\"color:#00FF7F;font-size:150%\">a</span><br>"
          "<span style=\"color:#00FF7F;font-size:150%\">b</span><br>",
          "<a href=\"http://a.example/\">見る</a>",
          "<span style=\"color:#00FF00;font-size:117%\">k</span>",
          "<span style=\"font-size:150%\"><b><span style=\"color:#FF0000\">a</span> "
          "<span style=\"color:#0000FF\">b</span></b></span>"}},
        {"BoardBBCodePercent",
         {"[color=#00FF7F][size=150]a[/size][/color]\n[color=#00FF7F][size=150]b[/size][/color]\n",
          "[url=http://a.example/]見る[/url]", "[color=#00FF00][size=117]k[/size][/color]",
          "[size=150][b][color=#FF0000]a[/color] [color=#0000FF]b[/color][/b][/size]"}},
        {"BoardBBCodeLevel",
         {"[color=#00FF7F][size=5]a[/size][/color]\n[color=#00FF7F][size=5]b[/size][/color]\n",
          "[url=http://a.example/]見る[/url]", "[color=#00FF00][size=4]k[/size][/color]",
          "[size=5][b][color=#FF0000]a[/color] [color=#0000FF]b[/color][/b][/size]"}},
        {"BoardPlain", {"a\nb\n", "見る http://a.example/", "k", "a b"}},
    };
    // Four boards by four pages make 16 rows. The board's menu item is put before the page's own
    // steps, and the page name ends the row name, which boardOutput() relies on.
    for (const Board& board : boards)
        for (std::size_t page = 0; page < std::size(pages); ++page)
            QTest::addRow("%s: %s", board.item, pages[page].name)
                << QStringList{QStringLiteral("menu|") + QLatin1String(board.item)} + pages[page].steps
                << QString::fromUtf8(board.texts[page]);
}

void OutputsTest::boardOutput()
{
    // Calling the other test function works because QFETCH reads the current row by column name:
    // both data functions must keep the names "steps" and "clipboard".
    recordedOutput();
    // The output field shows what went to the clipboard, line breaks and all.
    if (QByteArray(QTest::currentDataTag()).endsWith(": string")) {
        QFETCH(QString, clipboard);
        // Edit1 belongs to the string page, so only those rows are checked. For BoardPlain it must
        // hold "a\nb\n", with the newline at the end included.
        QCOMPARE(testsupport::fieldText(m_form->findChild<QWidget*>(QStringLiteral("Edit1"))), clipboard);
    }
}

// Makes this file a test program of its own, with its own main() and QApplication.
QTEST_MAIN(OutputsTest)
#include "tst_outputs.moc"
