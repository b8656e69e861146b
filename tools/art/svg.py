"""The drawing kit: shapes as SVG text, limited to what the game's rasteriser understands.

Coordinates are pixels (100 to a world unit) with y down and the origin at the picture's centre, which is its pivot.
A paint is "#rrggbb", "#rrggbbaa" or the result of `linear`.
"""

import math
import re
import zlib
from pathlib import Path

BUNDLES = Path(__file__).resolve().parents[2] / "content" / "AssetBundles"

NIGHT = "#14123a"
INDIGO = "#2a2668"
VIOLET = "#5b4a9e"
ROSE = "#ff5d8f"
AMBER = "#ffb238"
CREAM = "#fff1cf"
CYAN = "#45e0f5"
JADE = "#5ee6a8"
WHITE = "#ffffff"

OUTLINE = 3

_gradients = {}


def mix(a, b, amount):
    channels = (round(int(a[i:i + 2], 16) * (1 - amount) + int(b[i:i + 2], 16) * amount) for i in (1, 3, 5))
    return "#" + "".join(f"{channel:02x}" for channel in channels)


def shade(colour, amount=0.25):
    """Shadows lean towards the sky's violet instead of black."""
    return mix(colour, "#3a1f7a", amount)


def tint(colour, amount=0.4):
    return mix(colour, WHITE, amount)


def alpha(colour, opacity):
    return f"{colour[:7]}{round(opacity * 255):02x}"


def polar(radius, degrees):
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


def _number(value):
    return f"{round(value, 2) + 0:g}"


def _paint(attribute, paint, opacity_attribute=None):
    if paint and paint.startswith("#") and len(paint) == 9:
        opacity = _number(int(paint[7:], 16) / 255)
        return f'{attribute}="{paint[:7]}" {opacity_attribute or attribute + "-opacity"}="{opacity}"'
    return f'{attribute}="{paint or "none"}"'


def _attributes(**values):
    return " ".join(f'{key}="{value if isinstance(value, str) else _number(value)}"' for key, value in values.items())


def _shape(tag, fill, ink, weight, **geometry):
    stroke = f' {_paint("stroke", ink)} stroke-width="{_number(weight)}"' if ink else ""
    return f'<{tag} {_attributes(**geometry)} {_paint("fill", fill)}{stroke}/>\n'


def _gradient(tag, colours, **geometry):
    stops = "".join(f'<stop offset="{_number(i / (len(colours) - 1))}" {_paint("stop-color", colour, "stop-opacity")}/>'
                    for i, colour in enumerate(colours))
    body = f'gradientUnits="userSpaceOnUse" {_attributes(**geometry)}>{stops}'
    name = f"g{zlib.crc32(body.encode()):08x}"
    _gradients[name] = f'<{tag} id="{name}" {body}</{tag}>\n'
    return f"url(#{name})"


def linear(start, end, *colours):
    """Evenly spaced colours from one point to another."""
    return _gradient("linearGradient", colours, x1=start[0], y1=start[1], x2=end[0], y2=end[1])


def path(d, fill, ink=None, width=OUTLINE):
    return _shape("path", fill, ink, width, d=d)


def inked(d, fill):
    """A shape with the outline that everything in the foreground has."""
    return path(d, fill, NIGHT)


def line(d, colour=NIGHT, width=OUTLINE):
    return path(d, None, colour, width)


def tube(d, colour, width):
    """An outlined stroke: a limb, a pole, a cord."""
    return line(d, NIGHT, width + 2 * OUTLINE) + line(d, colour, width)


def circle(x, y, radius, fill, ink=None, width=OUTLINE):
    return _shape("circle", fill, ink, width, cx=x, cy=y, r=radius)


def ellipse(x, y, rx, ry, fill, ink=None, width=OUTLINE):
    return _shape("ellipse", fill, ink, width, cx=x, cy=y, rx=rx, ry=ry)


def rect(x, y, w, h, fill, radius=0, ink=None, width=OUTLINE):
    corners = {"rx": radius} if radius else {}
    return _shape("rect", fill, ink, width, x=x, y=y, width=w, height=h, **corners)


def polygon(points, fill, ink=None, width=OUTLINE):
    return path("M" + " ".join(f"{_number(x)},{_number(y)}" for x, y in points) + "Z", fill, ink, width)


def at(x, y, art, turn=0, scale=1):
    """Places art: scaled (by a number or a pair), then turned clockwise in degrees, then moved."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    steps = [
        f"translate({_number(x)} {_number(y)})" if x or y else "",
        f"rotate({_number(turn)})" if turn else "",
        f"scale({sx:.4g} {sy:.4g})" if (sx, sy) != (1, 1) else "",
    ]
    transform = " ".join(step for step in steps if step)
    return f'<g transform="{transform}">\n{art}</g>\n' if transform else art


def mirrored(art):
    """The art together with its left-right reflection."""
    return art + at(0, 0, art, scale=(-1, 1))


def around(count, art, start=0):
    return "".join(at(0, 0, art, start + 360 * i / count) for i in range(count))


def glow(x, y, radius, colour, strength=0.6):
    falloff = [alpha(colour, strength * share) for share in (1, 0.72, 0.36, 0.11, 0)]
    paint = _gradient("radialGradient", falloff, cx=0, cy=0, r=100)
    return at(x, y, circle(0, 0, 100, paint), scale=radius / 100)


def star(points, outer, inner, fill, ink=None, width=OUTLINE):
    corners = [polar(inner if i % 2 else outer, 180 * i / points - 90) for i in range(2 * points)]
    return polygon(corners, fill, ink, width)


def cog(teeth, outer, inner, fill, ink=None):
    profile = ((inner, -0.3), (outer, -0.18), (outer, 0.18), (inner, 0.3))
    corners = [polar(radius, 360 * (i + offset) / teeth) for i in range(teeth) for radius, offset in profile]
    return polygon(corners, fill, ink)


def puffs(discs, fill):
    """Overlapping (x, y, radius) discs under one outline."""
    return "".join(circle(x, y, radius + OUTLINE, NIGHT)
                   for x, y, radius in discs) + "".join(circle(x, y, radius, fill) for x, y, radius in discs)


def sparkle(x, y, radius, fill=CREAM):
    return at(x, y, path("M0,-10 Q1.5,-1.5 10,0 Q1.5,1.5 0,10 Q-1.5,1.5 -10,0 Q-1.5,-1.5 0,-10Z", fill),
              scale=radius / 10)


def heart(fill, ink=None):
    """About 80 pixels wide."""
    return path("M0,36 C-62,-4 -34,-54 0,-22 C34,-54 62,-4 0,36Z", fill, ink)


def flame(outer=AMBER, inner=CREAM, ink=None):
    """About 40 pixels high, standing on the origin."""
    return path("M0,0 C-20,0 -18,-20 -6,-28 Q0,-33 1,-42 C16,-30 22,0 0,0Z", outer, ink) + path(
        "M0,-4 C-10,-4 -7,-15 1,-22 C7,-15 10,-4 0,-4Z", inner)


def quavers(fill, ink=None):
    """Two beamed notes, about 70 pixels wide."""
    return path(
        "M-18,-26 L30,-37 V16 C30,36 -2,38 1,20 C3,11 14,8 21,11 V-17 L-9,-10 V24 "
        "C-9,44 -41,46 -38,28 C-36,19 -25,16 -18,19Z", fill, ink)


def lantern(colour, ink=None):
    """A paper lantern, 40 pixels wide, centred on the origin."""
    cap = shade(colour, 0.7)
    return (rect(-8, -22, 16, 44, cap, 2, ink) + ellipse(0, 0, 20, 17, colour, ink) +
            ellipse(0, 0, 12.5, 15.5, mix(colour, CREAM, 0.45)) + ellipse(0, 0, 5, 15, mix(colour, CREAM, 0.9)))


def envelope(ink=NIGHT):
    """A sealed letter, 44 pixels wide."""
    return (rect(-22, -15, 44, 30, CREAM, 4, ink) + line("M-19,-12 L0,3 L19,-12", shade(CREAM, 0.4), 2) +
            circle(0, 3, 4.5, ROSE))


def write(name, text):
    file = BUNDLES / name
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text, encoding="utf-8")


def save(name, w, h, art, border=None):
    """Writes a picture that shows `w` by `h` pixels of art about the origin. A `border` makes it nine-sliced."""
    definitions = "".join(_gradients[key] for key in sorted(set(re.findall(r"url\(#(\w+)\)", art))))
    slicing = f' data-border="{border}"' if border else ""
    write(
        f"{name}.svg",
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}"{slicing}>\n' +
        (f"<defs>\n{definitions}</defs>\n" if definitions else "") +
        f'<g stroke-linecap="round" stroke-linejoin="round">\n{at(w / 2, h / 2, art)}</g>\n</svg>\n')
