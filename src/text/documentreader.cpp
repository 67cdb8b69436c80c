#include "text/documentreader.h"

// Qt's own record of the document's pieces (its fragments), read in order as toRawText() reads
// them. Every public way to a part of the text (a block's text, its fragments, a cursor's
// selection) looks each piece up anew from the top of that record: for an edit area of
// 200,000 lines that costs several times what converting and writing the text does.
#include <QtGui/private/qtextdocument_p.h>

#include <algorithm>

namespace text {

namespace {

// A character of the document as plain text: the ends of its paragraphs, its line separators
// and the marks of a frame's start and end become line feeds, a no-break space a space. With no
// branch, so that the compiler takes many characters at a time.
QChar plainCharacter(QChar c)
{
    const char16_t unit = c.unicode();
    const bool lineBreak = unit == QChar::ParagraphSeparator || unit == QChar::LineSeparator ||
                           unit == 0xFDD0 || unit == 0xFDD1;  // the start and end of a frame
    return lineBreak ? u'\n' : unit == QChar::Nbsp ? u' ' : unit;
}

}  // namespace

DocumentReader::DocumentReader(const QTextDocument& document)
    : m_document(&document)
{
}

// The document's characters, without the separator that ends its last paragraph.
int DocumentReader::textLength() const
{
    return m_document ? std::max(0, QTextDocumentPrivate::get(m_document.data())->length() - 1) : 0;
}

bool DocumentReader::atEnd() const
{
    return m_position >= textLength();
}

QStringView DocumentReader::next(qsizetype most)
{
    const int end = textLength();
    if (m_position >= end)
        return {};
    const int wanted = int(std::min<qsizetype>(std::max<qsizetype>(most, 1), end - m_position));
    const int read = std::min(wanted + 1, end - m_position);  // and the character after it
    const QTextDocumentPrivate* document = QTextDocumentPrivate::get(m_document.data());
    const QString buffer = document->buffer();
    m_slice.resize(read);
    QChar* at = m_slice.data();
    auto fragment = document->find(m_position);
    for (int offset = m_position - fragment.position(), left = read; left > 0;
         ++fragment, offset = 0) {
        const int size = std::min(fragment.size() - offset, left);
        const QChar* const from = buffer.constData() + fragment->stringPosition + offset;
        at = std::transform(from, from + size, at, plainCharacter);
        left -= size;
    }
    // Never half a surrogate pair or of a CR LF: then the character looked at goes too.
    const QChar last = m_slice[wanted - 1];
    const QChar after = read > wanted ? m_slice[wanted] : QChar();
    const bool joined = (last.isHighSurrogate() && after.isLowSurrogate()) ||
                        (last == u'\r' && after == u'\n');
    const int taken = joined ? read : wanted;
    m_position += taken;
    return QStringView(m_slice).first(taken);
}

}  // namespace text
