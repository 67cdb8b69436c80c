#pragma once
// A long insertion into a text field that never holds the window: it goes in a slice at a
// time, one slice a turn of the event loop, all of it undone as one step. The field's own
// class knows what a slice is; this runs the slices. Until the last is in, the field puts the
// rest in first whenever something would edit it or move its cursor (isTextInputEvent), so
// that the insertion behaves as if it had been done at once.

#include <QTextCursor>

#include <functional>

class QWidget;

namespace widgets {

class SlicedInsertion final {
public:
    // Puts in, at the cursor, the part of what goes in that starts at `from`: the rest of it when
    // `all`, else a slice. Returns where the part ended.
    using Part = std::function<qsizetype(QTextCursor& cursor, qsizetype from, bool all)>;

    // The slices run on owner's event loop; after each but the last, sliceDone; after the last,
    // finished with the cursor after what went in.
    SlicedInsertion(QWidget* owner, std::function<void()> sliceDone,
                    std::function<void(const QTextCursor& after)> finished);

    // Puts `length` in place of the cursor's selection, the first slice now. One under way is
    // finished first.
    void start(const QTextCursor& at, qsizetype length, Part part);
    // Puts the rest in now.
    void finish();
    bool running() const { return bool(m_part); }

private:
    void insert(bool all);  // and the next slice at the next turn of the event loop

    QWidget* m_owner;
    std::function<void()> m_sliceDone;
    std::function<void(const QTextCursor&)> m_finished;
    Part m_part;
    QTextCursor m_cursor;  // where the rest goes
    qsizetype m_length = 0;
    qsizetype m_done = 0;
    int m_slices = 0;  // gone in
};

}  // namespace widgets
