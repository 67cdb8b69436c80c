#include "tags/colorblend.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tags {

namespace {

struct Lab {
    double l;
    double a;
    double b;
};

// Below this chroma a colour is grey: its hue is noise and is not followed.
constexpr double kGreyChroma = 0.0001;

double channel(std::uint32_t rgb, int shift)
{
    return double((rgb >> shift) & 0xFFu);
}

// Rounds half up (never below 0) without a library call: the fit works out tens of thousands
// of step colours. value - whole is exact.
std::uint32_t roundHalfUp(double value)
{
    if (!(value > 0))
        return 0;
    const auto whole = static_cast<std::uint32_t>(value);
    return whole + (value - whole >= 0.5 ? 1 : 0);
}

// The sRGB transfer function, both ways, on 0..1.
double decodeSrgb(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double encodeSrgb(double c)
{
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

// Björn Ottosson's matrices, from linear sRGB through the cone responses.
Lab toOkLab(std::uint32_t rgb)
{
    const double r = decodeSrgb(channel(rgb, 16) / 255);
    const double g = decodeSrgb(channel(rgb, 8) / 255);
    const double b = decodeSrgb(channel(rgb, 0) / 255);
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

// Back to 0xRRGGBB; a colour outside sRGB is clamped channel by channel.
std::uint32_t fromOkLab(const Lab& lab)
{
    const auto cube = [](double x) { return x * x * x; };
    const double l = cube(lab.l + 0.3963377774 * lab.a + 0.2158037573 * lab.b);
    const double m = cube(lab.l - 0.1055613458 * lab.a - 0.0638541728 * lab.b);
    const double s = cube(lab.l - 0.0894841775 * lab.a - 1.2914855480 * lab.b);
    const double linear[] = {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
                             -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
                             -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
    std::uint32_t colour = 0;
    for (double c : linear)
        colour = colour << 8 | roundHalfUp(encodeSrgb(std::clamp(c, 0.0, 1.0)) * 255);
    return colour;
}

double lerp(double from, double to, double u)
{
    return from + (to - from) * u;
}

std::uint32_t blendRgb(std::uint32_t from, std::uint32_t to, double u)
{
    std::uint32_t colour = 0;
    for (int shift : {16, 8, 0})
        colour |= std::min(roundHalfUp(lerp(channel(from, shift), channel(to, shift), u)), 255u)
                  << shift;
    return colour;
}

std::uint32_t blendOkLab(const Lab& from, const Lab& to, double u)
{
    return fromOkLab({lerp(from.l, to.l, u), lerp(from.a, to.a, u), lerp(from.b, to.b, u)});
}

std::uint32_t blendOkLch(const Lab& from, const Lab& to, double u)
{
    const double fromChroma = std::hypot(from.a, from.b);
    const double toChroma = std::hypot(to.a, to.b);
    double fromHue = std::atan2(from.b, from.a);
    double toHue = std::atan2(to.b, to.a);
    // A grey has no hue of its own: it takes its neighbour's, so the way to it stays that hue.
    if (fromChroma < kGreyChroma)
        fromHue = toHue;
    if (toChroma < kGreyChroma)
        toHue = fromHue;
    double turn = toHue - fromHue;
    if (turn > std::numbers::pi)
        turn -= 2 * std::numbers::pi;
    else if (turn < -std::numbers::pi)
        turn += 2 * std::numbers::pi;
    const double chroma = lerp(fromChroma, toChroma, u);
    const double hue = fromHue + turn * u;
    return fromOkLab({lerp(from.l, to.l, u), chroma * std::cos(hue), chroma * std::sin(hue)});
}

}  // namespace

std::uint32_t blendColours(std::uint32_t from, std::uint32_t to, double u, BlendMode mode)
{
    from &= 0xFFFFFFu;
    to &= 0xFFFFFFu;
    if (!(u > 0))
        return from;
    if (u >= 1)
        return to;
    switch (mode) {
    case BlendMode::OkLab:
        return blendOkLab(toOkLab(from), toOkLab(to), u);
    case BlendMode::OkLch:
        return blendOkLch(toOkLab(from), toOkLab(to), u);
    case BlendMode::Rgb:
        break;
    }
    return blendRgb(from, to, u);
}

}  // namespace tags
