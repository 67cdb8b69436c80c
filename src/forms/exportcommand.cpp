#include "forms/exportcommand.h"

#include "forms/editareaexport.h"
#include "settings/keptsettings.h"
#include "tags/tagsyntax.h"
#include "text/encoder.h"
#include "widgets/platform.h"
#include "widgets/savedialog.h"
#include "widgets/textarea.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPlainTextEdit>

namespace forms {

// Its texts are the main window's, whose menu it belongs to.

namespace {

// The suffix of a file type of the save dialog, "htmlﾌｧｲﾙ(*.html)" giving "html".
QString suffixOf(const QString& type)
{
    return type.contains(QLatin1String("*.txt")) ? QStringLiteral("txt") : QStringLiteral("html");
}

}  // namespace

ExportCommand::ExportCommand(QWidget* window, config::KeptSettings& settings)
    : QObject(window), m_window(window), m_settings(settings)
{
}

QFileDialog* ExportCommand::saveDialog(tags::Dialect dialect)
{
    if (!m_saveDialog) {
        m_saveDialog = new widgets::SaveDialog(m_window, QCoreApplication::translate("forms::MainWindow", "html書き出し"));
        m_saveDialog->setObjectName(QStringLiteral("SaveDialog1"));
        m_saveDialog->setOption(QFileDialog::DontUseNativeDialog);
        m_saveDialog->setAcceptMode(QFileDialog::AcceptSave);
        m_saveDialog->setFileMode(QFileDialog::AnyFile);
        // A bare name takes the suffix of the file type chosen.
        connect(m_saveDialog, &QFileDialog::filterSelected, this,
                widgets::guarded(m_window, [this](const QString& type) {
                    m_saveDialog->setDefaultSuffix(suffixOf(type));
                }));
        // It opens in the folder of the last export while that is still there.
        const QString folder = m_settings.exportFolder();
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            m_saveDialog->setDirectory(folder);
        m_saveDialog->setSizeGripEnabled(true);
        m_saveDialog->selectFile(QStringLiteral("*.html"));
    }
    offerFileTypes(dialect);
    return m_saveDialog;
}

// The file types the export offers, the board's own first: an HTML board's posts are HTML, the
// others' plain text. They change only with the kind of board, so a type the user chose stays.
void ExportCommand::offerFileTypes(tags::Dialect dialect)
{
    const bool html = tags::syntaxOf(dialect).family == tags::MarkupFamily::Html;
    const QString htmlFiles = QCoreApplication::translate("forms::MainWindow", "htmlﾌｧｲﾙ(*.html)");
    const QString textFiles = QCoreApplication::translate("forms::MainWindow", "ﾃｷｽﾄﾌｧｲﾙ(*.txt)");
    const QStringList types = html ? QStringList{htmlFiles, textFiles} : QStringList{textFiles, htmlFiles};
    if (m_saveDialog->nameFilters() == types)
        return;
    m_saveDialog->setNameFilters(types);
    m_saveDialog->selectNameFilter(types.first());
    m_saveDialog->setDefaultSuffix(suffixOf(types.first()));
    // A pattern in the name box becomes the type's own.
    const QString name = m_saveDialog->selectedFiles().value(0);
    if (QFileInfo(name).fileName().startsWith(QLatin1Char('*')))
        m_saveDialog->selectFile(QStringLiteral("*.") + suffixOf(types.first()));
}

void ExportCommand::exportEditArea(QPlainTextEdit& editArea, const tags::Board& board)
{
    QFileDialog* dialog = saveDialog(board.dialect);
    if (widgets::execModal(*dialog) != QDialog::Accepted)
        return;
    const QString path = dialog->selectedFiles().value(0);
    if (path.isEmpty() || widgets::isFilePattern(QFileInfo(path).fileName()))
        return;
    dialog->selectFile(path);  // offered again at the next export

    ExportFile file(path);
    widgets::finishPaste(&editArea);
    file.write(*editArea.document(), text::fileForm(board));
    m_settings.setExportFolder(QFileInfo(path).absolutePath());
}

}  // namespace forms
