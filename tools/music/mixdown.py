"""Plays a score and mixes it. Tracks are balanced by measured loudness, so a level means the same for any sound."""

import numpy as np

import drums
import dsp
import instruments

TUNE_LUFS = -20
SONG_LUFS = -14.5  # leaves room for the key sounds
CEILING = dsp.gain(-2)  # the encoder overshoots by up to a decibel
TAIL_SECONDS = 2.5
SECOND_SOUND_DB = -4


def _canvas(score):
    return dsp.silence(score.seconds(score.length) + TAIL_SECONDS)


def _performance(score, track, sound):
    stem = _canvas(score)
    for note in track.notes:
        played = instruments.play(sound, note.pitch, score.seconds(note.length) * track.gate)
        dsp.add(stem, played * note.strength, score.seconds(note.step))
    return stem


def _kick_shadow(score):
    """1 just after each kick, falling to 0 within most of a beat."""
    shadow = _canvas(score)
    dip = dsp.faded(np.cos(np.linspace(0, np.pi / 2, dsp.samples(0.24))) ** 2, fade_in=0.006)
    for hit in score.hits:
        if hit.drum == "kick":
            dsp.add(shadow, dsp.stereo(dip), score.seconds(hit.step))
    return np.minimum(shadow, 1)


def _track_stem(score, name, shadow):
    track = score.tracks[name]
    stem = sum(
        dsp.at_loudness(_performance(score, track, sound), SECOND_SOUND_DB if index else 0)
        for index, sound in enumerate(track.sounds)
    )
    stem = dsp.highpass(stem, 32 if name == "bass" else 140) * (1 - track.duck * shadow)
    stem = dsp.at_loudness(dsp.stereo(stem, track.pan), TUNE_LUFS + track.level)
    return stem + track.echo * dsp.echo(stem, score.seconds(3)) if track.echo else stem


def _drum_stem(score):
    stem = _canvas(score)
    for hit in score.hits:
        dsp.add(stem, drums.hit(score.head["kit"], hit.drum) * hit.strength, score.seconds(hit.step))
    # Saturation rounds the peaks off, which would otherwise make the limiter pump.
    return dsp.at_loudness(np.tanh(1.4 * stem), TUNE_LUFS + float(score.head.get("drum level", -1)))


def _risers(score):
    stem = _canvas(score)
    for section in score.sections:
        if steps := int(section.lines.get("riser", 0)) * score.bar_steps:
            sweep = dsp.peaking_at(dsp.swept_noise(score.seconds(steps), 400, 9000), 0.12)
            dsp.add(stem, dsp.stereo(dsp.faded(sweep, score.seconds(steps))), score.seconds(section.end - steps))
    return stem


def _wrapped(mix, seconds):
    """Folds the tail onto the start, so that the song loops without a seam."""
    loop = mix[: dsp.samples(seconds)].copy()
    dsp.add(loop, mix[len(loop) :], 0)
    return loop


def mixdown(score):
    shadow = _kick_shadow(score)
    dry = _drum_stem(score) + _risers(score)
    send = 0.12 * dry
    for name, track in score.tracks.items():
        stem = _track_stem(score, name, shadow)
        dry += stem
        send += track.reverb * stem
    mix = dsp.faded(dry + dsp.reverb(send)[: len(dry)], fade_out=TAIL_SECONDS / 2)
    if "loop" in score.head:
        mix = _wrapped(mix, score.seconds(score.length))
    return dsp.limited(dsp.at_loudness(mix, SONG_LUFS), CEILING)


def preview(score, mix):
    """The section that the song list plays over and over."""
    section = next(section for section in score.sections if section.name == score.head["preview"])
    start, end = (dsp.samples(score.seconds(step)) for step in (section.start, section.end))
    return dsp.at_loudness(dsp.faded(mix[start:end], 0.005, 0.8), SONG_LUFS - 1)
