"""The notes' rig, the flight that carries them to the strike point, and a skeleton for each kind."""

from creatures import COMMON, FACES, HEART, LANE_COLOURS, LIMBS, STAGES, press_marker
from skeleton import CLEAR, OPAQUE, animation, bone, fade, include, save_json, skeleton, slot, sway
from svg import glow, save

LEAD = 1.5  # seconds from a note's spawn to its hit time
RUN_UP = 13.87  # world units that it covers in that time; long presses move at the same speed
SHOT_LEAD = 1.0
SHOT_RUN_UP = 8.0  # from the boss
OVERRUN = 0.75  # seconds that a missed note flies on: enough to leave the widest screen
LONGEST_FLIGHT = 3

DAZED = {"picture": [(0, "${struckFace}")]}
SIZES = {"small": 1.05, "medium": 1.3, "large": 1.65, "multi": 2.5, "twin": 1.15, "shot": 1.05}


def _flight(lead, run_up):
    return {"lead": lead, "end": lead + OVERRUN, "from": run_up, "to": -run_up * OVERRUN / lead}


def _lively(duration):
    beats = round(duration / 0.3)
    beat = {"rotation": sway(-24, 24, duration, beats)}
    return {"body": {"scale": sway((1.04, 0.96), (0.97, 1.04), duration, beats)}, "limb": beat, "far_limb": beat}


def _approach():
    """Everything but its name of an animation that passes the skeleton's origin at time `lead`."""
    bones = {
        "move": {
            "position": [(0, ("${from}", 0)), ("${lead}", (0, 0)), ("${end}", ("${to}", 0))]
        },
        "drift": {
            "position": [("${driftStart}", (0, "${drift}"), "outCubic"), ("${driftEnd}", (0, 0))]
        },
        "spin": {
            "rotation": [(0, 0), (LONGEST_FLIGHT, "${spin}")]
        },
        **_lively(LONGEST_FLIGHT),
    }
    return {"duration": "${end}", "bones": bones, "slots": "${fade}"}


FLIGHT_DEFAULTS = {**_flight(LEAD, RUN_UP), "drift": 0, "driftStart": 0.4, "driftEnd": 0.95, "spin": 0, "fade": {}}
SLOT_NAMES = ("halo", "limb", "far_limb", "body", "face")


def _vanish(start, end):
    return {name: fade(start, end) for name in SLOT_NAMES}


def _knocked_away(name, target, turn):
    slots = _vanish(0.12, 0.36)
    slots["face"] |= DAZED
    return animation(
        name, 0.36, {
            "move": {
                "position": [(0.03, (0, 0), "outQuad"), (0.36, target)],
                "rotation": [(0.03, 0), (0.36, turn)],
                "scale": [(0, (0.7, 1.3)), (0.07, (1.1, 1.1)), (0.36, (0.45, 0.45))],
            }
        }, slots)


def _rig():
    flight = include("notes/approach", **{key: f"${{{key}}}" for key in FLIGHT_DEFAULTS})
    bones = [
        bone("root"),
        bone("move", "root"),
        bone("drift", "move"),
        bone("pc", "drift"),
        bone("hp", "drift", (0, "${heartHeight}")),
        bone("spin", "drift", scale=("${size}", "${size}")),
        bone("body", "spin"),
        bone("limb", "body", "${joint}"),
        bone("mirror", "body", scale=(-1, 1)),
        bone("far_limb", "mirror", "${joint}"),
    ]
    pictures = {"halo": "${halo}", "limb": "${limb}", "far_limb": "${limb}", "body": "${body}", "face": "${face}"}
    slots = [{
        "name": name,
        "bone": name if "limb" in name else "body",
        "picture": pictures[name]
    } for name in SLOT_NAMES]
    slots[-1]["position"] = (-0.04, 0)
    flinch = {
        "move": {
            "position": [(0, (0.8, 0), "outQuad"), (0.14, (0.55, 0))],
            "rotation": [(0, -12, "outBack"), (0.14, 0)],
            "scale": [(0, (0.82, 1.12), "outBack"), (0.14, (1, 1))],
        }
    }
    collected = animation(
        "out", 0.3, {
            "move": {
                "position": [(0, (0, 0), "outCubic"), (0.3, (-0.5, 0.8))],
                "scale": [(0, (1, 1), "outCubic"), (0.3, (1.5, 1.5))],
            }
        }, _vanish(0.05, 0.3))
    return skeleton(
        bones,
        slots,
        [
            {
                "name": "in",
                **flight
            },
            {
                "name": "note_charge",
                **flight
            },
            animation("standby", 0.6, _lively(0.6)),
            _knocked_away("note_out_p", (2.2, "${knock}"), -400),
            _knocked_away("note_out_g", (1.2, -1.6), -140),
            collected,
            animation("note_multihit_hurt", 0.14, flinch, {"face": DAZED}),
            # A multi-hit that survives is put at (0, -2.2) first.
            animation("note_multi_alive", 0.6, {
                "move": {
                    "position": [(0, (-2.95, 2.2), "inBack"), (0.6, (-10.5, 2.2))]
                },
                **_lively(0.6)
            }),
        ],
        **FLIGHT_DEFAULTS,
        size=1,
        joint=(0, 0),
        heartHeight=0.85,
        knock=3,
        body=None,
        halo=None,
        limb=None,
        face=None,
        struckFace=None)


def _looks(picture, creature, kind):
    size = SIZES.get(kind, 1)
    looks = {"body": f"{picture}.svg", "size": size, "heartHeight": 0.35 + 0.5 * size}
    if creature.lane:
        looks["halo"] = f"notes/common/halo_{creature.lane}.svg"
    if creature.limb:
        x, y = creature.joint()
        looks |= {"limb": f"notes/common/{creature.limb}.svg", "joint": (x / 100, -y / 100)}
    if creature.face:
        looks |= {"face": f"notes/common/face_{creature.face}.svg", "struckFace": "notes/common/face_dazed.svg"}
    if creature.spin:
        looks["spin"] = creature.spin * LONGEST_FLIGHT
    return looks


def _variants(name):
    """Skeleton name -> how it flies, for every skeleton that shows the creature `name`."""
    lane, _, kind = name.rpartition("_")
    thrown = {
        **_flight(SHOT_LEAD, SHOT_RUN_UP),
        "drift": -0.7 if lane == "air" else 0.7,
        "driftStart": 0,
        "driftEnd": 0.3,
    }
    return {
        "small": {
            name: {},
            f"{lane}_swoop": {
                "drift": 3.2
            },
            f"{lane}_pop": {
                "drift": -3.2
            }
        },
        "shot": {
            name: thrown,
            f"{lane}_heavy_shot": {
                **thrown, "size": 1.5
            }
        },
        "block": {
            name: {},
            f"{lane}_thrown_block": thrown
        },
        "hidden": {
            name: {
                "fade": {part: {
                    "color": [(0.7, OPAQUE), (1.15, "#ffffff14")]
                } for part in ("halo", "body", "face")}
            }
        },
    }.get(kind, {name: {}})


def _draw_family(folder, prefix, creatures):
    for name, creature in creatures.items():
        picture = f"notes/{folder}/{prefix}_{name}"
        save(picture, 160, 160, creature.body)
        for variant, flight in _variants(name).items():
            parameters = _looks(picture, creature, name.rpartition("_")[2]) | flight
            save_json(f"notes/{folder}/{prefix}_{variant}.skeleton", "notes", include("notes/note", **parameters))


def _carried_heart():
    save("notes/common/carried_heart", 90, 90, HEART)
    return skeleton([bone("root"), bone("heart", "root", scale=(0.7, 0.7))],
                    [slot("heart", "heart", "notes/common/carried_heart")], [
                        animation("standby", 0.5, {"heart": {
                            "scale": sway((1, 1), (1.18, 1.18), 0.5)
                        }}),
                        animation("out", 0.25, {"heart": {
                            "scale": [(0, (1, 1), "outCubic"), (0.25, (2.2, 2.2))]
                        }}, {"heart": {
                            "color": [(0, OPAQUE), (0.25, CLEAR)]
                        }}),
                    ])


def draw():
    for name, art in FACES.items():
        save(f"notes/common/face_{name}", 70, 64, art)
    for name, art in LIMBS.items():
        save(f"notes/common/{name}", 120, 96, art)
    for lane, colour in LANE_COLOURS.items():
        save(f"notes/common/halo_{lane}", 170, 170, glow(0, 0, 85, colour, 0.5))
        save(f"notes/common/press_marker_{lane}", 150, 150, press_marker(lane))
    save_json("notes/approach.part", "notes", {"parameters": FLIGHT_DEFAULTS, **_approach()})
    save_json("notes/note.part", "notes", _rig())
    save_json("notes/common/note_unseen.skeleton", "notes", include("notes/note"))
    save_json("notes/common/hp_on_note.skeleton", "notes", _carried_heart())
    _draw_family("common", "note", COMMON)
    for stage, creatures in STAGES.items():
        _draw_family(stage, stage, creatures)
