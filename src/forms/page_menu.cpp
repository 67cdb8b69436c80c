// Focus tracking, the Edit menu, the page reset and the export of the edit area.

#include "forms/form1.h"

#include "forms/fieldlook.h"

#include "platform/buttons.h"
#include "platform/cp932.h"
#include "platform/eventhook.h"
#include "platform/platform.h"
#include "platform/textappend.h"
#include "platform/textarea.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSaveFile>
#include <QTabWidget>

#include <algorithm>
#include <string>

namespace {

// Focus that goes to a menu, a popup or another window has not left the field: the Edit menu
// acts on it and its selection afterwards.
bool staysInField(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

bool isTextField(const QObject* object)
{
    return qobject_cast<const QLineEdit*>(object) || qobject_cast<const QPlainTextEdit*>(object);
}

// Writes the text in CP932 with CR LF line ends, a slice at a time through one buffer: a large
// edit area is never copied whole on its way to the file. False when the file takes less than
// it is given.
bool writeCp932(QSaveFile& file, QStringView text)
{
    constexpr qsizetype kSlice = 64 * 1024;
    std::string bytes;
    while (!text.isEmpty()) {
        qsizetype size = std::min(text.size(), kSlice);
        if (size < text.size() && text[size - 1].isHighSurrogate())
            --size;  // a surrogate pair stays whole
        bytes.clear();
        platform::appendCp932(text.first(size), bytes, "\r\n");
        const auto length = static_cast<qint64>(bytes.size());
        if (file.write(bytes.data(), length) != length)
            return false;
        text = text.sliced(size);
    }
    return true;
}

}  // namespace

void TForm1::setupMenuCommands()
{
    // The numbered text fields report their enter and exit; the working fields carry no Tag.
    for (QObject* component : std::as_const(m_components))
        if (platform::tagOf(component) != 0 && isTextField(component))
            platform::installEventHook(component, [this, component](QEvent* event) {
                return trackFocus(component, event);
            });

    connectHandlers<QAction>({{"Cut1", &TForm1::Cut1Click},
                              {"Copy1", &TForm1::Copy1Click},
                              {"Paste1", &TForm1::Paste1Click},
                              {"Delete1", &TForm1::Delete1Click},
                              {"N3", &TForm1::N3Click},
                              {"N7", &TForm1::N7Click}},
                             &QAction::triggered);
}

bool TForm1::trackFocus(QObject* field, QEvent* event)
{
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return false;
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (event->type() == QEvent::FocusIn) {
        platform::runGuarded(this, [this, field] { TaggedFieldEnter(field); });
        return false;
    }
    if (staysInField(reason)) {
        // A line edit drops its selection when the menu bar takes the focus from the
        // keyboard; keep the event from it so the command still sees the selection.
        return reason == Qt::MenuBarFocusReason;
    }
    platform::runGuarded(this, [this] { TagSet0Execute(); });
    return false;
}

void TForm1::TaggedFieldEnter(QObject* field)
{
    FocusedTag = platform::tagOf(field);
}

void TForm1::TagSet0Execute()
{
    FocusedTag = 0;
}

// The first component, in creation order, whose Tag is FocusedTag; null when none is recorded.
QWidget* TForm1::focusedTaggedField() const
{
    if (FocusedTag == 0)
        return nullptr;
    for (QObject* component : m_components)
        if (platform::tagOf(component) == FocusedTag)
            return qobject_cast<QWidget*>(component);
    return nullptr;
}

void TForm1::Cut1Click()
{
    QWidget* field = focusedTaggedField();
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        platform::finishAppends(edit);  // a field that shows nothing copies nothing
        edit->cut();
    }
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(field)) {
        platform::finishPaste(memo);
        memo->cut();
    }
}

void TForm1::Copy1Click()
{
    QWidget* field = focusedTaggedField();
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        platform::finishAppends(edit);
        edit->copy();
    }
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(field)) {
        platform::finishPaste(memo);
        memo->copy();
    }
}

void TForm1::Paste1Click()
{
    QWidget* field = focusedTaggedField();
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->paste();
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(field))
        memo->paste();
}

// Removes the selection only; without one nothing is deleted, and the clipboard is not touched.
void TForm1::Delete1Click()
{
    QWidget* field = focusedTaggedField();
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        if (edit->hasSelectedText())
            edit->del();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(field)) {
        platform::finishPaste(memo);
        memo->textCursor().removeSelectedText();
    }
}

void TForm1::N3Click()
{
    QWidget* page = ctl<QTabWidget>("PageControl1")->currentWidget();
    if (page == ctl<QWidget>("TabSheet1"))
        resetStringPage();
    else if (page == ctl<QWidget>("TabSheet2"))
        resetLinkPage();
    else if (page == ctl<QWidget>("TabSheet3"))
        resetComplexPage();
}

// Leaves alone the output tag, the slot chooser, the colour and size texts: the next tag
// still carries the colour and size chosen before the reset.
void TForm1::resetStringPage()
{
    for (const char* name : {"MemoEdit1", "MemoEdit2", "MemoEdit3"})
        setFieldText(name, QString());
    for (int n = 1; n <= 12; ++n)
        ctl<QCheckBox>(QStringLiteral("CheckBox%1").arg(n))->setChecked(false);
    for (const char* name : {"ComboBox1", "ComboBox2", "ComboBox3"})
        ctl<QComboBox>(name)->setEditText(QStringLiteral("12"));
    for (const char* name : {"MemoEdit1", "MemoEdit2", "MemoEdit3"})
        forms::resetLook(field(name));
    for (const char* name : {"Edit4", "Edit7", "Edit11", "Edit12", "Edit10", "Edit13"})
        setFieldText(name, QString());
}

// Leaves alone the radio choice, the fields' enabled states and the result fields.
void TForm1::resetLinkPage()
{
    for (const char* name : {"TextLinkEdt1", "TextLinkEdt2", "TextLinkEdt3", "ImageLinkEdt",
                             "MailLinkEdt1", "MailLinkEdt2"})
        setFieldText(name, QString());
}

// Moving a bar back to 0 runs the colour change, but the boxes are clear by then, so no field
// takes the colour. The fields' attribute texts, the edit area and the mixer's number fields
// stay: the next complex tag still carries each field's earlier colour, size and style.
void TForm1::resetComplexPage()
{
    for (int n = 1; n <= 6; ++n)
        ctl<QCheckBox>(QStringLiteral("Box%1").arg(n))->setChecked(false);
    for (int n = 1; n <= 6; ++n)
        setFieldText(QStringLiteral("moji%1").arg(n), QString());
    for (int n = 1; n <= 6; ++n)
        forms::resetLook(field(QStringLiteral("moji%1").arg(n)));
    for (const char* name : {"TrackBar1", "TrackBar2", "TrackBar3"})
        ctl<QSlider>(name)->setValue(0);
    for (int n = 19; n <= 22; ++n)
        ctl<QCheckBox>(QStringLiteral("CheckBox%1").arg(n))->setChecked(false);
    ctl<QComboBox>("ComboBox5")->setEditText(QStringLiteral("12"));
    setFieldText("CheckStatus", QString());
    auto* checkStart = ctl<QPushButton>("CheckStart");
    platform::setButtonKind(checkStart, platform::kKindNo);
    checkStart->setText(QStringLiteral("ｺﾋﾟｰ順指定開始"));
    CopyOrderMode = false;
    ctl<QPushButton>("Button11")->setEnabled(false);
    checkStart->setToolTip(QStringLiteral("ココを押してからﾁｪｯｸﾎﾞｯｸｽをｺﾋﾟｰ順に押してください"));
}

void TForm1::N7Click()
{
    QFileDialog* dialog = saveDialog();
    if (platform::execModal(*dialog) != QDialog::Accepted)
        return;
    const QString path = dialog->selectedFiles().value(0);
    if (path.isEmpty())
        return;
    dialog->selectFile(path);  // offered again at the next export

    // Written beside the target and renamed over it at the end, so that a failure part way
    // leaves the earlier file whole.
    QSaveFile file(path);
    // A file that nobody may write to is read-only even for root, who could still replace it.
    const QFileInfo existing(path);
    const bool readOnly =
        existing.isFile() &&
        !(existing.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    if (readOnly || !file.open(QIODevice::WriteOnly))
        throw platform::Error(QStringLiteral("ファイル %1 を作成できません")
                                  .arg(QDir::toNativeSeparators(path)));
    auto* memo = ctl<QPlainTextEdit>("Memo1");
    platform::finishPaste(memo);
    if (!writeCp932(file, memo->toPlainText()) || !file.commit())
        throw platform::Error(QStringLiteral("ストリームへの書き込みエラー"));
}
