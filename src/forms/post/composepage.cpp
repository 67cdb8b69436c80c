#include "forms/post/composepage.h"

#include "forms/layouts.h"
#include "forms/post/insertprogress.h"
#include "forms/post/postcount.h"
#include "forms/post/keptpostform.h"
#include "forms/post/postdocument.h"
#include "forms/post/postformatting.h"

#include "tags/boardsizes.h"
#include "tags/markupvalues.h"
#include "widgets/builder.h"
#include "widgets/platform.h"
#include "widgets/themecolors.h"

#include <array>
#include <cstdlib>

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>


namespace forms {

ComposePage::ComposePage(ColorChooser chooseColor, ClipboardWriter copy, QWidget* parent)
    : TagPage(std::move(copy), parent), m_chooseColor(std::move(chooseColor)),
      m_picture(std::make_shared<const PostPicture>(PostPicture::ofPost({}, board())))
{
    setObjectName(QStringLiteral("ComposePage"));
}

void ComposePage::build()
{
    const widgets::Controls controls(widgets::buildControls(this, composePageLayout(), "forms::ComposePage"));
    m_colorButton = controls.get<QPushButton>("ComposeColor");
    m_sizeCombo = controls.get<QComboBox>("ComposeSize");
    m_styleButtons = {controls.get<QPushButton>("ComposeBold"), controls.get<QPushButton>("ComposeItalic"),
                      controls.get<QPushButton>("ComposeUnderline"), controls.get<QPushButton>("ComposeStrike")};
    m_linkButton = controls.get<QPushButton>("ComposeLink");
    m_imageButton = controls.get<QPushButton>("ComposeImage");
    m_gradientButton = controls.get<QPushButton>("ComposeGradient");
    m_quoteButton = controls.get<QPushButton>("ComposeQuote");
    m_codeButton = controls.get<QPushButton>("ComposeCode");
    m_listButtons = {controls.get<QPushButton>("ComposeBulletList"), controls.get<QPushButton>("ComposeNumberList")};
    m_alignCombo = controls.get<QComboBox>("ComposeAlign");
    m_ruleButton = controls.get<QPushButton>("ComposeRule");
    m_plainButton = controls.get<QPushButton>("ComposePlainText");
    m_sourceButton = controls.get<QPushButton>("ComposeSource");
    m_historyCombo = controls.get<QComboBox>("ComposeHistory");
    m_copyButton = controls.get<QPushButton>("ComposeCopy");
    m_source = controls.get<QPlainTextEdit>("ComposeSourceEdit");
    m_postSource.emplace(m_source);
    m_count = controls.get<QLabel>("ComposeCount");
    m_count->setWordWrap(true);

    m_edit = new PostEdit(this);
    m_edit->setObjectName(QStringLiteral("ComposeEdit"));
    m_edit->setGeometry(m_source->geometry());  // its place while the source is hidden
    m_edit->setFocusPolicy(Qt::StrongFocus);
    m_edit->setAccessibleName(tr("投稿文"));
    widgets::setFieldNumber(m_edit, 19);
    m_edit->setPastedBoard(board());
    m_source->hide();
    new InsertProgress(m_edit, m_count);
    QWidget::setTabOrder(m_copyButton, m_edit);
    QWidget::setTabOrder(m_edit, m_source);

    for (QPushButton* button : m_styleButtons)
        button->setCheckable(true);
    for (QPushButton* button : {m_codeButton, m_listButtons[0], m_listButtons[1]})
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
                const std::optional<tags::SizeValue> size = sizeOfItem(m_sizeCombo->itemData(index));
                format([size](QTextCursor& cursor) { setSize(cursor, size); });
            }));
    for (std::size_t which = 0; which < m_styleButtons.size(); ++which)
        connect(m_styleButtons[which], &QPushButton::clicked, this, widgets::guarded(this, [this, which](bool on) {
                    format([which, on](QTextCursor& cursor) { setTextStyle(cursor, TextStyle(which), on); });
                }));
    widgets::connectGuarded(m_quoteButton, &QPushButton::clicked, this, &ComposePage::quote);
    connect(m_codeButton, &QPushButton::clicked, this,
            widgets::guarded(this, [this] { format([](QTextCursor& cursor) { toggleCode(cursor); }); }));
    for (std::size_t kind = 0; kind < m_listButtons.size(); ++kind)
        connect(m_listButtons[kind], &QPushButton::clicked, this, widgets::guarded(this, [this, kind] {
                    format([kind](QTextCursor& cursor) { toggleList(cursor, tags::ListKind(kind)); });
                }));
    connect(m_alignCombo, &QComboBox::activated, this, widgets::guarded(this, [this](int index) {
                format([index](QTextCursor& cursor) { setAlignment(cursor, tags::Alignment(index)); });
            }));
    connect(m_ruleButton, &QPushButton::clicked, this,
            widgets::guarded(this, [this] { format([](QTextCursor& cursor) { insertRule(cursor); }); }));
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

    // The caret's blocks change as it goes from line to line, and as a key changes its line's.
    connect(m_edit, &QTextEdit::currentCharFormatChanged, this,
            widgets::guarded(this, [this] { showCaretFormat(); }));
    widgets::connectGuarded(m_edit, &QTextEdit::cursorPositionChanged, this, &ComposePage::showCaretFormat);
    widgets::connectGuarded(m_edit->document(), &QTextDocument::contentsChanged, this, &ComposePage::showCaretFormat);
    widgets::connectGuarded(m_edit->document(), &QTextDocument::contentsChanged, this, &ComposePage::postEdited);
    widgets::connectGuarded(m_source, &QPlainTextEdit::textChanged, this, &ComposePage::postEdited);
    widgets::connectGuarded(m_edit, &PostEdit::insertFinished, this, &ComposePage::insertFinished);
    connect(m_edit, &PostEdit::pasteRead, this,
            widgets::guarded(this, [this](int tagsKeptAsText) { m_tagsKeptAsText = tagsKeptAsText; }));
    connect(m_edit, &PostEdit::pasteRefused, this, widgets::guarded(this, [this] {
                m_notice = tr("画像やファイルは貼り付けられません。文字だけを貼り付けてください");
                showCount();
            }));

    showHistory();
    if (m_pendingKept) {
        const QByteArray kept = *std::exchange(m_pendingKept, std::nullopt);
        restoreKept(kept);
    }
    showBoardSizes();
    // The first picture comes with the board, which the page is told of next.
}

// The source follows the board: what it holds is read as the board it was written for, and
// written again for the new one.
void ComposePage::boardChanged()
{
    m_edit->setPastedBoard(board());
    showBoardSizes();
    if (m_sourceShown)
        m_postSource->follow(board());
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

void ComposePage::insertFinished()
{
    m_keptMeanwhile.reset();
    postEdited();
}

// Both views are emptied, each as an edit of its own document; no block is left behind.
void ComposePage::reset()
{
    finishInsert();
    for (QTextDocument* document : {m_edit->document(), m_source->document()}) {
        QTextCursor cursor(document);
        cursor.beginEditBlock();
        cursor.select(QTextCursor::Document);
        cursor.removeSelectedText();
        if (document == m_edit->document())
            reshapeLines(cursor, document->begin(), std::array{tags::LineShape{}});
        cursor.endEditBlock();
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
    const tags::RunStyle now = styleOf(m_edit->currentCharFormat());
    const std::optional<QColor> chosen = m_chooseColor(now.color ? QColor::fromRgb(QRgb(*now.color)) : QColor(Qt::black));
    if (!chosen)
        return;
    const std::uint32_t colour = chosen->rgb() & 0xFFFFFFu;
    format([colour](QTextCursor& cursor) { setColour(cursor, colour); });
    m_edit->setFocus(Qt::OtherFocusReason);
}

// The quoted name may be left empty: a quote of no one's.
void ComposePage::quote()
{
    finishInsert();
    const std::optional<QString> name = widgets::askText(this, tr("引用元の名前（なくてもかまいません）"), QString());
    if (!name)
        return;
    format([name = name->trimmed().toStdString()](QTextCursor& cursor) { quoteLines(cursor, name); });
}

// An empty address takes the link away. Without a selection the address itself is the text.
void ComposePage::makeLink()
{
    finishInsert();
    const std::optional<tags::Link> now = linkOf(m_edit->currentCharFormat());
    const std::optional<QString> asked =
        widgets::askText(this, tr("リンク先のアドレス"), now ? QString::fromStdString(now->address) : QString());
    if (!asked)
        return;
    const QString address = asked->trimmed();
    const std::optional<tags::Link> link =
        address.isEmpty() ? std::nullopt : std::optional(tags::linkOfTypedAddress(address.toStdString()));
    format([&link](QTextCursor& cursor) { setLink(cursor, link); });
}

void ComposePage::insertImage()
{
    finishInsert();
    const std::optional<QString> address = widgets::askText(this, tr("画像のアドレス"), QString());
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
                                                            m_gradientButton, m_plainButton, m_quoteButton,
                                                            m_codeButton, m_listButtons[0], m_listButtons[1],
                                                            m_alignCombo, m_ruleButton})
        command->setEnabled(!source);
    for (QPushButton* button : m_styleButtons)
        button->setEnabled(!source);
    if (source) {
        m_postSource->show(m_picture->markup, board());  // the picture stays: its markup is this text
        m_sourceShown = true;
        m_edit->hide();
        m_source->show();
        m_source->setFocus(Qt::OtherFocusReason);
    } else {
        // The source as read for the picture of its last change.
        const PostPicturePtr read = m_picture;
        m_tagsKeptAsText = read->tagsKeptAsText;
        m_sourceShown = false;
        if (read->post != postOf(*m_edit->document()))
            replacePost(read->post);
        m_source->hide();
        m_edit->show();
        m_edit->setFocus(Qt::OtherFocusReason);
    }
    updatePicture();
}

void ComposePage::replacePost(const tags::ComposedPost& post)
{
    if (m_sourceShown)
        return m_postSource->replace(post);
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

// The format at the caret, or of a selection's first character, and the blocks of its line.
void ComposePage::showCaretFormat()
{
    const QTextCursor caret = m_edit->textCursor();
    const tags::RunStyle style = styleOf(shownFormat(caret));
    const bool styles[] = {style.bold, style.italic, style.underline, style.strike};
    for (std::size_t i = 0; i < m_styleButtons.size(); ++i) {
        const QSignalBlocker blocker(m_styleButtons[i]);
        m_styleButtons[i]->setChecked(styles[i]);
    }
    const tags::LineShape shape = shownShape(caret);
    m_codeButton->setChecked(shape.code);
    for (std::size_t kind = 0; kind < m_listButtons.size(); ++kind)
        m_listButtons[kind]->setChecked(!shape.lists.empty() && shape.lists.back().kind == tags::ListKind(kind));
    const QSignalBlocker alignBlocker(m_alignCombo);
    m_alignCombo->setCurrentIndex(int(shape.alignment));
    const QSignalBlocker blocker(m_sizeCombo);
    m_sizeCombo->setCurrentIndex(sizeItemOf(style.size));
}

// The board's own sizes, none above its largest.
void ComposePage::showBoardSizes()
{
    const tags::Board& shown = board();
    const QSignalBlocker blocker(m_sizeCombo);
    m_sizeCombo->clear();
    for (const tags::ListedSize& listed : tags::listedSizes(shown.dialect))
        if (tags::offered(listed, shown.dialect, shown.largestPercent))
            m_sizeCombo->addItem(QString::fromUtf8(listed.caption.data(), qsizetype(listed.caption.size())),
                                 itemOfSize(listed.size));
    showCaretFormat();
}

// The item of the size at the caret: its own, else the one that shows nearest to it.
int ComposePage::sizeItemOf(const std::optional<tags::SizeValue>& size) const
{
    if (const int exact = m_sizeCombo->findData(itemOfSize(size)); exact >= 0)
        return exact;
    const auto shown = [](const std::optional<tags::SizeValue>& size) {
        return tags::centipixelsOf(size.value_or(tags::SizeValue{tags::SizeValue::Unit::Percent, 100}));
    };
    int nearest = -1;
    for (int item = 0; item < m_sizeCombo->count(); ++item)
        if (nearest < 0 || std::llabs(shown(sizeOfItem(m_sizeCombo->itemData(item))) - shown(size)) <
                               std::llabs(shown(sizeOfItem(m_sizeCombo->itemData(nearest))) - shown(size)))
            nearest = item;
    return nearest;
}

QVariant ComposePage::itemOfSize(const std::optional<tags::SizeValue>& size)
{
    return size ? QVariant(int(tags::packedSize(*size))) : QVariant(-1);
}

std::optional<tags::SizeValue> ComposePage::sizeOfItem(const QVariant& item)
{
    const int value = item.toInt();
    if (value < 0)
        return std::nullopt;
    return tags::unpackedSize(std::uint32_t(value));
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
            ? m_postSource->picture(board())
            : PostPicture::ofPost(postOf(*m_edit->document()), board()));
    showCount();
    emit postChanged(m_picture);
}

void ComposePage::showCount()
{
    if (!m_count)
        return;
    const PostCount count = postCount(*m_picture, {m_tagsKeptAsText, m_notice, m_keepingFault});
    m_count->setText(count.text);
    widgets::showOverLimit(m_count, count.overLimit, QColor(Qt::red));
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
