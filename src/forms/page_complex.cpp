// Handlers of the complex tag page. Everything that belongs to one complex field carries its
// field number, the digit that ends the names: mojiN and BoxN on the page, colorTagN,
// sizeTagN, AstyleTagN and BstyleTagN among the hidden working fields. The colour mixer,
// the size and the style act on the fields whose boxes are checked; the copy order, clicked
// in with the same boxes, says which fields the complex tag emits and in what order.

#include "forms/form1.h"

#include "forms/fieldlook.h"

#include "platform/buttons.h"
#include "platform/eventhook.h"
#include "platform/keylock.h"
#include "platform/platform.h"
#include "tags/tags.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

#include <functional>

namespace {

constexpr int kFieldCount = 6;

// The families of a complex field: the panel that holds each, and its name before the digit.
struct Family {
    const char* panel;
    const char* name;
};
constexpr Family kText{"OyaPanel", "moji"};
constexpr Family kBox{"OyaPanel", "Box"};
constexpr Family kColor{"ColorTagPanel", "colorTag"};
constexpr Family kSize{"SizePanel", "sizeTag"};
constexpr Family kOpenStyle{"AstylePanel", "AstyleTag"};
constexpr Family kCloseStyle{"BstylePanel", "BstyleTag"};

// The colour mixer, red, green, blue: each bar with its number field.
constexpr const char* kBars[] = {"TrackBar1", "TrackBar2", "TrackBar3"};
constexpr const char* kNumbers[] = {"Edit20", "Edit21", "Edit22"};

// The two states of CheckStart.
struct CheckStartState {
    const char* kind;
    const char* caption;
    const char* hint;
};
constexpr CheckStartState kStartState{platform::kKindNo, "ｺﾋﾟｰ順指定開始",
                                      "ココを押してからﾁｪｯｸﾎﾞｯｸｽをｺﾋﾟｰ順に押してください。"};
constexpr CheckStartState kClearState{platform::kKindYes, "ｺﾋﾟｰ順指定ｸﾘｱ",
                                      "コピー順を一旦クリアします。"};

// The field number a character stands for: 1 to 6, or 0.
int fieldNumber(QChar digit)
{
    const int n = digit.digitValue();
    return n >= 1 && n <= kFieldCount ? n : 0;
}

// The field number that ends a name, or 0.
int fieldNumber(const QString& name)
{
    return name.isEmpty() ? 0 : fieldNumber(name.back());
}

// Focus that goes to a menu, a popup or another window has not left the field.
bool leavesField(const QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

bool isEnter(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

bool withoutModifiers(const QKeyEvent* key)
{
    return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

void TForm1::setupComplexPage()
{
    // The page's filters end with the window's own part (see m_complexPageHooks).
    const auto hook = [this](QObject* watched, std::function<bool(QObject*, QEvent*)> filter) {
        watched->installEventFilter(platform::eventHook(&m_complexPageHooks, std::move(filter)));
    };

    for (int channel = 0; channel < 3; ++channel) {
        connect(ctl<QSlider>(kBars[channel]), &QSlider::valueChanged, this,
                platform::guarded(this, [this] { ComplexColorChangeExecute(); }));
        // Edit20KeyDown to Edit22KeyDown apply the number on Enter and let the key go on;
        // EdtFieldToColorRExecute to ...BExecute apply it when the focus leaves.
        hook(field(kNumbers[channel]), [this, channel](QObject* watched, QEvent* event) {
            // A field that is no longer a line edit is being destroyed with the window.
            if (!qobject_cast<QLineEdit*>(watched))
                return false;
            const bool enter = event->type() == QEvent::KeyPress &&
                               isEnter(static_cast<QKeyEvent*>(event));
            const bool leave = event->type() == QEvent::FocusOut &&
                               leavesField(static_cast<QFocusEvent*>(event));
            if (enter || leave)
                platform::runGuarded(this, [this, channel] { EdtFieldToColorExecute(channel); });
            return false;
        });
    }

    for (int number = 1; number <= kFieldCount; ++number) {
        auto* box = qobject_cast<platform::CheckBox*>(complexMember(kBox.panel, kBox.name, number));
        connect(box, &QCheckBox::toggled, this,
                platform::guarded(this, [this] { CBoxChangedExecute(); }));
        connect(box, &platform::CheckBox::mouseUp, this,
                platform::guarded(this, [this, number] { BoxMouseUp(number); }));
    }

    auto* sizes = ctl<QComboBox>("ComboBox5");
    platform::lockComboKeyboard(sizes);
    platform::connectUserChange(sizes, this, [this] { ComboBox5Change(); });

    connectHandlers<QPushButton>({{"Button10", &TForm1::Button10Click},
                                  {"Button11", &TForm1::Button11Click},
                                  {"CheckStart", &TForm1::CheckStartClick}},
                                 &QPushButton::clicked);
    // A focused push button takes Enter itself.
    for (const char* name : {"Button10", "Button11", "CheckStart"})
        ctl<QPushButton>(name)->setAutoDefault(true);
    platform::setButtonKind(ctl<QPushButton>("CheckStart"), kStartState.kind);

    connect(qApp, &QApplication::focusChanged, &m_complexPageHooks,
            [this](QWidget*, QWidget* now) { complexPageFocusChanged(now); });

    // CheckStart's default and cancel roles see the keys first, while the page is shown.
    QObject* roles =
        platform::eventHook(&m_complexPageHooks, [this](QObject* receiver, QEvent* event) {
            return event->type() == QEvent::KeyPress && checkStartKeyRole(receiver, event);
        });
    hook(ctl<QWidget>("TabSheet3"), [roles](QObject*, QEvent* event) {
        if (event->type() == QEvent::Show)
            qApp->installEventFilter(roles);
        else if (event->type() == QEvent::Hide)
            qApp->removeEventFilter(roles);
        return false;
    });
}

QWidget* TForm1::complexMember(const char* panel, const char* family, int number) const
{
    const QLatin1StringView prefix(family);
    for (QObject* child : ctl<QWidget>(panel)->children()) {
        const QString name = child->objectName();
        if (name.size() == prefix.size() + 1 && name.startsWith(prefix) &&
            fieldNumber(name) == number)
            return qobject_cast<QWidget*>(child);
    }
    return nullptr;
}

QLineEdit* TForm1::complexWorkingField(const char* panel, const char* family, int number) const
{
    return qobject_cast<QLineEdit*>(complexMember(panel, family, number));
}

QList<QLineEdit*> TForm1::currentSelection()
{
    if (SelectionDirty)
        CollectSelectedFields();
    QList<QLineEdit*> selection;
    for (QLineEdit* field : SelectedFields) {
        if (!field)
            break;
        selection.append(field);
    }
    return selection;
}

void TForm1::ComplexColorChangeExecute()
{
    int rgb[3];
    for (int channel = 0; channel < 3; ++channel) {
        rgb[channel] = ctl<QSlider>(kBars[channel])->value();
        setFieldText(kNumbers[channel], QString::number(rgb[channel]));
    }
    const QColor color(rgb[0], rgb[1], rgb[2]);
    const QString attribute = QString::fromStdString(
        tags::ColorAttributeText(tags::ColorHexText(forms::colorValue(color))));
    for (QLineEdit* text : currentSelection()) {
        forms::setTextColor(text, color);
        complexWorkingField(kColor.panel, kColor.name, fieldNumber(text->objectName()))
            ->setText(attribute);
    }
}

void TForm1::EdtFieldToColorExecute(int channel)
{
    // The bar holds the value within its range and runs the colour change only when its
    // position really changes.
    ctl<QSlider>(kBars[channel])->setValue(platform::StrToInt(fieldText(kNumbers[channel])));
}

void TForm1::CBoxChangedExecute()
{
    SelectionDirty = true;
}

void TForm1::CollectSelectedFields()
{
    std::array<QLineEdit*, 7> selected{};
    std::size_t count = 0;
    for (QObject* child : ctl<QWidget>(kBox.panel)->children()) {
        auto* box = qobject_cast<QCheckBox*>(child);
        if (!box || !box->objectName().startsWith(QLatin1StringView(kBox.name)) ||
            !box->isChecked())
            continue;
        QLineEdit* text = complexWorkingField(kText.panel, kText.name,
                                              fieldNumber(box->objectName()));
        if (text && count < kFieldCount)
            selected[count++] = text;
    }
    SelectedFields = selected;
    SelectionDirty = false;
}

void TForm1::ComboBox5Change()
{
    const int points = platform::StrToInt(ctl<QComboBox>("ComboBox5")->currentText());
    const QString attribute = QString::fromStdString(tags::SizeAttributeText(points));
    for (QLineEdit* text : currentSelection()) {
        // A font has no size below one point: such a size leaves the preview as it is.
        if (points > 0) {
            QFont font = text->font();
            font.setPointSize(points);
            text->setFont(font);
        }
        complexWorkingField(kSize.panel, kSize.name, fieldNumber(text->objectName()))
            ->setText(attribute);
    }
}

void TForm1::Button10Click()
{
    const auto checked = [this](const char* name) { return ctl<QCheckBox>(name)->isChecked(); };
    const tags::StyleTextsResult styles = tags::StyleTexts(
        checked("CheckBox19"), checked("CheckBox20"), checked("CheckBox21"),
        checked("CheckBox22"));
    const QString open = QString::fromStdString(styles.open);
    const QString close = QString::fromStdString(styles.close);
    for (QLineEdit* text : currentSelection()) {
        forms::setFontStyles(text, styles.styles);
        const int number = fieldNumber(text->objectName());
        complexWorkingField(kOpenStyle.panel, kOpenStyle.name, number)->setText(open);
        complexWorkingField(kCloseStyle.panel, kCloseStyle.name, number)->setText(close);
    }
}

void TForm1::CheckStartClick()
{
    auto* button = ctl<QPushButton>("CheckStart");
    const bool starting = platform::buttonKind(button) == QLatin1StringView(platform::kKindNo);
    // Each box that was checked reports its change, which marks the selection for rebuilding.
    for (int number = 1; number <= kFieldCount; ++number)
        qobject_cast<QCheckBox*>(complexMember(kBox.panel, kBox.name, number))->setChecked(false);
    setFieldText("CheckStatus", QString());
    const CheckStartState& state = starting ? kClearState : kStartState;
    platform::setButtonKind(button, state.kind);
    button->setText(QString::fromUtf8(state.caption));
    CopyOrderMode = starting;
    ctl<QPushButton>("Button11")->setEnabled(starting);
    button->setToolTip(QString::fromUtf8(state.hint));
}

void TForm1::BoxMouseUp(int number)
{
    auto* box = qobject_cast<QCheckBox*>(complexMember(kBox.panel, kBox.name, number));
    if (!CopyOrderMode || !box->isChecked())
        return;
    const QString order = fieldText("CheckStatus");
    setFieldText("CheckStatus", order.isEmpty() ? box->objectName()
                                                : order + QLatin1Char(':') + box->objectName());
}

QString TForm1::fontTagOf(int number) const
{
    const auto text = [this, number](const Family& family) {
        return complexWorkingField(family.panel, family.name, number)->text().toStdString();
    };
    const std::string start = caption("FontTag_Start").toStdString();
    const std::string end = caption("FontTag_end").toStdString();
    return QString::fromStdString(tags::ComposeFontTag({start, end}, text(kColor), text(kSize),
                                                       text(kOpenStyle), text(kText),
                                                       text(kCloseStyle)));
}

void TForm1::Button11Click()
{
    const QString order = fieldText("CheckStatus");
    if (order.isEmpty()) {
        platform::showMessage(this, QStringLiteral("コピー順を指定してください。"));
        return;
    }
    // A field's font tag is the same wherever it comes in the order: make each once.
    std::array<QString, kFieldCount + 1> fontTags;
    for (int number = 1; number <= kFieldCount; ++number)
        fontTags[number] = fontTagOf(number);

    const QStringList entries = order.split(QLatin1Char(':'));
    QStringList lines;
    lines.reserve(entries.size());
    for (const QString& entry : entries) {
        // An entry is a box's name; its fourth character is the field number.
        const int number = entry.size() >= 4 ? fieldNumber(entry[3]) : 0;
        if (number != 0)
            lines.append(fontTags[number]);
    }
    ctl<QPlainTextEdit>("copymemo")->setPlainText(entries.join(QLatin1Char('\n')));
    ctl<QPlainTextEdit>("MemoTemp")->setPlainText(lines.join(QLatin1Char('\n')));
    QLineEdit* result = field("Edit5");
    result->setText(lines.join(QString()));
    result->selectAll();
    result->copy();
}

void TForm1::TabSheet3Enter()
{
    ctl<QPushButton>("Button11")->setEnabled(CopyOrderMode);
}

void TForm1::complexPageFocusChanged(QWidget* now)
{
    // Focus that leaves for another window and comes back has not entered the page anew.
    if (!now || now->window() != this)
        return;
    // Found by name through the parents of the focused control, which are alive for sure.
    bool onPage = false;
    for (QWidget* parent = now; parent && !onPage; parent = parent->parentWidget())
        onPage = parent->objectName() == QLatin1StringView("TabSheet3");
    const bool entered = onPage && !m_focusOnComplexPage;
    m_focusOnComplexPage = onPage;
    if (entered)
        platform::runGuarded(this, [this] { TabSheet3Enter(); });
}

bool TForm1::checkStartKeyRole(QObject* receiver, QEvent* event)
{
    // Only the key as it reaches the focused control of this window, not as it travels on.
    auto* focused = qobject_cast<QWidget*>(receiver);
    if (!focused || focused != QApplication::focusWidget() || focused->window() != this)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!withoutModifiers(key) || focused == ctl<QWidget>("Memo1"))
        return false;
    auto* button = ctl<QPushButton>("CheckStart");
    const bool clearState = platform::buttonKind(button) == QLatin1StringView(platform::kKindYes);
    const bool cancel = key->key() == Qt::Key_Escape && !clearState;
    // The other push buttons take Enter themselves.
    const bool takesEnter = focused == ctl<QWidget>("Button10") ||
                            focused == ctl<QWidget>("Button11");
    const bool accept = isEnter(key) && clearState && !takesEnter;
    if (!cancel && !accept)
        return false;
    button->click();
    return true;
}
