#pragma once
// The history of the posts copied from the post page: the last 20, newest first, each with the
// time it was copied, in the kept form (keptpostform.h). No widgets: QtCore and the tag rules.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace forms {

class PostHistory final {
public:
    struct Entry {
        QDateTime time;
        QString post;  // in the kept form
        bool operator==(const Entry&) const = default;
    };

    static constexpr std::size_t kLength = 20;

    const std::vector<Entry>& entries() const { return m_entries; }

    // A post copied: it goes first, and out of any older place in the list. An empty post is
    // no entry.
    void add(const QString& post, const QDateTime& time = QDateTime::currentDateTime());

    struct Opened {
        QString post;          // the entry's, to write on with
        bool added = false;    // the post being written went into the history first
    };
    // Opens the entry at index while `current` is written. The post being written goes into
    // the history first when it has changed since it was last copied or opened, so that
    // opening an entry loses nothing. Nothing for an index out of the list.
    std::optional<Opened> open(std::size_t index, const QString& current,
                               const QDateTime& time = QDateTime::currentDateTime());

    // Where the post stands in the list, newest first; nothing when it is not there.
    std::optional<std::size_t> indexOf(const QString& post) const;

    // What the list shows of an entry: its time and the start of its text.
    QString name(std::size_t index) const;

    // The history as bytes to keep; and back. restore returns false and changes nothing when
    // the bytes are not a history this program wrote.
    QByteArray kept() const;
    bool restore(const QByteArray& bytes);

private:
    std::vector<Entry> m_entries;  // newest first
    QString m_lastCopiedOrOpened;
};

}  // namespace forms
