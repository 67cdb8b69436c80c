#pragma once
// HTML that another program put on the clipboard (a browser's or an office program's copy),
// reduced to what a <span> HTML board reads, as a browser shows it: only the copied fragment;
// comments, head, style, script and title left out; the elements the board reads kept, bold
// and italic under their other names too; paragraphs, blocks and <br> as line breaks; other
// tags dropped and their text kept; blanks and line ends in the text as one space. QtCore only.

#include <QString>
#include <QStringView>

namespace text {

// Linear in the length of the HTML.
QString spanMarkupOfHtml(QStringView html);

}  // namespace text
