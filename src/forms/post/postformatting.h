#pragma once
// The post's formatting commands, done on a text cursor of a post document (postdocument.h):
// each acts on the cursor's selection as one edit, or, with nothing selected (or line ends
// alone), on the format of what is typed next at the cursor. Code takes no look: the looks
// pass its lines by. Give the cursor back to the editor afterwards (QTextEdit::setTextCursor)
// for the caret's format to follow.
//
// The block commands act on the lines: those the selection holds any of, or the caret's line,
// each command one edit.

#include "tags/composedpost.h"
#include "tags/gradient.h"

#include <QTextCharFormat>

#include <functional>
#include <optional>
#include <string>

class QTextCursor;

namespace forms {

// A change of look: the text's style, and the link it is in.
using LookChange = std::function<void(tags::RunStyle& style, std::optional<tags::Link>& link)>;

void restyle(QTextCursor& cursor, const LookChange& change);

enum class TextStyle { Bold, Italic, Underline, Strike };

void setColour(QTextCursor& cursor, std::uint32_t colour);  // 0xRRGGBB
void setSize(QTextCursor& cursor, const std::optional<tags::SizeValue>& size);
void setTextStyle(QTextCursor& cursor, TextStyle style, bool on);
// Takes every look and link away.
void removeFormats(QTextCursor& cursor);

// The selection in the link, or out of any link when there is none. With nothing selected the
// link's address goes in as its text.
void setLink(QTextCursor& cursor, const std::optional<tags::Link>& link);

// An image after the selection, in the link the cursor's format is in; the cursor after it.
void insertImage(QTextCursor& cursor, const std::string& address);

// Each grapheme cluster of the selected text takes its colour from the gradient's rule, with
// the settings given (their text is the selection's); images are passed by.
void colourAsGradient(const QTextCursor& selection, tags::GradientInput settings);

// The format the controls show: the cursor's, or that of the selection's first character
// that is not a line end.
QTextCharFormat shownFormat(const QTextCursor& cursor);

// A new quote around the lines, named or not (an empty name), inside the quotes they stand in.
void quoteLines(QTextCursor& cursor, const std::string& name);
// The lines code, out of any list; or, when all of them are code, text again.
void toggleCode(QTextCursor& cursor);
// The lines items of a list of the kind, those of a list of the other kind changing theirs;
// or, when all of them are items of its kind, out of their lists.
void toggleList(QTextCursor& cursor, tags::ListKind kind);
void setAlignment(QTextCursor& cursor, tags::Alignment alignment);
// A rule on a line of its own after the caret's line, in the quotes that line stands in.
void insertRule(QTextCursor& cursor);
// Each list item of the lines one level deeper, into a list inside the item above it in its
// list; or one level out, out of the list from its outermost level. What goes on inside the
// item (the items nested in it, the lines it goes on to) goes with it. False, with nothing
// done, when the lines hold no item that can go.
bool indentItems(QTextCursor& cursor);
bool outdentItems(QTextCursor& cursor);
// The caret's line out of its list, or out of its innermost quote.
void leaveList(QTextCursor& cursor);
void leaveQuote(QTextCursor& cursor);

// The blocks the controls show: those of the caret's line, or of the selection's first.
tags::LineShape shownShape(const QTextCursor& cursor);

}  // namespace forms
