#pragma once
// The one writer of the markup: a piece or a whole post in the dialect of the board it goes to.

#include "tags/board.h"
#include "tags/post.h"

#include <string>

namespace tags {

std::string writePiece(const Piece& piece, Dialect dialect = Dialect::FontHtml);
// The pieces' texts one after the other, with nothing between them.
std::string writePost(const Post& post, Dialect dialect = Dialect::FontHtml);

// As above in the board's dialect, with its largest BBCode size.
std::string writePiece(const Piece& piece, const Board& board);
std::string writePost(const Post& post, const Board& board);

}  // namespace tags
