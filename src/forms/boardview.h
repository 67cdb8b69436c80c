#pragma once
// A read-only view of a post as its board shows it.

#include <QList>
#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>

namespace forms {

// Takes nothing from outside: every resource that it or its document is asked for is refused
// (and recorded), it never changes its source, and the posts it shows hold no anchors to follow.
class BoardView final : public QTextBrowser {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BoardView)

public:
    explicit BoardView(QWidget* parent = nullptr);

    // Shows the HTML in a new document, keeping the scroll position.
    void showHtml(const QString& html);

    // Refuses: returns no data, whatever the type and address.
    QVariant loadResource(int type, const QUrl& name) override;
    // Every resource asked for so far, in order; each was refused.
    const QList<QUrl>& refusedResources() const { return m_refused; }

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

private:
    QList<QUrl> m_refused;
};

}  // namespace forms
