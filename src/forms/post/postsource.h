#pragma once
// The post's source view: the post's markup for a board, typed in as the user likes, and read
// back as that board reads it.

#include "forms/post/postpicture.h"
#include "tags/postreader.h"

class QPlainTextEdit;

namespace forms {

class PostSource final {
public:
    explicit PostSource(QPlainTextEdit* field) : m_field(field) {}

    QPlainTextEdit* field() const { return m_field; }

    // Shows markup written for the board, without telling the field's watchers.
    void show(const QString& markup, const tags::Board& board);
    // The markup for another board: what the field holds is read as the board it was written
    // for and written for the new one, as one edit. Only what the markup is written in rewrites
    // it: a board's name or limits leave what the user typed as it is.
    void follow(const tags::Board& board);
    // A post in place of what the field holds, as one edit.
    void replace(const tags::ComposedPost& post);

    // The field's text as the board it was written for reads it, counted for `board`.
    PostPicture picture(const tags::Board& board) const;

private:
    tags::ReadPost read() const;

    QPlainTextEdit* m_field;
    tags::Board m_board;  // the one the markup is written for
};

}  // namespace forms
