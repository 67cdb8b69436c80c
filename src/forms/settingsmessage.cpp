#include "forms/settingsmessage.h"

#include "settings/keptsettings.h"
#include "widgets/platform.h"

#include <QCoreApplication>
#include <QDir>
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

}  // namespace forms
