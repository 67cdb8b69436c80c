/*
 * Writes non-empty text to the system clipboard and ignores empty text.
 */
#include "forms/tagpage.h"

#include <QClipboard>
#include <QGuiApplication>

namespace forms {

void copyToClipboard(const QString& text)
{
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

}  // namespace forms
