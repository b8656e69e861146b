"""Draws each courier's body parts, and writes the rig that they share."""

from courier_poses import BONES, WAVE, animations
from skeleton import CLEAR, include, save_json, skeleton, slot
from svg import (AMBER, CREAM, NIGHT, ROSE, WHITE, alpha, at, circle, ellipse, envelope, glow, inked, lantern, line,
                 linear, path, rect, save, shade, tint, tube)
from wardrobe import BACK_HAIR, COURIERS, FRINGES, HEMS

FACE_SIZE = (110, 130)
LEATHER = "#b8703f"

# (slot, bone, picture), back to front.
LAYERS = [
    ("scarf_tip", "scarf_tip", "scarf_tip"),
    ("scarf", "scarf", "scarf"),
    ("tail", "tail", "tail"),
    ("back_hair", "head", "back_hair"),
    ("far_arm", "far_arm", "arm"),
    ("far_forearm", "far_forearm", "forearm"),
    ("far_thigh", "far_thigh", "thigh"),
    ("far_shin", "far_shin", "shin"),
    ("thigh", "thigh", "thigh"),
    ("shin", "shin", "shin"),
    ("torso", "torso", "torso"),
    ("bag", "bag", "bag"),
    ("head", "head", "head"),
    ("face", "head", "face_calm"),
    ("arm", "arm", "arm"),
    ("staff", "staff", "staff"),
    ("forearm", "forearm", "forearm"),
]

SMILE = line("M8,-15 Q14,-9 21,-15", NIGHT, 2.4)
LAUGH = path("M6,-18 H23 Q22,-4 14,-4 Q7,-4 6,-18Z", "#b8325a", NIGHT, 2) + ellipse(14, -8, 4.5, 2.6, tint(ROSE))


def _both_eyes(eye):
    return at(-6, -33, eye) + at(34, -33, eye, scale=(-0.88, 1))


def _open_eyes(c, lid):
    iris = (ellipse(0, 0, 10, 12, WHITE) + ellipse(1, 0, 8, 11.5, shade(c.eyes, 0.45)) +
            ellipse(1, 4.5, 6.2, 6.2, tint(c.eyes, 0.2)) + ellipse(1, -1, 4, 6, NIGHT) +
            circle(-2.5, -4.5, 3.3, WHITE) + circle(4.5, 5, 1.6, WHITE))
    return at(-6, -33, iris) + at(34, -33, iris, scale=(0.88, 1)) + _both_eyes(lid)


SHARED_FACES = {
    "blink": _both_eyes(line("M-10,1 Q0,9 10,1", NIGHT, 3.5)) + SMILE,
    "happy": _both_eyes(line("M-10,4 Q0,-11 10,4", NIGHT, 4)) + LAUGH,
    "hurt": _both_eyes(line("M-9,-8 L8,0 L-9,7", NIGHT, 4)) + line("M5,-11 q3,-6 6,0 t6,0 t6,0", NIGHT, 2.4),
}


def _faces(c):
    lashes = line("M-13,-5 Q-2,-17 10,-8", NIGHT, 4)
    frown = path("M-11,-13 H11 V-3Z", c.skin) + line("M-13,-11 L11,-4", NIGHT, 4.2)
    gasp = ellipse(15, -11, 4, 5, "#b8325a", NIGHT, 2)
    asleep = _both_eyes(line("M-11,0 Q0,9 10,1", NIGHT, 3.5)) + gasp
    return {
        "calm": asleep if c.drowsy else _open_eyes(c, lashes) + SMILE,
        "fierce": asleep if c.drowsy else _open_eyes(c, frown) + LAUGH,
        "surprised": _open_eyes(c, lashes) + gasp,
    }


def _head(c):
    blush = alpha(ROSE, 0.35)
    return (inked("M-48,-48 C-48,-100 54,-100 54,-48 C57,-14 36,2 6,2 C-24,2 -48,-14 -48,-48Z", c.skin) +
            path("M-46,-70 H52 V-48 Q6,-56 -46,-40Z", alpha(shade(ROSE), 0.16)) + ellipse(-15, -17, 9, 5, blush) +
            ellipse(41, -18, 6.5, 4.5, blush) +
            inked(FRINGES[c.fringe], linear((0, -100), (0, -10), tint(c.hair, 0.1), c.hair, shade(c.hair, 0.2))) +
            line("M-40,-72 Q-32,-85 -18,-88 M-8,-90 h6", tint(c.hair, 0.5), 4) + c.hat(c))


def _torso(c):
    cloth = linear((-26, 0), (10, 0), shade(c.coat), c.coat)
    return (inked(f"M-14,-54 H14 Q21,-44 21,-26 {HEMS[c.hem]} L-20,-26 Q-21,-44 -14,-54Z", cloth) + c.front +
            line("M14,-48 L-19,-12", shade(LEATHER, 0.3), 4.5) + tube("M-17,-53 Q2,-44 19,-52", c.accent, 11))


def _jointed(d, colour, width):
    """A limb that starts at a joint: its outline leaves that end open, so that it merges with the one above."""
    return line(f"M0,8 {d}", NIGHT, width + 6) + line(f"M0,-1 {d}", colour, width)


def parts(c):
    """Picture name -> (width, height, art), each with its origin at its joint."""
    boot = (inked("M-10,13 H10 V22 Q23,24 23,35 H-11Z", c.boots) + line("M-9,34 H21", CREAM, 3) +
            rect(-12, 10, 24, 7, tint(c.boots, 0.35), 3, NIGHT, 2.5))
    return {
        "head": (170, 310, _head(c)),
        "back_hair": (180, 250, inked(BACK_HAIR[c.back], shade(c.hair, 0.28))),
        "tail": (160, 190, c.tail(c)),
        "torso": (90, 130, _torso(c)),
        "arm": (26, 70, tube("M0,0 V22", c.coat, 15)),
        "forearm":
        (28, 72, _jointed("V13", c.coat, 15) + line("M-5,13 H5", CREAM, 5) + circle(0, 23, 8.5, c.skin, NIGHT)),
        "thigh": (28, 88, tube("M0,0 V30", c.legs, 16)),
        "shin": (54, 80, _jointed("V14", c.legs, 15.5) + boot),
        "scarf": (104, 30, inked("M2,-6 Q-22,-11 -46,-9 V9 Q-22,8 2,6Z", c.accent)),
        "scarf_tip": (112, 36, inked("M-2,-9 Q-26,-9 -52,-14 L-42,0 L-52,13 Q-26,9 -2,9", c.accent) +
                      circle(0, 0, 7.5, c.accent) + line("M-30,-7 V7", alpha(WHITE, 0.7), 4)),
        "bag": (52, 72, at(-3, 2, envelope(), -18, 0.55) + rect(-19, 2, 34, 27, LEATHER, 7, NIGHT) +
                inked("M-19,6 Q-19,2 -14,2 H10 Q15,2 15,6 V14 Q-2,22 -19,14Z", tint(LEATHER, 0.2)) +
                circle(-2, 17, 3.5, AMBER, NIGHT, 1.5)),
        "staff": (280, 104, glow(86, 0, 50, c.light, 0.55) + tube("M-22,0 H112", "#e8c08a", 4.5) +
                  at(86, 0, lantern(c.light, NIGHT), 90, 1.05) + circle(-24, 0, 5, c.accent, NIGHT)),
        **{f"face_{name}": (*FACE_SIZE, art) for name, art in _faces(c).items()},
    }


def figure(c, pose):
    """The whole courier in one pose, standing on the origin: for covers and other still pictures."""
    pictures = {name: art for name, (_, _, art) in parts(c).items()}
    pictures["face_calm"] = SHARED_FACES.get(pose.face) or pictures[f"face_{pose.face}"]
    bones = {entry["name"]: entry for entry in BONES}
    turns = pose.rotations()

    def carried(name, art):
        x, y = bones[name].get("position", (0, 0))
        art = at(100 * x, -100 * y, art, -turns.get(name, 0))
        return carried(bones[name]["parent"], art) if name != "root" else art

    return at(100 * pose.x, -100 * pose.y, "".join(carried(on, pictures[picture]) for _, on, picture in LAYERS))


def portrait(c):
    """The head and collar, with the origin at the neck."""
    art = {name: drawing for name, (_, _, drawing) in parts(c).items()}
    return (at(-42, -72, art["tail"], scale=0.85) + art["back_hair"] + tube("M-17,3 Q2,12 19,4", c.accent, 12) +
            art["head"] + art["face_calm"])


def _swipes():

    def crescent(height, reach):
        light = linear((0, -height), (0, height), alpha(WHITE, 0), CREAM, WHITE)
        return path(
            f"M0,{-height} C{reach},{-height} {reach},{height} 30,{height * 0.85} "
            f"C{reach * 0.75},{height * 0.6} {reach * 0.7},{-height * 0.7} 0,{-height}Z", light)

    streak = linear((-20, 0), (150, 0), alpha(WHITE, 0), WHITE)
    save("cast/swipe_arc", 300, 240, crescent(110, 180))
    save("cast/swipe_rise", 300, 240, at(0, 0, crescent(110, 180), scale=(1, -1)))
    save("cast/swipe_double", 320, 400, crescent(190, 195))
    save("cast/swipe_streak", 340, 100,
         path("M-20,-4 L120,-17 L165,0 L120,17 L-20,4Z M0,-34 L120,-38 L110,-30Z "
              "M0,34 L120,38 L110,30Z", streak))


def _rig():
    slots = [slot("swipe", "swipe", "cast/swipe_arc", color=CLEAR)]
    for name, on, picture in LAYERS:
        in_shadow = {"color": "#d0c8e8ff"} if name.startswith("far_") else {}
        slots.append(slot(name, on, f"cast/${{skin}}/{picture}", **in_shadow))
    return skeleton(BONES, slots, animations(), skin="00")


def draw():
    _swipes()
    for name, art in SHARED_FACES.items():
        save(f"cast/face_{name}", *FACE_SIZE, art)
    save_json("cast/courier.part", "couriers", _rig())
    for index, c in enumerate(COURIERS):
        skin = f"{index:02}"
        for name, (width, height, art) in parts(c).items():
            save(f"cast/{skin}/{name}", width, height, art)
        save(f"cast/{skin}/courier_{skin}_portrait", 220, 220, at(14, 56, portrait(c)))
        save(f"cast/{skin}/courier_{skin}_figure", 280, 300, at(18, 138, figure(c, WAVE.but(face="calm"))))
        save_json(f"cast/{skin}/courier_{skin}.skeleton", "couriers", include("cast/courier", skin=skin))
