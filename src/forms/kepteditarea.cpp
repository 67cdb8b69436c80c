#include "forms/kepteditarea.h"

#include "forms/complexpage.h"
#include "widgets/platform.h"
#include "widgets/textarea.h"

#include <QCoreApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QTimer>

namespace forms {

namespace {

// The text as UTF-8, whole: a paste still going in slices is put in first.
QByteArray keptText(QPlainTextEdit* area)
{
    widgets::finishPaste(area);
    return widgets::exactText(area).toUtf8();
}

}  // namespace

KeptEditArea::KeptEditArea(ComplexPage& page, const QString& folder, QWidget* window)
    : m_page(page), m_window(window),
      m_file(QDir(folder).filePath(QLatin1String(kFileName)))
{
    connect(&m_file, &config::KeptFile::writeFailed, window,
            widgets::guarded(window, [window](const QString& message) { widgets::showMessage(window, message); }));
    // Read with the page, not with the first frame.
    if (m_page.isBuilt())
        restore();
    else
        connect(&m_page, &TagPage::built, this, widgets::guarded(window, [this] { restore(); }),
                Qt::SingleShotConnection);
}

KeptEditArea::~KeptEditArea() = default;

void KeptEditArea::writeNow()
{
    m_file.writeNow();
}

// A file that is not UTF-8 is none this program wrote.
void KeptEditArea::restore()
{
    QPlainTextEdit* area = m_page.editArea();
    const auto restoreText = [area](const QByteArray& bytes) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder(bytes);
        if (decoder.hasError())
            return false;
        area->setPlainText(text);
        return true;
    };
    if (config::keepIn(m_file, restoreText, [area] { return keptText(area); }, area->document(),
               &QTextDocument::contentsChanged))
        return;
    // After the page's build, which may be part of another command.
    const QString message =
        QCoreApplication::translate("forms::KeptEditArea",
                                    "編集エリアの保存ファイル %1 を読めませんでした。\n"
                                    "そのファイルは %2 として残し、編集エリアは空で始めます。")
            .arg(QDir::toNativeSeparators(m_file.path()), QDir::toNativeSeparators(m_file.setAsideAs()));
    QTimer::singleShot(0, m_window, widgets::guarded(m_window, [window = m_window, message] {
                           widgets::showMessage(window, message);
                       }));
}

}  // namespace forms
