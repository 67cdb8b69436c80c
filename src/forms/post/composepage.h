#pragma once
// The post page: the whole post, shown as it will look and styled in any part, written for the
// board in use with the least markup (tags/postwriter.h) and counted as that board counts it.
// Any board's markup comes back in through a paste or the source view (tags/postreader.h).
// The copies made are kept as a history of the last posts.

#include "forms/colorchoice.h"
#include "forms/tagpage.h"
#include "tags/composedpost.h"
#include "tags/gradient.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class PostEdit;
class QComboBox;
class QLabel;
class QMimeData;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTextCursor;

class ComposePage final : public TagPage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ComposePage)

public:
    // The gradient settings the gradient command uses (stops, blend, blank-skipping, run length).
    using GradientSettings = std::function<tags::GradientInput()>;

    // Colours are chosen through chooseColor; copy puts the post on the clipboard.
    ComposePage(forms::ColorChooser chooseColor, GradientSettings gradient,
                forms::ClipboardWriter copy = forms::copyToClipboard, QWidget* parent = nullptr);

    // Empties the post as an edit of the document: undo brings it back.
    void reset() override;

    // A long post (a paste, the source view read back, a history entry) goes into the editor a
    // slice at a time, its progress shown once it has taken a second. Every command, and post()
    // and markup(), first puts the rest of it in.
    bool inserting() const;
    void finishInsert();

    // The post as it stands (read from the source view while it is shown), and its markup for
    // the board in use.
    tags::ComposedPost post() const;
    QString markup() const;

    // The post and the view it is in (visual or source), as bytes to keep; and back. restoreKept
    // returns false (and changes nothing) when the bytes are not a kept post this program wrote.
    // While a post goes in, the post kept is the one before a paste, or the one going in in
    // place of all: never half of one.
    QByteArray keptPost() const;
    bool restoreKept(const QByteArray& kept);
    // The history of copied posts, as bytes to keep; and back (false: not readable, nothing changed).
    QByteArray keptHistory() const;
    bool restoreHistory(const QByteArray& kept);
    // Shown in ComposeCount (once, until the next successful write) when a kept file cannot be written.
    void showKeepingFault(const QString& message);

signals:
    void keptPostChanged();  // any change of the post, of the view, or of the source text
    void keptHistoryChanged();

protected:
    void build() override;
    void boardChanged() override;

private:
    struct HistoryEntry {
        QDateTime time;
        QString post;  // in the kept form (kKeptDialect)
    };

    // The selection's text styles, or those of what is typed next when nothing is selected.
    void restyle(const std::function<void(tags::Style&, std::optional<tags::Link>&)>& change);
    void chooseColor();
    void chooseSize(int index);
    void setStyleOf(int which, bool on);
    void makeLink();
    void insertImage();
    void colourAsGradient();
    void removeFormats();
    void showSource(bool source);
    void copyPost();
    void openHistoryEntry(int index);
    void addToHistory(const QString& keptForm);
    void showHistory();
    void showCaretFormat();
    void updateCount();
    void postEdited();

    QMimeData* clipboardForms(const QTextCursor& selection) const;
    void readPaste(const QMimeData& data, bool asTyped);
    // Puts the post in place of the editor's contents as one edit, in the view shown.
    void replacePost(const tags::ComposedPost& post);
    // The post in place of the selection of `at`, as one edit; it replaces all of the post
    // when `replacing`.
    void startInsert(const QTextCursor& at, tags::ComposedPost post, bool replacing,
                     const QString& progressText);
    void showInsertProgress(qint64 done, qint64 total);
    void insertFinished();
    std::optional<QString> askText(const QString& label, const QString& initial);

    forms::ColorChooser m_chooseColor;
    GradientSettings m_gradient;
    PostEdit* m_edit = nullptr;
    QPlainTextEdit* m_source = nullptr;
    QPushButton* m_colorButton = nullptr;
    QComboBox* m_sizeCombo = nullptr;
    std::array<QPushButton*, 4> m_styleButtons{};  // bold, italic, underline, strike
    QPushButton* m_linkButton = nullptr;
    QPushButton* m_imageButton = nullptr;
    QPushButton* m_gradientButton = nullptr;
    QPushButton* m_plainButton = nullptr;
    QPushButton* m_sourceButton = nullptr;
    QLabel* m_count = nullptr;
    QPushButton* m_copyButton = nullptr;
    QComboBox* m_historyCombo = nullptr;
    QProgressBar* m_progress = nullptr;

    std::vector<HistoryEntry> m_history;  // newest first
    QString m_lastKeptForm;  // the post as last copied or opened from the history
    tags::Board m_sourceBoard;  // the board the source view's markup is written for
    int m_tagsKeptAsText = 0;  // in the last paste or source read
    QString m_notice;  // a refused paste, said until the next change
    QString m_keepingFault;
    std::optional<QByteArray> m_pendingKept;  // restored before the controls were built
    QElapsedTimer m_insertClock;  // since the insertion under way began
    QByteArray m_keptMeanwhile;   // what keptPost() gives while a post goes in
};
