#pragma once
// The figures of a post as its board counts them: characters, bytes, lines, and the characters
// its encoding lacks, with what the forums count besides (tags/forumcount.h). QtCore only.

#include "tags/board.h"
#include "tags/forumcount.h"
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
    qsizetype characters = 0;           // code points
    std::size_t escapedCharacters = 0;  // code points as phpBB counts them: "&" 5, "<" ">" 4, '"' 6
    std::size_t trimmedCharacters = 0;  // code points as MyBB weighs them against its shortest post
    std::size_t bytes = 0;              // as the export writes them
    qsizetype lines = 0;                // none in an empty text
    qsizetype lost = 0;                 // characters written as "?"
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
    tags::MyBBLength m_myBBLength;
    qsizetype m_breaks = 0;  // line breaks
    QSet<QString> m_listed;
};

// The figures of a whole text.
PostFigures figuresOf(QStringView text, const ByteForm& form);

// The figure the board weighs against its limit (tags::limitCountOf): the bytes, the characters
// or phpBB's escaped characters.
std::size_t limitCounted(const PostFigures& figures, tags::Dialect dialect);

// The gradient fit's counter (tags/gradient.h) in what the board weighs against its limit.
tags::ByteCounter limitCounter(const tags::Board& board);

// How far figures go over a board's limits, in what the board counts; a limit of 0 is none.
struct LimitExcess {
    std::size_t size = 0;  // over the limit of limitCounted
    qsizetype lines = 0;
    // Fewer characters than the board's shortest post (tags::shortestPostOf). An empty post is
    // refused too, but before anything is written there is nothing to warn of.
    bool tooShort = false;
    bool any() const { return size > 0 || lines > 0 || tooShort; }
};
LimitExcess excessOver(const PostFigures& figures, const tags::Board& board);

}  // namespace text
