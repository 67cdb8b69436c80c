#pragma once
// Builds a window's controls from a table, one row per control, in the order of the rows.
// Each control's objectName is its name in the table, so findChild finds it. A text field
// takes an input method's text only while it is enabled and not read-only, and never when it
// is built hidden or inside a control built hidden.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

#include <array>
#include <cstddef>
#include <span>

class QObject;
class QWidget;

namespace widgets {

enum class Kind {
    Label,        // QLabel
    Edit,         // single-line text field: QLineEdit without a length limit
    Memo,         // multi-line text field: QPlainTextEdit
    Combo,        // drop-down combo box: editable QComboBox (widgets::ComboBox), no insertion
    List,         // drop-down list: QComboBox that is not editable
    SpinBox,      // QSpinBox; its range is the window's business
    Check,        // QCheckBox that also reports mouse-up (widgets::CheckBox)
    Radio,        // QRadioButton
    Button,       // QPushButton
    Panel,        // QLabel used as a panel: a frame with a centred caption that holds children
    GroupBox,     // QGroupBox (widgets::GroupBox), its frame through the caption's middle
    Bevel,        // a bare QFrame
    TrackBar,     // horizontal QSlider 0..255, a tick at every step, ticks below
    Image,        // QLabel showing the picture named by `text` (a resource path), unscaled
    PageControl,  // QTabWidget
    Page,         // a page of the PageControl named as parent; `text` is its tab caption
};

enum Flag : unsigned {
    Hidden = 1u << 0,
    TabStop = 1u << 1,      // reached by Tab; otherwise focusable controls take focus by click only
    ReadOnly = 1u << 2,
    Checked = 1u << 3,
    Raised = 1u << 4,       // raised bevel
    Lowered = 1u << 5,      // lowered bevel
    Boxed = 1u << 6,        // single-line border
    VScroll = 1u << 7,      // memo: vertical scroll bar always shown
    HScroll = 1u << 8,      // memo: horizontal scroll bar, so lines do not wrap
    Bold = 1u << 9,
    AlignLeft = 1u << 10,   // caption at the left instead of centred
    Disabled = 1u << 11,
    Bevel2 = 1u << 12,      // raised or lowered bevel 2 pixels wide instead of 1
    Bevel3 = 1u << 13,      // raised or lowered bevel 3 pixels wide instead of 1
    Result = 1u << 14,      // label showing a result: its text can be selected and read out,
                            // and with full keyboard access Tab reaches it
    // memo: looks like a single-line field (no scroll bars, no wrap, Tab moves on) but holds
    // line breaks
    OneLine = 1u << 15,
};

enum class Font {
    Inherit,
    PGothic12,  // "ＭＳ Ｐゴシック", 12 pixels
    PGothic13,
    PGothic16,
    UIGothic12,  // "MS UI Gothic", 12 pixels
    PGothic27,
};

// A source text with the disambiguation that tells it from the same text used otherwise, as
// QT_TRANSLATE_NOOP3 marks it.
struct SourceText {
    const char* text = nullptr;
    const char* disambiguation = nullptr;
};

struct ControlSpec {
    Kind kind;
    const char* name;
    const char* parent;  // the name of a control built before, or of the root
    QRect geometry;
    const char* text = "";   // caption, initial text, tab caption or picture path
    const char* hint = "";   // tool tip
    int fieldNumber = 0;  // the Edit menu's number for a text field; 0 for none
    Font font = Font::Inherit;
    unsigned flags = 0;
    const char* items = nullptr;  // combo list, entries separated by '\n'
    // Text colour as 0xRRGGBB, all ones for none. Where it would not read on the theme's
    // background its lightness is adjusted (widgets::keepTextReadable).
    unsigned color = 0xFFFFFFFFu;
    // A label or panel: the control it captions (its buddy), which takes the caption as its
    // accessible name.
    const char* buddy = nullptr;
    // The name a screen reader says for a control with no caption of its own or beside it.
    // A field inside a group box with neither takes the group's caption.
    const char* spokenName = "";
    // A caption that a translation may have to shorten to fit its place, marked
    // QT_TRANSLATE_NOOP3(context, caption, "full caption"). Where the translation of this
    // full form differs from the caption shown, it is the control's tool tip (unless it has a
    // hint) and its spoken name.
    SourceText fullCaption = {};
};

// Creates the controls under root and returns them in creation order. A table's captions,
// hints, combo lists, spoken names and full captions are its source texts (marked with QT_TRANSLATE_NOOP);
// they are shown through the translation of context, or as written when it is null.
QList<QObject*> buildControls(QWidget* root, std::span<const ControlSpec> rows,
                              const char* context = nullptr);

// The controls a builder made, by name. A window binds each control it uses to a typed member
// once, right after building; a control that is missing or of another type stops the program
// there, with its name.
class Controls {
public:
    Controls() = default;
    explicit Controls(const QList<QObject*>& built) { add(built); }
    void add(const QList<QObject*>& built);

    template <class T>
    T* get(const char* name) const
    {
        auto* control = qobject_cast<T*>(m_byName.value(QString::fromLatin1(name)));
        if (!control)
            missing(name, T::staticMetaObject.className());
        return control;
    }

    // A family of controls named prefix + first, prefix + (first + 1), ...
    template <class T, std::size_t N>
    std::array<T*, N> numbered(const char* prefix, int first = 1) const
    {
        std::array<T*, N> family{};
        for (std::size_t i = 0; i < N; ++i)
            family[i] = get<T>(QByteArray(prefix).append(QByteArray::number(first + int(i))).constData());
        return family;
    }

private:
    [[noreturn]] static void missing(const char* name, const char* type);
    QHash<QString, QObject*> m_byName;
};

// A caption as a screen reader says it: without its mnemonic mark.
QString spokenCaption(const QString& caption);

// Chains the tab order of the named controls in the order given.
void setTabOrder(QWidget* root, std::span<const char* const> names);

}  // namespace widgets
