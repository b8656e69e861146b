"""The drum kits: recorded drums from the sound bank, given weight by synthesised ones."""

import functools

import numpy as np

import bank
import dsp

BANK_KITS = {"electronic": 0, "studio": 0, "rock": 16, "jazz": 32}

# name: (key in the bank, peak in dB, pan, longest ring in seconds)
PIECES = {
    "kick": (36, 0, 0, 0.4),
    "snare": (38, -1, 0, 0.5),
    "clap": (39, -3, 0, 0.4),
    "rim": (37, -6, 0.1, 0.3),
    "hat": (42, -13, 0.25, 0.15),
    "open": (46, -14, 0.25, 0.28),
    "ride": (51, -14, -0.3, 1.2),
    "crash": (49, -8, -0.2, 2.5),
    "shaker": (70, -17, -0.4, 0.2),
    "tambourine": (54, -13, -0.35, 0.4),
    "block": (76, -10, 0.4, 0.2),
    "conga": (63, -10, -0.45, 0.3),
    "high-tom": (48, -4, 0.3, 0.5),
    "mid-tom": (45, -4, 0, 0.5),
    "low-tom": (41, -3, -0.3, 0.6),
}


def thump(start, end, decay):
    """A sine that falls quickly from one frequency to another: the body of a drum."""
    time = dsp.timeline(decay * 6)
    return dsp.faded(dsp.sine(end + (start - end) * np.exp(-time / (decay * 0.25))) * np.exp(-time / decay))


def burst(low, high, decay):
    """A dying band of noise: the snap of a drum."""
    band = dsp.bandpass(dsp.noise(decay * 6, low), low, high)
    return dsp.faded(dsp.peaking_at(band, 1) * np.exp(-dsp.timeline(decay * 6) / decay), fade_out=decay)


def _reinforced(kit, name, recorded):
    electronic = kit == "electronic"
    if name == "kick":
        body = np.tanh(1.8 * thump(190, 50, 0.065))
        if electronic:
            return dsp.layered(body, 0.35 * burst(1500, 7000, 0.005))
        return dsp.layered(0.45 * body, recorded)
    if name == "snare" and electronic:
        return dsp.layered(0.6 * recorded, 0.6 * thump(300, 185, 0.04), 0.8 * burst(1300, 9000, 0.055))
    return recorded


@functools.cache
def hit(kit, name):
    key, peak, pan, ring = PIECES[name]
    recorded = dsp.peaking_at(bank.drum(BANK_KITS[kit], key), 1)[: dsp.samples(ring)]
    sound = _reinforced(kit, name, dsp.faded(recorded, fade_out=ring / 2))
    return dsp.stereo(dsp.peaking_at(sound, dsp.gain(peak)), pan)
