#include "forms/postfigures.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace forms {

namespace {

// The characters listed at most; the rest are counted.
constexpr qsizetype kMostListed = 20;

QString tr(const char* text)
{
    return QCoreApplication::translate("forms::PostFigures", text);
}

}  // namespace

QString lackingCharactersText(const text::PostFigures& figures, tags::Encoding encoding)
{
    if (figures.unmappable.isEmpty())
        return {};
    QStringList listed;
    for (qsizetype i = 0; i < std::min(figures.unmappable.size(), kMostListed); ++i)
        listed << QStringLiteral("%1 → %2").arg(figures.unmappable[i].first, figures.unmappable[i].second);
    if (figures.unmappable.size() > kMostListed)
        listed << tr("ほか %1 字").arg(figures.unmappable.size() - kMostListed);
    return QString::fromLatin1(tags::encodingNames(encoding).shown) + tr(" にない文字: ") + listed.join(tr("、"));
}

}  // namespace forms
