#pragma once
// What every page of the main window has: its reset, and the tag pieces it builds with.

#include <QWidget>

class QLabel;

namespace forms {

// The hidden labels that hold the pieces every font tag is built from.
struct TagConstants {
    const QLabel* fontStart = nullptr;  // "<font "
    const QLabel* fontEnd = nullptr;    // "</font>"
    const QLabel* lineBreak = nullptr;  // "<br>"
};

}  // namespace forms

// A page of the main window's page control. Each page owns its controls, its handlers, its
// state and the hidden working fields that serve it.
class TagPage : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TagPage)

public:
    using QWidget::QWidget;

    // The Reset menu's command, for the page in front.
    virtual void reset() = 0;

signals:
    // The page has put a tag on the clipboard.
    void copiedToClipboard(const QString& text);
};
