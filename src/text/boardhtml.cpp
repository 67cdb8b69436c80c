#include "text/boardhtml.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace text {

namespace {

enum class Element { Font, Bold, Italic, Underline, S, Strike, Anchor, Break, Image, Span, Color, Size, Email };
constexpr std::size_t kElementCount = std::size_t(Element::Email) + 1;

struct TagName {
    QLatin1StringView name;
    Element element;
};

// The tags each dialect lets through: the two HTML dialects differ only in the tag that sets
// the colour and size.
constexpr TagName kFontTag{QLatin1StringView("font"), Element::Font};
constexpr TagName kSpanTag{QLatin1StringView("span"), Element::Span};

constexpr std::array kHtmlTagNames{
    TagName{QLatin1StringView("b"), Element::Bold},
    TagName{QLatin1StringView("i"), Element::Italic},
    TagName{QLatin1StringView("u"), Element::Underline},
    TagName{QLatin1StringView("s"), Element::S},
    TagName{QLatin1StringView("strike"), Element::Strike},
    TagName{QLatin1StringView("a"), Element::Anchor},
    TagName{QLatin1StringView("br"), Element::Break},
    TagName{QLatin1StringView("img"), Element::Image},
};

constexpr std::array kBBCodeNames{
    TagName{QLatin1StringView("b"), Element::Bold},
    TagName{QLatin1StringView("i"), Element::Italic},
    TagName{QLatin1StringView("u"), Element::Underline},
    TagName{QLatin1StringView("s"), Element::S},
    TagName{QLatin1StringView("color"), Element::Color},
    TagName{QLatin1StringView("size"), Element::Size},
    TagName{QLatin1StringView("url"), Element::Anchor},
    TagName{QLatin1StringView("email"), Element::Email},
    TagName{QLatin1StringView("img"), Element::Image},
};

template <std::size_t N>
std::optional<Element> elementNamed(const std::array<TagName, N>& names, QStringView name)
{
    for (const TagName& tag : names)
        if (name.compare(tag.name, Qt::CaseInsensitive) == 0)
            return tag.element;
    return std::nullopt;
}

// The names a board knows besides the numeric references; anything else after "&" is text.
struct NamedReference {
    QLatin1StringView name;
    char16_t character;
};

constexpr std::array kNamedReferences{
    NamedReference{QLatin1StringView("amp"), u'&'},
    NamedReference{QLatin1StringView("lt"), u'<'},
    NamedReference{QLatin1StringView("gt"), u'>'},
    NamedReference{QLatin1StringView("quot"), u'"'},
    NamedReference{QLatin1StringView("apos"), u'\''},
    NamedReference{QLatin1StringView("nbsp"), u'\u00A0'},
    NamedReference{QLatin1StringView("copy"), u'\u00A9'},
    NamedReference{QLatin1StringView("reg"), u'\u00AE'},
    NamedReference{QLatin1StringView("trade"), u'\u2122'},
    NamedReference{QLatin1StringView("yen"), u'\u00A5'},
    NamedReference{QLatin1StringView("times"), u'\u00D7'},
    NamedReference{QLatin1StringView("divide"), u'\u00F7'},
    NamedReference{QLatin1StringView("hellip"), u'\u2026'},
    NamedReference{QLatin1StringView("hearts"), u'\u2665'},
    NamedReference{QLatin1StringView("spades"), u'\u2660'},
    NamedReference{QLatin1StringView("clubs"), u'\u2663'},
    NamedReference{QLatin1StringView("diams"), u'\u2666'},
};

// Pixel sizes of the board's font sizes 1 to 7, as browsers show them.
constexpr std::array kSizePixels{10, 13, 16, 18, 24, 32, 48};
constexpr int kNormalSize = 3;
// A size given in percent or pixels is held within these, so that no post makes a page of
// one character.
constexpr int kSmallestPixels = 6;
constexpr int kLargestPixels = 96;

// Elements open at once beyond this many are left out (their text still shows): it keeps the
// work of each tag bounded, whatever the post holds.
constexpr qsizetype kMostOpen = 64;

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int digitValue(QChar c)
{
    return isAsciiDigit(c) ? c.unicode() - u'0' : -1;
}

int hexValue(QChar c)
{
    if (isAsciiDigit(c))
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// The character reference at the start of text ("&#x1F600;", "&amp;"): the code point it
// stands for and how many characters it takes, or nothing when text does not start with one.
struct Reference {
    char32_t code;
    qsizetype length;
};

std::optional<Reference> readReference(QStringView text)
{
    if (text.size() < 3 || text[0] != u'&')
        return std::nullopt;
    if (text[1] == u'#') {
        const bool hex = text.size() > 2 && (text[2] == u'x' || text[2] == u'X');
        qsizetype at = hex ? 3 : 2;
        const qsizetype digitsStart = at;
        char32_t code = 0;
        for (; at < text.size(); ++at) {
            const int digit = hex ? hexValue(text[at]) : digitValue(text[at]);
            if (digit < 0)
                break;
            code = std::min<char32_t>(code * (hex ? 16 : 10) + char32_t(digit), 0x110000);
        }
        if (at == digitsStart || at == text.size() || text[at] != u';')
            return std::nullopt;
        // What no character is shows as the replacement character, as browsers show it.
        if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
            code = 0xFFFD;
        return Reference{code, at + 1};
    }
    for (const NamedReference& named : kNamedReferences) {
        const qsizetype length = named.name.size();
        if (text.size() > length + 1 && text[length + 1] == u';' &&
            text.sliced(1, length) == named.name)
            return Reference{named.character, length + 2};
    }
    return std::nullopt;
}

// The value with its character references read.
QString decoded(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype at = 0; at < value.size();) {
        if (const auto reference = readReference(value.sliced(at))) {
            out.append(QString::fromUcs4(&reference->code, 1));
            at += reference->length;
        } else {
            out.append(value[at++]);
        }
    }
    return out;
}

struct Attribute {
    QStringView name;
    QStringView value;
};

// The attributes of a tag, the text between its name and its ">".
QList<Attribute> readAttributes(QStringView text)
{
    QList<Attribute> attributes;
    qsizetype at = 0;
    const auto atEnd = [&] { return at >= text.size(); };
    while (true) {
        while (!atEnd() && (isSpace(text[at]) || text[at] == u'/'))
            ++at;
        if (atEnd())
            break;
        const qsizetype nameStart = at;
        while (!atEnd() && !isSpace(text[at]) && text[at] != u'=' && text[at] != u'/')
            ++at;
        Attribute attribute{text.sliced(nameStart, at - nameStart), {}};
        while (!atEnd() && isSpace(text[at]))
            ++at;
        if (!atEnd() && text[at] == u'=') {
            ++at;
            while (!atEnd() && isSpace(text[at]))
                ++at;
            if (!atEnd() && (text[at] == u'"' || text[at] == u'\'')) {
                const QChar quote = text[at++];
                const qsizetype valueStart = at;
                while (!atEnd() && text[at] != quote)
                    ++at;
                attribute.value = text.sliced(valueStart, at - valueStart);
                if (!atEnd())
                    ++at;
            } else {
                const qsizetype valueStart = at;
                while (!atEnd() && !isSpace(text[at]))
                    ++at;
                attribute.value = text.sliced(valueStart, at - valueStart);
            }
        }
        if (!attribute.name.isEmpty())
            attributes.append(attribute);
    }
    return attributes;
}

// The value of the first attribute of that name; null when there is none.
std::optional<QStringView> attributeValue(const QList<Attribute>& attributes,
                                          QLatin1StringView name)
{
    for (const Attribute& attribute : attributes)
        if (attribute.name.compare(name, Qt::CaseInsensitive) == 0)
            return attribute.value;
    return std::nullopt;
}

// "#rgb", "#rrggbb", "rrggbb" or a colour name; an invalid colour for anything else, which
// leaves the colour as it was.
QColor fontColor(QStringView value)
{
    value = value.trimmed();
    const QStringView digits = value.startsWith(u'#') ? value.sliced(1) : value;
    const bool allHex = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(),
                                                         [](QChar c) { return hexValue(c) >= 0; });
    if (allHex && (digits.size() == 6 || (digits.size() == 3 && value.startsWith(u'#'))))
        return QColor(QLatin1Char('#') + digits.toString());
    const bool allLetters =
        !value.isEmpty() && std::all_of(value.begin(), value.end(), isAsciiLetter);
    if (allLetters && value.compare(QLatin1StringView("transparent"), Qt::CaseInsensitive) != 0 &&
        QColor::isValidColor(value))
        return QColor(value.toString());
    return {};
}

// The board's size 1 to 7: "n" itself, "+n" and "-n" from the normal 3, held within 1 to 7;
// 0 for a value that names no size, which leaves the size as it was.
int fontSize(QStringView value)
{
    value = value.trimmed();
    const bool relative = value.startsWith(u'+') || value.startsWith(u'-');
    const QStringView digits = relative ? value.sliced(1) : value;
    qsizetype length = 0;
    int number = 0;
    while (length < digits.size() && isAsciiDigit(digits[length]))
        number = std::min(number * 10 + (digits[length++].unicode() - u'0'), 100);
    if (length == 0)
        return 0;
    const int size = !relative         ? number
                     : value[0] == u'+' ? kNormalSize + number
                                        : kNormalSize - number;
    return std::clamp(size, 1, 7);
}

// Writes text into HTML as text.
void appendEscaped(QString& html, QStringView text)
{
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': html += QLatin1StringView("&amp;"); break;
        case u'<': html += QLatin1StringView("&lt;"); break;
        case u'>': html += QLatin1StringView("&gt;"); break;
        case u'"': html += QLatin1StringView("&quot;"); break;
        default: html += c;
        }
    }
}

// The pixels of a CSS or BBCode size: "150%" of the normal size or "20px" (px only where
// pixelsAllowed); 0 for a value that names no size.
int pixelsOf(QStringView value, bool pixelsAllowed)
{
    value = value.trimmed();
    const bool percent = value.endsWith(u'%');
    const bool px = pixelsAllowed && value.endsWith(QLatin1StringView("px"), Qt::CaseInsensitive);
    const QStringView digits = percent ? value.chopped(1) : px ? value.chopped(2) : value;
    if (digits.isEmpty() || digits.size() > 6 || !std::all_of(digits.begin(), digits.end(), isAsciiDigit))
        return 0;
    const int number = digits.toInt();
    const int pixels = px ? number : (kSizePixels[kNormalSize - 1] * number + 50) / 100;
    return std::clamp(pixels, kSmallestPixels, kLargestPixels);
}

int levelPixels(int level)
{
    return level == 0 ? 0 : kSizePixels[std::size_t(level - 1)];
}

// Where a dialect's closing tag (such as "[/url]") next stands from a place on, searched once
// for all the places before it: the post is read once, however many opening tags lack one.
class CloserSearch {
public:
    explicit CloserSearch(QLatin1StringView closer) : m_closer(closer) {}

    qsizetype from(QStringView post, qsizetype at)
    {
        if (m_found == kNotSearched || (m_found >= 0 && m_found < at))
            m_found = post.indexOf(m_closer, at, Qt::CaseInsensitive);
        return m_found;
    }

private:
    static constexpr qsizetype kNotSearched = -2;
    QLatin1StringView m_closer;
    qsizetype m_found = kNotSearched;  // -1: none
};

struct Open {
    Element element;
    QColor color;       // invalid: the colour around it
    int pixels = 0;     // 0: the size around it
    bool link = false;  // an anchor with an address
    QString address;    // a link's address
};

class Renderer {
public:
    Renderer(QStringView post, const BoardLook& look, tags::Dialect dialect)
        : m_post(post), m_look(look), m_dialect(dialect),
          m_bbcode(dialect == tags::Dialect::BBCodePercent || dialect == tags::Dialect::BBCodeLevel)
    {
        m_html.reserve(post.size() + post.size() / 4 + 64);
    }

    QString render();

private:
    void text(QStringView text);
    void lineBreak();
    void tag(QStringView inside);  // what stands between "<" and ">"
    qsizetype bbcodeTag(QStringView inside, qsizetype after);  // between "[" and "]"; where to go on
    void open(Open element);
    void close(Element element);
    void image(const QString& address);
    void restyle();  // after the open elements have changed
    void endSpan();

    QStringView m_post;
    const BoardLook& m_look;
    tags::Dialect m_dialect;
    bool m_bbcode;
    QString m_html;
    QList<Open> m_open;
    std::array<int, kElementCount> m_leftOut{};  // tags left out beyond kMostOpen, by element
    QString m_spanStart;              // the span the next text goes in; empty: none
    bool m_inSpan = false;            // m_spanStart is written and not yet closed
    bool m_afterSpace = true;         // at the start of a line or after a space
    CloserSearch m_urlEnd{QLatin1StringView("[/url]")};
    CloserSearch m_emailEnd{QLatin1StringView("[/email]")};
    CloserSearch m_imageEnd{QLatin1StringView("[/img]")};
};

QString Renderer::render()
{
    // The spaces are run together here, as a browser does it; Qt would also run together
    // the full-width spaces that Japanese posts line text up with.
    m_html += QLatin1StringView("<html><body style=\"white-space:pre-wrap\">");
    const bool references = !m_bbcode;
    const QChar tagOpen = m_bbcode ? u'[' : u'<';
    const QChar tagClose = m_bbcode ? u']' : u'>';
    const bool tags = m_dialect != tags::Dialect::Plain;
    qsizetype nextTagEnd = -1;  // the first tag close at or after the latest open that may begin a tag
    for (qsizetype at = 0; at < m_post.size();) {
        const QChar c = m_post[at];
        if (c == u'\r' || c == u'\n') {
            lineBreak();
            at += c == u'\r' && at + 1 < m_post.size() && m_post[at + 1] == u'\n' ? 2 : 1;
            continue;
        }
        if (c == u'&' && references) {
            if (const auto reference = readReference(m_post.sliced(at))) {
                text(QString::fromUcs4(&reference->code, 1));
                at += reference->length;
                continue;
            }
        }
        if (tags && c == tagOpen && at + 1 < m_post.size()) {
            const qsizetype nameAt = at + (m_post[at + 1] == u'/' ? 2 : 1);
            if (nameAt < m_post.size() && isAsciiLetter(m_post[nameAt])) {
                // Each search starts past the end of the one before: no character is looked
                // at twice, however many tag opens have no close.
                if (nextTagEnd < at) {
                    nextTagEnd = m_post.indexOf(tagClose, at);
                    if (nextTagEnd < 0)
                        nextTagEnd = m_post.size();
                }
                if (nextTagEnd < m_post.size()) {
                    const QStringView inside = m_post.sliced(at + 1, nextTagEnd - at - 1);
                    if (m_bbcode) {
                        at = bbcodeTag(inside, nextTagEnd + 1);
                    } else {
                        tag(inside);
                        at = nextTagEnd + 1;
                    }
                    continue;
                }
            }
        }
        if (c.isHighSurrogate() && at + 1 < m_post.size() && m_post[at + 1].isLowSurrogate()) {
            text(m_post.sliced(at, 2));
            at += 2;
            continue;
        }
        // Half a surrogate pair, or NUL, is no character: browsers show the replacement.
        const QChar shown = c.isSurrogate() || c.isNull() ? QChar(QChar::ReplacementCharacter) : c;
        text(QStringView(&shown, 1));
        ++at;
    }
    endSpan();
    m_html += QLatin1StringView("</body></html>");
    return m_html;
}

void Renderer::text(QStringView text)
{
    if (!m_inSpan && !m_spanStart.isEmpty()) {
        m_html += m_spanStart;
        m_inSpan = true;
    }
    for (const QChar c : text) {
        // Spaces run together, and none begins a line, as in a browser. Only the ASCII ones:
        // the full-width space of Japanese text stays, however many there are.
        if (isSpace(c)) {
            if (!m_afterSpace)
                m_html += QLatin1Char(' ');
            m_afterSpace = true;
            continue;
        }
        appendEscaped(m_html, QStringView(&c, 1));
        m_afterSpace = false;
    }
}

void Renderer::lineBreak()
{
    m_html += QLatin1StringView("<br />");
    m_afterSpace = true;
}

void Renderer::tag(QStringView inside)
{
    const bool closing = inside.startsWith(u'/');
    const QStringView rest = closing ? inside.sliced(1) : inside;
    qsizetype nameLength = 0;
    while (nameLength < rest.size() && !isSpace(rest[nameLength]) && rest[nameLength] != u'/')
        ++nameLength;
    const QStringView name = rest.first(nameLength);
    const TagName& styleTag = m_dialect == tags::Dialect::SpanHtml ? kSpanTag : kFontTag;
    const std::optional<Element> known = name.compare(styleTag.name, Qt::CaseInsensitive) == 0
                                             ? styleTag.element
                                             : elementNamed(kHtmlTagNames, name);
    if (!known) {
        // Not a tag the board lets through: it shows as it was typed.
        text(u"<");
        text(inside);
        text(u">");
        return;
    }
    const Element element = *known;
    if (element == Element::Break) {  // "</br>" breaks the line too, as in browsers
        lineBreak();
        return;
    }
    if (closing) {
        if (element != Element::Image)
            close(element);
        return;
    }
    const QList<Attribute> attributes = readAttributes(rest.sliced(nameLength));
    Open opened{element, {}, 0, false, {}};
    switch (element) {
    case Element::Image: {
        const auto source = attributeValue(attributes, QLatin1StringView("src"));
        image(source ? decoded(*source) : QString());
        return;
    }
    case Element::Font:
        if (const auto color = attributeValue(attributes, QLatin1StringView("color")))
            opened.color = fontColor(decoded(*color));
        if (const auto size = attributeValue(attributes, QLatin1StringView("size")))
            opened.pixels = levelPixels(fontSize(decoded(*size)));
        break;
    case Element::Span:
        // "color:#RRGGBB;font-size:150%": the declarations a board lets through.
        if (const auto style = attributeValue(attributes, QLatin1StringView("style"))) {
            const QString declarations = decoded(*style);
            for (const QStringView declaration : QStringView(declarations).split(u';')) {
                const qsizetype colon = declaration.indexOf(u':');
                if (colon < 0)
                    continue;
                const QStringView property = declaration.first(colon).trimmed();
                const QStringView value = declaration.sliced(colon + 1);
                if (property.compare(QLatin1StringView("color"), Qt::CaseInsensitive) == 0)
                    opened.color = fontColor(value);
                else if (property.compare(QLatin1StringView("font-size"), Qt::CaseInsensitive) == 0)
                    opened.pixels = pixelsOf(value, true);
            }
        }
        break;
    case Element::Anchor:
        close(Element::Anchor);  // a link inside a link ends the first one
        if (const auto href = attributeValue(attributes, QLatin1StringView("href"))) {
            opened.link = true;
            opened.address = decoded(*href).trimmed();
            opened.color = m_look.link;
        }
        break;
    default:
        break;
    }
    open(std::move(opened));
}

qsizetype Renderer::bbcodeTag(QStringView inside, qsizetype after)
{
    const bool closing = inside.startsWith(u'/');
    const QStringView rest = closing ? inside.sliced(1) : inside;
    const qsizetype equals = rest.indexOf(u'=');
    const QStringView name = equals < 0 ? rest : rest.first(equals);
    QStringView value = equals < 0 ? QStringView() : rest.sliced(equals + 1).trimmed();
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        value = value.sliced(1, value.size() - 2);
    const std::optional<Element> known = elementNamed(kBBCodeNames, name);
    const auto asTyped = [&] {
        text(u"[");
        text(inside);
        text(u"]");
        return after;
    };
    if (!known || (closing && (equals >= 0 || *known == Element::Image)))
        return asTyped();
    const Element element = *known;
    if (closing) {
        close(element);
        return after;
    }
    // A url, email or img without an address takes the text up to its closing tag as it.
    const auto content = [&](CloserSearch& search) -> std::optional<QStringView> {
        const qsizetype end = search.from(m_post, after);
        if (end < 0)
            return std::nullopt;
        return m_post.sliced(after, end - after);
    };
    Open opened{element, {}, 0, false, {}};
    switch (element) {
    case Element::Image: {
        const std::optional<QStringView> address = content(m_imageEnd);
        if (!address || equals >= 0)
            return asTyped();
        image(address->toString());
        return after + address->size() + QLatin1StringView("[/img]").size();
    }
    case Element::Color:
        opened.color = fontColor(value);
        break;
    case Element::Size:
        opened.pixels = m_dialect == tags::Dialect::BBCodeLevel ? levelPixels(fontSize(value))
                                                                : pixelsOf(value, false);
        break;
    case Element::Anchor:
    case Element::Email: {
        close(element);  // a link inside a link ends the first one
        QString address = value.toString();
        if (equals < 0) {
            const std::optional<QStringView> text =
                content(element == Element::Anchor ? m_urlEnd : m_emailEnd);
            if (!text)
                return asTyped();
            address = text->toString();
        }
        opened.link = true;
        opened.address = (element == Element::Email ? QStringLiteral("mailto:") : QString()) +
                         address.trimmed();
        opened.color = m_look.link;
        break;
    }
    default:
        break;
    }
    open(std::move(opened));
    return after;
}

void Renderer::open(Open element)
{
    if (m_open.size() >= kMostOpen) {
        ++m_leftOut[std::size_t(element.element)];
        return;
    }
    m_open.append(std::move(element));
    restyle();
}

void Renderer::close(Element element)
{
    if (int& leftOut = m_leftOut[std::size_t(element)]; leftOut > 0) {
        --leftOut;
        return;
    }
    for (qsizetype i = m_open.size(); i-- > 0;)
        if (m_open[i].element == element) {
            m_open.removeAt(i);
            restyle();
            return;
        }
    // A closing tag with nothing of its name open does nothing, as in browsers.
}

void Renderer::image(const QString& source)
{
    // The address shows on one line, whatever line breaks it holds.
    const QString address = source.simplified();
    endSpan();
    // Dark on grey, in brackets, reads as a box on a light and on a dark page alike; it takes
    // nothing of the styles around it.
    m_html += QLatin1StringView("<span style=\"background-color:#c8c8c8; color:#202020; "
                                "font-size:12px; font-weight:400; font-style:normal; "
                                "text-decoration:none\" title=\"");
    appendEscaped(m_html, address.isEmpty() ? QCoreApplication::translate("BoardHtml", "画像") : address);
    m_html += QLatin1StringView("\">");
    appendEscaped(m_html, address.isEmpty() ? QCoreApplication::translate("BoardHtml", "［画像］")
                                            : QCoreApplication::translate("BoardHtml", "［画像: %1］").arg(address));
    m_html += QLatin1StringView("</span>");
    m_afterSpace = false;
}

void Renderer::restyle()
{
    QColor color;
    int pixels = 0;
    bool bold = false, italic = false, underline = false, strike = false;
    const Open* link = nullptr;
    for (const Open& open : std::as_const(m_open)) {
        if (open.color.isValid())
            color = open.color;
        if (open.pixels != 0)
            pixels = open.pixels;
        bold |= open.element == Element::Bold;
        italic |= open.element == Element::Italic;
        underline |= open.element == Element::Underline || open.link;
        strike |= open.element == Element::S || open.element == Element::Strike;
        if (open.link)
            link = &open;
    }
    QStringList css;
    if (color.isValid())
        css << QStringLiteral("color:%1").arg(color.name());
    if (pixels != 0)
        css << QStringLiteral("font-size:%1px").arg(pixels);
    if (bold)
        css << QStringLiteral("font-weight:700");
    if (italic)
        css << QStringLiteral("font-style:italic");
    if (underline || strike)
        css << QStringLiteral("text-decoration:%1")
                   .arg(underline && strike ? QStringLiteral("underline line-through")
                        : underline         ? QStringLiteral("underline")
                                            : QStringLiteral("line-through"));
    QString start;
    if (!css.isEmpty()) {
        start = QStringLiteral("<span style=\"%1\"").arg(css.join(QLatin1StringView("; ")));
        if (link) {
            // The address is shown, never followed: a tool tip, not an anchor.
            start += QLatin1StringView(" title=\"");
            appendEscaped(start, link->address);
            start += QLatin1Char('"');
        }
        start += QLatin1Char('>');
    }
    if (start != m_spanStart) {
        endSpan();
        m_spanStart = start;
    }
}

void Renderer::endSpan()
{
    if (m_inSpan)
        m_html += QLatin1StringView("</span>");
    m_inSpan = false;
}

}  // namespace

QString boardHtml(QStringView post, const BoardLook& look, tags::Dialect dialect)
{
    return Renderer(post, look, dialect).render();
}

}  // namespace text
