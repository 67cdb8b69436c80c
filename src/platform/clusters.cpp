#include "platform/clusters.h"

#include <QTextBoundaryFinder>

namespace platform {

Utf8Clusters utf8Clusters(QStringView text)
{
    Utf8Clusters clusters;
    clusters.text.reserve(std::size_t(text.size()) * 3);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    // Each cluster is converted on its own: a cluster never splits a surrogate pair, so the
    // pieces join to the whole text's UTF-8 and the offsets are exact.
    for (qsizetype from = 0, to = finder.toNextBoundary(); to > from;
         from = to, to = finder.toNextBoundary()) {
        const QByteArray utf8 = text.sliced(from, to - from).toUtf8();
        clusters.text.append(utf8.constData(), std::size_t(utf8.size()));
        clusters.ends.push_back(clusters.text.size());
    }
    return clusters;
}

}  // namespace platform
