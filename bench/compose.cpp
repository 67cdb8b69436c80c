// The post page's figures: a key press in a post of 20,000 and of 60,000 characters (a forum's
// limit) with mixed formats and the preview open, to its count and markup brought up to date
// (median of 100; the preview shows a post this long once the typing pauses), with how many
// times the markup was written a key; and a paste of a
// BBCode post of 20,000 and of 10,000 characters, read as the board reads it and shown
// formatted (a linear cost takes about twice as long for twice the post), with the pastes of
// 1 MB and of 10 MB of BBCode besides, and the longest the window kept its user waiting during
// the 10 MB.

#include "figuresupport.h"

#include "forms/mainwindow.h"
#include "forms/post/composepage.h"
#include "settings/boardlist.h"
#include "tags/postwriter.h"
#include "mixedpost.h"

#include <QAction>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QTextEdit>

#include <map>

namespace {

constexpr int kBBCodeBoard = 2;  // the built-in BBCode board with sizes in percent

// Until all of it is in: a long post goes in a slice at a time.
void paste(forms::ComposePage* page, QTextEdit* edit, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    edit->selectAll();
    edit->paste();
    while (page->inserting())
        QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char* argv[])
{
    bench::FigureWindow window(argc, argv);
    forms::MainWindow& form = window.form();
    form.boardList().setCurrentIndex(kBBCodeBoard);
    window.find<QAction>("ShowComposePage")->trigger();
    bench::settle();
    auto* page = window.find<forms::ComposePage>("ComposePage");
    auto* edit = window.find<QTextEdit>("ComposeEdit");
    auto* count = window.find<QLabel>("ComposeCount");
    edit->setFocus();

    const tags::Board board = form.boardList().current();
    const auto bbcode = [&board](int characters) {
        return QString::fromStdString(tags::writeComposedPost(bench::mixedPost(characters), board).text);
    };

    const std::map<int, QString> posts{{10'000, bbcode(10'000)}, {20'000, bbcode(20'000)}};
    std::map<int, std::vector<double>> pastes;
    for (int round = 0; round < 5; ++round)
        for (const auto& [characters, text] : posts)
            pastes[characters].push_back(bench::millisecondsOf([&] { paste(page, edit, text); }));
    QString large;
    while (large.size() < 1'000'000)
        large += posts.at(20'000) + QLatin1Char('\n');
    const double pasteLarge = bench::millisecondsOf([&] { paste(page, edit, large); });

    // Keys in the middle of the post, with the preview open. Each picture of the post is one
    // writing of its markup.
    window.find<QAction>("ShowPreview")->trigger();
    int pictures = 0;
    QObject::connect(page, &forms::ComposePage::postChanged, page, [&pictures] { ++pictures; });
    const auto keysIn = [&](const QString& post, std::vector<double>& keys) {
        paste(page, edit, post);
        QTextCursor middle = edit->textCursor();
        middle.setPosition(edit->document()->characterCount() / 2);
        edit->setTextCursor(middle);
        bench::settle();
        const QString before = count->text();
        for (int key = 0; key < 100; ++key) {
            keys.push_back(bench::millisecondsOf([&] {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
                QApplication::sendEvent(edit, &press);
                QApplication::sendEvent(edit, &release);
            }));
        }
        return count->text() != before;
    };
    std::vector<double> keys, keys60000;
    if (!keysIn(posts.at(20'000), keys))
        return 4;  // the count did not follow the keys
    pictures = 0;
    if (!keysIn(bbcode(60'000), keys60000))
        return 4;
    const double writesPerKey = (pictures - 1) / 100.0;  // the paste's own picture is not a key's
    window.find<QAction>("ShowPreview")->trigger();

    // Last, since the document keeps what the paste replaced for its undo.
    QString huge;
    while (huge.size() < 10'000'000)
        huge += large;
    const QString beforeHuge = count->text();
    bench::StallMeter stalls;
    stalls.start();
    const double pasteHuge = bench::millisecondsOf([&] { paste(page, edit, huge); });
    stalls.stop();
    if (count->text() == beforeHuge)
        return 5;  // the count did not follow the paste

    bench::report("key_in_20000_ms", bench::median(keys));
    bench::report("key_in_60000_ms", bench::median(keys60000));
    bench::report("markup_writes_per_key", writesPerKey);
    for (const auto& [characters, ms] : pastes)
        bench::report(("paste_" + std::to_string(characters) + "_ms").c_str(), bench::median(ms));
    bench::report("paste_1mb_ms", pasteLarge);
    bench::report("paste_10mb_ms", pasteHuge);
    bench::report("paste_10mb_stall_ms", stalls.longestStall());
    return 0;
}
