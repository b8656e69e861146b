"""Letters drawn with one round pen: the logo and the grades."""

from svg import AMBER, CREAM, CYAN, JADE, NIGHT, ROSE, VIOLET, at, glow, lantern, line, linear, save, shade, sparkle, tint

# Each letter stands on y = 0; small ones are 76 tall. The "o" is a lantern.
LOGO = (
    (-372, "M-14,-146 Q14,-150 26,-104 L56,0 L96,-118 Q108,-152 140,-150"),
    (-112, "M0,-76 V0 M0,-40 Q6,-80 44,-75"),
    (-26, "M0,-140 V-22 Q0,0 20,0"),
    (28, "M76,-38 A38,38 0 1 0 0,-38 A38,38 0 1 0 76,-38 M76,-76 V0"),
    (148, "M0,-76 V0"),
    (192, "M0,-76 V0 M0,-42 C2,-88 64,-88 64,-42 V0"),
    (298, "M2,-38 H74 C74,-90 0,-88 0,-38 C0,2 44,8 68,-8"),
)

LETTER_S = "M32,-44 C18,-68 -34,-66 -34,-30 C-34,4 36,-6 36,29 C36,66 -22,68 -36,42"
GRADES = {
    "d": ("M-34,-56 V56 H-10 C62,56 62,-56 -10,-56Z", tint(VIOLET, 0.35)),
    "c": ("M40,-40 C10,-76 -46,-56 -46,0 C-46,56 10,76 40,40", JADE),
    "b": ("M-32,-2 H2 C46,-2 46,-56 2,-56 H-32 V56 H6 C52,56 52,-2 2,-2", CYAN),
    "a": ("M-46,56 L0,-56 L46,56 M-30,22 H30", ROSE),
    "s": (LETTER_S, AMBER),
}


def raised(strokes, width, face, side):
    """(x, path) strokes as thick letters with a side below them, all under one outline."""
    layers = ((10, NIGHT, width + 14), (0, NIGHT, width + 14), (9, side, width), (0, face, width))
    return "".join(at(x, drop, line(d, paint, pen)) for drop, paint, pen in layers for x, d in strokes)


def logo():
    letters = raised(LOGO, 25, linear((0, -150), (0, 14), CREAM, CREAM, tint(AMBER, 0.35)), ROSE)
    cord = line("M-232,-150 Q-200,-150 -200,-96", NIGHT, 12) + line("M-232,-150 Q-200,-150 -200,-96", CREAM, 4)
    tassel = line("M-200,14 V40", NIGHT, 16) + line("M-200,14 V40", ROSE, 8)
    light = at(-200, -36, lantern(AMBER, NIGHT), scale=2.6)
    dot = sparkle(148, -126, 40, NIGHT) + sparkle(148, -126, 29, CYAN)
    save("ui/ui_logo", 840, 300, at(4, 52, glow(-200, -36, 130, AMBER, 0.7) + cord + tassel + letters + light + dot))


def grade(strokes, colour):
    return at(0, -4, raised(strokes, 30, linear((0, -70), (0, 70), tint(colour, 0.7), colour), shade(colour, 0.5)))


def draw():
    logo()
    for name, (d, colour) in GRADES.items():
        save(f"ui/ui_grade_{name}", 256, 192, grade([(0, d)], colour))
    stars = sparkle(106, -66, 20) + sparkle(-110, 14, 13)
    save("ui/ui_grade_ss", 256, 192, grade([(-52, LETTER_S)], AMBER) + grade([(50, LETTER_S)], AMBER) + stars)
