#include "forms/post/postedit.h"

#include "forms/post/keptpostform.h"
#include "forms/post/postformatting.h"
#include "tags/postreader.h"
#include "tags/postwriter.h"
#include "widgets/eventhook.h"
#include "widgets/platform.h"
#include "widgets/textarea.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTimer>

#include <array>
#include <span>
#include <utility>

namespace forms {

namespace {

// A slice ends at the first line break after this much text (UTF-8 bytes): each slice is
// laid out as it goes in, which takes some tens of milliseconds for this much. A single long
// line is never cut, since a line laid out again for each slice would cost more than all of
// it once.
constexpr qint64 kSliceLength = 32 * 1024;

qint64 lengthOf(const tags::PostItem& item)
{
    const auto* run = std::get_if<tags::TextRun>(&item);
    return run ? qint64(run->text.size()) : 1;
}

// A pasted picture or file is no text of a post.
bool holdsFiles(const QMimeData& data)
{
    if (data.hasImage())
        return true;
    if (!data.hasUrls())
        return false;
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            return true;
    return false;
}

}  // namespace

PostEdit::PostEdit(QWidget* parent)
    : QTextEdit(parent),
      m_insertion(
          this,
          [this] {
              ensureCursorVisible();  // the view follows, as it would an insertion done at once
              emit insertProgress(m_doneLength, m_totalLength);
          },
          [this](const QTextCursor& after) {
              m_postInsertion.reset();
              m_post = {};  // gives the post's memory back
              viewport()->update();  // the numbers of the items after it
              setTextCursor(after);
              ensureCursorVisible();
              emit insertFinished();
          })
{
    setAcceptRichText(true);
    setTabChangesFocus(true);
    QFont normal = font();
    normal.setPointSize(tags::kNormalPointSize);
    document()->setDefaultFont(normal);
    document()->setIndentWidth(28);  // a list level, with room for an item's number
    setCurrentCharFormat(postCharFormat({}, std::nullopt));
    connect(document(), &QTextDocument::contentsChange, this,
            widgets::guarded(this, [this](int position, int removed, int added) { noteChange(position, removed, added); }));
    connect(this, &QTextEdit::selectionChanged, this, widgets::guarded(this, [this] {
                const QTextCursor cursor = textCursor();
                m_wholeSelected = cursor.hasSelection() && cursor.selectionStart() == 0 &&
                                  cursor.selectionEnd() == document()->characterCount() - 1;
            }));
}

void PostEdit::pasteAsTyped()
{
    if (const QMimeData* data = QGuiApplication::clipboard()->mimeData())
        readPaste(*data, true);
}

void PostEdit::readPaste(const QMimeData& data, bool asTyped)
{
    finishInsert();
    if (isReadOnly())
        return;
    const bool ownForm = data.hasFormat(QLatin1String(kPostMimeType));
    if (holdsFiles(data) && !ownForm) {
        emit pasteRefused();
        return;
    }
    tags::ReadPost read;
    if (asTyped) {
        read.post.appendText(data.text().toStdString(), styleOf(currentCharFormat()), linkOf(currentCharFormat()));
    } else if (ownForm) {
        read.post = postOfKeptForm(QString::fromUtf8(data.data(QLatin1String(kPostMimeType))));
    } else if (data.hasHtml()) {
        read = tags::readClipboardHtml(data.html().toStdString(), m_pastedBoard);
    } else {
        read = tags::readComposedPost(data.text().toStdString(), m_pastedBoard.dialect);
    }
    if (!asTyped)  // text as typed reads no tags
        emit pasteRead(read.tagsKeptAsText);
    insertPost(textCursor(), std::move(read.post), Insertion::Paste);
}

void PostEdit::insertPost(const QTextCursor& at, tags::ComposedPost post, Insertion kind)
{
    finishInsert();
    qint64 total = 0;
    for (const tags::PostItem& item : post.items())
        total += lengthOf(item);
    m_kind = kind;
    m_post = std::move(post);
    m_postInsertion.emplace(m_post);
    m_wholeSelected = false;  // the post's first line brings its own blocks
    m_doneLength = 0;
    m_totalLength = total;
    emit insertStarted();
    m_insertion.start(at, qsizetype(m_post.items().size()),
                      [this](QTextCursor& cursor, qsizetype from, bool all) { return insertItems(cursor, from, all); });
}

qsizetype PostEdit::insertItems(QTextCursor& cursor, qsizetype from, bool all)
{
    const std::vector<tags::PostItem>& items = m_post.items();
    auto end = std::size_t(from);
    qint64 length = 0;
    while (end < items.size()) {
        length += lengthOf(items[end++]);
        if (!all && length >= kSliceLength && std::holds_alternative<tags::PostBreak>(items[end - 1]))
            break;
    }
    m_postInsertion->insert(cursor, std::size_t(from), end);
    m_doneLength += length;
    return qsizetype(end);
}

void PostEdit::finishInsert()
{
    m_insertion.finish();
}

// The editor's own form, which reads back as it was; HTML for other programs, as the <span>
// board writes it; and the plain text.
QMimeData* PostEdit::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    const QTextCursor selection = textCursor();
    const tags::ComposedPost post = selectedPost(selection);
    data->setData(QLatin1String(kPostMimeType), keptForm(post).toUtf8());
    QString html = QString::fromStdString(tags::writeComposedPost(post, tags::Dialect::SpanHtml).text);
    html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    data->setHtml(html);
    // The selected text itself: a fragment of a list's lines begins with a line break of its own.
    data->setText(selection.selectedText()
                      .replace(QChar::ParagraphSeparator, QLatin1Char('\n'))
                      .replace(QChar::LineSeparator, QLatin1Char('\n'))
                      .remove(QChar::ObjectReplacementCharacter));
    return data;
}

// Everything reaches readPaste, which refuses what it cannot take.
bool PostEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return source != nullptr;
}

void PostEdit::insertFromMimeData(const QMimeData* source)
{
    if (source)
        widgets::runGuarded(this, [&] { readPaste(*source, false); });
}

void PostEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_V &&
        event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) && !isReadOnly()) {
        widgets::runGuarded(this, [this] { pasteAsTyped(); });
        event->accept();
        return;
    }
    bool handled = false;
    widgets::runGuarded(this, [&] {
        if (isReadOnly())
            return;
        if (blockKey(*event)) {
            handled = true;
            return;
        }
        const QString typed = event->text();
        if (!typed.isEmpty() && typed.front().isPrint() &&
            !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            leaveRule();
    });
    if (handled) {
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !isReadOnly())
        return enterNewLine(event);
    QTextEdit::keyPressEvent(event);
}

void PostEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty() && !isReadOnly())
        widgets::runGuarded(this, [this] { leaveRule(); });
    QTextEdit::inputMethodEvent(event);
}

bool PostEdit::blockKey(const QKeyEvent& key)
{
    const int pressed = key.key();
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool tab = (pressed == Qt::Key_Tab || pressed == Qt::Key_Backtab) &&
                     !(modifiers & (Qt::ControlModifier | Qt::AltModifier));
    const bool enter = (pressed == Qt::Key_Return || pressed == Qt::Key_Enter) && modifiers == Qt::NoModifier;
    const bool backspace = pressed == Qt::Key_Backspace && modifiers == Qt::NoModifier;
    if (!tab && !enter && !backspace)
        return false;
    QTextCursor cursor = textCursor();
    const tags::LineShape shape = lineShapeOf(cursor.block());
    const bool item = !shape.lists.empty() && !shape.itemGoesOn;
    const bool atStart = !cursor.hasSelection() && cursor.atBlockStart();
    const QTextBlock above = cursor.block().previous();
    const bool quoteBegins =
        !shape.quotes.empty() &&
        continuing(above.isValid() ? lineShapeOf(above) : tags::LineShape{}, shape).quotes < shape.quotes.size();
    if (tab && !shownShape(cursor).lists.empty()) {
        if (pressed == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier))
            indentItems(cursor);
        else
            outdentItems(cursor);
    } else if (enter && item && atStart && cursor.block().length() == 1) {
        leaveList(cursor);
    } else if (backspace && atStart && item) {
        outdentItems(cursor);
    } else if (backspace && atStart && shape.lists.empty() && quoteBegins) {
        leaveQuote(cursor);
    } else {
        return false;
    }
    return true;
}

// The new line goes on in the blocks of the one it came from, beginning none of them; a rule's
// line is followed by a line of text.
void PostEdit::enterNewLine(QKeyEvent* event)
{
    const int blocks = document()->blockCount();
    QTextEdit::keyPressEvent(event);
    if (document()->blockCount() <= blocks)
        return;
    widgets::runGuarded(this, [this] {
        QTextCursor edit = textCursor();
        const QTextBlock line = edit.block();
        tags::LineShape shape = lineShapeOf(line);
        for (tags::Quote& quote : shape.quotes)
            quote.starts = false;
        for (tags::ListLevel& list : shape.lists)
            list.starts = false;
        shape.rule = false;
        if (shape == lineShapeOf(line))
            return;
        edit.joinPreviousEditBlock();
        reshapeLines(edit, line, std::array{shape});
        edit.endEditBlock();
    });
}

void PostEdit::leaveRule()
{
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection() || !lineShapeOf(cursor.block()).rule)
        return;
    tags::LineShape text = lineShapeOf(cursor.block());
    text.rule = false;
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertBlock(QTextBlockFormat(), postCharFormat({}, std::nullopt));
    const QTextBlock line = cursor.block();
    reshapeLines(cursor, line, std::array{text});
    cursor.endEditBlock();
    cursor.setPosition(line.position());
    setTextCursor(cursor);
}

// A key typed changes no line's blocks: only an edit of lines (added, taken away) or of their
// formats does.
void PostEdit::noteChange(int position, int removed, int added)
{
    const int blocks = document()->blockCount();
    const bool linesChanged = blocks != std::exchange(m_blockCount, blocks);
    if (inserting())  // an insertion shows its own blocks
        return;
    m_deletedWhole = m_deletedWhole || (removed > added && m_wholeSelected && document()->isEmpty());
    if (!linesChanged && !(removed > 0 && removed == added) && !m_deletedWhole)
        return;
    if (!m_changed) {
        QTimer::singleShot(0, this, widgets::guarded(this, [this] { showChangedBlocks(); }));
        m_changed = std::pair{position, position + added};
    } else {
        m_changed = std::pair{std::min(m_changed->first, position), std::max(m_changed->second, position + added)};
    }
}

// Once the edit is done (the document cannot be edited while it tells of a change), as part of it.
void PostEdit::showChangedBlocks()
{
    const std::optional<std::pair<int, int>> changed = std::exchange(m_changed, std::nullopt);
    const bool deletedWhole = std::exchange(m_deletedWhole, false);
    if (!changed || inserting())
        return;
    if (deletedWhole && document()->isEmpty()) {
        if (lineShapeOf(document()->begin()) == tags::LineShape{})
            return;
        QTextCursor edit(document());
        edit.joinPreviousEditBlock();
        reshapeLines(edit, document()->begin(), std::array{tags::LineShape{}});
        edit.endEditBlock();
        return;
    }
    const int end = document()->characterCount() - 1;
    showBlocks(document()->findBlock(std::min(changed->first, end)), document()->findBlock(std::min(changed->second, end)),
               true);
    viewport()->update();  // the numbers of the items below
}

bool PostEdit::event(QEvent* event)
{
    if (inserting() && widgets::isTextInputEvent(event))
        finishInsert();
    // Tab and Shift+Tab move the focus before a key press reaches the field, but on a list item.
    if (event->type() == QEvent::KeyPress && !isReadOnly()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            bool handled = false;
            widgets::runGuarded(this, [&] { handled = blockKey(*key); });
            if (handled) {
                event->accept();
                return true;
            }
        }
    }
    return QTextEdit::event(event);
}

bool PostEdit::viewportEvent(QEvent* event)
{
    if (inserting() && widgets::isTextInputEvent(event))
        widgets::keepingView(this, [this] { finishInsert(); });
    return QTextEdit::viewportEvent(event);
}

void PostEdit::paintEvent(QPaintEvent* event)
{
    QTextEdit::paintEvent(event);
    QPainter painter(viewport());
    widgets::runGuarded(this, [&] { paintBlocks(painter); });
}

// Each quote's bar down its lines' left, its name above its first line, in the room its
// margins leave; each list item's bullet or number before its first line; the lines shown
// and no others.
void PostEdit::paintBlocks(QPainter& painter)
{
    const QAbstractTextDocumentLayout* layout = document()->documentLayout();
    const QPointF scrolled(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    const QFont nameFont = quoteNameFont();
    const qreal nameHeight = QFontMetricsF(nameFont).height();
    const QFont markerFont = document()->defaultFont();
    const QFontMetricsF markerMetrics(markerFont);
    const QColor bar = palette().color(QPalette::Mid);
    QTextBlock block = cursorForPosition(QPoint(0, 0)).block();
    tags::LineShape above = block.previous().isValid() ? lineShapeOf(block.previous()) : tags::LineShape{};
    for (; block.isValid(); block = block.next()) {
        const QRectF shown = layout->blockBoundingRect(block).translated(scrolled);
        const qreal top = shown.top() - block.blockFormat().topMargin();
        if (top > viewport()->height())
            break;
        const tags::LineShape shape = lineShapeOf(block);
        const Continuing going = continuing(above, shape);
        qreal nameTop = shown.top();
        for (std::size_t level = going.quotes; level < shape.quotes.size(); ++level)
            nameTop -= shape.quotes[level].name.empty() ? 0 : nameHeight;
        painter.setFont(nameFont);
        painter.setPen(palette().color(QPalette::PlaceholderText));
        for (std::size_t level = 0; level < shape.quotes.size(); ++level) {
            const qreal left = shown.left() + qreal(indentLevel(level + 1) - 1) * kQuoteIndent;
            qreal barTop = top;
            if (level >= going.quotes) {
                barTop = nameTop;
                if (const std::string& name = shape.quotes[level].name; !name.empty()) {
                    painter.drawText(QRectF(left + 8, nameTop, viewport()->width(), nameHeight),
                                     Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(name));
                    nameTop += nameHeight;
                }
            }
            painter.fillRect(QRectF(left + 2, barTop, 3, shown.bottom() - barTop), bar);
        }
        // The number waits for an edit's blocks to be shown again, the line's shape does not.
        const int number = itemNumber(block);
        if (number > 0 && !shape.lists.empty() && !shape.itemGoesOn && block.layout()->lineCount() > 0) {
            static const QString bullets[] = {QStringLiteral("\u2022"), QStringLiteral("\u25E6"),
                                              QStringLiteral("\u25AA")};
            const QString marker = shape.lists.back().kind == tags::ListKind::Number
                                       ? QString::number(number) + QLatin1Char('.')
                                       : bullets[std::min<std::size_t>(shape.lists.size(), 3) - 1];
            const QTextLine first = block.layout()->lineAt(0);
            const qreal textLeft = shown.left() + first.cursorToX(0);
            painter.setFont(markerFont);
            painter.setPen(palette().color(QPalette::Text));
            painter.drawText(QPointF(textLeft - 5 - markerMetrics.horizontalAdvance(marker),
                                     shown.top() + first.y() + first.ascent()),
                             marker);
        }
        above = shape;
    }
}

}  // namespace forms
