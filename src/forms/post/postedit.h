#pragma once
// The post editor's text field: a QTextEdit whose clipboard forms are its owner's. A cut or
// copy puts what the owner makes of the selection on the clipboard; a paste or a drop hands
// the data to the owner, as does Ctrl+Shift+V, which pastes the text as typed.
//
// A post goes in through insertPost, which never holds the window: a long one goes in some
// thousand lines at a time, one slice a turn of the event loop, and is undone as one step.
// Until all of it is in, whatever would edit the field or move its caret (a key, a click, a
// drop, the context menu) first puts the rest in, so that it behaves as if it had gone in at
// once; the program calls finishInsert() before it reads or edits the post.

#include "tags/composedpost.h"

#include <QTextCursor>
#include <QTextEdit>

#include <functional>
#include <optional>

class QMimeData;

class PostEdit final : public QTextEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PostEdit)

public:
    using MimeWriter = std::function<QMimeData*(const QTextCursor& selection)>;
    using MimeReader = std::function<void(const QMimeData& data, bool asTyped)>;

    explicit PostEdit(QWidget* parent = nullptr);

    void setClipboardForms(MimeWriter write, MimeReader read);
    // Ctrl+Shift+V: the clipboard's text as typed, in the format at the caret.
    void pasteAsTyped();

    // The post in place of the selection of `at`, the caret after it. One under way is
    // finished first.
    void insertPost(const QTextCursor& at, tags::ComposedPost post);
    void finishInsert();
    bool inserting() const { return m_insertion.has_value(); }

signals:
    // After each slice but the last: how much of the post is in, of how much.
    void insertProgress(qint64 done, qint64 total);
    // The last slice is in.
    void insertFinished();

protected:
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    struct Insertion {
        tags::ComposedPost post;
        std::size_t next = 0;  // the first item not in yet
        qint64 done = 0;
        qint64 total = 0;
        QTextCursor cursor;    // where the rest goes
    };

    void insertSlice();  // and the next one at the next turn of the event loop
    void insertUpTo(std::size_t end);

    MimeWriter m_write;
    MimeReader m_read;
    std::optional<Insertion> m_insertion;
};
