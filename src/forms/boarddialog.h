#pragma once
// The board settings dialog: the boards the program knows (the built-in ones, then the
// user's), each with its markup, encoding and limits. The user adds copies, renames and changes
// their own boards, deletes them, and reads a 2ch-type board's SETTING.TXT in. Of a built-in
// board only the two limits change. Nothing reaches the caller unless the dialog is accepted.

#include "tags/board.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace forms {

class BoardDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BoardDialog)

public:
    // boards: the built-in boards first (with the limits in force), then the user's.
    // inUse: the index of the board in use.
    BoardDialog(const QList<tags::Board>& boards, int inUse, QWidget* parent = nullptr);

    // The built-in ones first, then the user's.
    QList<tags::Board> boards() const { return m_boards; }
    // Where the board in use is now; 0 once it was deleted.
    int boardInUse() const { return m_inUse; }


    void done(int result) override;

private:
    void buildControls();
    void listBoards(int selected);
    void showSelected();
    void showLimitCount(tags::Dialect dialect);
    bool isBuiltIn(int row) const;
    tags::Board* shownBoard();
    bool nameTaken(const QString& name, int except) const;
    QString uniqueName(const QString& name) const;
    bool roomForAnother();
    void appendBoard(tags::Board board);

    bool commitName();
    void changeDialect();
    void changeEncoding();
    void changeValues();
    void addBoard();
    void deleteBoard();
    void importSettingTxt();

    const QList<tags::Board> m_givenBoards;
    const int m_givenInUse;
    QList<tags::Board> m_boards;
    int m_inUse = 0;
    int m_shown = -1;  // the row whose values the fields show

    QListWidget* m_list = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_import = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_dialect = nullptr;
    QComboBox* m_encoding = nullptr;
    QLabel* m_byteLimitCaption = nullptr;
    QSpinBox* m_byteLimit = nullptr;
    QSpinBox* m_lineLimit = nullptr;
    QSpinBox* m_largestPercent = nullptr;
    QCheckBox* m_unicodeKept = nullptr;
};

}  // namespace forms
