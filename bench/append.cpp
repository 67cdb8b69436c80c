// The append figure: 10,000 and 5,000 appends of a slot tag to the output tag, clicked one
// after another; the time includes the layout and painting the event loop does afterwards.
// A linear cost takes twice as long for twice the appends. The same string built with
// std::string::append shows what the appends cost beyond the join itself.

#include "figuresupport.h"

#include "widgets/textarea.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <map>

int main(int argc, char* argv[])
{
    bench::FigureWindow window(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const std::vector<int> counts = argc > 2 ? std::vector<int>{std::atoi(argv[2])}
                                             : std::vector<int>{5'000, 10'000};

    // Slot 1 as a user makes it: a text, red, size 24, bold and underline.
    bench::answerDialogs(bench::scratchDirectory() + "/unused.html", 0xFF0000);
    window.find<QLineEdit>("MemoEdit1")->setText(QStringLiteral("abc"));
    window.find<QPushButton>("Button1")->click();
    auto* size = window.find<QComboBox>("ComboBox1");
    size->setCurrentIndex(size->findText(QStringLiteral("24")));
    emit size->activated(size->currentIndex());
    window.find<QCheckBox>("CheckBox1")->setChecked(true);
    window.find<QCheckBox>("CheckBox3")->setChecked(true);
    window.find<QPushButton>("Button7")->click();

    auto* output = window.find<QPlainTextEdit>("Edit1");
    const auto outputText = [output] { return widgets::exactText(output); };
    auto* append = window.find<QPushButton>("Button4");
    auto* clear = window.find<QPushButton>("Button6");
    append->click();
    bench::settle();
    const std::string tag = outputText().toStdString();
    bench::report("tag_chars", double(outputText().size()));

    const auto appends = [&](int count) {
        clear->click();
        bench::settle();
        const double ms = bench::millisecondsOf([&] {
            for (int i = 0; i < count; ++i)
                append->click();
            bench::settle();
        });
        if (outputText().size() != qsizetype(count) * qsizetype(QString::fromStdString(tag).size()))
            std::exit(4);
        return ms;
    };
    std::map<int, std::vector<double>> times;
    for (int round = 0; round < repeats; ++round)
        for (int count : counts)
            times[count].push_back(appends(count));
    for (const auto& [count, ms] : times)
        bench::report(("appends_" + std::to_string(count) + "_ms").c_str(), bench::median(ms));

    // One more click on the longest output tag, as the user's next click feels it.
    bench::report("next_click_ms", bench::millisecondsOf([&] {
                      append->click();
                      bench::settle();
                  }));

    for (int count : counts) {
        std::vector<double> plain;
        for (int round = 0; round < 5; ++round) {
            std::string built;
            plain.push_back(bench::millisecondsOf([&] {
                for (int i = 0; i < count; ++i)
                    built.append(tag);
            }));
            if (built.size() != std::size_t(count) * tag.size())
                return 5;
        }
        bench::report(("string_append_" + std::to_string(count) + "_ms").c_str(),
                      bench::median(plain));
    }
    return 0;
}
