#pragma once
// The post editor's text field: a QTextEdit whose clipboard forms are its owner's. A cut or
// copy puts what the owner makes of the selection on the clipboard; a paste or a drop hands
// the data to the owner, as does Ctrl+Shift+V, which pastes the text as typed.

#include <QTextEdit>

#include <functional>

class QMimeData;

class PostEdit final : public QTextEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PostEdit)

public:
    using MimeWriter = std::function<QMimeData*(const QTextCursor& selection)>;
    using MimeReader = std::function<void(const QMimeData& data, bool asTyped)>;

    explicit PostEdit(QWidget* parent = nullptr);

    void setClipboardForms(MimeWriter write, MimeReader read);
    // Ctrl+Shift+V: the clipboard's text as typed, in the format at the caret.
    void pasteAsTyped();

protected:
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    MimeWriter m_write;
    MimeReader m_read;
};
