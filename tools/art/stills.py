"""The song covers and the loading pictures, staged from the cast and the scenery."""

import couriers
import elfins
from bosses import BOSSES
from courier_poses import CHEER, KICK, LEAP, PUZZLED, SEATED, STAND, STRIDE, SWUNG, TUCK, WAVE
from creatures import STAGES as CREATURES
from scenery import (WARM_LIGHTS, clock_tower, cloud, dial, domed, firework, gabled, garland, lit_lantern, moon, pagoda,
                     rain, scatter, sky, sleeping_cat, stars, street, teahouse)
from stages import CLOCKWORK_HEIGHTS, HEIGHT, KITE_HARBOUR, LANTERN_QUARTER, TILE
from svg import (AMBER, CREAM, CYAN, INDIGO, JADE, NIGHT, ROSE, WHITE, alpha, around, at, circle, cog, ellipse,
                 envelope, glow, inked, line, linear, mirrored, path, quavers, rect, save, shade, sparkle, tint, tube)
from wardrobe import COURIERS

COVER = 512
RESTING = SEATED.but(lean=-4, nod=-4, face="happy", wind=0.4)
OLD_TOWN = (teahouse, pagoda, teahouse, teahouse)
NEW_TOWN = (gabled, domed, clock_tower, gabled)


def _courier(index, pose, x, y, scale, turn=0):
    return at(x, y, couriers.figure(COURIERS[index], pose), turn, scale)


def _elfin(index, x, y, scale=1):
    return at(x, y, elfins.figure(index), scale=scale)


def _creature(stage, name, x, y, scale, turn=0):
    return at(x, y, CREATURES[stage][name].figure(), turn, scale)


def _letters(*places):
    return "".join(at(x, y, envelope(), turn, scale) for x, y, turn, scale in places)


def _tune(colour, *places):
    return "".join(at(x, y, quavers(colour), turn, 0.6) for x, y, turn in places)


def _rays(x, y, colour):
    return at(x, y, around(16, path("M0,0 L-130,-1400 H130Z", colour)))


def _koi(x, y, turn, scale, colour):
    fish = (
        mirrored(inked("M22,-30 Q66,-16 60,14 Q36,8 20,-6Z", tint(colour))) +
        inked("M12,60 Q-24,92 -14,132 Q8,122 22,104 Q40,120 62,114 Q54,76 12,60Z", tint(colour)) +
        inked("M0,-84 C48,-80 24,20 24,92 C-30,50 -52,-78 0,-84Z", CREAM) +
        path("M-12,-56 Q4,-72 18,-52 Q22,-26 2,-28 Q-20,-30 -12,-56Z M-22,-6 Q4,-18 22,4 Q22,44 6,46 Q-14,26 -22,-6Z",
             colour) + mirrored(circle(17, -64, 4, NIGHT)))
    return glow(x, y, 130 * scale, colour, 0.45) + at(x, y, fish, turn, scale)


def _teacup(x, y, scale):
    steam = line("M-26,-62 q-18,-22 0,-42 t0,-40 M22,-62 q-18,-22 0,-42", alpha(WHITE, 0.85), 7)
    return at(
        x, y, steam + tube("M58,-26 C104,-36 98,24 44,20", CREAM, 9) + ellipse(0, 46, 88, 12, CREAM, NIGHT) +
        inked("M-68,-42 H68 C68,70 -68,70 -68,-42Z", CREAM) + line("M-58,-12 Q0,2 58,-12", JADE, 9) +
        ellipse(0, -42, 68, 12, "#c9803f", NIGHT), scale=scale)


def _umbrella(x, y, turn, scale):
    return at(
        x, y,
        tube("M0,-96 V146", "#e8c08a", 4) +
        inked("M-130,0 C-120,-110 120,-110 130,0 Q98,-22 65,0 Q32,-22 0,0 Q-32,-22 -65,0 Q-98,-22 -130,0Z", ROSE) +
        line("M0,-80 Q-56,-56 -65,-4 M0,-80 V-4 M0,-80 Q56,-56 65,-4", shade(ROSE)), turn, scale)


def _tram(x, y, turn, scale):
    """It carries a sleeper in its middle window."""
    panes = "".join(rect(left, -70, 68, 62, "#ffd98a", 10, NIGHT) for left in (-152, -72, 8, 88))
    sleeper = at(-38, -9, couriers.portrait(COURIERS[2]), scale=0.46)
    wheels = mirrored(circle(100, 78, 24, INDIGO, NIGHT) + circle(100, 78, 9, CREAM))
    return at(
        x, y,
        path("M170,22 L420,-30 V110Z", linear((170, 0), (420, 0), alpha(CREAM, 0.8), alpha(CREAM, 0))) +
        tube("M10,-100 L-40,-136 L10,-170", "#c8d0e8", 4) + sparkle(10, -174, 30, CYAN) + wheels +
        rect(-150, -108, 300, 30, shade(ROSE), 14, NIGHT) + rect(-174, -88, 348, 158, CREAM, 26, NIGHT) + panes +
        sleeper + inked("M-174,0 H174 V46 Q174,70 150,70 H-150 Q-174,70 -174,46Z", "#f0456f") +
        line("M-170,20 H146", AMBER, 5) + circle(166, 30, 13, WHITE, NIGHT), turn, scale)


def _stall(x, y, colour, scale=1):
    awning = "".join(
        inked(f"M{left * 0.8},-250 h40 L{left + 50},-190 a25,20 0 0 1 -50,0Z", CREAM if i % 2 else colour)
        for i, left in enumerate(range(-150, 150, 50)))
    return at(
        x, y,
        glow(0, -130, 190, AMBER, 0.5) + mirrored(tube("M128,-190 V0", "#a5602c", 8)) +
        "".join(_creature("scene_01", "ground_small", bun, -104, 0.66)
                for bun in (-74, 0, 74)) + rect(-140, -80, 280, 80, shade(colour, 0.4), 6, NIGHT) +
        rect(-150, -88, 300, 14, "#e8c08a", 5, NIGHT) + awning, scale=scale)


def _night(size, *colours):
    half = size // 2
    return sky(size, size, *colours) + stars(size // 14, -half, -half, half, 0)


def _skyline(seed, span, base, kinds, wall, window, heights=(110, 170)):
    return street(seed, span, base, kinds, span // 115, heights, (wall, shade(wall, 0.3), window))


def _covers():
    waves = "".join(circle(0, 0, r, None, alpha(CYAN, 0.5 - r / 900), 4) for r in (70, 150, 230, 310))
    circuit = around(
        4,
        line("M-256,-170 h50 l40,-40 h50 M-256,-130 h34", alpha(JADE, 0.8), 5) + circle(-108, -210, 9, None, JADE, 5))
    lattice = line(" ".join(f"M{step},-256 v512 M-256,{step} h512" for step in range(-224, 256, 64)),
                   alpha("#7a2f3f", 0.3), 6)
    return {
        "lantern_run": [
            _night(COVER, "#1c1a62", "#5b3fa8", "#ff6f9f"),
            moon(40, -30, 150),
            _skyline(1, 600, 260, OLD_TOWN, "#2a2068", AMBER, (80, 120)),
            garland(-270, 270, -270, 56, 5, WARM_LIGHTS),
            _letters((-190, 60, -20, 1), (-140, 118, 24, 0.8)),
            _courier(0, STRIDE.but(face="happy", y=0), 30, 178, 1.36, -6),
        ],
        "teahouse_shuffle": [
            sky(COVER, COVER, "#a84a4f", "#e8884f"),
            lattice,
            circle(0, -30, 186, "#ffdf9a", "#7a2f3f", 12),
            rect(-256, 170, 512, 90, "#6a2f45"),
            rect(-256, 164, 512, 12, "#a85a4f"),
            _teacup(140, 136, 0.95),
            _courier(9, WAVE.but(leg=(-10, -50)), -62, 196, 1.4, -4),
            _elfin(4, 128, -84, 1.3),
            _tune("#7a2f3f", (-196, -190, -14), (206, -200, 12)),
        ],
        "koi_circuit": [
            sky(COVER, COVER, "#0c1f4a", "#12507a"),
            glow(0, 0, 280, CYAN, 0.3),
            waves,
            circuit,
            _koi(-96, -6, 14, 1.45, ROSE),
            _koi(96, 6, 194, 1.45, "#ff8a3c"),
            sparkle(0, 0, 26),
        ],
        "night_market": [
            _night(COVER, "#3a145a", "#a02f70", "#ff8a4a"),
            _rays(0, 120, alpha(AMBER, 0.12)),
            _stall(-140, 210, JADE, 1.15),
            _stall(210, 210, ROSE, 1.15),
            rect(-256, 206, 512, 50, "#3a1a50"),
            garland(-270, 270, -262, 50, 6, WARM_LIGHTS),
            _courier(7, KICK.but(x=0, face="happy", spin=6), 36, 240, 1.36),
        ],
        "copper_rain": [
            sky(COVER, COVER, "#14284f", "#3f7890"),
            cloud(-130, -170, 1.2, "#2a4a74"),
            cloud(190, -110, 1, "#34587f"),
            _skyline(4, 600, 210, NEW_TOWN, "#1e4062", "#d8b070"),
            path("M-256,256 V200 L0,170 L256,200 V256Z", "#c9764a"),
            line("M-190,196 l-30,60 M-96,185 l-16,72 M0,174 v82 M96,185 l16,72 M190,196 l30,60", "#4fb0a0", 6),
            rain(70, alpha("#c8f0ff", 0.5), -250, -270, 270, 220),
            _umbrella(14, -96, -8, 1.3),
            _courier(4, STAND.but(nod=-8, face="blink", far_arm=(60, 50)), -20, 192, 1.14),
        ],
        "clocktower_jig": [
            _night(COVER, "#10304a", "#2f8a80"),
            at(-210, 170, cog(12, 130, 110, "#1a5560")),
            at(220, -190, cog(10, 110, 90, "#1a5560")),
            glow(0, -20, 290, AMBER, 0.5),
            at(0, -20, cog(24, 214, 196, "#c9803f", NIGHT)),
            at(0, -20, dial(176, "#ffe9b0", "#8a4f35")),
            _courier(5, CHEER, -56, 268, 1.16, 2),
            _creature("scene_03", "ground_medium", 150, 164, 1.25, 12),
            _tune(CREAM, (-206, -204, -12)),
        ],
        "last_tram": [
            _night(COVER, "#14123a", "#3a2a88", "#c8487a"),
            moon(-160, -170, 50),
            _skyline(6, 600, 260, NEW_TOWN, "#241c5c", "#b8708a", (190, 270)),
            at(
                0, 30,
                line("M-300,-174 H300", "#8a80c8") + rect(-320, 100, 640, 200, "#3a2f7a") +
                "".join(rect(x, 136, 90, 200, NIGHT, 45)
                        for x in range(-290, 300, 120)) + line("M-300,104 H300", "#8a80c8", 6) +
                line("M-270,-50 h70 M-290,0 h90 M-260,46 h60", alpha(WHITE, 0.7), 5) + _tram(0, 0, 0, 1), -9),
        ],
        "daybreak": [
            sky(COVER, COVER, "#4a5ac8", "#ff8fa8", "#ffd98a"),
            _rays(0, 170, alpha(WHITE, 0.16)),
            glow(0, 170, 300, CREAM, 0.9),
            circle(0, 170, 140, "#fff8e0"),
            cloud(-190, -60, 0.8, alpha(WHITE, 0.5)),
            cloud(210, 30, 0.7, alpha(WHITE, 0.5)),
            _skyline(9, 600, 262, OLD_TOWN + NEW_TOWN, "#7a3f8f", "#ffd98a", (70, 100)),
            _letters((-180, -170, -24, 1.2), (176, -160, 18, 1.4), (200, -60, -12, 0.9), (-190, 60, 20, 1)),
            _courier(0, LEAP.but(face="happy", far_arm=(112, 20)), 10, 130, 1.3, 10),
        ],
    }


def _close_up(stage, behind=""):
    """A stage seen from nearer, with the walkway at y 290."""
    return stage.sky + behind + stage.clouds + at(0, 20, stage.far + stage.near + stage.roof, scale=1.35) + stage.lights


def _loading_pictures():
    sky_lanterns = "".join(
        lit_lantern(x, y, WARM_LIGHTS[x % 3], 0.5 + size) for x, y, size in scatter(2, 30, -830, -500, 830, 40))
    fireworks = "".join(
        firework(*shell) for shell in ((-520, -190, 170, ROSE), (-130, -270, 120, JADE), (520, -170, 190, AMBER)))
    sunrise = (sky(TILE, HEIGHT, "#4a5ac8", "#ff8fa8", "#ffd98a", "#ffd98a") + _rays(0, 120, alpha(WHITE, 0.12)) +
               glow(0, 100, 620, CREAM, 0.8) + circle(0, 100, 230, "#fff8e0") + KITE_HARBOUR.clouds +
               _skyline(9, TILE, 240, OLD_TOWN + NEW_TOWN, "#c8709a", "#ffd98a") +
               at(0, 20, LANTERN_QUARTER.roof, scale=1.35))
    moonlit = (sky(TILE, HEIGHT, "#0f0e30", "#2a2668", "#6a4292") + stars(150, -840, -510, 840, 200) +
               moon(0, -60, 270) + cloud(-520, -120, 1.8, "#4a3f94") + cloud(540, 20, 2, "#4a3f94") +
               street(2, TILE, 524, OLD_TOWN, 8, (200, 280), ("#1e1a50", NIGHT, "#c9803f")))
    return [
        [
            _close_up(LANTERN_QUARTER),
            _letters((-470, -20, -20, 1.6), (-560, 90, 16, 1.3), (-400, 130, 30, 1.1)),
            _courier(0, STRIDE.but(face="happy"), -60, 280, 2),
            _elfin(0, 260, -50, 1.6),
            _creature("scene_01", "ground_small", 470, 190, 1.5, 10),
        ],
        [
            _close_up(LANTERN_QUARTER),
            at(380, -10, BOSSES["0101"].figure("angry"), -8, 1.45),
            _courier(1, SWUNG, -400, 300, 1.8),
            _creature("scene_01", "air_shot", -30, -90, 1.3, -12),
            _creature("scene_01", "ground_shot", 20, 150, 1.3, 30),
        ],
        [
            _close_up(CLOCKWORK_HEIGHTS),
            _tram(-30, 104, 0, 1.75),
            line("M-850,-198 H850", "#5fa8b8"),
            _elfin(1, -470, -60, 1.6),
        ],
        [
            _close_up(KITE_HARBOUR),
            line("M-190,60 Q100,40 310,-120", CREAM),
            _creature("scene_05", "air_small", 330, -190, 1.7, 16),
            _courier(3, WAVE, -300, 290, 1.85),
            _creature("scene_05", "ground_small", 200, 190, 1.5),
            _elfin(6, 500, 50, 1.5),
        ],
        [
            _close_up(CLOCKWORK_HEIGHTS),
            rain(190, alpha("#c8f0ff", 0.4), -840, -520, 860, 300),
            _umbrella(-70, -150, -6, 2),
            _courier(4, STAND.but(face="happy", far_arm=(60, 50)), -130, 290, 1.75),
            _elfin(2, 170, 220, 1.5),
        ],
        [
            _close_up(LANTERN_QUARTER),
            _stall(330, 270, ROSE, 1.5),
            _courier(9, WAVE, -80, 296, 1.7),
            _courier(5, PUZZLED, -420, 296, 1.7),
            _elfin(4, 60, -170, 1.3),
        ],
        [
            moonlit,
            _courier(6, TUCK.but(face="happy"), 20, 170, 1.8, 10),
            _elfin(5, -360, 40, 1.5),
            _letters((-440, 170, -24, 1.3), (350, -220, 16, 1.3)),
        ],
        [
            _close_up(KITE_HARBOUR, fireworks),
            _courier(10, CHEER, -190, 290, 1.75),
            _courier(7, WAVE, 200, 290, 1.7),
            _elfin(3, 470, 90, 1.4),
        ],
        [
            _close_up(LANTERN_QUARTER, sky_lanterns),
            _courier(8, RESTING.but(face="blink"), -220, 290, 1.9),
            at(0, 0, _courier(11, RESTING.but(face="calm"), -220, 290, 1.9), scale=(-1, 1)),
            _elfin(7, 0, -70, 1.4),
            at(560, 270, sleeping_cat(NIGHT), scale=2.2),
        ],
        [
            sunrise,
            "".join(
                _courier(index, pose, x, 296, 1.3)
                for index, pose, x in ((2, STAND, -500), (10, WAVE, 520), (1, WAVE, -250), (6, CHEER, 270))),
            _courier(0, CHEER, 10, 300, 1.6),
            _letters((-380, -190, -20, 1.5), (330, -220, 14, 1.6), (-120, -280, 10, 1.1), (540, -120, -16, 1.2)),
        ],
    ]


def draw():
    for song, layers in _covers().items():
        save(f"covers/{song}_cover", COVER, COVER, "".join(layers))
    for index, layers in enumerate(_loading_pictures()):
        save(f"loading/loading_{index:02}", TILE, HEIGHT, "".join(layers))
