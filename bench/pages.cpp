// The page-switch figure: how long the user waits when switching to each page for the first
// time, from the tab's change to the page painted, in a freshly started program.

#include "figuresupport.h"

#include <QTabWidget>

#include <algorithm>
#include <string>

int main(int argc, char* argv[])
{
    bench::FigureWindow window(argc, argv);
    auto* pages = window.find<QTabWidget>("PageControl1");
    double slowest = 0;
    // The first page is the one shown at start-up; each of the others is shown here once,
    // then the first again.
    for (int page = 1; page <= pages->count(); ++page) {
        const int index = page % pages->count();
        const double ms = bench::millisecondsOf([&] {
            pages->setCurrentIndex(index);
            pages->window()->repaint();  // painted now, as the switch's frame
            bench::settle();
        });
        bench::report(("page_" + std::to_string(index) + "_ms").c_str(), ms);
        slowest = std::max(slowest, ms);
    }
    bench::report("slowest_first_switch_ms", slowest);
    return 0;
}
