#pragma once
// One picture of the post, made once after each change of it: the post, its markup for the
// board in use and its figures as that board counts them. The page's count, the preview's post
// section and the kept post all show this one picture, so that the markup is written once a
// change, however many show it.

#include "tags/board.h"
#include "tags/composedpost.h"
#include "text/posttally.h"

#include <QString>

#include <memory>

namespace forms {

struct PostPicture {
    tags::ComposedPost post;
    QString markup;            // for the board
    unsigned unexpressed = 0;  // what the board could not write (tags::Unexpressed)
    int tagsKeptAsText = 0;    // of markup read: the tags the board shows as typed
    text::PostFigures figures;
    tags::Board board;

    // The post written for the board.
    static PostPicture ofPost(tags::ComposedPost post, const tags::Board& board);
    // Markup typed for the board, read as a board of `readAs` reads it.
    static PostPicture ofMarkup(QString markup, tags::Dialect readAs, const tags::Board& board);
};

// Shared, never changed once made: a long post is not copied on its way to each that shows it.
using PostPicturePtr = std::shared_ptr<const PostPicture>;

}  // namespace forms
