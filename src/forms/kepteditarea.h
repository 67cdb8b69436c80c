#pragma once
// The complex page's edit area kept between runs: its text in a file of its own beside the
// settings file, written a moment after each change and when the window goes, and put back
// when the page is built at the next start.

#include "settings/keptfile.h"

#include <QByteArray>
#include <QObject>

class QWidget;

namespace forms {

class ComplexPage;

class KeptEditArea final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KeptEditArea)

public:
    // The text goes to folder; messages go over window. The page must outlive this.
    KeptEditArea(ComplexPage& page, const QString& folder, QWidget* window);
    ~KeptEditArea() override;  // writes what is still pending

    void writeNow();

    static constexpr const char* kFileName = "quorrel-editarea.txt";

private:
    void restore();

    ComplexPage& m_page;
    QWidget* m_window;
    config::KeptFile m_file;
};

}  // namespace forms
