#pragma once
// One writer per board dialect, each turning one piece of a post into that dialect's markup.
// The writer (tags/writer.h) picks among them; call that one.

#include "tags/post.h"

#include <string>

namespace tags {

// The pieces both HTML dialects write alike, <a href>, <img src> and <br>; a styled text as
// writeStyledText writes it.
std::string writeHtml(const Piece& piece, std::string (*writeStyledText)(const StyledText&));

// <font color size>, <b><i><u><strike>, <a href>, <img src>, <br>: the default board's form.
std::string writeFontHtml(const Piece& piece);

// <span style="color:#RRGGBB;font-size:P%">, <b><i><u><s>, <a href>, <img src>, <br>.
std::string writeSpanHtml(const Piece& piece);

// [color=#RRGGBB][size=P] with P at most largestPercent, [b][i][u][s], [url], [img], [email],
// and a line break.
std::string writeBBCodePercent(const Piece& piece, int largestPercent = kLargestPercentRange.normal);

// Any BBCode dialect, the forums' too: they differ in how a size is written (tags/boardsizes.h)
// and in the styles they have.
std::string writeBBCode(const Piece& piece, Dialect dialect, int largestPercent);

// As writeBBCodePercent with [size=1] to [size=7] (3 is the normal size).
std::string writeBBCodeLevel(const Piece& piece);

// The texts and addresses alone, a line break for a line end.
std::string writePlain(const Piece& piece);

}  // namespace tags
