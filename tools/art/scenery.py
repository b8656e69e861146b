"""The city: skies, buildings and street furniture, for the stages and the still pictures alike."""

import random

from svg import (AMBER, CREAM, NIGHT, ROSE, WHITE, alpha, around, at, circle, cog, ellipse, glow, lantern, line, linear,
                 mirrored, mix, path, rect, sparkle)


def sky(width, height, *colours):
    return rect(-width / 2, -height / 2, width, height, linear((0, -height / 2), (0, height / 2), *colours))


def scatter(seed, count, left, top, right, bottom):
    """(x, y, a number from 0 to 1), the same on every run."""
    dice = random.Random(seed)
    return [(dice.randint(left, right), dice.randint(top, bottom), round(dice.random(), 2)) for _ in range(count)]


def stars(count, *area):
    return "".join(
        sparkle(x, y, 8, alpha(CREAM, 0.7)) if size > 0.88 else circle(x, y, 1 +
                                                                       size * 1.3, alpha(CREAM, 0.25 + size * 0.4))
        for x, y, size in scatter(7, count, *area))


def moon(x, y, radius, colour=CREAM):
    craters = "".join(
        circle(cx, cy, r, mix(colour, "#8a6ad8", 0.14))
        for cx, cy, r in ((-36, -28, 20), (30, 34, 26), (40, -38, 11), (-40, 42, 10)))
    return glow(x, y, radius * 2.6, colour, 0.3) + at(x, y, circle(0, 0, 100, colour) + craters, scale=radius / 100)


def cloud(x, y, scale, fill):
    return at(
        x, y,
        path(
            "M-150,0 a17,17 0 0 1 0,-34 h34 a38,38 0 0 1 68,-20 a46,46 0 0 1 88,14 h62 a20,20 0 0 1 0,40 h-22 "
            "a8,8 0 0 0 0,16 h70 a11,11 0 0 1 0,22 h-210 a11,11 0 0 1 0,-22 a8,8 0 0 0 0,-16Z", fill), scale=scale)


def firework(x, y, radius, colour):
    ray = path("M0,-24 L3,-74 a3,3 0 0 0 -6,0Z", colour) + circle(0, -90, 3.5, mix(colour, WHITE, 0.5))
    inner = line("M0,-34 V-52", alpha(CREAM, 0.8), 2.5)
    return glow(x, y, radius * 1.3, colour, 0.35) + at(x, y,
                                                       around(14, ray) + around(14, inner, 13), scale=radius / 100)


def rain(count, colour, *area):
    return line(
        " ".join(f"M{x},{y} l-{6 + size * 8:.0f},{20 + size * 26:.0f}" for x, y, size in scatter(3, count, *area)),
        colour, 2)


def lit_lantern(x, y, colour, scale=1):
    """Hangs from (x, y)."""
    return at(x, y,
              glow(0, 30, 62, colour, 0.4) + line("M0,0 V64", mix(colour, NIGHT, 0.4), 2) + at(0, 30, lantern(colour)),
              scale=scale)


def bulb(x, y, colour, scale=1):
    return at(
        x, y,
        glow(0, 20, 46, colour, 0.45) + rect(-5, 0, 10, 10, "#1c3550", 2) + circle(0, 20, 12, colour) +
        circle(0, 20, 6, CREAM), scale=scale)


def pennant(x, y, colour, scale=1):
    return at(x, y, path("M-18,-2 H18 L0,42Z", colour), scale=scale)


def garland(left, right, top, sag, count, colours, hang=lit_lantern, scale=1, cord=NIGHT):
    art = line(f"M{left},{top} Q{(left + right) / 2},{top + 2 * sag} {right},{top}", cord, 2.5)
    for i in range(count):
        along = (i + 1) / (count + 1)
        art += hang(left + (right - left) * along, top + 4 * sag * along * (1 - along), colours[i % len(colours)],
                    scale)
    return art


def kite(x, y, colour, scale=1):
    return at(
        x, y,
        path("M0,-34 L24,-6 L0,38 L-24,-6Z", colour) + path("M0,-34 L24,-6 H-24 L0,38Z", mix(colour, CREAM, 0.3)) +
        line("M0,38 q-16,20 0,40 t-6,44", colour, 2), 24, scale)


# Buildings take (width, height, colours, dice) and stand on the origin, within their width.
# `colours` is (wall, roof, lit window).


def _windows(width, height, colours, dice, size=(12, 17), arched=False):
    w, h = size
    columns = max(1, int(width // (w * 2.5)))
    top = f"a{w / 2},{w / 2} 0 0 1 {w},0" if arched else f"h{w}"
    panes = {True: "", False: ""}
    for y in range(-height + h + 8, -h, h * 2):
        for column in range(columns):
            panes[dice.random() < 0.42] += f"M{(column - (columns - 1) / 2) * w * 2.2 - w / 2:.0f},{y} {top}v{h}h{-w}Z"
    fills = {True: colours[2], False: mix(colours[0], NIGHT, 0.18)}
    return "".join(path(d, fills[is_lit]) for is_lit, d in panes.items() if d)


def _walls(width, height, colours, dice, **windows):
    return rect(-width / 2, -height, width, height, colours[0]) + _windows(width - 10, height, colours, dice, **windows)


def eaves(width, rise, colour):
    w = round(width / 2)
    ridge = round(w * 0.5)
    return path(
        f"M{-w},-14 Q{-ridge - 10},-8 {-ridge},{-rise} H{ridge} Q{ridge + 10},-8 {w},-14 Q{w - 6},4 {w - 24},4 "
        f"H{24 - w} Q{6 - w},4 {-w},-14Z", colour) + line(f"M{-ridge - 6},{-rise - 5} l6,5 H{ridge} l6,-5",
                                                          mix(colour, "#8a78d8", 0.12), 5)


def teahouse(width, height, colours, dice):
    return _walls(width - 44, height - 40, colours, dice) + at(0, 40 - height, eaves(width, 42, colours[1]))


def pagoda(width, height, colours, dice):
    tiers = max(2, height // 70)
    art = line(f"M0,{-height} v-34", colours[1], 4) + circle(0, -height - 20, 6, colours[1])
    for tier in reversed(range(tiers)):
        w, storey = width * (1 - 0.5 * tier / tiers), height // tiers
        art += at(
            0, -tier * storey,
            _walls(w * 0.6, storey - 16, colours, dice, size=(9, 13)) + at(0, 22 - storey, eaves(w, 26, colours[1])))
    return art


def gabled(width, height, colours, dice):
    w, eave = width // 2 - 4, 62 - height
    return (rect(w * 0.4, -height + 4, 18, 50, colours[0]) + rect(w * 0.4 - 3, -height, 24, 7, colours[1]) +
            _walls(width - 28, height - 60, colours, dice, arched=True) +
            path(f"M{-w},{eave} L0,{-height} L{w},{eave}Z", colours[1]) + circle(0, eave - 22, 8, colours[2]))


def domed(width, height, colours, dice):
    r = min(width // 2 - 20, 60)
    return (_walls(width - 24, height - r, colours, dice, arched=True) + line(f"M0,{-height} v-24", colours[1], 4) +
            path(f"M{-r},{r - height} a{r},{r} 0 0 1 {2 * r},0Z", colours[1]) +
            rect(6 - width / 2, r - height - 4, width - 12, 9, colours[1], 3))


def dial(radius, face, ink):
    return at(
        0, 0,
        circle(0, 0, 100, face, ink, 10) + around(12, line("M0,72 v12", ink, 6)) +
        line("M-34,-26 L0,0 L30,-54", ink, 9) + circle(0, 0, 10, ink), scale=radius / 100)


def clock_tower(width, height, colours, dice):
    w = min(width - 30, 96)
    return (
        _walls(w - 14, height - w - 50, colours, dice, arched=True) + rect(-w / 2, 60 - height, w, w, colours[0], 4) +
        path(
            f"M{-w / 2 - 9},{62 - height} Q-8,{30 - height} 0,{-height - 30} Q8,{30 - height} {w / 2 + 9},{62 - height}Z",
            colours[1]) + at(0, 62 - height + w / 2, dial(w * 0.36, colours[2], colours[1])))


def mill(width, height, colours, dice):
    r = min(width * 0.36, 64)
    return at(0, r - height,
              cog(12, r, r * 0.82, colours[1]) + circle(0, 0, r * 0.55, None, colours[0], 7)) + _walls(
                  width - 20, round(height - r), colours, dice)


def junk(width, height, colours, dice):
    """A boat with battened sails."""
    sail = path("M0,-20 V-150 Q62,-130 66,-26Z", colours[1]) + line(
        "M0,-50 L62,-56 M0,-82 L55,-86 M0,-114 L40,-116 M0,-14 V-160", colours[0], 3)
    boat = (at(-6, 0, sail) + at(-56, -6, sail, scale=0.66) + path("M-86,-30 Q0,-8 90,-34 L66,2 H-66Z", colours[0]) +
            circle(84, -44, 5, colours[2]))
    return at(0, 0, boat, scale=min(width / 190, height / 160))


def lighthouse(width, height, colours, dice):
    top = 50 - height
    return (path(f"M-34,0 L-19,{top} H19 L34,0Z", colours[0]) +
            line(f"M-18,{top * 0.7:.0f} H18 M-23,{top * 0.35:.0f} H23", colours[1], 14) +
            glow(0, top - 14, 54, CREAM, 0.35) + rect(-14, top - 28, 28, 28, colours[2]) +
            rect(-28, top - 3, 56, 8, colours[1], 3) +
            path(f"M-22,{top - 27} L0,{top - 50} L22,{top - 27}Z", colours[1]))


def street(seed, span, base, kinds, count, heights, colours):
    """`count` buildings that fill `span` exactly, so that the row tiles. `kinds` is cycled; None leaves a gap."""
    dice = random.Random(seed)
    shares = [dice.uniform(0.85, 1.25) for _ in range(count)]
    art, left = "", -span / 2
    for i, share in enumerate(shares):
        width = span * share / sum(shares)
        kind = kinds[i % len(kinds)]
        if kind:
            is_tower = kind in (pagoda, clock_tower, lighthouse)
            height = round(dice.randint(*heights) * (1.45 if is_tower else 1))
            art += at(round(left + width / 2), base, kind(round(width), height, colours, dice))
        left += width
    return art


def ripples(count, colour, *area):
    return line(" ".join(f"M{x},{y} h{16 + size * 54:.0f}" for x, y, size in scatter(5, count, *area)), colour, 3)


def sleeping_cat(fill):
    return (ellipse(0, -13, 26, 14, fill) +
            at(-22, -18,
               circle(0, 0, 13, fill) + mirrored(path("M2,-10 L12,-20 L13,-2Z", fill))) +
            line("M22,-6 Q42,-6 38,-26", fill, 6))


WARM_LIGHTS = (AMBER, ROSE, "#ff8a4a")
