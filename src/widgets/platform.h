#pragma once
// The small layer that gives Qt the behaviour the windows rely on: the standard error
// report, the handler guard, text-to-integer, the Tag property, the Japanese fonts and
// the one door through which every modal dialog runs.

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>

class QComboBox;
class QDialog;
class QObject;
class QWidget;
class QFont;

namespace widgets {

inline constexpr const char* kApplicationTitle = "Quorrel for BBS";

// An error raised inside a handler; its message is shown by the standard error report.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// The message with "." appended when its last character sorts above ".".
QString errorReportText(const QString& message);

// Shows the standard error report: error icon, title "Quorrel for BBS", one OK button.
void reportError(QWidget* parent, const QString& message);

// Shows a message box with an OK button, titled with the application title.
void showMessage(QWidget* parent, const QString& text);

// Asks a question with Yes and No buttons, titled with the application title; true for Yes.
bool confirm(QWidget* parent, const QString& question);

// Runs a handler; whatever it throws is reported and the program goes on.
void runGuarded(QWidget* owner, const std::function<void()>& handler) noexcept;

// Reports the exception being handled, as runGuarded does; called only inside a catch block
// (the application's event guard, which is not given a std::function for every event).
void reportCaughtException(QWidget* owner) noexcept;

// A slot for connect(): runs the handler through runGuarded, with the signal's arguments when
// it takes them.
template <class Handler>
auto guarded(QWidget* owner, Handler handler)
{
    return [owner, handler = std::move(handler)](auto&&... arguments) {
        if constexpr (std::is_invocable_v<const Handler&, decltype(arguments)...>)
            runGuarded(owner, [&] { handler(arguments...); });
        else
            runGuarded(owner, handler);
    };
}

// Connects handler, guarded, to the user's changes of an editable combo only: a pick from its
// list, or a text typed or pasted into its edit part. A text the program sets runs nothing.
void connectUserChange(QComboBox* combo, QWidget* owner, const std::function<void()>& handler);

// Connects signal to the owner's handler, guarded: what the handler throws is reported.
template <class Sender, class Signal, class Owner>
void connectGuarded(Sender* sender, Signal signal, Owner* owner, void (Owner::*handler)())
{
    QObject::connect(sender, signal, owner,
                     guarded(owner, [owner, handler] { (owner->*handler)(); }));
}

// An optional sign and decimal digits within 32 bits; anything else throws
// Error("'<text>' は整数ではありません"), quoting at most the first forty characters.
int parseInteger(const QString& text);

// The number by which the Edit menu knows a text field (0 when it has none). It is kept in
// the dynamic property "Tag", which tools and tests read.
int fieldNumberOf(const QObject* object);
void setFieldNumber(QObject* object, int number);

// Maps the fonts the windows are designed with onto an installed Japanese font.
void installFontSubstitutions();
QFont designFont(const char* family, int pixelSize, bool bold = false);
inline constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
inline constexpr const char* kUIGothic = "MS UI Gothic";

// Where a window's frame goes on a screen's available area: centred when it fits. Along a
// side where it does not fit (a large window on a small or highly scaled screen) it starts at
// the area's edge, so that its title bar and its left edge stay on the screen.
QPoint placeWindow(const QRect& frame, const QRect& available);

// Moves a window to placeWindow's place on its screen's available area.
void centreOnScreen(QWidget* window);

// Centres the window the first time it is shown, unless it has been moved before; afterwards
// it opens where it was left.
void centreWhenFirstShown(QWidget* window);

// Runs work, guarded, once the window's first frame is painted: the next turn of the event loop
// after its first paint, which has drawn and flushed the whole window by then. What the first
// frame does not show can wait for it.
void afterFirstPaint(QWidget* window, std::function<void()> work);

// Every modal dialog and message box runs through here. Tests install a hook that answers
// the dialog (it may change the dialog first) instead of running a modal loop.
using ModalHook = std::function<int(QDialog&)>;
int execModal(QDialog& dialog);

// A line of text asked for in a dialog of the program's title, run through execModal: the text
// given, or nothing when the dialog is cancelled.
std::optional<QString> askText(QWidget* parent, const QString& label, const QString& initial = {});
void setModalHook(ModalHook hook);

}  // namespace widgets
