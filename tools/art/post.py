"""What songs and couriers are shown on while the player chooses: a stamp, its postmark and a pedestal."""

from svg import (CREAM, INDIGO, NIGHT, VIOLET, WHITE, alpha, around, at, circle, ellipse, line, linear, mix, path, save,
                 tint)


def perforated(half, holes, radius):
    """The outline of a square with round bites along its edges."""
    pitch = 2 * half / holes
    land = (pitch - 2 * radius) / 2
    outline = f"M{-half},{-half}"
    for x, y in ((1, 0), (0, 1), (-1, 0), (0, -1)):
        step = f"l{x * land:g},{y * land:g}"
        outline += f" {step} a{radius},{radius} 0 0 0 {x * 2 * radius},{y * 2 * radius} {step}" * holes
    return outline + "Z"


def postmark():
    rings = circle(0, 0, 59, None, WHITE, 5) + circle(0, 0, 42, None, WHITE, 3)
    letter = path("M-24,-16 H24 V16 H-24Z", None, WHITE, 4) + line("M-24,-16 L0,4 L24,-16", WHITE, 4)
    return rings + around(16, circle(0, -50, 2.5, WHITE)) + letter


def pedestal():
    side = path("M-112,-8 V6 A112,24 0 0 0 112,6 V-8Z", linear((-112, 0), (112, 0), INDIGO, VIOLET, INDIGO), NIGHT, 3)
    top = ellipse(0, -8, 112, 24, mix(VIOLET, "#8f7be0", 0.5), NIGHT, 3)
    return side + top + at(0, -8, ellipse(0, 0, 92, 17, tint(VIOLET, 0.4), alpha(CREAM, 0.6), 2))


def draw():
    paper = perforated(150, 12, 7)
    window = "M-129,-129 V129 H129 V-129Z"
    save("ui/ui_stamp", 304, 304, path(paper, CREAM))
    save("ui/ui_stamp_frame", 304, 304, path(paper + window, CREAM))
    save("ui/ui_postmark", 128, 128, postmark())
    save("ui/ui_pedestal", 240, 72, pedestal())
