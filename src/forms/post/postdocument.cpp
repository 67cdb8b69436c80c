#include "forms/post/postdocument.h"

#include "tags/markupvalues.h"

#include <QBrush>
#include <QColor>
#include <QFont>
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

void insertPostItems(QTextCursor& cursor, std::span<const tags::PostItem> items)
{
    for (const tags::PostItem& item : items) {
        if (const auto* run = std::get_if<tags::TextRun>(&item))
            cursor.insertText(qt(run->text), postCharFormat(run->style, run->link));
        else if (const auto* image = std::get_if<tags::PostImage>(&item))
            insertPostImage(cursor, image->address, image->link);
        else
            cursor.insertBlock();
    }
}

std::vector<FormatStretch> formatStretches(const QTextCursor& selection)
{
    std::vector<FormatStretch> stretches;
    const int from = selection.selectionStart();
    const int to = selection.selectionEnd();
    const QTextDocument* document = selection.document();
    for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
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

// The post of the document between from and to.
tags::ComposedPost postBetween(const QTextDocument& document, int from, int to)
{
    tags::ComposedPost post;
    const QTextBlock first = document.findBlock(from);
    for (QTextBlock block = first; block.isValid() && block.position() <= to; block = block.next()) {
        if (block != first) {
            if (block.position() > to)
                break;
            post.appendBreak();
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = std::max(fragment.position(), from);
            const int end = std::min(fragment.position() + fragment.length(), to);
            if (start >= end)
                continue;
            const QTextCharFormat format = fragment.charFormat();
            const QString text = fragment.text().mid(start - fragment.position(), end - start);
            if (format.isImageFormat()) {
                const std::string address = format.property(kImageAddress).toString().toStdString();
                for (qsizetype i = 0; i < text.size(); ++i)
                    post.appendImage(address, linkOf(format));
                continue;
            }
            post.appendText(QString(text).replace(kObject, QString()).toStdString(),
                            styleOf(format), linkOf(format));
        }
    }
    return post;
}

}  // namespace

tags::ComposedPost postOf(const QTextDocument& document)
{
    return postBetween(document, 0, document.characterCount() - 1);
}

tags::ComposedPost selectedPost(const QTextCursor& cursor)
{
    return postBetween(*cursor.document(), cursor.selectionStart(), cursor.selectionEnd());
}

}  // namespace forms
