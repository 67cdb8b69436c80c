// The board settings dialog as a user drives it: the boards listed, copies added, names and
// values changed, boards deleted, SETTING.TXT files read in, and OK and Cancel.

#include "forms/boarddialog.h"
#include "settings/boardlist.h"
#include "settings/keptsettings.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <ostream>

using forms::BoardDialog;
using testsupport::find;
using tags::Board;
using tags::Dialect;
using tags::Encoding;
using widgets::Language;

Q_DECLARE_METATYPE(tags::Board)

namespace tags {
// For QCOMPARE's failure messages.
char* toString(const Board& board)
{
    return QTest::toString(QStringLiteral("{%1, dialect %2, encoding %3, %4 bytes, %5 lines, %6 %, %7}")
                               .arg(QString::fromStdString(board.name))
                               .arg(int(board.dialect))
                               .arg(int(board.encoding))
                               .arg(board.byteLimit)
                               .arg(board.lineLimit)
                               .arg(board.largestPercent)
                               .arg(board.unicodeKept ? "kept" : "?"));
}
}  // namespace tags

namespace {

const Board kShitaraba{"したらば", Dialect::Plain, Encoding::EucJpMs, 4096, 20, 200, true};
const Board kOwn{"自作", Dialect::BBCodePercent, Encoding::Utf8, 0, 0, 300, false};

const int kBuiltIns = int(tags::builtInBoards().size());
// Where givenBoards() has the user's two.
const int kShitarabaRow = kBuiltIns;
const int kOwnRow = kBuiltIns + 1;

// The built-in boards, then two of the user's.
QList<Board> givenBoards()
{
    const auto& builtIn = tags::builtInBoards();
    QList<Board> boards(builtIn.begin(), builtIn.end());
    boards << kShitaraba << kOwn;
    return boards;
}

// The boards' names as the list shows them, in the program's language.
QStringList names(const QList<Board>& boards)
{
    QStringList list;
    for (const Board& board : boards)
        list << config::shownBoardName(board.name);
    return list;
}

QStringList listed(const BoardDialog& dialog)
{
    QStringList list;
    auto* boards = find<QListWidget>(&dialog, "BoardList");
    for (int row = 0; row < boards->count(); ++row)
        list << boards->item(row)->text();
    return list;
}

void select(BoardDialog& dialog, int row)
{
    find<QListWidget>(&dialog, "BoardList")->setCurrentRow(row);
}

void click(BoardDialog& dialog, const char* button)
{
    auto* target = find<QPushButton>(&dialog, button);
    QVERIFY2(target && target->isEnabled(), button);
    QTest::mouseClick(target, Qt::LeftButton);
}

// Puts the text in as an input method commits it, Japanese and all.
void commit(QWidget* field, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(field, &event);
}

// Types a name into the name field over what is there and leaves the field with Tab.
void typeName(BoardDialog& dialog, const QString& name)
{
    auto* field = find<QLineEdit>(&dialog, "BoardName");
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    if (name.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        commit(field, name);
    QTest::keyClick(field, Qt::Key_Tab);
}

QString writeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

}  // namespace

class BoardDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }

    void showsTheBoardsAndWhatMayChange();
    void builtInBoardsShowTheirNamesInTheProgramsLanguage();
    void everyFieldIsReachedWithTab();
    void addCopiesTheSelectedBoardUnderAFreeName_data();
    void addCopiesTheSelectedBoardUnderAFreeName();
    void addAndImportStopAtTheMostUserBoards();
    void renameKeepsNamesUnique_data();
    void renameKeepsNamesUnique();
    void valuesChange_data();
    void valuesChange();
    void limitFieldFollowsTheKind_data();
    void limitFieldFollowsTheKind();
    void deleteAsksAndMovesTheBoardInUse_data();
    void deleteAsksAndMovesTheBoardInUse();
    void builtInBoardsAreNotDeleted();
    void settingTxtMakesABoardOrIsRefused_data();
    void settingTxtMakesABoardOrIsRefused();
    void okTakesTheNameBeingTyped();
    void cancelLeavesTheBoardsAsGiven();
};

void BoardDialogTest::showsTheBoardsAndWhatMayChange()
{
    BoardDialog dialog(givenBoards(), kOwnRow);
    QCOMPARE(dialog.objectName(), QStringLiteral("BoardDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("掲示板の設定"));
    QCOMPARE(listed(dialog), names(givenBoards()));
    QCOMPARE(find<QListWidget>(&dialog, "BoardList")->currentRow(), kOwnRow);  // the board in use
    QCOMPARE(find<QPushButton>(&dialog, "BoardAdd")->text(), QStringLiteral("追加"));
    QCOMPARE(find<QPushButton>(&dialog, "BoardDelete")->text(), QStringLiteral("削除"));
    QCOMPARE(find<QPushButton>(&dialog, "BoardImport")->text(), QStringLiteral("SETTING.TXT を読み込む..."));

    auto* dialect = find<QComboBox>(&dialog, "BoardDialect");
    QStringList dialects;
    for (int i = 0; i < dialect->count(); ++i)
        dialects << dialect->itemText(i);
    QCOMPARE(dialects, (QStringList{"HTML（font タグ）", "HTML（span タグ）", "BBCode（サイズは %）",
                                    "BBCode（サイズは 1〜7）", "タグなし（2ちゃんねる型）", "phpBB", "MyBB",
                                    "SMF"}));
    auto* encoding = find<QComboBox>(&dialog, "BoardEncoding");
    QCOMPARE(encoding->count(), 3);
    QCOMPARE(encoding->itemText(0), QStringLiteral("Shift_JIS (CP932)"));
    QCOMPARE(encoding->itemText(1), QStringLiteral("EUC-JP"));
    QCOMPARE(encoding->itemText(2), QStringLiteral("UTF-8"));

    // Each field has a caption that moves the focus to it.
    const char* const fields[] = {"BoardList", "BoardName", "BoardDialect", "BoardEncoding",
                                  "BoardByteLimit", "BoardLineLimit", "BoardLargestPercent"};
    for (const char* field : fields) {
        bool captioned = false;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            captioned = captioned || (label->buddy() == find(&dialog, field) && label->text().contains(QLatin1Char('&')));
        QVERIFY2(captioned, field);
    }

    // The user's BBCode board: everything may change.
    QCOMPARE(find<QLineEdit>(&dialog, "BoardName")->text(), QStringLiteral("自作"));
    QCOMPARE(dialect->currentText(), QStringLiteral("BBCode（サイズは %）"));
    QCOMPARE(encoding->currentText(), QStringLiteral("UTF-8"));
    QCOMPARE(find<QSpinBox>(&dialog, "BoardLargestPercent")->value(), 300);
    QVERIFY(!find<QCheckBox>(&dialog, "BoardUnicodeKept")->isChecked());
    const char* const changeable[] = {"BoardName", "BoardDialect", "BoardEncoding", "BoardByteLimit",
                                      "BoardLineLimit", "BoardLargestPercent", "BoardUnicodeKept",
                                      "BoardDelete", "BoardAdd"};
    for (const char* name : changeable)
        QVERIFY2(find(&dialog, name)->isEnabled(), name);

    // A built-in board: its two limits only.
    select(dialog, 0);
    QCOMPARE(find<QLineEdit>(&dialog, "BoardName")->text(), QStringLiteral("HTML（font タグ）"));
    QCOMPARE(find<QSpinBox>(&dialog, "BoardByteLimit")->value(), 2048);
    QCOMPARE(find<QSpinBox>(&dialog, "BoardLineLimit")->value(), 32);
    for (const char* name : changeable) {
        const bool limit = QByteArray(name).endsWith("Limit") || QByteArray(name) == "BoardAdd";
        QCOMPARE(find(&dialog, name)->isEnabled(), limit);
    }

    // The largest percentage means something to the percent BBCode and phpBB only.
    select(dialog, kShitarabaRow);
    QVERIFY(find(&dialog, "BoardName")->isEnabled());
    QVERIFY(!find(&dialog, "BoardLargestPercent")->isEnabled());
}

// In English the built-in boards are listed and shown under their English names, as the
// Board menu shows them, while the boards keep their Japanese names.
void BoardDialogTest::builtInBoardsShowTheirNamesInTheProgramsLanguage()
{
    const testsupport::ProgramLanguage english(Language::English);
    BoardDialog dialog(givenBoards(), kOwnRow);
    const QStringList shown = {"HTML (font tags)", "HTML (span tags)", "BBCode (size in %)",
                               "BBCode (size levels 1–7)", "No tags (2channel style)", "phpBB", "MyBB", "SMF"};
    QCOMPARE(listed(dialog), QStringList(shown) << "したらば" << "自作");
    for (int row = 0; row < shown.size(); ++row) {
        select(dialog, row);
        QCOMPARE(find<QLineEdit>(&dialog, "BoardName")->text(), shown[row]);
        QCOMPARE(find<QComboBox>(&dialog, "BoardDialect")->currentText(), shown[row]);
    }
    // A limit changed on a built-in board leaves its kept name alone.
    find<QSpinBox>(&dialog, "BoardByteLimit")->setValue(4096);
    dialog.accept();
    QList<Board> expected = givenBoards();
    expected[shown.size() - 1].byteLimit = 4096;
    QCOMPARE(dialog.boards(), expected);
}

void BoardDialogTest::everyFieldIsReachedWithTab()
{
    BoardDialog dialog(givenBoards(), kOwnRow);
    testsupport::showAndActivate(&dialog);
    auto* list = find<QListWidget>(&dialog, "BoardList");
    list->setFocus(Qt::TabFocusReason);
    QWidgetList order;
    for (int step = 0; step < 20 && !order.contains(QApplication::focusWidget()); ++step) {
        order << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const auto* buttons = find<QDialogButtonBox>(&dialog, "BoardButtons");
    QWidgetList expected;
    for (const char* name : {"BoardList", "BoardAdd", "BoardDelete", "BoardImport", "BoardName",
                             "BoardDialect", "BoardEncoding", "BoardByteLimit", "BoardLineLimit",
                             "BoardLargestPercent", "BoardUnicodeKept"})
        expected << find(&dialog, name);
    expected << buttons->button(QDialogButtonBox::Ok) << buttons->button(QDialogButtonBox::Cancel);
    QCOMPARE(order, expected);
}

void BoardDialogTest::addCopiesTheSelectedBoardUnderAFreeName_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QList<Board>>("boards");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("name");

    QList<Board> numbered = givenBoards();
    numbered << Board{"自作 (2)"};
    QList<Board> englishCopy = givenBoards();
    englishCopy << Board{"HTML (font tags) (2)"};
    const Language ja = Language::Japanese;
    const Language en = Language::English;
    QTest::newRow("built-in") << ja << givenBoards() << 0 << QStringLiteral("HTML（font タグ） (2)");
    QTest::newRow("user's") << ja << givenBoards() << kOwnRow << QStringLiteral("自作 (2)");
    QTest::newRow("the next number") << ja << numbered << kOwnRow << QStringLiteral("自作 (3)");
    QTest::newRow("a copy of a copy") << ja << numbered << kOwnRow + 1 << QStringLiteral("自作 (3)");
    QTest::newRow("a forum") << ja << givenBoards() << 5 << QStringLiteral("phpBB (2)");
    // A built-in board is copied under the name the list shows, numbered against the names
    // the others show.
    QTest::newRow("built-in, English") << en << givenBoards() << 0 << QStringLiteral("HTML (font tags) (2)");
    QTest::newRow("built-in again, English") << en << englishCopy << 0 << QStringLiteral("HTML (font tags) (3)");
    QTest::newRow("user's, English") << en << givenBoards() << kOwnRow << QStringLiteral("自作 (2)");
}

void BoardDialogTest::addCopiesTheSelectedBoardUnderAFreeName()
{
    QFETCH(Language, language);
    QFETCH(QList<Board>, boards);
    QFETCH(int, selected);
    QFETCH(QString, name);
    const testsupport::ProgramLanguage speaking(language);
    BoardDialog dialog(boards, 1);
    select(dialog, selected);
    click(dialog, "BoardAdd");

    Board copy = boards[selected];
    copy.name = name.toStdString();
    QCOMPARE(dialog.boards(), QList<Board>(boards) << copy);
    QCOMPARE(dialog.boardInUse(), 1);
    QCOMPARE(listed(dialog).last(), name);
    // The copy is selected, its name ready to be typed over, and it is the user's to change.
    QCOMPARE(find<QListWidget>(&dialog, "BoardList")->currentRow(), boards.size());
    QVERIFY(find(&dialog, "BoardName")->isEnabled());
    QVERIFY(find(&dialog, "BoardDelete")->isEnabled());
}

void BoardDialogTest::addAndImportStopAtTheMostUserBoards()
{
    QList<Board> boards = givenBoards().mid(0, kBuiltIns);
    for (int i = 0; i < config::BoardList::kMostUserBoards; ++i)
        boards << Board{QStringLiteral("板 %1").arg(i).toStdString()};
    BoardDialog dialog(boards, 0);
    testsupport::ModalScript script;
    click(dialog, "BoardAdd");
    click(dialog, "BoardImport");
    QCOMPARE(dialog.boards(), boards);
    QCOMPARE(script.messages, QStringList(2, QStringLiteral("掲示板は 100 個までしか追加できません。")));

    // One fewer leaves room for one.
    boards.removeLast();
    BoardDialog roomy(boards, 0);
    click(roomy, "BoardAdd");
    QCOMPARE(roomy.boards().size(), boards.size() + 1);
    QCOMPARE(script.messages.size(), 2);
}

void BoardDialogTest::renameKeepsNamesUnique_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");

    const Language ja = Language::Japanese;
    const Language en = Language::English;
    const QString taken = QStringLiteral("という名前の掲示板はもうあります。別の名前にしてください。");
    const QString takenEnglish = QStringLiteral(" already exists. Choose another name.");
    QTest::newRow("a new name") << ja << "雑談板" << "雑談板" << QString();
    QTest::newRow("spaces around") << ja << "  雑談板 " << "雑談板" << QString();
    QTest::newRow("unchanged") << ja << "自作" << "自作" << QString();
    QTest::newRow("another user board's") << ja << "したらば" << "自作" << "「したらば」" + taken;
    QTest::newRow("a built-in board's") << ja << "HTML（span タグ）" << "自作" << "「HTML（span タグ）」" + taken;
    QTest::newRow("a forum's") << ja << "phpBB" << "自作" << "「phpBB」" + taken;
    QTest::newRow("a forum's, in another case") << ja << "smf" << "自作" << "「smf」" + taken;
    QTest::newRow("a forum's, numbered") << ja << "MyBB (2)" << "MyBB (2)" << QString();
    QTest::newRow("empty") << ja << "" << "自作" << "掲示板の名前を入れてください。";
    QTest::newRow("blank") << ja << "   " << "自作" << "掲示板の名前を入れてください。";
    // In English a built-in board is shown under its English name and kept under its Japanese
    // one: neither is free.
    QTest::newRow("a built-in board's, English")
        << en << "HTML (span tags)" << "自作" << "A board named \"HTML (span tags)\"" + takenEnglish;
    QTest::newRow("a built-in board's kept name, English")
        << en << "HTML（span タグ）" << "自作" << "A board named \"HTML（span タグ）\"" + takenEnglish;
    QTest::newRow("a built-in board's in another case, English")
        << en << "html (SPAN tags)" << "自作" << "A board named \"html (SPAN tags)\"" + takenEnglish;
    QTest::newRow("a new name, English") << en << "Chat" << "Chat" << QString();
}

void BoardDialogTest::renameKeepsNamesUnique()
{
    QFETCH(Language, language);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(QString, message);
    const testsupport::ProgramLanguage speaking(language);
    BoardDialog dialog(givenBoards(), kOwnRow);
    testsupport::showAndActivate(&dialog);
    testsupport::ModalScript script;
    typeName(dialog, typed);

    QList<Board> expected = givenBoards();
    expected[kOwnRow].name = name.toStdString();
    QCOMPARE(dialog.boards(), expected);
    QCOMPARE(listed(dialog), names(expected));
    QCOMPARE(find<QLineEdit>(&dialog, "BoardName")->text(), name);
    QCOMPARE(script.messages, message.isEmpty() ? QStringList() : QStringList{message});
}

void BoardDialogTest::valuesChange_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");  // the entry picked, the number typed, or the click
    QTest::addColumn<Board>("board");

    const auto changed = [](Board board, auto change) {
        change(board);
        return board;
    };
    const Board font = tags::builtInBoards()[0];
    const Board smf = tags::builtInBoards()[7];
    const int shitaraba = kShitarabaRow;
    const int own = kOwnRow;
    QTest::newRow("dialect") << shitaraba << "BoardDialect" << "BBCode（サイズは 1〜7）"
                             << changed(kShitaraba, [](Board& b) { b.dialect = Dialect::BBCodeLevel; });
    QTest::newRow("dialect: a forum") << shitaraba << "BoardDialect" << "MyBB"
                                      << changed(kShitaraba, [](Board& b) { b.dialect = Dialect::MyBB; });
    QTest::newRow("encoding") << shitaraba << "BoardEncoding" << "Shift_JIS (CP932)"
                              << changed(kShitaraba, [](Board& b) { b.encoding = Encoding::Cp932; });
    QTest::newRow("byte limit") << shitaraba << "BoardByteLimit" << "1000000"
                                << changed(kShitaraba, [](Board& b) { b.byteLimit = 1'000'000; });
    QTest::newRow("byte limit beyond the largest") << shitaraba << "BoardByteLimit" << "9999999"
                                                   << changed(kShitaraba, [](Board& b) { b.byteLimit = 999'999; });
    QTest::newRow("no line limit") << shitaraba << "BoardLineLimit" << "0"
                                   << changed(kShitaraba, [](Board& b) { b.lineLimit = 0; });
    QTest::newRow("largest percent") << own << "BoardLargestPercent" << "150"
                                     << changed(kOwn, [](Board& b) { b.largestPercent = 150; });
    QTest::newRow("characters kept") << own << "BoardUnicodeKept" << "click"
                                     << changed(kOwn, [](Board& b) { b.unicodeKept = true; });
    QTest::newRow("characters as ?") << shitaraba << "BoardUnicodeKept" << "click"
                                     << changed(kShitaraba, [](Board& b) { b.unicodeKept = false; });
    QTest::newRow("built-in byte limit") << 0 << "BoardByteLimit" << "4096"
                                         << changed(font, [](Board& b) { b.byteLimit = 4096; });
    QTest::newRow("built-in line limit") << 0 << "BoardLineLimit" << "64"
                                         << changed(font, [](Board& b) { b.lineLimit = 64; });
    QTest::newRow("a forum's character limit") << 7 << "BoardByteLimit" << "5000"
                                               << changed(smf, [](Board& b) { b.byteLimit = 5000; });
    QTest::newRow("a forum's line limit") << 7 << "BoardLineLimit" << "40"
                                          << changed(smf, [](Board& b) { b.lineLimit = 40; });
}

void BoardDialogTest::valuesChange()
{
    QFETCH(int, row);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(Board, board);
    BoardDialog dialog(givenBoards(), 0);
    testsupport::showAndActivate(&dialog);
    select(dialog, row);

    QWidget* control = dialog.findChild<QWidget*>(field);
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        testsupport::pickFromList(combo, value);
    } else if (auto* number = qobject_cast<QSpinBox*>(control)) {
        number->setFocus(Qt::TabFocusReason);
        number->selectAll();
        QTest::keyClicks(number, value);
        QTest::keyClick(number, Qt::Key_Tab);
    } else {
        QTest::mouseClick(control, Qt::LeftButton);
    }

    QList<Board> expected = givenBoards();
    expected[row] = board;
    QCOMPARE(dialog.boards(), expected);
    // The value is the board's: it is shown again after another board was.
    select(dialog, row == 0 ? 1 : 0);
    select(dialog, row);
    QCOMPARE(dialog.boards(), expected);
    if (auto* combo = qobject_cast<QComboBox*>(control))
        QCOMPARE(combo->currentText(), value);
}

void BoardDialogTest::limitFieldFollowsTheKind_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("row");  // the built-in board of the kind
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("largestPercent");

    const Language ja = Language::Japanese;
    const QString bytes = QStringLiteral("バイト上限(&B):");
    const QString characters = QStringLiteral("文字数上限(&B):");
    QTest::newRow("HTML (font tags)") << ja << 0 << bytes << " バイト" << false;
    QTest::newRow("HTML (span tags)") << ja << 1 << bytes << " バイト" << false;
    QTest::newRow("BBCode (size in %)") << ja << 2 << bytes << " バイト" << true;
    QTest::newRow("BBCode (size levels)") << ja << 3 << bytes << " バイト" << false;
    QTest::newRow("no tags") << ja << 4 << bytes << " バイト" << false;
    QTest::newRow("phpBB") << ja << 5 << characters << " 文字" << true;
    QTest::newRow("MyBB") << ja << 6 << bytes << " バイト" << false;
    QTest::newRow("SMF") << ja << 7 << characters << " 文字" << false;
    QTest::newRow("HTML (font tags), English") << Language::English << 0 << "&Byte limit:" << " bytes" << false;
    QTest::newRow("SMF, English") << Language::English << 7 << "C&haracter limit:" << " characters" << false;
}

// The limit field says what the kind of board counts, on a built-in board of the kind and on a
// user's board changed to it; the largest percentage is the user's to set where it is used.
void BoardDialogTest::limitFieldFollowsTheKind()
{
    QFETCH(Language, language);
    QFETCH(int, row);
    QFETCH(QString, caption);
    QFETCH(QString, unit);
    QFETCH(bool, largestPercent);
    const testsupport::ProgramLanguage speaking(language);
    BoardDialog dialog(givenBoards(), kShitarabaRow);
    testsupport::showAndActivate(&dialog);
    auto* limit = find<QSpinBox>(&dialog, "BoardByteLimit");
    const QLabel* limitCaption = nullptr;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->buddy() == limit)
            limitCaption = label;
    QVERIFY(limitCaption);
    auto* percent = find<QSpinBox>(&dialog, "BoardLargestPercent");

    select(dialog, row);
    QCOMPARE(limitCaption->text(), caption);
    QCOMPARE(limit->suffix(), unit);
    QVERIFY(!percent->isEnabled());  // a built-in board's

    select(dialog, kShitarabaRow);
    QCOMPARE(limitCaption->text(), language == Language::English ? "&Byte limit:" : "バイト上限(&B):");
    auto* kind = find<QComboBox>(&dialog, "BoardDialect");
    testsupport::pickFromList(kind, kind->itemText(row));
    QCOMPARE(dialog.boards()[kShitarabaRow].dialect, tags::builtInBoards()[std::size_t(row)].dialect);
    QCOMPARE(limitCaption->text(), caption);
    QCOMPARE(limit->suffix(), unit);
    QCOMPARE(percent->isEnabled(), largestPercent);
    QCOMPARE(limit->value(), kShitaraba.byteLimit);  // the number stays as it was
}

void BoardDialogTest::deleteAsksAndMovesTheBoardInUse_data()
{
    QTest::addColumn<int>("inUse");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("inUseAfter");
    QTest::addColumn<int>("selectedAfter");

    const int shitaraba = kShitarabaRow;
    const int own = kOwnRow;
    QTest::newRow("the board in use") << shitaraba << shitaraba << true << 0 << shitaraba;
    QTest::newRow("one before the board in use") << own << shitaraba << true << shitaraba << shitaraba;
    QTest::newRow("one after the board in use") << shitaraba << own << true << shitaraba << shitaraba;
    QTest::newRow("a built-in board in use") << 2 << own << true << 2 << shitaraba;
    QTest::newRow("a forum in use") << 6 << own << true << 6 << shitaraba;
    QTest::newRow("answered no") << own << own << false << own << own;
}

void BoardDialogTest::deleteAsksAndMovesTheBoardInUse()
{
    QFETCH(int, inUse);
    QFETCH(int, deleted);
    QFETCH(bool, yes);
    QFETCH(int, inUseAfter);
    QFETCH(int, selectedAfter);
    BoardDialog dialog(givenBoards(), inUse);
    select(dialog, deleted);
    testsupport::ModalScript script;
    script.push([yes](QDialog&) { return int(yes ? QMessageBox::Yes : QMessageBox::No); });
    click(dialog, "BoardDelete");

    QList<Board> expected = givenBoards();
    if (yes)
        expected.removeAt(deleted);
    QCOMPARE(script.messages,
             QStringList{QStringLiteral("掲示板「%1」を削除しますか？").arg(names(givenBoards())[deleted])});
    QCOMPARE(dialog.boards(), expected);
    QCOMPARE(listed(dialog), names(expected));
    QCOMPARE(dialog.boardInUse(), inUseAfter);
    QCOMPARE(find<QListWidget>(&dialog, "BoardList")->currentRow(), selectedAfter);
    QCOMPARE(find<QLineEdit>(&dialog, "BoardName")->text(), names(expected)[selectedAfter]);
}

void BoardDialogTest::builtInBoardsAreNotDeleted()
{
    BoardDialog dialog(givenBoards(), 0);
    testsupport::ModalScript script;
    auto* remove = find<QPushButton>(&dialog, "BoardDelete");
    for (int row = 0; row < kBuiltIns; ++row) {
        select(dialog, row);
        QVERIFY(!remove->isEnabled());
        QTest::mouseClick(remove, Qt::LeftButton);
        QTest::keyClick(remove, Qt::Key_Space);
    }
    QCOMPARE(script.dialogsRun, 0);
    QCOMPARE(dialog.boards(), givenBoards());
}

void BoardDialogTest::settingTxtMakesABoardOrIsRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("name");     // of the board made, in its folder "ura"
    QTest::addColumn<Board>("board");      // empty name: none made
    QTest::addColumn<QString>("message");  // %1: the file

    // A 2ch-type server's file: CP932, CR LF, many keys of no concern here.
    const QByteArray real = "BBS_TITLE=\x83\x65\x83\x58\x83\x67\x94\xC2\r\n"
                            "BBS_TITLE_PICTURE=http://example.jp/ba.gif\r\n"
                            "BBS_NONAME_NAME=\x96\xBC\x96\xB3\x82\xB5\x82\xB3\x82\xF1\r\n"
                            "BBS_MESSAGE_COUNT=1024\r\n"
                            "BBS_LINE_NUMBER=8\r\n"
                            "BBS_SUBJECT_COUNT=64\r\n"
                            "BBS_UNICODE=change\r\n";
    QTest::newRow("real-looking") << real << "SETTING.TXT"
                                  << Board{"テスト板", Dialect::Plain, Encoding::Cp932, 1024, 16, 200, false}
                                  << QString();
    QTest::newRow("a name taken")
        << QByteArray("BBS_TITLE=したらば\nBBS_MESSAGE_COUNT=2048\n") << "SETTING.TXT"
        << Board{"したらば (2)", Dialect::Plain, Encoding::Cp932, 2048, 0, 200, true} << QString();
    QTest::newRow("the most lines")
        << QByteArray("BBS_LINE_NUMBER=1000000\n") << "SETTING.TXT"
        << Board{"ura", Dialect::Plain, Encoding::Cp932, 0, 2'000'000, 200, true} << QString();
    QTest::newRow("no counts") << QByteArray("BBS_TITLE=x\r\n") << "SETTING.TXT" << Board{}
                               << "%1 には BBS_MESSAGE_COUNT も BBS_LINE_NUMBER もありません。";
    QTest::newRow("junk count") << QByteArray("BBS_MESSAGE_COUNT=lots\n") << "setting.txt" << Board{}
                                << "%1 の 1 行目: BBS_MESSAGE_COUNT の値「lots」は 1 から "
                                   "1,000,000 までの整数ではありません。";
}

void BoardDialogTest::settingTxtMakesABoardOrIsRefused()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, name);
    QFETCH(Board, board);
    QFETCH(QString, message);
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("ura")));
    const QString path = writeFile(root, QStringLiteral("ura/") + name, text);
    QVERIFY(!path.isEmpty());

    BoardDialog dialog(givenBoards(), kOwnRow);
    testsupport::ModalScript script;
    script.acceptFile(path);
    click(dialog, "BoardImport");

    QList<Board> expected = givenBoards();
    if (!board.name.empty())
        expected << board;
    QCOMPARE(dialog.boards(), expected);
    QCOMPARE(listed(dialog), names(expected));
    QCOMPARE(dialog.boardInUse(), kOwnRow);
    QCOMPARE(script.messages,
             message.isEmpty() ? QStringList() : QStringList{message.arg(QDir::toNativeSeparators(path))});
    // The board read in is selected; after a refusal the selection stays.
    QCOMPARE(find<QListWidget>(&dialog, "BoardList")->currentRow(), board.name.empty() ? kOwnRow : kOwnRow + 1);
}

void BoardDialogTest::okTakesTheNameBeingTyped()
{
    BoardDialog dialog(givenBoards(), kOwnRow);
    testsupport::showAndActivate(&dialog);
    testsupport::ModalScript script;
    auto* name = find<QLineEdit>(&dialog, "BoardName");
    auto* ok = find<QDialogButtonBox>(&dialog, "BoardButtons")->button(QDialogButtonBox::Ok);

    // A name another board has keeps the dialog open, with the old name back.
    name->setText(QStringLiteral("したらば"));
    ok->click();
    QVERIFY(dialog.isVisible());
    QCOMPARE(script.messages.size(), 1);
    QCOMPARE(name->text(), QStringLiteral("自作"));

    name->setText(QStringLiteral("雑談板"));
    ok->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(names(dialog.boards()).last(), QStringLiteral("雑談板"));
}

void BoardDialogTest::cancelLeavesTheBoardsAsGiven()
{
    BoardDialog dialog(givenBoards(), kOwnRow);
    testsupport::showAndActivate(&dialog);
    testsupport::ModalScript script;
    click(dialog, "BoardAdd");
    select(dialog, kOwnRow);
    script.push([](QDialog&) { return int(QMessageBox::Yes); });
    click(dialog, "BoardDelete");
    find<QSpinBox>(&dialog, "BoardByteLimit")->setValue(10);
    QCOMPARE(dialog.boardInUse(), 0);
    QVERIFY(dialog.boards() != givenBoards());

    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.boards(), givenBoards());
    QCOMPARE(dialog.boardInUse(), kOwnRow);
}

QTEST_MAIN(BoardDialogTest)
#include "tst_boarddialog.moc"
