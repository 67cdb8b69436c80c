#pragma once
// Colours that stay readable on any desktop theme, light or dark. A window that fixes a colour
// of its own (a caption's colour, a bevel) gets it adjusted against what is really drawn behind
// it, and again whenever the theme changes while the program runs.

#include <QColor>
#include <QPalette>

#include <functional>

class QWidget;

namespace widgets {

// The contrast ratio of two colours by their relative luminance, as WCAG defines it: 1 for
// equal luminance, 21 for black on white.
double contrastRatio(const QColor& a, const QColor& b);

// Text reads on a background at this ratio or more (WCAG's figure for large text).
inline constexpr double kReadableContrast = 3.0;
// A bevel's edge shows against its background at this ratio or more: about what the classic
// white highlight has on a grey button face.
inline constexpr double kVisibleEdgeContrast = 1.5;

// The designed colour when it reads on the background at the minimum ratio; otherwise the
// colour of the same hue and saturation whose lightness is nearest the designed one that does,
// darker on a light background, lighter on a dark one.
QColor readableColor(const QColor& designed, const QColor& background,
                     double minimum = kReadableContrast);

// The two colours of a bevel drawn on the background, from the theme's light and dark ones:
// each edge shows against the background, and the highlight stays the lighter of the two.
// On a background too light for any lighter edge (or too dark for any darker one) both edges
// go to the side that shows, the shadow further than the highlight.
struct BevelColors {
    QColor highlight;
    QColor shadow;
};
BevelColors visibleBevelColors(const QColor& light, const QColor& dark, const QColor& background);

// The colour drawn behind the widget: its own background when it fills one, otherwise that of
// the nearest parent that paints one (a panel that fills its face, a tab widget's pane, the
// window).
QColor backgroundColor(QWidget* widget);

// Some of a widget's palette colours computed from the theme around it. The rule runs now and
// again whenever the widget's palette or style changes and when it is shown, so its colours
// follow the desktop when that switches between light and dark. A rule replaces the widget's
// earlier rule of the same name; an empty rule removes it (the colours it set stay).
using PaletteRule = std::function<void(QWidget& widget, QPalette& palette)>;
void setPaletteRule(QWidget* widget, const char* name, PaletteRule rule);

// The widget's text (window text and field text) in the designed colour, adjusted to read
// against what is behind it.
void keepTextReadable(QWidget* widget, const QColor& designed);

// A count over its limit: in the designed warning colour, kept readable, while over; in the
// theme's window-text colour otherwise. Nothing is done while the state stays as it is.
void showOverLimit(QWidget* widget, bool over, const QColor& designed);

// The frame's bevel edges (the palette's light and dark colours) made to show against what is
// behind the frame, all four of them.
void keepBevelVisible(QWidget* frame);

// The widget's palette colour `role` kept equal to the theme's colour `source`, for instance
// a text field's text in the window-text colour or its face in the button colour.
void followThemeColor(QWidget* widget, QPalette::ColorRole role, QPalette::ColorRole source);
// Ends followThemeColor for the role; the colour it set stays until changed.
void stopFollowingThemeColor(QWidget* widget, QPalette::ColorRole role);

}  // namespace widgets
