#pragma once
// The figures of a post as its board counts them: characters, bytes, lines, and the characters
// its encoding lacks. QtCore only.

#include "text/encoder.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <utility>

namespace text {

// Code points: a surrogate pair is one, and so is half of one.
qsizetype codePointCount(QStringView text);

struct PostFigures {
    qsizetype characters = 0;  // code points
    std::size_t bytes = 0;     // as the export writes them
    qsizetype lines = 0;       // none in an empty text
    qsizetype lost = 0;        // characters written as "?"
    // Each character the encoding lacks once, in the order they first appear, with what is
    // written for it (lackingCharacters).
    QList<std::pair<QString, QString>> unmappable;
};

// The figures of a text given a piece at a time. Pieces cut between characters, never inside a
// CR LF or a surrogate pair, add up to the figures of the whole.
class PostTally final {
public:
    explicit PostTally(const ByteForm& form) : m_form(form) {}

    void add(QStringView piece);
    PostFigures figures() const;

private:
    ByteForm m_form;
    PostFigures m_figures;
    qsizetype m_breaks = 0;  // line breaks
    QSet<QString> m_listed;
};

// The figures of a whole text.
PostFigures figuresOf(QStringView text, const ByteForm& form);

// How far figures go over a board's limits; a limit of 0 is none.
struct LimitExcess {
    std::size_t bytes = 0;
    qsizetype lines = 0;
    bool any() const { return bytes > 0 || lines > 0; }
};
LimitExcess excessOver(const PostFigures& figures, const tags::Board& board);

}  // namespace text
