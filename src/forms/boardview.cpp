#include "forms/boardview.h"

#include <QScrollBar>
#include <QTextDocument>

namespace forms {

namespace {

// The view's document asks its view for every resource, and nothing else: a QTextDocument
// left to itself would read a local file or a data: address that its view refused.
class RefusingDocument final : public QTextDocument {
public:
    explicit RefusingDocument(BoardView* view) : QTextDocument(view), m_view(view) {}

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        return m_view->loadResource(type, name);
    }

private:
    BoardView* m_view;
};

}  // namespace

BoardView::BoardView(QWidget* parent)
    : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setUndoRedoEnabled(false);
    // Selectable for copying; there are no links to reach.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setDocument(new RefusingDocument(this));
}

void BoardView::showHtml(const QString& html)
{
    const int top = verticalScrollBar()->value();
    const int left = horizontalScrollBar()->value();
    // Filled before the view sees it, the document is laid out once instead of after every
    // piece the HTML adds.
    auto* next = new RefusingDocument(this);
    next->setUndoRedoEnabled(false);
    next->setDefaultFont(font());
    next->setHtml(html);
    QTextDocument* previous = document();
    setDocument(next);
    if (previous->parent() == this)
        delete previous;
    verticalScrollBar()->setValue(top);
    horizontalScrollBar()->setValue(left);
}

QVariant BoardView::loadResource(int, const QUrl& name)
{
    m_refused.append(name);
    return {};
}

void BoardView::doSetSource(const QUrl& name, QTextDocument::ResourceType)
{
    m_refused.append(name);  // the view never goes anywhere
}

}  // namespace forms
