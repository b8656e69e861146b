"""The surfaces that the screens are built from: panels, buttons, bars and badges."""

from svg import (AMBER, CREAM, CYAN, INDIGO, JADE, NIGHT, ROSE, VIOLET, WHITE, alpha, around, at, circle, glow, lantern,
                 line, linear, mix, path, polygon, rect, save, shade, sparkle, star, tint)

BUTTON_COLOURS = {"amber": AMBER, "rose": ROSE, "cyan": CYAN, "jade": JADE, "violet": mix(VIOLET, "#8f7be0", 0.35)}
DEEP = "#0d0b2a"


def box(w, h, radius, fill, y=0, ink=None, width=2):
    return rect(-w / 2, y - h / 2, w, h, fill, radius, ink, width)


def key(w, h, radius, colour):
    """A raised face on a darker lip, the shape of everything that can be pressed."""
    face = linear((0, -h / 2), (0, h / 2), tint(colour, 0.28), colour, colour)
    return (box(w, h, radius, NIGHT) + box(w - 6, h - 6, radius - 3, shade(colour, 0.42)) +
            box(w - 6, h - 12, radius - 3, face, -3))


def card(face, rim):
    return box(96, 96, 22, NIGHT) + box(90, 90, 19, rim) + box(85, 85, 17, face)


def panels():
    face = linear((0, -56), (0, 56), mix(INDIGO, VIOLET, 0.22), INDIGO, mix(INDIGO, NIGHT, 0.45))
    frame = box(128, 128, 30, NIGHT) + box(120, 120, 26, mix(VIOLET, CREAM, 0.15)) + box(114, 114, 23, face)
    save("ui/ui_panel", 128, 128, frame, 34)
    save("ui/ui_card", 96, 96, card(mix(INDIGO, VIOLET, 0.3), mix(INDIGO, VIOLET, 0.85)), 26)
    save("ui/ui_card_lit", 96, 96, card(mix(INDIGO, VIOLET, 0.65), AMBER), 26)
    save("ui/ui_paper", 96, 96, card(CREAM, CREAM), 26)
    save("ui/ui_well", 64, 64, box(64, 64, 18, alpha(DEEP, 0.6)), 20)
    save("ui/ui_glass", 96, 96, box(94, 94, 24, alpha(NIGHT, 0.93), ink=alpha(CREAM, 0.2)), 28)
    save("ui/ui_round", 64, 64, box(64, 64, 16, WHITE), 18)
    save("ui/ui_outline", 64, 64, box(60, 60, 18, None, ink=WHITE, width=4), 22)
    save("ui/ui_pill", 48, 40, box(48, 40, 20, WHITE), "20 19 20 19")
    save("ui/ui_bubble_tail", 44, 34, path("M-17,-14 Q-10,2 -19,14 Q6,8 17,-14", CREAM, NIGHT))
    bar = rect(-32, -48, 64, 88, linear((0, -48), (0, 40), alpha(NIGHT, 0.96), alpha(INDIGO, 0.94)))
    shadow = rect(-32, 40, 64, 8, linear((0, 40), (0, 48), alpha(DEEP, 0.5), alpha(DEEP, 0)))
    save("ui/ui_title_bar", 64, 96, bar + shadow + rect(-32, 38, 64, 2.5, mix(VIOLET, CREAM, 0.15)), "8 0 8 0")
    save("ui/ui_fade", 16, 128, rect(-8, -64, 16, 128, linear((0, -64), (0, 64), alpha(WHITE, 0), WHITE)))


def controls():
    for name, colour in BUTTON_COLOURS.items():
        save(f"ui/ui_button_{name}", 80, 72, key(80, 72, 26, colour), 30)
        save(f"ui/ui_disc_{name}", 72, 72, key(72, 72, 36, colour))
    save("ui/ui_keycap", 48, 48, key(48, 48, 12, CREAM), 18)
    save("ui/ui_knob", 44, 44, key(44, 44, 22, CREAM) + circle(0, -3, 6, AMBER))
    save("ui/ui_groove", 32, 20, box(32, 20, 10, DEEP), "10 9 10 9")
    shine = linear((0, -7), (0, 7), WHITE, "#d9d0e6")
    save("ui/ui_fill", 24, 14, box(24, 14, 7, shine), "7 6 7 6")


def ornaments():
    save("ui/ui_circle", 128, 128, circle(0, 0, 63, WHITE))
    save("ui/ui_ring", 128, 128, circle(0, 0, 59, None, WHITE, 7))
    save("ui/ui_glow", 256, 256, glow(0, 0, 128, WHITE, 1))
    ray = polygon([(0, 0), (-26, -190), (26, -190)], linear((0, 0), (0, -190), WHITE, alpha(WHITE, 0)))
    save("ui/ui_rays", 384, 384, around(12, ray))
    save("ui/ui_badge", 96, 96,
         star(12, 45, 39, AMBER, NIGHT) + circle(0, 0, 33, shade(AMBER, 0.35)) + circle(0, 0, 30, INDIGO))
    save("ui/ui_dot", 28, 28, circle(0, 0, 11, ROSE, NIGHT) + circle(-3, -3, 3, tint(ROSE, 0.7)))
    tail = path("M-98,-18 H-60 V34 H-98 L-84,8Z", shade(ROSE, 0.4), NIGHT)
    band = box(140, 56, 8, linear((0, -36), (0, 20), tint(ROSE, 0.2), ROSE), -7, NIGHT, 3)
    save("ui/ui_ribbon", 204, 76, tail + at(0, 0, tail, scale=(-1, 1)) + band, "48 0 48 0")
    rule = rect(-190, -1, 170, 2, linear((-190, 0), (-20, 0), alpha(WHITE, 0), WHITE))
    save("ui/ui_divider", 380, 24, rule + at(0, 0, rule, scale=(-1, 1)) + sparkle(0, 0, 11, WHITE))
    for name, colour in (("amber", AMBER), ("rose", ROSE), ("cyan", CYAN)):
        tassel = line("M0,58 V74", shade(colour, 0.2), 5)
        hanging = line("M0,-96 V0", NIGHT) + glow(0, 26, 64, colour) + tassel + at(0, 26, lantern(colour, NIGHT), 0, 1.5)
        save(f"ui/ui_lantern_{name}", 128, 192, hanging)


def draw():
    panels()
    controls()
    ornaments()
