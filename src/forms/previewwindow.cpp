#include "forms/previewwindow.h"

#include "forms/boardview.h"
#include "forms/postfigures.h"
#include "forms/windowplace.h"
#include "settings/boardlist.h"
#include "text/boardhtml.h"
#include "text/documentreader.h"
#include "text/encoder.h"
#include "widgets/platform.h"
#include "widgets/textarea.h"
#include "widgets/themecolors.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QStringList>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <limits>

namespace forms {

namespace {

const QColor kOverLimit(0xCC, 0x00, 0x00);

struct Page {
    QColor base;
    QColor text;
    QColor link;
};
const Page kLightPage{QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0x00), QColor(0x00, 0x00, 0xEE)};
const Page kDarkPage{QColor(0x1E, 0x1E, 0x1E), QColor(0xE8, 0xE8, 0xE8), QColor(0x8A, 0xB4, 0xF8)};

// Appends to shown as much of piece as keeps it within the length the view shows, never half a
// surrogate pair.
void appendShown(QString& shown, QStringView piece)
{
    qsizetype room = PreviewWindow::kShownLength - shown.size();
    if (room <= 0)
        return;
    if (piece.size() > room && piece[room - 1].isHighSurrogate())
        --room;
    shown += piece.first(std::min(room, piece.size()));
}

QLabel* dataLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);  // the text may look like markup; it is shown as it is
    label->setWordWrap(true);
    // Its figures change: a screen reader reads them out, and with full keyboard access Tab
    // reaches them.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::ClickFocus);
    return label;
}

}  // namespace

struct PreviewWindow::Count {
    Count(const QTextDocument& document, const text::ByteForm& form)
        : reader(document), tally(form)
    {
    }
    text::DocumentReader reader;
    text::PostTally tally;
    QString shown;
};

PreviewWindow::PreviewWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(tr("プレビュー"));
    setFont(widgets::designFont(widgets::kPGothic, 12));
    resize(440, 620);

    m_boardName = new QLabel(this);
    m_boardName->setObjectName(QStringLiteral("PreviewBoard"));
    m_boardName->setTextFormat(Qt::PlainText);  // a user's board name is shown as typed
    m_dark = new QCheckBox(tr("暗い背景"), this);
    m_dark->setObjectName(QStringLiteral("PreviewDark"));
    m_byteLimit = new QSpinBox(this);
    m_byteLimit->setObjectName(QStringLiteral("PreviewByteLimit"));
    m_byteLimit->setRange(0, tags::Board::kMostBytes);
    m_lineLimit = new QSpinBox(this);
    m_lineLimit->setObjectName(QStringLiteral("PreviewLineLimit"));
    m_lineLimit->setRange(0, tags::Board::kMostLines);
    for (QSpinBox* limit : {m_byteLimit, m_lineLimit}) {
        limit->setSpecialValueText(tr("なし"));  // 0: the board sets no limit
        limit->setAccelerated(true);
    }
    m_lineLimit->setSuffix(tr(" 行"));
    m_byteCaption = new QLabel(this);  // in the board's terms (showBoard)
    m_byteCaption->setBuddy(m_byteLimit);
    auto* lineCaption = new QLabel(tr("行数上限(&L):"), this);
    lineCaption->setBuddy(m_lineLimit);

    auto* options = new QHBoxLayout;
    options->addWidget(m_dark);
    options->addStretch();
    options->addWidget(m_byteCaption);
    options->addWidget(m_byteLimit);
    options->addWidget(lineCaption);
    options->addWidget(m_lineLimit);

    auto* sections = new QSplitter(Qt::Vertical, this);
    sections->setChildrenCollapsible(false);
    sections->addWidget(buildSection(m_clip, tr("最後にコピーしたもの"),
                                     QStringLiteral("PreviewClip")));
    sections->addWidget(buildSection(m_editArea, tr("編集エリア"),
                                     QStringLiteral("PreviewEditArea")));
    sections->addWidget(buildSection(m_post, tr("投稿文"), QStringLiteral("PreviewPost")));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_boardName);
    layout->addLayout(options);
    layout->addWidget(sections, 1);

    const auto pause = [this](const std::function<void()>& update) {
        auto* timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setInterval(kPauseMs);
        connect(timer, &QTimer::timeout, this, widgets::guarded(this, update));
        return timer;
    };
    m_pause = pause([this] { updateEditArea(kSliceLength); });
    m_postPause = pause([this] { updatePost(); });
    connect(m_dark, &QCheckBox::toggled, this, widgets::guarded(this, [this](bool dark) {
                applyPageColours(dark);
                emit darkChanged(dark);
            }));
    for (QSpinBox* limit : {m_byteLimit, m_lineLimit})
        connect(limit, &QSpinBox::valueChanged, this, widgets::guarded(this, [this] {
                    m_board.byteLimit = m_byteLimit->value();
                    m_board.lineLimit = m_lineLimit->value();
                    for (Section* section : {&m_clip, &m_editArea, &m_post})
                        showFigures(*section);
                    emit limitsChanged(m_board.byteLimit, m_board.lineLimit);
                }));

    showBoard();
    applyPageColours(false);
    for (Section* section : {&m_clip, &m_editArea, &m_post})
        present(*section, {}, {});
}

PreviewWindow::~PreviewWindow() = default;

QWidget* PreviewWindow::buildSection(Section& section, const QString& caption, const QString& name)
{
    auto* box = new QWidget(this);
    section.view = new BoardView(box);
    section.view->setObjectName(name);
    section.view->setAccessibleName(caption);
    // The board's normal size (3) in the program's font.
    section.view->setFont(widgets::designFont(widgets::kPGothic, 16));
    section.view->setMinimumHeight(60);
    auto* title = new QLabel(caption, box);
    section.cut = dataLabel(name + QStringLiteral("Cut"), box);
    section.count = dataLabel(name + QStringLiteral("Count"), box);
    section.unmappable = dataLabel(name + QStringLiteral("Unmappable"), box);
    section.cut->hide();
    section.unmappable->hide();

    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(title);
    layout->addWidget(section.view, 1);
    layout->addWidget(section.cut);
    layout->addWidget(section.count);
    layout->addWidget(section.unmappable);
    return box;
}

void PreviewWindow::setBoard(const tags::Board& board)
{
    if (board == m_board)
        return;
    const bool counted = board.dialect == m_board.dialect && board.encoding == m_board.encoding &&
                         board.unicodeKept == m_board.unicodeKept;
    m_board = board;
    showBoard();
    // The post page sends the post written for the new board; until then its figures are
    // shown against the new limits.
    if (counted) {  // only the name or the limits changed
        for (Section* section : {&m_clip, &m_editArea, &m_post})
            showFigures(*section);
        return;
    }
    m_clip.stale = true;
    m_editArea.stale = true;
    m_post.stale = true;  // its markup is shown as the new board shows it
    m_pause->stop();
    m_count.reset();
    if (isVisible()) {
        updateClip();
        updateEditArea(kSliceLength);
        updatePost();
    }
}

void PreviewWindow::showBoard()
{
    m_boardName->setText(tr("掲示板: ") + config::shownBoardName(m_board.name));
    const bool inBytes = tags::limitCountOf(m_board.dialect) == tags::LimitCount::Bytes;
    m_byteCaption->setText(inBytes ? tr("バイト上限(&B):") : tr("文字数上限(&B):"));
    m_byteLimit->setSuffix(inBytes ? tr(" バイト") : tr(" 文字"));
    const QSignalBlocker bytes(m_byteLimit);
    const QSignalBlocker lines(m_lineLimit);
    m_byteLimit->setValue(m_board.byteLimit);
    m_lineLimit->setValue(m_board.lineLimit);
}

void PreviewWindow::setClipText(const QString& text)
{
    m_clipText = text;
    m_clip.stale = true;
    if (isVisible())
        updateClip();
}

void PreviewWindow::watchEditArea(QPlainTextEdit* area)
{
    if (m_watched)
        disconnect(m_watched, nullptr, this, nullptr);
    m_watched = area;
    if (area) {
        connect(area, &QPlainTextEdit::textChanged, this,
                widgets::guarded(this, [this] { editAreaChanged(); }));
        // An area that goes leaves nothing to show; its blocks must no longer be read.
        connect(area, &QObject::destroyed, this, widgets::guarded(this, [this] {
                    m_pause->stop();
                    m_count.reset();
                    present(m_editArea, {}, {});
                }));
        if (auto* textArea = qobject_cast<widgets::TextArea*>(area))
            connect(textArea, &widgets::TextArea::pasteFinished, this,
                    widgets::guarded(this, [this] { editAreaChanged(); }));
    }
    m_pause->stop();
    m_count.reset();
    m_editArea.stale = true;
    if (isVisible())
        updateEditArea(kSliceLength);
}

void PreviewWindow::showPost(const PostPicturePtr& picture)
{
    m_postPicture = picture;
    m_post.stale = true;
    if (!isVisible())
        return;
    if (!picture || picture->figures.characters <= kAtOnceLength) {
        m_postPause->stop();
        updatePost();
    } else {
        m_postPause->start();  // again from the start at each change
    }
}

void PreviewWindow::updatePost()
{
    if (!m_post.stale)
        return;
    if (!m_postPicture) {
        present(m_post, {}, {});
        return;
    }
    QString shown;
    appendShown(shown, m_postPicture->markup);
    present(m_post, m_postPicture->figures, shown);
}

void PreviewWindow::updateNow()
{
    if (!isVisible())
        return;
    widgets::finishPaste(m_watched);
    m_pause->stop();
    m_postPause->stop();
    updateClip();
    updatePost();
    updateEditArea(std::numeric_limits<qsizetype>::max());
}

void PreviewWindow::editAreaChanged()
{
    m_editArea.stale = true;
    m_count.reset();  // what it has read is no longer the text
    if (!isVisible() || !m_watched)
        return;
    if (m_watched->document()->characterCount() <= kAtOnceLength) {
        m_pause->stop();
        updateEditArea(kAtOnceLength);
    } else {
        m_pause->start();  // again from the start at each change
    }
}

void PreviewWindow::updateEditArea(qsizetype budget)
{
    if (!m_editArea.stale)
        return;
    if (!m_watched) {
        present(m_editArea, {}, {});
        return;
    }
    // A paste going in a slice at a time shows once it is all in; putting it in here would
    // hold the window as long as the whole paste.
    if (auto* area = qobject_cast<widgets::TextArea*>(m_watched.data()); area && area->pasting())
        return;
    if (!m_count) {
        m_count = std::make_unique<Count>(*m_watched->document(), text::postedForm(m_board));
        ++m_countNumber;
    }
    countSlice(budget);
}

// The area is read a slice at a time rather than copied whole (toPlainText): a copy of 10 MB
// would hold the window for longer than a user waits, while a slice of it a turn does not.
void PreviewWindow::countSlice(qsizetype budget)
{
    if (!m_watched) {  // the area went while it was being read
        m_count.reset();
        present(m_editArea, {}, {});
        return;
    }
    Count& count = *m_count;
    for (qsizetype left = budget; left > 0 && !count.reader.atEnd();) {
        const QStringView slice = count.reader.next(std::min(left, kSliceLength));
        count.tally.add(slice);
        appendShown(count.shown, slice);
        left -= slice.size();
    }
    if (!count.reader.atEnd()) {
        QTimer::singleShot(0, this, widgets::guarded(this, [this, number = m_countNumber] {
                               if (m_count && number == m_countNumber && isVisible())
                                   countSlice(kSliceLength);
                           }));
        return;
    }
    const std::unique_ptr<Count> done = std::move(m_count);
    present(m_editArea, done->tally.figures(), done->shown);
}

void PreviewWindow::updateClip()
{
    if (m_clip.stale)
        presentWhole(m_clip, m_clipText);
}

// A section that shows its text whole, counted as the board counts it.
void PreviewWindow::presentWhole(Section& section, const QString& text)
{
    text::PostTally tally(text::postedForm(m_board));
    tally.add(text);
    QString shown;
    appendShown(shown, text);
    present(section, tally.figures(), shown);
}

void PreviewWindow::present(Section& section, const text::PostFigures& figures, const QString& shown)
{
    section.stale = false;
    section.figures = figures;
    section.shown = shown;
    const qsizetype shownCharacters = text::codePointCount(shown);
    section.cut->setVisible(shownCharacters < figures.characters);
    if (shownCharacters < figures.characters)
        section.cut->setText(
            tr("長いため、先頭の %1 文字だけを表示しています（全体は %2 文字）。")
                .arg(shownCharacters)
                .arg(figures.characters));
    render(section);
    showFigures(section);
}

void PreviewWindow::render(Section& section)
{
    const Page& page = m_dark->isChecked() ? kDarkPage : kLightPage;
    section.view->showHtml(text::boardHtml(section.shown, text::PageColours{page.link}, m_board.dialect));
}

void PreviewWindow::showFigures(Section& section)
{
    const text::PostFigures& figures = section.figures;
    QString text = figuresText(figures, m_board.dialect);
    const text::LimitExcess excess = text::excessOver(figures, m_board);
    if (excess.size > 0)
        text += (tags::limitCountOf(m_board.dialect) == tags::LimitCount::Bytes ? tr("（%1 バイト超過）")
                                                                               : tr("（%1 文字超過）"))
                    .arg(excess.size);
    if (excess.lines > 0)
        text += tr("（%1 行超過）").arg(excess.lines);
    if (figures.lost > 0)
        text += tr("（%1 文字が「?」になります）").arg(figures.lost);
    if (excess.tooShort)
        text += QLatin1Char('\n') + tooShortText(m_board.dialect);
    section.count->setText(text);
    widgets::showOverLimit(section.count, excess.any() || figures.lost > 0, kOverLimit);

    const QString lacking = lackingCharactersText(figures, m_board.encoding);
    section.unmappable->setVisible(!lacking.isEmpty());
    section.unmappable->setText(lacking);
}

bool PreviewWindow::dark() const
{
    return m_dark->isChecked();
}

void PreviewWindow::setDark(bool dark)
{
    m_dark->setChecked(dark);
}

void PreviewWindow::applyPageColours(bool dark)
{
    const Page& page = dark ? kDarkPage : kLightPage;
    for (Section* section : {&m_clip, &m_editArea, &m_post}) {
        QPalette palette = section->view->palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setColor(group, QPalette::Base, page.base);
            palette.setColor(group, QPalette::Text, page.text);
        }
        section->view->setPalette(palette);
        render(*section);  // the links take the page's link colour
    }
}

void PreviewWindow::placeBeside(QWidget* mainWindow)
{
    m_placed = true;
    if (!mainWindow)
        return;
    const QRect main = mainWindow->frameGeometry();
    QScreen* screen = mainWindow->screen();
    // The frame's size once shown; before the first show only the inside is known.
    const PlaceBeside place =
        forms::placeBeside(main, isVisible() ? frameGeometry().size() : size(), screen ? screen->availableGeometry() : main);
    if (place.mainLeft)
        mainWindow->move(*place.mainLeft, main.top());
    move(place.at);
}

void PreviewWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window put back where it stood at the last run keeps that place.
    if (!m_placed && !testAttribute(Qt::WA_Moved))
        placeBeside(parentWidget() ? parentWidget()->window() : nullptr);
    m_placed = true;
    // What changed while the window was hidden shows now.
    widgets::runGuarded(this, [this] {
        updateClip();
        updateEditArea(kSliceLength);
        updatePost();
    });
    reportVisibility();
}

void PreviewWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_pause->stop();
    m_postPause->stop();
    m_count.reset();  // read again from the start when shown
    reportVisibility();
}

void PreviewWindow::reportVisibility()
{
    // A window minimised or restored stays shown: only a real change is reported.
    if (isVisible() == m_reportedVisible)
        return;
    m_reportedVisible = isVisible();
    emit visibilityChanged(m_reportedVisible);
}

}  // namespace forms
