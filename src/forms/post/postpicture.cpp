#include "forms/post/postpicture.h"

#include "tags/postreader.h"
#include "tags/postwriter.h"
#include "text/encoder.h"

namespace forms {

PostPicture PostPicture::ofPost(tags::ComposedPost post, const tags::Board& board)
{
    tags::WrittenPost written = tags::writeComposedPost(post, board);
    PostPicture picture{std::move(post), QString::fromStdString(written.text), written.unexpressed, 0, {}, board};
    picture.figures = text::figuresOf(picture.markup, text::postedForm(board));
    return picture;
}

PostPicture PostPicture::ofMarkup(QString markup, tags::Dialect readAs, const tags::Board& board)
{
    tags::ReadPost read = tags::readComposedPost(markup.toStdString(), readAs);
    PostPicture picture{std::move(read.post), std::move(markup), 0, read.tagsKeptAsText, {}, board};
    picture.figures = text::figuresOf(picture.markup, text::postedForm(board));
    return picture;
}

}  // namespace forms
