// The kept-settings reader on any file: whatever a file holds, the values read from it, written
// back and read again are the same values.

#include "fuzzcheck.h"
#include "settings/keptsettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

using config::KeptSettings;
using config::KeptWindow;

bool sameValues(const KeptSettings& a, const KeptSettings& b)
{
    for (const KeptWindow window : {KeptWindow::Main, KeptWindow::Usage, KeptWindow::Preview})
        if (a.windowPlace(window) != b.windowPlace(window))
            return false;
    return a.colorHistory().colors() == b.colorHistory().colors() &&
           a.gradientPresets().all() == b.gradientPresets().all() &&
           a.boardList().boards() == b.boardList().boards() &&
           a.boardList().currentIndex() == b.boardList().currentIndex() &&
           a.gradientBudget() == b.gradientBudget() && a.gradientBlend() == b.gradientBlend() &&
           a.previewDark() == b.previewDark() && a.previewOpen() == b.previewOpen() &&
           a.fullKeyboardAccess() == b.fullKeyboardAccess() &&
           a.exportFolder() == b.exportFolder() && a.paletteFolder() == b.paletteFolder();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ensureCoreApplication();
    static QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid());
    // A new name for every file: QSettings keeps what it read of a file by its name.
    static int files = 0;
    const QString path = folder.filePath(QStringLiteral("%1.ini").arg(++files));
    const QString copyPath = folder.filePath(QStringLiteral("%1.ini").arg(++files));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }
    {
        KeptSettings read(path);
        // A change and its undoing make the program write every value it holds.
        read.setPreviewDark(!read.previewDark());
        read.setPreviewDark(!read.previewDark());
        FUZZ_CHECK(read.write());
        FUZZ_CHECK(QFile::copy(path, copyPath));
        const KeptSettings readAgain(copyPath);
        FUZZ_CHECK(sameValues(read, readAgain));
    }
    QFile::remove(path);
    QFile::remove(copyPath);
    return 0;
}
