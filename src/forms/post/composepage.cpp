#include "forms/composepage.h"

#include "forms/layouts.h"
#include "forms/postdocument.h"
#include "forms/postedit.h"

#include "tags/postreader.h"
#include "tags/postwriter.h"
#include "text/clusters.h"
#include "text/encoder.h"
#include "text/htmlfragment.h"
#include "text/posttally.h"
#include "widgets/builder.h"
#include "widgets/platform.h"
#include "widgets/themecolors.h"

#include <QComboBox>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>

namespace {

// The form posts are kept, copied inside the editor and held in the history in: the <span>
// HTML dialect writes every look a post can have, and reads back what it writes.
constexpr tags::Dialect kKeptDialect = tags::Dialect::SpanHtml;
constexpr int kLargestKeptPercent = tags::kLargestPercentRange.highest;

// The clipboard type of a post copied inside the editor.
constexpr const char* kPostMimeType = "application/x-quorrel-post";

constexpr int kHistoryLength = 20;
constexpr int kHistoryNameLength = 20;

constexpr const char* kKeptPostKind = "quorrel-post";
constexpr const char* kKeptHistoryKind = "quorrel-history";
constexpr int kKeptVersion = 1;

// An insertion shorter than this shows no progress.
constexpr qint64 kProgressAfterMs = 1000;
constexpr int kProgressSteps = 1000;

QString keptForm(const tags::ComposedPost& post)
{
    return QString::fromStdString(tags::writeComposedPost(post, kKeptDialect, kLargestKeptPercent).text);
}

tags::ComposedPost fromKeptForm(const QString& kept)
{
    return tags::readComposedPost(kept.toStdString(), kKeptDialect).post;
}

// A kept post: the view it is in, and the post in the kept form or the source text.
QByteArray keptPostBytes(bool sourceView, const QString& content)
{
    QJsonObject kept{{QStringLiteral("kind"), QLatin1String(kKeptPostKind)},
                     {QStringLiteral("version"), kKeptVersion}};
    kept.insert(QStringLiteral("view"), sourceView ? QStringLiteral("source") : QStringLiteral("visual"));
    kept.insert(sourceView ? QStringLiteral("source") : QStringLiteral("post"), content);
    return QJsonDocument(kept).toJson(QJsonDocument::Compact);
}

// The names of what a board could not write, in the order of the flags.
constexpr std::pair<tags::Unexpressed, const char*> kUnexpressedNames[] = {
    {tags::Unexpressed::Colour, QT_TRANSLATE_NOOP("ComposePage", "文字色")},
    {tags::Unexpressed::Size, QT_TRANSLATE_NOOP("ComposePage", "文字サイズ")},
    {tags::Unexpressed::Bold, QT_TRANSLATE_NOOP("ComposePage", "太字")},
    {tags::Unexpressed::Italic, QT_TRANSLATE_NOOP("ComposePage", "斜体")},
    {tags::Unexpressed::Underline, QT_TRANSLATE_NOOP("ComposePage", "下線")},
    {tags::Unexpressed::Strike, QT_TRANSLATE_NOOP("ComposePage", "取消線")},
    {tags::Unexpressed::Link, QT_TRANSLATE_NOOP("ComposePage", "リンク")},
    {tags::Unexpressed::Image, QT_TRANSLATE_NOOP("ComposePage", "画像")},
    {tags::Unexpressed::LargerSize, QT_TRANSLATE_NOOP("ComposePage", "掲示板の最大を超える文字サイズ")},
};

// A history entry's name: its time and the start of its text.
QString historyName(const QDateTime& time, const tags::ComposedPost& post)
{
    QString text = QString::fromStdString(tags::writeComposedPost(post, tags::Dialect::Plain).text);
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (text.size() > kHistoryNameLength)
        text = text.left(kHistoryNameLength);
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm")) + QLatin1String("  ") + text;
}

bool isMailAddress(const QString& address)
{
    return address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive) ||
           (address.contains(QLatin1Char('@')) && !address.contains(QLatin1Char('/')));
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

}  // namespace

ComposePage::ComposePage(forms::ColorChooser chooseColor, GradientSettings gradient,
                         forms::ClipboardWriter copy, QWidget* parent)
    : TagPage(std::move(copy), parent), m_chooseColor(std::move(chooseColor)),
      m_gradient(std::move(gradient))
{
    setObjectName(QStringLiteral("ComposePage"));
}

void ComposePage::build()
{
    const widgets::Controls controls(widgets::buildControls(this, forms::composePageLayout(), "ComposePage"));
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
    m_edit->setCurrentCharFormat(forms::postCharFormat({}, std::nullopt));
    m_edit->setClipboardForms([this](const QTextCursor& selection) { return clipboardForms(selection); },
                              [this](const QMimeData& data, bool asTyped) { readPaste(data, asTyped); });
    m_source->hide();
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ComposeProgress"));
    m_progress->setGeometry(forms::composeProgressGeometry());
    m_progress->setRange(0, kProgressSteps);
    m_progress->setAccessibleName(tr("進み具合"));
    m_progress->hide();
    connect(m_edit, &PostEdit::insertProgress, this,
            widgets::guarded(this, [this](qint64 done, qint64 total) { showInsertProgress(done, total); }));
    widgets::connectGuarded(m_edit, &PostEdit::insertFinished, this, &ComposePage::insertFinished);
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
    connect(m_sizeCombo, &QComboBox::activated, this,
            widgets::guarded(this, [this](int index) { chooseSize(index); }));
    for (int which = 0; which < 4; ++which)
        connect(m_styleButtons[std::size_t(which)], &QPushButton::clicked, this,
                widgets::guarded(this, [this, which](bool on) { setStyleOf(which, on); }));
    widgets::connectGuarded(m_linkButton, &QPushButton::clicked, this, &ComposePage::makeLink);
    widgets::connectGuarded(m_imageButton, &QPushButton::clicked, this, &ComposePage::insertImage);
    widgets::connectGuarded(m_gradientButton, &QPushButton::clicked, this, &ComposePage::colourAsGradient);
    widgets::connectGuarded(m_plainButton, &QPushButton::clicked, this, &ComposePage::removeFormats);
    connect(m_sourceButton, &QPushButton::toggled, this,
            widgets::guarded(this, [this](bool on) { showSource(on); }));
    widgets::connectGuarded(m_copyButton, &QPushButton::clicked, this, &ComposePage::copyPost);
    connect(m_historyCombo, &QComboBox::activated, this,
            widgets::guarded(this, [this](int index) { openHistoryEntry(index); }));
    connect(m_edit, &QTextEdit::currentCharFormatChanged, this,
            widgets::guarded(this, [this] { showCaretFormat(); }));
    widgets::connectGuarded(m_edit->document(), &QTextDocument::contentsChanged, this, &ComposePage::postEdited);
    widgets::connectGuarded(m_source, &QPlainTextEdit::textChanged, this, &ComposePage::postEdited);

    m_sourceBoard = board();
    showHistory();
    if (m_pendingKept) {
        const QByteArray kept = *std::exchange(m_pendingKept, std::nullopt);
        restoreKept(kept);
    }
    showCaretFormat();
    updateCount();
}

// The source follows the board: what it holds is read as the board it was written for, and
// written again for the new one.
void ComposePage::boardChanged()
{
    // Only what the markup is written in rewrites the source: a board's name or limits leave
    // what the user typed as it is.
    const bool rewritten = board().dialect != m_sourceBoard.dialect ||
                           board().largestPercent != m_sourceBoard.largestPercent;
    if (m_sourceButton->isChecked() && rewritten) {
        const tags::ComposedPost post = tags::readComposedPost(m_source->toPlainText().toStdString(),
                                                               m_sourceBoard.dialect).post;
        m_sourceBoard = board();
        QTextCursor cursor(m_source->document());
        cursor.select(QTextCursor::Document);
        cursor.insertText(QString::fromStdString(tags::writeComposedPost(post, board()).text));
    }
    m_sourceBoard = board();
    updateCount();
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

void ComposePage::startInsert(const QTextCursor& at, tags::ComposedPost post, bool replacing,
                              const QString& progressText)
{
    finishInsert();
    m_keptMeanwhile = replacing ? keptPostBytes(false, keptForm(post)) : keptPost();
    m_progress->setFormat(progressText);
    m_insertClock.start();
    m_edit->insertPost(at, std::move(post));
}

// Shown only when the insertion takes long enough to be waited for, in the count's place.
void ComposePage::showInsertProgress(qint64 done, qint64 total)
{
    if (m_insertClock.elapsed() < kProgressAfterMs)
        return;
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
    m_keptMeanwhile.clear();
    postEdited();
}

tags::ComposedPost ComposePage::post() const
{
    if (!isBuilt())
        return {};
    m_edit->finishInsert();  // the field's state, not the page's
    if (m_sourceButton->isChecked())
        return tags::readComposedPost(m_source->toPlainText().toStdString(), m_sourceBoard.dialect).post;
    return forms::postOf(*m_edit->document());
}

QString ComposePage::markup() const
{
    if (isBuilt() && m_sourceButton->isChecked())
        return m_source->toPlainText();
    return QString::fromStdString(tags::writeComposedPost(post(), board()).text);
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
    updateCount();
}

void ComposePage::restyle(const std::function<void(tags::Style&, std::optional<tags::Link>&)>& change)
{
    finishInsert();
    QTextCursor selection = m_edit->textCursor();
    // Line ends alone take no look of their own: the look goes on what is typed next.
    if (!selection.hasSelection() || !firstCharacterOf(selection)) {
        tags::Style style = forms::styleOf(m_edit->currentCharFormat());
        std::optional<tags::Link> link = forms::linkOf(m_edit->currentCharFormat());
        change(style, link);
        m_edit->setCurrentCharFormat(forms::postCharFormat(style, link));
        return;
    }
    QTextCursor cursor(m_edit->document());
    cursor.beginEditBlock();
    for (const forms::FormatStretch& stretch : forms::formatStretches(selection)) {
        tags::Style style = forms::styleOf(stretch.format);
        std::optional<tags::Link> link = forms::linkOf(stretch.format);
        change(style, link);
        cursor.setPosition(stretch.position);
        cursor.setPosition(stretch.position + stretch.length, QTextCursor::KeepAnchor);
        if (stretch.format.isImageFormat()) {
            // An image keeps its picture; only the link it is in changes.
            QTextCharFormat image = stretch.format;
            // It takes the style too, which no board writes for an image, so that the
            // controls show what was chosen when the selection starts with it.
            const QTextCharFormat look = forms::postCharFormat(style, link);
            image.setAnchor(look.isAnchor());
            image.setAnchorHref(look.anchorHref());
            for (const int property : look.properties().keys())
                if (property >= QTextFormat::UserProperty)
                    image.setProperty(property, look.property(property));
            if (!link)
                image.clearProperty(QTextFormat::AnchorHref);
            cursor.setCharFormat(image);
        } else {
            cursor.setCharFormat(forms::postCharFormat(style, link));
        }
    }
    cursor.endEditBlock();
    showCaretFormat();
}

void ComposePage::chooseColor()
{
    finishInsert();
    const tags::Style now = forms::styleOf(m_edit->currentCharFormat());
    const std::optional<QColor> chosen = m_chooseColor(now.color ? QColor::fromRgb(QRgb(*now.color)) : QColor(Qt::black));
    if (!chosen)
        return;
    const std::uint32_t colour = chosen->rgb() & 0xFFFFFFu;
    restyle([colour](tags::Style& style, std::optional<tags::Link>&) { style.color = colour; });
    m_edit->setFocus(Qt::OtherFocusReason);
}

void ComposePage::chooseSize(int index)
{
    const int points = m_sizeCombo->itemText(index).toInt();
    restyle([points](tags::Style& style, std::optional<tags::Link>&) { style.pointSize = points; });
}

void ComposePage::setStyleOf(int which, bool on)
{
    restyle([which, on](tags::Style& style, std::optional<tags::Link>&) {
        bool* const styles[] = {&style.bold, &style.italic, &style.underline, &style.strike};
        *styles[which] = on;
    });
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
    const std::optional<tags::Link> now = forms::linkOf(m_edit->currentCharFormat());
    const std::optional<QString> asked =
        askText(tr("リンク先のアドレス"), now ? QString::fromStdString(now->address) : QString());
    if (!asked)
        return;
    QString address = asked->trimmed();
    std::optional<tags::Link> link;
    if (!address.isEmpty()) {
        const bool mail = isMailAddress(address);
        if (address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
            address = address.mid(7);
        link = tags::Link{address.toStdString(), mail};
    }
    QTextCursor cursor = m_edit->textCursor();
    if (!cursor.hasSelection() && link) {
        const tags::Style style = forms::styleOf(m_edit->currentCharFormat());
        cursor.insertText(address, forms::postCharFormat(style, link));
        return;
    }
    restyle([&link](tags::Style&, std::optional<tags::Link>& target) { target = link; });
}

void ComposePage::insertImage()
{
    finishInsert();
    const std::optional<QString> address = askText(tr("画像のアドレス"), QString());
    if (!address || address->trimmed().isEmpty())
        return;
    QTextCursor cursor = m_edit->textCursor();
    cursor.setPosition(cursor.selectionEnd());
    forms::insertPostImage(cursor, address->trimmed().toStdString(), forms::linkOf(m_edit->currentCharFormat()));
    m_edit->setTextCursor(cursor);
}

// The selection is text: each grapheme cluster of it takes its colour from the gradient's rule.
void ComposePage::colourAsGradient()
{
    finishInsert();
    const QTextCursor selection = m_edit->textCursor();
    if (!selection.hasSelection())
        return;
    const std::vector<forms::FormatStretch> stretches = forms::formatStretches(selection);
    QString text;
    QTextCursor piece(selection.document());
    for (const forms::FormatStretch& stretch : stretches) {
        if (stretch.format.isImageFormat())
            continue;
        piece.setPosition(stretch.position);
        piece.setPosition(stretch.position + stretch.length, QTextCursor::KeepAnchor);
        text += piece.selectedText();
    }
    text::Utf8Clusters clusters = text::utf8Clusters(text);
    tags::GradientInput input = m_gradient();
    input.text = std::move(clusters.text);
    input.clusterEnds = std::move(clusters.ends);
    const std::vector<std::optional<std::uint32_t>> colours = tags::clusterColours(input);

    // Each UTF-16 unit's colour: its cluster's.
    std::vector<std::optional<std::uint32_t>> unitColours(std::size_t(text.size()));
    qsizetype from = 0;
    for (std::size_t cluster = 0; cluster < clusters.unitEnds.size() && cluster < colours.size(); ++cluster) {
        const qsizetype end = clusters.unitEnds[cluster];
        std::fill(unitColours.begin() + from, unitColours.begin() + end, colours[cluster]);
        from = end;
    }

    QTextCursor cursor(m_edit->document());
    cursor.beginEditBlock();
    std::size_t unitIndex = 0;
    for (const forms::FormatStretch& stretch : stretches) {
        if (stretch.format.isImageFormat())
            continue;
        const tags::Style style = forms::styleOf(stretch.format);
        const std::optional<tags::Link> link = forms::linkOf(stretch.format);
        int start = 0;
        while (start < stretch.length) {
            const std::optional<std::uint32_t> colour = unitColours[unitIndex + std::size_t(start)];
            int end = start + 1;
            while (end < stretch.length && unitColours[unitIndex + std::size_t(end)] == colour)
                ++end;
            if (colour) {
                tags::Style coloured = style;
                coloured.color = colour;
                cursor.setPosition(stretch.position + start);
                cursor.setPosition(stretch.position + end, QTextCursor::KeepAnchor);
                cursor.setCharFormat(forms::postCharFormat(coloured, link));
            }
            start = end;
        }
        unitIndex += std::size_t(stretch.length);
    }
    cursor.endEditBlock();
}

void ComposePage::removeFormats()
{
    restyle([](tags::Style& style, std::optional<tags::Link>& link) {
        style = {};
        link.reset();
    });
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
        m_source->setPlainText(QString::fromStdString(tags::writeComposedPost(forms::postOf(*m_edit->document()), board()).text));
        m_edit->hide();
        m_source->show();
        m_source->setFocus(Qt::OtherFocusReason);
    } else {
        tags::ReadPost read = tags::readComposedPost(m_source->toPlainText().toStdString(), m_sourceBoard.dialect);
        m_tagsKeptAsText = read.tagsKeptAsText;
        if (read.post != forms::postOf(*m_edit->document())) {
            QTextCursor cursor(m_edit->document());
            cursor.select(QTextCursor::Document);
            startInsert(cursor, std::move(read.post), true, tr("読み込んでいます… %p%"));
        }
        m_source->hide();
        m_edit->show();
        m_edit->setFocus(Qt::OtherFocusReason);
    }
    updateCount();
    emit keptPostChanged();
}

void ComposePage::replacePost(const tags::ComposedPost& post)
{
    if (m_sourceButton->isChecked()) {
        QTextCursor cursor(m_source->document());
        cursor.select(QTextCursor::Document);
        cursor.insertText(QString::fromStdString(tags::writeComposedPost(post, board()).text));
        return;
    }
    QTextCursor cursor(m_edit->document());
    cursor.select(QTextCursor::Document);
    startInsert(cursor, post, true, tr("読み込んでいます… %p%"));
}

void ComposePage::copyPost()
{
    const QString text = markup();
    copyTag(text);
    const tags::ComposedPost current = post();
    if (!current.empty())
        addToHistory(keptForm(current));
}

void ComposePage::addToHistory(const QString& kept)
{
    m_lastKeptForm = kept;
    std::erase_if(m_history, [&kept](const HistoryEntry& entry) { return entry.post == kept; });
    m_history.insert(m_history.begin(), {QDateTime::currentDateTime(), kept});
    if (m_history.size() > std::size_t(kHistoryLength))
        m_history.resize(std::size_t(kHistoryLength));
    showHistory();
    emit keptHistoryChanged();
}

void ComposePage::showHistory()
{
    if (!m_historyCombo)
        return;
    const QSignalBlocker blocker(m_historyCombo);
    m_historyCombo->clear();
    for (const HistoryEntry& entry : m_history)
        m_historyCombo->addItem(historyName(entry.time, fromKeptForm(entry.post)));
    m_historyCombo->setCurrentIndex(-1);
}

// The post being written goes into the history first when it has changed since it was last
// copied or opened, so that choosing an entry loses nothing.
void ComposePage::openHistoryEntry(int index)
{
    if (index < 0 || index >= int(m_history.size()))
        return;
    const QString chosen = m_history[std::size_t(index)].post;
    const tags::ComposedPost current = post();
    if (const QString currentForm = keptForm(current);
        !current.empty() && currentForm != m_lastKeptForm && currentForm != chosen)
        addToHistory(currentForm);
    m_lastKeptForm = chosen;
    replacePost(fromKeptForm(chosen));
    // The entry opened stays shown.
    for (std::size_t entry = 0; entry < m_history.size(); ++entry)
        if (m_history[entry].post == chosen) {
            const QSignalBlocker blocker(m_historyCombo);
            m_historyCombo->setCurrentIndex(int(entry));
        }
}

// The format at the caret, or of a selection's first character.
void ComposePage::showCaretFormat()
{
    QTextCharFormat format = m_edit->currentCharFormat();
    if (const std::optional<int> at = firstCharacterOf(m_edit->textCursor())) {
        QTextCursor first(m_edit->document());
        first.setPosition(*at + 1);
        format = first.charFormat();
    }
    const tags::Style style = forms::styleOf(format);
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
    updateCount();
    emit keptPostChanged();
}

void ComposePage::updateCount()
{
    if (!m_count || inserting())
        return;
    QString markupText;
    unsigned unexpressed = 0;
    if (m_sourceButton->isChecked()) {
        markupText = m_source->toPlainText();
    } else {
        const tags::WrittenPost written = tags::writeComposedPost(forms::postOf(*m_edit->document()), board());
        markupText = QString::fromStdString(written.text);
        unexpressed = written.unexpressed;
    }
    const text::TextCount count = text::countText(markupText, text::postedForm(board()));
    QStringList lines;
    QString figures = tr("%1 文字 / %2 バイト / %3 行")
                          .arg(text::codePointCount(markupText))
                          .arg(count.bytes)
                          .arg(count.lines);
    const tags::Board& limits = board();
    if (limits.byteLimit > 0 || limits.lineLimit > 0)
        figures += tr("（上限 %1 バイト / %2 行）")
                       .arg(limits.byteLimit > 0 ? QString::number(limits.byteLimit) : tr("なし"))
                       .arg(limits.lineLimit > 0 ? QString::number(limits.lineLimit) : tr("なし"));
    lines << figures;
    QStringList over;
    if (limits.byteLimit > 0 && count.bytes > std::size_t(limits.byteLimit))
        over << tr("バイト数が上限を超えています");
    if (limits.lineLimit > 0 && count.lines > limits.lineLimit)
        over << tr("行数が上限を超えています");
    lines += over;
    QStringList lacking;
    for (const auto& [flag, name] : kUnexpressedNames)
        if (unexpressed & unsigned(flag))
            lacking << tr(name);
    if (!lacking.isEmpty())
        lines << tr("この掲示板で書けないもの（書かずにおきます）: %1").arg(lacking.join(tr("、")));
    if (unexpressed & unsigned(tags::Unexpressed::TextAsMarkup))
        lines << tr("掲示板がタグとして読む文字を、入力のまま書きました");
    if (m_tagsKeptAsText > 0)
        lines << tr("そのまま残したタグ %1 個").arg(m_tagsKeptAsText);
    if (!m_notice.isEmpty())
        lines << m_notice;
    if (!m_keepingFault.isEmpty())
        lines << m_keepingFault;
    m_count->setText(lines.join(QLatin1Char('\n')));
    widgets::showOverLimit(m_count, !over.isEmpty(), QColor(Qt::red));
}

void ComposePage::showKeepingFault(const QString& message)
{
    m_keepingFault = message;
    updateCount();
}

QMimeData* ComposePage::clipboardForms(const QTextCursor& selection) const
{
    auto* data = new QMimeData;
    const tags::ComposedPost post = forms::selectedPost(selection);
    data->setData(QLatin1String(kPostMimeType), keptForm(post).toUtf8());
    QString html = QString::fromStdString(tags::writeComposedPost(post, tags::Dialect::SpanHtml).text);
    html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    data->setHtml(html);
    data->setText(selection.selection().toPlainText().remove(QChar::ObjectReplacementCharacter));
    return data;
}

void ComposePage::readPaste(const QMimeData& data, bool asTyped)
{
    finishInsert();
    if (m_edit->isReadOnly())
        return;
    if (holdsFiles(data) && !data.hasFormat(QLatin1String(kPostMimeType))) {
        m_notice = tr("画像やファイルは貼り付けられません。文字だけを貼り付けてください");
        updateCount();
        return;
    }
    tags::ReadPost read;
    if (asTyped) {
        read.post.appendText(data.text().toStdString(), forms::styleOf(m_edit->currentCharFormat()),
                             forms::linkOf(m_edit->currentCharFormat()));
    } else if (data.hasFormat(QLatin1String(kPostMimeType))) {
        read.post = fromKeptForm(QString::fromUtf8(data.data(QLatin1String(kPostMimeType))));
    } else if (data.hasHtml()) {
        read = tags::readComposedPost(text::spanMarkupOfHtml(data.html()).toStdString(), tags::Dialect::SpanHtml);
    } else {
        read = tags::readComposedPost(data.text().toStdString(), board().dialect);
    }
    if (!asTyped)  // text as typed reads no tags
        m_tagsKeptAsText = read.tagsKeptAsText;
    startInsert(m_edit->textCursor(), std::move(read.post), false, tr("貼り付けています… %p%"));
}

QByteArray ComposePage::keptPost() const
{
    if (!isBuilt() && m_pendingKept)
        return *m_pendingKept;
    if (inserting())
        return m_keptMeanwhile;
    if (isBuilt() && m_sourceButton->isChecked())
        return keptPostBytes(true, m_source->toPlainText());
    return keptPostBytes(false, keptForm(post()));
}

bool ComposePage::restoreKept(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const QJsonObject kept = document.object();
    const QString view = kept.value(QStringLiteral("view")).toString();
    if (error.error != QJsonParseError::NoError || !document.isObject() ||
        kept.value(QStringLiteral("kind")).toString() != QLatin1String(kKeptPostKind) ||
        kept.value(QStringLiteral("version")).toInt() != kKeptVersion ||
        (view != QLatin1String("source") && view != QLatin1String("visual")))
        return false;
    if (!isBuilt()) {
        m_pendingKept = bytes;
        return true;
    }
    const bool source = view == QLatin1String("source");
    m_sourceButton->setChecked(false);
    replacePost(fromKeptForm(kept.value(QStringLiteral("post")).toString()));
    finishInsert();
    if (source) {
        m_sourceButton->setChecked(true);
        m_source->setPlainText(kept.value(QStringLiteral("source")).toString());
    }
    m_edit->document()->clearUndoRedoStacks();
    updateCount();
    return true;
}

QByteArray ComposePage::keptHistory() const
{
    QJsonArray entries;
    for (const HistoryEntry& entry : m_history)
        entries.append(QJsonObject{{QStringLiteral("time"), entry.time.toString(Qt::ISODateWithMs)},
                                   {QStringLiteral("post"), entry.post}});
    const QJsonObject kept{{QStringLiteral("kind"), QLatin1String(kKeptHistoryKind)},
                           {QStringLiteral("version"), kKeptVersion},
                           {QStringLiteral("entries"), entries}};
    return QJsonDocument(kept).toJson(QJsonDocument::Compact);
}

bool ComposePage::restoreHistory(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const QJsonObject kept = document.object();
    if (error.error != QJsonParseError::NoError || !document.isObject() ||
        kept.value(QStringLiteral("kind")).toString() != QLatin1String(kKeptHistoryKind) ||
        kept.value(QStringLiteral("version")).toInt() != kKeptVersion ||
        !kept.value(QStringLiteral("entries")).isArray())
        return false;
    std::vector<HistoryEntry> history;
    for (const QJsonValue& value : kept.value(QStringLiteral("entries")).toArray()) {
        const QJsonObject entry = value.toObject();
        const QDateTime time = QDateTime::fromString(entry.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
        if (!time.isValid() || !entry.value(QStringLiteral("post")).isString())
            return false;
        history.push_back({time, entry.value(QStringLiteral("post")).toString()});
    }
    if (history.size() > std::size_t(kHistoryLength))
        history.resize(std::size_t(kHistoryLength));
    m_history = std::move(history);
    showHistory();
    return true;
}
