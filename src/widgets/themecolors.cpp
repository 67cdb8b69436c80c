#include "widgets/themecolors.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace widgets {

namespace {

double channelLuminance(float value)
{
    return value <= 0.04045f ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * channelLuminance(rgb.redF()) + 0.7152 * channelLuminance(rgb.greenF()) +
           0.0722 * channelLuminance(rgb.blueF());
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

QRgb mostCommonColor(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++counts[line[x]];
    }
    QRgb common = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            common = it.key();
        }
    }
    return common;
}

// The rules of one widget, run on the events after which its colours may have to change.
class PaletteRules final : public QObject {
public:
    explicit PaletteRules(QWidget* widget) : QObject(widget), m_widget(widget)
    {
        setObjectName(QString::fromLatin1(kName));
        widget->installEventFilter(this);
    }

    static PaletteRules* of(QWidget* widget)
    {
        for (QObject* child : widget->children()) {
            if (child->objectName() == QLatin1String(kName))
                return static_cast<PaletteRules*>(child);
        }
        return nullptr;
    }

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
        QPalette palette = m_widget->palette();
        for (const PaletteRule& rule : std::as_const(m_rules))
            rule(*m_widget, palette);
        // A palette equal to the one set changes nothing and sends no further event.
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
    if (widget->autoFillBackground())
        return widget->palette().color(widget->backgroundRole());
    QList<QWidget*> ancestors;
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        ancestors.prepend(parent);
        if (parent->isWindow())
            break;
    }
    if (ancestors.isEmpty())
        return widget->palette().color(QPalette::Window);
    // Each parent paints itself (not its other children) where the widget lies, the window
    // first with its background.
    QImage behind(widget->size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    behind.fill(Qt::transparent);
    for (QWidget* parent : std::as_const(ancestors)) {
        const QRect area(widget->mapTo(parent, QPoint(0, 0)), behind.size());
        parent->render(&behind, QPoint(), QRegion(area),
                       parent == ancestors.front() ? QWidget::DrawWindowBackground
                                                   : QWidget::RenderFlags());
    }
    return QColor(mostCommonColor(behind));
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
