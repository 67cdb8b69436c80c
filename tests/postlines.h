#pragma once
// Posts written a line at a time with their blocks, for the tests of the post page's blocks:
// each line is "BLOCKS|TEXT", or TEXT alone for a line in no block. BLOCKS are, outermost
// first: "q" a quote, "q=NAME" a quote of that name, "*" a bulleted and "#" a numbered list
// level, each after a "+" when it begins a new block next to one of its kind; then "~" (the
// line goes on with the item above), "code", "centre", "right", "rule". The text is plain.
// Qt Test and the tag library only.

#include "tags/composedpost.h"

#include <QString>
#include <QStringList>

#include <string_view>
#include <variant>

namespace postlines {

// Lines of text one after the other, each in its blocks.
struct Lines {
    tags::ComposedPost post;
    bool first = true;
    Lines& add(std::string_view text, const tags::LineShape& shape = {})
    {
        if (!first)
            post.appendBreak();
        first = false;
        post.appendText(text);
        post.shapeLine(shape);
        return *this;
    }
    operator tags::ComposedPost() const { return post; }
};

inline tags::ComposedPost postOfLines(const QStringList& lines)
{
    tags::ComposedPost post;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        if (index > 0)
            post.appendBreak();
        const QString& line = lines[index];
        const qsizetype bar = line.indexOf(QLatin1Char('|'));
        tags::LineShape shape;
        for (QString block : line.left(std::max<qsizetype>(bar, 0)).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const bool starts = block.startsWith(QLatin1Char('+'));
            if (starts)
                block.remove(0, 1);
            if (block == QLatin1String("q") || block.startsWith(QLatin1String("q=")))
                shape.quotes.push_back(tags::Quote{.name = block.mid(2).toStdString(), .starts = starts});
            else if (block == QLatin1String("*") || block == QLatin1String("#"))
                shape.lists.push_back({block == QLatin1String("*") ? tags::ListKind::Bullet : tags::ListKind::Number, starts});
            else if (block == QLatin1String("~"))
                shape.itemGoesOn = true;
            else if (block == QLatin1String("code"))
                shape.code = true;
            else if (block == QLatin1String("centre"))
                shape.alignment = tags::Alignment::Centre;
            else if (block == QLatin1String("right"))
                shape.alignment = tags::Alignment::Right;
            else if (block == QLatin1String("rule"))
                shape.rule = true;
            else
                qFatal("postlines: no block \"%s\"", qPrintable(block));
        }
        post.shapeLine(shape);
        post.appendText(line.mid(bar + 1).toStdString());
    }
    return post;
}

// The post's lines written as above: its text without its looks, an image as "[image]".
inline QStringList linesOf(const tags::ComposedPost& post)
{
    QStringList lines{QString()};
    for (const tags::PostItem& item : post.items()) {
        if (const auto* run = std::get_if<tags::TextRun>(&item))
            lines.back() += QString::fromStdString(run->text);
        else if (std::holds_alternative<tags::PostImage>(item))
            lines.back() += QLatin1String("[image]");
        else
            lines.append(QString());
    }
    for (const tags::ComposedPost::ShapedLine& shaped : post.shapedLines()) {
        QStringList blocks;
        const tags::LineShape& shape = shaped.shape;
        for (const tags::Quote& quote : shape.quotes)
            blocks << QLatin1String(quote.starts ? "+" : "") + QLatin1String("q") +
                          (quote.name.empty() ? QString() : QLatin1Char('=') + QString::fromStdString(quote.name));
        for (const tags::ListLevel& list : shape.lists)
            blocks << QLatin1String(list.starts ? "+" : "") + QLatin1String(list.kind == tags::ListKind::Bullet ? "*" : "#");
        if (shape.itemGoesOn)
            blocks << QStringLiteral("~");
        if (shape.code)
            blocks << QStringLiteral("code");
        if (shape.alignment != tags::Alignment::Left)
            blocks << QLatin1String(shape.alignment == tags::Alignment::Centre ? "centre" : "right");
        if (shape.rule)
            blocks << QStringLiteral("rule");
        QString& line = lines[qsizetype(shaped.line)];
        line = blocks.join(QLatin1Char(' ')) + QLatin1Char('|') + line;
    }
    return lines;
}

}  // namespace postlines
