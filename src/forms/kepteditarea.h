#pragma once
// The complex page's edit area kept between runs: its text in a file of its own beside the
// settings file, written a moment after each change and when the window goes, and put back
// when the page is built at the next start.

#include "settings/keptfile.h"

#include <QByteArray>
#include <QObject>

#include <functional>

class ComplexPage;
class QWidget;

class KeptEditArea final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KeptEditArea)

public:
    // The text goes to folder; messages go over window. The page must outlive this.
    KeptEditArea(ComplexPage& page, const QString& folder, QWidget* window);
    ~KeptEditArea() override;  // writes what is still pending

    void writeNow();

    // What some part of the window keeps in file: restore is given what the file holds (false:
    // not usable, nothing changed), and contents() is written within a second of every
    // `changed` of sender. False when the file was set aside.
    template <class Sender, class Signal>
    static bool keepIn(config::KeptFile& file, const std::function<bool(const QByteArray&)>& restore,
                       std::function<QByteArray()> contents, const Sender* sender, Signal changed)
    {
        file.read(restore);
        QObject::connect(sender, changed, &file,
                         [&file, contents = std::move(contents)] { file.changed(contents); });
        return file.setAsideAs().isEmpty();
    }

    static constexpr const char* kFileName = "quorrel-editarea.txt";

private:
    void restore();

    ComplexPage& m_page;
    QWidget* m_window;
    config::KeptFile m_file;
};
