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

QString charactersText(const text::PostFigures& figures, tags::Dialect dialect)
{
    if (tags::limitCountOf(dialect) == tags::LimitCount::EscapedCharacters &&
        figures.escapedCharacters != std::size_t(figures.characters))
        return Texts::tr("%1 文字（& < > \" を数文字と数えて %2 文字）").arg(figures.characters).arg(figures.escapedCharacters);
    return Texts::tr("%1 文字").arg(figures.characters);
}

QString figuresText(const text::PostFigures& figures, tags::Dialect dialect)
{
    return Texts::tr("%1 / %2 バイト / %3 行").arg(charactersText(figures, dialect)).arg(figures.bytes).arg(figures.lines);
}

QString tooShortText(tags::Dialect dialect)
{
    return Texts::tr("この掲示板は %1 文字より短い投稿を受け付けません（先頭と末尾の空白は数えません）")
        .arg(tags::shortestPostOf(dialect));
}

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
