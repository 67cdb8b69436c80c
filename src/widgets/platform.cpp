#include "widgets/platform.h"

#include "widgets/eventhook.h"

#include <QCoreApplication>
#include <QDialog>
#include <QInputDialog>
#include <QEvent>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QVariant>

#include <limits>

namespace widgets {

namespace {
ModalHook& modalHook()
{
    static ModalHook hook;
    return hook;
}
}  // namespace

Error::Error(const QString& message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

QString errorReportText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void reportError(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kApplicationTitle),
                    errorReportText(message), QMessageBox::Ok, parent);
    execModal(box);
}

void showMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kApplicationTitle), text,
                    QMessageBox::Ok, parent);
    execModal(box);
}

bool confirm(QWidget* parent, const QString& question)
{
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kApplicationTitle), question,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return execModal(box) == QMessageBox::Yes;
}

void runGuarded(QWidget* owner, const std::function<void()>& handler) noexcept
{
    try {
        handler();
    } catch (...) {
        reportCaughtException(owner);
    }
}

void reportCaughtException(QWidget* owner) noexcept
{
    try {
        try {
            throw;
        } catch (const Error& e) {
            reportError(owner, e.message());
        } catch (const std::exception& e) {
            reportError(owner, QString::fromUtf8(e.what()));
        } catch (...) {
            reportError(owner, QCoreApplication::translate("Platform", "不明なエラーが発生しました"));
        }
    } catch (...) {
        // The report itself failed (out of memory, say): there is nothing left to tell.
    }
}

void connectUserChange(QComboBox* combo, QWidget* owner, const std::function<void()>& handler)
{
    const auto run = guarded(owner, handler);
    QObject::connect(combo, &QComboBox::activated, owner, run);
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, owner, run);
}

namespace {

// The text as an error message quotes it: a long one is cut after forty characters (never
// inside a surrogate pair) and marked with "…", so that a megabyte pasted where a number
// belongs still gives a small message box whose OK button is on the screen.
QString quoted(const QString& text)
{
    constexpr qsizetype kLongest = 40;
    if (text.size() <= kLongest)
        return text;
    const qsizetype size = text[kLongest - 1].isHighSurrogate() ? kLongest - 1 : kLongest;
    return text.left(size) + QChar(0x2026);
}

}  // namespace

int parseInteger(const QString& text)
{
    const auto fail = [&text] {
        return Error(QCoreApplication::translate("Platform", "'%1' は整数ではありません").arg(quoted(text)));
    };
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        negative = text[i++] == QLatin1Char('-');
    if (i == text.size())
        throw fail();
    long long value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            throw fail();
        value = value * 10 + (c - u'0');
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            throw fail();
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max())
        throw fail();
    return static_cast<int>(value);
}

int fieldNumberOf(const QObject* object)
{
    return object ? object->property("Tag").toInt() : 0;
}

void setFieldNumber(QObject* object, int number)
{
    object->setProperty("Tag", number);
}

void installFontSubstitutions()
{
    // IPA P Gothic is proportional like MS P Gothic; IPA Gothic stands in where it is missing.
    const QStringList japanese{QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                               QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic")};
    QFont::insertSubstitutions(QString::fromUtf8(kPGothic), japanese);
    QFont::insertSubstitutions(QString::fromUtf8(kUIGothic), japanese);
}

QFont designFont(const char* family, int pixelSize, bool bold)
{
    QFont font(QString::fromUtf8(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QPoint placeWindow(const QRect& frame, const QRect& available)
{
    QRect placed = frame;
    placed.moveCenter(available.center());
    return {frame.width() > available.width() ? available.left() : placed.left(),
            frame.height() > available.height() ? available.top() : placed.top()};
}

void centreOnScreen(QWidget* window)
{
    if (QScreen* screen = window->screen())
        window->move(placeWindow(window->frameGeometry(), screen->availableGeometry()));
}

void centreWhenFirstShown(QWidget* window)
{
    installEventHook(window, [window, placed = false](QEvent* event) mutable {
        if (event->type() == QEvent::Show && !placed) {
            placed = true;
            // A window the program has already put somewhere (a place kept from the last
            // run) stays there.
            if (!window->testAttribute(Qt::WA_Moved))
                centreOnScreen(window);
        }
        return false;
    });
}

void afterFirstPaint(QWidget* window, std::function<void()> work)
{
    installEventHook(window, [window, work = std::move(work), waiting = true](QEvent* event) mutable {
        if (event->type() == QEvent::Paint && waiting) {
            waiting = false;
            QTimer::singleShot(0, window, guarded(window, std::move(work)));
        }
        return false;
    });
}

int execModal(QDialog& dialog)
{
    if (const ModalHook& hook = modalHook())
        return hook(dialog);
    return dialog.exec();
}

std::optional<QString> askText(QWidget* parent, const QString& label, const QString& initial)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QString::fromUtf8(kApplicationTitle));
    dialog.setLabelText(label);
    dialog.setTextValue(initial);
    if (execModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

void setModalHook(ModalHook hook)
{
    modalHook() = std::move(hook);
}

}  // namespace widgets
