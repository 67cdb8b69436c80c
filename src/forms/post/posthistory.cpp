#include "forms/post/posthistory.h"

#include "forms/post/keptpostform.h"
#include "tags/postwriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace forms {

namespace {

constexpr qsizetype kNameLength = 20;
constexpr const char* kKind = "quorrel-history";
constexpr int kVersion = 1;

}  // namespace

void PostHistory::add(const QString& post, const QDateTime& time)
{
    if (post.isEmpty())
        return;
    m_lastCopiedOrOpened = post;
    std::erase_if(m_entries, [&post](const Entry& entry) { return entry.post == post; });
    m_entries.insert(m_entries.begin(), {time, post});
    if (m_entries.size() > kLength)
        m_entries.resize(kLength);
}

std::optional<PostHistory::Opened> PostHistory::open(std::size_t index, const QString& current,
                                                     const QDateTime& time)
{
    if (index >= m_entries.size())
        return std::nullopt;
    Opened opened{m_entries[index].post};
    if (!current.isEmpty() && current != m_lastCopiedOrOpened && current != opened.post) {
        add(current, time);
        opened.added = true;
    }
    m_lastCopiedOrOpened = opened.post;
    return opened;
}

std::optional<std::size_t> PostHistory::indexOf(const QString& post) const
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&post](const Entry& entry) { return entry.post == post; });
    if (found == m_entries.end())
        return std::nullopt;
    return std::size_t(found - m_entries.begin());
}

QString PostHistory::name(std::size_t index) const
{
    const Entry& entry = m_entries.at(index);
    QString text = QString::fromStdString(
        tags::writeComposedPost(postOfKeptForm(entry.post), tags::Dialect::Plain).text);
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return entry.time.toString(QStringLiteral("yyyy-MM-dd HH:mm")) + QLatin1String("  ") + text.left(kNameLength);
}

QByteArray PostHistory::kept() const
{
    QJsonArray entries;
    for (const Entry& entry : m_entries)
        entries.append(QJsonObject{{QStringLiteral("time"), entry.time.toString(Qt::ISODateWithMs)},
                                   {QStringLiteral("post"), entry.post}});
    const QJsonObject kept{{QStringLiteral("kind"), QLatin1String(kKind)},
                           {QStringLiteral("version"), kVersion},
                           {QStringLiteral("entries"), entries}};
    return QJsonDocument(kept).toJson(QJsonDocument::Compact);
}

bool PostHistory::restore(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const QJsonObject kept = document.object();
    if (error.error != QJsonParseError::NoError || !document.isObject() ||
        kept.value(QStringLiteral("kind")).toString() != QLatin1String(kKind) ||
        kept.value(QStringLiteral("version")).toInt() != kVersion ||
        !kept.value(QStringLiteral("entries")).isArray())
        return false;
    std::vector<Entry> entries;
    for (const QJsonValue& value : kept.value(QStringLiteral("entries")).toArray()) {
        const QJsonObject entry = value.toObject();
        const QDateTime time = QDateTime::fromString(entry.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
        if (!time.isValid() || !entry.value(QStringLiteral("post")).isString())
            return false;
        entries.push_back({time, entry.value(QStringLiteral("post")).toString()});
    }
    if (entries.size() > kLength)
        entries.resize(kLength);
    m_entries = std::move(entries);
    return true;
}

}  // namespace forms
