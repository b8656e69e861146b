"""The eight elfins: a body between two wings, on one rig."""

from skeleton import animation, bone, include, save_json, skeleton, slot, sway
from svg import (AMBER, CREAM, CYAN, JADE, NIGHT, ROSE, WHITE, alpha, at, circle, ellipse, glow, heart, inked, line,
                 mirrored, path, puffs, rect, save, shade, sparkle, star, tube)

FACE = mirrored(ellipse(11, 0, 4, 5.5, NIGHT) + circle(10, -2, 1.6, WHITE) +
                ellipse(19, 8, 5, 3, alpha(ROSE, 0.5))) + line("M-4,7 Q0,11 4,7", NIGHT, 2.2)
WING = path("M0,0 C6,-34 44,-40 40,-18 Q38,-6 24,-4 Q34,10 20,12 Q8,12 0,0Z", "#e6f6ff", NIGHT, 2.5)
WING_ROOT = (24, -4)


def _wick():
    return (inked("M2,36 C-44,36 -40,-8 -24,-24 Q-20,-14 -14,-16 Q-14,-40 6,-54 Q6,-34 22,-22 C44,-2 40,36 2,36Z",
                  "#ff8a3c") + path("M1,31 C-32,31 -28,2 -12,-6 Q0,-12 2,-26 C30,-4 32,31 1,31Z", "#ffe27a") +
            at(1, 10, FACE))


def _puff():
    return (puffs([(-24, 10, 18), (24, 10, 18), (-10, -12, 21), (15, -8, 18),
                   (0, 14, 19)], "#f5f0ff") + at(0, 4, FACE) + at(22, -30, heart(ROSE, NIGHT), 18, 0.26))


def _whorl():
    return (circle(-10, -6, 31, "#b98af0", NIGHT) +
            line("M-10,-6 q8,-2 6,-10 q-8,-10 -20,2 q-8,18 12,24", shade("#b98af0", 0.5)) +
            tube("M12,-10 L10,-32 M28,-10 L34,-30", JADE, 3) + circle(10, -34, 5, CREAM, NIGHT) +
            circle(35, -32, 5, CREAM, NIGHT) +
            inked("M-44,34 Q-30,20 -6,22 C-10,-22 48,-22 44,14 Q42,36 14,36Z", JADE) + at(19, 9, FACE, scale=0.8))


def _stamp():
    teeth = [(x, y, 6) for x in range(-28, 29, 14) for y in range(-28, 29, 14)]
    return at(
        0, 0,
        puffs(teeth, CREAM) + rect(-30, -30, 60, 60, CREAM) + rect(-25, -25, 50, 50, "#ff9ab8", 4) + at(0, 4, FACE) +
        line("M6,-16 q5,-5 10,0 t10,0 M6,-22 q5,-5 10,0 t10,0", shade(ROSE, 0.5), 2), -8)


def _kettle():
    china = "#a8e6d0"
    return (tube("M-22,-16 C-24,-54 24,-54 22,-16", "#d98a3d", 4) +
            inked("M26,20 Q50,18 52,-14 L42,-16 Q40,0 26,0Z", china) + ellipse(0, 8, 35, 29, china, NIGHT) +
            inked("M-20,-16 Q0,-34 20,-16Z", CREAM) + circle(0, -28, 5, ROSE, NIGHT) + at(0, 6, FACE) +
            circle(52, -26, 4, WHITE) + circle(47, -38, 5.5, alpha(WHITE, 0.6)))


def _glim():
    return at(0, 2, star(5, 46, 29, "#ffe27a", NIGHT) + FACE, 8) + sparkle(34, -36, 9) + sparkle(-38, 32, 6)


def _fluke():
    return (inked("M-22,0 L-54,-24 Q-44,2 -54,28Z", ROSE) + inked("M-14,-22 Q0,-48 20,-24Z", ROSE) +
            ellipse(4, 2, 38, 29, WHITE, NIGHT) +
            path("M-30,-8 Q-16,-30 12,-25 Q2,-8 -12,-10 Q-18,4 -30,-8Z", "#ff7a4a") +
            path("M-24,18 Q-10,10 -4,29 Q-16,28 -24,18Z", "#ff7a4a") + at(14, 2, FACE, scale=0.9))


def _chime():
    silver = "#a8d8ff"
    return (circle(0, 33, 9, AMBER, NIGHT) +
            inked("M0,-34 C-36,-34 -24,10 -38,24 Q0,38 38,24 C24,10 36,-34 0,-34Z", silver) +
            line("M-30,19 Q0,29 30,19", WHITE) + at(0, -3, FACE) + mirrored(inked("M0,-36 Q24,-58 22,-30Z", ROSE)) +
            circle(0, -36, 5, ROSE, NIGHT))


# (body, halo colour), in the order of the elfin table.
ELFINS = [
    (_wick(), AMBER),
    (_puff(), WHITE),
    (_whorl(), JADE),
    (_stamp(), ROSE),
    (_kettle(), JADE),
    (_glim(), AMBER),
    (_fluke(), ROSE),
    (_chime(), CYAN),
]


def figure(index):
    body, halo = ELFINS[index]
    return glow(0, 0, 75, halo, 0.4) + mirrored(at(*WING_ROOT, WING)) + body


def _rig():
    root = (WING_ROOT[0] / 100, -WING_ROOT[1] / 100)
    bones = [
        bone("root"),
        bone("body", "root"),
        bone("wing", "body", root),
        bone("mirror", "body", scale=(-1, 1)),
        bone("far_wing", "mirror", root),
    ]
    slots = [
        slot("wing", "wing", "cast/elfins/wing"),
        slot("far_wing", "far_wing", "cast/elfins/wing"),
        slot("body", "body", "cast/elfins/${skin}_body"),
    ]

    def flying(name, duration, beats, body):
        flap = {"rotation": sway(-22, 18, duration, beats)}
        return animation(name, duration, {"body": body, "wing": flap, "far_wing": flap})

    return skeleton(bones, slots, [
        flying("standby", 1.6, 5, {
            "position": sway((0, -0.06), (0, 0.06), 1.6),
            "rotation": sway(-4, 4, 1.6)
        }),
        flying("servant_skill", 0.6, 3, {
            "rotation": [(0, 0, "inOutBack"), (0.6, 360)],
            "scale": sway((1, 1), (1.3, 1.3), 0.6)
        }),
    ], skin="00")


def draw():
    save("cast/elfins/wing", 92, 76, WING)
    save_json("cast/elfins/elfin.part", "elfins", _rig())
    for index, (body, halo) in enumerate(ELFINS):
        skin = f"{index:02}"
        save(f"cast/elfins/{skin}_body", 140, 140, glow(0, 0, 70, halo, 0.35) + body)
        save(f"cast/elfins/elfin_{skin}_portrait", 150, 150, figure(index))
        save_json(f"cast/elfins/elfin_{skin}.skeleton", "elfins", include("cast/elfins/elfin", skin=skin))
