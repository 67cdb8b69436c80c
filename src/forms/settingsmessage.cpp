#include "forms/settingsmessage.h"

#include "settings/boardlist.h"
#include "settings/keptsettings.h"
#include "widgets/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace forms {

void tellFirstFailedWrite(QWidget* window, config::KeptSettings& settings)
{
    // Single shot: the connection is gone before the message box runs events that may write
    // again.
    QObject::connect(
        &settings, &config::KeptSettings::writeFailed, window,
        widgets::guarded(window,
                         [window](const QString& filePath) {
                             widgets::showMessage(
                                 window, QCoreApplication::translate(
                                             "KeptSettings",
                                             "設定をファイル %1 に保存できません。\n"
                                             "今回の変更は次の起動に引き継がれないことがあります。")
                                             .arg(QDir::toNativeSeparators(filePath)));
                         }),
        Qt::SingleShotConnection);
}

void tellBoardsOfUnknownKind(QWidget* window, const config::BoardList& boards)
{
    const QStringList names = boards.boardsOfUnknownKind();
    if (names.isEmpty())
        return;
    const QString message =
        QCoreApplication::translate("KeptSettings",
                                    "次の掲示板は、このプログラムの知らないタグの形式で保存されていました。\n"
                                    "「%1」の形式で書きます。ほかの設定はそのままです。\n\n%2")
            .arg(config::shownBoardName(tags::builtInBoards()[0].name), names.join(u'\n'));
    // After the window's build, which the message box would otherwise run inside.
    QTimer::singleShot(0, window, widgets::guarded(window, [window, message] {
                           widgets::showMessage(window, message);
                       }));
}

}  // namespace forms
