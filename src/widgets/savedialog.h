#pragma once

#include <QFileDialog>

namespace widgets {

// A name with a wildcard ('*' or '?'): a pattern, never a file to write.
bool isFilePattern(const QString& name);

// The save dialog. A name with a wildcard ('*' or '?') is a pattern, never the file to write:
// Save then shows the files it matches in the list, as the platform's own save dialogs do,
// and the dialog stays open for a name. Choosing the file type again shows that type's files.
class SaveDialog final : public QFileDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SaveDialog)

public:
    explicit SaveDialog(QWidget* parent = nullptr, const QString& caption = {});

protected:
    void accept() override;

private:
    void filterList(const QFileInfo& pattern);
};

}  // namespace widgets
