#include "forms/post/postcount.h"

#include "forms/postfigures.h"
#include "tags/postwriter.h"

#include <QCoreApplication>
#include <QStringList>

namespace forms {

namespace {

// The texts' context for translation.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(forms::PostCount)
};

// The names of what a board could not write, in the order of the flags.
constexpr std::pair<tags::Unexpressed, const char*> kUnexpressedNames[] = {
    {tags::Unexpressed::Colour, QT_TRANSLATE_NOOP("forms::PostCount", "文字色")},
    {tags::Unexpressed::Size, QT_TRANSLATE_NOOP("forms::PostCount", "文字サイズ")},
    {tags::Unexpressed::Bold, QT_TRANSLATE_NOOP("forms::PostCount", "太字")},
    {tags::Unexpressed::Italic, QT_TRANSLATE_NOOP("forms::PostCount", "斜体")},
    {tags::Unexpressed::Underline, QT_TRANSLATE_NOOP("forms::PostCount", "下線")},
    {tags::Unexpressed::Strike, QT_TRANSLATE_NOOP("forms::PostCount", "取消線")},
    {tags::Unexpressed::Link, QT_TRANSLATE_NOOP("forms::PostCount", "リンク")},
    {tags::Unexpressed::Image, QT_TRANSLATE_NOOP("forms::PostCount", "画像")},
    {tags::Unexpressed::LargerSize, QT_TRANSLATE_NOOP("forms::PostCount", "掲示板の最大を超える文字サイズ")},
    {tags::Unexpressed::Alignment, QT_TRANSLATE_NOOP("forms::PostCount", "中央寄せ・右寄せ")},
    {tags::Unexpressed::Rule, QT_TRANSLATE_NOOP("forms::PostCount", "横線")},
};

// What a forum changes of the post on its way in, a line each.
constexpr std::pair<tags::Unexpressed, const char*> kForumChanges[] = {
    {tags::Unexpressed::Trimmed,
     QT_TRANSLATE_NOOP("forms::PostCount", "MyBB は投稿の先頭と末尾の空白（全角空白も）を取り除きます")},
    {tags::Unexpressed::ReferenceShown,
     QT_TRANSLATE_NOOP("forms::PostCount", "MyBB は入力された「&#12354;」のような文字参照を、その文字として表示します")},
    {tags::Unexpressed::AstralReference,
     QT_TRANSLATE_NOOP("forms::PostCount", "SMF は U+FFFF を超える文字（絵文字など）を文字参照として保存します")},
    {tags::Unexpressed::JoinerReplaced,
     QT_TRANSLATE_NOOP("forms::PostCount", "SMF では、絵文字をつなぐ結合子（U+200D）が文字化けの記号（U+FFFD）に置き換わります")},
};

}  // namespace

PostCount postCount(const PostPicture& picture, const CountNotes& notes)
{
    const text::PostFigures& figures = picture.figures;
    const tags::Board& limits = picture.board;
    const bool inBytes = tags::limitCountOf(limits.dialect) == tags::LimitCount::Bytes;
    QStringList lines;
    const QString none = Texts::tr("なし");
    QString line = figuresText(figures, limits.dialect);
    if (!inBytes && limits.byteLimit > 0 && limits.lineLimit == 0)  // a forum as it comes
        line += Texts::tr("（上限 %1 文字）").arg(limits.byteLimit);
    else if (limits.byteLimit > 0 || limits.lineLimit > 0)
        line += (inBytes ? Texts::tr("（上限 %1 バイト / %2 行）") : Texts::tr("（上限 %1 文字 / %2 行）"))
                    .arg(limits.byteLimit > 0 ? QString::number(limits.byteLimit) : none)
                    .arg(limits.lineLimit > 0 ? QString::number(limits.lineLimit) : none);
    lines << line;
    const text::LimitExcess excess = text::excessOver(figures, limits);
    if (excess.size > 0)
        lines << (inBytes ? Texts::tr("バイト数が上限を超えています") : Texts::tr("文字数が上限を超えています"));
    if (excess.lines > 0)
        lines << Texts::tr("行数が上限を超えています");
    if (excess.tooShort)
        lines << tooShortText(limits.dialect);
    QStringList lacking;
    for (const auto& [flag, name] : kUnexpressedNames)
        if (picture.unexpressed & unsigned(flag))
            lacking << Texts::tr(name);
    if (!lacking.isEmpty())
        lines << Texts::tr("この掲示板で書けないもの（書かずにおきます）: %1").arg(lacking.join(Texts::tr("、")));
    if (picture.unexpressed & unsigned(tags::Unexpressed::EmptyBlockLine))
        lines << Texts::tr("引用やリストなどの最初と最後の空行は、掲示板が取り除きます");
    if (picture.unexpressed & unsigned(tags::Unexpressed::QuoteNameAsLine))
        lines << Texts::tr("タグに入らない引用元の名前は、引用の最初の行に書きました");
    if (picture.unexpressed & unsigned(tags::Unexpressed::TextAsMarkup))
        lines << Texts::tr("掲示板がタグとして読む文字を、入力のまま書きました");
    for (const auto& [flag, note] : kForumChanges)
        if (picture.unexpressed & unsigned(flag))
            lines << Texts::tr(note);
    if (const QString unmappable = lackingCharactersText(figures, limits.encoding); !unmappable.isEmpty())
        lines << unmappable;
    if (notes.tagsKeptAsText > 0)
        lines << Texts::tr("そのまま残したタグ %1 個").arg(notes.tagsKeptAsText);
    if (!notes.notice.isEmpty())
        lines << notes.notice;
    if (!notes.keepingFault.isEmpty())
        lines << notes.keepingFault;
    return {lines.join(QLatin1Char('\n')), excess.any()};
}

}  // namespace forms
