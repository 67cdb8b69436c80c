#include "forms/tagpage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QShowEvent>

namespace forms {

void copyToClipboard(const QString& text)
{
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void TagPage::ensureBuilt()
{
    if (m_built)
        return;
    m_built = true;
    build();
    boardChanged();
    // Controls made inside a page already on screen are not shown with it: they are shown here,
    // as the page would have shown them.
    if (isVisible())
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide))
                child->show();
    emit built();
}

// A page shown before it was asked for is built as it comes on screen, before it is painted.
void TagPage::showEvent(QShowEvent* event)
{
    ensureBuilt();
    QWidget::showEvent(event);
}

}  // namespace forms
