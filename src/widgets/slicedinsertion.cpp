#include "widgets/slicedinsertion.h"

#include "widgets/platform.h"

#include <QTimer>
#include <QWidget>

namespace widgets {

SlicedInsertion::SlicedInsertion(QWidget* owner, std::function<void()> sliceDone,
                                 std::function<void(const QTextCursor& after)> finished)
    : m_owner(owner), m_sliceDone(std::move(sliceDone)), m_finished(std::move(finished))
{
}

void SlicedInsertion::start(const QTextCursor& at, qsizetype length, Part part)
{
    finish();
    m_cursor = at;
    m_length = length;
    m_done = 0;
    m_slices = 0;
    m_part = std::move(part);
    m_cursor.beginEditBlock();
    m_cursor.removeSelectedText();
    insert(false);
}

void SlicedInsertion::finish()
{
    if (running())
        insert(true);
}

// The first slice goes in the edit block start() began; the others join it, one step to undo.
// After the last of several slices the end comes a turn later, so that the window does not
// wait for the last slice and for what the owner does once all is in at once.
void SlicedInsertion::insert(bool all)
{
    const bool lastLeft = m_slices > 0 && m_done == m_length;  // only the end is left
    if (!lastLeft) {
        if (m_slices > 0)
            m_cursor.joinPreviousEditBlock();
        ++m_slices;
        m_done = m_part(m_cursor, m_done, all);
        m_cursor.endEditBlock();
    }
    if (m_done < m_length || (!all && !lastLeft && m_slices > 1)) {
        if (m_done < m_length)
            m_sliceDone();
        QTimer::singleShot(0, m_owner, [this] {
            runGuarded(m_owner, [this] {
                if (running())
                    insert(false);
            });
        });
        return;
    }
    const QTextCursor after = m_cursor;
    m_part = nullptr;  // gives what went in back
    m_cursor = QTextCursor();
    m_finished(after);
}

}  // namespace widgets
