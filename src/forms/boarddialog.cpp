#include "forms/boarddialog.h"

#include "settings/boardlist.h"
#include "tags/boardsizes.h"

#include "text/settingtxt.h"
#include "widgets/platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace forms {

namespace {

// The kinds a user's board may be of, in the order of the list.
constexpr tags::Dialect kKinds[] = {
    tags::Dialect::FontHtml, tags::Dialect::SpanHtml, tags::Dialect::BBCodePercent, tags::Dialect::BBCodeLevel,
    tags::Dialect::Plain,    tags::Dialect::PhpBB,    tags::Dialect::MyBB,          tags::Dialect::Smf,
};

// What the limit field counts for the kind: bytes, or characters where the forum counts those.
bool limitInCharacters(tags::Dialect dialect)
{
    return tags::limitCountOf(dialect) != tags::LimitCount::Bytes;
}

// A dialect is called what the built-in board that writes it is called, as in the menu.
QString dialectCaption(tags::Dialect dialect)
{
    const auto& builtIn = tags::builtInBoards();
    const auto board = std::find_if(builtIn.begin(), builtIn.end(),
                                    [dialect](const tags::Board& b) { return b.dialect == dialect; });
    return board == builtIn.end() ? QString() : config::shownBoardName(board->name);
}

int builtInCount()
{
    return int(tags::builtInBoards().size());
}

// A number field of the board values: 0 reads noLimit ("なし") where it means no limit.
QSpinBox* newLimitField(const char* name, const QString& suffix, const QString& noLimit, int largest,
                        QWidget* parent)
{
    auto* field = new QSpinBox(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setRange(0, largest);
    field->setSpecialValueText(noLimit);
    field->setSuffix(suffix);
    field->setAccelerated(true);
    return field;
}

}  // namespace

BoardDialog::BoardDialog(const QList<tags::Board>& boards, int inUse, QWidget* parent)
    : QDialog(parent),
      m_givenBoards(boards),
      m_givenInUse(inUse >= 0 && inUse < boards.size() ? inUse : 0),
      m_boards(boards),
      m_inUse(m_givenInUse)
{
    setObjectName(QStringLiteral("BoardDialog"));
    setWindowTitle(tr("掲示板の設定"));
    setFont(widgets::designFont(widgets::kPGothic, 12));
    buildControls();
    listBoards(m_inUse);
}

void BoardDialog::buildControls()
{
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("BoardList"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* listCaption = new QLabel(tr("掲示板(&S):"), this);
    listCaption->setBuddy(m_list);

    m_add = new QPushButton(tr("追加"), this);
    m_add->setObjectName(QStringLiteral("BoardAdd"));
    m_add->setToolTip(tr("選んだ掲示板の写しを作ります"));
    m_delete = new QPushButton(tr("削除"), this);
    m_delete->setObjectName(QStringLiteral("BoardDelete"));
    m_import = new QPushButton(tr("SETTING.TXT を読み込む..."), this);
    m_import->setObjectName(QStringLiteral("BoardImport"));
    m_import->setToolTip(tr("2ちゃんねる型の掲示板の SETTING.TXT から掲示板を作ります"));

    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("BoardName"));
    m_dialect = new QComboBox(this);
    m_dialect->setObjectName(QStringLiteral("BoardDialect"));
    for (const tags::Dialect kind : kKinds)
        m_dialect->addItem(dialectCaption(kind), int(kind));
    m_encoding = new QComboBox(this);
    m_encoding->setObjectName(QStringLiteral("BoardEncoding"));
    for (const tags::EncodingNames& encoding : tags::kEncodingNames)
        m_encoding->addItem(QString::fromLatin1(encoding.caption), int(encoding.encoding));
    // Its caption and unit follow the board shown (showLimitCount).
    m_byteLimit = newLimitField("BoardByteLimit", QString(), tr("なし"), tags::Board::kMostBytes, this);
    m_lineLimit = newLimitField("BoardLineLimit", tr(" 行"), tr("なし"),
                                tags::Board::kMostLines, this);
    m_largestPercent = new QSpinBox(this);
    m_largestPercent->setObjectName(QStringLiteral("BoardLargestPercent"));
    // At 100 no size is written at all; more than ten times the normal size no board shows.
    m_largestPercent->setRange(tags::kLargestPercentRange.lowest, tags::kLargestPercentRange.highest);
    m_largestPercent->setSuffix(QStringLiteral(" %"));
    m_unicodeKept = new QCheckBox(
        tr("文字コードにない文字を文字参照（&&#x…;）で残す(&U)"), this);
    m_unicodeKept->setObjectName(QStringLiteral("BoardUnicodeKept"));
    m_unicodeKept->setToolTip(tr("オフのときは ? に置き換わります"));

    auto* values = new QFormLayout;
    const auto addRow = [this, values](const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(field);
        values->addRow(label, field);
        return label;
    };
    addRow(tr("名前(&N):"), m_name);
    addRow(tr("タグの形式(&T):"), m_dialect);
    addRow(tr("文字コード(&C):"), m_encoding);
    m_byteLimitCaption = addRow(QString(), m_byteLimit);
    addRow(tr("行数上限(&L):"), m_lineLimit);
    addRow(tr("BBCode の最大サイズ(&P):"), m_largestPercent);
    values->addRow(m_unicodeKept);

    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(m_add);
    listButtons->addWidget(m_delete);
    listButtons->addStretch();
    listButtons->addWidget(m_import);

    auto* listSide = new QVBoxLayout;
    listSide->addWidget(listCaption);
    listSide->addWidget(m_list, 1);
    listSide->addLayout(listButtons);

    auto* valueSide = new QVBoxLayout;
    valueSide->addLayout(values);
    valueSide->addStretch();

    auto* sides = new QHBoxLayout;
    sides->addLayout(listSide, 1);
    sides->addSpacing(8);
    sides->addLayout(valueSide, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("BoardButtons"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sides, 1);
    layout->addWidget(buttons);

    setTabOrder(m_list, m_add);
    setTabOrder(m_add, m_delete);
    setTabOrder(m_delete, m_import);
    setTabOrder(m_import, m_name);
    setTabOrder(m_name, m_dialect);
    setTabOrder(m_dialect, m_encoding);
    setTabOrder(m_encoding, m_byteLimit);
    setTabOrder(m_byteLimit, m_lineLimit);
    setTabOrder(m_lineLimit, m_largestPercent);
    setTabOrder(m_largestPercent, m_unicodeKept);
    setTabOrder(m_unicodeKept, buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    widgets::connectGuarded(m_list, &QListWidget::currentRowChanged, this, &BoardDialog::showSelected);
    widgets::connectGuarded(m_add, &QPushButton::clicked, this, &BoardDialog::addBoard);
    widgets::connectGuarded(m_delete, &QPushButton::clicked, this, &BoardDialog::deleteBoard);
    widgets::connectGuarded(m_import, &QPushButton::clicked, this, &BoardDialog::importSettingTxt);
    connect(m_name, &QLineEdit::editingFinished, this, widgets::guarded(this, [this] { commitName(); }));
    // The combos and the check box answer the user's changes only; showing a board sets them
    // without signals.
    widgets::connectGuarded(m_dialect, &QComboBox::activated, this, &BoardDialog::changeDialect);
    widgets::connectGuarded(m_encoding, &QComboBox::activated, this, &BoardDialog::changeEncoding);
    widgets::connectGuarded(m_unicodeKept, &QCheckBox::clicked, this, &BoardDialog::changeValues);
    for (QSpinBox* field : {m_byteLimit, m_lineLimit, m_largestPercent})
        widgets::connectGuarded(field, &QSpinBox::valueChanged, this, &BoardDialog::changeValues);
}

bool BoardDialog::isBuiltIn(int row) const
{
    return row < builtInCount();
}

tags::Board* BoardDialog::shownBoard()
{
    return m_shown >= 0 && m_shown < m_boards.size() ? &m_boards[m_shown] : nullptr;
}

// Fills the list with the boards' names and selects the row given.
void BoardDialog::listBoards(int selected)
{
    {
        const QSignalBlocker blocker(m_list);
        m_list->clear();
        for (const tags::Board& board : std::as_const(m_boards))
            m_list->addItem(config::shownBoardName(board.name));
    }
    m_list->setCurrentRow(m_boards.isEmpty() ? -1 : std::clamp(selected, 0, int(m_boards.size()) - 1));
    showSelected();
}

// Shows the selected board's values; of a built-in board only the limits may be changed.
void BoardDialog::showSelected()
{
    m_shown = m_list->currentRow();
    const tags::Board* board = shownBoard();
    const bool userBoard = board && !isBuiltIn(m_shown);
    const tags::Board shown = board ? *board : tags::Board{};
    {
        const QSignalBlocker blockers[] = {QSignalBlocker(m_byteLimit), QSignalBlocker(m_lineLimit),
                                           QSignalBlocker(m_largestPercent)};
        m_name->setText(config::shownBoardName(shown.name));
        m_dialect->setCurrentIndex(m_dialect->findData(int(shown.dialect)));
        m_encoding->setCurrentIndex(m_encoding->findData(int(shown.encoding)));
        m_byteLimit->setValue(shown.byteLimit);
        m_lineLimit->setValue(shown.lineLimit);
        m_largestPercent->setValue(shown.largestPercent);
        m_unicodeKept->setChecked(shown.unicodeKept);
    }
    for (QWidget* field : {static_cast<QWidget*>(m_name), static_cast<QWidget*>(m_dialect),
                           static_cast<QWidget*>(m_encoding), static_cast<QWidget*>(m_unicodeKept)})
        field->setEnabled(userBoard);
    showLimitCount(shown.dialect);
    m_largestPercent->setEnabled(userBoard && tags::takesLargestPercent(shown.dialect));
    m_byteLimit->setEnabled(board != nullptr);
    m_lineLimit->setEnabled(board != nullptr);
    m_delete->setEnabled(userBoard);
    m_add->setEnabled(board != nullptr);
}

// The limit field says what it counts for the kind of board: bytes, or characters.
void BoardDialog::showLimitCount(tags::Dialect dialect)
{
    const bool characters = limitInCharacters(dialect);
    m_byteLimitCaption->setText(characters ? tr("文字数上限(&B):") : tr("バイト上限(&B):"));
    m_byteLimit->setSuffix(characters ? tr(" 文字") : tr(" バイト"));
}

// The board list's rules, which the list holds to when it takes the boards back.
bool BoardDialog::nameTaken(const QString& name, int except) const
{
    return config::boardNameTaken(m_boards, name, except);
}

QString BoardDialog::uniqueName(const QString& name) const
{
    return config::freeBoardName(m_boards, name);
}

// Takes the name typed for the shown board. An empty name, or one another board has, is
// refused with a message and the old name comes back.
bool BoardDialog::commitName()
{
    tags::Board* board = shownBoard();
    if (!board || isBuiltIn(m_shown))
        return true;
    const QString name = m_name->text().trimmed();
    const QString old = QString::fromStdString(board->name);
    if (name == old) {
        m_name->setText(old);
        return true;
    }
    QString refusal;
    if (name.isEmpty())
        refusal = tr("掲示板の名前を入れてください。");
    else if (nameTaken(name, m_shown))
        refusal = tr("「%1」という名前の掲示板はもうあります。別の名前にしてください。").arg(name);
    if (!refusal.isEmpty()) {
        m_name->setText(old);
        widgets::showMessage(this, refusal);
        return false;
    }
    board->name = name.toStdString();
    m_name->setText(name);
    m_list->item(m_shown)->setText(name);
    return true;
}

void BoardDialog::changeDialect()
{
    if (tags::Board* board = shownBoard(); board && !isBuiltIn(m_shown)) {
        board->dialect = tags::Dialect(m_dialect->currentData().toInt());
        showLimitCount(board->dialect);
        m_largestPercent->setEnabled(tags::takesLargestPercent(board->dialect));
    }
}

void BoardDialog::changeEncoding()
{
    if (tags::Board* board = shownBoard(); board && !isBuiltIn(m_shown))
        board->encoding = tags::Encoding(m_encoding->currentData().toInt());
}

// The limits of any board; the rest of a user's board only.
void BoardDialog::changeValues()
{
    tags::Board* board = shownBoard();
    if (!board)
        return;
    board->byteLimit = m_byteLimit->value();
    board->lineLimit = m_lineLimit->value();
    if (!isBuiltIn(m_shown)) {
        board->largestPercent = m_largestPercent->value();
        board->unicodeKept = m_unicodeKept->isChecked();
    }
}

// Whether another user board fits in the list; says so when it does not.
bool BoardDialog::roomForAnother()
{
    if (m_boards.size() - builtInCount() < config::BoardList::kMostUserBoards)
        return true;
    widgets::showMessage(this, tr("掲示板は %1 個までしか追加できません。").arg(config::BoardList::kMostUserBoards));
    return false;
}

// Puts the board at the end of the list under a name no other board has, and selects it.
void BoardDialog::appendBoard(tags::Board board)
{
    board.name = uniqueName(QString::fromStdString(board.name)).toStdString();
    m_boards.append(std::move(board));
    listBoards(int(m_boards.size()) - 1);
}

// A copy of the selected board, as a user board the user may change, named as the list shows
// the original.
void BoardDialog::addBoard()
{
    const tags::Board* board = shownBoard();
    if (!board || !roomForAnother())
        return;
    tags::Board copy = *board;
    copy.name = config::shownBoardName(board->name).toStdString();
    appendBoard(std::move(copy));
    m_name->setFocus(Qt::OtherFocusReason);
    m_name->selectAll();
}

// Deletes the selected user board after asking. When it was the board in use, the first board
// is in use from then on.
void BoardDialog::deleteBoard()
{
    const int row = m_shown;
    const tags::Board* board = shownBoard();
    if (!board || isBuiltIn(row))
        return;
    if (!widgets::confirm(this, tr("掲示板「%1」を削除しますか？")
                                    .arg(QString::fromStdString(board->name))))
        return;
    m_boards.removeAt(row);
    if (m_inUse == row)
        m_inUse = 0;
    else if (m_inUse > row)
        --m_inUse;
    listBoards(row);
}

// Makes a board of a SETTING.TXT the user picks. A file that cannot be read is reported and
// nothing changes.
void BoardDialog::importSettingTxt()
{
    if (!roomForAnother())
        return;
    QFileDialog dialog(this, tr("SETTING.TXT の読み込み"));
    dialog.setObjectName(QStringLiteral("OpenSettingTxtDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("SETTING.TXT (SETTING.TXT setting.txt *.txt *.TXT)"),
                           tr("すべてのファイル (*)")});
    if (widgets::execModal(dialog) != QDialog::Accepted)
        return;
    const QString path = dialog.selectedFiles().value(0);
    if (path.isEmpty())
        return;
    const text::SettingTxtResult read = text::readSettingTxt(path);
    if (!read.board) {
        widgets::showMessage(this, read.error);
        return;
    }
    tags::Board board = *read.board;
    // The limits as far as a board has them.
    board.byteLimit = std::min(board.byteLimit, tags::Board::kMostBytes);
    board.lineLimit = std::min(board.lineLimit, tags::Board::kMostLines);
    appendBoard(std::move(board));
}

// A name still being typed is taken before the dialog closes with OK, and a refused one keeps
// it open; Cancel leaves the boards as they were given.
void BoardDialog::done(int result)
{
    if (result == QDialog::Accepted) {
        bool taken = true;
        widgets::runGuarded(this, [this, &taken] { taken = commitName(); });
        if (!taken)
            return;
    } else {
        m_boards = m_givenBoards;
        m_inUse = m_givenInUse;
        listBoards(m_inUse);
    }
    QDialog::done(result);
}

}  // namespace forms
