#include "widgets/savedialog.h"

#include <QFileSystemModel>

namespace widgets {

bool isFilePattern(const QString& name)
{
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

SaveDialog::SaveDialog(QWidget* parent, const QString& caption)
    : QFileDialog(parent, caption)
{
}

void SaveDialog::accept()
{
    // The name as the dialog would write it: in its folder, with the default suffix added.
    const QFileInfo chosen(selectedFiles().value(0));
    if (!isFilePattern(chosen.fileName())) {
        QFileDialog::accept();
        return;
    }
    filterList(chosen);
}

void SaveDialog::filterList(const QFileInfo& pattern)
{
    // A pattern typed with a folder ("pages/*.html") opens that folder.
    if (pattern.dir().exists())
        setDirectory(pattern.absolutePath());
    // The list shows what the dialog's file system model lets through; the chosen file type
    // sets the same filter, and sets it back when it is chosen again. Without the model the
    // pattern is only refused.
    if (auto* model = findChild<QFileSystemModel*>())
        model->setNameFilters({pattern.fileName()});
    selectFile(pattern.fileName());
}

}  // namespace widgets
