#include "forms/postfigures.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace forms {

namespace {

// The characters listed at most; the rest are counted.
constexpr qsizetype kMostListed = 20;

// The texts' context for translation.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(forms::PostFigures)
};

}  // namespace

QString lackingCharactersText(const text::PostFigures& figures, tags::Encoding encoding)
{
    if (figures.unmappable.isEmpty())
        return {};
    QStringList listed;
    for (qsizetype i = 0; i < std::min(figures.unmappable.size(), kMostListed); ++i)
        listed << QStringLiteral("%1 → %2").arg(figures.unmappable[i].first, figures.unmappable[i].second);
    if (figures.unmappable.size() > kMostListed)
        listed << Texts::tr("ほか %1 字").arg(figures.unmappable.size() - kMostListed);
    return QString::fromLatin1(tags::encodingNames(encoding).shown) + Texts::tr(" にない文字: ") + listed.join(Texts::tr("、"));
}

}  // namespace forms
