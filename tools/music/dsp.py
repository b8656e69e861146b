"""Signal building blocks. A mono signal has the shape (samples,), a stereo one (samples, 2)."""

import subprocess

import numpy as np
from scipy import ndimage, signal

RATE = 44100


def samples(seconds):
    return int(round(seconds * RATE))


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def hertz(pitch):
    return 440 * 2 ** ((pitch - 69) / 12)


def silence(seconds):
    return np.zeros((samples(seconds), 2))


def noise(seconds, seed=0):
    return np.random.default_rng(seed).uniform(-1, 1, samples(seconds))


def sine(frequencies):
    """A sine wave that follows one frequency per sample."""
    return np.sin(2 * np.pi * np.cumsum(frequencies) / RATE)


def saw(frequencies, phase=0.0):
    """A sawtooth whose edges are rounded off (polyBLEP), so that high notes do not alias."""
    step = frequencies / RATE
    position = (np.cumsum(step) + phase) % 1
    after = np.minimum(position / step, 1)
    before = np.minimum((1 - position) / step, 1)
    return 2 * position - 1 + (1 - after) ** 2 - (1 - before) ** 2


def _filtered(sound, cutoff, kind):
    return signal.sosfilt(signal.butter(2, cutoff, kind, fs=RATE, output="sos"), sound, axis=0)


def lowpass(sound, cutoff):
    return _filtered(sound, min(cutoff, 18000), "lowpass")


def highpass(sound, cutoff):
    return _filtered(sound, cutoff, "highpass")


def bandpass(sound, low, high):
    return _filtered(sound, (low, high), "bandpass")


def swept_noise(seconds, start, end):
    """A band of noise whose centre glides from one frequency to another."""
    source = noise(seconds)
    centres = np.geomspace(start, end, 10)
    position = np.linspace(0, len(centres) - 1, len(source))
    return sum(
        bandpass(source, centre / 1.4, centre * 1.4) * np.maximum(0, 1 - abs(position - index)) * (2000 / centre) ** 0.4
        for index, centre in enumerate(centres)
    )


def stereo(sound, pan=0.0):
    """Places a mono or stereo sound between -1 (left) and 1 (right)."""
    both = sound if sound.ndim == 2 else np.column_stack([sound, sound])
    return both * np.sqrt([1 - pan, 1 + pan])


def shaped(sound, envelope):
    return (sound.T * envelope).T


def faded(sound, fade_in=0.0, fade_out=0.01):
    index = np.arange(len(sound))
    rise = (index + 1) / max(1, samples(fade_in))
    fall = index[::-1] / max(1, samples(fade_out))
    return shaped(sound, np.minimum(1, np.minimum(rise, fall)))


def peaking_at(sound, peak):
    return sound * (peak / np.abs(sound).max())


def trimmed(sound):
    """Drops the silence at both ends."""
    level = np.abs(stereo(sound)).max(axis=1)
    first = np.argmax(level > level.max() * 0.01)
    last = np.flatnonzero(level > level.max() * 0.002)[-1]
    return faded(sound[first : last + 1])


def add(target, sound, seconds):
    """Mixes a stereo sound into the target; what does not fit is cut off."""
    part = target[samples(seconds) : samples(seconds) + len(sound)]
    part += sound[: len(part)]


def layered(*sounds):
    mix = np.zeros((max(map(len, sounds)), 2))
    for sound in sounds:
        add(mix, stereo(sound), 0)
    return mix


def delayed(sound, seconds):
    return np.concatenate([silence(seconds), stereo(sound)])


def reverb(sound, seconds=1.8):
    """The wet signal of a hall whose highs die first; longer than the sound by its tail."""
    time = timeline(seconds)
    channels = []
    for seed in (1, 2):
        source = highpass(noise(seconds, seed), 250)
        body = lowpass(source, 2800) * np.exp(-6.5 * time / seconds)
        air = lowpass(source, 9000) * np.exp(-14 * time / seconds)
        response = (body + 0.5 * air) * np.clip((time - 0.018) / 0.02, 0, 1)
        channels.append(response / np.sqrt(np.sum(response**2) * 3))
    return signal.oaconvolve(sound, np.column_stack(channels), axes=0)


def echo(sound, seconds):
    """The wet signal of a dull echo that bounces between left and right."""
    repeat = bandpass(sound.mean(axis=1), 350, 3500)
    wet = np.zeros_like(sound)
    for count in range(1, 5):
        add(wet, stereo(repeat * 0.45 ** (count - 1), 0.7 * (-1) ** count), seconds * count)
    return wet


def loudness(sound):
    """Integrated loudness in LUFS (ITU-R BS.1770): silences and quiet passages do not count."""
    shelved = signal.lfilter([1.53084, -2.65098, 1.16908], [1, -1.66366, 0.71260], sound, axis=0)
    weighted = signal.lfilter([1, -2, 1], [1, -1.98917, 0.98920], shelved, axis=0)
    power = ndimage.uniform_filter1d((weighted**2).sum(axis=1), samples(0.4))[:: samples(0.1)]
    power = power[power > power.max() * 1e-4]
    return -0.691 + 10 * np.log10(power[power > power.mean() / 10].mean())


def at_loudness(sound, lufs):
    return sound * gain(lufs - loudness(sound))


def limited(sound, ceiling):
    """A look-ahead limiter: the gain is already down when a peak arrives."""
    needed = ceiling / np.maximum(np.abs(sound).max(axis=1), ceiling)
    window = samples(0.012) | 1
    return shaped(sound, ndimage.uniform_filter1d(ndimage.minimum_filter1d(needed, window), window))


def write_ogg(path, sound, quality=4):
    """The fixed stream serial makes an unchanged sound encode to an unchanged file."""
    path.parent.mkdir(parents=True, exist_ok=True)
    pcm = np.round(np.clip(sound, -1, 1) * 32767).astype("<i2")
    raw = ["--raw", f"--raw-chan={sound.ndim}", f"--raw-rate={RATE}"]
    command = ["oggenc", "--quiet", *raw, "--serial=1", f"--quality={quality}", "-o", path, "-"]
    subprocess.run(command, input=pcm.tobytes(), check=True)


def read_ogg(path):
    """Decodes a stereo file."""
    pcm = subprocess.run(["oggdec", "--quiet", "--raw", "-o", "-", path], capture_output=True, check=True).stdout
    return np.frombuffer(pcm, "<i2").reshape(-1, 2) / 32768
