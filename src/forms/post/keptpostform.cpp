#include "forms/post/keptpostform.h"

#include "tags/postreader.h"
#include "tags/postwriter.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace forms {

namespace {

constexpr const char* kKind = "quorrel-post";
constexpr int kVersion = 1;

}  // namespace

QString keptForm(const tags::ComposedPost& post)
{
    return QString::fromStdString(tags::writeKeptForm(post));
}

tags::ComposedPost postOfKeptForm(const QString& kept)
{
    return tags::readKeptForm(kept.toStdString());
}

QByteArray keptPostFile(const KeptPostContent& kept)
{
    QJsonObject file{{QStringLiteral("kind"), QLatin1String(kKind)}, {QStringLiteral("version"), kVersion}};
    file.insert(QStringLiteral("view"), kept.sourceView ? QStringLiteral("source") : QStringLiteral("visual"));
    file.insert(kept.sourceView ? QStringLiteral("source") : QStringLiteral("post"), kept.content);
    return QJsonDocument(file).toJson(QJsonDocument::Compact);
}

std::optional<KeptPostContent> readKeptPostFile(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const QJsonObject file = document.object();
    const QString view = file.value(QStringLiteral("view")).toString();
    if (error.error != QJsonParseError::NoError || !document.isObject() ||
        file.value(QStringLiteral("kind")).toString() != QLatin1String(kKind) ||
        file.value(QStringLiteral("version")).toInt() != kVersion ||
        (view != QLatin1String("source") && view != QLatin1String("visual")))
        return std::nullopt;
    const bool source = view == QLatin1String("source");
    return KeptPostContent{source, file.value(source ? QStringLiteral("source") : QStringLiteral("post")).toString()};
}

}  // namespace forms
