#pragma once
// The preview window: the last text the program put on the clipboard, the edit area and the post
// page's post, each as the board will show it, with its size as the board counts it (the bytes
// the export writes, or a forum's characters) against the board's limits. A window of its own
// beside the main window, shown and hidden by the user; it does its work only while it is shown.

#include "forms/post/postpicture.h"
#include "tags/board.h"
#include "text/posttally.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QSpinBox;
class QTimer;

namespace forms {

class BoardView;

class PreviewWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PreviewWindow)

public:
    // A top-level window; with the main window as parent it closes with it and never keeps
    // the program running on its own.
    explicit PreviewWindow(QWidget* parent = nullptr);
    ~PreviewWindow() override;

    // Whether the texts show on a dark page: the check box's state, the user's choice.
    bool dark() const;
    void setDark(bool dark);
    // The board the post is for: the dialect it is shown in, how it is counted, the limits.
    void setBoard(const tags::Board& board);
    const tags::Board& board() const { return m_board; }
    // The text the program last put on the clipboard.
    void setClipText(const QString& text);
    // The edit area whose text the window follows (null: none). A change shows at once in a
    // small text, and about 100 ms after the changes stop in a large one; a paste in slices
    // shows once it is all in.
    void watchEditArea(QPlainTextEdit* area);
    // The post page's post, in its markup for the board in use, with its figures. A new one
    // shows at once in a short post, and after the same pause in a long one.
    void showPost(const PostPicturePtr& picture);
    // Brings every section up to date now, after putting in the rest of a paste under way in
    // the edit area, as the export would. Does nothing while the window is hidden.
    void updateNow();
    // Places the window beside the main window, the right side first, within its screen.
    // Without a call, the first show places it beside its parent.
    void placeBeside(QWidget* mainWindow);

    // A text longer than this many UTF-16 units shows only its start, with a note saying so;
    // its counts are always of the whole.
    static constexpr qsizetype kShownLength = 16 * 1024;
    // The edit area updates at once up to this many characters, and after a pause beyond,
    // when it is read a slice of this many characters a turn of the event loop.
    static constexpr qsizetype kAtOnceLength = 8 * 1024;
    static constexpr int kPauseMs = 100;
    static constexpr qsizetype kSliceLength = 64 * 1024;

signals:
    // The window has been shown (true) or hidden (false), by the user or the program.
    void visibilityChanged(bool visible);
    // The user changed the board's limits in the window (0: none).
    void limitsChanged(int bytes, int lines);
    // The page was made dark (true) or light (false), by the user or the program.
    void darkChanged(bool dark);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Count;  // the edit area being read, a slice of it a turn
    struct Section {
        BoardView* view = nullptr;
        QLabel* cut = nullptr;         // says how much of a long text shows
        QLabel* count = nullptr;
        QLabel* unmappable = nullptr;  // the characters the board's encoding lacks
        QString shown;                 // the start of the text, what the view shows
        text::PostFigures figures;
        bool stale = true;  // the text has changed since it was last shown
    };

    QWidget* buildSection(Section& section, const QString& caption, const QString& name);
    void present(Section& section, const text::PostFigures& figures, const QString& shown);
    void presentWhole(Section& section, const QString& text);
    void showFigures(Section& section);
    void render(Section& section);
    void editAreaChanged();
    // Reads the edit area up to budget characters now, and the rest a slice a turn; nothing
    // while a paste is still going in.
    void updateEditArea(qsizetype budget);
    void countSlice(qsizetype budget);
    void updateClip();
    void updatePost();
    void applyPageColours(bool dark);
    void showBoard();
    void reportVisibility();

    tags::Board m_board = tags::builtInBoards()[0];
    QLabel* m_boardName = nullptr;
    QCheckBox* m_dark = nullptr;
    QLabel* m_byteCaption = nullptr;
    QSpinBox* m_byteLimit = nullptr;  // in what the board counts: bytes or characters
    QSpinBox* m_lineLimit = nullptr;
    Section m_clip;
    Section m_editArea;
    Section m_post;
    QString m_clipText;
    QPointer<QPlainTextEdit> m_watched;
    QTimer* m_pause = nullptr;  // the edit area's update after typing stops
    PostPicturePtr m_postPicture;
    QTimer* m_postPause = nullptr;  // the post's update after typing stops
    std::unique_ptr<Count> m_count;
    quint64 m_countNumber = 0;  // tells a slice whether its count is still the one under way
    bool m_placed = false;
    bool m_reportedVisible = false;
};

}  // namespace forms
