"""The three bosses: their pictures, and the one set of moves that they share. A boss moves in world coordinates."""

from dataclasses import dataclass, replace

from notes import LEAD
from skeleton import animation, blended, bone, changes, include, save_json, skeleton, slot, timed, track
from svg import (AMBER, CREAM, INDIGO, JADE, NIGHT, ROSE, WHITE, alpha, around, at, circle, cog, ellipse, line, linear,
                 mirrored, path, rect, save, shade, star, tint, tube)

BOLD = 5
SHOULDER = (108, 0)
CROWN = (0, -112)
MOODS = ("calm", "angry", "hurt")


def _bold(d, fill):
    return path(d, fill, NIGHT, BOLD)


def _eyes(mood, iris, lid):
    if mood == "hurt":
        return mirrored(line("M72,-42 L26,-20 L70,0", NIGHT, 11))
    pupils = "".join(
        circle(x, -16, 20, iris) + circle(x - 2, -16, 8 if mood == "angry" else 12, NIGHT) +
        circle(x - 9, -23, 5, WHITE) for x in (-57, 39))
    inner, outer = (-24, -52) if mood == "angry" else (-32, -36)
    lids = path(f"M12,{inner} Q10,-62 50,-60 Q84,-60 86,{outer}Z", lid) + line(f"M12,{inner} L86,{outer}", NIGHT, 9)
    return mirrored(circle(48, -20, 34, WHITE, NIGHT, BOLD)) + pupils + mirrored(lids)


@dataclass(frozen=True)
class Boss:
    body: str
    limb: str
    crest: str
    iris: str
    lid: str
    mouth: str
    shout: str

    def face(self, mood):
        return at(-12, 0, _eyes(mood, self.iris, self.lid) + (self.mouth if mood == "calm" else self.shout))

    def figure(self, mood="calm"):
        return mirrored(at(*SHOULDER, self.limb)) + self.body + at(*CROWN, self.crest) + self.face(mood)


def _owl():
    """Curfew, the night watchman, who wants every lantern out."""
    plumage, mask = "#8a6ad8", "#e6d8ff"
    chevrons = "".join(
        line(f"M{x - 11},{y} l11,10 l11,-10", tint(plumage, 0.2), 5)
        for y, xs in ((66, (-58, -12, 34)), (94, (-36, 12))) for x in xs)
    body = (mirrored(
        tube("M36,124 v26 M36,134 l-17,16 M36,134 l17,16", AMBER, 9) +
        _bold("M50,-108 Q96,-122 132,-160 Q140,-104 108,-62Z", shade(plumage))) + _bold(
            "M0,-126 C90,-126 132,-70 132,10 C132,96 76,136 0,136 C-76,136 -132,96 -132,10 C-132,-70 -90,-126 0,-126Z",
            linear((0, -120), (0, 130), tint(plumage, 0.15), shade(plumage))) + ellipse(-10, 74, 84, 55, CREAM) +
            chevrons + at(-12, -20, mirrored(circle(48, 0, 56, mask))))
    wing = _bold("M-8,-34 Q50,-70 108,-52 Q106,-26 84,-18 Q98,4 68,14 Q76,40 44,42 Q30,70 -8,44Z", shade(
        plumage, 0.2)) + line("M26,-14 L80,-19 M22,6 L64,14 M16,24 L42,40", tint(plumage, 0.3), 4)
    helmet = (_bold("M-52,4 C-56,-84 56,-84 52,4Z", "#3f56b8") + circle(0, -66, 9, AMBER, NIGHT, 4) +
              _bold("M-70,10 Q0,-14 64,10 Q0,28 -70,10Z", INDIGO) + at(-6, -28, star(5, 21, 11, AMBER, NIGHT)))
    beak = _bold("M-18,8 Q0,-6 18,8 Q12,32 0,42 Q-12,32 -18,8Z", AMBER)
    return Boss(body, wing, helmet, AMBER, mask, beak,
                _bold("M-20,16 Q0,92 20,16Z", "#b8325a") + at(0, 0, beak, scale=(1.15, 0.7)))


def _alarm_clock():
    """Old Tock, who has never once been late."""
    enamel, brass = "#e8507f", "#f0c060"
    gong = (_bold("M-52,0 C-52,-66 52,-66 52,0Z", brass) + circle(0, -54, 9, CREAM, NIGHT, 4) +
            line("M-32,-16 Q-26,-34 -10,-37", CREAM, 6))
    body = (
        mirrored(tube("M66,104 L90,146", brass, 14) + circle(92, 148, 14, brass, NIGHT, BOLD) + at(80, -104, gong, 36))
        + circle(0, 0, 130, linear((0, -120), (0, 130), tint(enamel, 0.2), shade(enamel)), NIGHT, BOLD) +
        circle(-8, 0, 108, CREAM, NIGHT, BOLD) + at(-8, 0, around(12, line("M0,88 v10", shade(CREAM, 0.5), 6))))
    arm = tube("M0,10 l22,-12 l8,22 l16,-30 l10,18 l14,-24", "#c8d0e8", 7) + at(
        82, -26,
        cog(8, 32, 24, brass, NIGHT) + circle(0, 0, 10, enamel, NIGHT))
    hammer = tube("M0,-18 V-56", "#c8d0e8", 8) + rect(-24, -76, 48, 24, brass, 9, NIGHT, BOLD)
    moustache = mirrored(path("M0,22 L46,22 L50,12 L84,34 L44,44 L44,34 L0,30Z", INDIGO)) + circle(
        0, 25, 12, enamel, NIGHT, 4)
    return Boss(body, arm, hammer, JADE, CREAM, moustache + line("M-18,62 Q0,52 18,62", NIGHT, 6),
                rect(-28, 44, 56, 38, "#b8325a", 16, NIGHT, BOLD) + rect(-18, 47, 36, 9, WHITE, 3) + moustache)


def _puffer():
    """Admiral Squall, all wind and prickles."""
    scales = "#4fc9a8"
    spots = "".join(
        circle(x, y, r, shade(scales, 0.3)) for x, y, r in ((88, -52, 9), (104, -18, 6), (62, -84, 6), (-92, -66, 6)))
    body = (_bold("M110,40 L186,30 Q166,70 176,116 L96,84Z", ROSE) +
            around(16, _bold("M-15,-120 L0,-156 L15,-120Z", CREAM), 11) + circle(0, 0, 128, scales, NIGHT, BOLD) +
            path("M-122,28 Q0,4 122,28 A125,125 0 0 1 -122,28Z", "#e6ffe8") + spots +
            ellipse(-94, 34, 17, 11, alpha(ROSE, 0.5)) + ellipse(70, 34, 20, 12, alpha(ROSE, 0.5)))
    fin = _bold("M0,0 Q30,-62 92,-52 Q76,-30 90,-12 Q70,0 76,26 Q30,40 0,0Z", ROSE) + line(
        "M24,-8 L70,-38 M26,-2 L72,-10 M24,6 L60,18", tint(ROSE), 4)
    hat = (_bold("M-100,8 Q-70,-8 -52,-46 Q0,-92 52,-46 Q70,-8 100,8 Q0,26 -100,8Z", "#3f56b8") +
           line("M-80,4 Q-58,-12 -44,-40 Q0,-78 44,-40 Q58,-12 80,4", AMBER, 5) +
           line("M0,-40 V0 M-10,-30 H10 M-18,-14 Q0,14 18,-14", CREAM, 5))
    return Boss(body, fin, hat, ROSE, scales,
                ellipse(0, 42, 24, 15, ROSE, NIGHT, BOLD) + line("M-12,42 H12", NIGHT, 4),
                ellipse(0, 48, 30, 30, ROSE, NIGHT, BOLD) + ellipse(0, 48, 16, 17, NIGHT))


BOSSES = {"0101": _owl(), "0301": _alarm_clock(), "0501": _puffer()}


@dataclass(frozen=True)
class Pose:
    x: float = 4.9
    y: float = 0.2
    tilt: float = 0  # positive leans towards the courier
    stretch: float = 1
    limbs: float = -10
    mood: str = "calm"

    def but(self, **changed):
        return replace(self, **changed)


HOME = Pose()
AWAY = Pose(x=11.5, y=2.6, tilt=-20, limbs=40)
AIMING = Pose(x=5.1, tilt=7, limbs=-30, mood="angry")  # with the first weapon
TOWERING = Pose(x=5.1, y=0.4, tilt=-5, stretch=1.06, limbs=42, mood="angry")  # with the second
CONTACT = Pose(x=-2.55, y=0.1, tilt=14, limbs=35, mood="angry")  # its front is on the strike point
PUMMELLED = Pose(x=-2.15, y=0.1, tilt=-8, limbs=20, mood="hurt")
REELING = Pose(x=5.5, y=0.6, tilt=-28, limbs=50, mood="hurt")


def _move(name, *moments, ease="inOutSine"):
    keys = timed(moments, ease)
    limb = {"rotation": track(keys, lambda pose: pose.limbs)}
    bones = {
        "body": {
            "position": track(keys, lambda pose: (pose.x, pose.y)),
            "rotation": track(keys, lambda pose: pose.tilt),
            "scale": track(keys, lambda pose: (1 / pose.stretch, pose.stretch)),
        },
        "crest": {
            "position": track(keys, lambda pose: (0, 0.3 if pose.mood == "hurt" else 0))
        },
        "limb": limb,
        "far_limb": limb,
    }
    faces = changes(keys, lambda pose: f"notes/bosses/${{boss}}_face_{pose.mood}.svg")
    return animation(name, keys[-1][0], bones, {"face": {"picture": faces}})


def _hover(name, pose, duration):
    return _move(name, (0, pose),
                 (duration / 2, pose.but(y=pose.y + 0.2, limbs=pose.limbs + 28, stretch=pose.stretch + 0.02)),
                 (duration, pose))


def _change(name, start, end):
    return _move(name, (0, start), (0.18, start.but(y=start.y - 0.25, stretch=0.88, limbs=-45), "outBack"), (0.5, end))


def _fire(name, stance, y, tilt):
    return _move(name, (0, stance.but(x=4.7, y=y, tilt=tilt, stretch=0.9, limbs=-50), "outCubic"),
                 (0.12, stance.but(x=5.45, y=y, stretch=1.1, limbs=55)), (0.4, stance))


def _charge(name, wind_up, arrival, linger=0.15):
    """Reaches the strike point at the note's hit time, at a steady speed that can be read like a note's."""
    return _move(name, (0, HOME), (0.45, wind_up), (0.6, wind_up.but(stretch=0.88), "linear"),
                 (LEAD, arrival, "outQuad"), (LEAD + linger, arrival.but(x=-3.5, stretch=0.92)),
                 (LEAD + linger + 0.55, HOME))


def _moves():
    reared = Pose(x=5.8, y=0.5, tilt=-16, limbs=55, mood="angry")
    thrown_back = ((0, PUMMELLED.but(stretch=1.2), "outCubic"), (0.3, REELING), (0.6, HOME))
    return [
        _move("out", (0, HOME), (0.25, HOME.but(x=4.5, y=-0.1, stretch=0.9, limbs=-40), "inCubic"), (0.8, AWAY)),
        _move("outside", (0, AWAY), (0.1, AWAY)),
        _hover("standby", HOME, 1.2),
        _hover("far_1_standby", AIMING, 0.7),
        _hover("far_2_standby", TOWERING, 0.5),
        _change("boss_far_atk_1_start", HOME, AIMING),
        _change("boss_far_atk_1_end", AIMING, HOME),
        _change("boss_far_atk_2_start", HOME, TOWERING),
        _change("boss_far_atk_2_end", TOWERING, HOME),
        _change("atk_1_to_2", AIMING, TOWERING),
        _change("atk_2_to_1", TOWERING, AIMING),
        _fire("boss_far_atk_1_L", AIMING, 0.7, -12),
        _fire("boss_far_atk_1_R", AIMING, -0.2, 16),
        _fire("boss_far_atk_2", TOWERING, 0.3, 4),
        _charge("boss_close_atk_1", reared, CONTACT),
        _charge("boss_close_atk_2", reared.but(y=2, tilt=-30), CONTACT.but(y=-0.1, tilt=30)),
        _charge("multi_atk_48", reared, CONTACT, 0.4),
        _move("multi_atk_48_end", (0, HOME), (0.6, reared, "linear"), (LEAD, CONTACT, "outQuad"),
              (LEAD + 0.4, CONTACT.but(x=-3.5), "inQuad"), (LEAD + 1, CONTACT.but(x=-12, y=1.5))),
        _move("multi_atk_hurt", (0, PUMMELLED.but(x=-1.9, tilt=-16, stretch=1.12, limbs=55), "outBack"),
              (0.14, PUMMELLED)),
        _move("boss_hurt", *thrown_back),
        _move("hurt", *thrown_back),
        _move("multi_atk_hurt_end", (0, PUMMELLED.but(stretch=1.2), "outQuad"),
              (0.9, REELING.but(x=12, y=5, tilt=-620))),
        _move("multi_atk_out", (0, CONTACT, "outQuad"), (0.15, CONTACT.but(x=-3.7, stretch=0.9)), (0.7, HOME)),
        _move("multi_atk_end", (0, CONTACT, "inBack"), (0.7, CONTACT.but(x=-12, y=1.5))),
    ]


def _rig():
    shoulder = (SHOULDER[0] / 100, -SHOULDER[1] / 100)
    bones = [
        bone("root"),
        bone("body", "root"),
        bone("pc", "body"),
        bone("hp", "body", (0, 2)),
        bone("crest", "body", (0, -CROWN[1] / 100)),
        bone("limb", "body", shoulder),
        bone("mirror", "body", scale=(-1, 1)),
        bone("far_limb", "mirror", shoulder),
    ]
    slots = [
        slot(name, on, f"notes/bosses/${{boss}}_{picture}")
        for name, on, picture in (("limb", "limb", "limb"), ("far_limb", "far_limb", "limb"), ("body", "body", "body"),
                                  ("crest", "crest", "crest"), ("face", "body", "face_calm"))
    ]
    entrance = _move("in", (0, AWAY, "outCubic"), (0.55, HOME.but(x=4.5, y=-0.1, tilt=10, stretch=0.92)),
                     (0.8, TOWERING), (1.1, HOME))
    return skeleton(bones, slots, [entrance, *blended(0.05, *_moves())], boss="0101")


def draw():
    save_json("notes/bosses/boss.part", "bosses", _rig())
    for number, boss in BOSSES.items():
        stem = f"notes/bosses/{number}"
        save(f"{stem}_body", 400, 360, boss.body)
        save(f"{stem}_limb", 240, 140, boss.limb)
        save(f"{stem}_crest", 210, 170, boss.crest)
        for mood in MOODS:
            save(f"{stem}_face_{mood}", 220, 180, boss.face(mood))
        save_json(f"{stem}_boss.skeleton", "bosses", include("notes/bosses/boss", boss=number))
