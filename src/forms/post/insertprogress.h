#pragma once
// The progress of a long post going into the editor: once the insertion has taken a second, a
// progress bar in the count's place, saying whether a paste or a reading is under way; the
// count again when all of it is in.

#include <QElapsedTimer>
#include <QObject>

class QLabel;
class QProgressBar;

namespace forms {

class PostEdit;

class InsertProgress final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InsertProgress)

public:
    // The bar is made in the count's place (ComposeProgress), hidden until it is needed.
    InsertProgress(PostEdit* edit, QLabel* count);

private:
    void show(qint64 done, qint64 total);
    void finish();

    PostEdit* m_edit;
    QLabel* m_count;
    QProgressBar* m_bar;
    QElapsedTimer m_clock;  // since the insertion under way began
};

}  // namespace forms
