#include "forms/post/postdocument.h"

#include "tags/markupvalues.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace forms {

namespace {

// What the post says, beside what the format shows.
enum PostProperty {
    kColour = QTextFormat::UserProperty + 1,  // 0xRRGGBB; none for the board's own colour
    kSizeUnit,    // the size as the board gave it; none for the normal size
    kSizeNumber,
    kUnderline,
    kMail,
    kImageAddress,
};

// What a line's blocks are, beside how they are shown.
enum LineProperty {
    kQuoteNames = QTextFormat::UserProperty + 100,  // a QStringList, outermost first
    kQuoteKept,    // a QStringList
    kQuoteStarts,  // a QByteArray: 1 or 0 for each quote
    kQuoteKeptOn,  // a QByteArray: the board each quote's kept attributes are for
    kListKinds,    // a QByteArray: a tags::ListKind for each list
    kListStarts,   // a QByteArray
    kItemGoesOn,
    kCode,
    kCodeKept,
    kRule,
};

// Above a quote's first line, beside its name.
constexpr qreal kQuoteGap = 3;

constexpr QChar kObject = QChar::ObjectReplacementCharacter;

QString qt(const std::string& text)
{
    return QString::fromStdString(text);
}

// The placeholder an image is shown as: a frame with its address, as the preview shows one.
QImage placeholder(const QString& address)
{
    QFont font;
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    const QString shown = metrics.elidedText(address, Qt::ElideMiddle, 300);
    const QSize size(metrics.horizontalAdvance(shown) + 12, metrics.height() + 8);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    painter.drawText(image.rect(), Qt::AlignCenter, shown);
    return image;
}

void applyLook(QTextCharFormat& format, const tags::RunStyle& style, const std::optional<tags::Link>& link)
{
    if (style.color) {
        format.setProperty(kColour, uint(*style.color));
        format.setForeground(QColor::fromRgb(QRgb(*style.color)));
    } else {
        format.setForeground(link ? QGuiApplication::palette().color(QPalette::Link)
                                  : QGuiApplication::palette().color(QPalette::Text));
    }
    if (style.size) {
        format.setProperty(kSizeUnit, int(style.size->unit));
        format.setProperty(kSizeNumber, style.size->number);
    }
    format.setFontPointSize(shownPoints(style.size));
    format.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.italic);
    format.setFontStrikeOut(style.strike);
    format.setProperty(kUnderline, style.underline);
    format.setFontUnderline(style.underline || link);
    if (link) {
        format.setAnchor(true);
        format.setAnchorHref(qt(link->address));
        format.setProperty(kMail, link->mail);
    }
}

}  // namespace

qreal shownPoints(const std::optional<tags::SizeValue>& size)
{
    return size ? tags::pixelsOf(*size) * 0.75 : tags::kNormalPointSize;
}

QTextCharFormat postCharFormat(const tags::RunStyle& style, const std::optional<tags::Link>& link)
{
    QTextCharFormat format;
    applyLook(format, style, link);
    return format;
}

tags::RunStyle styleOf(const QTextCharFormat& format)
{
    tags::RunStyle style;
    if (format.hasProperty(kColour))
        style.color = std::uint32_t(format.property(kColour).toUInt());
    if (format.hasProperty(kSizeUnit))
        style.size = tags::SizeValue{tags::SizeValue::Unit(format.intProperty(kSizeUnit)), format.intProperty(kSizeNumber)};
    style.bold = format.fontWeight() >= QFont::Bold;
    style.italic = format.fontItalic();
    style.underline = format.boolProperty(kUnderline);
    style.strike = format.fontStrikeOut();
    return style;
}

std::optional<tags::Link> linkOf(const QTextCharFormat& format)
{
    if (!format.isAnchor() || !format.hasProperty(kMail))
        return std::nullopt;
    return tags::Link{format.anchorHref().toStdString(), format.boolProperty(kMail)};
}

void insertPostImage(QTextCursor& cursor, const std::string& address,
                     const std::optional<tags::Link>& link)
{
    const QString name = qt(address);
    // The resource is named by the address, so that one address shows one placeholder.
    const QUrl url(QLatin1String("quorrel-image:") + QString::number(qHash(name), 16) +
                   QLatin1Char('/') + QString::number(name.size()));
    QTextDocument* document = cursor.document();
    if (document->resource(QTextDocument::ImageResource, url).isNull())
        document->addResource(QTextDocument::ImageResource, url, placeholder(name));
    QTextImageFormat image;
    applyLook(image, {}, link);
    image.setName(url.toString());
    image.setProperty(kImageAddress, name);
    image.setToolTip(name);
    cursor.insertImage(image);
}

QTextCharFormat codeCharFormat()
{
    QTextCharFormat format = postCharFormat({}, std::nullopt);
    format.setFontFamilies({QFontDatabase::systemFont(QFontDatabase::FixedFont).family()});
    format.setFontStyleHint(QFont::Monospace);
    format.setFontFixedPitch(true);  // which no look of the post's sets
    return format;
}

QFont quoteNameFont()
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

namespace {

// The format of a line that shows its blocks.
QTextBlockFormat blockFormatOf(const tags::LineShape& shape, const Continuing& going)
{
    QTextBlockFormat format;
    if (!shape.quotes.empty()) {
        QStringList names;
        QStringList kept;
        QByteArray starts;
        QByteArray keptOn;
        qreal top = 0;
        const qreal nameHeight = QFontMetricsF(quoteNameFont()).height();
        for (std::size_t level = 0; level < shape.quotes.size(); ++level) {
            const tags::Quote& quote = shape.quotes[level];
            names << qt(quote.name);
            kept << qt(quote.kept);
            starts += char(quote.starts);
            keptOn += char(quote.keptOn);
            if (level >= going.quotes)
                top += quote.name.empty() ? 0 : nameHeight;
        }
        format.setProperty(kQuoteNames, names);
        format.setProperty(kQuoteKept, kept);
        format.setProperty(kQuoteStarts, starts);
        format.setProperty(kQuoteKeptOn, keptOn);
        format.setLeftMargin(kQuoteIndent * qreal(indentLevel(shape.quotes.size())));
        if (going.quotes < shape.quotes.size())
            format.setTopMargin(top + kQuoteGap);
    }
    if (!shape.lists.empty()) {
        QByteArray kinds;
        QByteArray starts;
        for (const tags::ListLevel& level : shape.lists) {
            kinds += char(level.kind);
            starts += char(level.starts);
        }
        format.setProperty(kListKinds, kinds);
        format.setProperty(kListStarts, starts);
        if (shape.itemGoesOn)
            format.setProperty(kItemGoesOn, true);
        format.setIndent(int(indentLevel(shape.lists.size())));  // the editor paints an item's bullet or number before it
    }
    if (shape.code) {
        format.setProperty(kCode, true);
        if (!shape.codeKept.empty())
            format.setProperty(kCodeKept, qt(shape.codeKept));
        format.setBackground(QGuiApplication::palette().color(QPalette::AlternateBase));
    }
    if (shape.alignment != tags::Alignment::Left)
        format.setAlignment(shape.alignment == tags::Alignment::Centre ? Qt::AlignHCenter : Qt::AlignRight);
    if (shape.rule) {
        format.setProperty(kRule, true);
        format.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                           QTextLength(QTextLength::PercentageLength, 100));
    }
    return format;
}

// The text of a line in code's look, or back in the plain look; images stay as they are.
void recode(QTextCursor& edit, const QTextBlock& block, bool code)
{
    const QTextCharFormat format = code ? codeCharFormat() : postCharFormat({}, std::nullopt);
    // The stretches first: a new format joins fragments, and the block's iterator with them.
    std::vector<std::pair<int, int>> texts;
    for (auto it = block.begin(); !it.atEnd(); ++it)
        if (const QTextFragment fragment = it.fragment(); !fragment.charFormat().isImageFormat())
            texts.emplace_back(fragment.position(), fragment.length());
    for (const auto& [position, length] : texts) {
        edit.setPosition(position);
        edit.setPosition(position + length, QTextCursor::KeepAnchor);
        edit.setCharFormat(format);
    }
    edit.setPosition(block.position());
    edit.setBlockCharFormat(format);
}

// The flags say the block goes on from the one above, but it is another: it begins anew.
void markNewBlocks(tags::LineShape& shape, const tags::LineShape& above, const Continuing& going)
{
    if (going.quotes < shape.quotes.size() && going.quotes < above.quotes.size())
        shape.quotes[going.quotes].starts = true;
    else if (going.quotes == shape.quotes.size() && going.quotes == above.quotes.size() &&
             going.lists < shape.lists.size() && going.lists < above.lists.size())
        shape.lists[going.lists].starts = true;
}

}  // namespace

// Shows lines' blocks a line at a time, each after the line above it (see showBlocks).
class BlockShower final {
public:
    // Before the first line, the run of list lines above it, whose lists it may go on.
    BlockShower(QTextDocument* document, const QTextBlock& first, bool joinPrevious);
    ~BlockShower();
    BlockShower(const BlockShower&) = delete;
    BlockShower& operator=(const BlockShower&) = delete;

    // The line in its shape, which its format is made to show.
    void show(const QTextBlock& block, tags::LineShape shape);
    // The lines after the last shown that its blocks bear on: the one after it, and the run of
    // list lines it goes on into.
    void showAfter(const QTextBlock& last);

private:
    QTextCursor m_edit;
    bool m_joinPrevious;
    bool m_joined = false;
    tags::LineShape m_above;
    std::vector<int> m_numbers;  // of each list level's last item, while the level goes on
};

BlockShower::BlockShower(QTextDocument* document, const QTextBlock& first, bool joinPrevious)
    : m_edit(document), m_joinPrevious(joinPrevious)
{
    QTextBlock from = first;
    while (from.previous().isValid() && !lineShapeOf(from.previous()).lists.empty())
        from = from.previous();
    if (from.previous().isValid())
        m_above = lineShapeOf(from.previous());
    for (QTextBlock block = from; block != first; block = block.next())
        show(block, lineShapeOf(block));
}

BlockShower::~BlockShower()
{
    if (m_joined)
        m_edit.endEditBlock();
}

void BlockShower::show(const QTextBlock& block, tags::LineShape shape)
{
    const Continuing going = continuing(m_above, shape);
    markNewBlocks(shape, m_above, going);
    m_numbers.resize(std::min({m_numbers.size(), going.lists, shape.lists.size()}));
    int number = -1;
    if (!shape.lists.empty() && !shape.itemGoesOn) {
        m_numbers.resize(shape.lists.size(), 0);  // the levels it begins have no item before it
        number = ++m_numbers.back();
    }
    // The number is no part of the post, nor an edit: an undo leaves it to be shown again.
    if (block.userState() != number)
        QTextBlock(block).setUserState(number);
    const QTextBlockFormat wanted = blockFormatOf(shape, going);
    if (block.blockFormat() != wanted) {
        if (m_joinPrevious && !m_joined) {
            m_edit.joinPreviousEditBlock();
            m_joined = true;
        }
        m_edit.setPosition(block.position());
        m_edit.setBlockFormat(wanted);
    }
    m_above = std::move(shape);
}

void BlockShower::showAfter(const QTextBlock& last)
{
    for (QTextBlock block = last.next(); block.isValid(); block = block.next()) {
        tags::LineShape shape = lineShapeOf(block);
        if (shape.lists.empty() && block != last.next())
            break;
        show(block, std::move(shape));
    }
}

PostInsertion::PostInsertion(const tags::ComposedPost& post) : m_post(post) {}

PostInsertion::~PostInsertion() = default;

void PostInsertion::insert(QTextCursor& cursor, std::size_t fromItem, std::size_t toItem)
{
    if (!m_shower) {
        m_joined = lineShapeOf(cursor.block());
        m_shower = std::make_unique<BlockShower>(cursor.document(), cursor.block(), false);
        beginLine(cursor);
    }
    const std::vector<tags::PostItem>& items = m_post.items();
    std::optional<QTextCharFormat> code;
    for (std::size_t i = fromItem; i < toItem; ++i) {
        const tags::PostItem& item = items[i];
        if (const auto* run = std::get_if<tags::TextRun>(&item)) {
            if (m_shape.code && !code)
                code = codeCharFormat();
            cursor.insertText(qt(run->text), m_shape.code ? *code : postCharFormat(run->style, run->link));
        } else if (const auto* image = std::get_if<tags::PostImage>(&item)) {
            insertPostImage(cursor, image->address, image->link);
        } else {
            m_shower->show(cursor.block(), m_shape);
            cursor.insertBlock(QTextBlockFormat(), cursor.charFormat());
            ++m_line;
            beginLine(cursor);
        }
    }
    if (toItem == items.size()) {
        m_shower->show(cursor.block(), m_shape);
        m_shower->showAfter(cursor.block());
    }
}

// The line's blocks are its own when it fills a line, else those of the text it joins.
void PostInsertion::beginLine(QTextCursor& cursor)
{
    const bool last = m_line + 1 >= m_post.lineCount();
    const bool fills = (m_line > 0 || cursor.atBlockStart()) && (!last || cursor.atBlockEnd());
    m_shape = fills ? m_post.shapeOf(m_line) : m_joined;
    if (cursor.blockCharFormat().fontFixedPitch() != m_shape.code)
        cursor.setBlockCharFormat(m_shape.code ? codeCharFormat() : postCharFormat({}, std::nullopt));
}

void insertPostItems(QTextCursor& cursor, const tags::ComposedPost& post)
{
    PostInsertion(post).insert(cursor, 0, post.items().size());
}

tags::LineShape lineShapeOf(const QTextBlock& block)
{
    const QTextBlockFormat format = block.blockFormat();
    tags::LineShape shape;
    const Qt::Alignment alignment = format.alignment();
    shape.alignment = alignment & Qt::AlignHCenter ? tags::Alignment::Centre
                      : alignment & Qt::AlignRight ? tags::Alignment::Right
                                                   : tags::Alignment::Left;
    if (format.hasProperty(kQuoteNames)) {
        const QStringList names = format.property(kQuoteNames).toStringList();
        const QStringList kept = format.property(kQuoteKept).toStringList();
        const QByteArray starts = format.property(kQuoteStarts).toByteArray();
        const QByteArray keptOn = format.property(kQuoteKeptOn).toByteArray();
        for (qsizetype level = 0; level < names.size(); ++level)
            shape.quotes.push_back(tags::Quote{
                .name = names[level].toStdString(),
                .kept = kept.value(level).toStdString(),
                .keptOn = level < keptOn.size() ? tags::Dialect(std::clamp(int(keptOn[level]), 0, int(tags::Dialect::Smf)))
                                                : tags::Dialect::Plain,
                .starts = level < starts.size() && starts[level] != 0});
    }
    if (format.hasProperty(kListKinds)) {
        const QByteArray kinds = format.property(kListKinds).toByteArray();
        const QByteArray starts = format.property(kListStarts).toByteArray();
        for (qsizetype level = 0; level < kinds.size(); ++level)
            shape.lists.push_back({tags::ListKind(kinds[level]), level < starts.size() && starts[level] != 0});
        shape.itemGoesOn = format.boolProperty(kItemGoesOn);
    }
    shape.code = format.boolProperty(kCode);
    shape.codeKept = format.stringProperty(kCodeKept).toStdString();
    shape.rule = format.boolProperty(kRule);
    return shape;
}

Continuing continuing(const tags::LineShape& above, const tags::LineShape& line)
{
    Continuing going;
    while (going.quotes < line.quotes.size() && going.quotes < above.quotes.size()) {
        const tags::Quote& quote = line.quotes[going.quotes];
        const tags::Quote& before = above.quotes[going.quotes];
        if (quote.starts || quote.name != before.name || quote.kept != before.kept)
            break;
        ++going.quotes;
    }
    if (going.quotes == line.quotes.size() && going.quotes == above.quotes.size())
        while (going.lists < line.lists.size() && going.lists < above.lists.size() &&
               !line.lists[going.lists].starts && line.lists[going.lists].kind == above.lists[going.lists].kind)
            ++going.lists;
    return going;
}

void reshapeLines(QTextCursor& edit, const QTextBlock& first, std::span<const tags::LineShape> shapes)
{
    QTextBlock block = first;
    QTextBlock last = first;
    tags::LineShape above = first.previous().isValid() ? lineShapeOf(first.previous()) : tags::LineShape{};
    for (const tags::LineShape& shape : shapes) {
        if (!block.isValid())
            break;
        const tags::LineShape was = lineShapeOf(block);
        if (was != shape) {
            edit.setPosition(block.position());
            edit.setBlockFormat(blockFormatOf(shape, continuing(above, shape)));
            if (was.code != shape.code)
                recode(edit, block, shape.code);
        }
        above = shape;
        last = block;
        block = block.next();
    }
    showBlocks(first, last);
}

int itemNumber(const QTextBlock& block)
{
    return std::max(block.userState(), 0);
}

void showBlocks(const QTextBlock& first, const QTextBlock& last, bool joinPrevious)
{
    BlockShower shower(const_cast<QTextDocument*>(first.document()), first, joinPrevious);
    for (QTextBlock block = first;; block = block.next()) {
        shower.show(block, lineShapeOf(block));
        if (block == last)
            break;
    }
    shower.showAfter(last);
}

std::vector<FormatStretch> formatStretches(const QTextCursor& selection)
{
    std::vector<FormatStretch> stretches;
    const int from = selection.selectionStart();
    const int to = selection.selectionEnd();
    const QTextDocument* document = selection.document();
    for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        if (block.blockFormat().boolProperty(kCode))
            continue;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = std::max(fragment.position(), from);
            const int end = std::min(fragment.position() + fragment.length(), to);
            if (start < end)
                stretches.push_back({start, end - start, fragment.charFormat()});
        }
    }
    return stretches;
}

namespace {

// The post of the document between from and to, the last line's blocks with it even when
// nothing of it is in (the whole document's last line).
tags::ComposedPost postBetween(const QTextDocument& document, int from, int to, bool emptyLastLine)
{
    // A post's runs share a few formats: each is read once, kept by its index.
    struct Look {
        bool image = false;
        std::string address;
        tags::RunStyle style;
        std::optional<tags::Link> link;
    };
    std::vector<std::optional<Look>> looks;
    const auto lookOf = [&looks](const QTextFragment& fragment) -> const Look& {
        const auto index = std::size_t(std::max(fragment.charFormatIndex(), 0));
        if (index >= looks.size())
            looks.resize(index + 1);
        if (!looks[index]) {
            const QTextCharFormat format = fragment.charFormat();
            Look& look = looks[index].emplace();
            look.image = format.isImageFormat();
            if (look.image)
                look.address = format.property(kImageAddress).toString().toStdString();
            else
                look.style = styleOf(format);
            look.link = linkOf(format);
        }
        return *looks[index];
    };
    const QString characters = document.toRawText();  // one copy, not one a fragment
    tags::ComposedPost post;
    const QTextBlock first = document.findBlock(from);
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        const int blockPosition = block.position();
        if (blockPosition > to)
            break;
        if (block != first)
            post.appendBreak();
        const tags::LineShape shape = lineShapeOf(block);
        if (emptyLastLine || block == first || blockPosition < to)
            post.shapeLine(shape);
        // A fragment's place is counted along the line: asking each for it costs a walk of the document's tree.
        int position = blockPosition;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = std::max(position, from);
            position += fragment.length();
            const int end = std::min(position, to);
            if (start >= end)
                continue;
            const Look& look = lookOf(fragment);
            if (look.image) {
                for (int i = start; i < end; ++i)
                    post.appendImage(look.address, look.link);
                continue;
            }
            const QStringView text = QStringView(characters).mid(start, end - start);
            const QByteArray utf8 = text.contains(kObject) ? text.toString().remove(kObject).toUtf8() : text.toUtf8();
            const std::string_view kept(utf8.constData(), std::size_t(utf8.size()));
            if (shape.code)  // code is text alone
                post.appendText(kept);
            else
                post.appendText(kept, look.style, look.link);
        }
    }
    return post;
}

}  // namespace

tags::ComposedPost postOf(const QTextDocument& document)
{
    return postBetween(document, 0, document.characterCount() - 1, true);
}

tags::ComposedPost selectedPost(const QTextCursor& cursor)
{
    return postBetween(*cursor.document(), cursor.selectionStart(), cursor.selectionEnd(), false);
}

}  // namespace forms
