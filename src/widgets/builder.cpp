#include "widgets/builder.h"

#include "widgets/buttons.h"
#include "widgets/combobox.h"
#include "widgets/groupbox.h"
#include "widgets/inputguard.h"
#include "widgets/platform.h"
#include "widgets/textarea.h"
#include "widgets/themecolors.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

#include <limits>

namespace widgets {

namespace {

QWidget* findParent(QWidget* root, const QHash<QString, QWidget*>& built, const char* name)
{
    const QString key = QString::fromLatin1(name);
    if (root->objectName() == key)
        return root;
    QWidget* parent = built.value(key);
    if (!parent)
        parent = root->findChild<QWidget*>(key);
    Q_ASSERT_X(parent, "buildControls", name);
    return parent ? parent : root;
}

QFont fontFor(Font font, bool bold, const QFont& inherited)
{
    switch (font) {
    case Font::Inherit: {
        QFont f = inherited;
        f.setBold(bold);
        return f;
    }
    case Font::PGothic12: return designFont(kPGothic, 12, bold);
    case Font::PGothic13: return designFont(kPGothic, 13, bold);
    case Font::PGothic16: return designFont(kPGothic, 16, bold);
    case Font::UIGothic12: return designFont(kUIGothic, 12, bold);
    case Font::PGothic27: return designFont(kPGothic, 27, bold);
    }
    return inherited;
}

void applyBevel(QFrame* frame, unsigned flags)
{
    if (flags & Raised)
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    else if (flags & Lowered)
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    else if (flags & Boxed)
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    if (flags & (Raised | Lowered)) {
        frame->setLineWidth((flags & Bevel3) ? 3 : (flags & Bevel2) ? 2 : 1);
        keepBevelVisible(frame);
    }
}

// A row's texts as the user reads them: through the translation of the table's context. A
// picture path is a path, never a text.
struct Texts {
    QString text;
    QString hint;
    QString items;
    QString spokenName;
    QString fullCaption;
};

QString translated(const char* context, const char* source, const char* disambiguation = nullptr)
{
    if (!source || !*source)
        return QString::fromUtf8(source ? source : "");
    return context ? QCoreApplication::translate(context, source, disambiguation)
                   : QString::fromUtf8(source);
}

Texts textsOf(const ControlSpec& row, const char* context)
{
    return {row.kind == Kind::Image ? QString::fromUtf8(row.text) : translated(context, row.text),
            translated(context, row.hint), translated(context, row.items),
            translated(context, row.spokenName),
            translated(context, row.fullCaption.text, row.fullCaption.disambiguation)};
}

QWidget* create(const ControlSpec& row, const Texts& texts, QWidget* parent)
{
    const QString& text = texts.text;
    switch (row.kind) {
    case Kind::Label: {
        auto* label = new QLabel(text, parent);
        label->setAlignment((row.flags & AlignLeft) ? Qt::AlignLeft | Qt::AlignVCenter
                                                     : Qt::AlignCenter);
        return label;
    }
    case Kind::Edit: {
        auto* edit = new QLineEdit(text, parent);
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->setReadOnly(row.flags & ReadOnly);
        return edit;
    }
    case Kind::Memo: {
        auto* memo = new TextArea(text, parent);
        memo->setReadOnly(row.flags & ReadOnly);
        memo->setVerticalScrollBarPolicy((row.flags & VScroll) ? Qt::ScrollBarAlwaysOn
                                                                : Qt::ScrollBarAsNeeded);
        if (row.flags & HScroll) {
            memo->setLineWrapMode(QPlainTextEdit::NoWrap);
            memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        }
        if (row.flags & OneLine) {
            memo->setLineWrapMode(QPlainTextEdit::NoWrap);
            memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            memo->setTabChangesFocus(true);
            memo->document()->setDocumentMargin(1);  // a line of the field's font fits
        }
        return memo;
    }
    case Kind::Combo: {
        auto* combo = new ComboBox(parent);
        // Given its size first: a combo made editable without one measures every entry.
        combo->setGeometry(row.geometry);
        combo->makeEditable();
        combo->setInsertPolicy(QComboBox::NoInsert);
        // Its edit part is a text field too: a pasted text is kept whole, however long.
        combo->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
        if (row.items)
            combo->addItems(texts.items.split(QLatin1Char('\n')));
        // The list opens on the entry the combo shows.
        if (const int entry = combo->findText(text); entry >= 0)
            combo->setCurrentIndex(entry);
        combo->setEditText(text);
        // QComboBox picks the entry matching its text when the edit part loses the focus and
        // reports that as the user's choice. A text set by the program must run nothing.
        QObject::disconnect(combo->lineEdit(), SIGNAL(editingFinished()), combo, nullptr);
        return combo;
    }
    case Kind::List: {
        auto* list = new QComboBox(parent);
        if (row.items)
            list->addItems(texts.items.split(QLatin1Char('\n')));
        return list;
    }
    case Kind::SpinBox:
        return new QSpinBox(parent);
    case Kind::Check: {
        auto* box = new CheckBox(text, parent);
        box->setChecked(row.flags & Checked);
        return box;
    }
    case Kind::Radio: {
        auto* radio = new QRadioButton(text, parent);
        radio->setChecked(row.flags & Checked);
        return radio;
    }
    case Kind::Button:
        return new QPushButton(text, parent);
    case Kind::Panel: {
        auto* panel = new QLabel(text, parent);
        panel->setAlignment((row.flags & AlignLeft) ? Qt::AlignLeft | Qt::AlignVCenter
                                                     : Qt::AlignCenter);
        applyBevel(panel, row.flags);
        return panel;
    }
    case Kind::GroupBox:
        return new GroupBox(text, parent);
    case Kind::Bevel: {
        auto* bevel = new QFrame(parent);
        applyBevel(bevel, row.flags);
        return bevel;
    }
    case Kind::TrackBar: {
        auto* bar = new QSlider(Qt::Horizontal, parent);
        bar->setRange(0, 255);
        bar->setTickPosition(QSlider::TicksBelow);
        bar->setTickInterval(1);
        return bar;
    }
    case Kind::Image: {
        auto* image = new QLabel(parent);
        image->setPixmap(QPixmap(text));
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return image;
    }
    case Kind::PageControl:
        return new QTabWidget(parent);
    case Kind::Page: {
        auto* page = new QWidget;
        auto* tabs = qobject_cast<QTabWidget*>(parent);
        Q_ASSERT(tabs);
        if (tabs)
            tabs->addTab(page, text);
        else
            page->setParent(parent);
        return page;
    }
    }
    return nullptr;
}

Qt::FocusPolicy focusPolicyFor(const ControlSpec& row)
{
    switch (row.kind) {
    case Kind::Edit:
    case Kind::Memo:
    case Kind::Combo:
    case Kind::List:
    case Kind::SpinBox:
    case Kind::Check:
    case Kind::Radio:
    case Kind::Button:
    case Kind::TrackBar:
        return (row.flags & TabStop) ? Qt::StrongFocus : Qt::ClickFocus;
    case Kind::PageControl:
        return Qt::ClickFocus;
    default:
        return Qt::NoFocus;
    }
}

bool takesInput(Kind kind)
{
    switch (kind) {
    case Kind::Edit:
    case Kind::Memo:
    case Kind::Combo:
    case Kind::List:
    case Kind::SpinBox:
    case Kind::TrackBar:
        return true;
    default:
        return false;
    }
}

// The name a screen reader says for the control. An editable combo box is named in its edit
// part too, which has the focus when the combo box has it.
void setSpokenName(QWidget* control, const QString& name)
{
    control->setAccessibleName(name);
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        combo->lineEdit()->setAccessibleName(name);
}

// A caption beside a control names it: the label's buddy, else the group around a field.
void nameFromCaptions(std::span<const ControlSpec> rows, const QHash<QString, QWidget*>& built)
{
    for (const ControlSpec& row : rows) {
        if (!row.buddy)
            continue;
        auto* label = qobject_cast<QLabel*>(built.value(QString::fromLatin1(row.name)));
        QWidget* target = built.value(QString::fromLatin1(row.buddy));
        Q_ASSERT_X(label && target, "buildControls", row.buddy);
        if (!label || !target)
            continue;
        label->setBuddy(target);
        if (target->accessibleName().isEmpty())
            setSpokenName(target, spokenCaption(label->text()));
    }
    for (const ControlSpec& row : rows) {
        QWidget* widget = built.value(QString::fromLatin1(row.name));
        if (!takesInput(row.kind) || !widget || !widget->accessibleName().isEmpty())
            continue;
        if (auto* group = qobject_cast<QGroupBox*>(widget->parentWidget()))
            setSpokenName(widget, spokenCaption(group->title()));
    }
}

}  // namespace

QString spokenCaption(const QString& caption)
{
    // "文字列(&S)" is said "文字列": the mnemonic's mark and its bracketed letter go. Read by
    // hand: a regular expression here would be compiled at start-up for a few captions.
    QString spoken;
    spoken.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'(' && i + 3 < caption.size() && caption[i + 1] == u'&' &&
            caption[i + 3] == u')') {
            i += 3;
        } else if (caption[i] == u'&' && i + 1 < caption.size()) {
            spoken += caption[++i];  // "&&" is an ampersand, "&S" an S
        } else {
            spoken += caption[i];
        }
    }
    return spoken.trimmed();
}

QList<QObject*> buildControls(QWidget* root, std::span<const ControlSpec> rows, const char* context)
{
    QList<QObject*> created;
    created.reserve(static_cast<qsizetype>(rows.size()));
    QHash<QString, QWidget*> built;
    // Built hidden, or inside a control built hidden. The root's own state does not count: a
    // page is built while another page's tab is in front.
    QSet<const QWidget*> concealed;
    for (const ControlSpec& row : rows) {
        QWidget* parent = findParent(root, built, row.parent);
        const Texts texts = textsOf(row, context);
        QWidget* widget = create(row, texts, parent);
        if ((row.flags & Hidden) || concealed.contains(parent))
            concealed.insert(widget);
        if (row.kind == Kind::Edit || row.kind == Kind::Memo) {
            // The user never types into a field that is never shown; the others take the
            // input method's text only while they take keys.
            if (concealed.contains(widget))
                refuseInputMethod(widget);
            else
                refuseInputMethodUnlessEditable(widget);
        }
        widget->setObjectName(QString::fromLatin1(row.name));
        if (row.kind != Kind::Page)
            widget->setGeometry(row.geometry);
        const bool bold = row.flags & Bold;
        if (row.font != Font::Inherit || bold)
            widget->setFont(fontFor(row.font, bold, parent->font()));
        if (row.color != 0xFFFFFFFFu)
            keepTextReadable(widget, QColor(QRgb(row.color)));
        // A screen reader says the hint after the name, as Qt describes a control by its
        // tool tip; a hint the window changes later is said as it is then.
        if (*row.hint)
            widget->setToolTip(texts.hint);
        if (*row.spokenName)
            setSpokenName(widget, texts.spokenName);
        // A caption shortened to fit gives its full form where the pointer rests on it and to
        // a screen reader.
        if (!texts.fullCaption.isEmpty() && texts.fullCaption != texts.text) {
            if (!*row.hint)
                widget->setToolTip(texts.fullCaption);
            setSpokenName(widget, texts.fullCaption);
        }
        if (row.flags & Result)
            static_cast<QLabel*>(widget)->setTextInteractionFlags(
                Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        if (row.fieldNumber != 0)
            setFieldNumber(widget, row.fieldNumber);
        widget->setFocusPolicy(focusPolicyFor(row));
        if (row.flags & Disabled)
            widget->setEnabled(false);
        if (row.flags & Hidden)
            widget->hide();
        created.append(widget);
        built.insert(widget->objectName(), widget);
    }
    nameFromCaptions(rows, built);
    return created;
}

void Controls::add(const QList<QObject*>& built)
{
    for (QObject* control : built)
        m_byName.insert(control->objectName(), control);
}

void Controls::missing(const char* name, const char* type)
{
    qFatal("The window has no control %s of type %s", name, type);
}

void setTabOrder(QWidget* root, std::span<const char* const> names)
{
    QWidget* previous = nullptr;
    for (const char* name : names) {
        auto* widget = root->findChild<QWidget*>(QString::fromLatin1(name));
        if (previous && widget)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

}  // namespace widgets
