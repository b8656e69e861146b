"""The pitched instruments that a score can name. Each turns a pitch and a held time into a sound."""

import functools

import numpy as np

import bank
import dsp

PROGRAMS = {
    "piano": 0, "bright-piano": 1, "electric-piano": 4, "clavinet": 7, "celesta": 8, "glockenspiel": 9,
    "music-box": 10, "vibraphone": 11, "marimba": 12, "tubular-bells": 14, "dulcimer": 15, "organ": 17,
    "accordion": 21, "nylon-guitar": 24, "steel-guitar": 25, "jazz-guitar": 26, "clean-guitar": 27,
    "overdrive-guitar": 29, "distortion-guitar": 30, "upright-bass": 32, "finger-bass": 33, "pick-bass": 34,
    "slap-bass": 36, "pizzicato": 45, "harp": 46, "strings": 48, "trumpet": 56, "brass": 61, "alto-sax": 65,
    "clarinet": 71, "flute": 73, "koto": 107, "kalimba": 108, "fiddle": 110,
}  # fmt: skip


def _envelope(seconds, attack=0.003, decay=0.2, sustain=0.7, release=0.06):
    """The times of a note's samples and its level at each."""
    time = dsp.timeline(seconds + release)
    held = np.minimum(1, time / attack) * (sustain + (1 - sustain) * np.exp(-time / decay))
    return time, held * np.clip((seconds + release - time) / release, 0, 1) ** 2


def _steady(pitch, time):
    return np.full(len(time), dsp.hertz(pitch))


def _sung(pitch, time):
    """A vibrato that sets in once the note is held."""
    return dsp.hertz(pitch + 0.16 * np.clip((time - 0.18) / 0.25, 0, 1) * np.sin(2 * np.pi * 5.6 * time))


def _closing(sound, time, bright, dark, seconds):
    """A filter that closes after the attack."""
    opening = np.exp(-time / seconds)
    return dsp.shaped(dsp.lowpass(sound, bright), opening) + dsp.shaped(dsp.lowpass(sound, dark), 1 - opening)


def _unison(frequencies, voices, cents):
    """Detuned saws spread from left to right."""
    phases = np.random.default_rng(int(frequencies[0])).random(voices)
    return sum(
        dsp.stereo(dsp.saw(frequencies * 2 ** (side * cents / 1200), phase), 0.85 * side)
        for side, phase in zip(np.linspace(-1, 1, voices), phases)
    )


def pulse(pitch, seconds):
    time, level = _envelope(seconds, decay=0.12, sustain=0.6)
    wave = dsp.saw(_sung(pitch, time)) - dsp.saw(_sung(pitch, time), 0.42)
    return _closing(wave, time, 7000, 2600, 0.1) * level


def saw_lead(pitch, seconds):
    time, level = _envelope(seconds, decay=0.1, sustain=0.6)
    wave = 0.4 * _unison(_sung(pitch, time), 4, 13) + dsp.stereo(dsp.saw(_sung(pitch, time)))
    return dsp.shaped(_closing(wave, time, 9000, 3600, 0.12), level)


def supersaw(pitch, seconds):
    time, level = _envelope(seconds, decay=0.15, sustain=0.6, release=0.09)
    return dsp.shaped(_closing(_unison(_steady(pitch, time), 6, 20), time, 8000, 2800, 0.15), level)


def pad(pitch, seconds):
    time, level = _envelope(seconds, attack=0.12, sustain=1, release=0.35)
    return dsp.shaped(dsp.lowpass(_unison(_steady(pitch, time), 4, 11), 1500), level)


def pluck(pitch, seconds):
    time, level = _envelope(seconds, attack=0.001, decay=0.11, sustain=0, release=0.2)
    return dsp.shaped(_closing(_unison(_steady(pitch, time), 3, 7), time, 7000, 1100, 0.045), level)


def bell(pitch, seconds):
    time, level = _envelope(seconds, attack=0.001, decay=0.28, sustain=0, release=0.5)
    angle = 2 * np.pi * dsp.hertz(pitch) * time
    return np.sin(angle + 1.3 * np.exp(-time / 0.09) * np.sin(3 * angle)) * level


def synth_bass(pitch, seconds):
    time, level = _envelope(seconds, sustain=0.75, release=0.025)
    growl = _closing(dsp.saw(_steady(pitch, time), 0.5), time, 2600, 520, 0.07)
    return np.tanh(1.1 * growl + 0.6 * dsp.sine(_steady(pitch, time))) * level


def growl_bass(pitch, seconds):
    time, level = _envelope(seconds, sustain=0.85, release=0.03)
    beating = dsp.highpass(dsp.lowpass(np.tanh(_unison(_steady(pitch, time), 3, 22)), 950), 130)
    return dsp.shaped(beating + dsp.stereo(0.8 * dsp.sine(_steady(pitch, time))), level)


SYNTHS = {
    synth.__name__.replace("_", "-"): synth
    for synth in (pulse, saw_lead, supersaw, pad, pluck, bell, synth_bass, growl_bass)
}


@functools.lru_cache(maxsize=256)
def play(name, pitch, seconds):
    if name in SYNTHS:
        return dsp.stereo(SYNTHS[name](pitch, seconds))
    return bank.note(PROGRAMS[name], pitch, seconds)
