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
//
// The blocks of the post show as they will look: a quote indented with a bar on its left and
// its name above it, code in the fixed-width font, list items with their bullets and numbers
// before them
// (Tab and Shift+Tab take an item a level deeper or out, Enter on an empty one ends the list,
// Backspace at the start of an item takes it a level out, at the start of a quote's first
// line out of the quote), a centred line centred, a rule as a line (what is typed on it goes
// on a new line after it). After an edit of lines or of their blocks (an undo too) the blocks
// around it are shown again, as part of it; a post deleted whole leaves no block behind.

#include "forms/post/postdocument.h"
#include "tags/board.h"
#include "tags/composedpost.h"
#include "widgets/slicedinsertion.h"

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
    // The board text pasted is read as, and whose sizes a browser's copy is given.
    void setPastedBoard(const tags::Board& board) { m_pastedBoard = board; }

    // Ctrl+Shift+V: the clipboard's text as typed, in the format at the caret.
    void pasteAsTyped();

    // A paste, or a post put in by the program (the source view read back, a history entry).
    enum class Insertion { Paste, Reading };

    // The post in place of the selection of `at`, the caret after it. One under way is
    // finished first.
    void insertPost(const QTextCursor& at, tags::ComposedPost post, Insertion kind = Insertion::Reading);
    void finishInsert();
    bool inserting() const { return m_insertion.running(); }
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
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The items of the post going in from `from`: the rest, or a slice. Returns where they end.
    qsizetype insertItems(QTextCursor& cursor, qsizetype from, bool all);
    void readPaste(const QMimeData& data, bool asTyped);
    // A key that acts on the caret's blocks (see above); false for one the field takes as ever.
    bool blockKey(const QKeyEvent& key);
    void enterNewLine(QKeyEvent* event);
    // The caret on a new line after the rule it is on.
    void leaveRule();
    void noteChange(int position, int removed, int added);
    void showChangedBlocks();
    void paintBlocks(QPainter& painter);

    tags::Board m_pastedBoard = tags::builtInBoards()[0];
    tags::ComposedPost m_post;  // going in
    std::optional<PostInsertion> m_postInsertion;
    qint64 m_doneLength = 0;    // of the text gone in, in bytes of UTF-8
    qint64 m_totalLength = 0;
    widgets::SlicedInsertion m_insertion;
    Insertion m_kind = Insertion::Reading;

    int m_blockCount = 1;
    // Where the edits since the blocks were last shown begin and end.
    std::optional<std::pair<int, int>> m_changed;
    bool m_wholeSelected = false;      // the selection holds all of the post
    bool m_deletedWhole = false;       // and an edit took all of it away
};

}  // namespace forms
