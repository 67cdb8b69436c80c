// The board rendering of whatever the user pastes, in each dialect: the HTML it makes holds no
// markup but its own spans, blocks and line breaks, each span closed, each block nested as
// QTextDocument shows it and closed, each attribute value quoted whole; a document made from
// it loads nothing and holds no anchor to follow; a post without the dialect's tag opener
// ("<" or "[") is not styled at all and holds no block; and a post with nothing in it that the
// dialect reads as markup shows as its text.
//
// The input's first byte picks the dialect: '0' <font> HTML, '1' span HTML, '2' BBCode in
// percent, '3' BBCode in levels 1 to 7, '4' no tags (any byte, counted on from '0' modulo 5).
// The rest is the post in UTF-8.

#include "fuzzcheck.h"
#include "text/boardhtml.h"

#include <QRegularExpression>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

struct DialectRules {
    tags::Dialect dialect;
    std::string_view markupStarts;  // the characters that may begin something not shown as typed
    QChar tagOpener;                // null: the dialect has no tags
};

constexpr std::array kDialects{
    DialectRules{tags::Dialect::FontHtml, "<&", u'<'},
    DialectRules{tags::Dialect::SpanHtml, "<&", u'<'},
    DialectRules{tags::Dialect::BBCodePercent, "[", u'['},
    DialectRules{tags::Dialect::BBCodeLevel, "[", u'['},
    DialectRules{tags::Dialect::Plain, "&", QChar()},
    DialectRules{tags::Dialect::PhpBB, "[", u'['},
    DialectRules{tags::Dialect::MyBB, "[", u'['},
    DialectRules{tags::Dialect::Smf, "[", u'['},
};

// A document that tells whether anything asked it for an image, a style sheet or a page.
class WatchedDocument : public QTextDocument {
public:
    bool loaded = false;

protected:
    QVariant loadResource(int, const QUrl&) override
    {
        loaded = true;
        return {};
    }
};

// The elements the rendering writes, and what each may stand in.
enum class Element { Quote, List, Item, Div, Pre };

struct Piece {
    QLatin1StringView markup;
    Element element;
    bool opens;
};

constexpr std::array kBlockPieces{
    Piece{QLatin1StringView("<blockquote>"), Element::Quote, true},
    Piece{QLatin1StringView("</blockquote>"), Element::Quote, false},
    Piece{QLatin1StringView("<ul>"), Element::List, true},
    Piece{QLatin1StringView("<ol>"), Element::List, true},
    Piece{QLatin1StringView("</ul>"), Element::List, false},
    Piece{QLatin1StringView("</ol>"), Element::List, false},
    Piece{QLatin1StringView("<li>"), Element::Item, true},
    Piece{QLatin1StringView("</li>"), Element::Item, false},
    Piece{QLatin1StringView("<div>"), Element::Div, true},
    Piece{QLatin1StringView(R"(<div align="center">)"), Element::Div, true},
    Piece{QLatin1StringView(R"(<div align="right">)"), Element::Div, true},
    Piece{QLatin1StringView("</div>"), Element::Div, false},
    Piece{QLatin1StringView("<pre>"), Element::Pre, true},
    Piece{QLatin1StringView("</pre>"), Element::Pre, false},
};

// Inside the page's frame, only "<br />", "<span style=\"...\">" with an optional title="...",
// "</span>", a rule as "<div><hr /></div>", and the block elements above; no quote inside a
// value and no "<" or ">" outside the tags. Spans are never nested, and no block opens or
// closes inside one; each block closes in the one it opened in; a list holds items only, and
// only a list holds an item; a div or a pre holds no block; blocks nest 32 deep at the most
// (the line's own div or pre besides). Returns how many tags other than line breaks it holds.
int checkMarkup(const QString& page)
{
    const QLatin1StringView start("<html><body style=\"white-space:pre-wrap\">");
    const QLatin1StringView end("</body></html>");
    FUZZ_CHECK(page.startsWith(start) && page.endsWith(end));
    const QString html = page.sliced(start.size(), page.size() - start.size() - end.size());
    static const QRegularExpression piece(QStringLiteral(
        R"(\G(?:<br />|<div><hr /></div>|<span style="[^"<>]*"(?: title="[^"<>]*")?>|</span>|</?[a-z]+(?: align="[a-z]+")?>|[^<>"]+|"))"));
    qsizetype at = 0;
    int openSpans = 0;
    int tags = 0;
    std::vector<Element> open;
    const auto inList = [&open] { return !open.empty() && open.back() == Element::List; };
    const auto inLeaf = [&open] { return !open.empty() && (open.back() == Element::Div || open.back() == Element::Pre); };
    while (at < html.size()) {
        const QRegularExpressionMatch match = piece.match(html, at, QRegularExpression::NormalMatch,
                                                          QRegularExpression::AnchorAtOffsetMatchOption);
        if (!match.hasMatch() || match.capturedLength() == 0)
            std::fprintf(stderr, "unexpected markup at %lld of: %s\n", static_cast<long long>(at),
                         qPrintable(html));
        FUZZ_CHECK(match.hasMatch() && match.capturedLength() > 0);
        const QStringView found = match.capturedView();
        at += match.capturedLength();
        if (found.startsWith(u'<') && found != u"<br />")
            ++tags;
        if (found.startsWith(u"<span")) {
            FUZZ_CHECK(!inList());
            FUZZ_CHECK(++openSpans == 1);  // spans are never nested
            continue;
        }
        if (found == u"</span>") {
            FUZZ_CHECK(--openSpans == 0);
            continue;
        }
        if (!found.startsWith(u'<')) {  // text, or a line break
            FUZZ_CHECK(!inList());
            continue;
        }
        if (found == u"<br />") {
            FUZZ_CHECK(!inList());
            continue;
        }
        FUZZ_CHECK(openSpans == 0);
        if (found == u"<div><hr /></div>") {
            FUZZ_CHECK(!inList() && !inLeaf());
            continue;
        }
        const auto block = std::find_if(kBlockPieces.begin(), kBlockPieces.end(),
                                        [&](const Piece& known) { return found == known.markup; });
        if (block == kBlockPieces.end())
            std::fprintf(stderr, "unexpected element %s in: %s\n", qPrintable(found.toString()), qPrintable(html));
        FUZZ_CHECK(block != kBlockPieces.end());
        if (!block->opens) {
            FUZZ_CHECK(!open.empty() && open.back() == block->element);
            open.pop_back();
            continue;
        }
        FUZZ_CHECK(!inLeaf());
        FUZZ_CHECK(inList() == (block->element == Element::Item));
        open.push_back(block->element);
        const bool own = block->element == Element::Div || block->element == Element::Pre;
        FUZZ_CHECK(open.size() <= (own ? 33u : 32u));
    }
    FUZZ_CHECK(openSpans == 0);
    FUZZ_CHECK(open.empty());
    return tags;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz::ensureGuiApplication();
    const DialectRules& rules = kDialects[std::uint8_t(data[0] - '0') % kDialects.size()];
    const QString post = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QString html = text::boardHtml(post, text::PageColours{QColor(0x1a, 0x4f, 0xd8)}, rules.dialect);
    const int tags = checkMarkup(html);
    // No style and no block: a board without tags shows "> " and "・" as typed.
    if (rules.tagOpener.isNull() || !post.contains(rules.tagOpener))
        FUZZ_CHECK(tags == 0);

    WatchedDocument document;
    document.setHtml(html);
    FUZZ_CHECK(!document.loaded);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            FUZZ_CHECK(!it.fragment().charFormat().isAnchor());

    // Visible ASCII, kana and line breaks show as they are, when none of them begins markup.
    static const QRegularExpression shownAsTyped(QStringLiteral("^[!-~\\x{3041}-\\x{30FF}\\n]*$"));
    const bool noMarkup = std::none_of(rules.markupStarts.begin(), rules.markupStarts.end(),
                                       [&](char c) { return post.contains(QLatin1Char(c)); });
    if (noMarkup && shownAsTyped.match(post).hasMatch())
        FUZZ_CHECK(document.toPlainText() == post);
    return 0;
}
