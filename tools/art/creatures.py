"""The pictures of the notes. Air creatures are cyan, pointed and winged; ground creatures amber, round and legged.

Each is drawn about 40 pixels in radius, facing left; its skeleton gives it its size.
"""

from dataclasses import dataclass

from svg import (AMBER, CREAM, CYAN, JADE, NIGHT, ROSE, WHITE, alpha, around, at, circle, cog, ellipse, glow, heart,
                 inked, line, linear, mirrored, path, quavers, rect, shade, sparkle, star, tint, tube)

LANE_COLOURS = {"air": CYAN, "ground": AMBER}

ICE = linear((0, -40), (0, 44), "#b8f8ff", CYAN, "#25b0e8")
DEEP_ICE = "#2a9ae0"
GOLD = linear((0, -40), (0, 44), "#ffe08a", AMBER, "#ff8f2e")
RUST = "#e06a2a"
DANGER = "#ff3b5c"

_EYE = ellipse(15, 0, 10, 11, WHITE, NIGHT, 2.5)
_PUPILS = "".join(circle(x, 1, 5.5, NIGHT) + circle(x - 2, -1, 1.8, WHITE) for x in (-18, 12))
_BROWS = mirrored(line("M5,-8 L25,-15", NIGHT, 4.5))

FACES = {
    "cheeky":
    mirrored(
        ellipse(14, 0, 5.5, 8, NIGHT) + circle(13, -3, 2.2, WHITE) + line("M7,-11 L21,-15") +
        ellipse(25, 10, 6, 3.5, alpha(ROSE, 0.55))) + line("M-7,11 q3.5,5 7,0 q3.5,5 7,0", NIGHT, 2.5),
    "cross":
    mirrored(_EYE) + _PUPILS + _BROWS + line("M-8,19 Q0,12 8,19"),
    "toothy":
    mirrored(_EYE) + _PUPILS + _BROWS + path("M-15,14 Q0,18 15,14 Q12,28 0,28 Q-12,28 -15,14Z", NIGHT) +
    mirrored(path("M4,16 L11,15 L8,23Z", WHITE)),
    "dazed":
    mirrored(line("M8,-7 L22,7 M22,-7 L8,7", NIGHT, 4)) + ellipse(0, 17, 6, 7, NIGHT),
}

_WINGS = {
    "moth_wing":
    inked("M0,0 Q14,-44 52,-42 Q58,-14 30,-2 Q48,8 38,26 Q12,26 0,0Z", "#c8faff") + circle(35, -24, 8, DEEP_ICE) +
    circle(35, -24, 3.5, WHITE) + circle(26, 11, 4.5, CYAN),
    "bat_wing":
    inked("M0,-6 Q16,-40 54,-32 Q44,-20 50,-4 Q36,-10 32,8 Q20,-2 4,14Z", DEEP_ICE) +
    line("M8,-8 L42,-26 M8,-6 L34,-8", tint(CYAN), 2),
    "feather_wing":
    inked("M0,-8 Q20,-36 50,-36 Q52,-22 40,-16 Q48,-6 32,0 Q34,12 2,14Z", "#c8faff") +
    line("M16,-8 L36,-17 M14,3 L28,-1", DEEP_ICE, 2),
    "tin_wing":
    inked("M0,-6 L52,-36 L44,-12 L2,6Z", "#d8f4ff") + inked("M2,2 L42,-4 L30,12 L2,12Z", DEEP_ICE) +
    circle(38, -20, 2.5, DEEP_ICE),
    "fin":
    inked("M0,0 Q18,-34 52,-30 Q42,-18 46,-8 Q34,-4 34,10 Q14,14 0,0Z", "#9af0ff") +
    line("M8,-2 L38,-22 M8,0 L36,-8 M8,3 L26,6", DEEP_ICE, 2),
}

LIMBS = {
    # Short wings keep notes in a fast run apart.
    **{name: at(0, 0, wing, -8, (0.72, 0.9)) for name, wing in _WINGS.items()},
    "leg": tube("M0,0 V26", RUST, 6) + ellipse(0, 31, 13, 8, CREAM, NIGHT),
    "piston": tube("M0,0 V26", "#d8c8b0", 5) + rect(-13, 25, 26, 13, RUST, 4, NIGHT),
    "pincer_leg": tube("M-4,0 Q6,14 -2,34 M8,-4 Q24,8 18,30", RUST, 5),
    "cherub_wing": inked("M0,0 Q12,-26 38,-24 Q38,-12 28,-9 Q30,2 18,2 Q12,10 0,0Z", WHITE),
}


@dataclass(frozen=True)
class Creature:
    body: str
    limb: str = None
    face: str = None
    lane: str = None  # lends its colour to the halo
    spin: int = 0  # degrees a second

    def joint(self):
        """Where the right-hand limb is fixed, in pixels."""
        return (14, 28) if self.lane == "ground" else (24, -2)

    def figure(self):
        limbs = mirrored(at(*self.joint(), LIMBS[self.limb])) if self.limb else ""
        return limbs + self.body + (at(-4, 0, FACES[self.face]) if self.face else "")


def _air(body, limb, face):
    return Creature(body, limb, face, "air")


def _ground(body, limb, face):
    return Creature(body, limb, face, "ground")


SHINE = line("M-27,-18 Q-22,-27 -12,-30", alpha(WHITE, 0.8), 4)
_SHIELD = "M0,-36 C26,-36 40,-18 38,2 C36,24 14,32 0,50 C-14,32 -36,24 -38,2 C-40,-18 -26,-36 0,-36Z"
_DIAMOND = "M0,-50 Q24,-22 46,-2 Q22,22 0,52 Q-22,22 -46,-2 Q-24,-22 0,-50Z"


def _lantern_quarter():
    moth = (mirrored(inked("M6,-32 Q6,-58 28,-62 Q28,-42 6,-32Z", WHITE)) + inked(_SHIELD, ICE) +
            line("M-16,28 Q0,34 16,28 M-7,38 H7", DEEP_ICE) + SHINE)
    bat = (mirrored(inked("M8,-30 L34,-60 Q42,-36 33,-14Z", CYAN) + path("M19,-31 L32,-47 L32,-26Z", WHITE)) +
           inked(_SHIELD, ICE) + SHINE)
    owlet = (mirrored(inked("M4,-32 Q24,-40 42,-52 Q44,-30 34,-16Z", DEEP_ICE)) + inked(_SHIELD, ICE) +
             at(-4, 0, mirrored(circle(15, 0, 17, "#e0fcff"))) +
             line("M-16,30 l5,4 l5,-4 M2,30 l5,4 l5,-4", DEEP_ICE, 2.5) + path("M-9,-34 L-2,-18 L7,-34Z", DEEP_ICE))
    bun = inked("M-8,-36 Q-12,-50 -2,-44 Q4,-54 8,-42 Q18,-44 10,-34 C54,-14 54,36 0,36 C-54,36 -52,-16 -8,-36Z",
                GOLD) + line("M-6,-32 Q-16,-26 -20,-19 M2,-32 V-22 M9,-31 Q18,-26 22,-19", RUST, 2.5)
    paper_lantern = (tube("M-10,-42 C-10,-60 10,-60 10,-42", CREAM, 3) + rect(-19, -44, 38, 84, RUST, 5, NIGHT) +
                     ellipse(0, -1, 43, 35, GOLD, NIGHT) + ellipse(0, -1, 30, 34, None, alpha(RUST, 0.5), 2) +
                     ellipse(0, -1, 12, 34, None, alpha(RUST, 0.35), 2) + SHINE)
    teapot = (tube("M34,-14 C62,-22 62,22 32,20", RUST, 5) +
              inked("M-34,22 Q-58,18 -60,-20 L-48,-22 Q-48,-2 -34,-4Z", AMBER) + ellipse(0, 2, 42, 36, GOLD, NIGHT) +
              circle(0, -46, 6, CREAM, NIGHT) + inked("M-28,-25 Q0,-58 28,-25Z", RUST) + line("M-14,-32 H14", CREAM))
    gong = (mirrored(tube("M18,-38 L26,-52", CREAM, 2) + circle(27, -54, 4, ROSE, NIGHT, 2)) +
            circle(0, 0, 46, shade(ROSE, 0.2), NIGHT) + around(12, circle(0, 40.5, 2, CREAM)) +
            circle(0, 0, 35, linear((0, -35), (0, 35), "#ffc2d6", ROSE), NIGHT, 2))
    feather = inked("M-46,0 Q-10,-34 44,-20 L34,-8 L48,0 L34,8 L44,20 Q-10,34 -46,0Z", ICE) + line(
        "M-30,0 H36 M0,0 L16,-14 M0,0 L16,14", WHITE)
    acorn = (inked("M-30,-6 C-34,24 -12,34 0,40 C12,34 34,24 30,-6Z", GOLD) + tube("M0,-28 l5,-12", RUST, 4) +
             inked("M-36,-2 C-40,-42 40,-42 36,-2Z", RUST) + line("M-18,-20 l8,10 M-2,-23 l8,12 M14,-21 l8,10", AMBER))
    return {
        "air_small": _air(moth, "moth_wing", "cheeky"),
        "air_medium": _air(bat, "bat_wing", "toothy"),
        "air_large": _air(owlet, "feather_wing", "cross"),
        "ground_small": _ground(bun, "leg", "cheeky"),
        "ground_medium": _ground(paper_lantern, "leg", "toothy"),
        "ground_large": _ground(teapot, "leg", "cross"),
        "multi": Creature(gong, "cherub_wing", "toothy"),
        "air_shot": Creature(feather, lane="air"),
        "ground_shot": Creature(acorn, lane="ground", spin=420),
    }


def _clockwork_heights():
    key = tube("M0,-30 V-50", CREAM, 4) + mirrored(ellipse(12, -55, 11, 8, CREAM, NIGHT) + circle(13, -55, 2.5, NIGHT))
    rivets = around(4, circle(0, 36, 2.5, WHITE))
    dart = (tube("M0,-44 V-58", WHITE, 3) + mirrored(ellipse(17, -59, 16, 4.5, WHITE, NIGHT, 2.5)) +
            inked(_DIAMOND, ICE) + rivets)
    sparrow = (at(8, 0, key, 14, 0.9) + inked("M-32,-6 L-60,8 L-30,18Z", WHITE) + inked(_SHIELD, ICE) +
               line("M-22,27 H22", DEEP_ICE) + SHINE)
    spire = (mirrored(inked("M14,-30 L30,-56 L36,-22Z", WHITE)) +
             inked("M0,-54 L42,-22 L36,22 L0,52 L-36,22 L-42,-22Z", ICE) + path("M0,-50 L37,-22 H-37Z", DEEP_ICE) +
             circle(0, -32, 5, WHITE, NIGHT, 2) + line("M-12,35 H12", DEEP_ICE))
    gear = cog(10, 46, 37, RUST, NIGHT) + circle(0, 0, 33, GOLD)
    mouse = (at(8, 4, key, 62) + mirrored(circle(25, -32, 17, AMBER, NIGHT) + circle(25, -33, 9, CREAM)) +
             ellipse(0, 2, 42, 35, GOLD, NIGHT) + line("M-34,12 l-18,-3 M-34,18 l-16,6", CREAM, 2.5))
    boiler = (rect(12, -56, 16, 30, RUST, 2, NIGHT) + rect(8, -60, 24, 9, CREAM, 3, NIGHT) +
              rect(-42, -38, 84, 76, GOLD, 28, NIGHT) + line("M-36,-23 H36", RUST) +
              circle(-20, -38, 11, CREAM, NIGHT) + line("M-20,-38 l5,-5", DANGER) + mirrored(circle(33, 18, 2.5, RUST)))
    bell = (circle(0, 42, 9, CREAM, NIGHT) + tube("M-7,-42 C-8,-58 8,-58 7,-42", CREAM, 3) + inked(
        "M0,-44 C-48,-44 -32,16 -48,34 Q0,46 48,34 C32,16 48,-44 0,-44Z", linear((0, -40), (0, 40), "#ffc2d6", ROSE)) +
            line("M-38,30 Q0,39 38,30", CREAM) + line("M-22,-24 Q-16,-34 -6,-36", WHITE, 4))
    hand = (inked("M-50,0 L-6,-28 L0,-8 H26 V8 H0 L-6,28Z", ICE) + circle(34, 0, 14, CYAN, NIGHT) +
            circle(34, 0, 5, NIGHT) + line("M-34,-2 L-12,-16", WHITE))
    wheel = cog(8, 40, 30, GOLD, NIGHT) + circle(0, 0, 18, RUST) + circle(0, 0, 8, CREAM, NIGHT)
    return {
        "air_small": _air(dart, "tin_wing", "cheeky"),
        "air_medium": _air(sparrow, "tin_wing", "cross"),
        "air_large": _air(spire, "tin_wing", "toothy"),
        "ground_small": _ground(gear, "piston", "cheeky"),
        "ground_medium": _ground(mouse, "piston", "toothy"),
        "ground_large": _ground(boiler, "piston", "cross"),
        "multi": Creature(bell, "cherub_wing", "cross"),
        "air_shot": Creature(hand, lane="air"),
        "ground_shot": Creature(wheel, lane="ground", spin=420),
    }


def _kite_harbour():
    bow = mirrored(path("M0,0 L9,-7 V7Z", WHITE, NIGHT, 2))
    kite = (line("M0,48 Q20,66 36,48 T66,46", WHITE, 2.5) + at(28, 55, bow, 60) + at(54, 40, bow, 90) +
            inked(_DIAMOND, ICE) + path("M0,-45 L19,-24 H-19Z", WHITE) + path("M0,46 L15,28 H-15Z", DEEP_ICE))
    fish = (inked("M26,6 L62,-8 L54,16 L60,38Z", DEEP_ICE) + inked("M-14,-30 L8,-56 L22,-26Z", DEEP_ICE) +
            inked("M-48,4 C-24,-50 34,-44 42,10 C24,46 -26,44 -48,4Z", ICE) + line("M26,-8 q6,8 0,16", DEEP_ICE))
    squid = (tube("M-22,28 q-8,14 0,24 M-7,32 q-6,14 2,24 M8,32 q8,12 0,24 M22,28 q10,12 4,22", CYAN, 6) +
             inked("M0,-60 L42,-22 L33,-18 C44,20 30,36 0,36 C-30,36 -44,20 -33,-18 L-42,-22Z", ICE) +
             circle(-8, -34, 4, WHITE) + circle(9, -29, 3, WHITE) + circle(3, -44, 2.5, WHITE))
    claw = tube("M34,2 Q50,-4 48,-20", RUST, 5) + inked(
        "M48,-16 C28,-22 32,-46 42,-50 L47,-34 L56,-48 C68,-38 64,-18 48,-16Z", AMBER)
    crab = mirrored(claw) + ellipse(0, 4, 41, 32, GOLD, NIGHT) + line("M-26,-13 Q-20,-21 -10,-22", alpha(WHITE, 0.8), 4)
    hermit = (inked("M-30,-20 C-30,-54 10,-60 40,-58 C54,-30 56,0 36,20Z", CREAM) +
              line("M-8,-46 Q26,-36 44,0 M18,-54 Q38,-46 46,-28", RUST) + ellipse(-2, 4, 40, 33, GOLD, NIGHT))
    barrel = (inked("M-32,-40 Q0,-48 32,-40 Q54,0 32,38 Q0,46 -32,38 Q-54,0 -32,-40Z", GOLD) +
              line("M-14,-41 Q-22,0 -14,39 M14,-41 Q22,0 14,39", alpha(RUST, 0.4), 2) +
              tube("M-38,-27 Q0,-33 38,-27 M-35,32 Q0,39 35,32", RUST, 4))
    buoy = (rect(-8, -58, 16, 20, CREAM, 5, NIGHT) + circle(0, 0, 44, linear(
        (0, -40), (0, 40), "#ffc2d6", ROSE), NIGHT) + path("M-33,-27 Q0,-36 33,-27 L39,-16 Q0,-26 -39,-16Z", CREAM) +
            line("M-24,33 Q0,40 24,33", CREAM, 4))
    spray = inked("M50,0 C14,-8 6,-30 -16,-28 L-48,0 L-16,28 C6,30 14,8 50,0Z", ICE) + line(
        "M-32,-3 L-15,-18", WHITE, 4)
    scallop = inked(
        "M-14,36 L-10,24 L-40,-4 Q-42,-24 -24,-24 Q-16,-42 0,-34 Q16,-42 24,-24 Q42,-24 40,-4 L10,24 L14,36Z",
        GOLD) + line("M-5,20 L-22,-18 M0,20 V-26 M5,20 L22,-18", RUST)
    return {
        "air_small": _air(kite, "fin", "cheeky"),
        "air_medium": _air(fish, "fin", "cross"),
        "air_large": _air(squid, "fin", "toothy"),
        "ground_small": _ground(crab, "pincer_leg", "cheeky"),
        "ground_medium": _ground(hermit, "pincer_leg", "cross"),
        "ground_large": _ground(barrel, "leg", "toothy"),
        "multi": Creature(buoy, "cherub_wing", "toothy"),
        "air_shot": Creature(spray, lane="air"),
        "ground_shot": Creature(scallop, lane="ground", spin=420),
    }


def _block(lane):
    """Faceless and thorny, in a red that nothing else has: the one thing not to strike."""
    thorns = around(8, inked("M-15,-32 Q-10,-52 8,-62 Q6,-44 15,-32Z", DANGER))
    hub = circle(0, 0, 37, "#3a1f5a", NIGHT) + circle(0, 0, 29, None, DANGER, 4)
    return Creature(
        glow(0, 0, 78, DANGER, 0.5) + thorns + hub + line("M-11,-11 L11,11 M11,-11 L-11,11", LANE_COLOURS[lane], 8),
        spin=480)


def _hidden(lane):
    sheet = linear((0, -40), (0, 40), WHITE, tint(LANE_COLOURS[lane], 0.3))
    return Creature(
        inked("M-38,0 C-40,-54 38,-54 38,-2 Q40,20 56,30 Q40,42 28,32 Q18,46 4,35 Q-10,46 -18,34 Q-42,44 -38,0Z",
              sheet), face="cheeky", lane=lane)


def _twin(lane):
    """The two halves of a double point at each other."""
    pointer = at(0, 0, inked("M-17,44 L0,68 L17,44Z", WHITE), 0 if lane == "air" else 180)
    body = star(8, 52, 39, ICE, NIGHT) if lane == "air" else circle(0, 0, 42, GOLD, NIGHT) + SHINE
    return Creature(pointer + circle(0, 0, 49, None, WHITE, 5) + body, face="cross", lane=lane)


HEART = heart(linear((0, -30), (0, 36), "#ff9ab8", ROSE), NIGHT) + line("M-26,-12 Q-24,-21 -15,-20", WHITE, 4)

STAGES = {"scene_01": _lantern_quarter(), "scene_03": _clockwork_heights(), "scene_05": _kite_harbour()}

COMMON = {
    **{
        f"{lane}_{kind}": make(lane) for lane in LANE_COLOURS for kind, make in (("block", _block), ("hidden", _hidden), ("twin", _twin))
    },
    "heart":
    Creature(glow(0, 0, 70, ROSE, 0.5) + HEART, "cherub_wing"),
    "music":
    Creature(
        glow(0, 0, 72, JADE, 0.55) + at(3, -2, quavers(tint(JADE, 0.2), NIGHT)) + sparkle(-36, -26, 9) +
        sparkle(42, 26, 6)),
}


def press_marker(lane):
    """Spins at each end of a long press."""
    colour = LANE_COLOURS[lane]
    wheel = (star(4, 56, 27, ICE, NIGHT) if lane == "air" else around(6, circle(0, 30, 17, AMBER, NIGHT)) +
             circle(0, 0, 32, AMBER))
    return glow(0, 0, 75, colour) + wheel + circle(0, 0, 19, WHITE, NIGHT) + sparkle(0, 0, 14, shade(colour, 0.1))
