#include "forms/complexpage.h"

#include "forms/fieldlook.h"
#include "forms/layouts.h"

#include "widgets/builder.h"
#include "widgets/buttons.h"
#include "widgets/eventhook.h"
#include "widgets/keylock.h"
#include "widgets/platform.h"
#include "tags/tags.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

#include <functional>

namespace {

// The two states of the copy order button.
struct CopyOrderButtonState {
    const char* kind;
    const char* caption;
    const char* hint;
};
constexpr CopyOrderButtonState kStartState{widgets::kKindNo, "ｺﾋﾟｰ順指定開始",
                                           "ココを押してからﾁｪｯｸﾎﾞｯｸｽをｺﾋﾟｰ順に押してください。"};
constexpr CopyOrderButtonState kClearState{widgets::kKindYes, "ｺﾋﾟｰ順指定ｸﾘｱ",
                                           "コピー順を一旦クリアします。"};
// The reset gives the start state a hint without its final "。", as it always has.
constexpr const char* kStartHintAfterReset = "ココを押してからﾁｪｯｸﾎﾞｯｸｽをｺﾋﾟｰ順に押してください";

// The field number that a copy-order entry (a box's name, "Box1" to "Box6") stands for: its
// fourth character; 0 when it is none of them.
int orderedFieldNumber(const QString& entry)
{
    const int n = entry.size() >= 4 ? entry[3].digitValue() : 0;
    return n >= 1 && n <= ComplexPage::kFieldCount ? n : 0;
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

ComplexPage::ComplexPage(const forms::TagConstants& constants, QWidget* workingFieldsPage)
    : m_constants(constants)
{
    setObjectName(QStringLiteral("TabSheet3"));
    widgets::Controls controls(widgets::buildControls(this, forms::complexPageLayout()));
    controls.add(widgets::buildControls(workingFieldsPage, forms::complexWorkingFieldsLayout()));
    widgets::setTabOrder(this, forms::complexPageTabOrder());

    const auto texts = controls.numbered<QLineEdit, kFieldCount>("moji");
    const auto boxes = controls.numbered<widgets::CheckBox, kFieldCount>("Box");
    const auto colors = controls.numbered<QLineEdit, kFieldCount>("colorTag");
    const auto sizes = controls.numbered<QLineEdit, kFieldCount>("sizeTag");
    const auto openStyles = controls.numbered<QLineEdit, kFieldCount>("AstyleTag");
    const auto closeStyles = controls.numbered<QLineEdit, kFieldCount>("BstyleTag");
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i] = {texts[i], boxes[i], colors[i], sizes[i], openStyles[i], closeStyles[i]};
    m_mixerBars = controls.numbered<QSlider, 3>("TrackBar");
    m_mixerNumbers = controls.numbered<QLineEdit, 3>("Edit", 20);
    m_sizeCombo = controls.get<QComboBox>("ComboBox5");
    m_styleBoxes = controls.numbered<QCheckBox, 4>("CheckBox", 19);
    m_styleButton = controls.get<QPushButton>("Button10");
    m_copyOrderButton = controls.get<QPushButton>("CheckStart");
    m_copyOrder = controls.get<QLineEdit>("CheckStatus");
    m_generateButton = controls.get<QPushButton>("Button11");
    m_editArea = controls.get<QPlainTextEdit>("Memo1");
    m_orderLines = controls.get<QPlainTextEdit>("copymemo");
    m_tagLines = controls.get<QPlainTextEdit>("MemoTemp");
    m_complexTag = controls.get<QLineEdit>("Edit5");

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
                                 &ComplexPage::markSelectionDirty);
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
    m_copyOrderButton->setText(QString::fromUtf8(kStartState.caption));
    m_copyOrderButton->setToolTip(QString::fromUtf8(kStartState.hint));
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

ComplexPage::ComplexField* ComplexPage::fieldOf(const QLineEdit* text)
{
    for (ComplexField& field : m_fields)
        if (field.text == text)
            return &field;
    return nullptr;
}

QList<ComplexPage::ComplexField*> ComplexPage::currentSelection()
{
    if (m_selectionDirty)
        collectSelectedFields();
    QList<ComplexField*> selection;
    for (QLineEdit* text : m_selectedFields) {
        if (!text)
            break;
        selection.append(fieldOf(text));
    }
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
    const QString attribute = QString::fromStdString(
        tags::ColorAttributeText(tags::ColorHexText(forms::colorValue(color))));
    for (ComplexField* field : currentSelection()) {
        forms::setTextColor(field->text, color);
        field->color->setText(attribute);
    }
}

void ComplexPage::applyChannelNumber(int channel)
{
    // The bar holds the value within its range and runs the colour change only when its
    // position really changes.
    m_mixerBars[channel]->setValue(widgets::parseInteger(m_mixerNumbers[channel]->text()));
}

void ComplexPage::markSelectionDirty()
{
    m_selectionDirty = true;
}

void ComplexPage::collectSelectedFields()
{
    std::array<QLineEdit*, kFieldCount + 1> selected{};
    std::size_t count = 0;
    for (const ComplexField& field : m_fields)
        if (field.box->isChecked())
            selected[count++] = field.text;
    m_selectedFields = selected;
    m_selectionDirty = false;
}

void ComplexPage::applySize()
{
    const int points = widgets::parseInteger(m_sizeCombo->currentText());
    const QString attribute = QString::fromStdString(tags::SizeAttributeText(points));
    for (ComplexField* field : currentSelection()) {
        // A font has no size below one point: such a size leaves the preview as it is.
        if (points > 0) {
            QFont font = field->text->font();
            font.setPointSize(points);
            field->text->setFont(font);
        }
        field->size->setText(attribute);
    }
}

void ComplexPage::applyStyles()
{
    const tags::StyleTextsResult styles = tags::StyleTexts(
        m_styleBoxes[0]->isChecked(), m_styleBoxes[1]->isChecked(), m_styleBoxes[2]->isChecked(),
        m_styleBoxes[3]->isChecked());
    const QString open = QString::fromStdString(styles.open);
    const QString close = QString::fromStdString(styles.close);
    for (ComplexField* field : currentSelection()) {
        forms::setFontStyles(field->text, styles.styles);
        field->openStyle->setText(open);
        field->closeStyle->setText(close);
    }
}

void ComplexPage::setCopyOrderMode(bool on, const char* hint)
{
    const CopyOrderButtonState& state = on ? kClearState : kStartState;
    widgets::setButtonKind(m_copyOrderButton, state.kind);
    m_copyOrderButton->setText(QString::fromUtf8(state.caption));
    m_copyOrderMode = on;
    m_generateButton->setEnabled(on);
    m_copyOrderButton->setToolTip(QString::fromUtf8(hint));
}

void ComplexPage::toggleCopyOrder()
{
    const bool starting =
        widgets::buttonKind(m_copyOrderButton) == QLatin1StringView(widgets::kKindNo);
    // Each box that was checked reports its change, which marks the selection for rebuilding.
    for (ComplexField& field : m_fields)
        field.box->setChecked(false);
    m_copyOrder->setText(QString());
    setCopyOrderMode(starting, starting ? kClearState.hint : kStartState.hint);
}

void ComplexPage::addToCopyOrder(ComplexField& field)
{
    if (!m_copyOrderMode || !field.box->isChecked())
        return;
    const QString order = m_copyOrder->text();
    const QString entry = field.box->objectName();
    m_copyOrder->setText(order.isEmpty() ? entry : order + QLatin1Char(':') + entry);
}

QString ComplexPage::fontTagOf(const ComplexField& field) const
{
    return QString::fromStdString(tags::ComposeFontTag(
        {m_constants.fontStart->text().toStdString(), m_constants.fontEnd->text().toStdString()},
        field.color->text().toStdString(), field.size->text().toStdString(),
        field.openStyle->text().toStdString(), field.text->text().toStdString(),
        field.closeStyle->text().toStdString()));
}

void ComplexPage::generateComplexTag()
{
    const QString order = m_copyOrder->text();
    if (order.isEmpty()) {
        widgets::showMessage(this, QStringLiteral("コピー順を指定してください。"));
        return;
    }
    // A field's font tag is the same wherever it comes in the order: make each once.
    std::array<QString, kFieldCount + 1> fontTags;
    for (int number = 1; number <= kFieldCount; ++number)
        fontTags[number] = fontTagOf(m_fields[number - 1]);

    const QStringList entries = order.split(QLatin1Char(':'));
    QStringList lines;
    lines.reserve(entries.size());
    for (const QString& entry : entries)
        if (const int number = orderedFieldNumber(entry))
            lines.append(fontTags[number]);
    m_orderLines->setPlainText(entries.join(QLatin1Char('\n')));
    m_tagLines->setPlainText(lines.join(QLatin1Char('\n')));
    m_complexTag->setText(lines.join(QString()));
    m_complexTag->selectAll();
    m_complexTag->copy();
    emit copiedToClipboard(m_complexTag->text());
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
    const bool clearState =
        widgets::buttonKind(m_copyOrderButton) == QLatin1StringView(widgets::kKindYes);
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
// takes the colour. The fields' attribute texts, the edit area and the mixer's number fields
// stay: the next complex tag still carries each field's earlier colour, size and style.
void ComplexPage::reset()
{
    for (ComplexField& field : m_fields)
        field.box->setChecked(false);
    for (ComplexField& field : m_fields)
        field.text->setText(QString());
    for (ComplexField& field : m_fields)
        forms::resetLook(field.text);
    for (QSlider* bar : m_mixerBars)
        bar->setValue(0);
    for (QCheckBox* box : m_styleBoxes)
        box->setChecked(false);
    m_sizeCombo->setEditText(QString::fromLatin1(forms::kNormalSize));
    m_copyOrder->setText(QString());
    setCopyOrderMode(false, kStartHintAfterReset);
}
