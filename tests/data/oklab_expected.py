#!/usr/bin/env python3
"""The step colours the gradient blending test expects, worked out apart from the program.

Each step's place t = step / (steps - 1) falls between two stops; the two colours are blended
at the fraction u between them:
  RGB:   each 0..255 channel linearly, rounded half up;
  OKLab: sRGB decoded, through Bjoern Ottosson's matrices to OKLab, L a b linearly, back;
         clamped to 0..1, encoded, times 255, rounded half up;
  OKLCH: as OKLab, but L and C linearly and the hue along the shorter arc; a stop whose chroma
         is below 0.0001 takes the other stop's hue.
Run it with python3 and paste its rows into blendModes_data() of tst_gradient.cpp.
"""
import math

def decode(c):
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4

def encode(c):
    return 12.92 * c if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055

def cube_root(x):
    return math.copysign(abs(x) ** (1 / 3), x)

def to_oklab(rgb):
    r, g, b = (decode(((rgb >> s) & 0xFF) / 255) for s in (16, 8, 0))
    l = cube_root(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b)
    m = cube_root(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b)
    s = cube_root(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b)
    return (0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s)

def from_oklab(lab):
    L, a, b = lab
    l = (L + 0.3963377774 * a + 0.2158037573 * b) ** 3
    m = (L - 0.1055613458 * a - 0.0638541728 * b) ** 3
    s = (L - 0.0894841775 * a - 1.2914855480 * b) ** 3
    linear = (4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
              -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
              -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s)
    out = 0
    for c in linear:
        out = out << 8 | math.floor(encode(min(max(c, 0.0), 1.0)) * 255 + 0.5)
    return out

def lerp(a, b, u):
    return a + (b - a) * u

def blend(c0, c1, u, mode):
    if mode == "Rgb":
        out = 0
        for s in (16, 8, 0):
            out = out << 8 | math.floor(lerp((c0 >> s) & 0xFF, (c1 >> s) & 0xFF, u) + 0.5)
        return out
    lab0, lab1 = to_oklab(c0), to_oklab(c1)
    if mode == "OkLab":
        return from_oklab(tuple(lerp(p, q, u) for p, q in zip(lab0, lab1)))
    chroma0, chroma1 = math.hypot(lab0[1], lab0[2]), math.hypot(lab1[1], lab1[2])
    hue0, hue1 = math.atan2(lab0[2], lab0[1]), math.atan2(lab1[2], lab1[1])
    if chroma0 < 0.0001:
        hue0 = hue1
    if chroma1 < 0.0001:
        hue1 = hue0
    turn = hue1 - hue0
    if turn > math.pi:
        turn -= 2 * math.pi
    elif turn < -math.pi:
        turn += 2 * math.pi
    L, C, h = lerp(lab0[0], lab1[0], u), lerp(chroma0, chroma1, u), hue0 + turn * u
    return from_oklab((L, C * math.cos(h), C * math.sin(h)))

def steps_of(stops, steps, mode):
    colours = []
    for step in range(steps):
        t = step / (steps - 1) if steps > 1 else 0.0
        x = t * (len(stops) - 1)
        j = min(math.floor(x), len(stops) - 2)
        u = x - j
        colours.append(stops[j] if u == 0 else stops[j + 1] if u == 1 else blend(stops[j], stops[j + 1], u, mode))
    return colours

CASES = [
    ("red to blue", [0xFF0000, 0x0000FF], (2, 5, 9)),
    ("red to green", [0xFF0000, 0x00FF00], (5, 7)),
    ("white to blue", [0xFFFFFF, 0x0000FF], (5, 6)),
    ("red through grey to blue", [0xFF0000, 0x808080, 0x0000FF], (5, 7)),
    ("black to yellow", [0x000000, 0xFFFF00], (4,)),
]

for name, stops, counts in CASES:
    for mode in ("Rgb", "OkLab", "OkLch"):
        for steps in counts:
            stop_text = ", ".join("0x%06X" % s for s in stops)
            colours = " ".join("%06X" % c for c in steps_of(stops, steps, mode))
            print('    row("%s", %s, {%s}, %d, "%s");' % (name, mode, stop_text, steps, colours))
