#pragma once
// The post page: the whole post, shown as it will look and styled in any part, written for the
// board in use with the least markup and counted as that board counts it; its markup in a
// source view in its place on demand. The page holds the controls and their state; the editor
// (postedit.h), the formatting commands (postformatting.h), the history (posthistory.h) and
// the picture of the post that the count, the preview and the kept post show (postpicture.h)
// are parts of their own.

#include "forms/colorchoice.h"
#include "forms/post/postedit.h"
#include "forms/post/posthistory.h"
#include "forms/post/postpicture.h"
#include "forms/post/postsource.h"
#include "forms/tagpage.h"
#include "tags/gradient.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace forms {

class ComposePage final : public TagPage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ComposePage)

public:
    // Colours are chosen through chooseColor; copy puts the post on the clipboard.
    explicit ComposePage(ColorChooser chooseColor, ClipboardWriter copy = copyToClipboard,
                         QWidget* parent = nullptr);

    // The gradient command's settings (stops, blend, blank-skipping, run length, styles).
    void setGradient(const tags::GradientInput& settings) { m_gradient = settings; }

    // Empties the post as an edit of the document: undo brings it back.
    void reset() override;

    // A long post (a paste, the source view read back, a history entry) goes into the editor a
    // slice at a time, its progress shown once it has taken a second. Every command, and post()
    // and markup(), first puts the rest of it in.
    bool inserting() const;
    void finishInsert();

    // The picture of the post as it stands: the post (read from the source view while it is
    // shown), its markup for the board in use and its figures.
    PostPicturePtr picture() const;
    tags::ComposedPost post() const { return picture()->post; }
    QString markup() const { return picture()->markup; }

    // The post and the view it is in (visual or source), as bytes to keep; and back. restoreKept
    // returns false (and changes nothing) when the bytes are not a kept post this program wrote.
    // While a post goes in, the post kept is the one before a paste, or the one going in in
    // place of all: never half of one.
    QByteArray keptPost() const;
    bool restoreKept(const QByteArray& kept);
    // The history of copied posts, as bytes to keep; and back (false: not readable, nothing changed).
    QByteArray keptHistory() const { return m_history.kept(); }
    bool restoreHistory(const QByteArray& kept);
    // Shown in ComposeCount (once, until the next successful write) when a kept file cannot be written.
    void showKeepingFault(const QString& message);

signals:
    // A new picture of the post: the post, its view, the source text or the board changed.
    void postChanged(const forms::PostPicturePtr& picture);
    void keptHistoryChanged();

protected:
    void build() override;
    void boardChanged() override;
    void showBoardSizes();
    int sizeItemOf(const std::optional<tags::SizeValue>& size) const;
    // A size as a size item's data, and back: its unit and number, -1 for the normal size.
    static QVariant itemOfSize(const std::optional<tags::SizeValue>& size);
    static std::optional<tags::SizeValue> sizeOfItem(const QVariant& item);

private:
    // Runs a formatting command on the editor's cursor and gives the cursor back.
    template <class Command>
    void format(Command command);
    void chooseColor();
    void quote();
    void makeLink();
    void insertImage();
    void colourAsGradient();
    void showSource(bool source);
    void copyPost();
    void openHistoryEntry(int index);
    void showHistory();
    void showCaretFormat();
    void postEdited();
    void updatePicture();
    void showCount();

    // Puts the post in place of the editor's contents as one edit, in the view shown.
    void replacePost(const tags::ComposedPost& post);
    void insertFinished();

    ColorChooser m_chooseColor;
    tags::GradientInput m_gradient;
    PostEdit* m_edit = nullptr;
    QPlainTextEdit* m_source = nullptr;
    QPushButton* m_colorButton = nullptr;
    QComboBox* m_sizeCombo = nullptr;
    std::array<QPushButton*, 4> m_styleButtons{};  // in the order of TextStyle
    QPushButton* m_linkButton = nullptr;
    QPushButton* m_imageButton = nullptr;
    QPushButton* m_gradientButton = nullptr;
    QPushButton* m_quoteButton = nullptr;
    QPushButton* m_codeButton = nullptr;
    std::array<QPushButton*, 2> m_listButtons{};  // in the order of tags::ListKind
    QComboBox* m_alignCombo = nullptr;              // in the order of tags::Alignment
    QPushButton* m_ruleButton = nullptr;
    QPushButton* m_plainButton = nullptr;
    QPushButton* m_sourceButton = nullptr;
    QLabel* m_count = nullptr;
    QPushButton* m_copyButton = nullptr;
    QComboBox* m_historyCombo = nullptr;

    PostHistory m_history;
    PostPicturePtr m_picture;
    std::optional<PostSource> m_postSource;
    bool m_sourceShown = false;  // the post is its source text, not the editor's document
    int m_tagsKeptAsText = 0;  // in the last paste or source read
    QString m_notice;  // a refused paste, said until the next change
    QString m_keepingFault;
    std::optional<QByteArray> m_pendingKept;  // restored before the controls were built
    std::optional<QByteArray> m_keptMeanwhile;  // the post going in in place of all, while it goes in
};

}  // namespace forms
