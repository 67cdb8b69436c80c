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

}  // namespace forms

// A page of the main window's page control. Each page owns its controls, its handlers and its
// state.
class TagPage : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TagPage)

public:
    explicit TagPage(forms::ClipboardWriter copy = forms::copyToClipboard, QWidget* parent = nullptr)
        : QWidget(parent), m_copy(std::move(copy))
    {
    }

    // The Reset menu's command, for the page in front.
    virtual void reset() = 0;

    // The board the page writes for from now on; what its fields hold already stays.
    void setBoard(const tags::Board& board)
    {
        m_board = board;
        boardChanged();
    }
    const tags::Board& board() const { return m_board; }

signals:
    // The page has put a tag on the clipboard.
    void copiedToClipboard(const QString& text);

protected:
    // For a page that writes as the user types.
    virtual void boardChanged() {}

    // Puts the tag on the clipboard and tells the window so.
    void copyTag(const QString& text)
    {
        m_copy(text);
        emit copiedToClipboard(text);
    }

private:
    forms::ClipboardWriter m_copy;
    tags::Board m_board = tags::builtInBoards()[0];
};
