// The board rendering of whatever the user pastes: the HTML it makes holds no markup but its
// own spans and line breaks, each span closed, each attribute value quoted whole; a document
// made from it loads nothing and holds no anchor to follow; and a post with no markup in it
// shows as its text.

#include "fuzzcheck.h"
#include "text/boardhtml.h"

#include <QRegularExpression>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

#include <cstdint>

namespace {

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

// Inside the page's frame, only "<br />", "<span style=\"...\">" with an optional title="...", and "</span>", spans
// balanced; no quote inside a value and no "<" or ">" outside the tags.
void checkMarkup(const QString& page)
{
    const QLatin1StringView start("<html><body style=\"white-space:pre-wrap\">");
    const QLatin1StringView end("</body></html>");
    FUZZ_CHECK(page.startsWith(start) && page.endsWith(end));
    const QString html = page.sliced(start.size(), page.size() - start.size() - end.size());
    static const QRegularExpression piece(QStringLiteral(
        R"(\G(?:<br />|<span style="[^"<>]*"(?: title="[^"<>]*")?>|</span>|[^<>"]+|"))"));
    qsizetype at = 0;
    int openSpans = 0;
    while (at < html.size()) {
        const QRegularExpressionMatch match = piece.match(html, at, QRegularExpression::NormalMatch,
                                                          QRegularExpression::AnchorAtOffsetMatchOption);
        if (!match.hasMatch() || match.capturedLength() == 0)
            std::fprintf(stderr, "unexpected markup at %lld of: %s\n", static_cast<long long>(at),
                         qPrintable(html));
        FUZZ_CHECK(match.hasMatch() && match.capturedLength() > 0);
        const QStringView found = match.capturedView();
        if (found.startsWith(u"<span"))
            FUZZ_CHECK(++openSpans == 1);  // spans are never nested
        else if (found == u"</span>")
            FUZZ_CHECK(--openSpans == 0);
        at += match.capturedLength();
    }
    FUZZ_CHECK(openSpans == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ensureGuiApplication();
    const QString post = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString html = text::boardHtml(post, text::BoardLook{QColor(0x1a, 0x4f, 0xd8)});
    checkMarkup(html);

    WatchedDocument document;
    document.setHtml(html);
    FUZZ_CHECK(!document.loaded);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            FUZZ_CHECK(!it.fragment().charFormat().isAnchor());

    // Plain words and line breaks show as they are.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9\\x{3041}-\\x{30FF}\\n]*$"));
    if (plain.match(post).hasMatch())
        FUZZ_CHECK(document.toPlainText() == post);
    return 0;
}
