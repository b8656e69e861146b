"""The icons: white, 64 pixels square, tinted where they are used."""

from svg import WHITE, around, at, circle, ellipse, heart, line, mirrored, path, quavers, rect, save, sparkle, star


def stroke(d, width=6):
    return line(d, WHITE, width)


def solid(d):
    """Filled, with softened corners."""
    return path(d, WHITE, WHITE, 4)


def ring(radius, x=0, y=0, width=6):
    return circle(x, y, radius, None, WHITE, width)


def frame(w, h, y=0):
    return rect(-w / 2, y - h / 2, w, h, None, 7, WHITE, 5)


CHEVRON = stroke("M-8,-19 L11,0 L-8,19", 9)
PADLOCK = path("M-14,-5 H14 Q20,-5 20,1 V20 Q20,26 14,26 H-14 Q-20,26 -20,20 V1 Q-20,-5 -14,-5Z", WHITE)

ICONS = {
    "back": stroke("M-3,-18 L-21,0 L-3,18 M-19,0 H21", 8),
    "left": at(0, 0, CHEVRON, 180),
    "right": CHEVRON,
    "up": at(0, 0, CHEVRON, -90),
    "down": at(0, 0, CHEVRON, 90),
    "close": stroke("M-16,-16 L16,16 M16,-16 L-16,16", 8),
    "check": stroke("M-20,1 L-6,15 L21,-15", 9),
    "plus": stroke("M-18,0 H18 M0,-18 V18", 8),
    "minus": stroke("M-18,0 H18", 8),
    "menu": stroke("M-20,-15 H20 M-20,0 H20 M-20,15 H20", 7),
    "home": solid("M0,-24 L26,-1 H18 V22 H7 V6 H-7 V22 H-18 V-1 H-26Z"),
    "play": solid("M-13,-21 L23,0 L-13,21Z"),
    "pause": mirrored(rect(5, -21, 13, 42, WHITE, 4)),
    "retry": stroke("M19,7 A20,20 0 1 1 13,-15", 7) + solid("M23,-23 V-6 H6Z"),
    "power": stroke("M13,-15 A21,21 0 1 1 -13,-15 M0,-25 V-1", 7),
    "gear": ring(14, width=11) + around(8, rect(-5, -27, 10, 12, WHITE, 3)),
    "lock": PADLOCK + stroke("M-11,-4 V-13 A11,11 0 0 1 11,-13 V-4"),
    "unlock": PADLOCK + stroke("M-11,-4 V-15 A11,11 0 0 1 10,-19"),
    "star": at(0, 2, star(5, 26, 13, WHITE, WHITE, 4)),
    "sparkle": sparkle(-4, 4, 25, WHITE) + sparkle(18, -17, 11, WHITE),
    "heart": at(0, -1, heart(WHITE), scale=0.7),
    "music": at(3, -1, quavers(WHITE), scale=0.7),
    "bolt": solid("M6,-26 L-17,4 H-2 L-6,26 L17,-5 H2Z"),
    "crown": solid("M-24,-13 L-11,0 L0,-20 L11,0 L24,-13 L19,18 H-19Z"),
    "trophy": solid("M-14,-22 H14 V-6 A14,14 0 0 1 -14,-6Z") + stroke("M0,8 V20 M-12,23 H12") +
    mirrored(stroke("M15,-17 H25 Q25,-1 12,1", 4)),
    "tasks": "".join(at(0, y, stroke("M-25,0 L-20,5 L-12,-5", 5) + stroke("M-1,0 H24")) for y in (-17, 0, 17)),
    "courier": circle(0, -12, 13, WHITE) + solid("M-21,23 Q-20,7 0,7 Q20,7 21,23Z"),
    "elfin": solid("M0,1 Q9,1 16,14 Q19,25 0,21 Q-19,25 -16,14 Q-9,1 0,1Z") +
    mirrored(ellipse(8.5, -16, 6.5, 9, WHITE) + ellipse(22, -3, 6, 8, WHITE)),
    "picture": frame(52, 42) + solid("M-18,13 L-7,-2 L2,8 L8,3 L17,13Z") + circle(12, -8, 4.5, WHITE),
    "letter": frame(52, 38) + stroke("M-22,-14 L0,4 L22,-14", 5),
    "lantern": ellipse(0, -2, 21, 17, None, WHITE, 5) + ellipse(0, -2, 8, 17, None, WHITE, 4) +
    stroke("M-8,-23 H8 M-8,19 H8 M0,19 V27", 5),
    "gift": mirrored(rect(2.5, -11, 22, 11, WHITE, 3) + rect(2.5, 4, 18, 22, WHITE, 3) +
                     stroke("M1,-13 C6,-32 24,-18 6,-13", 4)),
    "gem": solid("M-13,-19 H13 L23,-8 H-23Z") + solid("M-22,0 H22 L0,24Z"),
    "clock": ring(23, width=5) + stroke("M0,-13 V1 L10,7", 5),
    "globe": ring(23, width=5) + ellipse(0, 0, 10, 23, None, WHITE, 4) + stroke("M-22,0 H22", 4),
    "speaker": solid("M-24,-8 H-15 L-2,-19 V19 L-15,8 H-24Z") + stroke("M8,-9 Q15,0 8,9 M17,-18 Q31,0 17,18", 5),
    "metronome": stroke("M-7,-24 H7 L19,23 H-19Z M0,11 L21,-17 M-15,12 H15", 5),
    "help": stroke("M-12,-12 C-11,-28 14,-27 13,-11 C12,-2 0,-3 0,8", 8) + circle(0, 22, 5, WHITE),
    "info": stroke("M-6,-5 H1 V21 M-8,22 H10", 7) + circle(0, -20, 5.5, WHITE),
    "target": ring(22, width=5) + ring(11, width=4) + circle(0, 0, 4, WHITE),
    "left_right": frame(54, 40) + rect(-20, -13, 19, 26, WHITE, 3),
    "up_down": frame(54, 40) + rect(-20, -13, 40, 12, WHITE, 3),
}


def draw():
    for name, art in ICONS.items():
        save(f"ui/icons/icon_{name}", 64, 64, art)
