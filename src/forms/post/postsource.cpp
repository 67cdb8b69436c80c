#include "forms/post/postsource.h"

#include "tags/postwriter.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

namespace forms {

void PostSource::show(const QString& markup, const tags::Board& board)
{
    m_board = board;
    const QSignalBlocker blocker(m_field);
    m_field->setPlainText(markup);
}

void PostSource::follow(const tags::Board& board)
{
    if (board.dialect == m_board.dialect && board.largestPercent == m_board.largestPercent) {
        m_board = board;
        return;
    }
    const tags::ComposedPost post = read().post;
    m_board = board;
    replace(post);
}

void PostSource::replace(const tags::ComposedPost& post)
{
    QTextCursor cursor(m_field->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(QString::fromStdString(tags::writeComposedPost(post, m_board).text));
}

tags::ReadPost PostSource::read() const
{
    return tags::readComposedPost(m_field->toPlainText().toStdString(), m_board.dialect);
}

PostPicture PostSource::picture(const tags::Board& board) const
{
    return PostPicture::ofMarkup(m_field->toPlainText(), m_board.dialect, board);
}

}  // namespace forms
