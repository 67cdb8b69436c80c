// The link tag page: the tags its three buttons build and copy, the choice between a link
// text and an image, and the page's controls.

#include "forms/mainwindow.h"
#include "widgets/platform.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using forms::MainWindow;
using testsupport::find;

namespace {

// Input fields of the page, in the order the test tables give their texts.
const char* const kInputs[] = {"TextLinkEdt1", "TextLinkEdt2", "TextLinkEdt3",
                               "ImageLinkEdt", "MailLinkEdt1", "MailLinkEdt2"};

// Index 1 is the link page in PageControl1. The form is shown before the switch, because focus
// checks and mouse clicks need a visible, active window.
void showLinkPage(MainWindow& form)
{
    testsupport::showAndActivate(&form);
    find<QTabWidget>(&form, "PageControl1")->setCurrentIndex(1);
}

// Looks the control up as a QAbstractButton, so the same helper clicks push buttons and radio
// buttons. A name that matches nothing fails with that name in the report, before the null pointer
// reaches mouseClick.
void click(MainWindow& form, const char* name)
{
    auto* button = find<QAbstractButton>(&form, name);
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

QString text(const MainWindow& form, const char* name)
{
    return find<QLineEdit>(&form, name)->text();
}

// Reads the field's own palette, which is where a colour change made by the form shows up.
QColor background(const MainWindow& form, const char* name)
{
    return find<QLineEdit>(&form, name)->palette().color(QPalette::Base);
}

// Asks the application for the palette it gives this widget's class, not for the palette the
// widget holds now. The result is therefore a fixed reference, even after the form has recoloured
// TextLinkEdt1 itself.
QColor systemColor(const MainWindow& form, QPalette::ColorRole role)
{
    return QApplication::palette(find<QLineEdit>(&form, "TextLinkEdt1")).color(role);
}

}  // namespace

// Each slot builds its own MainWindow, so texts and choices never carry over between rows. The
// clipboard is the one thing the rows share, and init() resets it.
class LinkPageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    // Runs before every data row. The seed differs from all expected tags, so a button that copies
    // nothing cannot pass on the text left by the row before.
    void init() { testsupport::setClipboardText(QStringLiteral("before")); }
    void tagFromFields_data();
    void tagFromFields();
    void startState();
    void radioChoiceDecidesTheContentAndKeepsTheOtherText();
    void checkedRadioButtonRunsNothing();
    void keyboardChoiceRunsTheHandlerToo_data();
    void keyboardChoiceRunsTheHandlerToo();
    void eachButtonCopiesItsOwnTag();
    void fieldTags_data();
    void fieldTags();
    void headingsLieOverTheGroups_data();
    void headingsLieOverTheGroups();
    void tabSkipsButtonsAndTheUncheckedRadio();
};

void LinkPageTest::tagFromFields_data()
{
    QTest::addColumn<QStringList>("inputs");  // texts of kInputs, in order
    QTest::addColumn<bool>("image");           // RadioButton2 chosen
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("tag");
    // Length of the tag in UTF-16 units, a second check on the expected literal. The empty text
    // link has 11 units in the opening tag and 4 in the closing one, which makes 15.
    QTest::addColumn<int>("length");

    // Six null strings, one for each entry of kInputs; a list shorter than that would leave the
    // last fields unset.
    const QStringList empty(6);
    QTest::newRow("text link, empty") << empty << false << "Button12"
                                      << R"(<a href=""></a>)" << 15;
    // The image tag replaces the link text even when its address is empty: 15 units for the link
    // and 12 for the image tag give 27.
    QTest::newRow("text link with image, empty") << empty << true << "Button12"
                                                 << R"(<a href=""><img src=""></a>)" << 27;
    QTest::newRow("image link, empty") << empty << false << "Button13"
                                       << R"(<img src="">)" << 12;
    QTest::newRow("mail link, empty") << empty << false << "Button14"
                                      << R"(<a href="mailto:"></a>)" << 22;

    // Each text is different, so a tag built from the wrong field cannot match. For the plain text
    // link, the 15 units of the empty tag plus 9 for the address and 2 for the text give 26.
    const QStringList filled{"文字", "http://x/p.gif", "http://x/", "http://x/i.png",
                             "メール", "a@x.jp"};
    QTest::newRow("text link") << filled << false << "Button12"
                               << R"(<a href="http://x/">文字</a>)" << 26;
    // Here the first text must not appear at all: 27 units for the empty form, 9 for the address
    // and 14 for the image address make 50.
    QTest::newRow("text link with image")
        << filled << true << "Button12"
        << R"(<a href="http://x/"><img src="http://x/p.gif"></a>)" << 50;
    QTest::newRow("image link") << filled << false << "Button13"
                                << R"(<img src="http://x/i.png">)" << 26;
    // The address comes from the lower field, the text from the upper one.
    QTest::newRow("mail link") << filled << false << "Button14"
                               << R"(<a href="mailto:a@x.jp">メール</a>)" << 31;

    // Blanks, quotes and angle brackets go in as typed: a quote ends the attribute early.
    const QStringList raw{" <b>x</b> ", R"(p"q)", R"( a" b )", R"(i".png)", "  ", R"(m"@x)"};
    // The blanks around the text and the address count too: 15 units for the empty tag, 6 for the
    // address and 10 for the text give 31. Trimming or escaping either one would change both the
    // tag and the length.
    QTest::newRow("text link, raw") << raw << false << "Button12"
                                    << R"(<a href=" a" b "> <b>x</b> </a>)" << 31;
    QTest::newRow("text link with image, raw")
        << raw << true << "Button12"
        << R"(<a href=" a" b "><img src="p"q"></a>)" << 36;
    QTest::newRow("image link, raw") << raw << false << "Button13"
                                     << R"(<img src="i".png">)" << 18;
    // A text of two blanks is kept as it is and not treated as empty: 22 + 4 + 2 = 28.
    QTest::newRow("mail link, raw") << raw << false << "Button14"
                                    << R"(<a href="mailto:m"@x">  </a>)" << 28;
}

void LinkPageTest::tagFromFields()
{
    QFETCH(QStringList, inputs);
    QFETCH(bool, image);
    QFETCH(QString, button);
    QFETCH(QString, tag);
    QFETCH(int, length);

    MainWindow form;
    testsupport::showAndActivate(&form);
    showLinkPage(form);
    // Fill every field while it is enabled, then make the choice.
    for (int i = 0; i < inputs.size(); ++i)
        find<QLineEdit>(&form, kInputs[i])->setText(inputs[i]);
    // Nothing is clicked for the other case, because RadioButton1 is already checked in a new
    // form, as startState() verifies.
    if (image)
        click(form, "RadioButton2");
    // The tag is made at this click, from what the fields hold now, so it has to follow both the
    // texts and the choice.
    click(form, qPrintable(button));

    QCOMPARE(testsupport::clipboardText(), tag);
    QCOMPARE(testsupport::clipboardText().size(), length);
}

// Covers the one state that no click on a radio button brings back: the link text is chosen while
// the image field is still enabled. After a real choice the unused field is disabled, as
// radioChoiceDecidesTheContentAndKeepsTheOtherText() shows.
void LinkPageTest::startState()
{
    MainWindow form;
    testsupport::showAndActivate(&form);
    showLinkPage(form);
    QVERIFY(find<QRadioButton>(&form, "RadioButton1")->isChecked());
    QVERIFY(!find<QRadioButton>(&form, "RadioButton2")->isChecked());
    // Both content fields take input; the image address only looks unavailable.
    QVERIFY(find(&form, "TextLinkEdt1")->isEnabled());
    QVERIFY(find(&form, "TextLinkEdt2")->isEnabled());
    QCOMPARE(background(form, "TextLinkEdt1"), systemColor(form, QPalette::Base));
    QCOMPARE(background(form, "TextLinkEdt2"), systemColor(form, QPalette::Button));
    // Guards the two colour checks above: under a style where both roles have the same colour they
    // would pass whatever the form did.
    QVERIFY(systemColor(form, QPalette::Base) != systemColor(form, QPalette::Button));
    for (const char* name : kInputs)
        QVERIFY2(text(form, name).isEmpty(), name);

    // Typed into the image field at start, the address is ignored: the link text is chosen.
    QTest::keyClicks(find(&form, "TextLinkEdt2"), "img.png");
    // The image address is typed first and the link text second, so the result depends on the
    // radio button and not on which field was edited last.
    QTest::keyClicks(find(&form, "TextLinkEdt1"), "go");
    click(form, "Button12");
    QCOMPARE(testsupport::clipboardText(), QStringLiteral(R"(<a href="">go</a>)"));
}

// Goes from text to image and back in one form. Each way it checks the same set: which field is
// enabled, both backgrounds, the focus, the kept text of the other field and the copied tag.
void LinkPageTest::radioChoiceDecidesTheContentAndKeepsTheOtherText()
{
    MainWindow form;
    testsupport::showAndActivate(&form);
    showLinkPage(form);
    // All three texts are typed before any choice, since a later choice disables one of the two
    // content fields.
    QTest::keyClicks(find(&form, "TextLinkEdt1"), "word");
    QTest::keyClicks(find(&form, "TextLinkEdt2"), "pic.gif");
    QTest::keyClicks(find(&form, "TextLinkEdt3"), "u");

    click(form, "RadioButton2");
    QVERIFY(!find(&form, "TextLinkEdt1")->isEnabled());
    QVERIFY(find(&form, "TextLinkEdt2")->isEnabled());
    QCOMPARE(background(form, "TextLinkEdt1"), systemColor(form, QPalette::Button));
    QCOMPARE(background(form, "TextLinkEdt2"), systemColor(form, QPalette::Base));
    QVERIFY(find(&form, "TextLinkEdt2")->hasFocus());
    // The disabled field keeps its text, which the second half needs: choosing RadioButton1 again
    // must give "word" without retyping.
    QCOMPARE(text(form, "TextLinkEdt1"), QStringLiteral("word"));
    click(form, "Button12");
    QCOMPARE(testsupport::clipboardText(), QStringLiteral(R"(<a href="u"><img src="pic.gif"></a>)"));

    click(form, "RadioButton1");
    QVERIFY(find(&form, "TextLinkEdt1")->isEnabled());
    // This differs from the start state, where the same radio button is checked but the image
    // field is enabled: the handler has now run for RadioButton1.
    QVERIFY(!find(&form, "TextLinkEdt2")->isEnabled());
    QCOMPARE(background(form, "TextLinkEdt1"), systemColor(form, QPalette::Base));
    QCOMPARE(background(form, "TextLinkEdt2"), systemColor(form, QPalette::Button));
    QVERIFY(find(&form, "TextLinkEdt1")->hasFocus());
    QCOMPARE(text(form, "TextLinkEdt2"), QStringLiteral("pic.gif"));
    click(form, "Button12");
    QCOMPARE(testsupport::clipboardText(), QStringLiteral(R"(<a href="u">word</a>)"));
}

void LinkPageTest::checkedRadioButtonRunsNothing()
{
    MainWindow form;
    testsupport::showAndActivate(&form);
    showLinkPage(form);
    // Puts the focus on a field that neither choice selects, so that a handler run by the next
    // click would be seen to move it to TextLinkEdt1.
    find(&form, "TextLinkEdt3")->setFocus();
    click(form, "RadioButton1");
    // Already checked: the image field stays enabled and the focus is not moved to a field.
    QVERIFY(find<QRadioButton>(&form, "RadioButton1")->isChecked());
    QVERIFY(find(&form, "TextLinkEdt2")->isEnabled());
    QVERIFY(!find(&form, "TextLinkEdt1")->hasFocus());

    click(form, "RadioButton2");
    // The second click meets a button that is already checked and must leave the image choice as
    // the first one made it, not switch it back.
    click(form, "RadioButton2");
    QVERIFY(!find(&form, "TextLinkEdt1")->isEnabled());
    QVERIFY(find(&form, "TextLinkEdt2")->isEnabled());
}

void LinkPageTest::keyboardChoiceRunsTheHandlerToo_data()
{
    QTest::addColumn<bool>("fromImage");  // RadioButton2 chosen before the key
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("other");
    // The number focusedFieldNumber() must report after the key: 6 for TextLinkEdt2 and 5 for
    // TextLinkEdt1, the same numbers that fieldTags_data() lists.
    QTest::addColumn<int>("focusedTag");
    QTest::newRow("down to the image") << false << int(Qt::Key_Down) << "TextLinkEdt2" << "TextLinkEdt1" << 6;
    QTest::newRow("right to the image") << false << int(Qt::Key_Right) << "TextLinkEdt2" << "TextLinkEdt1" << 6;
    QTest::newRow("up to the text") << true << int(Qt::Key_Up) << "TextLinkEdt1" << "TextLinkEdt2" << 5;
    // With two buttons in the group, Down on the last one goes round to the first, so it ends
    // where Up does.
    QTest::newRow("down wraps to the text") << true << int(Qt::Key_Down) << "TextLinkEdt1" << "TextLinkEdt2" << 5;
}

void LinkPageTest::keyboardChoiceRunsTheHandlerToo()
{
    QFETCH(bool, fromImage);
    QFETCH(int, key);
    QFETCH(QString, chosen);
    QFETCH(QString, other);
    QFETCH(int, focusedTag);
    MainWindow form;
    testsupport::showAndActivate(&form);
    showLinkPage(form);
    if (fromImage)
        click(form, "RadioButton2");
    auto* radio = find<QRadioButton>(&form, fromImage ? "RadioButton2" : "RadioButton1");
    // Arrow keys act on the focused radio button. A click on RadioButton2 has moved the focus into
    // its field, so it must be brought back here before the key is sent.
    radio->setFocus();
    QTest::keyClick(radio, Qt::Key(key));

    // The other button is chosen and its field takes the focus, so the Edit menu acts on it.
    QVERIFY(!radio->isChecked());
    QVERIFY(form.findChild<QWidget*>(chosen)->isEnabled());
    QVERIFY(!form.findChild<QWidget*>(other)->isEnabled());
    QVERIFY(form.findChild<QWidget*>(chosen)->hasFocus());
    QCOMPARE(form.focusedFieldNumber(), focusedTag);
}

void LinkPageTest::eachButtonCopiesItsOwnTag()
{
    MainWindow form;
    testsupport::showAndActivate(&form);
    showLinkPage(form);
    QTest::keyClicks(find(&form, "TextLinkEdt1"), "t");
    QTest::keyClicks(find(&form, "ImageLinkEdt"), "i");
    // MailLinkEdt1 stays empty, so the mail tag is expected with an address and no text between
    // its tags.
    QTest::keyClicks(find(&form, "MailLinkEdt2"), "m");
    // Each button copies its own tag, made from its own fields.
    click(form, "Button12");
    QCOMPARE(testsupport::clipboardText(), QStringLiteral(R"(<a href="">t</a>)"));
    click(form, "Button13");
    QCOMPARE(testsupport::clipboardText(), QStringLiteral(R"(<img src="i">)"));
    click(form, "Button14");
    QCOMPARE(testsupport::clipboardText(), QStringLiteral(R"(<a href="mailto:m"></a>)"));
    // The new character goes in after the "i" already typed. Copying again must give "i2", which
    // shows that the tag is rebuilt at each click and not kept from the first one.
    QTest::keyClicks(find(&form, "ImageLinkEdt"), "2");
    click(form, "Button13");
    QCOMPARE(testsupport::clipboardText(), QStringLiteral(R"(<img src="i2">)"));
}

void LinkPageTest::fieldTags_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("tag");
    // The six input fields are numbered 5 to 10 in the order of kInputs. Button14 has a number of
    // its own although it takes no text, and 0 stands for the controls without one.
    const std::pair<const char*, int> rows[] = {
        {"TextLinkEdt1", 5}, {"TextLinkEdt2", 6}, {"TextLinkEdt3", 7}, {"ImageLinkEdt", 8},
        {"MailLinkEdt1", 9}, {"MailLinkEdt2", 10}, {"Button14", 3},
        {"Button12", 0}, {"Button13", 0}, {"RadioButton1", 0},
    };
    for (const auto& [name, tag] : rows)
        QTest::newRow(name) << QString::fromLatin1(name) << tag;
}

void LinkPageTest::fieldTags()
{
    QFETCH(QString, name);
    QFETCH(int, tag);
    MainWindow form;
    testsupport::showAndActivate(&form);
    auto* control = form.findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    // Ties each control to the link page, so a control of the same name on another page would not
    // satisfy the row.
    QVERIFY(find(&form, "TabSheet2")->isAncestorOf(control));
    QCOMPARE(widgets::fieldNumberOf(control), tag);
    // QLineEdit cuts its text at 32767 characters by default. The bound is far above that, so it
    // fails if the form stops raising the limit and long texts would be cut.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        QVERIFY(edit->maxLength() > 1'000'000);
}

void LinkPageTest::headingsLieOverTheGroups_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<QString>("caption");
    // The leading blanks belong to the caption and are compared exactly, so they differ from row
    // to row and must not be tidied.
    QTest::newRow("text link") << "Panel13" << "TextLinkPanel" << "Image1" << QSize(18, 22)
                               << "    ページにとぶリンク";
    QTest::newRow("image link") << "Panel14" << "ImageLinkPanel" << "Image2" << QSize(30, 31)
                                << "         画像を表示するリンク";
    QTest::newRow("mail link") << "Panel15" << "MailLinkPanel" << "Image3" << QSize(26, 22)
                               << "      メーラーが開くリンク";
}

void LinkPageTest::headingsLieOverTheGroups()
{
    QFETCH(QString, heading);
    QFETCH(QString, group);
    QFETCH(QString, image);
    QFETCH(QSize, pictureSize);
    QFETCH(QString, caption);
    MainWindow form;
    testsupport::showAndActivate(&form);
    showLinkPage(form);
    auto* page = find(&form, "TabSheet2");
    auto* head = form.findChild<QLabel*>(heading);
    auto* body = form.findChild<QWidget*>(group);
    QVERIFY(head && body);
    QCOMPARE(head->text(), caption);

    // The heading covers the group's upper edge: there the heading is what the user sees.
    const QRect overlap = head->geometry() & body->geometry();
    // Both rectangles are in the page's coordinates, as the two widgets lie side by side on it.
    // Without an overlap, the point probed next would say nothing about which one is on top.
    QVERIFY(!overlap.isEmpty());
    // childAt returns the innermost visible child, so a point over the picture would give the
    // picture's label and not the heading. Four pixels in from the right edge stays clear of it.
    QWidget* shown = page->childAt(QPoint(head->geometry().right() - 4, overlap.center().y()));
    QCOMPARE(shown, head);

    // The picture is built in, unscaled, at the heading's left.
    auto* picture = form.findChild<QLabel*>(image);
    QVERIFY(picture && picture->parentWidget() == head);
    QVERIFY(picture->isVisible());
    // Compares the pixmap's own pixels; together with the check on scaled contents this shows the
    // picture is neither resized when loaded nor stretched when drawn.
    QCOMPARE(picture->pixmap().size(), pictureSize);
    QVERIFY(!picture->hasScaledContents());
    QVERIFY(!picture->pixmap().hasAlphaChannel());
}

void LinkPageTest::tabSkipsButtonsAndTheUncheckedRadio()
{
    MainWindow form;
    testsupport::showAndActivate(&form);
    showLinkPage(form);
    find(&form, "TextLinkEdt1")->setFocus();
    // The order in which Tab must stop. Button12 to Button14 and RadioButton2 are missing on
    // purpose, and TextLinkEdt2 is included because it is still enabled in a new form.
    const char* expected[] = {"TextLinkEdt2", "TextLinkEdt3", "RadioButton1",
                              "ImageLinkEdt", "MailLinkEdt1", "MailLinkEdt2"};
    for (const char* name : expected) {
        // The focused widget is asked for again in each round, since every Tab has to go to the
        // control the previous one reached.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
    }
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(LinkPageTest)
#include "tst_linkpage.moc"
