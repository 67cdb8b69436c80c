// A long random walk through the main window. A seeded generator draws every kind of input the
// window takes: clicks with the left and the right button, bar moves, picks from the combo
// lists, typing and pasting into every editable field (through the keys or the input method),
// keys sent to whatever has the focus, every menu command, page switches (the gradient page
// among them), the help windows, the preview window shown, hidden, closed, moved and resized,
// and exports to a temporary folder. The same generator answers every modal dialog and message
// box. After every event the window is checked against rules that a fault would break, and no
// text may change that the event could not have changed: the gradient page's output is the
// gradient rule applied to its controls, and the preview's counters tell the size of what the
// export would write. Each seed ends with the settings written and a fresh main window started
// on them, which must show what was kept. A failure names the seed and the event, with the events
// just before it; `tst_soak soak:"seed 11"` replays one seed (QUORREL_SOAK_EVENTS shortens or lengthens it,
// QUORREL_SOAK_SEEDS names other seeds). Besides the fixed seeds every run walks new ones, drawn
// afresh and printed at the start, so that each `make test` goes where none went before.

#include "forms/complexpage.h"
#include "forms/post/composepage.h"
#include "forms/gradientpage.h"
#include "settings/keptsettings.h"
#include "forms/mainwindow.h"
#include "forms/previewwindow.h"
#include "forms/stringpage.h"
#include "forms/usagewindow.h"
#include "forms/versionwindow.h"
#include "widgets/buttons.h"
#include "text/clusters.h"
#include "text/cp932.h"
#include "text/encoder.h"
#include "tags/board.h"
#include "widgets/platform.h"
#include "widgets/textarea.h"
#include "tags/gradient.h"
#include "testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <deque>
#include <functional>
#include <iconv.h>
#include <optional>
#include <random>
#include <tuple>
#include <vector>

using forms::ComplexPage;
using forms::GradientPage;
using forms::MainWindow;
using forms::PreviewWindow;
using forms::StringPage;
using forms::UsageWindow;
using forms::VersionWindow;

namespace {

// The seeds the normal build walks in every run, each as far as it goes. A seed that once found
// a fault stays here, walked at least to its event.
struct FixedSeed {
    quint32 seed;
    int events;
};
constexpr FixedSeed kSeeds[] = {
    {11, 5'000}, {2024, 5'000}, {31337, 5'000}, {777001, 5'000},
    {700004, 5'000},   // event 3071: the focus left on a field of a page no longer shown
    {700005, 13'500},  // event 13434: the preview window taller than it was made
};
// `make test` walks 100,000 events in all, most of them in its normal build: under the
// sanitizers an event takes several times as long, and that build walks new seeds only. New
// seeds of kEventsPerNewSeed walk what the fixed ones leave of a build's share.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kWalkFixedSeeds = false;
constexpr int kEventsPerBuild = 15'000;
#else
constexpr bool kWalkFixedSeeds = true;
constexpr int kEventsPerBuild = 85'000;
#endif
constexpr int kEventsPerNewSeed = 5'000;

// ---- What the generator draws from

// Texts a user types or pastes: ASCII, Japanese, emoji, the characters HTML cares about.
const QStringList kTexts = {
    QStringLiteral("abc"),       QStringLiteral("Hello, BBS"), QStringLiteral("あいう"),
    QStringLiteral("漢字テスト"), QStringLiteral("ｱｲｳｴｵ"),     QStringLiteral("😀"),
    QStringLiteral("👍🏽ok"),     QStringLiteral("<>&\""),     QStringLiteral("<b>x</b>"),
    QStringLiteral(" "),         QStringLiteral("a b"),        QStringLiteral("日本語<br>"),
    QStringLiteral("①１２"),     QStringLiteral("é"),          QStringLiteral("x"),
};

// Texts for the number fields and the size combos: good ones and every kind of bad one.
const QStringList kNumbers = {
    QString(),           QStringLiteral(" "),          QStringLiteral("abc"),
    QStringLiteral("１２"), QStringLiteral("+5"),         QStringLiteral("-7"),
    QStringLiteral("2147483648"), QStringLiteral("99999999999999999999"),
    QStringLiteral("0x10"), QStringLiteral("12 "),       QStringLiteral("0"),
    QStringLiteral("7"),   QStringLiteral("9"),          QStringLiteral("12"),
    QStringLiteral("14"),  QStringLiteral("18"),         QStringLiteral("24"),
    QStringLiteral("36"),  QStringLiteral("20"),         QStringLiteral("128"),
    QStringLiteral("255"), QStringLiteral("300"),        QStringLiteral("-2147483648"),
};

// Texts for the gradient page besides those above: character references, a lone "<" or "&",
// tags, emoji sequences, flags, combining marks, blanks of every kind. A character that no
// key types (a joiner, a tab) comes through the input method or a paste.
const QStringList kGradientTexts = {
    QStringLiteral("&hearts;"),   QStringLiteral("&#12354;"),  QStringLiteral("&#x1F600;"),
    QStringLiteral("a & b"),      QStringLiteral("x < y"),     QStringLiteral("<"),
    QStringLiteral("&"),          QStringLiteral("&amp"),      QStringLiteral("<br>"),
    QStringLiteral("<i>斜</i>"),  QStringLiteral("👨\u200D👩\u200D👧"), QStringLiteral("🇯🇵🇺🇸"),
    QStringLiteral("😀🇯🇵"),      QStringLiteral("👍🏽"),      QStringLiteral("か\u3099き\u309A"),
    QStringLiteral("e\u0301"),    QStringLiteral("\u3000"),    QStringLiteral("あ い"),
    QStringLiteral("☺\uFE0F"),    QStringLiteral("a\tb"),      QStringLiteral("虹色の文字"),
};

// Names a user gives a gradient preset: new ones, one again with blanks around it, built-in
// ones, blank ones, one with a control character, the longest and one too long.
const QStringList kPresetNames = {
    QStringLiteral("私の色"), QStringLiteral("私の色 "), QStringLiteral("Preset 1"),
    QStringLiteral("😀の色"), QStringLiteral("虹"),      QStringLiteral(" 海 "),
    QString(),               QStringLiteral("   "),    QStringLiteral("a\tb"),
    QString(100, u'y'),      QString(101, u'x'),
};

// Limits a user types into the preview window: good ones, the ends, and bad ones.
const QStringList kLimitTexts = {
    QStringLiteral("0"),   QStringLiteral("1"),      QStringLiteral("5"),
    QStringLiteral("32"),  QStringLiteral("100"),    QStringLiteral("2048"),
    QStringLiteral("100000"), QStringLiteral("999999"), QStringLiteral("abc"),
    QStringLiteral("-1"),  QString(),
};

const std::vector<std::uint32_t> kStartStops = {0xFF0000, 0x0000FF};
const std::vector<std::uint32_t> kRainbow = {0xFF0000, 0xFF7F00, 0xFFFF00, 0x00FF00,
                                             0x0000FF, 0x4B0082, 0x8B00FF};

const QStringList kChooserTexts = {
    QStringLiteral("文字列１"), QStringLiteral("文字列２"), QStringLiteral("文字列３"),
    QStringLiteral("文字列4"),  QString(),                 QStringLiteral("x"),
};

// Keys sent to whatever has the focus.
struct KeyStroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};
const KeyStroke kKeys[] = {
    {Qt::Key_Return, {}, "Enter"},
    {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
    {Qt::Key_Escape, {}, "Esc"},
    {Qt::Key_Space, {}, "Space"},
    {Qt::Key_Delete, {}, "Delete"},
    {Qt::Key_Backspace, {}, "Backspace"},
    {Qt::Key_Left, {}, "Left"},
    {Qt::Key_Right, {}, "Right"},
    {Qt::Key_Up, {}, "Up"},
    {Qt::Key_Down, {}, "Down"},
    {Qt::Key_Home, {}, "Home"},
    {Qt::Key_End, {}, "End"},
    {Qt::Key_PageUp, {}, "PageUp"},
    {Qt::Key_PageDown, {}, "PageDown"},
    {Qt::Key_Tab, {}, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
    {Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert"},
    {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
    {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
    {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
    {Qt::Key_Tab, Qt::ControlModifier, "Ctrl+Tab"},
};

// The controls a user can reach on each page. The buttons that make a tag, and the selector
// boxes on the complex page, come more than once: that is where the pages do their work.
const QStringList kPageControls[5] = {
    {"MemoEdit1", "MemoEdit2", "MemoEdit3", "Edit1", "Button1", "Button2", "Button3", "Button4",
     "Button4", "Button4", "Button4", "Button5", "Button5", "Button6", "Button7", "Button8",
     "Button9", "ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "CheckBox1", "CheckBox2",
     "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6", "CheckBox7", "CheckBox8", "CheckBox9",
     "CheckBox10", "CheckBox11", "CheckBox12"},
    {"RadioButton1", "RadioButton2", "TextLinkEdt1", "TextLinkEdt2", "TextLinkEdt3",
     "ImageLinkEdt", "MailLinkEdt1", "MailLinkEdt2", "Button12", "Button13", "Button14"},
    {"moji1", "moji2", "moji3", "moji4", "moji5", "moji6", "Box1", "Box2", "Box3", "Box4", "Box5",
     "Box6", "Box1", "Box2", "Box3", "Box4", "Box5", "Box6", "CheckStart", "CheckStart",
     "CheckStatus", "TrackBar1", "TrackBar2", "TrackBar3", "Edit20", "Edit21", "Edit22",
     "CheckBox19", "CheckBox20", "CheckBox21", "CheckBox22", "Button10", "Button10", "ComboBox5",
     "Button11", "Button11", "Button11", "Button11", "Button11", "Button11", "Button11",
     "Button11", "Memo1"},
    {"GradText", "GradText", "GradStop1", "GradStop2", "GradStop3", "GradStop4", "GradStop5",
     "GradStop6", "GradStop7", "GradStop8", "GradStop1", "GradStop2", "GradAddStop",
     "GradAddStop", "GradRemoveStop", "GradPreset", "GradPreset", "GradSavePreset",
     "GradSavePreset", "GradDeletePreset", "GradSize", "GradBold", "GradItalic",
     "GradUnderline", "GradStrike", "GradSkipBlanks", "GradGroup", "GradGroup", "GradBudget",
     "GradFit", "GradFit", "GradFit", "GradOutput", "GradCopy", "GradCopy"},
    {"ComposeEdit", "ComposeEdit", "ComposeEdit", "ComposeSize", "ComposeBold", "ComposeItalic",
     "ComposeUnderline", "ComposeStrike", "ComposePlainText", "ComposeSource", "ComposeSourceEdit",
     "ComposeCopy", "ComposeCopy", "ComposeQuote", "ComposeCode", "ComposeBulletList",
     "ComposeNumberList", "ComposeAlign", "ComposeRule"},
};
const QStringList kCombos[5] = {
    {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"}, {}, {"ComboBox5"},
    {"GradSize", "GradPreset"}, {"ComposeSize", "ComposeAlign"}};

// The eighteen numbered text fields, by Tag.
const QStringList kTagged = {
    QString(),      "MemoEdit1",    "MemoEdit2",    "MemoEdit3",    "Edit1",        "TextLinkEdt1",
    "TextLinkEdt2", "TextLinkEdt3", "ImageLinkEdt", "MailLinkEdt1", "MailLinkEdt2", "moji1",
    "moji2",        "moji3",        "moji4",        "moji5",        "moji6",        "Memo1",
    "GradText",     "ComposeEdit",  "ComposeSourceEdit"};

// Every text the window holds that an event could wrongly change: the user's fields, the
// combos, the order, and the parts of each string slot's and complex field's tag as the pages'
// values give them (see Walk::tagPart); on the gradient page also its stops ("GradStops"), its
// check boxes and its numbers.
const QStringList kTracked = {
    "MemoEdit1", "MemoEdit2", "MemoEdit3", "Edit1", "ComboBox1", "ComboBox2", "ComboBox3",
    "ComboBox4", "slot1.colour", "slot2.colour", "slot3.colour", "slot1.size", "slot1.open", "slot1.close", "slot2.size", "slot2.open", "slot2.close",
    "slot3.size", "slot3.open", "slot3.close", "TextLinkEdt1", "TextLinkEdt2", "TextLinkEdt3", "ImageLinkEdt",
    "MailLinkEdt1", "MailLinkEdt2", "moji1",
    "moji2", "moji3", "moji4", "moji5", "moji6", "CheckStatus", "Edit20", "Edit21", "Edit22",
    "ComboBox5", "Memo1", "field1.colour", "field2.colour", "field3.colour", "field4.colour", "field5.colour",
    "field6.colour", "field1.size", "field2.size", "field3.size", "field4.size", "field5.size", "field6.size",
    "field1.open", "field2.open", "field3.open", "field4.open", "field5.open", "field6.open",
    "field1.close", "field2.close", "field3.close", "field4.close", "field5.close", "field6.close",
    "GradText", "GradStops", "GradPreset", "GradSize",
    "GradBold", "GradItalic", "GradUnderline", "GradStrike", "GradSkipBlanks", "GradGroup",
    "GradBudget", "GradOutput"};

// What activating a control (a click, or Space or Enter on it) may change besides itself. The
// attribute controls of the complex page change the fields of the checked boxes (see
// addActivation).
const QHash<QString, QStringList> kEffects = {
    {"Button1", {"slot1.colour"}},
    {"Button2", {"slot2.colour"}},
    {"Button3", {"slot3.colour"}},
    {"Button7", {"slot1.open", "slot1.close"}},
    {"Button8", {"slot2.open", "slot2.close"}},
    {"Button9", {"slot3.open", "slot3.close"}},
    {"Button4", {"Edit1"}},
    {"Button6", {"Edit1"}},
    {"ComboBox1", {"ComboBox1", "slot1.size"}},
    {"ComboBox2", {"ComboBox2", "slot2.size"}},
    {"ComboBox3", {"ComboBox3", "slot3.size"}},
    {"ComboBox4", {"ComboBox4"}},
    {"CheckStart", {"CheckStatus"}},
    {"Box1", {"CheckStatus"}},
    {"Box2", {"CheckStatus"}},
    {"Box3", {"CheckStatus"}},
    {"Box4", {"CheckStatus"}},
    {"Box5", {"CheckStatus"}},
    {"Box6", {"CheckStatus"}},
    {"GradText", {"GradOutput"}},
    {"GradStop1", {"GradStops", "GradOutput"}},
    {"GradStop2", {"GradStops", "GradOutput"}},
    {"GradStop3", {"GradStops", "GradOutput"}},
    {"GradStop4", {"GradStops", "GradOutput"}},
    {"GradStop5", {"GradStops", "GradOutput"}},
    {"GradStop6", {"GradStops", "GradOutput"}},
    {"GradStop7", {"GradStops", "GradOutput"}},
    {"GradStop8", {"GradStops", "GradOutput"}},
    {"GradAddStop", {"GradStops", "GradOutput"}},
    {"GradRemoveStop", {"GradStops", "GradOutput"}},
    {"GradPreset", {"GradStops", "GradOutput"}},
    {"GradSavePreset", {"GradPreset"}},
    {"GradDeletePreset", {"GradPreset"}},
    {"GradSize", {"GradOutput"}},
    {"GradBold", {"GradOutput"}},
    {"GradItalic", {"GradOutput"}},
    {"GradUnderline", {"GradOutput"}},
    {"GradStrike", {"GradOutput"}},
    {"GradSkipBlanks", {"GradOutput"}},
    {"GradGroup", {"GradOutput"}},
    {"GradFit", {"GradGroup", "GradOutput"}},
    {"GradBlend", {"GradOutput"}},
};

// What the reset of each page may change. The gradient page keeps its budget.
const QStringList kResetFields[5] = {
    {"MemoEdit1", "MemoEdit2", "MemoEdit3", "ComboBox1", "ComboBox2", "ComboBox3", "slot1.open",
     "slot2.open", "slot1.close", "slot2.close", "slot3.open", "slot3.close"},
    {"TextLinkEdt1", "TextLinkEdt2", "TextLinkEdt3", "ImageLinkEdt", "MailLinkEdt1",
     "MailLinkEdt2"},
    {"moji1", "moji2", "moji3", "moji4", "moji5", "moji6", "Edit20", "Edit21", "Edit22",
     "ComboBox5", "CheckStatus"},
    {"GradText", "GradStops", "GradPreset", "GradSize", "GradBold", "GradItalic",
     "GradUnderline", "GradStrike", "GradSkipBlanks", "GradGroup", "GradOutput"},
    {"ComposeEdit", "ComposeSourceEdit"},
};

const QString kStartCaption = QStringLiteral("ｺﾋﾟｰ順指定開始");
const QString kClearCaption = QStringLiteral("ｺﾋﾟｰ順指定ｸﾘｱ");
const QString kStartHint = QStringLiteral("ココを押してからﾁｪｯｸﾎﾞｯｸｽをｺﾋﾟｰ順に押してください。");
const QString kResetHint = QStringLiteral("ココを押してからﾁｪｯｸﾎﾞｯｸｽをｺﾋﾟｰ順に押してください");
const QString kClearHint = QStringLiteral("コピー順を一旦クリアします。");
const QString kChooseMessage = QStringLiteral("左のプルダウンメニューから\n項目を指定してください。");
// How the default board counts a post; the walk visits the other boards only for an event.
const text::ByteForm kDefaultForm = text::postedForm(tags::builtInBoards()[0]);
const char* const kBoardItems[] = {"BoardFontHtml", "BoardSpanHtml", "BoardBBCodePercent",
                                   "BoardBBCodeLevel", "BoardPlain", "BoardPhpBB",
                                   "BoardMyBB", "BoardSMF"};

const QString kOrderMessage = QStringLiteral("コピー順を指定してください。");
const QString kStreamMessage = QStringLiteral("ストリームへの書き込みエラー.");
const QString kPresetNameMessage = QStringLiteral("プリセットの名前を入れてください。");
const QString kPresetsFullMessage = QStringLiteral("これ以上プリセットを保存できません。");
const QRegularExpression kBuiltInPresetMessage(
    QStringLiteral("^「(.*)」は組み込みのプリセットです。別の名前を付けてください。$"),
    QRegularExpression::DotMatchesEverythingOption);
const QRegularExpression kReplacePresetQuestion(
    QStringLiteral("^プリセット「(.*)」はもうあります。置き換えますか？$"),
    QRegularExpression::DotMatchesEverythingOption);
const QRegularExpression kDeletePresetQuestion(QStringLiteral("^プリセット「(.*)」を削除しますか？$"),
                                               QRegularExpression::DotMatchesEverythingOption);
const QRegularExpression kFitMessage(QStringLiteral("^(\\d+) バイトに収まりません（最小 (\\d+) バイト）$"));

// ---- The tag forms, spelled out here independently of the program

const QStringList kSizeForms = {">",          "size=\"-2\">", "size=\"-1\">", "size=\"+1\">",
                                "size=\"+2\">", "size=\"+3\">", "size=\"+4\">"};

QString placeForm(const QRect& place)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
}

// A window on a screen opens again where it stood (geometry: its place without the frame),
// only QWidget::restoreGeometry may move one that stood within a title bar's height of the
// screen's top down by no more than that: it leaves room for the title bar, which a window
// manager's frame gives anyway. Empty when it does, else where it opened instead.
QString opensAgainAsItStood(const QWidget* window, const QRect& geometry)
{
    const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    const int lowestTop = window->screen()->availableGeometry().top() + titleBar;
    const QRect opened = window->geometry();
    const bool movedDown = geometry.top() < lowestTop && opened.top() > geometry.top() &&
                           opened.top() <= lowestTop;
    if (opened == geometry ||
        (movedDown && opened.translated(0, geometry.top() - opened.top()) == geometry))
        return {};
    return QStringLiteral(" (at %1, not %2)").arg(placeForm(opened), placeForm(geometry));
}

QString sizeForm(int points)
{
    switch (points) {
    case 7: return QStringLiteral("size=\"-2\">");
    case 9: return QStringLiteral("size=\"-1\">");
    case 14: return QStringLiteral("size=\"+1\">");
    case 18: return QStringLiteral("size=\"+2\">");
    case 24: return QStringLiteral("size=\"+3\">");
    case 36: return QStringLiteral("size=\"+4\">");
    default: return QStringLiteral(">");
    }
}

// Every open-style text with its close-style text, joined by "|".
QSet<QString> styleForms()
{
    const char* open[] = {"<b>", "<i>", "<u>", "<strike>"};
    const char* close[] = {"</b>", "</i>", "</u>", "</strike>"};
    QSet<QString> forms;
    for (int mask = 0; mask < 16; ++mask) {
        QString o, c;
        for (int i = 0; i < 4; ++i)
            if (mask & (1 << i)) {
                o += QLatin1String(open[i]);
                c.prepend(QLatin1String(close[i]));
            }
        forms.insert(o + '|' + c);
    }
    return forms;
}

bool isColorForm(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^color=\"#[0-9A-F]{6}\" $"));
    return form.match(text).hasMatch();
}

QString colorForm(const QColor& color)
{
    return QString::asprintf("color=\"#%02X%02X%02X\" ", color.red(), color.green(), color.blue());
}

// The bytes the export writes for a text on a CP932 board: what CP932 holds as iconv writes it,
// any other character as a hexadecimal character reference. Compared as bytes, a reference the
// user typed and one the export wrote for a character stay apart.
std::optional<QByteArray> cp932Export(const QString& text)
{
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    QByteArray utf8 = text.toUtf8();
    QByteArray written;
    char* in = utf8.data();
    std::size_t inLeft = std::size_t(utf8.size());
    while (inLeft > 0) {
        std::string out(inLeft * 2 + 4, '\0');
        char* dest = out.data();
        std::size_t destLeft = out.size();
        const std::size_t result = iconv(cd, &in, &inLeft, &dest, &destLeft);
        written.append(out.data(), qsizetype(out.size() - destLeft));
        if (result != std::size_t(-1))
            break;
        if (errno != EILSEQ) {
            iconv_close(cd);
            return std::nullopt;
        }
        // The character CP932 lacks: its UTF-8 length from its first byte.
        const auto lead = static_cast<unsigned char>(*in);
        const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const char32_t code = QString::fromUtf8(in, qsizetype(std::min(length, inLeft))).toUcs4().value(0);
        written += "&#x" + QByteArray::number(uint(code), 16).toUpper() + ';';
        in += std::min(length, inLeft);
        inLeft -= std::min(length, inLeft);
    }
    iconv_close(cd);
    return written;
}

QString textOf(const QObject* control)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(control))
        return memo->toPlainText();
    if (auto* rich = qobject_cast<const QTextEdit*>(control))
        return rich->toPlainText().remove(QChar::ObjectReplacementCharacter);
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (auto* spin = qobject_cast<const QSpinBox*>(control))
        return QString::number(spin->value());
    if (auto* box = qobject_cast<const QCheckBox*>(control))
        return box->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    return QString();
}

QString stopsText(const std::vector<std::uint32_t>& stops)
{
    QStringList colors;
    for (std::uint32_t stop : stops)
        colors << QString::asprintf("%06X", stop);
    return colors.join(QLatin1Char(' '));
}

// The size a size combo's text asks for: an optional sign and decimal digits within 32 bits.
std::optional<int> sizeOf(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+$"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// A name the presets take: 1 to 100 characters, not blank, no control characters.
bool isPresetName(const QString& name)
{
    if (name.isEmpty() || name.size() > 100 || name.trimmed().isEmpty())
        return false;
    return std::none_of(name.begin(), name.end(),
                        [](QChar c) { return c.category() == QChar::Other_Control; });
}

qsizetype codePoints(const QString& text)
{
    qsizetype count = 0;
    for (qsizetype at = 0; at < text.size(); ++at, ++count)
        if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
            ++at;
    return count;
}

// Lines as a board counts them: none in an empty text; a line break is LF, CR LF or CR.
qsizetype linesOf(const QString& text)
{
    if (text.isEmpty())
        return 0;
    qsizetype breaks = 0;
    for (qsizetype at = 0; at < text.size(); ++at)
        if (text[at] == u'\r' || (text[at] == u'\n' && (at == 0 || text[at - 1] != u'\r')))
            ++breaks;
    return breaks + 1;
}

// A character no key types (a joiner, a control character): it comes through the input method.
bool needsInputMethod(const QString& text)
{
    const QList<uint> codes = text.toUcs4();
    return std::any_of(codes.begin(), codes.end(), [](uint code) { return !QChar::isPrint(code); });
}

bool isReddish(const QColor& color)
{
    return color.red() >= 0xC0 && color.green() < 0x40 && color.blue() < 0x40;
}

QString shorten(QString text)
{
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return text.size() > 40 ? text.left(37) + QStringLiteral("...(%1)").arg(text.size()) : text;
}

// Receives the addresses the program asks the desktop to open, so that no browser starts.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    int opened = 0;

public slots:
    void open(const QUrl&) { ++opened; }
};

// Collects Qt's warnings so that an event that provokes one fails.
QStringList* g_warnings = nullptr;
QtMessageHandler g_previousHandler = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The offscreen platform says so when a popup asks it to raise a window or grab the
    // keyboard; that is the test's platform, not the program.
    const bool platformLimit = message.startsWith(QLatin1String("This plugin does not support"));
    if (platformLimit)
        return;
    if (g_warnings && (type == QtWarningMsg || type == QtCriticalMsg))
        g_warnings->append(message);
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

}  // namespace

// ---- One walk: a window, a generator, and the checks

class Walk {
public:
    Walk(quint32 seed, const QString& folder);
    ~Walk();
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    // Runs the events; returns the first failure, empty when none.
    QString run(int events);

    int checks = 0;
    int dialogsAnswered = 0;
    int messagesShown = 0;
    int exports = 0;
    int exportFaults = 0;
    QHash<QString, int> kinds;
    QHash<QString, int> outcomes;  // what the events achieved

private:
    // What an event may do, and what it must have done.
    struct Expect {
        QSet<QString> mayChange;
        bool conversion = false;    // "'...' は整数ではありません"
        bool chooseMessage = false;  // Button4
        bool orderMessage = false;   // Button11
        bool colorDialog = false;
        bool fileDialog = false;
        bool versionDialog = false;
        bool presetDialog = false;    // GradSavePreset: a name, then its messages and question
        bool quoteDialog = false;     // ComposeQuote: the quoted name
        bool deleteQuestion = false;  // GradDeletePreset
        bool fitMessage = false;      // GradFit: "... バイトに収まりません ..."
        std::function<void()> after;
    };

    // What the gradient rule is given, as the controls show it.
    struct GradientState {
        QString text;
        std::vector<std::uint32_t> stops;
        int size = 12;
        bool looks[5] = {};  // bold, italic, underline, strike, blanks skipped
        int group = 1;
        int blend = 0;  // GradBlend's index: RGB, OKLab, OKLCH
        bool operator==(const GradientState&) const = default;
    };
    // What a preview counter tells of a text.
    struct Figures {
        qsizetype characters = 0;
        std::size_t bytes = 0;
        qsizetype lines = 0;
        QList<std::pair<QString, QString>> unmappable;
    };

    template <class T = QWidget>
    T* w(const QString& name) const
    {
        T* widget = m_form->findChild<T*>(name);
        Q_ASSERT_X(widget, "soak", qPrintable(name));
        return widget;
    }
    QLineEdit* edit(const QString& name) const { return w<QLineEdit>(name); }
    // The string page's output tag, exact while appends wait for their layout.
    QString outputTag() const { return widgets::exactText(w<QPlainTextEdit>("Edit1")); }

    struct Styles {
        QString open;
        QString close;
        bool chosen[4] = {};  // bold, italic, underline, strike
    };
    Styles stylesOf(const QStringList& boxes) const;
    void checkStyles(const QString& text, const QString& open, const QString& close,
                     const Styles& styles);

    quint32 below(quint32 n) { return n ? m_random() % n : 0; }
    bool chance(int percent) { return int(below(100)) < percent; }
    template <class List>
    auto pick(const List& list) { return list.at(below(quint32(list.size()))); }
    QString randomText();
    QString longText();
    QString gradientText(bool pasted = false);

    void check(bool ok, const QString& what);
    int page() const;
    QString pickControl();
    bool mainActive() const { return QApplication::activeWindow() == m_form; }
    void activateMain();
    QString nameOf(const QWidget* widget) const;
    void addActivation(const QString& name, Expect& e) const;
    QList<int> checkedBoxes() const;
    void addKeyEffects(Expect& e) const;
    int answer(QDialog& dialog);

    void event(Expect& e);
    void drawEvent(Expect& e);
    void runPlanned(Expect& e);
    void clickControl(Expect& e, Qt::MouseButton button, QString name = QString());
    void planComplexTag(Expect& e);
    void pickFromCombo(Expect& e, QString name = QString());
    void pasteIntoCombo(Expect& e);
    void typeInto(Expect& e, QString name = QString());
    void pasteInto(Expect& e);
    void pressKey(Expect& e);
    void expectKeyRole(const KeyStroke& key, QWidget* target, Expect& e);
    void moveBar(Expect& e);
    void turnWheel(Expect& e);
    void clickTab(int index);
    void editMenu(Expect& e);
    void reset(Expect& e);
    void pageMenu(Expect& e);
    void exportArea(Expect& e);
    void helpWindows(Expect& e);
    void previewEvent(Expect& e);
    void planPreviewTyping(Expect& e);
    void showOrHidePreview(Expect& e);
    PreviewWindow* preview() const;
    bool previewShown() const;
    void activatePreview();
    void expectOutcome(const QString& control, Expect& e);
    void typeText(QWidget* target, const QString& text, bool inputMethod = false);
    void closePopup();
    QString keyPressedButton(const KeyStroke& key, QWidget* target) const;
    QWidget* keyboardTarget() const;
    void keyToFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void menu(const QString& item);
    void visitBoard(Expect& e);

    void checkAll(const Expect& e, const QHash<QString, QString>& before);
    void checkNumbersShowBars();
    GradientState gradientState() const;
    static tags::GradientInput gradientInput(const GradientState& state);
    QString expectedGradientTag();
    void checkGradient(const QString& at);
    void expectFit(Expect& e);
    std::vector<std::uint32_t> presetStops(const QString& name, int index);
    void checkPresets(const Expect& e, const QString& presetBefore, const QString& at);
    const Figures& figuresOf(const QString& text, bool editArea);
    void checkCounter(const QString& section, const QString& text, const QString& at);
    void checkPreview(const QString& at, const QString& editArea);
    void checkKeptSettings();
    QHash<QString, QString> snapshot() const;
    // A tracked text: a control's, or a part of a slot's or field's tag.
    QString trackedText(const QString& name) const;
    // The part of a string slot's or complex field's tag that a tracked name stands for, as the
    // page's values give it: "slot1.colour", "slot1.size", "slot1.open", "slot1.close" are string
    // slot 1's colour, size, open and close styles; "field1.colour" ... "field1.close" are
    // complex field 1's.
    std::optional<QString> tagPart(const QString& name) const;

    std::mt19937 m_random;
    QString m_folder;
    config::KeptSettings m_settings;  // in the walk's folder
    MainWindow* m_form = nullptr;
    GradientPage* m_gradient = nullptr;
    QAction* m_showPreview = nullptr;
    UsageWindow* m_help = nullptr;  // the main window's own
    widgets::TextArea* m_memo = nullptr;  // the edit area
    VersionWindow* m_version = nullptr;
    UrlCatcher m_urls;
    QStringList m_warnings;
    QString m_failure;
    QString m_current;         // the event being run, for the failure report
    std::deque<QString> m_recent;
    std::deque<std::function<void(Expect&)>> m_planned;  // the next events, one by one
    int m_eventNumber = 0;
    bool m_pageEntered = false;
    QSize m_windowSize;
    QSet<QString> m_styleForms = styleForms();

    // Dialogs and messages of the current event.
    QStringList m_messages;
    int m_colorDialogs = 0;
    int m_fileDialogs = 0;
    int m_versionDialogs = 0;
    int m_otherDialogs = 0;
    QString m_exportPath;  // what the save dialog is given; empty: cancel
    QString m_dialogPath;  // what the save dialog then returns
    std::optional<QColor> m_acceptedColor;
    std::optional<QColor> m_colorDialogOpenedOn;
    int m_inputDialogs = 0;
    std::optional<QString> m_givenPresetName;      // the name the input dialog was answered with
    QList<std::pair<QString, bool>> m_questions;  // the yes-no questions, answered yes or not

    // The gradient page as the walk sees it.
    int m_gradientSize = 12;  // the size last chosen that is a number
    std::optional<GradientState> m_taggedState;
    QString m_expectedTag;  // the rule's tag for m_taggedState
    QStringList m_builtInPresets;
    QHash<QString, std::vector<std::uint32_t>> m_builtInStops;  // as first picked
    QList<std::pair<QString, std::vector<std::uint32_t>>> m_presets;  // the user's, as saved

    // The preview window as the walk sees it.
    QString m_lastCopied;  // the last text the program put on the clipboard
    QString m_figuresText[2];  // the texts last counted: the clipboard's, the edit area's
    Figures m_figures[2];
    bool m_figuresKnown[2] = {};
    bool m_previewEverShown = false;
    QRect m_previewPlace;
    bool m_previewOpenAtExit = false;

    // What the settings should keep, as the walk sees it.
    QList<QColor> m_colorHistory;
    QString m_exportFolder;
    bool m_helpShown = false;
};

Walk::Walk(quint32 seed, const QString& folder)
    : m_random(seed), m_folder(folder),
      m_settings(folder + QStringLiteral("/settings/quorrel.ini"))
{
    widgets::setModalHook([this](QDialog& dialog) { return answer(dialog); });
    for (const char* scheme : {"http", "https"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_urls, "open");
    g_warnings = &m_warnings;
    g_previousHandler = qInstallMessageHandler(recordWarnings);

    // As the program starts: the pages behind the first tab come after the first paint.
    m_form = new MainWindow(m_settings);
    m_help = m_form->usageWindow();
    m_version = m_form->versionWindow();
    testsupport::showAndActivate(m_form);
    m_windowSize = m_form->size();
    m_memo = w<widgets::TextArea>("Memo1");
    m_gradient = w<GradientPage>("GradientPage");
    m_showPreview = m_form->findChild<QAction*>(QStringLiteral("ShowPreview"));
    // The settings are new: the list holds the built-in presets only.
    auto* presets = w<QComboBox>("GradPreset");
    for (int i = 0; i < presets->count(); ++i)
        m_builtInPresets << presets->itemText(i);
    for (int i = 1; i <= 3; ++i)
        QObject::connect(w<QSlider>(QStringLiteral("TrackBar%1").arg(i)), &QSlider::valueChanged,
                         m_form, [this] { checkNumbersShowBars(); });
}

Walk::~Walk()
{
    delete m_form;
    qInstallMessageHandler(g_previousHandler);
    g_warnings = nullptr;
    for (const char* scheme : {"http", "https"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    widgets::setModalHook({});
}

QString Walk::randomText()
{
    if (chance(3))
        return longText();
    QString text = pick(kTexts);
    while (chance(30))
        text += pick(kTexts);
    return text;
}

// A text for the gradient page: references, lone "<" and "&", emoji sequences, blanks; at
// times a long one to paste.
QString Walk::gradientText(bool pasted)
{
    if (pasted && chance(3))
        return longText();
    QString text = chance(60) ? pick(kGradientTexts) : pick(kTexts);
    while (chance(35))
        text += chance(60) ? pick(kGradientTexts) : pick(kTexts);
    return text;
}

// About a thousand characters of every kind.
QString Walk::longText()
{
    QString text;
    while (text.size() < 1000)
        text += pick(kTexts);
    return text;
}

void Walk::check(bool ok, const QString& what)
{
    ++checks;
    if (!ok && m_failure.isEmpty())
        m_failure = what;
}

int Walk::page() const
{
    return w<QTabWidget>("PageControl1")->currentIndex();
}

// A control of the page in front that the user can reach: only what is shown (the gradient
// page shows only the stops in use).
QString Walk::pickControl()
{
    QString name = pick(kPageControls[page()]);
    for (int tries = 0; !w(name)->isVisible() && tries < 100; ++tries)
        name = pick(kPageControls[page()]);
    return name;
}

void Walk::activateMain()
{
    if (mainActive())
        return;
    m_form->activateWindow();
    QApplication::setActiveWindow(m_form);
    QCoreApplication::processEvents();
}

QString Walk::nameOf(const QWidget* widget) const
{
    // A combo's or a spin box's edit part stands for its control.
    if (widget && (qobject_cast<const QComboBox*>(widget->parentWidget()) ||
                   qobject_cast<const QAbstractSpinBox*>(widget->parentWidget())))
        widget = widget->parentWidget();
    return widget ? widget->objectName() : QString();
}

void Walk::addActivation(const QString& name, Expect& e) const
{
    e.mayChange.insert(name);
    for (const QString& field : kEffects.value(name))
        e.mayChange.insert(field);
    if (name == QLatin1String("Button4"))
        e.chooseMessage = true;
    if (name == QLatin1String("Button11"))
        e.orderMessage = true;
    if (name == QLatin1String("Button1") || name == QLatin1String("Button2") ||
        name == QLatin1String("Button3") || name == QLatin1String("ComposeColor"))
        e.colorDialog = true;
    if (name.startsWith(QLatin1String("ComboBox")) || name.startsWith(QLatin1String("Edit2")) ||
        name == QLatin1String("GradSize"))
        e.conversion = true;
    if (name.startsWith(QLatin1String("GradStop")))
        e.colorDialog = true;
    if (name == QLatin1String("GradSavePreset"))
        e.presetDialog = true;
    if (name == QLatin1String("ComposeQuote"))
        e.quoteDialog = true;
    if (name == QLatin1String("GradDeletePreset"))
        e.deleteQuestion = true;
    if (name == QLatin1String("GradFit"))
        e.fitMessage = true;
    // The attribute controls of the complex page reach the fields whose boxes are checked.
    const auto selected = [this, &e](const char* part) {
        for (int n : checkedBoxes())
            e.mayChange.insert(QStringLiteral("field%1.%2").arg(n).arg(QLatin1String(part)));
    };
    if (name.startsWith(QLatin1String("TrackBar")) || name.startsWith(QLatin1String("Edit2"))) {
        for (const char* number : {"Edit20", "Edit21", "Edit22"})
            e.mayChange.insert(QString::fromLatin1(number));
        selected("colour");
    }
    if (name == QLatin1String("ComboBox5"))
        selected("size");
    if (name == QLatin1String("Button10")) {
        selected("open");
        selected("close");
    }
}

QList<int> Walk::checkedBoxes() const
{
    QList<int> numbers;
    for (int n = 1; n <= 6; ++n)
        if (w<QCheckBox>(QStringLiteral("Box%1").arg(n))->isChecked())
            numbers << n;
    return numbers;
}

// A key goes to the focused control, and on the complex page CheckStart's roles see it first.
void Walk::addKeyEffects(Expect& e) const
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->window() != m_form)
        return;
    // The size combos take no keys at all (the list of presets does).
    const QString name = nameOf(focused);
    if (!name.startsWith(QLatin1String("ComboBox")) && name != QLatin1String("GradSize"))
        addActivation(name, e);
    if (page() == 2)
        addActivation(QStringLiteral("CheckStart"), e);
}

int Walk::answer(QDialog& dialog)
{
    ++dialogsAnswered;
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        ++messagesShown;
        m_messages << box->text();
        if (box->standardButtons() & QMessageBox::Yes) {
            const bool yes = chance(50);
            m_questions.append({box->text(), yes});
            return yes ? QMessageBox::Yes : QMessageBox::No;
        }
        return QMessageBox::Ok;
    }
    if (auto* input = qobject_cast<QInputDialog*>(&dialog)) {
        ++m_inputDialogs;
        m_givenPresetName.reset();
        if (chance(20)) {
            if (chance(50))  // a name typed, then thought better of
                input->setTextValue(QStringLiteral("never"));
            return QDialog::Rejected;
        }
        // At times a name saved before, to replace it.
        m_givenPresetName = !m_presets.isEmpty() && chance(35)
                                ? m_presets.at(below(quint32(m_presets.size()))).first
                                : pick(kPresetNames);
        input->setTextValue(*m_givenPresetName);
        return QDialog::Accepted;
    }
    if (auto* colors = qobject_cast<QColorDialog*>(&dialog)) {
        ++m_colorDialogs;
        m_colorDialogOpenedOn = colors->currentColor();
        m_acceptedColor.reset();
        const QColor color(int(below(256)), int(below(256)), int(below(256)));
        switch (below(3)) {
        case 0:
            return QDialog::Rejected;
        case 1:  // the user moves on in the dialog, then cancels
            colors->setCurrentColor(color);
            return QDialog::Rejected;
        default:
            colors->setCurrentColor(color);
            m_acceptedColor = color;
            m_colorHistory.removeAll(color);
            m_colorHistory.prepend(color);
            m_colorHistory = m_colorHistory.mid(0, config::ColorHistory::kMostColors);
            return QDialog::Accepted;
        }
    }
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
        ++m_fileDialogs;
        if (m_exportPath.isEmpty()) {
            if (chance(50))
                files->selectFile(m_folder + QStringLiteral("/never.html"));
            return QDialog::Rejected;
        }
        files->selectFile(m_exportPath);
        m_dialogPath = files->selectedFiles().value(0);
        return QDialog::Accepted;
    }
    if (&dialog == m_version) {
        ++m_versionDialogs;
        return chance(50) ? QDialog::Accepted : QDialog::Rejected;
    }
    ++m_otherDialogs;
    return QDialog::Rejected;
}

QHash<QString, QString> Walk::snapshot() const
{
    QHash<QString, QString> texts;
    for (const QString& name : kTracked)
        texts.insert(name, trackedText(name));
    return texts;
}

QString Walk::trackedText(const QString& name) const
{
    if (name == QLatin1String("GradStops"))
        return stopsText(m_gradient->stops());
    if (const std::optional<QString> part = tagPart(name))
        return *part;
    return textOf(w<QObject>(name));
}

std::optional<QString> Walk::tagPart(const QString& name) const
{
    const auto pick = [](const tags::Style& style, int part) {
        const testsupport::TagParts parts = testsupport::tagParts(style);
        return part == 0 ? parts.color : part == 1 ? parts.size : part == 2 ? parts.open : parts.close;
    };
    // "slot2.size", "field4.open": the slot or field, then the part.
    static const QStringList parts = {"colour", "size", "open", "close"};
    const QStringList words = name.split(QLatin1Char('.'));
    const int part = words.size() == 2 ? int(parts.indexOf(words[1])) : -1;
    if (part < 0)
        return std::nullopt;
    if (words[0].startsWith(QLatin1String("slot")))
        return pick(w<StringPage>("TabSheet1")->appliedStyle(words[0].mid(4).toInt() - 1), part);
    if (words[0].startsWith(QLatin1String("field")))
        return pick(w<ComplexPage>("TabSheet3")->fieldStyle(words[0].mid(5).toInt()), part);
    return std::nullopt;
}

// Right after a colour change, which runs before this on a bar's move, the number fields show
// the three bars.
void Walk::checkNumbersShowBars()
{
    ++outcomes["colour change"];
    int rgb[3];
    for (int i = 0; i < 3; ++i) {
        rgb[i] = w<QSlider>(QStringLiteral("TrackBar%1").arg(i + 1))->value();
        check(edit(QStringLiteral("Edit2%1").arg(i))->text() == QString::number(rgb[i]),
              QStringLiteral("Edit2%1 does not show its bar during \"%2\"").arg(i).arg(m_current));
    }
    // ... and every checked field has taken the colour.
    const QString color = colorForm(QColor(rgb[0], rgb[1], rgb[2]));
    for (int n : checkedBoxes())
        check(trackedText(QStringLiteral("field%1.colour").arg(n)) == color,
              QStringLiteral("field%1.colour has not taken the colour during \"%2\"").arg(n).arg(m_current));
}

QString Walk::run(int events)
{
    for (m_eventNumber = 1; m_eventNumber <= events && m_failure.isEmpty(); ++m_eventNumber) {
        const QHash<QString, QString> before = snapshot();
        m_messages.clear();
        m_colorDialogs = m_fileDialogs = m_versionDialogs = m_otherDialogs = m_inputDialogs = 0;
        m_questions.clear();
        m_givenPresetName.reset();
        m_warnings.clear();

        Expect e;
        // Whatever moves the focus out of a number field applies its number.
        const QString focusedBefore = nameOf(m_form->focusWidget());
        if (focusedBefore.startsWith(QLatin1String("Edit2")) ||
            focusedBefore == QLatin1String("GradGroup") || focusedBefore == QLatin1String("GradBudget"))
            addActivation(focusedBefore, e);
        event(e);
        closePopup();
        // A quick user's next input may come before the window has caught up with work it
        // has posted to itself; most of the time the event loop turns in between.
        if (chance(70))
            QCoreApplication::processEvents();
        // A long paste into a text area (the edit area, or Edit1 by Ctrl+V) goes on over the
        // next turns of the event loop; the walk waits for it, as a user watching it come in,
        // so that it belongs to this event.
        const QList<widgets::TextArea*> areas = m_form->findChildren<widgets::TextArea*>();
        while (std::any_of(areas.begin(), areas.end(), [](const widgets::TextArea* area) { return area->pasting(); }))
            QCoreApplication::processEvents();

        m_recent.push_back(QStringLiteral("%1: %2").arg(m_eventNumber).arg(m_current));
        if (m_recent.size() > 12)
            m_recent.pop_front();
        checkAll(e, before);
    }
    if (m_failure.isEmpty()) {
        // The user puts the windows somewhere else before leaving.
        m_form->move(int(below(120)), int(below(80)));
        if (m_help->isVisible())
            m_help->move(int(below(300)), int(below(60)));
        m_previewOpenAtExit = previewShown();
        if (m_previewOpenAtExit) {
            preview()->move(int(below(300)), int(below(200)));
            m_previewPlace = preview()->geometry();
        }
        // The program ends with the main window, and the help and preview windows close with it.
        menu("Exit1");
        QCoreApplication::processEvents();
        check(!m_form->isVisible() && !m_help->isVisible() && !previewShown(),
              "Exit1 leaves a window open");
        if (m_failure.isEmpty())
            checkKeptSettings();
    }
    if (m_failure.isEmpty())
        return QString();
    QString report = QStringLiteral("event %1: %2\nevents before it:\n").arg(m_eventNumber - 1)
                         .arg(m_failure);
    for (const QString& line : m_recent)
        report += QStringLiteral("  ") + line + '\n';
    return report;
}

// ---- The events

void Walk::event(Expect& e)
{
    if (m_planned.empty())
        drawEvent(e);
    else
        runPlanned(e);
    kinds[m_current.section(QLatin1Char(' '), 0, 0)]++;
}

void Walk::runPlanned(Expect& e)
{
    const auto next = std::move(m_planned.front());
    m_planned.pop_front();
    next(e);
}

void Walk::drawEvent(Expect& e)
{
    // Weights out of 100.
    const int roll = int(below(100));
    int from = 0;
    const auto in = [&roll, &from](int weight) {
        from += weight;
        return roll < from;
    };
    if (in(1))
        visitBoard(e);
    else if (in(18))
        clickControl(e, Qt::LeftButton);
    else if (in(4))
        clickControl(e, Qt::RightButton);
    else if (in(2))
        planComplexTag(e);
    else if (in(8))
        pickFromCombo(e);
    else if (in(3))
        pasteIntoCombo(e);
    else if (in(15))
        typeInto(e);
    else if (in(5))
        pasteInto(e);
    else if (in(13))
        pressKey(e);
    else if (in(2))
        turnWheel(e);
    else if (in(6))
        moveBar(e);
    else if (in(4))
        clickTab(int(below(5)));
    else if (in(7))
        editMenu(e);
    else if (in(2))
        reset(e);
    else if (in(3))
        pageMenu(e);
    else if (in(1))
        exportArea(e);
    else if (in(3))
        previewEvent(e);
    else
        helpWindows(e);
}

void Walk::clickControl(Expect& e, Qt::MouseButton button, QString name)
{
    activateMain();
    if (name.isEmpty())
        name = pickControl();
    QWidget* control = w(name);
    // A press on a list opens it; the user then picks from it.
    if (auto* list = qobject_cast<QComboBox*>(control);
        list && !list->isEditable() && button == Qt::LeftButton)
        return pickFromCombo(e, name);
    m_current = QStringLiteral("click %1 %2").arg(button == Qt::LeftButton ? "left" : "right", name);
    addActivation(name, e);
    if (button == Qt::LeftButton || name.startsWith(QLatin1String("Box")))
        expectOutcome(name, e);
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable())
        control = combo->lineEdit();  // the edit part, not the arrow
    // A spin box is clicked anywhere, its arrows too.
    const QPoint where =
        qobject_cast<QSlider*>(control)
            ? QPoint(int(below(quint32(control->width()))), control->height() / 2)
        : qobject_cast<QSpinBox*>(control)
            ? QPoint(int(below(quint32(control->width()))), int(below(quint32(control->height()))))
            : control->rect().center();
    if (qobject_cast<QLineEdit*>(control) && chance(20))
        QTest::mouseDClick(control, button, {}, where);
    else
        QTest::mouseClick(control, button, {}, where);
}

// The style texts and font styles that four style boxes (bold, italic, underline, strike) ask for.
Walk::Styles Walk::stylesOf(const QStringList& boxes) const
{
    const char* open[] = {"<b>", "<i>", "<u>", "<strike>"};
    const char* close[] = {"</b>", "</i>", "</u>", "</strike>"};
    Styles styles;
    for (int i = 0; i < 4; ++i) {
        styles.chosen[i] = w<QCheckBox>(boxes[i])->isChecked();
        if (styles.chosen[i]) {
            styles.open += QLatin1String(open[i]);
            styles.close.prepend(QLatin1String(close[i]));
        }
    }
    return styles;
}

// A field has taken the styles: its style texts, and its font as their preview.
void Walk::checkStyles(const QString& text, const QString& open, const QString& close,
                       const Styles& styles)
{
    const QFont font = edit(text)->font();
    check(trackedText(open) == styles.open && trackedText(close) == styles.close,
          QStringLiteral("%1/%2 are \"%3\"/\"%4\", not \"%5\"/\"%6\"")
              .arg(open, close, trackedText(open), trackedText(close), styles.open, styles.close));
    check(font.bold() == styles.chosen[0] && font.italic() == styles.chosen[1] &&
              font.underline() == styles.chosen[2] && font.strikeOut() == styles.chosen[3],
          text + ": the font does not show the styles");
}

// A user who means to: switches to the complex page, starts the copy order, clicks boxes in
// and copies the complex tag; one click per event.
void Walk::planComplexTag(Expect& e)
{
    if (page() != 2)
        m_planned.push_back([this](Expect&) { clickTab(2); });
    if (widgets::buttonKind(w<QPushButton>("CheckStart")) != QLatin1String("bkYes") || chance(20))
        m_planned.push_back([this](Expect& e) { clickControl(e, Qt::LeftButton, "CheckStart"); });
    for (quint32 boxes = below(4) + 1; boxes > 0; --boxes) {
        const QString box = QStringLiteral("Box%1").arg(below(6) + 1);
        const Qt::MouseButton button = chance(75) ? Qt::LeftButton : Qt::RightButton;
        m_planned.push_back([this, box, button](Expect& e) { clickControl(e, button, box); });
    }
    m_planned.push_back([this](Expect& e) { clickControl(e, Qt::LeftButton, "Button11"); });
    runPlanned(e);
}

// What a click on the control must have done: the tags as built here from the fields, the
// copy order as clicked, the colour as accepted.
void Walk::expectOutcome(const QString& button, Expect& e)
{
    if (!w<QWidget>(button)->isEnabled())
        return;
    const QString clipboard = testsupport::clipboardText();
    const auto tagOf = [](const QString& color, const QString& size, const QString& open,
                              const QString& text, const QString& close) {
        return QStringLiteral("<font ") + color + size + open + text + close +
               QStringLiteral("</font>");
    };
    // Pressing a button first takes the focus, which may apply a number field's colour: the
    // tags are built from the fields as the button finds them, after the event.
    // The palette buttons, reached by keys only: a file dialog answered as the walk answers
    // them, and the file it names may be no palette.
    if (button == QLatin1String("GradImportPalette") || button == QLatin1String("GradExportPalette")) {
        e.fileDialog = true;
        e.mayChange.insert(QStringLiteral("GradOutput"));
        return;
    }
    if (button == QLatin1String("Button4")) {
        const int slot = kChooserTexts.indexOf(w<QComboBox>("ComboBox4")->currentText());
        const QString output = outputTag();
        if (slot < 0 || slot > 2) {
            e.after = [this, output] {
                check(m_messages.value(m_messages.size() - 1) == kChooseMessage,
                      "Button4: no message for a bad choice");
                check(outputTag() == output, "Button4 changed the output tag");
            };
            return;
        }
        e.after = [this, slot, output, tagOf] {
            static const char* fields[3][5] = {{"slot1.colour", "slot1.size", "slot1.open", "MemoEdit1", "slot1.close"},
                                               {"slot2.colour", "slot2.size", "slot2.open", "MemoEdit2", "slot2.close"},
                                               {"slot3.colour", "slot3.size", "slot3.open", "MemoEdit3", "slot3.close"}};
            const auto f = [&](int i) { return trackedText(fields[slot][i]); };
            if (!f(3).isEmpty())
                ++outcomes["append"];
            // The field holds a line break as a line feed, whether typed as CR LF, CR, LF or a
            // paragraph separator (its document breaks a block at a frame mark too).
            QString tag = tagOf(f(0), f(1), f(2), f(3), f(4)) + "<br>";
            tag.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            for (const char16_t breaking : {u'\r', char16_t(QChar::ParagraphSeparator), u'\uFDD0', u'\uFDD1'})
                tag.replace(QChar(breaking), u'\n');
            const QString expected = f(3).isEmpty() ? output : output + tag;
            check(outputTag() == expected, "Button4: output tag is \"" + shorten(outputTag()) +
                                               "\", not \"" + shorten(expected) + '"');
        };
    } else if (button == QLatin1String("Button5")) {
        const QString output = outputTag();
        e.after = [this, output, clipboard] {
            check(testsupport::clipboardText() == (output.isEmpty() ? clipboard : output),
                  "Button5: clipboard does not hold the output tag");
            check(outputTag() == output, "Button5 changed the output tag");
            if (!output.isEmpty())
                m_lastCopied = output;
        };
    } else if (button == QLatin1String("Button6")) {
        e.after = [this] { check(outputTag().isEmpty(), "Button6 left a text"); };
    } else if (button == QLatin1String("Button11")) {
        const QString order = edit("CheckStatus")->text();
        // Outside the copy order the button is only enabled until the focus enters the page;
        // the press that brings the focus in disables it, and the click never happens.
        const bool copyOrder = widgets::buttonKind(w<QPushButton>("CheckStart")) == QLatin1String("bkYes");
        if (!copyOrder && !w("TabSheet3")->isAncestorOf(QApplication::focusWidget())) {
            e.after = [this, clipboard] {
                check(!w("Button11")->isEnabled(), "Button11: still enabled after the focus entered the page");
                check(testsupport::clipboardText() == clipboard, "Button11 changed the clipboard");
            };
            return;
        }
        if (order.isEmpty()) {
            e.after = [this, clipboard] {
                // The focus leaving a number field may have reported a bad number first.
                check(m_messages.value(m_messages.size() - 1) == kOrderMessage,
                      "Button11: no message for no order; messages: " + m_messages.join(" / "));
                check(testsupport::clipboardText() == clipboard, "Button11 changed the clipboard");
            };
            return;
        }
        e.after = [this, order, tagOf] {
            QString expected;
            for (const QString& entry : order.split(QLatin1Char(':'))) {
                const QString n = entry.right(1);
                const QString field = "field" + n;
                expected += tagOf(trackedText(field + ".colour"), trackedText(field + ".size"),
                                  trackedText(field + ".open"), edit("moji" + n)->text(),
                                  trackedText(field + ".close"));
            }
            ++outcomes["complex tag"];
            check(testsupport::clipboardText() == expected, "Button11: clipboard differs");
            m_lastCopied = expected;
        };
    } else if (button == QLatin1String("Button12") || button == QLatin1String("Button13") ||
               button == QLatin1String("Button14")) {
        const auto f = [this](const char* name) { return edit(name)->text(); };
        QString expected;
        if (button == QLatin1String("Button12"))
            expected = "<a href=\"" + f("TextLinkEdt3") + "\">" +
                       (w<QRadioButton>("RadioButton1")->isChecked()
                            ? f("TextLinkEdt1")
                            : "<img src=\"" + f("TextLinkEdt2") + "\">") +
                       "</a>";
        else if (button == QLatin1String("Button13"))
            expected = "<img src=\"" + f("ImageLinkEdt") + "\">";
        else
            expected = "<a href=\"mailto:" + f("MailLinkEdt2") + "\">" + f("MailLinkEdt1") + "</a>";
        e.after = [this, expected, button] {
            ++outcomes["link tag"];
            check(testsupport::clipboardText() == expected, button + ": clipboard not as built");
            m_lastCopied = expected;
        };
    } else if (button == QLatin1String("Button10")) {
        const Styles styles = stylesOf({"CheckBox19", "CheckBox20", "CheckBox21", "CheckBox22"});
        const QList<int> numbers = checkedBoxes();
        e.after = [this, numbers, styles] {
            ++outcomes["style update"];
            for (int n : numbers)
                checkStyles(QStringLiteral("moji%1").arg(n), QStringLiteral("field%1.open").arg(n),
                            QStringLiteral("field%1.close").arg(n), styles);
        };
    } else if (button == QLatin1String("Button7") || button == QLatin1String("Button8") ||
               button == QLatin1String("Button9")) {
        const int slot = button.right(1).toInt() - 6;
        const int first = 4 * slot - 3;
        const auto name = [](int n) { return QStringLiteral("CheckBox%1").arg(n); };
        const Styles styles = stylesOf({name(first), name(first + 1), name(first + 2), name(first + 3)});
        e.after = [this, slot, styles] {
            static const char* fields[3][2] = {{"slot1.open", "slot1.close"}, {"slot2.open", "slot2.close"},
                                               {"slot3.open", "slot3.close"}};
            ++outcomes["style update"];
            checkStyles(QStringLiteral("MemoEdit%1").arg(slot), fields[slot - 1][0],
                        fields[slot - 1][1], styles);
        };
    } else if (button.startsWith(QLatin1String("RadioButton"))) {
        if (w<QRadioButton>(button)->isChecked())
            return;  // a checked radio button runs nothing
        const bool text = button == QLatin1String("RadioButton1");
        e.after = [this, text] {
            QLineEdit* chosen = edit(text ? "TextLinkEdt1" : "TextLinkEdt2");
            QLineEdit* other = edit(text ? "TextLinkEdt2" : "TextLinkEdt1");
            // The window's focus: with another window active it is not the application's.
            check(chosen->isEnabled() && !other->isEnabled() && m_form->focusWidget() == chosen,
                  "the radio button did not make its field the one in use");
        };
    } else if (button.startsWith(QLatin1String("Box"))) {
        const bool recording = w<ComplexPage>("TabSheet3")->copyOrderMode();
        const QString order = edit("CheckStatus")->text();
        e.after = [this, button, recording, order] {
            const bool checked = w<QCheckBox>(button)->isChecked();
            const QString expected = !recording || !checked ? order
                                     : order.isEmpty()      ? button
                                                            : order + ':' + button;
            check(edit("CheckStatus")->text() == expected, button + ": copy order not as clicked");
        };
    } else if (button == QLatin1String("CheckStart")) {
        const bool recording = w<ComplexPage>("TabSheet3")->copyOrderMode();
        e.after = [this, recording] {
            check(w<ComplexPage>("TabSheet3")->copyOrderMode() == !recording &&
                      edit("CheckStatus")->text().isEmpty() && checkedBoxes().isEmpty(),
                  "CheckStart: not toggled");
        };
    } else if (button == QLatin1String("Button1") || button == QLatin1String("Button2") ||
               button == QLatin1String("Button3")) {
        const QString field = "slot" + button.right(1) + ".colour";
        const QString was = trackedText(field);
        e.after = [this, field, was] {
            check(trackedText(field) == (m_acceptedColor ? colorForm(*m_acceptedColor) : was),
                  field + ": not the colour accepted");
        };
    } else if (button.startsWith(QLatin1String("GradStop"))) {
        const std::vector<std::uint32_t> stops = m_gradient->stops();
        const std::size_t stop = std::size_t(button.mid(8).toInt() - 1);
        if (stop >= stops.size())
            return;  // not shown
        e.after = [this, button, stops, stop] {
            check(m_colorDialogs == 1 && m_colorDialogOpenedOn == QColor(QRgb(stops[stop])),
                  button + ": the colour dialog did not open on the stop's colour");
            std::vector<std::uint32_t> expected = stops;
            if (m_acceptedColor)
                expected[stop] = m_acceptedColor->rgb() & 0xFFFFFFu;
            check(m_gradient->stops() == expected, button + ": the stops are " +
                                                       stopsText(m_gradient->stops()) +
                                                       ", not " + stopsText(expected));
        };
    } else if (button == QLatin1String("GradAddStop") || button == QLatin1String("GradRemoveStop")) {
        std::vector<std::uint32_t> expected = m_gradient->stops();
        if (button == QLatin1String("GradAddStop"))
            expected.push_back(expected.back());  // a copy of the last
        else
            expected.pop_back();
        e.after = [this, button, expected] {
            ++outcomes["stop added or removed"];
            check(m_gradient->stops() == expected, button + ": the stops are " +
                                                       stopsText(m_gradient->stops()) +
                                                       ", not " + stopsText(expected));
        };
    } else if (button == QLatin1String("GradCopy")) {
        // The output as the button finds it: the press may first apply a typed group.
        e.after = [this, clipboard] {
            const QString output = edit("GradOutput")->text();
            check(testsupport::clipboardText() == (output.isEmpty() ? clipboard : output),
                  "GradCopy: the clipboard does not hold the output");
            check(edit("GradOutput")->selectedText() == output, "GradCopy did not select the output");
            if (!output.isEmpty()) {
                ++outcomes["gradient copied"];
                m_lastCopied = output;
            }
        };
    } else if (button == QLatin1String("ComposeCopy")) {
        const QString markup = w<forms::ComposePage>("ComposePage")->markup();
        e.after = [this, markup, clipboard] {
            check(testsupport::clipboardText() == (markup.isEmpty() ? clipboard : markup),
                  "ComposeCopy: the clipboard does not hold the post's markup");
            if (!markup.isEmpty())
                m_lastCopied = markup;
        };
    } else if (button == QLatin1String("GradFit")) {
        expectFit(e);
    } else if (button == QLatin1String("GradSavePreset")) {
        e.after = [this] { check(m_inputDialogs == 1, "GradSavePreset asked no name"); };
    } else if (button == QLatin1String("GradDeletePreset")) {
        const bool own = !m_builtInPresets.contains(w<QComboBox>("GradPreset")->currentText());
        e.after = [this, own] {
            check(int(m_questions.size()) == (own ? 1 : 0),
                  own ? "GradDeletePreset deleted without asking"
                      : "GradDeletePreset asked of a built-in preset");
        };
    } else if (button.startsWith(QLatin1String("Grad")) && qobject_cast<QCheckBox*>(w(button))) {
        const bool checked = w<QCheckBox>(button)->isChecked();
        e.after = [this, button, checked] {
            check(w<QCheckBox>(button)->isChecked() != checked, button + ": not toggled by the click");
        };
    }
}

void Walk::pickFromCombo(Expect& e, QString name)
{
    activateMain();
    const QStringList& combos = kCombos[page()];
    if (combos.isEmpty())
        return pressKey(e);
    if (name.isEmpty())
        name = pick(combos);
    auto* combo = w<QComboBox>(name);
    // The post page's size list waits while the source is shown.
    if (!combo->isEnabled())
        return pressKey(e);
    const int index = int(below(quint32(combo->count())));
    const bool escape = chance(10);
    m_current = QStringLiteral("pick %1 %2%3").arg(name, combo->itemText(index),
                                                  escape ? " (Esc)" : "");
    addActivation(name, e);
    QAbstractItemView* list = combo->view();
    if (combo->isEditable()) {
        QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);  // the focus, as the press gives it
        combo->showPopup();
    } else {
        QTest::mouseClick(combo, Qt::LeftButton);  // the press gives the focus and opens the list
        check(list->isVisible(), name + ": a click does not open the list");
        if (!list->isVisible())
            combo->showPopup();
    }
    if (escape) {
        QTest::keyClick(list, Qt::Key_Escape);
    } else if (combo->isEditable()) {
        const QRect item = list->visualRect(list->model()->index(index, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    } else {
        // The list opened by the press ignores a release that comes at once: a quick user
        // goes down the list with the keys.
        QTest::keyClick(list, Qt::Key_Home);
        for (int row = 0; row < index; ++row)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    }
    QCoreApplication::processEvents();
    check(!list->isVisible(), name + ": the list stays open");
    activateMain();  // the closed list gives the window back its activation
    if (escape)
        return;
    const QString entry = combo->itemText(index);
    const QList<int> numbers = checkedBoxes();
    // Code is text alone: a size picked on a line of code goes on nothing.
    const bool onCode = name == QLatin1String("ComposeSize") && w<QPushButton>("ComposeCode")->isChecked();
    e.after = [this, combo, entry, index, name, numbers, onCode] {
        check(onCode || combo->currentText() == entry, name + ": not the entry picked");
        if (name == QLatin1String("GradPreset")) {
            ++outcomes["preset picked"];
            const std::vector<std::uint32_t> expected = presetStops(entry, index);
            check(m_gradient->stops() == expected, "GradPreset: the stops are " +
                                                       stopsText(m_gradient->stops()) + ", not " +
                                                       stopsText(expected) + " of " + entry);
        }
        if (name == QLatin1String("ComboBox5"))
            for (int n : numbers)
                check(trackedText(QStringLiteral("field%1.size").arg(n)) == sizeForm(entry.toInt()),
                      QStringLiteral("ComboBox5: field%1.size not as picked").arg(n));
        if (name == QLatin1String("ComboBox1") || name == QLatin1String("ComboBox2") ||
            name == QLatin1String("ComboBox3")) {
            const char* sizeFields[] = {"slot1.size", "slot2.size", "slot3.size"};
            check(trackedText(sizeFields[name.right(1).toInt() - 1]) == sizeForm(entry.toInt()),
                  name + ": size text not as picked");
        }
    };
}

// The combos take no keys, but their edit part still takes a paste from its context menu.
void Walk::pasteIntoCombo(Expect& e)
{
    activateMain();
    QStringList combos;
    for (const QString& name : kCombos[page()])
        if (w<QComboBox>(name)->isEditable())
            combos << name;
    if (combos.isEmpty())
        return typeInto(e);
    const QString name = pick(combos);
    const QString text = name == QLatin1String("ComboBox4") ? pick(kChooserTexts) : pick(kNumbers);
    m_current = QStringLiteral("paste-combo %1 \"%2\"").arg(name, text);
    addActivation(name, e);
    testsupport::setClipboardText(text);
    QLineEdit* part = w<QComboBox>(name)->lineEdit();
    if (chance(80))
        part->selectAll();
    part->paste();
}

// The user clicks into a field and types; the keys go wherever the focus then is.
void Walk::typeInto(Expect& e, QString name)
{
    activateMain();
    static const QStringList fields[5] = {
        {"MemoEdit1", "MemoEdit2", "MemoEdit3", "Edit1", "ComboBox1", "ComboBox4"},
        {"TextLinkEdt1", "TextLinkEdt2", "TextLinkEdt3", "ImageLinkEdt", "MailLinkEdt1",
         "MailLinkEdt2"},
        {"moji1", "moji2", "moji3", "moji4", "moji5", "moji6", "Edit20", "Edit21", "Edit22",
         "Memo1", "CheckStatus", "ComboBox5"},
        {"GradText", "GradText", "GradText", "GradText", "GradGroup", "GradBudget", "GradSize",
         "GradOutput"},
        {"ComposeEdit", "ComposeEdit", "ComposeSourceEdit"}};
    if (name.isEmpty())
        name = pick(fields[page()]);
    // The post page shows its post or its source, one at a time.
    for (int tries = 0; !w(name)->isVisible() && tries < 100; ++tries)
        name = pick(fields[page()]);
    QWidget* field = w(name);
    const bool number = name.startsWith(QLatin1String("Edit2")) || qobject_cast<QSpinBox*>(field);
    const bool gradient = name == QLatin1String("GradText");
    QString text = number ? pick(kNumbers) : gradient ? gradientText() : pick(kTexts);
    while (!number && chance(25))
        text += gradient ? gradientText() : pick(kTexts);
    // What no key types comes through the input method, and so does, at times, a word it has
    // converted.
    const bool inputMethod = needsInputMethod(text) || (gradient && chance(30));
    m_current = QStringLiteral("type%1 %2 \"%3\"")
                    .arg(inputMethod ? " (input method)" : "", name, shorten(text));
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, 4));
    // A field grown long is typed over, as a user would; the gradient text sooner, since every
    // key colours it all again.
    if (number || textOf(field).size() > (gradient ? 2'000 : 20'000) || chance(15))
        keyToFocus(Qt::Key_A, Qt::ControlModifier);
    addKeyEffects(e);
    QWidget* target = keyboardTarget();
    typeText(target, text, inputMethod);
    if (number && chance(60)) {
        m_current += QStringLiteral(" Enter");
        keyToFocus(Qt::Key_Return);
    } else if (name == QLatin1String("Memo1") && chance(40)) {
        m_current += QStringLiteral(" Enter");  // a new line
        keyToFocus(Qt::Key_Return);
    }
    auto* line = qobject_cast<QLineEdit*>(target);
    auto* memo = qobject_cast<QPlainTextEdit*>(target);
    const bool writable = target == field && ((line && !line->isReadOnly()) || memo);
    if (writable && !number)
        e.after = [this, field, text, name] {
            check(textOf(field).contains(text), name + ": the typed text is not there");
        };
}

void Walk::typeText(QWidget* target, const QString& text, bool inputMethod)
{
    if (!target)
        return;
    if (inputMethod) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(target, &commit);
        return;
    }
    for (const char32_t code : text.toUcs4()) {
        if (code < 0x80 && code >= 0x20)
            QTest::keyClick(target, char(code));
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key(0), QString::fromUcs4(&code, 1),
                                Qt::NoModifier);
    }
}

// A text copied in another program, pasted with Ctrl+V.
void Walk::pasteInto(Expect& e)
{
    activateMain();
    QString text = randomText();
    // A list takes no paste.
    QString name = pickControl();
    for (auto* list = qobject_cast<QComboBox*>(w(name)); list && !list->isEditable();
         list = qobject_cast<QComboBox*>(w(name)))
        name = pickControl();
    if (page() == 3 && chance(70))
        text = gradientText(true);
    else if (page() == 2 && chance(30))
        text = QStringLiteral("line 1\nline 2\r\n行３\n");
    else if (page() == 2 && chance(3)) {
        // Lines enough for a paste into the edit area that goes in over several turns.
        text = QString();
        while (text.size() < 150'000)
            text += randomText() + QLatin1Char('\n');
        name = QStringLiteral("Memo1");
    }
    testsupport::setClipboardText(text);
    m_current = QStringLiteral("paste %1 \"%2\"").arg(name, shorten(text));
    QWidget* control = w(name);
    if (auto* combo = qobject_cast<QComboBox*>(control))
        control = combo->lineEdit();
    if (qobject_cast<QPushButton*>(control))
        expectOutcome(name, e);  // the click presses it
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(3, 3));
    addActivation(name, e);
    addKeyEffects(e);
    QWidget* target = keyboardTarget();
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    if (auto* area = qobject_cast<widgets::TextArea*>(target); area && area->pasting()) {
        // A key typed before the paste is all in lands after it.
        const bool typed = chance(50);
        if (typed)
            QTest::keyClick(area, Qt::Key_X);
        const QString expected = typed ? text + QLatin1Char('x') : text;
        e.after = [this, area, expected] {
            ++outcomes["long paste"];
            check(area->toPlainText().contains(expected), "Memo1: the long paste is not all there");
        };
        return;
    }
    auto* line = qobject_cast<QLineEdit*>(target);
    if (line && target == control && !line->isReadOnly() && line->isEnabled() &&
        !text.contains(QLatin1Char('\n')) && !qobject_cast<QComboBox*>(line->parentWidget()))
        e.after = [this, line, text, name] {
            check(line->text().contains(text), name + ": the pasted text is not there");
        };
}

// The keyboard reaches the focused control, or the active window when none has the focus.
QWidget* Walk::keyboardTarget() const
{
    if (QWidget* focused = QApplication::focusWidget())
        return focused;
    return QApplication::activeWindow() ? QApplication::activeWindow() : m_form;
}

// A command chosen from the menu bar with the mouse: the window is active by then.
// Another board for a moment: the pages write for it at once (the gradient, which is written
// live), nothing typed is lost, the preview names it; then the default board again.
void Walk::visitBoard(Expect& e)
{
    const auto index = std::size_t(below(std::size(kBoardItems)));
    const QString item = QString::fromLatin1(kBoardItems[index]);
    const tags::Board& board = tags::builtInBoards()[index];
    m_current = QStringLiteral("menu %1 and back").arg(item);
    e.mayChange.insert(QStringLiteral("GradOutput"));
    menu(item);
    check(m_form->findChild<QAction*>(item)->isChecked(), item + " is not checked");
    tags::GradientInput input = gradientInput(gradientState());
    input.dialect = board.dialect;
    input.largestPercent = board.largestPercent;
    check(edit("GradOutput")->text() == QString::fromStdString(tags::gradientTag(input)),
          "GradOutput is not written for " + item);
    if (auto* preview = m_form->findChild<PreviewWindow*>(); preview && preview->isVisible())
        check(w<QLabel>("PreviewBoard")->text() ==
                  QStringLiteral("掲示板: ") + QString::fromStdString(board.name),
              "PreviewBoard does not name " + item);
    menu(QString::fromLatin1(kBoardItems[0]));
    ++outcomes["board visited"];
}

void Walk::menu(const QString& item)
{
    activateMain();
    m_form->findChild<QAction*>(item)->trigger();
}

void Walk::keyToFocus(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(keyboardTarget(), key, modifiers);
}

void Walk::pressKey(Expect& e)
{
    const KeyStroke& key = kKeys[below(std::size(kKeys))];
    QWidget* target = keyboardTarget();
    m_current = QStringLiteral("key %1 -> %2").arg(key.name, target->objectName());
    addKeyEffects(e);
    // A key that presses a button does what a click does.
    if (const QString button = keyPressedButton(key, target); !button.isEmpty())
        expectOutcome(button, e);
    const std::function<void()> outcome = std::move(e.after);
    e.after = nullptr;
    expectKeyRole(key, target, e);
    if (outcome && e.after)
        e.after = [outcome, role = std::move(e.after)] {
            outcome();
            role();
        };
    else if (outcome)
        e.after = outcome;
    // Tab and Ctrl+Tab may take the focus out of a number field: handled in run().
    QTest::keyClick(target, key.key, key.modifiers);
}

// Space presses the focused push button of the main window, and Enter one that takes it.
QString Walk::keyPressedButton(const KeyStroke& key, QWidget* target) const
{
    auto* button = qobject_cast<QPushButton*>(target);
    if (!button || button->window() != m_form || !mainActive() ||
        (key.modifiers & ~Qt::KeypadModifier))
        return QString();
    const bool enter = key.key == Qt::Key_Return || key.key == Qt::Key_Enter;
    return key.key == Qt::Key_Space || (enter && button->autoDefault()) ? button->objectName()
                                                                        : QString();
}

// A list left open by the event (a click or Space opens one) is closed with Esc, as a user
// does before going on.
void Walk::closePopup()
{
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup)
        return;
    m_current += QStringLiteral(" (list closed)");
    QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Escape);
    if (QApplication::activePopupWidget() == popup)
        popup->close();
    QCoreApplication::processEvents();
}

// On the complex page CheckStart takes Esc in its start state and Enter in its clear state,
// unless the edit area has the focus, or a push button that takes Enter itself.
void Walk::expectKeyRole(const KeyStroke& key, QWidget* target, Expect& e)
{
    const bool enter = key.key == Qt::Key_Return || key.key == Qt::Key_Enter;
    const bool escape = key.key == Qt::Key_Escape;
    if (!mainActive() || page() != 2 || target->window() != m_form || (!enter && !escape) ||
        (key.modifiers & ~Qt::KeypadModifier))
        return;
    const QString focused = nameOf(target);
    const bool clearState = w<ComplexPage>("TabSheet3")->copyOrderMode();
    const bool toggles =
        focused != QLatin1String("Memo1") &&
        ((escape && !clearState) ||
         (enter && clearState && focused != QLatin1String("Button10") &&
          focused != QLatin1String("Button11")) ||
         (enter && focused == QLatin1String("CheckStart")));  // Enter presses a focused button
    e.after = [this, toggles, clearState, focused] {
        check(w<ComplexPage>("TabSheet3")->copyOrderMode() == (clearState != toggles),
              QStringLiteral("CheckStart %1 the key in %2").arg(toggles ? "missed" : "took", focused));
    };
}

void Walk::moveBar(Expect& e)
{
    activateMain();
    if (page() != 2)
        return clickControl(e, Qt::LeftButton);
    const QString name = QStringLiteral("TrackBar%1").arg(below(3) + 1);
    auto* bar = w<QSlider>(name);
    addActivation(name, e);
    const QPoint handle(bar->width() * bar->value() / 255, bar->height() / 2);
    const QPoint to(int(below(quint32(bar->width() + 40))) - 20, bar->height() / 2);
    m_current = QStringLiteral("drag %1 %2 -> %3").arg(name).arg(handle.x()).arg(to.x());
    QTest::mousePress(bar, Qt::LeftButton, {}, handle);
    QTest::mouseMove(bar, (handle + to) / 2);
    QTest::mouseMove(bar, to);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
}

// The mouse wheel over a control: the combos and bars take it as a pick or a move.
void Walk::turnWheel(Expect& e)
{
    activateMain();
    const QString name = pickControl();
    QWidget* control = w(name);
    const int steps = chance(50) ? 1 : -1;
    m_current = QStringLiteral("wheel %1 %2").arg(name).arg(steps > 0 ? "up" : "down");
    // A wheel never presses a button.
    if (!name.startsWith(QLatin1String("Button")) &&
        !(name.startsWith(QLatin1String("Grad")) && qobject_cast<QPushButton*>(control)))
        addActivation(name, e);
    const QPoint where = control->rect().center();
    QWheelEvent wheel(where, control->mapToGlobal(where), QPoint(), QPoint(0, 120 * steps),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(control, &wheel);
}

void Walk::clickTab(int index)
{
    activateMain();
    QTabBar* tabs = w<QTabWidget>("PageControl1")->tabBar();
    m_current = QStringLiteral("tab %1").arg(index + 1);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

void Walk::editMenu(Expect& e)
{
    const char* items[] = {"Cut1", "Copy1", "Paste1", "Delete1"};
    const QString item = QString::fromLatin1(items[below(4)]);
    if (item == QLatin1String("Paste1") && chance(50))
        testsupport::setClipboardText(randomText());
    const int tag = m_form->focusedFieldNumber();
    m_current = QStringLiteral("menu %1 (FocusedTag %2)").arg(item).arg(tag);
    const QString clipboard = testsupport::clipboardText();
    if (tag <= 0 || tag >= kTagged.size()) {
        menu(item);
        e.after = [this, clipboard] {
            check(testsupport::clipboardText() == clipboard, "the Edit menu changed the clipboard");
        };
        return;
    }
    // The field the command acts on, and what it must come to: the selection cut, copied or
    // deleted, or the clipboard's text put in its place (or at the caret).
    QWidget* field = w(kTagged[tag]);
    if (item != QLatin1String("Copy1"))
        addActivation(kTagged[tag], e);  // the field, and what follows its text
    QString text = textOf(field);
    qsizetype start = 0;
    qsizetype length = 0;
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        length = line->selectedText().size();
        start = length > 0 ? line->selectionStart() : line->cursorPosition();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(field)) {
        const QTextCursor cursor = memo->textCursor();
        start = cursor.selectionStart();
        length = cursor.selectionEnd() - cursor.selectionStart();
    } else if (auto* rich = qobject_cast<QTextEdit*>(field)) {
        const QTextCursor cursor = rich->textCursor();
        start = cursor.selectionStart();
        length = cursor.selectionEnd() - cursor.selectionStart();
    }
    const QString selected = text.mid(start, length);
    QString expected = text;
    QString expectedClipboard = clipboard;
    if (item == QLatin1String("Cut1") || item == QLatin1String("Delete1"))
        expected.remove(start, length);
    if ((item == QLatin1String("Cut1") || item == QLatin1String("Copy1")) && length > 0)
        expectedClipboard = selected;
    // Line breaks are the fields' business (a line edit keeps them, a memo makes blocks).
    const bool plain = !clipboard.contains(QLatin1Char('\n')) && !clipboard.contains(QLatin1Char('\r'));
    if (item == QLatin1String("Paste1"))
        expected = clipboard.isEmpty() || !plain ? QString() : text.left(start) + clipboard + text.mid(start + length);
    // The post field reads a paste as the board's markup: what it comes to is the reader's business.
    if (item == QLatin1String("Paste1") && qobject_cast<QTextEdit*>(field))
        expected = QString();
    const bool copies = (item == QLatin1String("Cut1") || item == QLatin1String("Copy1")) && length > 0;
    menu(item);
    e.after = [this, field, item, expected, expectedClipboard, copies] {
        if (!expected.isNull())
            check(textOf(field) == expected, item + ": the field is not as the command leaves it");
        check(testsupport::clipboardText() == expectedClipboard, item + ": the clipboard is wrong (\"" + testsupport::clipboardText() + "\", not \"" + expectedClipboard + "\")");
        if (copies)
            m_lastCopied = expectedClipboard;
    };
}

void Walk::reset(Expect& e)
{
    const int shown = page();
    m_current = QStringLiteral("menu N3 (page %1)").arg(shown + 1);
    for (const QString& field : kResetFields[shown])
        e.mayChange.insert(field);
    menu("N3");
    e.after = [this, shown] {
        check(page() == shown, "N3 changed the page");
        // The gradient page's controls other than its text and output are checked below.
        for (const QString& field : kResetFields[shown])
            if (!field.startsWith(QLatin1String("ComboBox")) &&
                !field.startsWith(QLatin1String("Edit2")) &&
                (!field.startsWith(QLatin1String("Grad")) || field == QLatin1String("GradText") ||
                 field == QLatin1String("GradOutput")))
                check(trackedText(field).isEmpty(), "N3 left a text in " + field);
        // The text fields look as at start: 12 points, no style, the window-text colour.
        static const QStringList looks[5] = {{"MemoEdit1", "MemoEdit2", "MemoEdit3"}, {},
                                             {"moji1", "moji2", "moji3", "moji4", "moji5", "moji6"},
                                             {}, {}};
        for (const QString& name : looks[shown]) {
            const QFont font = edit(name)->font();
            const QPalette palette = edit(name)->palette();
            check(font.pointSize() == 12 && !font.bold() && !font.italic() && !font.underline() &&
                      !font.strikeOut() &&
                      palette.color(QPalette::Text) == palette.color(QPalette::WindowText),
                  "N3 left the look of " + name);
        }
        if (shown == 2) {
            for (int n = 1; n <= 6; ++n)
                check(!w<QCheckBox>(QStringLiteral("Box%1").arg(n))->isChecked(),
                      "N3 left a box checked");
            check(!w<QWidget>("Button11")->isEnabled(), "N3 left Button11 enabled");
            check(w<ComplexPage>("TabSheet3")->copyOrderMode() == false, "N3 left copy order on");
        }
        // The gradient page as at start: two stops, red to blue, the normal size, no style,
        // blanks skipped, one character a step; its budget stays (checked with every text).
        if (shown == 3) {
            ++outcomes["gradient reset"];
            check(m_gradient->stops() == kStartStops,
                  "N3 left the stops " + stopsText(m_gradient->stops()));
            check(w<QComboBox>("GradSize")->currentText() == QLatin1String("12"),
                  "N3 left the size " + w<QComboBox>("GradSize")->currentText());
            for (const char* style : {"GradBold", "GradItalic", "GradUnderline", "GradStrike"})
                check(!w<QCheckBox>(QLatin1String(style))->isChecked(),
                      QStringLiteral("N3 left %1 checked").arg(style));
            check(w<QCheckBox>("GradSkipBlanks")->isChecked(), "N3 left GradSkipBlanks unchecked");
            check(w<QSpinBox>("GradGroup")->value() == 1, "N3 left the group at " +
                                                              w<QSpinBox>("GradGroup")->text());
        }
    };
}

void Walk::pageMenu(Expect& e)
{
    const char* items[] = {"N4", "N5", "N6", "ShowGradientPage", "ShowComposePage"};
    const int index = int(below(5));
    m_current = QStringLiteral("menu %1").arg(items[index]);
    Q_UNUSED(e);
    menu(items[index]);
    e.after = [this, index] { check(page() == index, "the Page menu did not switch"); };
}

void Walk::exportArea(Expect& e)
{
    e.fileDialog = true;
    const QString memo = w<QPlainTextEdit>("Memo1")->toPlainText();
    const int plan = int(below(7));
    const QString name = QStringLiteral("export%1").arg(exports);
    QString target;       // the file the export should write, empty when none
    QString keeps;        // a file that must keep its content
    QString message;      // the message the export should show
    m_exportPath.clear();
    switch (plan) {
    case 0:  // cancel
        break;
    case 1:  // a bare name gets .html
        m_exportPath = m_folder + '/' + name;
        target = m_exportPath + QStringLiteral(".html");
        break;
    case 2: {  // an existing file, replaced after the dialog's confirmation
        m_exportPath = target = m_folder + '/' + name + QStringLiteral(".html");
        QFile old(target);
        check(old.open(QIODevice::WriteOnly) && old.write("old") == 3, "cannot prepare a file");
        break;
    }
    case 3: {  // a read-only file
        m_exportPath = keeps = m_folder + '/' + name + QStringLiteral(".html");
        QFile old(keeps);
        check(old.open(QIODevice::WriteOnly) && old.write("old") == 3, "cannot prepare a file");
        old.close();
        QFile::setPermissions(keeps, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        message = QStringLiteral("ファイル %1 を作成できません.").arg(keeps);
        break;
    }
    case 4:  // a folder
        m_exportPath = m_folder + '/' + name + QStringLiteral(".html");
        QDir().mkpath(m_exportPath);
        message = QStringLiteral("ファイル %1 を作成できません.").arg(m_exportPath);
        break;
    case 5:  // a missing folder; the dialog may resolve the name against its own folder
        m_exportPath = m_folder + QStringLiteral("/missing/") + name + QStringLiteral(".html");
        break;
    default:
        m_exportPath = target = m_folder + '/' + name + QStringLiteral(".txt");
        break;
    }
    ++exports;
    if (!message.isEmpty())
        ++exportFaults;
    m_current = QStringLiteral("menu N7 -> %1").arg(m_exportPath.isEmpty() ? "cancel" : m_exportPath);
    m_dialogPath.clear();
    menu("N7");
    if (plan == 5)
        message = QStringLiteral("ファイル %1 を作成できません.").arg(m_dialogPath);

    if (!target.isEmpty() && message.isEmpty())
        m_exportFolder = QFileInfo(target).absolutePath();
    e.after = [this, memo, target, keeps, message, plan] {
        check(w<QPlainTextEdit>("Memo1")->toPlainText() == memo, "N7 changed the edit area");
        check(m_messages == (message.isEmpty() ? QStringList() : QStringList{message}),
              "N7: messages " + m_messages.join(" / "));
        if (!target.isEmpty()) {
            QFile file(target);
            const bool opened = file.open(QIODevice::ReadOnly);
            const QByteArray bytes = file.readAll();
            QString expected = memo;
            expected.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
            check(opened && cp932Export(expected) == bytes, "N7: the file does not hold the edit area");
            // The preview's count of the edit area is the size of the file written.
            if (previewShown()) {
                ++outcomes["export counted"];
                preview()->updateNow();
                static const QRegularExpression counted(QStringLiteral(" / (\\d+) バイト / "));
                const QString count = w<QLabel>("PreviewEditAreaCount")->text();
                check(counted.match(count).captured(1) == QString::number(bytes.size()),
                      QStringLiteral("the preview counts \"%1\" of a file of %2 bytes")
                          .arg(count)
                          .arg(bytes.size()));
            }
        }
        if (!keeps.isEmpty()) {
            QFile file(keeps);
            check(file.open(QIODevice::ReadOnly) && file.readAll() == "old",
                  "N7: an existing file was damaged");
        }
        check(!QFile::exists(m_folder + QStringLiteral("/missing")), "N7 made a folder");
        if (plan == 5)
            check(!QFileInfo::exists(QFileInfo(m_dialogPath).path()), "N7 made a folder");
    };
}

void Walk::helpWindows(Expect& e)
{
    switch (below(5)) {
    case 0:
        m_current = QStringLiteral("menu Tutorial1");
        menu("Tutorial1");
        m_helpShown = true;
        e.after = [this] { check(m_help->isVisible(), "Tutorial1 did not show the help window"); };
        break;
    case 1:
        m_current = QStringLiteral("menu N1");
        e.versionDialog = true;
        menu("N1");
        e.after = [this] { check(m_versionDialogs == 1, "N1 did not run the version window"); };
        break;
    case 2: {
        m_current = QStringLiteral("menu N8");
        const int before = m_urls.opened;
        menu("N8");
        e.after = [this, before] { check(m_urls.opened == before + 1, "N8 opened nothing"); };
        break;
    }
    case 3:
        m_current = QStringLiteral("close help window");
        m_help->close();
        break;
    default:
        m_current = QStringLiteral("activate main window");
        activateMain();
        break;
    }
}

PreviewWindow* Walk::preview() const
{
    return m_form->findChild<PreviewWindow*>(QStringLiteral("PreviewWindow"),
                                             Qt::FindDirectChildrenOnly);
}

bool Walk::previewShown() const
{
    PreviewWindow* window = preview();
    return window && window->isVisible();
}

void Walk::activatePreview()
{
    preview()->activateWindow();
    QApplication::setActiveWindow(preview());
    QCoreApplication::processEvents();
}

// The preview window: shown and hidden from the View menu, closed by its title bar, moved and
// resized, its page colour and limits changed, and the edit area typed into while it is open.
// What it needs shown first is preceded by showing it.
void Walk::previewEvent(Expect& e)
{
    const int choice = int(below(10));
    if (choice <= 2 || (!previewShown() && choice < 9))
        return showOrHidePreview(e);
    switch (choice) {
    case 3:
        m_current = QStringLiteral("preview closed by its title bar");
        ++outcomes["preview closed"];
        preview()->close();
        e.after = [this] { check(!previewShown(), "the preview window did not close"); };
        break;
    case 4:
    case 5: {
        const QSize size(int(below(800)) + 100, int(below(800)) + 100);
        m_current = QStringLiteral("preview resized to %1x%2").arg(size.width()).arg(size.height());
        ++outcomes["preview resized"];
        // The minimum in force now: a label shown or hidden just before has its layout's new
        // minimum applied only when the event loop turns, after the resize.
        const QSize minimumBefore = preview()->minimumSize();
        preview()->resize(size);
        e.after = [this, size, minimumBefore] {
            const QSize expected = size.expandedTo(minimumBefore)
                                       .expandedTo(preview()->minimumSize())
                                       .boundedTo(preview()->maximumSize());
            check(preview()->size() == expected,
                  QStringLiteral("the preview window is %1x%2, not %3x%4")
                      .arg(preview()->width()).arg(preview()->height())
                      .arg(expected.width()).arg(expected.height()));
        };
        break;
    }
    case 6: {
        const QPoint to(int(below(400)), int(below(300)));
        m_current = QStringLiteral("preview moved to %1,%2").arg(to.x()).arg(to.y());
        preview()->move(to);
        break;
    }
    case 7: {
        m_current = QStringLiteral("preview click PreviewDark");
        activatePreview();
        auto* dark = w<QCheckBox>("PreviewDark");
        const bool was = dark->isChecked();
        QTest::mouseClick(dark, Qt::LeftButton);
        e.after = [this, dark, was] {
            check(dark->isChecked() != was, "PreviewDark: not toggled by the click");
        };
        break;
    }
    case 8: {
        const QString name = chance(50) ? QStringLiteral("PreviewByteLimit")
                                        : QStringLiteral("PreviewLineLimit");
        const QString text = pick(kLimitTexts);
        m_current = QStringLiteral("preview type %1 \"%2\"").arg(name, text);
        activatePreview();
        auto* limit = w<QSpinBox>(name);
        QTest::mouseClick(limit, Qt::LeftButton, {}, QPoint(4, 4));
        keyToFocus(Qt::Key_A, Qt::ControlModifier);
        typeText(keyboardTarget(), text);
        if (chance(60)) {
            m_current += QStringLiteral(" Enter");
            keyToFocus(Qt::Key_Return);
        }
        break;
    }
    default:
        planPreviewTyping(e);
        break;
    }
}

void Walk::showOrHidePreview(Expect& e)
{
    const bool shown = previewShown();
    m_current = QStringLiteral("preview menu ShowPreview (%1)").arg(shown ? "hide" : "show");
    menu("ShowPreview");
    if (!shown)
        ++outcomes["preview shown"];
    e.after = [this, shown] {
        check(previewShown() == !shown,
              shown ? "ShowPreview did not hide the preview" : "ShowPreview did not show the preview");
    };
}

// A user who writes a post with the preview open: shows it, goes to the edit area and types
// there, one stretch of typing an event.
void Walk::planPreviewTyping(Expect& e)
{
    if (!previewShown())
        m_planned.push_back([this](Expect& e) { showOrHidePreview(e); });
    if (page() != 2)
        m_planned.push_back([this](Expect&) { clickTab(2); });
    for (quint32 stretches = below(4) + 1; stretches > 0; --stretches)
        m_planned.push_back([this](Expect& e) {
            ++outcomes["typed with the preview open"];
            typeInto(e, QStringLiteral("Memo1"));
        });
    runPlanned(e);
}

// ---- The checks after every event, and at the end

void Walk::checkAll(const Expect& e, const QHash<QString, QString>& before)
{
    const QString at = QStringLiteral(" after \"%1\"").arg(m_current);

    // Nothing changes that the event could not have changed.
    const QHash<QString, QString> now = snapshot();
    for (const QString& name : kTracked) {
        const QString& was = before[name];
        const QString& is = now[name];
        if (!e.mayChange.contains(name))
            check(was.isSharedWith(is) || was == is,
                  QStringLiteral("%1 changed from \"%2\" to \"%3\"%4")
                      .arg(name, shorten(was), shorten(is), at));
    }

    // The working fields hold only texts of the forms the tag rules produce.
    for (int n = 1; n <= 3; ++n) {
        const QString color = now[QStringLiteral("slot%1.colour").arg(n)];
        check(color.isEmpty() || isColorForm(color), "slot" + QString::number(n) + ".colour is \"" + color + '"' + at);
    }
    for (const char* name : {"slot1.size", "slot2.size", "slot3.size"})
        check(kSizeForms.contains(now[name]), QStringLiteral("%1 is \"%2\"").arg(name, now[name]) + at);
    const std::pair<const char*, const char*> stylePairs[] = {
        {"slot1.open", "slot1.close"}, {"slot2.open", "slot2.close"}, {"slot3.open", "slot3.close"}};
    for (const auto& [open, close] : stylePairs)
        check(m_styleForms.contains(now[open] + '|' + now[close]),
              QStringLiteral("%1/%2 are \"%3\"/\"%4\"").arg(open, close, now[open], now[close]) + at);
    for (int n = 1; n <= 6; ++n) {
        const QString color = now[QStringLiteral("field%1.colour").arg(n)];
        const QString size = now[QStringLiteral("field%1.size").arg(n)];
        const QString open = now[QStringLiteral("field%1.open").arg(n)];
        const QString close = now[QStringLiteral("field%1.close").arg(n)];
        check(color.isEmpty() || isColorForm(color), QStringLiteral("field%1.colour is \"%2\"").arg(n).arg(color) + at);
        check(kSizeForms.contains(size), QStringLiteral("field%1.size is \"%2\"").arg(n).arg(size) + at);
        check(m_styleForms.contains(open + '|' + close),
              QStringLiteral("field%1.open/field%1.close are \"%2\"/\"%3\"").arg(n).arg(open, close) + at);
    }
    check(m_form->size() == m_windowSize, "the window changed its size" + at);

    // The copy order: empty, or entries Box1 to Box6 joined by ":"; empty while entry is off.
    const bool orderMode = w<ComplexPage>("TabSheet3")->copyOrderMode();
    static const QRegularExpression orderForm(QStringLiteral("^(Box[1-6](:Box[1-6])*)?$"));
    const QString order = now["CheckStatus"];
    check(orderForm.match(order).hasMatch(), "CheckStatus is \"" + shorten(order) + '"' + at);
    check(orderMode || order.isEmpty(), "CheckStatus holds an order while entry is off" + at);

    // CheckStart's kind, caption and hint agree with CopyOrderMode.
    auto* checkStart = w<QPushButton>("CheckStart");
    const QString kind = widgets::buttonKind(checkStart);
    const bool startState = kind == QLatin1String("bkNo") && checkStart->text() == kStartCaption &&
                            (checkStart->toolTip() == kStartHint || checkStart->toolTip() == kResetHint) &&
                            !orderMode;
    const bool clearState = kind == QLatin1String("bkYes") && checkStart->text() == kClearCaption &&
                            checkStart->toolTip() == kClearHint && orderMode;
    check(startState || clearState,
          QStringLiteral("CheckStart is %1 \"%2\" with CopyOrderMode %3").arg(kind, checkStart->text()).arg(orderMode) + at);

    // Button11 is enabled exactly while CopyOrderMode is true, once the page has been entered.
    QWidget* focused = m_form->focusWidget();
    if (focused && w<QWidget>("TabSheet3")->isAncestorOf(focused))
        m_pageEntered = true;
    if (m_pageEntered)
        check(w<QWidget>("Button11")->isEnabled() == orderMode,
              QStringLiteral("Button11 enabled %1 with CopyOrderMode %2").arg(w<QWidget>("Button11")->isEnabled()).arg(orderMode) + at);

    // FocusedTag is the focused field's Tag, or 0.
    const int focusedTag = m_form->focusedFieldNumber();
    const int expectedTag =
        focused && (qobject_cast<QLineEdit*>(focused) || qobject_cast<QPlainTextEdit*>(focused) ||
                    qobject_cast<QTextEdit*>(focused))
            ? widgets::fieldNumberOf(focused) : 0;
    // While another window is active the focus may move in this one without entering a field;
    // the field is entered when the window is activated again.
    if (mainActive())
        check(focusedTag == expectedTag,
          QStringLiteral("FocusedTag %1 with the focus on %2 (app focus %3, active %4)").arg(focusedTag).arg(nameOf(focused)).arg(nameOf(QApplication::focusWidget())).arg(QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : "none") + at);
    check(!focused || !mainActive() || focused->isVisible(),
          "the focus is on the hidden " + nameOf(focused) + at);

    // The selection lists the checked boxes' fields whenever it is not marked for rebuilding.
    const auto* complex = w<ComplexPage>("TabSheet3");
    if (!complex->selectionChanged()) {
        std::vector<int> expected;
        for (int n = 1; n <= 6; ++n)
            if (w<QCheckBox>(QStringLiteral("Box%1").arg(n))->isChecked())
                expected.push_back(n);
        check(complex->selection() == expected, "the selection differs from the checked boxes" + at);
    }

    // The bars stay within 0 to 255 (the number fields are checked as each bar moves).
    for (int i = 1; i <= 3; ++i) {
        const int value = w<QSlider>(QStringLiteral("TrackBar%1").arg(i))->value();
        check(value >= 0 && value <= 255, "a bar is out of range" + at);
    }

    // Only the dialogs and messages the event may bring.
    static const QRegularExpression conversion(QStringLiteral("^'(.*)' は整数ではありません\\.$"),
                                               QRegularExpression::DotMatchesEverythingOption);
    for (const QString& message : std::as_const(m_messages)) {
        const QRegularExpressionMatch m = conversion.match(message);
        const bool presetMessage =
            message == kPresetNameMessage || message == kPresetsFullMessage ||
            kBuiltInPresetMessage.match(message).hasMatch() ||
            kReplacePresetQuestion.match(message).hasMatch();
        const bool known =
            (e.conversion && m.hasMatch()) || (e.chooseMessage && message == kChooseMessage) ||
            (e.orderMessage && message == kOrderMessage) || e.fileDialog ||
            (e.presetDialog && presetMessage) ||
            (e.deleteQuestion && kDeletePresetQuestion.match(message).hasMatch()) ||
            (e.fitMessage && kFitMessage.match(message).hasMatch());
        check(known, "unexpected message \"" + message + '"' + at);
    }
    check(m_colorDialogs == 0 || e.colorDialog, "a colour dialog nobody asked for" + at);
    check(m_fileDialogs == 0 || e.fileDialog, "a save dialog nobody asked for" + at);
    check(m_versionDialogs == 0 || e.versionDialog, "a version window nobody asked for" + at);
    check(m_otherDialogs == 0, "an unknown dialog ran" + at);
    check(m_warnings.isEmpty(), "Qt warned: " + m_warnings.join(" / ") + at);

    // The gradient page: its size follows the size combo while that shows a number; its output
    // is the rule applied to its controls; its presets are those saved.
    if (now["GradSize"] != before["GradSize"])
        m_gradientSize = sizeOf(now["GradSize"]).value_or(m_gradientSize);
    checkGradient(at);
    checkPresets(e, before["GradPreset"], at);

    if (e.after) {
        const QString failureBefore = m_failure;
        e.after();
        if (m_failure != failureBefore && !m_failure.endsWith(at))
            m_failure += at;
    }

    // After the event's own checks, which follow the copies it made.
    checkPreview(at, now["Memo1"]);
}

// ---- The gradient page

Walk::GradientState Walk::gradientState() const
{
    GradientState state;
    state.text = edit("GradText")->text();
    state.stops = m_gradient->stops();
    state.size = m_gradientSize;
    const char* boxes[] = {"GradBold", "GradItalic", "GradUnderline", "GradStrike", "GradSkipBlanks"};
    for (int i = 0; i < 5; ++i)
        state.looks[i] = w<QCheckBox>(QLatin1String(boxes[i]))->isChecked();
    state.group = w<QSpinBox>("GradGroup")->value();
    state.blend = w<QComboBox>("GradBlend")->currentIndex();
    return state;
}

// The rule's input: the text in UTF-8 with its grapheme clusters, and the controls' values.
tags::GradientInput Walk::gradientInput(const GradientState& state)
{
    text::Utf8Clusters clusters = text::utf8Clusters(state.text);
    tags::GradientInput input;
    input.text = std::move(clusters.text);
    input.clusterEnds = std::move(clusters.ends);
    input.stops = state.stops;
    input.pointSize = state.size;
    input.bold = state.looks[0];
    input.italic = state.looks[1];
    input.underline = state.looks[2];
    input.strike = state.looks[3];
    input.skipBlanks = state.looks[4];
    input.group = state.group;
    constexpr tags::BlendMode kBlends[] = {tags::BlendMode::Rgb, tags::BlendMode::OkLab,
                                           tags::BlendMode::OkLch};
    input.blend = kBlends[std::clamp(state.blend, 0, 2)];
    return input;
}

// The tag the rule makes of the controls as they stand, worked out again only when they change.
QString Walk::expectedGradientTag()
{
    GradientState state = gradientState();
    if (!m_taggedState || !(*m_taggedState == state)) {
        m_expectedTag = QString::fromStdString(tags::gradientTag(gradientInput(state)));
        m_taggedState = std::move(state);
    }
    return m_expectedTag;
}

// The output is the rule applied to the controls and its length is told truly; the stops show
// as swatches, as many as there are.
void Walk::checkGradient(const QString& at)
{
    const std::vector<std::uint32_t>& stops = m_gradient->stops();
    const std::size_t count = stops.size();
    check(count >= 2 && count <= 8, "the gradient has " + QString::number(count) + " stops" + at);
    for (std::size_t i = 0; i < 8; ++i) {
        auto* swatch = w<QPushButton>(QStringLiteral("GradStop%1").arg(i + 1));
        check(swatch->isVisibleTo(m_gradient) == (i < count),
              swatch->objectName() + (i < count ? " is hidden" : " is shown") + at);
        if (i >= count)
            continue;
        const QColor color = QColor(QRgb(stops[i]));
        const QImage image = swatch->icon().pixmap(swatch->iconSize()).toImage();
        check(swatch->toolTip().startsWith(color.name().toUpper()) &&
                  image.pixelColor(image.width() / 2, image.height() / 2) == color,
              swatch->objectName() + " does not show its colour " + color.name() + at);
    }
    check(w<QWidget>("GradAddStop")->isEnabled() == (count < 8) &&
              w<QWidget>("GradRemoveStop")->isEnabled() == (count > 2),
          "GradAddStop/GradRemoveStop enabled wrongly at " + QString::number(count) + " stops" + at);

    const QString output = edit("GradOutput")->text();
    const QString expected = expectedGradientTag();
    check(output == expected, QStringLiteral("GradOutput is \"%1\", not the rule's \"%2\"")
                                      .arg(shorten(output), shorten(expected)) + at);
    const std::size_t bytes = text::countText(output, kDefaultForm).bytes;
    const QString length = QStringLiteral("%1 文字 / %2 バイト").arg(codePoints(output)).arg(bytes);
    auto* label = w<QLabel>("GradLength");
    check(label->text() == length, "GradLength is \"" + label->text() + "\", not \"" + length + '"' + at);
    const auto budget = std::size_t(w<QSpinBox>("GradBudget")->value());
    const bool over = budget != 0 && bytes > budget;
    check(label->palette().color(QPalette::WindowText) ==
              (over ? QColor(Qt::red) : m_gradient->palette().color(QPalette::WindowText)),
          QStringLiteral("GradLength is %1 at %2 bytes of %3")
                  .arg(over ? "not red" : "red").arg(bytes).arg(budget) + at);
}

// The fit: the smallest group (1 to 999, and no more than the text has characters) whose tag
// is within the budget, or a message with the fewest bytes any group gives and the group left
// as it was. With no budget it does nothing. The groups are tried one by one here; for a text
// too long for that, the answer and the group before it are.
void Walk::expectFit(Expect& e)
{
    e.after = [this, groupBefore = w<QSpinBox>("GradGroup")->value()] {
        const int budget = w<QSpinBox>("GradBudget")->value();
        const int group = w<QSpinBox>("GradGroup")->value();
        QStringList said;
        for (const QString& message : std::as_const(m_messages))
            if (kFitMessage.match(message).hasMatch())
                said << message;
        if (budget == 0) {
            check(group == groupBefore && said.isEmpty(), "GradFit acted with no budget");
            return;
        }
        GradientState state = gradientState();
        const auto most = int(std::clamp<qsizetype>(codePoints(state.text), 1, 999));
        const auto fits = [&state, budget](int g, std::size_t* bytes = nullptr) {
            state.group = g;
            const std::size_t count = text::countText(QString::fromStdString(tags::gradientTag(gradientInput(state))), kDefaultForm).bytes;
            if (bytes)
                *bytes = count;
            return count <= std::size_t(budget);
        };
        const QString notFitting = QStringLiteral("%1 バイトに収まりません（最小 %2 バイト）").arg(budget);
        if (state.text.size() * most > 1'000'000) {
            ++outcomes["fit of a long text"];
            if (said.isEmpty())
                check(fits(group) && (group == 1 || !fits(group - 1)),
                      QStringLiteral("GradFit chose %1 for %2 bytes").arg(group).arg(budget));
            else
                check(said.size() == 1 && group == groupBefore && !fits(1) && !fits(most),
                      "GradFit said \"" + said.join(" / ") + '"');
            return;
        }
        std::size_t fewest = std::numeric_limits<std::size_t>::max();
        for (int g = 1; g <= most; ++g) {
            std::size_t bytes = 0;
            if (fits(g, &bytes)) {
                ++outcomes["fit"];
                check(group == g && said.isEmpty(),
                      QStringLiteral("GradFit chose %1, not %2, for %3 bytes").arg(group).arg(g).arg(budget));
                return;
            }
            fewest = std::min(fewest, bytes);
        }
        ++outcomes["fit: too small"];
        check(said == QStringList{notFitting.arg(fewest)},
              "GradFit said \"" + said.join(" / ") + "\", not \"" + notFitting.arg(fewest) + '"');
        check(group == groupBefore, "GradFit changed the group though nothing fits");
    };
}

// The stops a preset sets: the rainbow as it is known, the first one as at start, the user's as
// saved, and any other built-in one the same each time.
std::vector<std::uint32_t> Walk::presetStops(const QString& name, int index)
{
    for (const auto& [saved, stops] : std::as_const(m_presets))
        if (saved == name)
            return stops;
    if (name == QLatin1String("虹"))
        return kRainbow;
    if (index == 0)
        return kStartStops;
    if (!m_builtInStops.contains(name))
        m_builtInStops.insert(name, m_gradient->stops());
    return m_builtInStops.value(name);
}

// The presets the user has saved are those the dialogs were answered for: a name that is no
// preset name or a built-in one is refused with a message, one saved before is replaced only
// after a yes, and one is deleted only after a yes. They are kept in the settings and listed
// after the built-in ones.
void Walk::checkPresets(const Expect& e, const QString& presetBefore, const QString& at)
{
    auto* list = w<QComboBox>("GradPreset");
    std::optional<QString> current;  // what the list must show after a save or a delete
    check(m_inputDialogs == 0 || (e.presetDialog && m_inputDialogs == 1) || (e.quoteDialog && m_inputDialogs == 1),
          "a preset name was asked for" + at);
    if (m_inputDialogs == 1 && m_givenPresetName && e.presetDialog) {
        const QString name = m_givenPresetName->trimmed();
        const auto saved = std::find_if(m_presets.begin(), m_presets.end(),
                                        [&name](const auto& preset) { return preset.first == name; });
        QString message;
        if (!isPresetName(name)) {
            message = kPresetNameMessage;
        } else if (m_builtInPresets.contains(name)) {
            message = QStringLiteral("「%1」は組み込みのプリセットです。別の名前を付けてください。").arg(name);
        } else if (saved != m_presets.end()) {
            const QString question = QStringLiteral("プリセット「%1」はもうあります。置き換えますか？").arg(name);
            check(m_questions.size() == 1 && m_questions[0].first == question,
                  "GradSavePreset did not ask before replacing " + name + at);
            if (!m_questions.isEmpty() && m_questions[0].second) {
                ++outcomes["preset replaced"];
                saved->second = m_gradient->stops();
                current = name;
            }
        } else if (m_presets.size() >= config::GradientPresets::kMostPresets) {
            message = kPresetsFullMessage;
        } else {
            ++outcomes["preset saved"];
            m_presets.append({name, m_gradient->stops()});
            current = name;
        }
        if (!message.isEmpty())
            check(m_messages.contains(message), "GradSavePreset did not say \"" + message + '"' + at);
    }
    for (const auto& [question, yes] : std::as_const(m_questions)) {
        const QRegularExpressionMatch deletion = kDeletePresetQuestion.match(question);
        if (!deletion.hasMatch())
            continue;
        check(e.deleteQuestion && deletion.captured(1) == presetBefore &&
                  !m_builtInPresets.contains(presetBefore),
              "asked to delete " + deletion.captured(1) + " with " + presetBefore + " chosen" + at);
        if (yes) {
            ++outcomes["preset deleted"];
            m_presets.removeIf([&presetBefore](const auto& preset) { return preset.first == presetBefore; });
            current = m_builtInPresets.value(0);
        }
    }

    QStringList expected = m_builtInPresets;
    QList<config::GradientPreset> kept;
    for (const auto& [name, stops] : std::as_const(m_presets)) {
        expected << name;
        QList<QColor> colors;
        for (std::uint32_t stop : stops)
            colors << QColor(QRgb(stop));
        kept.append({name, colors});
    }
    QStringList listed;
    for (int i = 0; i < list->count(); ++i)
        listed << list->itemText(i);
    check(listed == expected, "GradPreset lists " + listed.join(", ") + at);
    // The walk follows each preset's names and colours; its blend is the gradient tests' part.
    QList<config::GradientPreset> keptNow = m_settings.gradientPresets().all();
    for (config::GradientPreset& preset : keptNow)
        preset.blend = tags::BlendMode::Rgb;
    check(keptNow == kept, "the presets kept are not those saved" + at);
    if (current)
        check(list->currentText() == *current,
              "GradPreset shows " + list->currentText() + ", not " + *current + at);
    check(w<QWidget>("GradDeletePreset")->isEnabled() == !m_presets.isEmpty(),
          "GradDeletePreset is enabled with no preset to delete, or the other way round" + at);
}

// ---- The preview window

// What a counter tells of a text; those of the edit area's text and of the last copy are kept
// until the text changes.
const Walk::Figures& Walk::figuresOf(const QString& text, bool editArea)
{
    const int slot = editArea ? 1 : 0;
    if (!m_figuresKnown[slot] || m_figuresText[slot] != text) {
        m_figuresText[slot] = text;
        m_figures[slot] = {codePoints(text), text::countText(text, kDefaultForm).bytes,
                           linesOf(text), text::lackingCharacters(text, kDefaultForm)};
        m_figuresKnown[slot] = true;
    }
    return m_figures[slot];
}

// A section's counter: "%1 文字 / %2 バイト / %3 行", the bytes as the export writes them, what is
// over the limits added and in red, and the characters Shift-JIS cannot hold listed below.
void Walk::checkCounter(const QString& section, const QString& text, const QString& at)
{
    const Figures& figures = figuresOf(text, section == QLatin1String("PreviewEditArea"));
    const auto byteLimit = std::size_t(w<QSpinBox>("PreviewByteLimit")->value());
    const qsizetype lineLimit = w<QSpinBox>("PreviewLineLimit")->value();
    QString expected = QStringLiteral("%1 文字 / %2 バイト / %3 行")
                           .arg(figures.characters)
                           .arg(figures.bytes)
                           .arg(figures.lines);
    const bool bytesOver = byteLimit != 0 && figures.bytes > byteLimit;
    const bool linesOver = lineLimit != 0 && figures.lines > lineLimit;
    if (bytesOver)
        expected += QStringLiteral("（%1 バイト超過）").arg(figures.bytes - byteLimit);
    if (linesOver)
        expected += QStringLiteral("（%1 行超過）").arg(figures.lines - lineLimit);
    auto* count = w<QLabel>(section + QStringLiteral("Count"));
    check(count->text() == expected,
          QStringLiteral("%1Count is \"%2\", not \"%3\"").arg(section, count->text(), expected) + at);
    check(isReddish(count->palette().color(QPalette::WindowText)) == (bytesOver || linesOver),
          section + QStringLiteral("Count is %1").arg(bytesOver || linesOver ? "not red" : "red") + at);
    auto* unmappable = w<QLabel>(section + QStringLiteral("Unmappable"));
    const bool listed = unmappable->isVisibleTo(preview());
    check(listed == !figures.unmappable.isEmpty(),
          section + (listed ? ": lists characters Shift-JIS holds"
                            : ": does not list the characters Shift-JIS lacks") + at);
    if (listed && !figures.unmappable.isEmpty()) {
        const auto& [character, reference] = figures.unmappable.first();
        const QString first = QStringLiteral("Shift-JIS にない文字: %1 → %2").arg(character, reference);
        check(unmappable->text().startsWith(first),
              section + "Unmappable is \"" + shorten(unmappable->text()) + '"' + at);
    }
}

// The View menu's item is checked exactly while the preview is shown. The preview counts the
// last copy and the edit area as the export would write them: a small edit area at once, a
// large one once brought up to date.
void Walk::checkPreview(const QString& at, const QString& editArea)
{
    const bool shown = previewShown();
    check(m_showPreview->isChecked() == shown,
          (shown ? "ShowPreview is unchecked with the preview shown"
                 : "ShowPreview is checked with the preview hidden") + at);
    if (!shown)
        return;
    m_previewEverShown = true;
    m_previewPlace = preview()->geometry();
    checkCounter(QStringLiteral("PreviewClip"), m_lastCopied, at);
    if (m_memo->document()->characterCount() <= PreviewWindow::kAtOnceLength)
        checkCounter(QStringLiteral("PreviewEditArea"), editArea, at + " (a short text counts at once)");
    preview()->updateNow();
    checkCounter(QStringLiteral("PreviewEditArea"), editArea, at);
}

// The settings written as the program ended come back: in the file, and in a fresh main window
// started on them.
void Walk::checkKeptSettings()
{
    const QString at = QStringLiteral("at the end: ");
    check(m_settings.write(), at + "the settings were not written");
    config::KeptSettings kept(m_settings.filePath());
    check(kept.colorHistory().colors() == m_colorHistory, at + "the colour history did not come back");
    check(kept.exportFolder() == m_exportFolder, at + "the export folder did not come back");
    const QRect mainPlace = m_form->geometry();
    check(kept.windowPlace(config::KeptWindow::Main) == config::WindowPlace(m_form->saveGeometry()),
          at + "the main window's place was not kept");
    // A help window never shown has no place kept.
    const QRect helpPlace = m_helpShown ? m_help->geometry() : QRect();
    check(kept.windowPlace(config::KeptWindow::Usage) ==
              (m_helpShown ? std::optional(config::WindowPlace(m_help->saveGeometry())) : std::nullopt),
          at + "the help window's place was not kept");
    // The budget and the presets of the gradient page.
    const int budget = w<QSpinBox>("GradBudget")->value();
    check(kept.gradientBudget() == budget, at + "the gradient budget was not kept");
    check(kept.gradientPresets().all() == m_settings.gradientPresets().all(),
          at + "the gradient presets did not come back");
    // The preview: its place where it last stood (none if never shown), whether the user left
    // it open, its limits and page colour (the first-run ones if it was never made).
    check(kept.windowPlace(config::KeptWindow::Preview) ==
              (m_previewEverShown ? std::optional(config::WindowPlace(preview()->saveGeometry()))
                                  : std::nullopt),
          at + "the preview window's place was not kept");
    check(kept.previewOpen() == m_previewOpenAtExit, at + "the preview's open state was not kept");
    const bool made = preview() != nullptr;
    const int byteLimit = made ? w<QSpinBox>("PreviewByteLimit")->value()
                               : tags::builtInBoards()[0].byteLimit;
    const int lineLimit = made ? w<QSpinBox>("PreviewLineLimit")->value()
                               : tags::builtInBoards()[0].lineLimit;
    const bool dark = made && w<QCheckBox>("PreviewDark")->isChecked();
    const tags::Board firstBoard = kept.boardList().boards()[0];
    check(firstBoard.byteLimit == byteLimit && firstBoard.lineLimit == lineLimit &&
              kept.previewDark() == dark,
          at + "the preview's limits and page colour were not kept");

    MainWindow fresh(kept);
    fresh.show();
    testsupport::waitForPages(&fresh);
    const QString mainOpened = opensAgainAsItStood(&fresh, mainPlace);
    check(mainOpened.isEmpty(), at + "the main window did not open where it stood" + mainOpened);
    check(testsupport::find<QSpinBox>(&fresh, "GradBudget")->value() == budget,
          at + "the fresh window does not show the budget");
    auto* presets = testsupport::find<QComboBox>(&fresh, "GradPreset");
    QStringList listed;
    for (int i = 0; i < presets->count(); ++i)
        listed << presets->itemText(i);
    auto* ownPresets = w<QComboBox>("GradPreset");
    QStringList expected;
    for (int i = 0; i < ownPresets->count(); ++i)
        expected << ownPresets->itemText(i);
    check(listed == expected, at + "the fresh window lists the presets " + listed.join(", "));
    // A preview left open opens again with the main window, as it was.
    QCoreApplication::processEvents();
    auto* freshPreview = fresh.findChild<PreviewWindow*>(QStringLiteral("PreviewWindow"),
                                                         Qt::FindDirectChildrenOnly);
    const bool reopened = freshPreview && freshPreview->isVisible();
    check(reopened == m_previewOpenAtExit,
          at + (reopened ? "the preview opened again" : "the preview did not open again"));
    check(fresh.findChild<QAction*>(QStringLiteral("ShowPreview"))->isChecked() == reopened,
          at + "the fresh window's ShowPreview does not follow the preview");
    if (reopened) {
        const QString previewOpened = opensAgainAsItStood(freshPreview, m_previewPlace);
        check(previewOpened.isEmpty(), at + "the preview did not open where it stood" + previewOpened);
        check(testsupport::find<QSpinBox>(freshPreview, "PreviewByteLimit")->value() == byteLimit &&
                  testsupport::find<QSpinBox>(freshPreview, "PreviewLineLimit")->value() == lineLimit &&
                  testsupport::find<QCheckBox>(freshPreview, "PreviewDark")->isChecked() == dark,
              at + "the preview did not open with its limits and page colour");
    }
    if (m_helpShown) {
        fresh.findChild<QAction*>(QStringLiteral("Tutorial1"))->trigger();
        const QString helpOpened = opensAgainAsItStood(fresh.usageWindow(), helpPlace);
        check(helpOpened.isEmpty(), at + "the help window did not open where it stood" + helpOpened);
    }
    QList<QColor> shown;
    widgets::setModalHook([&shown](QDialog&) {
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            shown << QColorDialog::customColor(i);
        return int(QDialog::Rejected);
    });
    fresh.chooseColor(Qt::black);
    widgets::setModalHook([this](QDialog& dialog) { return answer(dialog); });
    QList<QColor> history = m_colorHistory;
    while (history.size() < QColorDialog::customCount())
        history << QColor(Qt::white);
    check(shown == history, at + "the colour dialog does not show the colour history");
    if (!m_exportFolder.isEmpty())
        check(fresh.saveDialog()->directory().absolutePath() == m_exportFolder,
              at + "the save dialog does not open in the folder of the last export");
    fresh.close();
}

// ---- The test

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void soak_data();
    void soak();
    void cleanupTestCase();

private:
    int m_events = 0;
    int m_checks = 0;
    int m_exports = 0;
    int m_exportFaults = 0;
    int m_dialogs = 0;
};

void SoakTest::soak_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("events");
    const auto addSeed = [](quint32 seed, int events) {
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << events;
    };
    // QUORREL_SOAK_SEEDS="5 6 7" walks these seeds instead, kEventsPerNewSeed each.
    if (qEnvironmentVariableIsSet("QUORREL_SOAK_SEEDS")) {
        const QStringList seeds = qEnvironmentVariable("QUORREL_SOAK_SEEDS")
                                      .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& seed : seeds)
            addSeed(seed.toUInt(), kEventsPerNewSeed);
        return;
    }
    int events = 0;
    for (const FixedSeed& fixed : kSeeds) {
        if (!kWalkFixedSeeds)
            break;
        addSeed(fixed.seed, fixed.events);
        events += fixed.events;
    }
    std::random_device entropy;
    QStringList fresh;
    for (; events < kEventsPerBuild; events += kEventsPerNewSeed) {
        const quint32 seed = entropy();
        addSeed(seed, std::min(kEventsPerNewSeed, kEventsPerBuild - events));
        fresh << QString::number(seed);
    }
    qInfo("new seeds this run: QUORREL_SOAK_SEEDS=\"%s\" walks them again",
          qPrintable(fresh.join(QLatin1Char(' '))));
}

void SoakTest::soak()
{
    QFETCH(quint32, seed);
    QFETCH(int, events);
    if (qEnvironmentVariableIsSet("QUORREL_SOAK_EVENTS"))
        events = qEnvironmentVariableIntValue("QUORREL_SOAK_EVENTS");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Walk walk(seed, folder.path());
    const QString failure = walk.run(events);
    QVERIFY2(failure.isEmpty(), qPrintable(QStringLiteral("seed %1, %2").arg(seed).arg(failure)));
    m_events += events;
    m_checks += walk.checks;
    m_exports += walk.exports;
    m_exportFaults += walk.exportFaults;
    m_dialogs += walk.dialogsAnswered;
    const auto list = [](const QHash<QString, int>& counts) {
        QStringList items;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            items << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        items.sort();
        return items.join(QStringLiteral(", "));
    };
    qInfo("seed %u: %d events (%s), %d checks, %d dialogs answered, %d exports (%d failing); "
          "achieved: %s",
          seed, events, qPrintable(list(walk.kinds)), walk.checks, walk.dialogsAnswered,
          walk.exports, walk.exportFaults, qPrintable(list(walk.outcomes)));
}

void SoakTest::cleanupTestCase()
{
    qInfo("all seeds: %d events (of the 100000 a make test walks), %d invariant checks, "
          "%d dialogs answered, %d exports (%d failing)",
          m_events, m_checks, m_dialogs, m_exports, m_exportFaults);
}

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
