// The floor of the start-up and memory figures: the bare Qt program that any window of this
// size costs. A main window as large as Form1, in the same fonts, with a menu bar and a
// three-page tab widget, and nothing else; it ends after its first frame, as the benchmark
// build of the program does.

#include "firstframe.h"

#include "widgets/platform.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(widgets::kApplicationTitle));
    widgets::installFontSubstitutions();

    QMainWindow window;
    window.setWindowTitle(QString::fromUtf8(widgets::kApplicationTitle));
    window.setFont(widgets::designFont(widgets::kPGothic, 12));
    for (const char* menu : {"ファイル(&F)", "編集(&E)", "リセット(&R)", "ページ移動(&M)", "ヘルプ(&H)"})
        window.menuBar()->addMenu(QString::fromUtf8(menu));

    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    auto* pages = new QTabWidget(client);
    pages->setFont(widgets::designFont(widgets::kUIGothic, 12));
    pages->setGeometry(0, 0, 665, 488);
    for (const char* caption : {" 文字列タグ ", " リンクタグ ", " 複雑なタグ "})
        pages->addTab(new QWidget, QString::fromUtf8(caption));
    window.setFixedSize(pages->width(), pages->height() + window.menuBar()->sizeHint().height());

    window.show();
    bench::quitAfterFirstFrame(&window);
    return QApplication::exec();
}
