#pragma once
// A text to the bytes a board takes, and their count: CP932, EUC-JP (as glibc's EUC-JP-MS) or
// UTF-8, with a reference or "?" for a character the encoding lacks, and for a 2ch-type board
// the escapes its server writes when it stores the post.

#include "tags/board.h"
#include "tags/gradient.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace text {

// How a text becomes bytes.
struct ByteForm {
    tags::Encoding encoding = tags::Encoding::Cp932;
    // A character the encoding lacks becomes a numeric character reference, else "?". An
    // unpaired surrogate counts as U+FFFD.
    bool unicodeKept = true;
    bool decimalReferences = false;  // "&#128512;" rather than "&#x1F600;"
    // "<", ">" and '"' as "&lt;", "&gt;" and "&quot;", as a 2ch-type server stores them.
    bool twoChannelEscapes = false;
    // What each line break (LF, CR LF or a CR alone) becomes; text that outlives the form,
    // such as a literal.
    std::string_view lineEnd = "\r\n";
};

// The exported file of a post for the board: its encoding, CR LF line ends; for the no-tags
// dialect the references a browser sends for what the encoding lacks (decimal).
ByteForm fileForm(const tags::Board& board);

// The post as the board stores and counts it: the file's form, and for the no-tags dialect a
// 2ch-type server's escapes, each line break stored as " <br> ".
ByteForm postedForm(const tags::Board& board);

void appendEncoded(QStringView text, const ByteForm& form, std::string& out);
std::string encoded(QStringView text, const ByteForm& form);

struct TextCount {
    std::size_t bytes = 0;  // the size of encoded(text, form)
    qsizetype lines = 0;    // none for an empty text, else one more than its line breaks
    qsizetype lost = 0;     // characters written as "?"
    bool operator==(const TextCount&) const = default;
};
TextCount countText(QStringView text, const ByteForm& form);

// The characters of the text the encoding lacks, each once in the order they first appear,
// with what is written for them ("😀" and "&#x1F600;", "&#128512;" or "?"). An unpaired
// surrogate is listed as U+FFFD.
QList<std::pair<QString, QString>> lackingCharacters(QStringView text, const ByteForm& form);

// The gradient fit's counter: the bytes of a UTF-8 text in the form. It adds up over pieces cut
// between characters, except a CR LF cut in two.
tags::ByteCounter byteCounter(const ByteForm& form);

}  // namespace text
