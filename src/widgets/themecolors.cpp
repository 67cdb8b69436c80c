#include "widgets/themecolors.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>

namespace widgets {

namespace {

double channelLuminance(float value)
{
    return value <= 0.04045f ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// A channel as QColor holds it (sixteen bits) and reads it; one of eight bits, as nearly all
// colours drawn are, from a table worked out once the same way.
double channelLuminance(quint16 channel, float value)
{
    static const std::array<double, 256> eightBits = [] {
        std::array<double, 256> table{};
        for (int level = 0; level < 256; ++level)
            table[std::size_t(level)] = channelLuminance(QColor(level, 0, 0).redF());
        return table;
    }();
    return channel % 257 == 0 ? eightBits[channel / 257] : channelLuminance(value);
}

double luminance(const QColor& color)
{
    const QColor rgb = color.toRgb();
    const QRgba64 channels = rgb.rgba64();
    return 0.2126 * channelLuminance(channels.red(), rgb.redF()) +
           0.7152 * channelLuminance(channels.green(), rgb.greenF()) +
           0.0722 * channelLuminance(channels.blue(), rgb.blueF());
}

// The luminance a colour needs to stand at `ratio` above or below the background's.
double luminanceAbove(const QColor& background, double ratio)
{
    return ratio * (luminance(background) + 0.05) - 0.05;
}

double luminanceBelow(const QColor& background, double ratio)
{
    return (luminance(background) + 0.05) / ratio - 0.05;
}

QColor withLightness(float hue, float saturation, float lightness)
{
    // Eight bits a channel, as the colour is drawn.
    return QColor(QColor::fromHslF(hue, saturation, lightness).rgb());
}

// The colour of the same hue and saturation whose lightness is nearest the colour's own and
// whose luminance reaches the target, going lighter or darker; white or black when none does.
QColor towardLuminance(const QColor& given, double target, bool lighter)
{
    const auto reaches = [&](const QColor& c) {
        return lighter ? luminance(c) >= target : luminance(c) <= target;
    };
    const QColor color(given.rgb());  // as drawn
    if (reaches(color))
        return color;
    const QColor hsl = color.toHsl();
    const float hue = std::max(hsl.hslHueF(), 0.0f);  // -1 for grey
    const float saturation = hsl.hslSaturationF();
    float near = hsl.lightnessF();
    float far = lighter ? 1.0f : 0.0f;
    if (!reaches(withLightness(hue, saturation, far)))
        return withLightness(hue, saturation, far);
    // Lightness moves luminance one way only: halve the span until it is below one step.
    for (int step = 0; step < 24; ++step) {
        const float middle = (near + far) / 2;
        (reaches(withLightness(hue, saturation, middle)) ? far : near) = middle;
    }
    return withLightness(hue, saturation, far);
}

// QTabWidget's own option for its pane, which it keeps protected; a pointer to the inherited
// member reaches it without a cast of the widget.
struct TabWidgetOption : QTabWidget {
    static QStyleOptionTabWidgetFrame of(const QTabWidget& tabs)
    {
        QStyleOptionTabWidgetFrame option;
        (tabs.*&TabWidgetOption::initStyleOption)(&option);
        return option;
    }
};

// The object of that name the owner keeps among its children, made by the class of its own.
template <class T>
T* keptChild(const QObject& owner, const char* name)
{
    for (QObject* child : owner.children())
        if (child->objectName() == QLatin1String(name))
            return static_cast<T*>(child);
    return nullptr;
}

// A tab widget's pane colour, kept with it, and the palette, style and size it was drawn for.
class PaneColor final : public QObject {
public:
    struct Key {
        qint64 palette = 0;
        const QStyle* style = nullptr;
        QSize size;
        bool operator==(const Key&) const = default;
    };

    explicit PaneColor(QTabWidget* tabs) : QObject(tabs) { setObjectName(QString::fromLatin1(kName)); }

    static PaneColor* of(const QTabWidget& tabs) { return keptChild<PaneColor>(tabs, kName); }

    Key key;
    QColor color;

private:
    static constexpr const char* kName = "quorrel-pane-color";
};

// The colour a tab widget paints at the centre of its pane, where its pages lie; none (alpha
// 0) until it is first shown and laid out. The style says the colour and draws a pane in one
// colour: the pane alone is drawn into one pixel, as the tab widget draws it, once for each
// palette, style and size. Rendering the widget instead would polish and lay out all it holds.
QColor paneColor(QTabWidget& tabs, const QWidget& page)
{
    PaneColor* known = PaneColor::of(tabs);
    const PaneColor::Key key{tabs.palette().cacheKey(), tabs.style(), tabs.size()};
    if (known && known->key == key)
        return known->color;
    if (!tabs.isVisible())  // laid out when first shown
        return Qt::transparent;
    QStyleOptionTabWidgetFrame option = TabWidgetOption::of(tabs);
    option.rect = tabs.style()->subElementRect(QStyle::SE_TabWidgetTabPane, &option, &tabs);
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    pixel.fill(Qt::transparent);
    {
        QPainter painter(&pixel);
        painter.translate(-page.mapTo(&tabs, page.rect().center()));
        tabs.style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, &tabs);
    }
    const QColor color = QColor::fromRgba(pixel.pixel(0, 0));
    if (color.alpha() == 255) {
        if (!known)
            known = new PaneColor(&tabs);
        known->key = key;
        known->color = color;
    }
    return color;
}

// The rules of one widget, run on the events after which its colours may have to change.
class PaletteRules final : public QObject {
public:
    explicit PaletteRules(QWidget* widget) : QObject(widget), m_widget(widget)
    {
        setObjectName(QString::fromLatin1(kName));
        widget->installEventFilter(this);
    }

    static PaletteRules* of(QWidget* widget) { return keptChild<PaletteRules>(*widget, kName); }

    void set(const char* name, PaletteRule rule)
    {
        if (rule)
            m_rules.insert(QByteArray(name), std::move(rule));
        else
            m_rules.remove(QByteArray(name));
        apply();
    }

    void apply()
    {
        const QPalette current = m_widget->palette();
        QPalette palette = current;
        for (const PaletteRule& rule : std::as_const(m_rules))
            rule(*m_widget, palette);
        // Colours the rules leave as they are need no palette of the widget's own: setting one
        // would send the widget and all it holds a palette change (and run their rules again).
        // The theme's palette changing still reaches the widget, and its rules run then.
        if (palette != current)
            m_widget->setPalette(palette);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_widget) {
            switch (event->type()) {
            case QEvent::PaletteChange:
            case QEvent::StyleChange:
                apply();
                break;
            case QEvent::Show:
                // Until first shown, the widget's parents may not be in place. It is shown
                // before its parents are and before they lay out their children (a tab widget
                // its pages): what lies behind it is known only after that.
                if (!m_shown) {
                    m_shown = true;
                    QMetaObject::invokeMethod(this, &PaletteRules::apply, Qt::QueuedConnection);
                }
                break;
            default:
                break;
            }
        }
        return false;
    }

private:
    static constexpr const char* kName = "quorrel-palette-rules";
    QWidget* m_widget;
    bool m_shown = false;
    QMap<QByteArray, PaletteRule> m_rules;  // in name order, the same each time
};

QByteArray themeRuleName(QPalette::ColorRole role)
{
    return QByteArray("theme-") + QByteArray::number(int(role));
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor readableColor(const QColor& designed, const QColor& background, double minimum)
{
    if (contrastRatio(designed, background) >= minimum)
        return designed;
    // Toward black or white, whichever stands further from the background.
    const bool lighter = contrastRatio(Qt::white, background) > contrastRatio(Qt::black, background);
    return towardLuminance(designed,
                           lighter ? luminanceAbove(background, minimum)
                                   : luminanceBelow(background, minimum),
                           lighter);
}

BevelColors visibleBevelColors(const QColor& light, const QColor& dark, const QColor& background)
{
    constexpr double ratio = kVisibleEdgeContrast;
    const double above = luminanceAbove(background, ratio);
    const double below = luminanceBelow(background, ratio);
    if (above > 1.0)  // nothing lighter shows: both edges darker, the shadow more so
        return {towardLuminance(light, below, false),
                towardLuminance(dark, luminanceBelow(background, ratio * ratio), false)};
    if (below < 0.0)  // nothing darker shows: both edges lighter, the highlight more so
        return {towardLuminance(light, luminanceAbove(background, ratio * ratio), true),
                towardLuminance(dark, above, true)};
    return {towardLuminance(light, above, true), towardLuminance(dark, below, false)};
}

QColor backgroundColor(QWidget* widget)
{
    // The nearest of the widget and its parents that paints a background says it: one that
    // fills its background in its palette's colour, a tab widget's pane, or the window. The
    // others (panels, group boxes, the pages themselves) draw at most lines of their own.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
        QWidget* stack = w->parentWidget();
        auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (tabs && qobject_cast<QStackedWidget*>(stack)) {
            const QColor pane = paneColor(*tabs, *w);
            if (pane.alpha() == 255)
                return pane;
        }
    }
    return widget->palette().color(QPalette::Window);
}

void setPaletteRule(QWidget* widget, const char* name, PaletteRule rule)
{
    PaletteRules* rules = PaletteRules::of(widget);
    if (!rules) {
        if (!rule)
            return;
        rules = new PaletteRules(widget);
    }
    rules->set(name, std::move(rule));
}

void keepTextReadable(QWidget* widget, const QColor& designed)
{
    setPaletteRule(widget, "text", [designed](QWidget& self, QPalette& palette) {
        const QColor color = readableColor(designed, backgroundColor(&self));
        palette.setColor(QPalette::WindowText, color);
        palette.setColor(QPalette::Text, color);
    });
}

void showOverLimit(QWidget* widget, bool over, const QColor& designed)
{
    const QVariant shown = widget->property("overLimit");
    if (shown.isValid() && shown.toBool() == over)
        return;
    widget->setProperty("overLimit", over);
    if (over) {
        stopFollowingThemeColor(widget, QPalette::WindowText);
        keepTextReadable(widget, designed);
    } else {
        setPaletteRule(widget, "text", {});
        followThemeColor(widget, QPalette::WindowText, QPalette::WindowText);
    }
}

void keepBevelVisible(QWidget* frame)
{
    setPaletteRule(frame, "bevel", [](QWidget& self, QPalette& palette) {
        // From the theme's own colours: the frame's palette holds those set here before.
        const QPalette theme = QApplication::palette(&self);
        const BevelColors bevel = visibleBevelColors(theme.color(QPalette::Light),
                                                     theme.color(QPalette::Dark),
                                                     backgroundColor(&self));
        palette.setColor(QPalette::Light, bevel.highlight);
        palette.setColor(QPalette::Dark, bevel.shadow);
    });
}

void followThemeColor(QWidget* widget, QPalette::ColorRole role, QPalette::ColorRole source)
{
    setPaletteRule(widget, themeRuleName(role).constData(),
                   [role, source](QWidget& self, QPalette& palette) {
                       palette.setColor(role, QApplication::palette(&self).color(source));
                   });
}

void stopFollowingThemeColor(QWidget* widget, QPalette::ColorRole role)
{
    setPaletteRule(widget, themeRuleName(role).constData(), {});
}

}  // namespace widgets
