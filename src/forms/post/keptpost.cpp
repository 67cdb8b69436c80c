#include "forms/post/keptpost.h"

#include "forms/post/composepage.h"
#include "widgets/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

namespace forms {

KeptPost::KeptPost(ComposePage& page, const QString& folder, QWidget* window)
    : m_page(page), m_window(window),
      m_post(QDir(folder).filePath(QLatin1String(kPostFileName))),
      m_history(QDir(folder).filePath(QLatin1String(kHistoryFileName)))
{
    // A file that cannot be written is said in the page's count until it is written, and the
    // post stays.
    for (config::KeptFile* file : {&m_post, &m_history}) {
        connect(file, &config::KeptFile::writeFailed, this,
                widgets::guarded(window, [this, file](const QString& message) {
                    m_faultOf = file;
                    m_page.showKeepingFault(message);
                }));
        connect(file, &config::KeptFile::written, this, widgets::guarded(window, [this, file] {
                    if (m_faultOf != file)
                        return;
                    m_faultOf = nullptr;
                    m_page.showKeepingFault(QString());
                }));
    }
    // Read with the page, not with the first frame.
    if (m_page.isBuilt())
        restore();
    else
        connect(&m_page, &TagPage::built, this, widgets::guarded(window, [this] { restore(); }),
                Qt::SingleShotConnection);
}

// A post still going in is put in first, so that the end keeps all of it.
KeptPost::~KeptPost()
{
    m_page.finishInsert();
}

void KeptPost::writeNow()
{
    m_page.finishInsert();
    m_post.writeNow();
    m_history.writeNow();
}

void KeptPost::restore()
{
    ComposePage* page = &m_page;
    QStringList unreadable;
    if (!config::keepIn(
            m_post, [page](const QByteArray& kept) { return page->restoreKept(kept); },
            [page] { return page->keptPost(); }, page, &ComposePage::postChanged))
        unreadable << QCoreApplication::translate("forms::KeptPost",
                                                  "投稿文の保存ファイル %1 を読めませんでした。\n"
                                                  "そのファイルは %2 として残し、投稿文は空で始めます。")
                          .arg(QDir::toNativeSeparators(m_post.path()),
                               QDir::toNativeSeparators(m_post.setAsideAs()));
    if (!config::keepIn(
            m_history, [page](const QByteArray& kept) { return page->restoreHistory(kept); },
            [page] { return page->keptHistory(); }, page, &ComposePage::keptHistoryChanged))
        unreadable << QCoreApplication::translate("forms::KeptPost",
                                                  "投稿文の履歴ファイル %1 を読めませんでした。\n"
                                                  "そのファイルは %2 として残し、履歴は空で始めます。")
                          .arg(QDir::toNativeSeparators(m_history.path()),
                               QDir::toNativeSeparators(m_history.setAsideAs()));
    if (unreadable.isEmpty())
        return;
    // After the page's build, which may be part of another command.
    QTimer::singleShot(0, m_window, widgets::guarded(m_window, [window = m_window, unreadable] {
                           widgets::showMessage(window, unreadable.join(QStringLiteral("\n\n")));
                       }));
}

}  // namespace forms
