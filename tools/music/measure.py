#!/usr/bin/python3
"""Checks the rendered files: no clipping, even loudness, and chart notes that sit on something audible."""

import sys

import numpy as np
from scipy import signal

import bms
import dsp
import paths
from score import all_scores

LOUDNESS_SPREAD_DB = 2
ONSET_TOLERANCE_SECONDS = 0.015
ON_ONSET_SHARE = 0.95
QUIET_END_SECONDS = 3

WINDOW = 512
HOP = 64


def onsets(sound):
    """The times at which the spectrum suddenly gains energy (peaks of the spectral flux)."""
    frequencies, times, spectrum = signal.stft(sound.mean(axis=1), dsp.RATE, nperseg=WINDOW, noverlap=WINDOW - HOP)
    level = np.log1p(1000 * np.abs(spectrum[frequencies < 12000]))
    lag = 4
    flux = np.maximum(0, level[:, lag:] - level[:, :-lag]).sum(axis=0)
    peaks, _ = signal.find_peaks(flux, height=1.7 * np.median(flux), distance=dsp.samples(0.06) // HOP)
    return times[peaks + lag]


def share_on_onset(notes, heard):
    distances = np.abs(np.subtract.outer(notes, heard)).min(axis=1)
    return np.mean(distances <= ONSET_TOLERANCE_SECONDS)


def check_charts(score, sound):
    """Yields the faults. The share for a chart moved 40 ms late shows how much of a match is luck."""
    heard = onsets(sound)
    for rank, level in enumerate(score.levels, 1):
        path = bms.chart_path(score, rank)
        notes = np.array(bms.read_onsets(path))
        share = share_on_onset(notes, heard)
        luck = share_on_onset(notes + 0.04, heard)
        print(f"    level {level:2}: {len(notes):3} notes, {share:6.1%} on an onset ({luck:.1%} when moved)")
        if share < ON_ONSET_SHARE:
            yield f"{path.name} has too many notes that nothing audible marks"
        if len(sound) / dsp.RATE - notes[-1] < QUIET_END_SECONDS:
            yield f"{path.name} ends too close to the end of its song"


def main():
    faults = []
    loudnesses = []
    for score in all_scores():
        sound = dsp.read_ogg(paths.MUSIC / f"{score.name}_music.ogg")
        peak = np.abs(sound).max()
        loudnesses.append(dsp.loudness(sound))
        print(f"{score.name}: {len(sound) / dsp.RATE:.1f} s, {loudnesses[-1]:.1f} LUFS, peak {20 * np.log10(peak):.1f} dBFS")
        if peak >= 0.999:
            faults.append(f"{score.name} clips")
        faults += check_charts(score, sound)
    if np.ptp(loudnesses) > LOUDNESS_SPREAD_DB:
        faults.append(f"the songs' loudness differs by {np.ptp(loudnesses):.1f} dB")
    sys.exit("\n".join(faults) or 0)


if __name__ == "__main__":
    main()
