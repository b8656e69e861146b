"""Chooses which sounds of a score a chart asks the player to hit, and in which lane.

Every choice depends only on the music of its own bar and section, so patterns return when the music does.
"""

import statistics
from collections import Counter
from dataclasses import dataclass

from bms import AIR, GROUND

EASY, HARD, MASTER = 1, 2, 3
FIRST_NOTE_SECONDS = 2.5
SAME_LANE_SECONDS = 0.14
SWUNG_GAP_SECONDS = 0.15  # the short half of a swung beat, without which such a tune is lost
BACKING_GAP_SECONDS = 0.16  # only the tune and the fills come faster

# By level, from 1: the closest that two notes come.
GAP_SECONDS = (0.48, 0.4, 0.24, 0.2, 0.17, 0.14, 0.11, 0.1, 0.08, 0.08)

# By a section's energy, from 1.
DENSITY = (0.65, 0.85, 1.0, 1.15)

# How much each difficulty wants each source. Easy follows the beat, hard the tune, master the fills too.
APPETITE = {
    EASY: {"tune": 3.5, "beat": 2, "fill": 2, "bass": 0.5},
    HARD: {"tune": 9, "beat": 3, "fill": 4, "bass": 1},
    MASTER: {"tune": 12, "beat": 4, "fill": 8, "bass": 2, "colour": 0},
}
BEAT_DRUMS = {
    **dict.fromkeys(("kick", "mid-tom", "low-tom"), GROUND),
    **dict.fromkeys(("snare", "clap", "rim", "high-tom"), AIR),
}


@dataclass
class Cue:
    """Something audible that a note could sit on."""

    step: int
    source: str
    lane: int
    length: int = 1
    leap: int = 0  # semitones from the tune's previous note


def _tune_cues(score, section):
    """High notes go to the air, low ones to the ground, and any leap follows its direction."""
    track = score.tracks[section.lines.get("follow", "lead")]
    notes = [note for note in track.notes if section.start <= note.step < section.end]
    for index, note in enumerate(notes):
        bar = note.step // score.bar_steps
        middle = statistics.mean(other.pitch for other in notes if other.step // score.bar_steps == bar)
        leap = note.pitch - notes[max(0, index - 1)].pitch
        is_high = leap > 0 if abs(leap) > 3 or note.pitch == middle else note.pitch > middle
        yield Cue(note.step, "tune", AIR if is_high else GROUND, note.length, leap)


def all_cues(score):
    cues = [cue for section in score.sections for cue in _tune_cues(score, section)]
    # Where a snare and a kick fall together, the snare is what one hears.
    for hit in sorted(score.hits, key=lambda hit: hit.drum == "kick"):
        if hit.drum in BEAT_DRUMS and (hit.strength > 0.5 or hit.in_fill):
            cues.append(Cue(hit.step, "fill" if hit.in_fill else "beat", BEAT_DRUMS[hit.drum]))
        elif hit.strength > 0.5:
            cues.append(Cue(hit.step, "colour", AIR))
    cues += [Cue(note.step, "bass", GROUND) for note in score.tracks["bass"].notes]
    return [cue for cue in cues if score.seconds(cue.step) >= FIRST_NOTE_SECONDS]


def _metric_weight(score, step):
    if step % score.beat_steps == 0:
        return 4 if step % score.bar_steps == 0 else 3 if step % (2 * score.beat_steps) == 0 else 2.6
    return 1 if step % score.beat_steps == 2 else 0


def _suits_easy(score, cue, level):
    """The beat itself, and those of the tune's off-beats that are long enough to feel like one."""
    if cue.step % score.beat_steps == 0:
        return True
    return cue.source == "tune" and cue.step % score.beat_steps == 2 and (level > 2 or cue.length >= score.beat_steps)


def _bar_budget(score, step, level):
    per_second = (0.95 + 0.53 * level) * DENSITY[score.section_at(step).energy - 1]
    return round(per_second * score.seconds(score.bar_steps))


def choose(score, rank):
    """Fills each bar with its most wanted cues, up to the level's density."""
    level = score.levels[rank - 1]
    appetite = APPETITE[rank]
    cues = [cue for cue in all_cues(score) if cue.source in appetite]
    if rank == EASY:
        cues = [cue for cue in cues if _suits_easy(score, cue, level)]
    cues.sort(key=lambda cue: -appetite[cue.source] - _metric_weight(score, cue.step) - min(cue.length, 8) / 4)
    closest = GAP_SECONDS[level - 1] if rank == EASY or level < 4 else min(GAP_SECONDS[level - 1], SWUNG_GAP_SECONDS)
    chosen = []
    counts = Counter()
    for cue in cues:
        bar = cue.step // score.bar_steps
        leads = cue.source in ("tune", "fill")
        gap = closest if leads else max(GAP_SECONDS[level - 1], BACKING_GAP_SECONDS)
        has_room = counts[bar] < _bar_budget(score, cue.step, level) * (1.5 if leads and rank > EASY else 1)
        if has_room and all(score.seconds(abs(cue.step - other.step)) >= gap for other in chosen):
            chosen.append(cue)
            counts[bar] += 1
    return _shared_between_hands(score, sorted(chosen, key=lambda cue: cue.step))


def _shared_between_hands(score, cues):
    """Fast runs alternate, and no lane gets more than four notes in a row."""
    for index in range(1, len(cues)):
        cue, previous = cues[index], cues[index - 1]
        is_fast = score.seconds(cue.step - previous.step) < SAME_LANE_SECONDS
        if is_fast or (index >= 4 and all(other.lane == cue.lane for other in cues[index - 4 : index])):
            cue.lane = 1 - previous.lane
    return cues
