#include "forms/post/postformatting.h"

#include "forms/post/postdocument.h"
#include "text/clusters.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace forms {

namespace {

// The first position of the selection that holds a character of the text, not the end of a
// line; nothing when the selection holds only line ends.
std::optional<int> firstCharacterOf(const QTextCursor& selection)
{
    const QTextDocument* document = selection.document();
    for (int at = selection.selectionStart(); at < selection.selectionEnd(); ++at)
        if (document->characterAt(at) != QChar::ParagraphSeparator)
            return at;
    return std::nullopt;
}

// An image keeps its picture; only its link, and the style the controls show, change. No
// board writes a style for an image, but a selection that starts with one shows what was chosen.
QTextCharFormat restyledImage(const QTextCharFormat& image, const tags::RunStyle& style,
                              const std::optional<tags::Link>& link)
{
    QTextCharFormat restyled = image;
    const QTextCharFormat look = postCharFormat(style, link);
    restyled.setAnchor(look.isAnchor());
    restyled.setAnchorHref(look.anchorHref());
    for (const int property : look.properties().keys())
        if (property >= QTextFormat::UserProperty)
            restyled.setProperty(property, look.property(property));
    if (!link)
        restyled.clearProperty(QTextFormat::AnchorHref);
    return restyled;
}

}  // namespace

void restyle(QTextCursor& cursor, const LookChange& change)
{
    if (!cursor.hasSelection() && lineShapeOf(cursor.block()).code)
        return;
    // Line ends alone take no look of their own: the look goes on what is typed next.
    if (!cursor.hasSelection() || !firstCharacterOf(cursor)) {
        tags::RunStyle style = styleOf(cursor.charFormat());
        std::optional<tags::Link> link = linkOf(cursor.charFormat());
        change(style, link);
        // On line ends alone the format goes on them too, so that the caret shows it.
        cursor.setCharFormat(postCharFormat(style, link));
        return;
    }
    QTextCursor edit(cursor.document());
    edit.beginEditBlock();
    for (const FormatStretch& stretch : formatStretches(cursor)) {
        tags::RunStyle style = styleOf(stretch.format);
        std::optional<tags::Link> link = linkOf(stretch.format);
        change(style, link);
        edit.setPosition(stretch.position);
        edit.setPosition(stretch.position + stretch.length, QTextCursor::KeepAnchor);
        edit.setCharFormat(stretch.format.isImageFormat() ? restyledImage(stretch.format, style, link)
                                                          : postCharFormat(style, link));
    }
    edit.endEditBlock();
}

void setColour(QTextCursor& cursor, std::uint32_t colour)
{
    restyle(cursor, [colour](tags::RunStyle& style, std::optional<tags::Link>&) { style.color = colour; });
}

void setSize(QTextCursor& cursor, const std::optional<tags::SizeValue>& size)
{
    restyle(cursor, [size](tags::RunStyle& style, std::optional<tags::Link>&) { style.size = size; });
}

void setTextStyle(QTextCursor& cursor, TextStyle which, bool on)
{
    restyle(cursor, [which, on](tags::RunStyle& style, std::optional<tags::Link>&) {
        bool* const styles[] = {&style.bold, &style.italic, &style.underline, &style.strike};
        *styles[int(which)] = on;
    });
}

void removeFormats(QTextCursor& cursor)
{
    restyle(cursor, [](tags::RunStyle& style, std::optional<tags::Link>& link) {
        style = {};
        link.reset();
    });
}

void setLink(QTextCursor& cursor, const std::optional<tags::Link>& link)
{
    if (!cursor.hasSelection() && link) {
        cursor.insertText(QString::fromStdString(link->address),
                          lineShapeOf(cursor.block()).code ? codeCharFormat()
                                                           : postCharFormat(styleOf(cursor.charFormat()), link));
        return;
    }
    restyle(cursor, [&link](tags::RunStyle&, std::optional<tags::Link>& target) { target = link; });
}

void insertImage(QTextCursor& cursor, const std::string& address)
{
    const std::optional<tags::Link> link = linkOf(cursor.charFormat());
    cursor.setPosition(cursor.selectionEnd());
    insertPostImage(cursor, address, link);
}

void colourAsGradient(const QTextCursor& selection, tags::GradientInput settings)
{
    if (!selection.hasSelection())
        return;
    const std::vector<FormatStretch> stretches = formatStretches(selection);
    QString text;
    QTextCursor piece(selection.document());
    for (const FormatStretch& stretch : stretches) {
        if (stretch.format.isImageFormat())
            continue;
        piece.setPosition(stretch.position);
        piece.setPosition(stretch.position + stretch.length, QTextCursor::KeepAnchor);
        text += piece.selectedText();
    }
    text::Utf8Clusters clusters = text::utf8Clusters(text);
    settings.text = std::move(clusters.text);
    settings.clusterEnds = std::move(clusters.ends);
    const std::vector<std::optional<std::uint32_t>> colours = tags::clusterColours(settings);

    // Each UTF-16 unit's colour: its cluster's.
    std::vector<std::optional<std::uint32_t>> unitColours(std::size_t(text.size()));
    qsizetype from = 0;
    for (std::size_t cluster = 0; cluster < clusters.unitEnds.size() && cluster < colours.size(); ++cluster) {
        const qsizetype end = clusters.unitEnds[cluster];
        std::fill(unitColours.begin() + from, unitColours.begin() + end, colours[cluster]);
        from = end;
    }

    QTextCursor cursor(selection.document());
    cursor.beginEditBlock();
    std::size_t unitIndex = 0;
    for (const FormatStretch& stretch : stretches) {
        if (stretch.format.isImageFormat())
            continue;
        const tags::RunStyle style = styleOf(stretch.format);
        const std::optional<tags::Link> link = linkOf(stretch.format);
        int start = 0;
        while (start < stretch.length) {
            const std::optional<std::uint32_t> colour = unitColours[unitIndex + std::size_t(start)];
            int end = start + 1;
            while (end < stretch.length && unitColours[unitIndex + std::size_t(end)] == colour)
                ++end;
            if (colour) {
                tags::RunStyle coloured = style;
                coloured.color = colour;
                cursor.setPosition(stretch.position + start);
                cursor.setPosition(stretch.position + end, QTextCursor::KeepAnchor);
                cursor.setCharFormat(postCharFormat(coloured, link));
            }
            start = end;
        }
        unitIndex += std::size_t(stretch.length);
    }
    cursor.endEditBlock();
}

QTextCharFormat shownFormat(const QTextCursor& cursor)
{
    if (const std::optional<int> at = firstCharacterOf(cursor)) {
        QTextCursor first(cursor.document());
        first.setPosition(*at + 1);
        return first.charFormat();
    }
    // Line ends alone: the first one's, which a command gave the look of what is typed next.
    // A line end's format is that of the line it begins.
    if (cursor.hasSelection())
        return cursor.document()->findBlock(cursor.selectionStart() + 1).charFormat();
    return cursor.charFormat();
}

namespace {

// The lines a block command acts on: the first and the last that the selection holds any of.
std::pair<QTextBlock, QTextBlock> selectedLines(const QTextCursor& cursor)
{
    const QTextDocument* document = cursor.document();
    const QTextBlock first = document->findBlock(cursor.selectionStart());
    QTextBlock last = document->findBlock(cursor.selectionEnd());
    if (last != first && cursor.selectionEnd() == last.position())
        last = last.previous();
    return {first, last};
}

// A line's blocks, each named by a number that it shares with the line above when it goes on
// from it. Changed, the numbers say again which of the line's blocks begin on it.
struct NamedLine {
    tags::LineShape shape;
    std::vector<int> quotes;
    std::vector<int> lists;
    // A command's list level inserted or taken out on the line, that the lines inside its item follow.
    std::optional<std::size_t> moved;
};

NamedLine named(const tags::LineShape& shape, const NamedLine* above, int& next)
{
    NamedLine line{shape, {}, {}, std::nullopt};
    const Continuing going = above ? continuing(above->shape, shape) : Continuing{};
    for (std::size_t level = 0; level < shape.quotes.size(); ++level)
        line.quotes.push_back(level < going.quotes ? above->quotes[level] : next++);
    for (std::size_t level = 0; level < shape.lists.size(); ++level)
        line.lists.push_back(level < going.lists ? above->lists[level] : next++);
    return line;
}

// How many of the outermost names two lines share.
std::size_t shared(const std::vector<int>& line, const std::vector<int>& above)
{
    return std::size_t(std::mismatch(line.begin(), line.end(), above.begin(), above.end()).first - line.begin());
}

// Each block begins on the line where the line above has another at its level, in the same
// blocks around it; where the line above has none there, no flag is needed.
void markStarts(NamedLine& line, const NamedLine* above)
{
    const std::vector<int> none;
    const std::vector<int>& aboveQuotes = above ? above->quotes : none;
    const std::size_t quotes = shared(line.quotes, aboveQuotes);
    for (std::size_t level = 0; level < line.quotes.size(); ++level)
        line.shape.quotes[level].starts = level == quotes && quotes < aboveQuotes.size();
    const bool sameQuotes = above && quotes == line.quotes.size() && quotes == aboveQuotes.size();
    const std::vector<int>& aboveLists = sameQuotes ? above->lists : none;
    const std::size_t lists = shared(line.lists, aboveLists);
    for (std::size_t level = 0; level < line.lists.size(); ++level)
        line.shape.lists[level].starts = level == lists && lists < aboveLists.size();
}

// The line above has a list of the line's kind at the level, in the same blocks around it:
// a changed line's list joins it.
bool joins(const NamedLine& line, const NamedLine* above, std::size_t level)
{
    return above && above->quotes == line.quotes && level < above->lists.size() &&
           std::equal(line.lists.begin(), line.lists.begin() + std::ptrdiff_t(level), above->lists.begin()) &&
           above->shape.lists[level].kind == line.shape.lists[level].kind;
}

// The line went on, at the list level, from the line above as it was.
bool wentOn(const NamedLine& was, const NamedLine* aboveWas, std::size_t level)
{
    return aboveWas && level < was.lists.size() && level < aboveWas->lists.size() &&
           was.lists[level] == aboveWas->lists[level];
}

// What goes on inside an item at the list level (the item's own list is level): a line deeper
// than it, or one that goes on with it.
bool inside(const NamedLine& was, std::size_t level)
{
    return was.shape.lists.size() > level + 1 || (was.shape.lists.size() == level + 1 && was.shape.itemGoesOn);
}

// A command's change to a line: the line as it was (named) to change, the line above as it
// was and as changed, and whether the line is one of those selected. For a line after them it
// says whether the change reached it (a line inside a changed item); the first it does not
// reach ends the command.
struct LineContext {
    const NamedLine& was;
    const NamedLine* above;
    const NamedLine* aboveWas;
    bool selected;
    int& next;
};
using LineChange = std::function<bool(NamedLine& line, const LineContext& context)>;

// The change over the selected lines and the lines it reaches after them, as one edit; the first
// line it does not reach shows its blocks as they go on from the changed ones, its lists joining
// theirs where nothing kept them apart.
void changeLines(QTextCursor& cursor, const LineChange& change)
{
    const auto [first, last] = selectedLines(cursor);
    int next = 0;
    std::optional<NamedLine> aboveWas;
    if (first.previous().isValid())
        aboveWas = named(lineShapeOf(first.previous()), nullptr, next);
    std::optional<NamedLine> above = aboveWas;
    std::vector<tags::LineShape> shapes;
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        const bool selected = block.position() <= last.position();
        NamedLine was = named(lineShapeOf(block), aboveWas ? &*aboveWas : nullptr, next);
        NamedLine line = was;
        const NamedLine* const changedAbove = above ? &*above : nullptr;
        const bool reached = change(line, {was, changedAbove, aboveWas ? &*aboveWas : nullptr, selected, next});
        if (!selected && !reached) {
            for (std::size_t level = 0; level < line.lists.size(); ++level)
                if (!line.shape.lists[level].starts && joins(line, changedAbove, level))
                    line.lists[level] = changedAbove->lists[level];
        }
        markStarts(line, changedAbove);
        shapes.push_back(line.shape);
        if (!selected && !reached)
            break;
        aboveWas = std::move(was);
        above = std::move(line);
    }
    QTextCursor edit(cursor.document());
    edit.beginEditBlock();
    reshapeLines(edit, first, shapes);
    edit.endEditBlock();
}

// All the selected lines are so.
bool allLines(const QTextCursor& cursor, const std::function<bool(const tags::LineShape&)>& test)
{
    const auto [first, last] = selectedLines(cursor);
    for (QTextBlock block = first; block.isValid() && block.position() <= last.position(); block = block.next())
        if (!test(lineShapeOf(block)))
            return false;
    return true;
}

void takeOutOfLists(NamedLine& line)
{
    line.shape.lists.clear();
    line.lists.clear();
    line.shape.itemGoesOn = false;
}

// The lines inside an item that went one level deeper or out go with it; returns whether the
// line is one of them.
bool followMovedItem(NamedLine& line, const LineContext& context, bool deeper)
{
    if (!context.above || !context.above->moved)
        return false;
    const std::size_t level = *context.above->moved;
    // Deeper, the item's list is the level above the one inserted; out, the one taken out.
    const std::size_t itemLevel = deeper ? level - 1 : level;
    if (!wentOn(context.was, context.aboveWas, itemLevel) || !inside(context.was, itemLevel))
        return false;
    const auto at = std::ptrdiff_t(level);
    if (deeper) {
        line.shape.lists.insert(line.shape.lists.begin() + at, context.above->shape.lists[level]);
        line.lists.insert(line.lists.begin() + at, context.above->lists[level]);
    } else {
        line.shape.lists.erase(line.shape.lists.begin() + at);
        line.lists.erase(line.lists.begin() + at);
        if (line.lists.empty())
            line.shape.itemGoesOn = false;
    }
    line.moved = level;
    return true;
}

bool moveItems(QTextCursor& cursor, bool deeper)
{
    bool moved = false;
    changeLines(cursor, [&moved, deeper](NamedLine& line, const LineContext& context) {
        if (followMovedItem(line, context, deeper))
            return true;
        const std::size_t depth = line.shape.lists.size();
        if (!context.selected || depth == 0 || line.shape.itemGoesOn)
            return false;
        if (deeper) {
            // Into the item above it in its list.
            if (!wentOn(context.was, context.aboveWas, depth - 1))
                return false;
            line.shape.lists.push_back({line.shape.lists.back().kind, false});
            line.lists.push_back(joins(line, context.above, depth) ? context.above->lists[depth] : context.next++);
            line.moved = depth;
        } else {
            line.shape.lists.pop_back();
            line.lists.pop_back();
            line.moved = depth - 1;
        }
        moved = true;
        return true;
    });
    return moved;
}

}  // namespace

void quoteLines(QTextCursor& cursor, const std::string& name)
{
    std::optional<int> quote;
    changeLines(cursor, [&](NamedLine& line, const LineContext& context) {
        if (!context.selected)
            return false;
        if (!quote)
            quote = context.next++;
        tags::Quote by;
        by.name = name;
        line.shape.quotes.push_back(std::move(by));
        line.quotes.push_back(*quote);
        return false;
    });
}

void toggleCode(QTextCursor& cursor)
{
    const bool on = !allLines(cursor, [](const tags::LineShape& shape) { return shape.code; });
    changeLines(cursor, [on](NamedLine& line, const LineContext& context) {
        if (!context.selected)
            return false;
        line.shape.code = on;
        if (on) {
            takeOutOfLists(line);
            line.shape.rule = false;
        } else {
            line.shape.codeKept.clear();
        }
        return false;
    });
}

void toggleList(QTextCursor& cursor, tags::ListKind kind)
{
    const bool out = allLines(cursor, [kind](const tags::LineShape& shape) {
        return !shape.lists.empty() && shape.lists.back().kind == kind;
    });
    changeLines(cursor, [out, kind](NamedLine& line, const LineContext& context) {
        if (out) {
            if (context.selected)
                takeOutOfLists(line);
            return false;
        }
        // The levels of the items the line is inside of that changed their kind.
        bool reached = false;
        for (std::size_t level = 0; level < line.lists.size(); ++level) {
            const bool own = level + 1 == line.lists.size() && !line.shape.itemGoesOn;
            if ((own && context.selected) || !wentOn(context.was, context.aboveWas, level))
                break;
            if (level < context.above->lists.size() && context.above->lists[level] == context.aboveWas->lists[level])
                continue;
            if (level >= context.above->lists.size())
                break;
            if (own)  // an item after the changed ones, of a list of its own
                break;
            line.shape.lists[level].kind = context.above->shape.lists[level].kind;
            line.lists[level] = context.above->lists[level];
            reached = true;
        }
        if (!context.selected)
            return reached;
        line.shape.code = false;
        line.shape.rule = false;
        if (line.shape.lists.empty())
            line.shape.lists.push_back({kind, false});
        const std::size_t level = line.shape.lists.size() - 1;
        const bool changed = line.shape.lists[level].kind != kind || line.lists.size() <= level;
        line.shape.lists[level].kind = kind;
        line.lists.resize(line.shape.lists.size(), 0);
        if (joins(line, context.above, level))
            line.lists[level] = context.above->lists[level];
        else if (changed)
            line.lists[level] = context.next++;
        return true;
    });
}

void setAlignment(QTextCursor& cursor, tags::Alignment alignment)
{
    changeLines(cursor, [alignment](NamedLine& line, const LineContext& context) {
        if (context.selected)
            line.shape.alignment = alignment;
        return false;
    });
}

void insertRule(QTextCursor& cursor)
{
    const QTextBlock line = cursor.document()->findBlock(cursor.position());
    tags::LineShape rule;
    rule.quotes = lineShapeOf(line).quotes;
    for (tags::Quote& quote : rule.quotes)
        quote.starts = false;
    rule.rule = true;
    QTextCursor edit(cursor.document());
    edit.beginEditBlock();
    edit.setPosition(line.position() + line.length() - 1);
    edit.insertBlock(QTextBlockFormat(), postCharFormat({}, std::nullopt));
    std::vector<tags::LineShape> shapes{rule};
    // The lists of the line after begin after the rule.
    if (const QTextBlock after = edit.block().next(); after.isValid()) {
        shapes.push_back(lineShapeOf(after));
        for (tags::ListLevel& list : shapes.back().lists)
            list.starts = false;
    }
    reshapeLines(edit, edit.block(), shapes);
    edit.endEditBlock();
}

bool indentItems(QTextCursor& cursor)
{
    return moveItems(cursor, true);
}

bool outdentItems(QTextCursor& cursor)
{
    return moveItems(cursor, false);
}

void leaveList(QTextCursor& cursor)
{
    QTextCursor caret(cursor.block());
    changeLines(caret, [](NamedLine& line, const LineContext& context) {
        if (context.selected)
            takeOutOfLists(line);
        return false;
    });
}

void leaveQuote(QTextCursor& cursor)
{
    QTextCursor caret(cursor.block());
    changeLines(caret, [](NamedLine& line, const LineContext& context) {
        if (context.selected && !line.quotes.empty()) {
            line.shape.quotes.pop_back();
            line.quotes.pop_back();
        }
        return false;
    });
}

tags::LineShape shownShape(const QTextCursor& cursor)
{
    return lineShapeOf(cursor.document()->findBlock(cursor.selectionStart()));
}

}  // namespace forms
