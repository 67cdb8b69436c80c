#include "forms/complexpage.h"

#include "forms/fieldlook.h"
#include "forms/layouts.h"

#include "widgets/builder.h"
#include "widgets/buttons.h"
#include "widgets/eventhook.h"
#include "widgets/keylock.h"
#include "widgets/platform.h"
#include "tags/writer.h"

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

namespace forms {

namespace {

// The two states of the copy order button.
struct CopyOrderButtonState {
    const char* kind;
    const char* caption;
    const char* hint;
};
constexpr CopyOrderButtonState kStartState{widgets::kKindNo, QT_TRANSLATE_NOOP("forms::ComplexPage", "ｺﾋﾟｰ順指定開始"),
                                           QT_TRANSLATE_NOOP("forms::ComplexPage", "ココを押してからﾁｪｯｸﾎﾞｯｸｽをｺﾋﾟｰ順に押してください。")};
constexpr CopyOrderButtonState kClearState{widgets::kKindYes, QT_TRANSLATE_NOOP("forms::ComplexPage", "ｺﾋﾟｰ順指定ｸﾘｱ"),
                                           QT_TRANSLATE_NOOP("forms::ComplexPage", "コピー順を一旦クリアします。")};
// The reset gives the start state a hint without its final "。", as it always has.
constexpr const char* kStartHintAfterReset = QT_TRANSLATE_NOOP("forms::ComplexPage", "ココを押してからﾁｪｯｸﾎﾞｯｸｽをｺﾋﾟｰ順に押してください");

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

ComplexPage::ComplexPage(ClipboardWriter copy, QWidget* parent)
    : TagPage(std::move(copy), parent)
{
    setObjectName(QStringLiteral("TabSheet3"));
}

void ComplexPage::build()
{
    const widgets::Controls controls(widgets::buildControls(this, complexPageLayout(), "forms::ComplexPage"));
    widgets::setTabOrder(this, complexPageTabOrder());

    const auto texts = controls.numbered<QLineEdit, kFieldCount>("moji");
    const auto boxes = controls.numbered<widgets::CheckBox, kFieldCount>("Box");
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i] = {texts[i], boxes[i], {}};
    m_mixerBars = controls.numbered<QSlider, 3>("TrackBar");
    m_mixerNumbers = controls.numbered<QLineEdit, 3>("Edit", 20);
    m_sizeCombo = controls.get<QComboBox>("ComboBox5");
    m_styleBoxes = controls.numbered<QCheckBox, 4>("CheckBox", 19);
    m_styleButton = controls.get<QPushButton>("Button10");
    m_copyOrderButton = controls.get<QPushButton>("CheckStart");
    m_copyOrderView = controls.get<QLineEdit>("CheckStatus");
    m_generateButton = controls.get<QPushButton>("Button11");
    m_editArea = controls.get<QPlainTextEdit>("Memo1");

    // The page's filters end with the page's own part (see m_hooks).
    const auto hook = [this](QObject* watched, std::function<bool(QObject*, QEvent*)> filter) {
        watched->installEventFilter(widgets::eventHook(&m_hooks, std::move(filter)));
    };

    for (int channel = 0; channel < 3; ++channel) {
        widgets::connectGuarded(m_mixerBars[channel], &QSlider::valueChanged, this,
                                 &ComplexPage::applyMixerColor);
        // The number beside a bar is applied on Enter (the key goes on) and when the focus
        // leaves the field.
        hook(m_mixerNumbers[channel], [this, channel](QObject* watched, QEvent* event) {
            // A field that is no longer a line edit is being destroyed with the window.
            if (!qobject_cast<QLineEdit*>(watched))
                return false;
            const bool enter = event->type() == QEvent::KeyPress &&
                               isEnter(static_cast<QKeyEvent*>(event));
            const bool leave = event->type() == QEvent::FocusOut &&
                               leavesField(static_cast<QFocusEvent*>(event));
            if (enter || leave)
                widgets::runGuarded(this, [this, channel] { applyChannelNumber(channel); });
            return false;
        });
    }

    for (ComplexField& field : m_fields) {
        widgets::connectGuarded(field.box, &QCheckBox::toggled, this,
                                 &ComplexPage::markSelectionChanged);
        connect(field.box, &widgets::CheckBox::mouseUp, this,
                widgets::guarded(this, [this, &field] { addToCopyOrder(field); }));
    }

    widgets::lockComboKeyboard(m_sizeCombo);
    widgets::connectUserChange(m_sizeCombo, this, [this] { applySize(); });

    widgets::connectGuarded(m_styleButton, &QPushButton::clicked, this, &ComplexPage::applyStyles);
    widgets::connectGuarded(m_generateButton, &QPushButton::clicked, this,
                             &ComplexPage::generateComplexTag);
    widgets::connectGuarded(m_copyOrderButton, &QPushButton::clicked, this,
                             &ComplexPage::toggleCopyOrder);
    // A focused push button takes Enter itself.
    for (QPushButton* button : {m_styleButton, m_generateButton, m_copyOrderButton})
        button->setAutoDefault(true);
    m_copyOrderButton->setText(tr(kStartState.caption));
    m_copyOrderButton->setToolTip(tr(kStartState.hint));
    widgets::setButtonKind(m_copyOrderButton, kStartState.kind);

    connect(qApp, &QApplication::focusChanged, &m_hooks,
            [this](QWidget*, QWidget* now) { focusChanged(now); });

    // The copy order button's default and cancel roles see the keys first, while the page is
    // shown.
    QObject* roles = widgets::eventHook(&m_hooks, [this](QObject* receiver, QEvent* event) {
        return event->type() == QEvent::KeyPress && copyOrderKeyRole(receiver, event);
    });
    hook(this, [roles](QObject*, QEvent* event) {
        if (event->type() == QEvent::Show)
            qApp->installEventFilter(roles);
        else if (event->type() == QEvent::Hide)
            qApp->removeEventFilter(roles);
        return false;
    });
}

std::vector<ComplexPage::ComplexField*> ComplexPage::currentSelection()
{
    if (m_selectionChanged)
        collectSelection();
    std::vector<ComplexField*> selection;
    for (int number : m_selection)
        selection.push_back(&m_fields[number - 1]);
    return selection;
}

void ComplexPage::applyMixerColor()
{
    int rgb[3];
    for (int channel = 0; channel < 3; ++channel) {
        rgb[channel] = m_mixerBars[channel]->value();
        m_mixerNumbers[channel]->setText(QString::number(rgb[channel]));
    }
    const QColor color(rgb[0], rgb[1], rgb[2]);
    for (ComplexField* field : currentSelection()) {
        setTextColor(field->text, color);
        field->style.color = color.rgb() & 0xFFFFFFu;
    }
}

void ComplexPage::applyChannelNumber(int channel)
{
    // The bar holds the value within its range and runs the colour change only when its
    // position really changes.
    m_mixerBars[channel]->setValue(widgets::parseInteger(m_mixerNumbers[channel]->text()));
}

void ComplexPage::markSelectionChanged()
{
    m_selectionChanged = true;
}

void ComplexPage::collectSelection()
{
    m_selection.clear();
    for (int number = 1; number <= kFieldCount; ++number)
        if (m_fields[number - 1].box->isChecked())
            m_selection.push_back(number);
    m_selectionChanged = false;
}

void ComplexPage::applySize()
{
    const int points = widgets::parseInteger(m_sizeCombo->currentText());
    for (ComplexField* field : currentSelection()) {
        // A font has no size below one point: such a size leaves the preview as it is.
        if (points > 0) {
            QFont font = field->text->font();
            font.setPointSize(points);
            field->text->setFont(font);
        }
        field->style.pointSize = points;
    }
}

void ComplexPage::applyStyles()
{
    for (ComplexField* field : currentSelection()) {
        tags::Style& style = field->style;
        style.bold = m_styleBoxes[0]->isChecked();
        style.italic = m_styleBoxes[1]->isChecked();
        style.underline = m_styleBoxes[2]->isChecked();
        style.strike = m_styleBoxes[3]->isChecked();
        setFontStyles(field->text, style);
    }
}

void ComplexPage::setCopyOrderMode(bool on, const char* hint)
{
    const CopyOrderButtonState& state = on ? kClearState : kStartState;
    widgets::setButtonKind(m_copyOrderButton, state.kind);
    m_copyOrderButton->setText(tr(state.caption));
    m_copyOrderMode = on;
    m_generateButton->setEnabled(on);
    m_copyOrderButton->setToolTip(tr(hint));
}

void ComplexPage::toggleCopyOrder()
{
    const bool starting = !m_copyOrderMode;
    // Each box that was checked reports its change, which marks the selection for rebuilding.
    for (ComplexField& field : m_fields)
        field.box->setChecked(false);
    m_copyOrder.clear();
    m_copyOrderView->clear();
    setCopyOrderMode(starting, starting ? kClearState.hint : kStartState.hint);
}

void ComplexPage::addToCopyOrder(ComplexField& field)
{
    if (!m_copyOrderMode || !field.box->isChecked())
        return;
    m_copyOrder.push_back(int(&field - m_fields.data()) + 1);
    // The user reads the order as the boxes' names, "Box3:Box1".
    const QString shown = m_copyOrderView->text();
    const QString name = field.box->objectName();
    m_copyOrderView->setText(shown.isEmpty() ? name : shown + QLatin1Char(':') + name);
}

void ComplexPage::generateComplexTag()
{
    if (m_copyOrder.empty()) {
        widgets::showMessage(this, tr("コピー順を指定してください。"));
        return;
    }
    tags::Post post;
    post.reserve(m_copyOrder.size());
    for (int number : m_copyOrder) {
        const ComplexField& field = m_fields[number - 1];
        post.push_back(tags::StyledText{field.text->text().toStdString(), field.style});
    }
    copyTag(QString::fromStdString(tags::writePost(post, board())));
}

void ComplexPage::enterPage()
{
    m_generateButton->setEnabled(m_copyOrderMode);
}

void ComplexPage::focusChanged(QWidget* now)
{
    // Focus that leaves for another window and comes back has not entered the page anew.
    if (!now || now->window() != window())
        return;
    const bool onPage = isAncestorOf(now);
    const bool entered = onPage && !m_focusOnPage;
    m_focusOnPage = onPage;
    if (entered)
        widgets::runGuarded(this, [this] { enterPage(); });
}

bool ComplexPage::copyOrderKeyRole(QObject* receiver, QEvent* event)
{
    // Only the key as it reaches the focused control of this window, not as it travels on.
    auto* focused = qobject_cast<QWidget*>(receiver);
    if (!focused || focused != QApplication::focusWidget() || focused->window() != window())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!withoutModifiers(key) || focused == m_editArea)
        return false;
    const bool clearState = m_copyOrderMode;
    const bool cancel = key->key() == Qt::Key_Escape && !clearState;
    // The other push buttons take Enter themselves.
    const bool takesEnter = focused == m_styleButton || focused == m_generateButton;
    const bool accept = isEnter(key) && clearState && !takesEnter;
    if (!cancel && !accept)
        return false;
    m_copyOrderButton->click();
    return true;
}

// Moving a bar back to 0 runs the colour change, but the boxes are clear by then, so no field
// takes the colour. The fields' colours, sizes and styles, the edit area and the mixer's number fields
// stay: the next complex tag still carries each field's earlier colour, size and style.
void ComplexPage::reset()
{
    for (ComplexField& field : m_fields)
        field.box->setChecked(false);
    for (ComplexField& field : m_fields)
        field.text->setText(QString());
    for (ComplexField& field : m_fields)
        resetLook(field.text);
    for (QSlider* bar : m_mixerBars)
        bar->setValue(0);
    for (QCheckBox* box : m_styleBoxes)
        box->setChecked(false);
    m_sizeCombo->setEditText(QString::fromLatin1(kNormalSize));
    m_copyOrder.clear();
    m_copyOrderView->clear();
    setCopyOrderMode(false, kStartHintAfterReset);
}

}  // namespace forms
