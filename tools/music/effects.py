"""Key, battle and interface sounds.

Whatever sounds during a song has no clear pitch, so that it fits every key.
"""

import numpy as np

import drums
import dsp
import harmony
import instruments
from drums import burst, thump
from dsp import delayed, layered

KEY_PEAK = 0.5
JINGLE_LUFS = -17


def _whoosh(seconds, start, end, attack=0.006):
    return dsp.peaking_at(dsp.faded(dsp.swept_noise(seconds, start, end), attack, seconds - attack), 1)


def _glint(base, decay):
    """Partials that share no fundamental: struck glass rather than a note."""
    time = dsp.timeline(decay * 6)
    ratios = (1, 1.34, 1.83, 2.41, 2.97)
    return sum(np.sin(2 * np.pi * base * ratio * time) * np.exp(-time * ratio / decay) for ratio in ratios) / 4


def _sparkle(seconds, start, end, count):
    bases = np.geomspace(start, end, count)
    return layered(*(delayed(_glint(base, 0.06), seconds * index / count) for index, base in enumerate(bases)))


def _phrase(instrument, names, gap, last=0.3):
    """Notes a gap apart, of which the last is held. "c4+e4" is a chord and "r" a rest."""
    words = names.split()
    held = [gap] * (len(words) - 1) + [last]
    notes = [
        delayed(instruments.play(instrument, harmony.pitch(name), held[index]), index * gap)
        for index, word in enumerate(words)
        for name in word.split("+")
        if name != "r"
    ]
    return dsp.peaking_at(layered(*notes), 1)


def _in_hall(sound, wet=0.3):
    return layered(sound, wet * dsp.reverb(dsp.stereo(sound), 1.1))


def _drum(name):
    return dsp.peaking_at(drums.hit("studio", name), 1)


def _strikes():
    return {
        "small": layered(thump(900, 330, 0.016), 0.9 * burst(1800, 7000, 0.016)),
        "medium": layered(thump(620, 200, 0.026), burst(1100, 6000, 0.024), 0.5 * _drum("rim")),
        "large": layered(thump(380, 95, 0.045), burst(600, 5000, 0.04), 0.5 * _drum("clap")),
        "twin": layered(0.7 * thump(500, 150, 0.03), _drum("clap"), 0.6 * burst(3000, 10000, 0.05)),
        "press": layered(0.5 * thump(800, 400, 0.014), _drum("tambourine"), 0.6 * burst(2500, 9000, 0.03)),
        "multi": layered(thump(520, 170, 0.016), burst(900, 5000, 0.013)),
        "boss": layered(1.2 * thump(300, 58, 0.08), burst(400, 5000, 0.06), 0.7 * _glint(820, 0.09)),
        "shot": layered(0.8 * thump(1500, 380, 0.018), burst(2200, 8000, 0.02), 0.5 * _glint(1700, 0.03)),
        "hidden": layered(0.6 * thump(1100, 600, 0.012), 0.6 * _whoosh(0.16, 7000, 2000), _glint(2300, 0.08)),
    }


def _key_sounds():
    """A Perfect has a glint on top; a Great is the same strike, duller and softer."""
    for name, strike in _strikes().items():
        punchy = np.tanh(1.3 * strike)
        yield f"key_{name}_perfect", dsp.peaking_at(layered(punchy, 0.45 * _glint(3900, 0.05)), KEY_PEAK)
        yield f"key_{name}_great", dsp.peaking_at(dsp.lowpass(punchy, 3200), KEY_PEAK * 0.8)


def _short_sounds():
    """name: (sound, peak)"""
    ignition = layered(thump(260, 55, 0.1), _whoosh(0.6, 700, 9000), _sparkle(0.45, 1500, 4800, 9))
    bubbles = layered(thump(300, 900, 0.035), delayed(thump(450, 1400, 0.04), 0.07), 0.5 * _glint(3000, 0.09))
    return {
        "char_common_empty_atk": (_whoosh(0.11, 3200, 700), 0.22),
        "char_common_empty_jump": (_whoosh(0.15, 600, 3800), 0.22),
        "char_common_fever": (_in_hall(ignition), 0.55),
        "char_common_hurt": (np.tanh(3 * layered(thump(330, 70, 0.05), burst(200, 1500, 0.05))), 0.42),
        "char_common_die": (_in_hall(layered(thump(700, 45, 0.22), 0.7 * _whoosh(0.8, 4000, 200))), 0.55),
        "sfx_hp": (bubbles, 0.38),
        "sfx_score": (_sparkle(0.07, 2500, 3700, 2), 0.32),
        "sfx_skill": (layered(0.5 * _whoosh(0.25, 1500, 8000), _sparkle(0.2, 2000, 4200, 4)), 0.32),
        "sfx_boss_in": (_in_hall(layered(thump(150, 42, 0.25), 0.6 * _whoosh(1.0, 1800, 150))), 0.5),
        "sfx_crystal": (layered(_phrase("bell", "a6", 0.03, 0.02), 0.6 * _glint(3520, 0.05)), 0.22),
        "sfx_common_button": (layered(_phrase("marimba", "d5 a5", 0.045, 0.08), 0.3 * burst(2000, 7000, 0.005)), 0.4),
        "sfx_common_back": (_phrase("marimba", "a4 d4", 0.05, 0.08), 0.38),
        "sfx_toggle": (layered(thump(700, 1200, 0.014), 0.4 * burst(2500, 8000, 0.004)), 0.3),
        "sfx_tick": (layered(thump(2200, 1700, 0.006), 0.4 * burst(3000, 9000, 0.003)), 0.18),
        "sfx_carousel_step": (layered(thump(1200, 720, 0.012), 0.35 * _whoosh(0.09, 2000, 5000)), 0.3),
        "sfx_error": (dsp.lowpass(_phrase("pulse", "eb3+a3 r d3+g#3", 0.06, 0.12), 1600), 0.3),
        "sfx_popup": (layered(thump(280, 760, 0.04), 0.4 * _whoosh(0.16, 900, 5000)), 0.32),
        "sfx_popup_close": (layered(thump(760, 300, 0.035), 0.4 * _whoosh(0.14, 4000, 800)), 0.28),
        "sfx_countdown": (layered(_phrase("marimba", "a5", 0.1, 0.1), 0.5 * _drum("block")), 0.42),
        "sfx_ready": (layered(_drum("block"), delayed(_drum("block"), 0.14), 0.3 * _whoosh(0.5, 500, 3000)), 0.38),
        "sfx_go": (_in_hall(layered(_drum("clap"), 0.7 * _whoosh(0.3, 1500, 9000), _glint(2600, 0.1))), 0.48),
        "sfx_grade": (_in_hall(layered(thump(240, 60, 0.08), _drum("clap"), _phrase("bell", "d5+a5+d6", 0.2))), 0.6),
    }  # fmt: skip


def _jingles():
    """All in D, the key of the menu theme."""
    fanfare = "a4+d5 a4+d5 a4+d5 bb4+d5+f5 r r c5+e5+g5 r r d5+f#5+a5"
    cymbal = 0.35 * _drum("crash")
    return {
        "sfx_start": layered(_phrase("pluck", "d5 a5 d6+f#6", 0.06), 0.4 * _whoosh(0.5, 800, 8000)),
        "sfx_equip": _phrase("vibraphone", "a4+d5 f#5+a5", 0.09),
        "sfx_reward": _phrase("celesta", "d5 f#5 a5 d6 a5+f#6", 0.06),
        "sfx_unlock": layered(_drum("rim"), _phrase("harp", "r d4 a4 d5 e5 f#5 a5 d6+a6", 0.055, 0.7)),
        "sfx_achievement": _phrase("bell", "a5 d6 r e6 f#6+a6", 0.08),
        "sfx_level_up": layered(
            _phrase("pulse", "d5 f#5 a5 e5 g5 b5 e5 a5 c#6 f#5+a5+d6", 0.07, 0.55), delayed(cymbal, 0.63)
        ),
        "sfx_victory": layered(
            _phrase("brass", fanfare, 0.11, 1.0),
            0.4 * _phrase("bell", fanfare, 0.11),
            0.5 * _phrase("finger-bass", "d2 r r bb1 r r c2 r r d2", 0.11, 1.0),
            delayed(cymbal, 0.99),
        ),
        "sfx_full_combo": layered(
            _phrase("bell", "d5 e5 f#5 a5 b5 d6 e6 f#6 d6+a6", 0.05, 0.8),
            delayed(layered(_phrase("supersaw", "d4+a4+e5+f#5+a5", 0.1, 0.8), cymbal), 0.4),
        ),
        "sfx_failure": _phrase("electric-piano", "a5+d4 f5 e5+bb3 d5 c#5+a3 r d3+a3+f4+d5", 0.21, 1.1),
    }


def _press_loop():
    """A fluttering shimmer. It is built from its spectrum, which makes it exactly periodic."""
    spectrum = np.fft.rfft(dsp.noise(1))
    octaves_off = np.log2(np.maximum(np.arange(len(spectrum)), 1) / 5000)
    shimmer = np.fft.irfft(spectrum * np.exp(-3 * octaves_off**2))
    return dsp.peaking_at(shimmer * (1 + 0.7 * np.cos(2 * np.pi * 18 * dsp.timeline(1))), 0.14)


def all_effects():
    """Yields (name, sound)."""
    for name, sound in _key_sounds():
        yield name, dsp.trimmed(sound)
    for name, (sound, peak) in _short_sounds().items():
        yield name, dsp.trimmed(dsp.peaking_at(sound, peak))
    for name, sound in _jingles().items():
        yield name, dsp.trimmed(dsp.limited(dsp.at_loudness(_in_hall(sound), JINGLE_LUFS), 0.7))
    yield "sfx_press", _press_loop()


def calibration_clip():
    """Three soft ticks and an accent every two seconds; the accent falls where the cursor passes the middle."""
    clip = dsp.silence(16)
    tick = dsp.stereo(0.22 * thump(1000, 880, 0.015))
    accent = dsp.peaking_at(layered(thump(2000, 1760, 0.035), _drum("clap"), thump(200, 70, 0.05)), 0.7)
    for beat in range(32):
        dsp.add(clip, accent if beat % 4 == 3 else tick, beat / 2)
    return clip
