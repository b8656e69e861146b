#!/usr/bin/python3
"""Renders the game's music, sounds, charts and song list into content/."""

import argparse
import multiprocessing

import album
import bms
import charting
import dsp
import effects
import mixdown
import paths
import voices
from score import all_scores


def render_song(score):
    mix = mixdown.mixdown(score)
    dsp.write_ogg(paths.MUSIC / f"{score.name}_music.ogg", mix)
    if "preview" in score.head:
        dsp.write_ogg(paths.MUSIC / f"{score.name}_demo.ogg", mixdown.preview(score, mix))
    print(f"{score.name}: {len(mix) / dsp.RATE:.1f} s")


def render_sounds():
    for name, sound in (*effects.all_effects(), *voices.all_voices()):
        dsp.write_ogg(paths.SOUNDS / f"{name}.ogg", sound, quality=5)
    dsp.write_ogg(paths.MUSIC / "calibration_music.ogg", effects.calibration_clip())


def write_charts(scores):
    for score in scores:
        for rank in range(1, len(score.levels) + 1):
            bms.write(score, rank, charting.chart(score, rank))
    album.write(scores)


def main():
    scores = all_scores()
    known = ["sounds", "charts", *(score.name for score in scores)]
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("targets", nargs="*", help=f"any of {', '.join(known)}; all of them by default")
    parser.add_argument("--jobs", type=int, default=2, help="songs rendered side by side")
    options = parser.parse_args()
    targets = options.targets or known
    if unknown := set(targets) - set(known):
        parser.error(f"unknown target: {', '.join(sorted(unknown))}")

    with multiprocessing.Pool(options.jobs) as pool:
        pool.map(render_song, [score for score in scores if score.name in targets], chunksize=1)
    if "sounds" in targets:
        render_sounds()
    if "charts" in targets:
        write_charts(scores)


if __name__ == "__main__":
    main()
