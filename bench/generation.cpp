// The generation figure: the complex tag made from a copy order of 10,000 and of 5,000
// entries by the generate button, against the same string built with std::string::append.

#include "figuresupport.h"

#include "widgets/buttons.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <map>

int main(int argc, char* argv[])
{
    bench::FigureWindow window(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    window.find<QAction>("N6")->trigger();
    bench::settle();

    // Six fields, each with a text; all get red, size 18 and bold, as the user sets them
    // with all boxes checked.
    const char* const texts[] = {"A", "あ", "B", "い", "掲", "示板"};
    for (int n = 1; n <= 6; ++n) {
        window.find<QLineEdit>(("moji" + std::to_string(n)).c_str())
            ->setText(QString::fromUtf8(texts[n - 1]));
        window.find<QCheckBox>(("Box" + std::to_string(n)).c_str())->setChecked(true);
    }
    window.find<QSlider>("TrackBar1")->setValue(255);
    auto* size = window.find<QComboBox>("ComboBox5");
    size->setCurrentIndex(size->findText(QStringLiteral("18")));
    emit size->activated(size->currentIndex());
    window.find<QCheckBox>("CheckBox19")->setChecked(true);
    window.find<QPushButton>("Button10")->click();
    window.find<QPushButton>("CheckStart")->click();  // copy-order entry on
    bench::settle();

    // The order is made as the user makes it: a checked box's mouse-up in copy-order mode adds
    // it. The order's view shows the boxes' names, so each entry lays out a longer line.
    const auto makeOrder = [&window](int entries) {
        auto* start = window.find<QPushButton>("CheckStart");
        start->click();  // the order cleared, copy-order entry off
        start->click();  // and on again
        for (int i = 0; i < entries; ++i) {
            auto* box = window.find<widgets::CheckBox>(("Box" + std::to_string(i % 6 + 1)).c_str());
            box->setChecked(true);
            emit box->mouseUp(Qt::LeftButton);
        }
    };
    auto* generate = window.find<QPushButton>("Button11");
    // The tag goes to the clipboard, as the user gets it.
    const auto result = [] { return QGuiApplication::clipboard()->text(); };

    // Each field's font tag, as one generation makes it.
    makeOrder(6);
    generate->click();
    const QString six = result();
    if (six.count(QStringLiteral("<font ")) != 6)
        return 4;

    // The six font tags, and the complex tag an order of that many entries must give.
    std::vector<std::string> fontTags;
    for (qsizetype from = 0; from < six.size();) {
        const qsizetype end = six.indexOf(QStringLiteral("</font>"), from) + 7;
        fontTags.push_back(six.mid(from, end - from).toStdString());
        from = end;
    }
    const auto join = [&fontTags](int entries) {
        std::string built;
        for (int i = 0; i < entries; ++i)
            built.append(fontTags[std::size_t(i % 6)]);
        return built;
    };

    std::map<int, std::vector<double>> times;
    for (int round = 0; round < repeats; ++round)
        for (int entries : {5'000, 10'000}) {
            makeOrder(entries);  // the clicks that make the order are not timed
            bench::settle();
            // Making an order takes far longer than generating from it, so each order is
            // generated from several times: enough samples for a steady median. The first two
            // generations from a new order grow the heap (the clipboard holds the last tag
            // while the next is built) and their time is mostly the system's first touch of
            // those pages, which comes and goes from run to run; they are not counted.
            for (int click = 0; click < 7; ++click) {
                const double ms = bench::millisecondsOf([&] {
                    generate->click();
                    bench::settle();
                });
                if (click >= 2)
                    times[entries].push_back(ms);
                if (result().toStdString() != join(entries))
                    return 5;
            }
        }
    for (const auto& [entries, ms] : times)
        bench::report(("entries_" + std::to_string(entries) + "_ms").c_str(), bench::median(ms));
    bench::report("tag_chars_10000", double(join(10'000).size()));

    for (int entries : {5'000, 10'000}) {
        std::vector<double> plain;
        for (int round = 0; round < 5; ++round) {
            std::string built;
            plain.push_back(bench::millisecondsOf([&] { built = join(entries); }));
            if (built.empty())
                return 6;
        }
        bench::report(("string_append_" + std::to_string(entries) + "_ms").c_str(),
                      bench::median(plain));
    }
    return 0;
}
