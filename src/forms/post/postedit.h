#pragma once
// The post editor's text field: a QTextEdit with the post's clipboard forms. A cut or copy
// puts the selection on the clipboard in the editor's own form, as HTML and as plain text; a
// paste or a drop reads the editor's own form, HTML as a browser shows it, or text as the board
// in use reads it. Ctrl+Shift+V pastes the text as typed. Pictures and files are refused.
//
// A post goes in through insertPost, which never holds the window: a long one goes in some
// thousand lines at a time, one slice a turn of the event loop, and is undone as one step.
// Until all of it is in, whatever would edit the field or move its caret (a key, a click, a
// drop, the context menu) first puts the rest in, so that it behaves as if it had gone in at
// once; the program calls finishInsert() before it reads or edits the post.

#include "tags/composedpost.h"

#include <QTextCursor>
#include <QTextEdit>

#include <optional>

class QMimeData;

namespace forms {

class PostEdit final : public QTextEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PostEdit)

public:
    explicit PostEdit(QWidget* parent = nullptr);

    // The markup dialect a pasted text is read in: the board's in use.
    void setPastedDialect(tags::Dialect dialect) { m_pastedDialect = dialect; }

    // Ctrl+Shift+V: the clipboard's text as typed, in the format at the caret.
    void pasteAsTyped();

    // A paste, or a post put in by the program (the source view read back, a history entry).
    enum class Insertion { Paste, Reading };

    // The post in place of the selection of `at`, the caret after it. One under way is
    // finished first.
    void insertPost(const QTextCursor& at, tags::ComposedPost post, Insertion kind = Insertion::Reading);
    void finishInsert();
    bool inserting() const { return m_insertion.has_value(); }
    Insertion insertionKind() const { return m_kind; }

signals:
    // An insertion begins; after each slice but the last, how much of the post is in, of how
    // much; the last slice is in.
    void insertStarted();
    void insertProgress(qint64 done, qint64 total);
    void insertFinished();
    // A paste was read, keeping this many tags as typed text (the board shows them so).
    void pasteRead(int tagsKeptAsText);
    // A paste held a picture or files, and nothing went in.
    void pasteRefused();

protected:
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    struct Slices {
        tags::ComposedPost post;
        std::size_t next = 0;  // the first item not in yet
        qint64 done = 0;
        qint64 total = 0;
        QTextCursor cursor;    // where the rest goes
    };

    void insertSlice();  // and the next one at the next turn of the event loop
    void insertUpTo(std::size_t end);

    void readPaste(const QMimeData& data, bool asTyped);

    tags::Dialect m_pastedDialect = tags::Dialect::FontHtml;
    std::optional<Slices> m_insertion;
    Insertion m_kind = Insertion::Reading;
};

}  // namespace forms
