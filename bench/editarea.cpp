// The edit area figure: 10 MB pasted into the edit area through the Edit menu and, once it is
// in, exported through the File menu, while a timer that should tick every 5 ms records the longest wait
// between two of its ticks: the longest time the window did not answer.

#include "figuresupport.h"

#include "forms/mainwindow.h"
#include "widgets/textarea.h"

#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTimer>

#include <algorithm>

namespace {

struct Round {
    double longestStall = 0;
    double paste = 0;
    double exportTime = 0;
};

}  // namespace

int main(int argc, char* argv[])
{
    bench::FigureWindow window(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    window.find<QAction>("N6")->trigger();
    auto* memo = window.find<widgets::TextArea>("Memo1");
    memo->setFocus(Qt::MouseFocusReason);
    bench::settle();
    if (window.form().focusedFieldNumber() != 17)
        return 4;

    const QString text = bench::mixedText(200'000, 44);
    bench::answerDialogs(bench::scratchDirectory() + "/edit-area.html");
    QAction* paste = window.find<QAction>("Paste1");
    QAction* exportCommand = window.find<QAction>("N7");

    std::vector<Round> rounds;
    for (int i = 0; i < repeats; ++i) {
        memo->setPlainText(QString());
        QGuiApplication::clipboard()->setText(text);
        bench::settle();

        Round round;
        QEventLoop loop;
        bench::StallMeter stalls;
        // The user pastes, and once the paste is all in, exports; the ticker runs from before
        // the one to after the other has left the event loop idle again.
        QElapsedTimer pasteClock;
        QTimer::singleShot(100, &loop, [&] {
            pasteClock.start();
            paste->trigger();
        });
        QObject::connect(memo, &widgets::TextArea::pasteFinished, &loop, [&] {
            round.paste = double(pasteClock.nsecsElapsed()) / 1e6;
            QTimer::singleShot(100, &loop, [&] {
                round.exportTime = bench::millisecondsOf([&] { exportCommand->trigger(); });
                QTimer::singleShot(400, &loop, &QEventLoop::quit);
            });
        });
        QTimer::singleShot(120'000, &loop, &QEventLoop::quit);  // a paste that never ends fails below
        stalls.start();
        loop.exec();
        stalls.stop();
        round.longestStall = stalls.longestStall();
        if (memo->document()->characterCount() != text.size() + 1)
            return 5;
        rounds.push_back(round);
    }

    std::vector<double> stalls, pastes, exports;
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        stalls.push_back(rounds[i].longestStall);
        pastes.push_back(rounds[i].paste);
        exports.push_back(rounds[i].exportTime);
        bench::report(("round_" + std::to_string(i + 1) + "_stall_ms").c_str(), rounds[i].longestStall);
    }
    bench::report("longest_stall_ms", bench::median(stalls));
    bench::report("worst_stall_ms", *std::max_element(stalls.begin(), stalls.end()));
    bench::report("paste_ms", bench::median(pastes));
    bench::report("export_ms", bench::median(exports));
    return 0;
}
