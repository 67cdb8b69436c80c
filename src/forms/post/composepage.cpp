#include "forms/post/composepage.h"

#include "forms/layouts.h"
#include "forms/postfigures.h"
#include "forms/post/keptpostform.h"
#include "forms/post/postdocument.h"
#include "forms/post/postformatting.h"

#include "tags/postreader.h"
#include "tags/postwriter.h"
#include "widgets/builder.h"
#include "widgets/platform.h"
#include "widgets/themecolors.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace forms {

namespace {

// An insertion shorter than this shows no progress.
constexpr qint64 kProgressAfterMs = 1000;
constexpr int kProgressSteps = 1000;

// The names of what a board could not write, in the order of the flags.
constexpr std::pair<tags::Unexpressed, const char*> kUnexpressedNames[] = {
    {tags::Unexpressed::Colour, QT_TRANSLATE_NOOP("forms::ComposePage", "文字色")},
    {tags::Unexpressed::Size, QT_TRANSLATE_NOOP("forms::ComposePage", "文字サイズ")},
    {tags::Unexpressed::Bold, QT_TRANSLATE_NOOP("forms::ComposePage", "太字")},
    {tags::Unexpressed::Italic, QT_TRANSLATE_NOOP("forms::ComposePage", "斜体")},
    {tags::Unexpressed::Underline, QT_TRANSLATE_NOOP("forms::ComposePage", "下線")},
    {tags::Unexpressed::Strike, QT_TRANSLATE_NOOP("forms::ComposePage", "取消線")},
    {tags::Unexpressed::Link, QT_TRANSLATE_NOOP("forms::ComposePage", "リンク")},
    {tags::Unexpressed::Image, QT_TRANSLATE_NOOP("forms::ComposePage", "画像")},
    {tags::Unexpressed::LargerSize, QT_TRANSLATE_NOOP("forms::ComposePage", "掲示板の最大を超える文字サイズ")},
};

// A link as the user types its address: "mailto:" or an address with "@" and no "/" is mail.
std::optional<tags::Link> typedLink(QString address)
{
    if (address.isEmpty())
        return std::nullopt;
    const bool mail = address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive) ||
                      (address.contains(QLatin1Char('@')) && !address.contains(QLatin1Char('/')));
    if (address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        address = address.mid(7);
    return tags::Link{address.toStdString(), mail};
}

}  // namespace

ComposePage::ComposePage(ColorChooser chooseColor, ClipboardWriter copy, QWidget* parent)
    : TagPage(std::move(copy), parent), m_chooseColor(std::move(chooseColor)),
      m_picture(std::make_shared<const PostPicture>(PostPicture::ofPost({}, board())))
{
    setObjectName(QStringLiteral("ComposePage"));
}

void ComposePage::build()
{
    const widgets::Controls controls(widgets::buildControls(this, composePageLayout(), "ComposePage"));
    m_colorButton = controls.get<QPushButton>("ComposeColor");
    m_sizeCombo = controls.get<QComboBox>("ComposeSize");
    m_styleButtons = {controls.get<QPushButton>("ComposeBold"), controls.get<QPushButton>("ComposeItalic"),
                      controls.get<QPushButton>("ComposeUnderline"), controls.get<QPushButton>("ComposeStrike")};
    m_linkButton = controls.get<QPushButton>("ComposeLink");
    m_imageButton = controls.get<QPushButton>("ComposeImage");
    m_gradientButton = controls.get<QPushButton>("ComposeGradient");
    m_plainButton = controls.get<QPushButton>("ComposePlainText");
    m_sourceButton = controls.get<QPushButton>("ComposeSource");
    m_historyCombo = controls.get<QComboBox>("ComposeHistory");
    m_copyButton = controls.get<QPushButton>("ComposeCopy");
    m_source = controls.get<QPlainTextEdit>("ComposeSourceEdit");
    m_count = controls.get<QLabel>("ComposeCount");
    m_count->setWordWrap(true);

    m_edit = new PostEdit(this);
    m_edit->setObjectName(QStringLiteral("ComposeEdit"));
    m_edit->setGeometry(m_source->geometry());  // its place while the source is hidden
    m_edit->setFocusPolicy(Qt::StrongFocus);
    m_edit->setAccessibleName(tr("投稿文"));
    widgets::setFieldNumber(m_edit, 19);
    QFont normal = m_edit->font();
    normal.setPointSize(tags::kNormalPointSize);
    m_edit->document()->setDefaultFont(normal);
    m_edit->setCurrentCharFormat(postCharFormat({}, std::nullopt));
    m_edit->setPastedDialect(board().dialect);
    m_source->hide();
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ComposeProgress"));
    m_progress->setGeometry(composeProgressGeometry());
    m_progress->setRange(0, kProgressSteps);
    m_progress->setAccessibleName(tr("進み具合"));
    m_progress->hide();
    QWidget::setTabOrder(m_copyButton, m_edit);
    QWidget::setTabOrder(m_edit, m_source);

    for (QPushButton* button : m_styleButtons)
        button->setCheckable(true);
    m_sourceButton->setCheckable(true);
    // The style keys act at once in the post (a button's own shortcut clicks it only after its
    // press is shown), and only there.
    const QKeySequence shortcuts[] = {QKeySequence(Qt::CTRL | Qt::Key_B), QKeySequence(Qt::CTRL | Qt::Key_I),
                                      QKeySequence(Qt::CTRL | Qt::Key_U)};
    for (std::size_t i = 0; i < std::size(shortcuts); ++i) {
        auto* shortcut = new QShortcut(shortcuts[i], m_edit);
        shortcut->setContext(Qt::WidgetShortcut);
        QPushButton* button = m_styleButtons[i];
        connect(shortcut, &QShortcut::activated, this, widgets::guarded(this, [button] { button->click(); }));
    }
    m_historyCombo->setPlaceholderText(tr("コピーした投稿文"));

    widgets::connectGuarded(m_colorButton, &QPushButton::clicked, this, &ComposePage::chooseColor);
    connect(m_sizeCombo, &QComboBox::activated, this, widgets::guarded(this, [this](int index) {
                const int points = m_sizeCombo->itemText(index).toInt();
                format([points](QTextCursor& cursor) { setPointSize(cursor, points); });
            }));
    for (std::size_t which = 0; which < m_styleButtons.size(); ++which)
        connect(m_styleButtons[which], &QPushButton::clicked, this, widgets::guarded(this, [this, which](bool on) {
                    format([which, on](QTextCursor& cursor) { setTextStyle(cursor, TextStyle(which), on); });
                }));
    widgets::connectGuarded(m_linkButton, &QPushButton::clicked, this, &ComposePage::makeLink);
    widgets::connectGuarded(m_imageButton, &QPushButton::clicked, this, &ComposePage::insertImage);
    widgets::connectGuarded(m_gradientButton, &QPushButton::clicked, this, &ComposePage::colourAsGradient);
    connect(m_plainButton, &QPushButton::clicked, this,
            widgets::guarded(this, [this] { format([](QTextCursor& cursor) { removeFormats(cursor); }); }));
    connect(m_sourceButton, &QPushButton::toggled, this,
            widgets::guarded(this, [this](bool on) { showSource(on); }));
    widgets::connectGuarded(m_copyButton, &QPushButton::clicked, this, &ComposePage::copyPost);
    connect(m_historyCombo, &QComboBox::activated, this,
            widgets::guarded(this, [this](int index) { openHistoryEntry(index); }));

    connect(m_edit, &QTextEdit::currentCharFormatChanged, this,
            widgets::guarded(this, [this] { showCaretFormat(); }));
    widgets::connectGuarded(m_edit->document(), &QTextDocument::contentsChanged, this, &ComposePage::postEdited);
    widgets::connectGuarded(m_source, &QPlainTextEdit::textChanged, this, &ComposePage::postEdited);
    connect(m_edit, &PostEdit::insertStarted, this, widgets::guarded(this, [this] { m_insertClock.start(); }));
    connect(m_edit, &PostEdit::insertProgress, this,
            widgets::guarded(this, [this](qint64 done, qint64 total) { showInsertProgress(done, total); }));
    widgets::connectGuarded(m_edit, &PostEdit::insertFinished, this, &ComposePage::insertFinished);
    connect(m_edit, &PostEdit::pasteRead, this,
            widgets::guarded(this, [this](int tagsKeptAsText) { m_tagsKeptAsText = tagsKeptAsText; }));
    connect(m_edit, &PostEdit::pasteRefused, this, widgets::guarded(this, [this] {
                m_notice = tr("画像やファイルは貼り付けられません。文字だけを貼り付けてください");
                showCount();
            }));

    m_sourceBoard = board();
    showHistory();
    if (m_pendingKept) {
        const QByteArray kept = *std::exchange(m_pendingKept, std::nullopt);
        restoreKept(kept);
    }
    showCaretFormat();
    updatePicture();
}

// The source follows the board: what it holds is read as the board it was written for, and
// written again for the new one.
void ComposePage::boardChanged()
{
    m_edit->setPastedDialect(board().dialect);
    // Only what the markup is written in rewrites the source: a board's name or limits leave
    // what the user typed as it is.
    const bool rewritten = board().dialect != m_sourceBoard.dialect ||
                           board().largestPercent != m_sourceBoard.largestPercent;
    if (m_sourceShown && rewritten) {
        const tags::ComposedPost post = picture()->post;
        m_sourceBoard = board();
        QTextCursor cursor(m_source->document());
        cursor.select(QTextCursor::Document);
        cursor.insertText(QString::fromStdString(tags::writeComposedPost(post, board()).text));
    }
    m_sourceBoard = board();
    updatePicture();
}

bool ComposePage::inserting() const
{
    return m_edit && m_edit->inserting();
}

void ComposePage::finishInsert()
{
    if (m_edit)
        m_edit->finishInsert();
}

PostPicturePtr ComposePage::picture() const
{
    if (m_edit)
        m_edit->finishInsert();  // the field's state, not the page's
    return m_picture;
}

// Shown only when the insertion takes long enough to be waited for, in the count's place.
void ComposePage::showInsertProgress(qint64 done, qint64 total)
{
    if (m_insertClock.elapsed() < kProgressAfterMs)
        return;
    m_progress->setFormat(m_edit->insertionKind() == PostEdit::Insertion::Paste ? tr("貼り付けています… %p%")
                                                                                : tr("読み込んでいます… %p%"));
    m_progress->setValue(int(done * kProgressSteps / std::max<qint64>(total, 1)));
    if (m_progress->isHidden()) {
        m_count->hide();
        m_progress->show();
    }
}

void ComposePage::insertFinished()
{
    m_progress->hide();
    m_count->show();
    m_keptMeanwhile.reset();
    postEdited();
}

// Both views are emptied, each as an edit of its own document.
void ComposePage::reset()
{
    finishInsert();
    for (QTextDocument* document : {m_edit->document(), m_source->document()}) {
        QTextCursor cursor(document);
        cursor.select(QTextCursor::Document);
        cursor.removeSelectedText();
    }
    m_tagsKeptAsText = 0;
    m_notice.clear();
    showCount();
}

template <class Command>
void ComposePage::format(Command command)
{
    finishInsert();
    QTextCursor cursor = m_edit->textCursor();
    command(cursor);
    m_edit->setTextCursor(cursor);
    showCaretFormat();
}

void ComposePage::chooseColor()
{
    finishInsert();
    const tags::Style now = styleOf(m_edit->currentCharFormat());
    const std::optional<QColor> chosen = m_chooseColor(now.color ? QColor::fromRgb(QRgb(*now.color)) : QColor(Qt::black));
    if (!chosen)
        return;
    const std::uint32_t colour = chosen->rgb() & 0xFFFFFFu;
    format([colour](QTextCursor& cursor) { setColour(cursor, colour); });
    m_edit->setFocus(Qt::OtherFocusReason);
}

std::optional<QString> ComposePage::askText(const QString& label, const QString& initial)
{
    QInputDialog dialog(this);
    dialog.setWindowTitle(QString::fromUtf8(widgets::kApplicationTitle));
    dialog.setLabelText(label);
    dialog.setTextValue(initial);
    if (widgets::execModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

// An empty address takes the link away. Without a selection the address itself is the text.
void ComposePage::makeLink()
{
    finishInsert();
    const std::optional<tags::Link> now = linkOf(m_edit->currentCharFormat());
    const std::optional<QString> asked =
        askText(tr("リンク先のアドレス"), now ? QString::fromStdString(now->address) : QString());
    if (!asked)
        return;
    const std::optional<tags::Link> link = typedLink(asked->trimmed());
    format([&link](QTextCursor& cursor) { setLink(cursor, link); });
}

void ComposePage::insertImage()
{
    finishInsert();
    const std::optional<QString> address = askText(tr("画像のアドレス"), QString());
    if (!address || address->trimmed().isEmpty())
        return;
    format([address = address->trimmed().toStdString()](QTextCursor& cursor) { forms::insertImage(cursor, address); });
}

void ComposePage::colourAsGradient()
{
    format([this](QTextCursor& cursor) { forms::colourAsGradient(cursor, m_gradient); });
}

// The source shows the post's markup for the board; back in the visual view it is read as
// that board reads it.
void ComposePage::showSource(bool source)
{
    finishInsert();
    // The markup is typed in the source: the format commands wait for the visual view.
    for (QWidget* command : std::initializer_list<QWidget*>{m_colorButton, m_sizeCombo, m_linkButton, m_imageButton,
                                                            m_gradientButton, m_plainButton})
        command->setEnabled(!source);
    for (QPushButton* button : m_styleButtons)
        button->setEnabled(!source);
    if (source) {
        m_sourceBoard = board();
        const QSignalBlocker blocker(m_source);  // the picture stays: its markup is this text
        m_source->setPlainText(m_picture->markup);
        m_sourceShown = true;
        m_edit->hide();
        m_source->show();
        m_source->setFocus(Qt::OtherFocusReason);
    } else {
        tags::ReadPost read = tags::readComposedPost(m_source->toPlainText().toStdString(), m_sourceBoard.dialect);
        m_tagsKeptAsText = read.tagsKeptAsText;
        m_sourceShown = false;
        if (read.post != postOf(*m_edit->document()))
            replacePost(read.post);
        m_source->hide();
        m_edit->show();
        m_edit->setFocus(Qt::OtherFocusReason);
    }
    updatePicture();
}

void ComposePage::replacePost(const tags::ComposedPost& post)
{
    if (m_sourceShown) {
        QTextCursor cursor(m_source->document());
        cursor.select(QTextCursor::Document);
        cursor.insertText(QString::fromStdString(tags::writeComposedPost(post, board()).text));
        return;
    }
    finishInsert();
    m_keptMeanwhile = keptPostFile({false, keptForm(post)});
    QTextCursor cursor(m_edit->document());
    cursor.select(QTextCursor::Document);
    m_edit->insertPost(cursor, post);
}

void ComposePage::copyPost()
{
    const PostPicturePtr current = picture();
    copyTag(current->markup);
    if (current->post.empty())
        return;
    m_history.add(keptForm(current->post));
    showHistory();
    emit keptHistoryChanged();
}

void ComposePage::showHistory()
{
    if (!m_historyCombo)
        return;
    const QSignalBlocker blocker(m_historyCombo);
    m_historyCombo->clear();
    for (std::size_t entry = 0; entry < m_history.entries().size(); ++entry)
        m_historyCombo->addItem(m_history.name(entry));
    m_historyCombo->setCurrentIndex(-1);
}

void ComposePage::openHistoryEntry(int index)
{
    if (index < 0)
        return;
    const std::optional<PostHistory::Opened> opened =
        m_history.open(std::size_t(index), keptForm(picture()->post));
    if (!opened)
        return;
    if (opened->added) {
        showHistory();
        emit keptHistoryChanged();
    }
    replacePost(postOfKeptForm(opened->post));
    // The entry opened stays shown.
    const QSignalBlocker blocker(m_historyCombo);
    m_historyCombo->setCurrentIndex(int(m_history.indexOf(opened->post).value_or(std::size_t(-1))));
}

// The format at the caret, or of a selection's first character.
void ComposePage::showCaretFormat()
{
    const tags::Style style = styleOf(shownFormat(m_edit->textCursor()));
    const bool styles[] = {style.bold, style.italic, style.underline, style.strike};
    for (std::size_t i = 0; i < m_styleButtons.size(); ++i) {
        const QSignalBlocker blocker(m_styleButtons[i]);
        m_styleButtons[i]->setChecked(styles[i]);
    }
    const QSignalBlocker blocker(m_sizeCombo);
    m_sizeCombo->setCurrentIndex(m_sizeCombo->findText(QString::number(style.pointSize)));
}

void ComposePage::postEdited()
{
    if (inserting())
        return;  // once all of it is in
    m_notice.clear();
    updatePicture();
}

// The one place the post's markup is written after a change.
void ComposePage::updatePicture()
{
    if (!isBuilt() || inserting())
        return;
    m_picture = std::make_shared<const PostPicture>(
        m_sourceShown
            ? PostPicture::ofMarkup(m_source->toPlainText(), m_sourceBoard.dialect, board())
            : PostPicture::ofPost(postOf(*m_edit->document()), board()));
    showCount();
    emit postChanged(m_picture);
}

void ComposePage::showCount()
{
    if (!m_count)
        return;
    const PostPicture& shown = *m_picture;
    const text::PostFigures& figures = shown.figures;
    const tags::Board& limits = board();
    QStringList lines;
    QString line = tr("%1 文字 / %2 バイト / %3 行").arg(figures.characters).arg(figures.bytes).arg(figures.lines);
    if (limits.byteLimit > 0 || limits.lineLimit > 0)
        line += tr("（上限 %1 バイト / %2 行）")
                    .arg(limits.byteLimit > 0 ? QString::number(limits.byteLimit) : tr("なし"))
                    .arg(limits.lineLimit > 0 ? QString::number(limits.lineLimit) : tr("なし"));
    lines << line;
    const text::LimitExcess excess = text::excessOver(figures, limits);
    if (excess.bytes > 0)
        lines << tr("バイト数が上限を超えています");
    if (excess.lines > 0)
        lines << tr("行数が上限を超えています");
    QStringList lacking;
    for (const auto& [flag, name] : kUnexpressedNames)
        if (shown.unexpressed & unsigned(flag))
            lacking << tr(name);
    if (!lacking.isEmpty())
        lines << tr("この掲示板で書けないもの（書かずにおきます）: %1").arg(lacking.join(tr("、")));
    if (shown.unexpressed & unsigned(tags::Unexpressed::TextAsMarkup))
        lines << tr("掲示板がタグとして読む文字を、入力のまま書きました");
    if (const QString unmappable = lackingCharactersText(figures, limits.encoding); !unmappable.isEmpty())
        lines << unmappable;
    if (m_tagsKeptAsText > 0)
        lines << tr("そのまま残したタグ %1 個").arg(m_tagsKeptAsText);
    if (!m_notice.isEmpty())
        lines << m_notice;
    if (!m_keepingFault.isEmpty())
        lines << m_keepingFault;
    m_count->setText(lines.join(QLatin1Char('\n')));
    widgets::showOverLimit(m_count, excess.any(), QColor(Qt::red));
}

void ComposePage::showKeepingFault(const QString& message)
{
    m_keepingFault = message;
    showCount();
}

QByteArray ComposePage::keptPost() const
{
    if (!isBuilt() && m_pendingKept)
        return *m_pendingKept;
    if (inserting())  // the post before a paste, or the one going in in place of all
        return m_keptMeanwhile.value_or(keptPostFile({false, keptForm(m_picture->post)}));
    if (m_sourceShown)
        return keptPostFile({true, m_picture->markup});
    return keptPostFile({false, keptForm(m_picture->post)});
}

bool ComposePage::restoreKept(const QByteArray& bytes)
{
    const std::optional<KeptPostContent> kept = readKeptPostFile(bytes);
    if (!kept)
        return false;
    if (!isBuilt()) {
        m_pendingKept = bytes;
        return true;
    }
    m_sourceButton->setChecked(false);
    replacePost(kept->sourceView ? tags::ComposedPost{} : postOfKeptForm(kept->content));
    finishInsert();
    if (kept->sourceView) {
        m_sourceButton->setChecked(true);
        m_source->setPlainText(kept->content);
    }
    m_edit->document()->clearUndoRedoStacks();
    updatePicture();
    return true;
}

bool ComposePage::restoreHistory(const QByteArray& kept)
{
    if (!m_history.restore(kept))
        return false;
    showHistory();
    return true;
}

}  // namespace forms
