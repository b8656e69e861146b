"""The three stages, as layers that tile sideways. Art is in screen pixels: y 0 is the middle of the view."""

from dataclasses import dataclass

from scenery import (WARM_LIGHTS, bulb, clock_tower, cloud, domed, gabled, garland, junk, kite, lighthouse, lit_lantern,
                     mill, moon, pagoda, pennant, ripples, sky, stars, street, teahouse)
from skeleton import animation, bone, include, save_json, skeleton, slot
from svg import AMBER, CREAM, JADE, NIGHT, alpha, at, circle, cog, glow, line, linear, mix, path, rect, save, shade

TILE = 1700  # wider than the widest view, so that two copies always cover it
BLEED = 2  # copies overlap by twice this, which hides their seam
LEFT, WIDE = -TILE // 2 - BLEED, TILE + 2 * BLEED
HEIGHT = 1040
WALK_TOP, WALK_BOTTOM = 150, 226  # the courier's feet are at 200

# name -> (top, bottom, tiles passed in one loop), back to front.
BACKDROP_LOOP = 60
BACKDROP = {"clouds": (-500, -60, 1), "far": (-300, 240, 2), "near": (-160, 240, 6), "lights": (-520, -180, 10)}
ROOF_LOOP = 2.5
ROOF = {"roof": (80, 520, 1)}


def _band(top, bottom, fill):
    return rect(LEFT, top, WIDE, bottom - top, fill)


def _along(step, make):
    """`make(x)` at every step of a tile and at both its ends."""
    return "".join(make(x) for x in range(-TILE // 2, TILE // 2 + 1, step))


def _between(step, make):
    return "".join(make(x + step // 2) for x in range(-TILE // 2, TILE // 2, step))


def _walkway(colour):
    return (_band(WALK_TOP, WALK_BOTTOM, linear(
        (0, WALK_TOP),
        (0, WALK_BOTTOM), shade(colour, 0.35), colour)) + _band(WALK_TOP, WALK_TOP + 4, mix(colour, CREAM, 0.12)) +
            line(_along(170, lambda x: f"M{x + 18},{WALK_TOP + 6} L{x - 18},{WALK_BOTTOM} "), alpha(NIGHT, 0.22)) +
            _band(WALK_BOTTOM, WALK_BOTTOM + 14, mix(colour, NIGHT, 0.45)) +
            _band(WALK_BOTTOM - 2, WALK_BOTTOM + 3, mix(colour, CREAM, 0.35)))


def _dusk_below():
    return rect(-TILE / 2, 330, TILE, 190, linear((0, 330), (0, 520), alpha(NIGHT, 0), alpha(NIGHT, 0.75)))


def _tiled_roof():
    tiles = ""
    for row in reversed(range(3)):
        scallops = _along(50, lambda x: f"M{x - 25 * (row % 2)},{226 + row * 26} v22 a25,19 0 0 0 50,0 v-22Z")
        tiles += path(scallops, mix("#45398f", NIGHT, 0.1 + row * 0.14), NIGHT, 2)
    window = (glow(0, 40, 100, AMBER, 0.22) + rect(-50, 0, 100, 84, "#9a6048", 6) +
              line("M-17,0 v84 M17,0 v84 M-50,28 h100 M-50,56 h100", "#1d1848", 4))
    return (_band(240, 520, "#1d1848") + _between(340, lambda x: at(x, 332, window)) + tiles + _walkway("#6553ad") +
            _dusk_below())


def _copper_roof():
    porthole = (glow(0, 0, 90, AMBER, 0.2) + cog(12, 56, 47, "#7a5040") + circle(0, 0, 36, "#c9904f", "#10243c", 5) +
                line("M-36,0 H36 M0,-36 V36", "#10243c", 4))
    rail = line(f"M{LEFT},116 h{WIDE} " + _along(85, lambda x: f"M{x},116 V{WALK_TOP} "), "#132a48", 5)
    return (rail + _band(240, 520, "#10243c") + _band(236, 312, linear(
        (0, 236),
        (0, 312), "#25707a", "#1a4a60")) + line(_along(68, lambda x: f"M{x + 8},240 L{x - 8},310 "), "#143a52", 5) +
            _band(308, 322, "#8a5a45") + _between(340, lambda x: at(x, 396, porthole)) + _walkway("#3f8a90") +
            _along(85, lambda x: circle(x, 235, 2.5, "#7fc0b8")) + _dusk_below())


def _boathouse_roof():
    awning = "".join(
        path(_along(100, lambda x: f"M{x + offset},236 v54 a25,20 0 0 0 50,0 v-54Z"), colour)
        for offset, colour in ((-50, "#8f3f78"), (0, "#a880a8")))
    posts = _between(340, lambda x: rect(x - 7, 108, 14, 46, "#3a2358", 5))
    rope = line(_along(340, lambda x: f"M{x - 170},118 q170,44 340,0 "), "#3a2358", 4)
    return (posts + rope + _band(240, 520, "#281a4c") + line(_along(68, lambda x: f"M{x},300 V520 "), "#1f1540", 4) +
            _between(340, lambda x: lit_lantern(x, 305, "#e8903f", 1.1)) + awning +
            _band(236, 280, linear((0, 236),
                                   (0, 280), alpha(NIGHT, 0.5), alpha(NIGHT, 0))) + _walkway("#9a6490") + _dusk_below())


def _clouds(colour):
    return "".join(
        cloud(x, y, scale, alpha(colour, opacity))
        for x, y, scale, opacity in ((-600, -250, 1.2, 0.2), (-120, -380, 0.9, 0.16), (130, -170, 0.75, 0.14),
                                     (600, -290, 1.35, 0.2)))


def _mist(top, colour):
    """It has no bleed: being translucent, it would show where two copies overlap."""
    return rect(-TILE / 2, top, TILE, 240 - top, linear((0, top), (0, 170), alpha(colour, 0), alpha(colour, 0.85)))


def _garlands(colours, hang, count, cord):
    return garland(-850, 60, -520, 232, count, colours, hang, 0.85, cord) + garland(-40, 850, -520, 196, count - 1,
                                                                                    colours[::-1], hang, 0.7, cord)


@dataclass(frozen=True)
class Stage:
    sky: str
    clouds: str
    far: str
    near: str
    lights: str
    roof: str


def _night(*colours):
    return sky(WIDE, HEIGHT, *colours) + stars(110, -840, -510, 840, -40)


LANTERN_QUARTER = Stage(
    _night("#0f0e30", "#1c1a52", "#3d3184", "#8a4a96", "#8a4a96") + moon(270, -255, 62, "#f0dfc8"), _clouds("#8a78d8"),
    street(1, TILE, 180, (teahouse, teahouse, pagoda, teahouse, teahouse), 15, (170, 270),
           ("#372d7c", "#2c246c", "#6f4f94")) + _mist(-20, "#6a4292"),
    street(2, TILE, 240, (teahouse, teahouse, teahouse, pagoda), 8, (170, 240),
           ("#282260", "#1e1a50", "#85566a")) + _mist(90, "#2c2466"), _garlands(WARM_LIGHTS, lit_lantern, 9, "#4a3f8f"),
    _tiled_roof())

CLOCKWORK_HEIGHTS = Stage(
    _night("#0a1230", "#10244c", "#1a4468", "#3f8088", "#3f8088") + glow(-130, -270, 150, JADE, 0.16) +
    at(-130, -270, path("M10,-56 A57,57 0 1 0 54,22 A46,46 0 0 1 10,-56Z", "#d8f0d8")), _clouds("#5fa8b8"),
    street(3, TILE, 180, (gabled, clock_tower, domed, mill, gabled, domed), 14, (190, 280),
           ("#1e4668", "#1a3c60", "#3f7480")) + _mist(-20, "#2c6478"),
    street(4, TILE, 240, (gabled, mill, gabled, domed, clock_tower), 9, (190, 240),
           ("#162f52", "#112544", "#6f6a58")) + _mist(90, "#173656"),
    _garlands(("#ffd98a", "#9af0c0"), bulb, 12, "#2c5878"), _copper_roof())

KITE_HARBOUR = Stage(
    _night("#1a1548", "#35266e", "#77408c", "#e07890", "#e07890") + glow(120, 10, 380, "#ff9a8a", 0.3),
    _clouds("#f08ab0") + kite(-380, -290, "#a85a9a") + kite(330, -330, "#7a62b8", 0.8) +
    kite(760, -230, "#a85a9a", 0.6),
    street(5, TILE, 44, (domed, gabled, gabled, None, None, lighthouse, None, junk, None, gabled), 16, (110, 160),
           ("#66398a", "#5a3180", "#b0709a")) + _band(40, 240, linear(
               (0, 40), (0, 170), "#6a3f8f", "#38286e")) + ripples(46, alpha("#e890b0", 0.28), -840, 48, 770, 150),
    street(6, TILE, 156, (junk, None, gabled, gabled, None, junk, None, domed), 8, (150, 210),
           ("#382462", "#4a2a6e", "#94607a")), _garlands(("#d8608f", "#e8b890", "#7a6ad0"), pennant, 17, "#6a4a9a"),
    _boathouse_roof())

STAGES = {"scene_01": LANTERN_QUARTER, "scene_03": CLOCKWORK_HEIGHTS, "scene_05": KITE_HARBOUR}


def _scrolling(layers, duration, behind=()):
    """A rig whose layers each slide by one tile and jump back, a whole number of times in its one animation."""
    bones, slots, keys = [bone("root")], list(behind), {}
    for name, (top, bottom, tiles) in layers.items():
        bones.append(bone(name, "root", (0, -(top + bottom) / 200)))
        slots += [
            slot(f"{name}_{copy}", name, f"stages/${{stage}}/${{stage}}_{name}", position=(copy * TILE / 100, 0))
            for copy in (0, 1)
        ]
        period = duration / tiles
        keys[name] = {
            "position": [
                key for i in range(tiles)
                for key in ((i * period, (0, 0)), ((i + 1) * period - 0.001, (-TILE / 100, 0), "step"))
            ]
        }
    return skeleton(bones, slots, [animation("scroll", duration, keys)], stage="scene_01")


def draw():
    fixed_sky = slot("sky", "root", "stages/${stage}/${stage}_sky")
    save_json("stages/backdrop.part", "stages", _scrolling(BACKDROP, BACKDROP_LOOP, [fixed_sky]))
    save_json("stages/roof.part", "stages", _scrolling(ROOF, ROOF_LOOP))
    # Black adds nothing: the picture only says where the light that flows over it is seen.
    band = linear((0, -32), (0, 32), "#00000000", "#000000", "#000000", "#00000000")
    save("stages/roof_sheen", 64, 64, rect(-32, -32, 64, 64, band))
    for name, stage in STAGES.items():
        save(f"stages/{name}/{name}_sky", WIDE, HEIGHT, stage.sky)
        for layer, (top, bottom, _) in (BACKDROP | ROOF).items():
            save(f"stages/{name}/{name}_{layer}", WIDE, bottom - top, at(0, -(top + bottom) / 2, getattr(stage, layer)))
        for rig in ("backdrop", "roof"):
            save_json(f"stages/{name}/{name}_{rig}.skeleton", "stages", include(f"stages/{rig}", stage=name))
