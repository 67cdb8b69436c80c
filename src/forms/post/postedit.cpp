#include "forms/post/postedit.h"

#include "forms/post/keptpostform.h"
#include "forms/post/postdocument.h"
#include "tags/postreader.h"
#include "tags/postwriter.h"
#include "widgets/eventhook.h"
#include "widgets/platform.h"
#include "widgets/textarea.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocumentFragment>

#include <span>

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
              m_post = {};  // gives the post's memory back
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
    setCurrentCharFormat(postCharFormat({}, std::nullopt));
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
    insertPostItems(cursor, std::span(items).subspan(std::size_t(from), end - std::size_t(from)));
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
    data->setText(selection.selection().toPlainText().remove(QChar::ObjectReplacementCharacter));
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
    QTextEdit::keyPressEvent(event);
}

bool PostEdit::event(QEvent* event)
{
    if (inserting() && widgets::isTextInputEvent(event))
        finishInsert();
    return QTextEdit::event(event);
}

bool PostEdit::viewportEvent(QEvent* event)
{
    if (inserting() && widgets::isTextInputEvent(event))
        widgets::keepingView(this, [this] { finishInsert(); });
    return QTextEdit::viewportEvent(event);
}

}  // namespace forms
