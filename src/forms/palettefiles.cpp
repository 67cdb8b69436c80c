#include "forms/palettefiles.h"

#include "settings/inivalues.h"
#include "settings/keptsettings.h"
#include "text/gimppalette.h"
#include "widgets/platform.h"
#include "widgets/savedialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace forms {

namespace {

// What a palette is called when the stops are no preset's or palette's.
constexpr const char* kUnnamedPalette = QT_TRANSLATE_NOOP("forms::GradientPage", "グラデーション");
constexpr const char* kPaletteFilter = QT_TRANSLATE_NOOP("forms::GradientPage", "GIMP パレット (*.gpl)");

}  // namespace

PaletteFiles::PaletteFiles(config::KeptSettings& settings) : m_settings(settings) {}

QString PaletteFiles::nameOf(const std::vector<std::uint32_t>& stops) const
{
    return !m_readName.isEmpty() && stops == m_readStops ? m_readName : QString();
}

// A palette dialog opens in the folder of the last palette while that is still there.
void PaletteFiles::openInPaletteFolder(QFileDialog& dialog) const
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QString folder = m_settings.paletteFolder();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        dialog.setDirectory(folder);
}

std::optional<PaletteFiles::Imported> PaletteFiles::importAsked(QWidget* parent)
{
    QFileDialog dialog(parent, tr("GIMP パレットの読み込み"));
    dialog.setObjectName(QStringLiteral("OpenPaletteDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({tr(kPaletteFilter), tr("すべてのファイル (*)")});
    openInPaletteFolder(dialog);
    if (widgets::execModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    const QString path = dialog.selectedFiles().value(0);
    if (path.isEmpty())
        return std::nullopt;
    const QFileInfo file(path);
    m_settings.setPaletteFolder(file.absolutePath());
    const text::PaletteRead read = text::readGimpPalette(path);
    if (!read.error.isEmpty())
        throw widgets::Error(read.error);
    // Its name is offered for a preset, so it is cut to a preset name's length.
    m_readName = (read.name.isEmpty() ? file.completeBaseName() : read.name)
                     .left(config::kLongestKeptName);
    m_readStops = read.colours;
    Imported imported{read.colours, QString()};
    if (read.coloursInFile > int(read.colours.size()))
        imported.notice = tr("%1 の %2 色から、最初と最後を含めて %3 色を等間隔に選びました。")
                              .arg(file.fileName())
                              .arg(read.coloursInFile)
                              .arg(read.colours.size());
    return imported;
}

void PaletteFiles::exportAsked(QWidget* parent, const QString& name,
                               const std::vector<std::uint32_t>& stops)
{
    const QString paletteName = name.isEmpty() ? tr(kUnnamedPalette) : name;
    widgets::SaveDialog dialog(parent, tr("GIMP パレットの書き出し"));
    dialog.setObjectName(QStringLiteral("SavePaletteDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(tr(kPaletteFilter));
    dialog.setDefaultSuffix(QStringLiteral("gpl"));
    openInPaletteFolder(dialog);
    // The name offered is the palette's, without what a file name cannot hold or the dialog
    // would take for a pattern.
    QString fileName = paletteName;
    fileName.replace(QRegularExpression(QStringLiteral("[/\\\\*?:\"<>|]")), QStringLiteral("_"));
    dialog.selectFile(fileName + QStringLiteral(".gpl"));
    if (widgets::execModal(dialog) != QDialog::Accepted)
        return;
    const QString path = dialog.selectedFiles().value(0);
    const QString chosenName = QFileInfo(path).fileName();
    if (path.isEmpty() || widgets::isFilePattern(chosenName))
        return;
    m_settings.setPaletteFolder(QFileInfo(path).absolutePath());
    const QByteArray bytes = text::gimpPaletteText(paletteName, stops);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw widgets::Error(tr("ファイル %1 に書き出せません").arg(chosenName));
}

}  // namespace forms
