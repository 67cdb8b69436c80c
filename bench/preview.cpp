// The preview figure: the time from a key press in a 4 KB edit area (tags, Japanese, emoji) to
// the end of the preview window's repaint that shows it, median of 100 presses. The preview
// window is not yet opened from the main window's menu, so this program sets them up as the
// main window will: an edit area (widgets::TextArea) and a PreviewWindow that follows it, both
// shown. It also records the longest wait of a 5 ms timer while 10 MB is pasted into the
// followed edit area and the preview reads it, against the same paste with the preview hidden,
// and how long after the paste the preview shows it.

#include "figuresupport.h"

#include "forms/previewwindow.h"
#include "widgets/platform.h"
#include "widgets/textarea.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace {

// About 4 KB of UTF-8 as a post collected in the edit area looks: font tags around Japanese
// text, line breaks, and an emoji on every line.
QString fourKilobytePost()
{
    QString text = bench::mixedText(80, 48);
    text.replace(QStringLiteral("</font>"), QStringLiteral(" 😀</font>"));
    while (text.toUtf8().size() > 4096)
        text.truncate(text.lastIndexOf(QLatin1Char('\n')));
    return text;
}

// Notes when the watched widget is painted.
class PaintWatch final : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Milliseconds from a key press in the area to the end of the turn of the event loop in which
// the preview's view was painted; a negative value when no repaint came within a second.
double keyToRepaint(widgets::TextArea& area, PaintWatch& watch, QChar key)
{
    bench::settle();
    watch.painted = false;
    const auto start = std::chrono::steady_clock::now();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(key));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QString(key));
    QCoreApplication::sendEvent(&area, &press);
    QCoreApplication::sendEvent(&area, &release);
    while (!watch.painted) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(1))
            return -1;
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

struct PasteRound {
    double longestStall = -1;  // ms; negative: the paste did not go in
    double shownAfter = -1;    // ms from the paste's end to the preview telling all of it
};

// Pastes text into the empty area while a timer that should tick every 5 ms records the
// longest wait between two of its ticks. With the preview shown, the ticker runs on until the
// preview's counter tells the whole text; without, for as long again.
PasteRound pasteLarge(widgets::TextArea& area, forms::PreviewWindow& preview, const QString& text)
{
    area.setPlainText(QString());
    QGuiApplication::clipboard()->setText(text);
    bench::settle();
    PasteRound round;
    QEventLoop loop;
    bench::StallMeter stalls;
    QTimer::singleShot(100, &loop, [&] { area.paste(); });
    auto* counter = preview.findChild<QLabel*>(QStringLiteral("PreviewEditAreaCount"));
    const qsizetype characters = text.toUcs4().size();
    const QString whole = QStringLiteral("%1 文字 / ").arg(characters);
    qint64 pasted = 0;
    QTimer watchCounter;
    QObject::connect(&area, &widgets::TextArea::pasteFinished, &loop, [&] {
        pasted = stalls.elapsedNs();
        if (preview.isVisible())
            watchCounter.start(1);
        else
            QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    });
    QObject::connect(&watchCounter, &QTimer::timeout, &loop, [&] {
        if (!counter->text().startsWith(whole))
            return;
        round.shownAfter = double(stalls.elapsedNs() - pasted) / 1e6;
        watchCounter.stop();
        QTimer::singleShot(200, &loop, &QEventLoop::quit);
    });
    QTimer::singleShot(120'000, &loop, &QEventLoop::quit);  // a paste that never ends fails
    stalls.start();
    loop.exec();
    stalls.stop();
    if (area.document()->characterCount() == text.size() + 1)
        round.longestStall = stalls.longestStall();
    return round;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(widgets::kApplicationTitle));
    widgets::installFontSubstitutions();
    const int presses = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;

    widgets::TextArea area;
    area.setObjectName(QStringLiteral("Memo1"));
    area.setFont(widgets::designFont(widgets::kPGothic, 12));
    area.resize(440, 300);
    area.move(0, 0);
    area.show();
    forms::PreviewWindow preview;
    preview.watchEditArea(&area);
    preview.placeBeside(&area);
    preview.show();
    area.activateWindow();
    area.setFocus();
    auto* view = preview.findChild<QWidget*>(QStringLiteral("PreviewEditArea"));
    if (!view)
        return 3;
    PaintWatch watch;
    qobject_cast<QAbstractScrollArea*>(view)->viewport()->installEventFilter(&watch);

    const QString post = fourKilobytePost();
    area.setPlainText(post);
    // Typing at the start of a line in the middle of the post.
    QTextCursor middle(area.document());
    middle.setPosition(int(post.indexOf(QLatin1Char('\n'), post.size() / 2) + 1));
    area.setTextCursor(middle);
    for (int i = 0; i < 5; ++i)
        bench::settle();
    bench::report("text_bytes", double(post.toUtf8().size()));

    std::vector<double> times;
    for (int i = 0; i < presses; ++i) {
        const double ms = keyToRepaint(area, watch, QLatin1Char('a' + i % 26));
        if (ms < 0)
            return 4;  // the preview did not show the key
        times.push_back(ms);
    }
    bench::report("key_to_paint_ms", bench::median(times));
    bench::report("key_to_paint_max_ms", *std::max_element(times.begin(), times.end()));

    // 10 MB pasted into the followed edit area, an emoji on every line: the window must keep
    // answering. Without the preview first, as the floor of the same paste.
    QString large = bench::mixedText(200'000, 44);
    large.replace(QStringLiteral("</font>"), QStringLiteral(" 😀</font>"));
    preview.hide();
    const PasteRound alone = pasteLarge(area, preview, large);
    preview.show();
    const PasteRound followed = pasteLarge(area, preview, large);
    if (alone.longestStall < 0 || followed.longestStall < 0 || followed.shownAfter < 0)
        return 5;
    bench::report("paste_stall_without_preview_ms", alone.longestStall);
    bench::report("paste_stall_ms", followed.longestStall);
    bench::report("shown_after_paste_ms", followed.shownAfter);
    // The update of the whole 10 MB at once, as updateNow() makes it for a caller that needs
    // the exact figures without waiting.
    area.insertPlainText(QStringLiteral("x"));
    bench::report("update_10mb_ms", bench::millisecondsOf([&] { preview.updateNow(); }));
    return 0;
}
