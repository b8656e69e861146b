"""What tells the twelve couriers apart. Heads face right and have their origin at the neck."""

from dataclasses import dataclass

from svg import (AMBER, CREAM, CYAN, JADE, NIGHT, ROSE, VIOLET, WHITE, alpha, at, circle, ellipse, flame, glow, heart,
                 inked, line, path, puffs, rect, shade, sparkle, star, tint, tube)

_CROWN = "M-55,-30 C-72,-120 72,-128 60,-38 "

FRINGES = {
    "swept":
    _CROWN + "Q50,-50 44,-68 Q36,-54 16,-50 Q23,-60 21,-69 Q8,-53 -18,-51 Q-13,-58 -13,-65 Q-22,-55 -29,-48 "
    "Q-27,-22 -33,-6 Q-50,-14 -55,-30Z",
    "blunt":
    _CROWN + "L54,-55 Q40,-53 25,-54 L21,-68 L16,-54 Q-6,-53 -27,-56 Q-24,-24 -29,-4 Q-50,-8 -55,-30Z",
    "spiky":
    _CROWN + "L48,-62 L40,-50 L30,-68 L14,-44 L6,-68 L-12,-52 L-16,-66 L-29,-46 L-32,-18 L-42,-32 L-48,-16Z",
    "parted":
    _CROWN + "Q58,-22 52,-12 Q54,-58 20,-76 Q4,-52 -28,-48 Q-26,-20 -30,2 Q-50,-8 -55,-30Z",
    "curly":
    _CROWN + "Q48,-44 47,-62 Q32,-46 21,-64 Q6,-46 -6,-64 Q-14,-50 -27,-53 Q-22,-36 -32,-30 Q-28,-12 -42,-14 "
    "Q-54,-16 -55,-30Z",
}

BACK_HAIR = {
    "short":
    "M-52,-70 Q-66,-30 -52,-8 L-44,-14 L-34,0 L30,-10 L50,-60Z",
    "bob":
    "M-52,-72 C-74,-30 -68,8 -34,8 H40 C66,6 68,-30 56,-66Z",
    "long":
    "M-52,-72 C-74,-30 -66,10 -80,44 Q-62,48 -54,36 Q-44,56 -24,46 L34,30 C62,24 66,-30 56,-66Z",
    "wild":
    "M-20,-96 L-16,-122 L6,-102 L26,-118 L34,-92 L50,-60 L20,-10 L-44,-2 L-42,-14 L-72,-16 L-58,-36 L-86,-52 "
    "L-60,-64 L-76,-96 L-48,-88 L-48,-116Z",
}

# Whatever swings behind the head, from a pivot at the back of the crown.


def ponytail(c):
    return (inked("M4,-4 C-14,-40 -62,-26 -56,14 Q-54,36 -70,48 C-24,56 -18,24 2,12Z", c.hair) +
            line("M-18,-10 Q-40,-8 -40,22", shade(c.hair)) + ellipse(-10, -2, 7, 11, c.accent, NIGHT))


def ribbons(c):
    return inked("M0,0 Q-30,-22 -62,-14 L-52,-4 L-60,6 Q-30,-6 0,8Z", c.accent) + inked(
        "M0,4 Q-28,6 -48,32 L-35,30 L-32,42 Q-20,18 0,12Z", shade(c.accent, 0.15))


def braid(c):
    return (inked("M-38,62 Q-58,70 -54,90 Q-32,86 -30,66Z", c.hair) +
            "".join(ellipse(x, y, 13, 12, c.hair, NIGHT)
                    for x, y in ((-31, 54), (-25, 37), (-16, 21))) + circle(-36, 66, 6, c.accent, NIGHT))


def cap_tip(c):
    return inked("M14,-34 C-30,-44 -56,-4 -52,36 Q-30,8 0,10Z", c.coat) + puffs([(-52, 42, 11)], CREAM)


def plumes(c):
    feather = inked("M0,0 Q-30,-22 -68,-2 Q-30,14 0,0Z", c.accent) + line("M-6,0 L-48,-3", shade(c.accent, 0.4), 2)
    return "".join(at(0, 0, feather, turn) for turn in (-18, 14, 46))


def pompom(c):
    return puffs([(-22, -12, 19), (-36, 4, 15), (-18, 10, 15), (-8, -22, 13)], c.hair) + sparkle(-27, -10, 9)


def topknot(c):
    return (tube("M-42,-42 L6,-10 M-46,-14 L4,-26", CREAM, 3) + circle(-43, -43, 6, ROSE, NIGHT) +
            circle(-10, -18, 23, c.hair, NIGHT) + line("M-24,-18 Q-20,-34 -4,-32", tint(c.hair, 0.3)))


def loose_lock(c):
    return inked("M2,-6 C-30,-8 -30,30 -52,46 C-22,52 -4,30 6,14Z", shade(c.hair, 0.12))


# Headwear, drawn over the fringe.


def post_cap(c):
    return (inked("M-50,-76 C-66,-122 36,-136 54,-100 L50,-78 Q0,-90 -50,-76Z", c.coat) +
            inked("M-51,-84 Q0,-99 52,-88 L50,-77 Q0,-86 -49,-72Z", CREAM) +
            inked("M8,-82 Q54,-90 74,-70 Q40,-66 8,-82Z", shade(c.coat, 0.55)) +
            at(24, -104, star(5, 11, 6, AMBER, NIGHT, 2), 10))


def headband(c):
    return inked("M-56,-62 Q0,-92 57,-72 L52,-84 Q0,-104 -53,-75Z", c.accent) + at(-20, -17,
                                                                                   rect(-8, -3.5, 16, 7, CREAM, 2), -20)


def nightcap(c):
    return (inked("M-54,-66 C-60,-128 44,-130 54,-78Z", c.coat) + sparkle(-14, -102, 8) + sparkle(20, -101, 5) +
            tube("M-52,-64 Q0,-92 53,-76", CREAM, 12))


def white_streak(c):
    return path("M0,-99 Q26,-92 21,-69 Q8,-53 -16,-52 Q8,-70 0,-99Z", WHITE) + at(
        -36, -68,
        star(4, 14, 8, AMBER, NIGHT, 2.5) + circle(0, 0, 4, ROSE))


def rain_hat(c):
    return (inked("M-44,-82 C-44,-134 42,-134 46,-86Z", c.coat) + line("M-42,-92 Q0,-106 43,-95", c.accent, 7) +
            inked("M-46,-86 Q0,-100 48,-90 Q66,-82 72,-68 Q0,-88 -76,-40 Q-68,-72 -46,-86Z", c.coat))


def beret_and_glasses(c):
    return (tube("M-10,-116 l-3,-11", c.coat, 3) +
            inked("M-58,-68 C-92,-104 10,-138 50,-98 Q56,-86 42,-84 Q-10,-92 -58,-68Z", c.coat) +
            at(22, -90, inked("M0,0 Q-4,-28 26,-42 Q26,-12 0,0Z", CREAM)) +
            circle(-6, -33, 17, alpha(WHITE, 0.15), "#a5602c") + circle(33, -33, 16, alpha(WHITE, 0.15), "#a5602c") +
            line("M11,-35 h6", "#a5602c"))


def cat_hood(c):
    ear = inked("M-20,8 Q-16,-22 -2,-34 Q16,-18 22,8Z", c.coat) + path("M-9,0 Q-8,-14 -2,-21 Q7,-12 10,0Z", ROSE)
    return (at(-32, -96, ear, -24) + at(36, -98, ear, 22) +
            inked("M-30,4 C-96,-14 -70,-110 2,-110 C56,-110 72,-70 62,-36 C56,-96 -50,-100 -36,-30Z", c.coat) +
            line("M-24,-20 l10,2 M-23,-13 l9,-1", shade(c.skin, 0.5), 1.6))


def tall_hat(c):
    hat = (inked("M-27,0 L-33,-44 Q0,-54 33,-44 L27,0Z", "#7a5ad0") + path("M-26,-4 L-28,-18 H28 L26,-4Z", c.accent) +
           tube("M-44,-3 Q0,6 44,-3", VIOLET, 6) + at(14, -13, star(5, 9, 4.5, CREAM)))
    return at(-10, -92, hat, -13) + at(-19, -16, star(5, 6, 3, c.accent))


def blossom(c):
    petals = [(0, -9, 6), (9, -3, 6), (6, 8, 6), (-6, 8, 6), (-9, -3, 6)]
    return at(-36, -68, puffs(petals, tint(ROSE, 0.6)) + circle(0, 0, 4, AMBER))


def kerchief(c):
    dots = "".join(circle(x, y, 3.5, CREAM) for x, y in ((-42, -72), (-26, -92), (0, -98), (26, -94), (-14, -84)))
    return (inked("M-54,-48 l-24,-6 l8,16 l-6,16 l24,-14Z", c.accent) +
            inked("M-57,-42 C-74,-116 42,-128 55,-76 Q-16,-92 -57,-42Z", c.accent) + dots)


def goggles(c):
    lens = circle(0, 0, 16, "#d98a3d", NIGHT) + circle(0, 0, 10, CYAN, NIGHT, 2) + line("M-5,0 L1,-5", WHITE)
    return tube("M-54,-62 Q-10,-92 50,-82", "#7a4a3a", 8) + at(0, -86, lens) + at(34, -87, lens, scale=0.92)


def candle_crown(c):
    candle = glow(0, -34, 22, AMBER) + rect(-5, -22, 10, 24, CREAM, 3, NIGHT) + at(0, -24, flame(), scale=0.45)
    return (at(-28, -90, candle, -16, 0.85) + at(32, -92, candle, 14, 0.85) + at(2, -98, candle) +
            tube("M-44,-82 Q0,-106 46,-86", AMBER, 5))


# The front of the coat. The torso's origin is the hip; its neck is at y -56.

BUTTONS = line("M9,-46 V4", alpha(NIGHT, 0.35), 2) + "".join(circle(15, y, 2.6, AMBER) for y in (-34, -22, -10))
OPEN_JACKET = path("M2,-52 H16 L20,2 H2Z", CREAM) + line("M-21,-2 H24", NIGHT, 6)
STRIPES = line("M-17,-38 H18 M-20,-24 H21 M-22,-10 H23", alpha(CREAM, 0.75), 5)
BIB = path("M0,-52 H16 Q26,-20 14,2 Q-4,-14 0,-52Z", WHITE)
SASH = line("M-8,-50 L18,-22", CREAM, 4) + rect(-21, -24, 43, 13, ROSE, 2)
APRON = path("M0,-42 H17 L26,8 H-8Z", CREAM) + at(10, -12, heart(ROSE), scale=0.17)
DIAMONDS = "".join(at(x, y, star(2, 11, 7, CREAM)) for x, y in ((10, -34), (12, -11), (-4, -22)))

HEMS = {"jacket": "L25,6 Q0,12 -25,6", "coat": "L31,16 Q0,24 -36,18", "skirt": "L22,-12 L38,16 Q0,30 -40,16 L-21,-12"}


@dataclass(frozen=True)
class Courier:
    skin: str
    eyes: str
    hair: str
    fringe: str
    back: str
    tail: object
    hat: object
    coat: str
    hem: str
    front: str
    legs: str
    boots: str
    accent: str  # scarf and trimmings
    light: str  # the lantern on the staff
    drowsy: bool = False


FAIR, PEACH, TAN, BROWN = "#ffe6d5", "#ffd4b0", "#e8ac7e", "#b97b55"

# In the order of the character table.
COURIERS = [
    Courier(PEACH, "#2fa8c9", "#e8743b", "swept", "short", ponytail, post_cap, "#4f7df0", "jacket", BUTTONS, CREAM,
            "#c9583a", ROSE, AMBER),
    Courier(TAN, "#e89a1c", "#f0453f", "spiky", "wild", ribbons, headband, "#ff8a3c", "jacket", OPEN_JACKET, "#6a5aa8",
            "#f0453f", CREAM, "#ff6a4a"),
    Courier(FAIR, "#8a78e0", "#d9c8ff", "curly", "bob", cap_tip, nightcap, "#7fa4f5", "coat", STRIPES, "#7fa4f5", CREAM,
            "#ffd9a0", "#ffe27a", drowsy=True),
    Courier(FAIR, "#1fb5a0", "#4a4a8c", "swept", "bob", plumes, white_streak, "#3f56b8", "skirt", BIB, WHITE, AMBER,
            "#35d6d0", JADE),
    Courier(BROWN, "#3f9ae8", "#3f6fc4", "curly", "bob", loose_lock, rain_hat, "#ffd23f", "coat",
            line("M10,-46 V16 M5,-32 h10 M5,-16 h10", "#a5602c", 2.5), BROWN, "#ff5a5a", CYAN, CYAN),
    Courier(PEACH, "#3fa860", "#a8683f", "blunt", "bob", braid, beret_and_glasses, "#3fb583", "skirt", BUTTONS, CREAM,
            "#8a4f35", "#ffd166", JADE),
    Courier(FAIR, "#e0a800", "#f5f0ff", "spiky", "short", ribbons, cat_hood, "#8b80b8", "jacket",
            ellipse(10, -18, 11, 18, CREAM), "#5f5596", CREAM, JADE, JADE),
    Courier(TAN, "#c04fd8", "#4fe0c0", "parted", "short", ponytail, tall_hat, "#c44fd8", "coat", DIAMONDS, CREAM,
            VIOLET, AMBER, ROSE),
    Courier(FAIR, "#d8486f", "#54408f", "blunt", "short", topknot, blossom, "#f5f0ff", "skirt", SASH, "#b9a8f0", ROSE,
            "#8fd0ff", "#ffa8c8"),
    Courier(BROWN, "#b8641f", "#6b3f3f", "parted", "short", braid, kerchief, "#8fd06a", "skirt", APRON, CREAM,
            "#a5602c", "#ff6f61", "#ff9a5a"),
    Courier(PEACH, "#8a4fe8", "#ff7fb8", "curly", "short", pompom, goggles, "#2fc0d8", "jacket",
            sparkle(9, -26, 13) + sparkle(-6, -8, 7), "#7a5ad0", AMBER, "#ffe14f", "#c88aff"),
    Courier("#f5e0ea", "#e83a5a", "#e6e6fa", "parted", "long", loose_lock, candle_crown, "#b02f5f", "coat", BUTTONS,
            "#4a3a80", "#b02f5f", "#8f6fe8", "#9fb8ff"),
]
