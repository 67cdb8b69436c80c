#pragma once
// A file of its own for what the user typed, beside the kept settings file.

#include "settings/writeschedule.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace config {

class KeptSettings;

// Written within a second of the last change and when the program ends, atomically, so that a
// program ended or killed a second after a change loses nothing, and a failed write leaves the
// earlier file whole.
class KeptFile final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KeptFile)

public:
    explicit KeptFile(const QString& path, QObject* parent = nullptr);
    ~KeptFile() override;  // writes what is still pending; a failure is not reported any more

    // The file's bytes when it exists and usable(bytes) says they can be used; nothing when it
    // does not exist. When it exists but is not usable, it is set aside under another name
    // (never overwritten, never deleted): setAsideAs() then names that file. A file that can
    // be neither used nor set aside is never replaced either: every write fails.
    std::optional<QByteArray> read(const std::function<bool(const QByteArray&)>& usable);
    QString path() const { return m_path; }
    QString setAsideAs() const { return m_setAsideAs; }

    // Something changed: contents() is asked for the bytes when the write happens (within a
    // second; many changes in that second make one write).
    void changed(std::function<QByteArray()> contents);
    // What is pending, now; true when nothing is pending afterwards. A failed write keeps it
    // pending until the next change or the next call.
    bool writeNow();

    // Far more than anything typed: a larger file is not read.
    static constexpr qint64 kLargestFile = 512 * 1024 * 1024;

signals:
    // Once per run of failures; the message names the file.
    void writeFailed(const QString& message);
    void written();

private:
    void setAside();

    QString m_path;
    QString m_setAsideAs;
    std::function<QByteArray()> m_pending;  // empty when nothing is
    bool m_failing = false;    // the last write failed
    bool m_mayReplace = true;  // false for a file that could be neither read nor set aside
    WriteSchedule m_schedule;
};

// What a part of the program keeps in file: restore is given what the file holds (false: not
// usable, nothing changed), and contents() is written within a second of every `changed` of
// sender. False when the file was set aside.
template <class Sender, class Signal>
bool keepIn(KeptFile& file, const std::function<bool(const QByteArray&)>& restore,
            std::function<QByteArray()> contents, const Sender* sender, Signal changed)
{
    file.read(restore);
    QObject::connect(sender, changed, &file,
                     [&file, contents = std::move(contents)] { file.changed(contents); });
    return file.setAsideAs().isEmpty();
}

// The folder of the kept settings file, where the kept files live; empty when there is none.
QString keptFilesFolder();
// The folder of the settings file, where its kept files live; empty for settings kept for
// the run only.
QString keptFilesFolder(const KeptSettings& settings);

}  // namespace config
