#pragma once
// What the program keeps between runs: the colour history, the gradient presets, the boards,
// the gradient budget and blend, the preview's page colour, where the windows stood, and the
// export and palette folders.
// They live in the program's own INI file under the XDG configuration folder. Reading never
// fails: a value that is missing, of the wrong type or out of range gives its first-run value
// and the others are kept. A change is written a moment later, together with the others of
// that moment: at most one write a second, and the last one as the settings go. A write goes
// to a new file that then takes the old one's place, so a failed write leaves the earlier
// settings whole. A file that cannot be read is not replaced.

#include "settings/boardlist.h"
#include "settings/colorhistory.h"
#include "settings/gradientpresets.h"
#include "settings/writeschedule.h"
#include "tags/colorblend.h"

#include <QByteArray>
#include <QObject>
#include <QRect>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>
#include <variant>

namespace config {

// The windows whose places are kept.
enum class KeptWindow { Main, Usage, Preview };

// Where a window stood: what QWidget::saveGeometry gives, or, in files of earlier versions,
// the top-left corner of its frame and its size.
using WindowPlace = std::variant<QByteArray, QRect>;

class KeptSettings final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KeptSettings)

public:
    // A kept number: the values it may take and its value on a first run.
    struct Range {
        int lowest;
        int highest;
        int initial;
    };
    static constexpr Range kGradientBudget{0, 100'000, 2048};

    // Settings kept for this run only: nothing is read or written.
    KeptSettings();
    // Reads the file; a missing or unusable one gives the first-run values. Changes are written
    // back to it.
    explicit KeptSettings(const QString& filePath);
    // Writes what is still unwritten; a failure is not reported any more.
    ~KeptSettings() override;

    // The program's settings file: <XDG configuration folder>/mirsa/quorrel.ini.
    static QString programFilePath();
    // Points Qt's own user-scope settings (the colour dialog's custom colours, the file
    // dialog's history) into the program's folder, away from the QtProject file that every Qt
    // program shares. Call it before any dialog exists.
    static void keepQtSettingsInProgramFolder();

    QString filePath() const { return m_filePath; }

    // The kept lists, each the owner of its own rules.
    ColorHistory& colorHistory() { return m_colorHistory; }
    const ColorHistory& colorHistory() const { return m_colorHistory; }
    GradientPresets& gradientPresets() { return m_presets; }
    const GradientPresets& gradientPresets() const { return m_presets; }
    BoardList& boardList() { return m_boards; }
    const BoardList& boardList() const { return m_boards; }

    // A value outside kGradientBudget is brought to the nearest end.
    int gradientBudget() const;
    void setGradientBudget(int bytes);
    // How the gradient page mixes its colours.
    tags::BlendMode gradientBlend() const;
    void setGradientBlend(tags::BlendMode blend);

    bool previewDark() const;
    void setPreviewDark(bool dark);
    bool previewOpen() const;
    void setPreviewOpen(bool open);
    // Every control a tab stop, in reading order (the View menu's item); off at first.
    bool fullKeyboardAccess() const;
    void setFullKeyboardAccess(bool on);

    // Nothing when the window's place has not been kept.
    std::optional<WindowPlace> windowPlace(KeptWindow window) const;
    void setWindowPlace(KeptWindow window, const QByteArray& geometry);

    // The folder of the last export; empty when none is kept.
    QString exportFolder() const;
    void setExportFolder(const QString& folder);
    // The folder of the last GIMP palette read or written; empty when none is kept.
    QString paletteFolder() const;
    void setPaletteFolder(const QString& folder);

    // Writes the file now when something has changed since the last write. A failure leaves
    // the earlier file as it was and is told by writeFailed; the values stay, and the next
    // change tries again. False when the write failed.
    bool write();

signals:
    // A write of the file failed (each time one does).
    void writeFailed(const QString& filePath);

private:
    // The values of the table in keptsettings.cpp, in its order.
    enum Value : std::size_t {
        GradientBudget,
        GradientBlend,
        PaletteFolder,
        PreviewDark,
        PreviewOpen,
        FullKeyboardAccess,
        ExportFolder,
        MainPlace,
        UsagePlace,
        PreviewPlace,
        kValueCount
    };

    struct Entry;
    static const Entry kEntries[];

    void read();
    bool writeFile() const;
    void change(Value value, const QVariant& newValue);
    void changed();

    QString m_filePath;  // empty: kept for this run only
    std::array<QVariant, kValueCount> m_values;
    ColorHistory m_colorHistory;
    GradientPresets m_presets;
    BoardList m_boards;

    bool m_unwritten = false;
    bool m_fileUnreadable = false;  // then it is not replaced either: it may hold what we lack
    WriteSchedule m_schedule;
};

}  // namespace config
