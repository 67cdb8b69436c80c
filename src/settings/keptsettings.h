#pragma once
// What the program keeps between runs: the colour history, the gradient presets, the preview's
// limits and background, the gradient budget and blend, where the windows stood, and the
// export and palette folders.
// They live in the program's own INI file under the XDG configuration folder. Reading never
// fails: a value that is missing, of the wrong type or out of range gives its first-run value
// and the others are kept. A write goes to a new file that then takes the old one's place, so
// a failed write leaves the earlier settings whole. A file that cannot be read is not replaced.

#include "tags/board.h"
#include "tags/colorblend.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <array>
#include <optional>

namespace config {

// The windows whose places are kept.
enum class KeptWindow { Main, Usage, Preview };

// A gradient the user saved under a name.
struct GradientPreset {
    QString name;
    QList<QColor> colors;
    tags::BlendMode blend = tags::BlendMode::Rgb;  // a file from before blend modes: RGB

    friend bool operator==(const GradientPreset&, const GradientPreset&) = default;
};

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
    // A board's limits: a 2ch-type board's SETTING.TXT may say up to 1,000,000 of each, and
    // its line limit is twice the number it gives.
    static constexpr Range kPreviewByteLimit{0, 1'000'000, 2048};
    static constexpr Range kPreviewLineLimit{0, 2'000'000, 32};
    static constexpr Range kGradientBudget{0, 100'000, 2048};
    static constexpr int kColorHistorySize = 16;
    static constexpr int kMostPresets = 100;
    static constexpr int kLongestPresetName = 100;
    static constexpr Range kLargestPercent{100, 1000, 200};
    static constexpr int kMostUserBoards = 100;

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

    // The colours last accepted in the program's colour dialogs, the most recent first, each
    // once, at most kColorHistorySize. Colours are kept without alpha.
    QList<QColor> colorHistory() const { return m_colorHistory; }
    void addToColorHistory(const QColor& color);

    // The user's gradient presets, in the order they were first saved.
    QList<GradientPreset> gradientPresets() const { return m_presets; }
    std::optional<GradientPreset> gradientPreset(const QString& name) const;
    // A name of 1 to kLongestPresetName characters, not blank, without control characters.
    static bool isPresetName(const QString& name);
    // Adds the preset, or replaces the colours of the one with that name in its place. False,
    // and nothing changes, when the name is not a preset name, the colours are fewer than
    // tags::kFewestStops or more than tags::kMostStops, or kMostPresets are kept already.
    // The blend is kept with the colours.
    bool saveGradientPreset(const QString& name, const QList<QColor>& colors,
                            tags::BlendMode blend = tags::BlendMode::Rgb);
    // False when there is no preset of that name.
    bool deleteGradientPreset(const QString& name);

    // The numbers: a value outside its range is brought to the nearest end.
    int previewByteLimit() const { return m_previewByteLimit; }
    void setPreviewByteLimit(int bytes);
    int previewLineLimit() const { return m_previewLineLimit; }
    void setPreviewLineLimit(int lines);
    int gradientBudget() const { return m_gradientBudget; }
    void setGradientBudget(int bytes);

    // The boards: the built-in ones with their kept limits (the first one's are the preview
    // limits above), then the user's. setBoards takes a list that BoardList has checked.
    QList<tags::Board> boards() const;
    void setBoards(const QList<tags::Board>& boards);
    // The name of the board in use; empty when none is kept.
    QString boardInUse() const { return m_boardInUse; }
    void setBoardInUse(const QString& name);

    // How the gradient page mixes its colours.
    tags::BlendMode gradientBlend() const { return m_gradientBlend; }
    void setGradientBlend(tags::BlendMode blend);

    bool previewDark() const { return m_previewDark; }
    void setPreviewDark(bool dark);
    bool previewOpen() const { return m_previewOpen; }
    void setPreviewOpen(bool open);
    // Every control a tab stop, in reading order (the View menu's item); off at first.
    bool fullKeyboardAccess() const { return m_fullKeyboardAccess; }
    void setFullKeyboardAccess(bool on);

    // Where a window stood: the top-left corner of its frame and its size. Nothing when it
    // has not been kept. A new place is written a moment later, since a drag moves a window
    // many times; write() writes it at once.
    std::optional<QRect> windowPlace(KeptWindow window) const;
    void setWindowPlace(KeptWindow window, const QRect& place);

    // The folder of the last export; empty when none is kept.
    QString exportFolder() const { return m_exportFolder; }
    void setExportFolder(const QString& folder);
    // The folder of the last GIMP palette read or written; empty when none is kept.
    QString paletteFolder() const { return m_paletteFolder; }
    void setPaletteFolder(const QString& folder);

    // Writes the file when something has changed since the last write. A failure leaves the
    // earlier file as it was, and the first one of the run is told to the user in a message
    // box; the values stay, and the next change tries again. False when the write failed.
    bool write();

    // The window the failure message belongs to (none: the message stands alone).
    void setMessageParent(QWidget* window) { m_messageParent = window; }

private:
    void read();
    bool writeFile() const;
    void changed();
    template <class T>
    void change(T& value, const T& newValue);

    QString m_filePath;  // empty: kept for this run only
    QList<QColor> m_colorHistory;
    QList<GradientPreset> m_presets;
    int m_previewByteLimit = kPreviewByteLimit.initial;
    int m_previewLineLimit = kPreviewLineLimit.initial;
    int m_gradientBudget = kGradientBudget.initial;
    bool m_previewDark = false;
    bool m_previewOpen = false;
    bool m_fullKeyboardAccess = false;
    std::array<std::optional<QRect>, 3> m_places;
    QString m_exportFolder;
    tags::BlendMode m_gradientBlend = tags::BlendMode::Rgb;
    QString m_paletteFolder;
    QList<tags::Board> m_boards;  // the first one's limits are m_previewByteLimit and ...LineLimit
    QString m_boardInUse;

    bool m_unwritten = false;
    bool m_fileUnreadable = false;  // then it is not replaced either: it may hold what we lack
    bool m_failureTold = false;
    QTimer m_placeTimer;
    QPointer<QWidget> m_messageParent;
};

}  // namespace config
