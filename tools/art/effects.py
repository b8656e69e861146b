"""Hit bursts, auras, the strike points and the fever's backdrop."""

from creatures import LANE_COLOURS
from scenery import clock_tower, domed, firework, gabled, lit_lantern, pagoda, scatter, sky, street, teahouse
from skeleton import CLEAR, OPAQUE, animation, bone, fade, include, save_json, skeleton, slot, sway
from svg import (AMBER, CREAM, CYAN, JADE, NIGHT, ROSE, WHITE, alpha, around, at, circle, ellipse, envelope, flame,
                 glow, heart, line, path, quavers, rect, save, sparkle, star, tint)

LILAC = "#c8a8ff"

# What an effect throws out, each about 30 pixels across.
MOTES = {
    "sparkle":
    lambda colour: sparkle(0, 0, 17, colour),
    "star":
    lambda colour: star(5, 16, 8, colour),
    "heart":
    lambda colour: at(0, 0, heart(colour), scale=0.36),
    "quavers":
    lambda colour: at(0, 0, quavers(colour), scale=0.42),
    "letter":
    lambda colour: at(0, 0, envelope(colour), scale=0.7),
    "flame":
    lambda colour: at(0, 16, flame(colour), scale=0.85),
    "ball":
    lambda colour: circle(0, 0, 12, colour) + circle(-3, -3, 4, WHITE),
    "paw":
    lambda colour: ellipse(0, 6, 10, 8, colour) + "".join(
        circle(x, y, 4.5, colour) for x, y in ((-11, -4), (0, -9), (11, -4))),
}

# name -> (colour, mote, size)
BURSTS = {
    "hit_great": (LILAC, "sparkle", 0.7),
    "hit_perfect": ("#ffd966", "star", 0.9),
    "hit_fever": (ROSE, "star", 1),
    "heal": (ROSE, "heart", 0.9),
    "score": (JADE, "quavers", 0.9),
    "skill_upgrade": ("#ff8a3c", "flame", 1.3),
    "skill_rescue": (ROSE, "letter", 1.3),
    "skill_combo_end": (LILAC, "ball", 1.3),
}
AURAS = {
    "hold_air": (CYAN, "sparkle", 0.75),
    "hold_ground": (AMBER, "sparkle", 0.75),
    "skill_combo": (AMBER, "ball", 1.35),
    "skill_last_chance": (JADE, "paw", 1.5),
    "skill_revive": (JADE, "heart", 1.3),
    "guard": (CREAM, "star", 1.4),
}


def _pictures(name, colour, mote):
    stem = f"effects/{name}/{name}"
    save(f"{stem}_ring", 220, 220,
         circle(0, 0, 96, None, alpha(colour, 0.35), 18) + circle(0, 0, 98, None, tint(colour, 0.5), 6))
    save(f"{stem}_motes", 250, 250,
         around(7, at(0, -100, MOTES[mote](tint(colour, 0.2)))) + around(7, circle(0, -76, 4, WHITE), 26))


def _layers(*names):
    bones = [bone("root"), bone("size", "root", scale=("${size}", "${size}"))] + [bone(name, "size") for name in names]
    return bones, [slot(name, name, f"effects/${{effect}}/${{effect}}_{name}") for name in names]


def _grow(start, end, duration):
    return {"scale": [(0, (start, start), "outCubic"), (duration, (end, end))]}


def _burst():
    """Over quickly and open in the middle, so that it never hides the next note."""
    bones = {
        "flash": _grow(0.6, 1.15, 0.14),
        "ring": _grow(0.3, 1.05, 0.26),
        "motes": _grow(0.35, 1.45, 0.4) | {
            "rotation": [(0, 0, "outQuad"), (0.4, -30)]
        },
    }
    slots = {"flash": fade(0.05, 0.12), "ring": fade(0.08, 0.26), "motes": fade(0.2, 0.4)}
    return skeleton(*_layers("ring", "flash", "motes"), [animation("in", 0.4, bones, slots)], effect="hit_great",
                    size=1)


def _aura():
    bones = {"ring": {"scale": sway((0.86, 0.86), (0.96, 0.96), 1.2, 3)}, "motes": {"rotation": [(0, 0), (1.2, -360)]}}
    slots = {"ring": {"color": sway("#ffffff50", "#ffffffa0", 1.2, 3)}}
    return skeleton(*_layers("ring", "motes"), [animation("standby", 1.2, bones, slots)], effect="guard", size=1)


def _dust():
    save("effects/dust_puff", 70, 50,
         path("M-20,18 a13,13 0 0 1 -2,-26 a17,17 0 0 1 32,-4 a15,15 0 0 1 10,30Z", "#d8ccf5"))
    drifts = {"left": (-1.0, 0.25), "middle": (-0.45, 0.4), "right": (0.5, 0.15)}
    keys = {
        name: {
            "position": [(0, (0, 0.05), "outCubic"), (0.35, end)],
            **_grow(0.4, 1.1, 0.35)
        } for name, end in drifts.items()
    }
    return skeleton([bone("root")] + [bone(name, "root") for name in drifts],
                    [slot(name, name, "effects/dust_puff") for name in drifts],
                    [animation("in", 0.35, keys, {name: fade(0.05, 0.35, "#ffffffc0") for name in drifts})])


def _strike_points():
    for lane, colour in LANE_COLOURS.items():
        centre = star(2, 15, 15, colour) if lane == "air" else circle(0, 0, 12, colour)
        save(f"effects/strike_{lane}_ring", 110, 110,
             circle(0, 0, 38, alpha(NIGHT, 0.35), alpha(colour, 0.9), 5) + centre)
        save(f"effects/strike_{lane}_ticks", 130, 130, around(4, line("M-15,-50 Q0,-54 15,-50", alpha(colour, 0.7), 4)))
        save_json(f"effects/fx_strike_{lane}.skeleton", "effects", include("effects/strike", lane=lane))
    names = ("ring", "ticks")
    save_json(
        "effects/strike.part", "effects",
        skeleton([bone("root")] + [bone(name, "root") for name in names],
                 [slot(name, name, f"effects/strike_${{lane}}_{name}") for name in names], [
                     animation("standby", 1, {
                         "ticks": {
                             "rotation": [(0, 0), (1, -90)]
                         },
                         "ring": {
                             "scale": sway((1, 1), (1.06, 1.06), 1, 2)
                         }
                     }),
                     animation("in", 0.15, {"root": _grow(1.3, 1, 0.15)}),
                 ], lane="air"))


def _fever():
    """A festival sky, kept darker than the notes that fly over it."""
    save("effects/fever_sky", 1704, 1040, sky(1704, 1040, "#2a1460", "#5a1f80", "#a02f80", "#c8487a", "#c8487a"))
    save(
        "effects/fever_city", 1704, 640,
        street(8, 1700, 240, (teahouse, pagoda, gabled, domed, clock_tower), 14, (150, 230),
               ("#6a2274", "#5a1c6a", "#b85880")))
    save("effects/fever_rays", 520, 520, around(14, path("M0,0 L-29,-258 H29Z", alpha("#ffb0c8", 0.09))))
    save(
        "effects/fever_lanterns", 1704, 1040, "".join(
            lit_lantern(x, y, ("#e8708f", "#e89060")[x % 2], 0.3 + size * 0.3)
            for x, y, size in scatter(11, 22, -810, -490, 810, 450)))
    places = {"rose": (ROSE, (-3.2, 2.9)), "gold": ("#ffd966", (1.2, 3.1)), "jade": (JADE, (4.8, 2.6))}
    bones = [
        bone("root"),
        bone("rays", "root", (0, -1.5), scale=(4.2, 4.2)),
        bone("lanterns", "root"),
        bone("city", "root"),
    ]
    slots = [
        slot("sky", "root", "effects/fever_sky"),
        slot("rays", "rays", "effects/fever_rays"),
        *(slot(f"lanterns_{copy}", "lanterns", "effects/fever_lanterns", position=(0, -10.4 * copy), color="#ffffff90")
          for copy in (0, 1)),
        *(slot(f"city_{copy}", "city", "effects/fever_city", position=(17 * copy, 0)) for copy in (0, 1)),
    ]
    keys = {
        "rays": {
            "rotation": [(0, 0), (6, -360 * 3 / 14)]
        },
        "lanterns": {
            "position": [(0, (0, 0)), (6, (0, 10.4))]
        },
        "city": {
            "position": [(0, (0, 0)), (6, (-17, 0))]
        },
    }
    colours = {}
    for i, (name, (colour, place)) in enumerate(places.items()):
        save(f"effects/firework_{name}", 270, 270, firework(0, 0, 100, colour))
        bones.append(bone(name, "root", place))
        slots.append(slot(name, name, f"effects/firework_{name}"))
        starts = [0.01 + i * 0.3 + 1.5 * shot for shot in range(4)]
        keys[name] = {
            "scale": [key for t in starts for key in ((t, (0.2, 0.2), "outCubic"), (t + 0.85, (1.2, 1.2), "step"))]
        }
        colours[name] = {
            "color":
            [(0, CLEAR, "step")] + [key for t in starts for key in ((t, OPAQUE, "inQuad"), (t + 0.85, CLEAR, "step"))]
        }
    return skeleton(bones, slots, [animation("standby", 6, keys, colours)])


def draw():
    for rig, family in (("burst", BURSTS), ("aura", AURAS)):
        for name, (colour, mote, size) in family.items():
            _pictures(name, colour, mote)
            save_json(f"effects/{name}/fx_{name}.skeleton", "effects", include(f"effects/{rig}", effect=name,
                                                                               size=size))
    for name, (colour, _, _) in BURSTS.items():
        save(
            f"effects/{name}/{name}_flash", 220, 220,
            glow(0, 0, 110, colour, 0.8) + at(0, 0, star(8, 84, 26, tint(colour, 0.3)), 22) + sparkle(0, 0, 105, WHITE))
    for name, mote in MOTES.items():
        save(f"effects/particle_{name}", 44, 44, mote(WHITE))
    save("effects/particle_glow", 64, 64, glow(0, 0, 32, WHITE, 1))
    save("effects/white_flash", 170, 104, rect(-85, -52, 170, 104, WHITE))
    save("effects/ground_shadow", 130, 30, ellipse(0, 0, 60, 12, alpha(NIGHT, 0.35)))
    _strike_points()
    for name, rig in (("burst.part", _burst()), ("aura.part", _aura()), ("fx_dust.skeleton", _dust()),
                      ("fx_fever.skeleton", _fever())):
        save_json(f"effects/{name}", "effects", rig)
