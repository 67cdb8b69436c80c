#pragma once
// The post's formatting commands, done on a text cursor of a post document (postdocument.h):
// each acts on the cursor's selection as one edit, or, with nothing selected (or line ends
// alone), on the format of what is typed next at the cursor. Give the cursor back to the
// editor afterwards (QTextEdit::setTextCursor) for the caret's format to follow.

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

}  // namespace forms
