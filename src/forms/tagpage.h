#pragma once
// What every page of the main window has: its reset, and the way its tags go to the clipboard.

#include "tags/board.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace forms {

// How a page puts a tag on the clipboard.
using ClipboardWriter = std::function<void(const QString& text)>;

// The system clipboard, as a text field's copy puts it there: an empty text leaves it alone.
void copyToClipboard(const QString& text);

// A page of the main window's page control. Each page owns its controls, its handlers and its
// state. The page itself exists from the start, with its name; its controls are built on first
// need (when it is first shown, or asked for by ensureBuilt), so that a window with many pages
// shows without waiting for those behind the first tab.
class TagPage : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TagPage)

public:
    explicit TagPage(ClipboardWriter copy = copyToClipboard, QWidget* parent = nullptr)
        : QWidget(parent), m_copy(std::move(copy))
    {
    }

    // Builds the page's controls unless they are built already.
    void ensureBuilt();
    bool isBuilt() const { return m_built; }

    // The Reset menu's command, for the page in front.
    virtual void reset() = 0;

    // The board the page writes for from now on; what its fields hold already stays.
    void setBoard(const tags::Board& board)
    {
        m_board = board;
        if (m_built)
            boardChanged();
    }
    const tags::Board& board() const { return m_board; }

signals:
    // The page has put a tag on the clipboard.
    void copiedToClipboard(const QString& text);
    // The page's controls have just been built.
    void built();

protected:
    // Builds the controls and connects their handlers; runs once.
    virtual void build() = 0;
    void showEvent(QShowEvent* event) override;

    // For a page that writes as the user types.
    virtual void boardChanged() {}

    // Puts the tag on the clipboard and tells the window so.
    void copyTag(const QString& text)
    {
        m_copy(text);
        emit copiedToClipboard(text);
    }

private:
    ClipboardWriter m_copy;
    tags::Board m_board = tags::builtInBoards()[0];
    bool m_built = false;
};

}  // namespace forms
