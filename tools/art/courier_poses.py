"""The courier's bones, key poses and animations."""

import math
from dataclasses import dataclass, replace

from skeleton import CLEAR, OPAQUE, animation, blended, bone, changes, timed, track

AIR = 2.28  # from the ground lane up to the air lane
AIR_TIME = 0.6  # every leap shares one arc, so that a hurt can take over in mid-flight

BONES = [
    bone("root"),
    bone("body", "root", (0, 1)),
    bone("swipe", "body", (0.3, 0)),
    bone("hip", "body", (0, -0.33)),
    bone("far_thigh", "hip", (0.09, 0)),
    bone("far_shin", "far_thigh", (0, -0.3)),
    bone("thigh", "hip", (-0.09, 0)),
    bone("shin", "thigh", (0, -0.3)),
    bone("torso", "hip"),
    bone("bag", "torso", (-0.22, 0.16)),
    bone("scarf", "torso", (-0.12, 0.52)),
    bone("scarf_tip", "scarf", (-0.42, 0)),
    bone("head", "torso", (0.01, 0.56)),
    bone("tail", "head", (-0.42, 0.72)),
    bone("far_arm", "torso", (0.12, 0.41)),
    bone("far_forearm", "far_arm", (0, -0.22)),
    bone("arm", "torso", (-0.1, 0.4)),
    bone("forearm", "arm", (0, -0.22)),
    bone("staff", "forearm", (0, -0.23)),
]


@dataclass(frozen=True)
class Pose:
    """A limb is (swing, bend): it hangs at 0 and points ahead at 90. The staff points ahead at 0 and up at 90."""

    x: float = 0
    y: float = 0
    spin: float = 0
    stretch: float = 1
    lean: float = 0
    nod: float = 0
    arm: tuple = (-20, 20)
    far_arm: tuple = (20, 20)
    leg: tuple = (-6, 0)
    far_leg: tuple = (8, -4)
    staff: float = 150
    wind: float = 1  # 1 streams the scarf out behind, 0 lets it hang
    face: str = "calm"

    def but(self, **changes):
        return replace(self, **changes)

    def rotations(self):
        """Each bone's angle against its parent."""
        droop = 1 - self.wind
        return {
            "body": self.spin,
            "torso": -self.lean,
            "head": self.lean * 0.6 - self.nod,
            "thigh": self.leg[0],
            "shin": self.leg[1],
            "far_thigh": self.far_leg[0],
            "far_shin": self.far_leg[1],
            "arm": self.arm[0] + self.lean,
            "forearm": self.arm[1],
            "far_arm": self.far_arm[0] + self.lean,
            "far_forearm": self.far_arm[1],
            "staff": self.staff - sum(self.arm),
            "scarf": self.lean + 52 * droop,
            "scarf_tip": 18 * droop,
            "tail": -14 * self.wind,
            "bag": -16 * self.wind,
        }


STRIDE = Pose(lean=16, leg=(52, -18), far_leg=(-42, -40), arm=(-62, 30), far_arm=(55, 75), staff=142, y=0.04)
PASS = Pose(lean=19, leg=(8, -26), far_leg=(14, -115), arm=(-48, 34), far_arm=(5, 80), staff=148, y=-0.04, stretch=0.97)
PUSH = Pose(lean=15, leg=(-40, -12), far_leg=(66, -85), arm=(-38, 36), far_arm=(-30, 75), staff=145, y=0.1,
            stretch=1.02)


def _other_foot(pose, **changes):
    return pose.but(leg=pose.far_leg, far_leg=pose.leg, **changes)


RUN = [
    STRIDE,
    PASS,
    PUSH,
    _other_foot(STRIDE, arm=(-34, 36), far_arm=(-40, 70)),
    _other_foot(PASS),
    _other_foot(PUSH, arm=(-58, 30), far_arm=(45, 78)),
]

UNDERARM = STRIDE.but(staff=STRIDE.staff - 360)  # reached from below, so that the staff never crosses the face
LUNGE = Pose(x=0.16, y=-0.12, lean=22, leg=(-52, -14), far_leg=(62, -62), far_arm=(-50, 40), face="fierce")
RAISED = Pose(x=-0.06, lean=-10, arm=(-150, -20), staff=130, leg=(-20, -30), far_leg=(40, -50), far_arm=(60, 40),
              stretch=1.05, face="fierce")
COCKED = LUNGE.but(x=-0.1, lean=-4, arm=(-70, 100), staff=6, far_arm=(70, 20))
LOW = LUNGE.but(x=-0.04, y=-0.18, lean=28, arm=(-50, 10), staff=-150, stretch=0.94)
SWUNG = LUNGE.but(arm=(86, 6), staff=4)
TUCK = Pose(lean=14, leg=(70, -120), far_leg=(92, -125), arm=(-70, 30), far_arm=(80, 60), staff=148)
LEAP = Pose(lean=4, leg=(-18, -16), far_leg=(72, -105), arm=(-50, 10), far_arm=(125, 25), staff=205, stretch=1.1)
FALL = Pose(lean=4, leg=(-8, -40), far_leg=(32, -24), arm=(-100, -10), far_arm=(105, 20), staff=140, stretch=1.06,
            wind=1.6)
LAND = Pose(y=-0.17, lean=26, leg=(30, -85), far_leg=(64, -88), arm=(-60, 25), far_arm=(40, 60), staff=148, stretch=0.9)
KICK = Pose(x=0.42, y=0.12, spin=16, lean=-12, nod=10, leg=(80, -2), far_leg=(10, -105), arm=(-85, 10),
            far_arm=(70, 70), staff=170, face="fierce")
OUCH = Pose(x=-0.32, y=0.08, spin=14, lean=-16, nod=-10, leg=(34, -30), far_leg=(58, -20), arm=(-110, -20),
            far_arm=(110, 30), staff=130, face="hurt")
BRACED = LUNGE.but(x=0, lean=14, arm=(62, 30), far_arm=(66, 26), staff=4)
GLIDE = BRACED.but(y=AIR - 0.1, lean=24, leg=(-58, -40), far_leg=(-16, -75))
STRETCHED = BRACED.but(y=AIR / 2, x=0.25, lean=6, arm=(80, 10), staff=0, leg=(-35, -70), far_leg=(75, -110))
STAND = Pose(arm=(-34, 14), far_arm=(28, -60), staff=130, wind=0.15)
WAVE = STAND.but(lean=-4, nod=-6, far_arm=(104, 30), face="happy", wind=0.3)
CHEER = Pose(y=0.3, lean=-6, nod=-8, arm=(-118, -20), far_arm=(118, 20), staff=132, leg=(-14, -80), far_leg=(48, -85),
             face="happy", wind=0.7, stretch=1.04)
CROUCH = STAND.but(y=-0.08, lean=8, leg=(22, -52), far_leg=(36, -56), stretch=0.95, face="happy")
PUZZLED = STAND.but(lean=-5, nod=-13, far_arm=(70, 85), face="surprised")
SEATED = Pose(y=-0.54, lean=8, nod=14, leg=(82, -4), far_leg=(96, -14), arm=(-30, 6), far_arm=(36, 14), staff=178,
              wind=0, face="hurt")


def airborne(pose, **changes):
    return pose.but(**{"y": AIR, "leg": (-34, -75), "far_leg": (70, -110), **changes})


def face_picture(face):
    return f"cast/${{skin}}/face_{face}.svg" if face in ("calm", "fierce", "surprised") else f"cast/face_{face}.svg"


def _flutter(keys, name, reach, lag):
    """Keys for something the wind plays with: the posed angle plus a wave that fits the animation's length."""
    duration = keys[-1][0]
    is_calm = keys[0][1].wind < 0.5
    count = 4 * max(1, round(duration / (1.6 if is_calm else 0.26)))
    result = []
    for i in range(count + 1):
        time = duration * i / count
        angle = min(keys, key=lambda key: abs(key[0] - time))[1].rotations()[name]
        result.append((time, round(angle + reach * (0.4 if is_calm else 1) * math.sin(math.pi * (i / 2 - lag)))))
    return result


def _swipe(picture, start, turn, height):
    """The streak of light that a strike leaves, turning on by `turn` degrees as it fades."""
    end = start + 0.17
    return ({
        "position": [(0, (0, height))],
        "rotation": [(start, -turn, "outCubic"), (end, turn / 3)]
    }, {
        "picture": [(0, f"cast/swipe_{picture}.svg")],
        "color": [(0, CLEAR, "step"), (start, OPAQUE, "inQuad"), (end, CLEAR)],
    })


def act(name, *moments, ease="outCubic", swipe=None):
    """An animation through (time, pose) or (time, pose, ease) moments."""
    keys = timed(moments, ease)
    bones = {
        joint: {
            "rotation": track(keys, lambda pose: round(pose.rotations()[joint]))
        } for joint in STAND.rotations()
    }
    bones["body"]["position"] = track(keys, lambda pose: (pose.x, pose.y))
    bones["body"]["scale"] = track(keys, lambda pose: (1 / pose.stretch, pose.stretch))
    for joint, reach, lag in (("scarf", 9, 0), ("scarf_tip", 20, 0.5), ("tail", 8, 0.25)):
        bones[joint] = {"rotation": _flutter(keys, joint, reach, lag)}
    slots = {"face": {"picture": changes(keys, lambda pose: face_picture(pose.face))}}
    if swipe:
        bones["swipe"], slots["swipe"] = _swipe(*swipe)
    return animation(name, keys[-1][0], bones, slots)


def loop(name, duration, *poses, ease="inOutSine"):
    return act(name, *((duration * i / len(poses), pose) for i, pose in enumerate(poses + poses[:1])), ease=ease)


# A strike answers a press, so its wind-up lasts two frames and the follow-through carries the weight.


def ground_strike(name, wind_up, contact, follow_through, swipe):
    return act(name, (0, wind_up, "inQuad"), (0.04, contact), (0.18, follow_through, "inOutQuad"),
               (0.34, STRIDE if follow_through.staff > 0 else UNDERARM), swipe=swipe)


def flight(name, start, contact, follow_through, swipe=None, arrival=0.04):
    return act(name, (0, start, "outQuad"), (arrival, contact), (0.22, follow_through, "inOutSine"),
               (0.42, FALL.but(y=AIR - 0.08, face=follow_through.face), "inQuad"), (0.56, LAND, "outQuad"),
               (AIR_TIME, PASS), swipe=swipe)


def _strikes():
    chopped = LUNGE.but(x=0.22, lean=32, arm=(42, 0), staff=-32)
    lifted = LUNGE.but(y=0.08, lean=-6, arm=(112, 10), staff=48, stretch=1.06)
    thrust = SWUNG.but(x=0.3, lean=28, staff=0, arm=(90, 0), stretch=0.94)
    down, up, ahead = ("arc", 0.02, -40, 0), ("rise", 0.02, 40, 0), ("streak", 0.02, 0, 0)
    return [
        ground_strike("Swing", RAISED.but(arm=(170, 10)), SWUNG, chopped, down),
        ground_strike("Thrust", COCKED, thrust, thrust.but(x=0.36, stretch=1), ahead),
        ground_strike("Uppercut", LOW, SWUNG, lifted, up),
        ground_strike("Kick", TUCK.but(face="fierce"), KICK, KICK.but(x=0.5, spin=24), ("streak", 0.02, 0, -0.15)),
        ground_strike("Whiff", RAISED.but(arm=(150, 10)), SWUNG.but(x=0.05), chopped.but(x=0.1, face="calm"), None),
        flight("UpHit", LOW.but(y=1.1, stretch=1.15), airborne(SWUNG), airborne(lifted, y=AIR + 0.12), up),
        flight("AirSwing", airborne(RAISED, arm=(170, 10)), airborne(SWUNG), airborne(chopped, y=AIR + 0.1), down),
        flight("AirThrust", airborne(COCKED), airborne(thrust), airborne(thrust, x=0.36, y=AIR + 0.08), ahead),
        flight("AirKick", TUCK.but(y=AIR), KICK.but(y=AIR + 0.1), KICK.but(y=AIR + 0.2, x=0.5, spin=26), ahead),
        act("DownHit", (0, RAISED.but(y=1.3, arm=(170, 10), stretch=1.14), "inQuad"), (0.05, SWUNG.but(stretch=0.86)),
            (0.18, chopped, "inOutQuad"), (0.34, UNDERARM), swipe=down),
        act("BigHit", (0, RAISED.but(y=0.7, arm=(170, 10)), "outQuad"), (0.05, airborne(SWUNG, y=AIR / 2, x=0.3)),
            (0.2, airborne(chopped, y=AIR / 2 + 0.1), "inQuad"), (0.36, LAND), (0.42, PASS),
            swipe=("double", 0.02, -24, 0)),
        act(
            "MultiHit",
            *((0.05 * i, airborne(pose, y=0.95, x=0.2 + pose.x))
              for i, pose in enumerate((thrust, COCKED, lifted, COCKED, chopped, COCKED, thrust))), swipe=down),
        act("MultiHitEnd", (0, airborne(lifted, y=1, face="happy"), "inQuad"), (0.16, LAND), (0.26, STRIDE), swipe=up),
    ]


def _holds():
    return [
        loop("Press", 0.2, BRACED, BRACED.but(x=0.04, y=-0.14, lean=17, staff=1)),
        loop("AirPress", 0.4, GLIDE, GLIDE.but(y=AIR - 0.04, leg=(-48, -60), far_leg=(-26, -50), staff=0)),
        act("BigPress", (0, STRETCHED), (0.12, STRETCHED.but(staff=-180, y=AIR / 2 + 0.05)),
            (0.24, STRETCHED.but(staff=-360)), ease="linear"),
        act("AirPressStart", (0, LEAP.but(y=1)), (0.08, GLIDE)),
        act("DownPress", (0, FALL.but(y=1.2), "inQuad"), (0.06, BRACED)),
        act("AirPressEnd", (0, GLIDE, "outQuad"), (0.08, FALL.but(y=AIR - 0.15), "inQuad"), (0.22, LAND), (0.28, PASS)),
    ]


def _hurts():
    reeling = OUCH.but(y=AIR, x=-0.42, spin=26)
    return [
        act("Hurt", (0, OUCH.but(x=-0.1, stretch=0.88)), (0.1, OUCH, "inOutQuad"),
            (0.26, LAND.but(x=-0.2, face="hurt")), (0.4, STRIDE)),
        flight("JumpHurt", OUCH.but(y=0.9), OUCH.but(y=AIR), reeling, arrival=0.09),
        flight("AirHitHurt", OUCH.but(y=AIR, x=0), OUCH.but(y=AIR), reeling),
        act("AirPressHurt", (0, OUCH.but(y=AIR)), (0.1, reeling, "inQuad"), (0.3, LAND.but(face="hurt")), (0.38, PASS)),
        act("Die", (0, OUCH), (0.22, OUCH.but(x=-0.45, y=0.6, spin=34), "inQuad"),
            (0.46, SEATED.but(x=-0.5, stretch=0.9, lean=-14), "outBack"), (0.9, SEATED.but(x=-0.5))),
    ]


def _menu():
    breath = STAND.but(y=-0.012, stretch=0.988, lean=2, nod=3, arm=(-31, 16), staff=132)
    soft = "inOutSine"
    return [
        act("Idle", (0, STAND), (1.5, breath), (1.62, breath.but(face="blink")), (1.74, breath), (3.2, STAND),
            ease=soft),
        act("Greet", (0, STAND), *((0.2 * i, WAVE.but(far_arm=(104, 50 if i % 2 else -5))) for i in range(1, 6)),
            (1.4, STAND), ease=soft),
        act("Greet_End", (0, WAVE.but(far_arm=(104, 50))), (0.4, STAND), ease=soft),
        act("Cheer", (0, STAND), (0.14, CROUCH), (0.4, CHEER, "inQuad"), (0.6, CROUCH), (0.86, CHEER, "inQuad"),
            (1.06, CROUCH), (1.4, STAND)),
        act("Ponder", (0, STAND), (0.3, PUZZLED), (1, PUZZLED.but(nod=-8, face="blink")), (1.4, STAND), ease=soft),
        act("Victory", (0, CROUCH), (0.3, CHEER, "inQuad"), (0.55, CROUCH), (0.75, WAVE, soft),
            (1.1, WAVE.but(far_arm=(104, -5)), soft), (1.45, WAVE, soft), (1.7, CROUCH)),
        loop("Failure", 2.4, SEATED, SEATED.but(lean=13, nod=19)),
    ]


def animations():
    return [
        *blended(0.06, loop("Run", 0.48, *RUN, ease="linear")),
        act("In", (0, LEAP.but(x=-4.5, y=1.4), "linear"), (0.2, TUCK.but(x=-2.8, y=2, spin=-120), "linear"),
            (0.42, TUCK.but(x=-1.1, y=1.4, spin=-320), "linear"), (0.6, LAND.but(spin=-360, face="happy")),
            (0.8, STRIDE.but(spin=-360))),
        flight("Jump", LEAP.but(y=0.6), LEAP.but(y=AIR - 0.1), TUCK.but(y=AIR + 0.12), arrival=0.09),
        *_strikes(),
        *blended(0.05, *_holds()),
        *_hurts(),
        *blended(0.15, *_menu()),
    ]
