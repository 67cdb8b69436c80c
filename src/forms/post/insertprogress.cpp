#include "forms/post/insertprogress.h"

#include "forms/layouts.h"
#include "forms/post/postedit.h"
#include "widgets/platform.h"

#include <QLabel>
#include <QProgressBar>

#include <algorithm>

namespace forms {

namespace {

// An insertion shorter than this shows no progress.
constexpr qint64 kProgressAfterMs = 1000;
constexpr int kProgressSteps = 1000;

}  // namespace

InsertProgress::InsertProgress(PostEdit* edit, QLabel* count)
    : QObject(edit), m_edit(edit), m_count(count), m_bar(new QProgressBar(count->parentWidget()))
{
    m_bar->setObjectName(QStringLiteral("ComposeProgress"));
    m_bar->setGeometry(composeProgressGeometry());
    m_bar->setRange(0, kProgressSteps);
    m_bar->setAccessibleName(tr("進み具合"));
    m_bar->hide();
    connect(edit, &PostEdit::insertStarted, this, widgets::guarded(edit, [this] { m_clock.start(); }));
    connect(edit, &PostEdit::insertProgress, this,
            widgets::guarded(edit, [this](qint64 done, qint64 total) { show(done, total); }));
    connect(edit, &PostEdit::insertFinished, this, widgets::guarded(edit, [this] { finish(); }));
}

// Shown only when the insertion takes long enough to be waited for.
void InsertProgress::show(qint64 done, qint64 total)
{
    if (m_clock.elapsed() < kProgressAfterMs)
        return;
    m_bar->setFormat(m_edit->insertionKind() == PostEdit::Insertion::Paste ? tr("貼り付けています… %p%")
                                                                           : tr("読み込んでいます… %p%"));
    m_bar->setValue(int(done * kProgressSteps / std::max<qint64>(total, 1)));
    if (m_bar->isHidden()) {
        m_count->hide();
        m_bar->show();
    }
}

void InsertProgress::finish()
{
    m_bar->hide();
    m_count->show();
}

}  // namespace forms
