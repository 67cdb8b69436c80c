#pragma once
// The post page's post (with the view it is in) and its history kept between runs, each in a
// file of its own beside the settings file, written a moment after each change and when the
// window goes, and put back when the page is built at the next start. The files' forms are
// keptpostform.h's and posthistory.h's.

#include "settings/keptfile.h"

#include <QObject>

class QWidget;

namespace forms {

class ComposePage;

class KeptPost final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KeptPost)

public:
    // The files go to folder; messages go over window. The page must outlive this.
    KeptPost(ComposePage& page, const QString& folder, QWidget* window);
    ~KeptPost() override;  // writes what is still pending

    void writeNow();

    static constexpr const char* kPostFileName = "quorrel-post.txt";
    static constexpr const char* kHistoryFileName = "quorrel-history.txt";

private:
    void restore();

    ComposePage& m_page;
    QWidget* m_window;
    config::KeptFile m_post;
    config::KeptFile m_history;
    const config::KeptFile* m_faultOf = nullptr;  // the file whose failed write the page says
};

}  // namespace forms
