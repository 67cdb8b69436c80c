#pragma once
// One writer per board dialect, each turning one piece of a post into that dialect's markup.
// The writer (tags/writer.h) picks among them; call that one.

#include "tags/post.h"

#include <string>

namespace tags {

std::string writeFontHtml(const Piece& piece);
std::string writeSpanHtml(const Piece& piece);
// Sizes as percentages of the normal size, none above largestPercent.
std::string writeBBCodePercent(const Piece& piece, int largestPercent = 200);
std::string writeBBCodeLevel(const Piece& piece);
std::string writePlain(const Piece& piece);

}  // namespace tags
