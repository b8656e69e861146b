"""Turns the chosen rhythm of a song into a chart, within the limits of docs/charts.md."""

import math
import re

import bms
import rhythm
from bms import AIR, GROUND, Entry
from score import symbols_of

# All in seconds.
SHORTEST_PRESS = 0.4
AFTER_PRESS = 0.2
BEFORE_MULTI = 0.25
AFTER_MULTI = 0.45
AROUND_BLOCK = 0.3
AROUND_ITEM = 0.2
AROUND_TWIN = 0.15
STILL_AIRBORNE = 0.3
SURELY_LANDED = 1.0
BOSS_ENTRANCE = 3.5
BEFORE_CHARGE = 1.5
AFTER_CHARGE = 3.0
WEAPON_SWITCH = 0.7

TWO_HANDED_LEVEL = 6  # from here on, the free hand plays during a long press
ENEMIES = (bms.SMALL, bms.SWOOPING, bms.POPPING, *bms.MEDIUM, *bms.LARGE)
SHOTS = (bms.FIRST_SHOT, bms.SECOND_SHOT, bms.HEAVY_SHOT)
WRITTEN_SYMBOLS = {
    "o": bms.SMALL, "m": bms.MEDIUM[0], "L": bms.LARGE[0], "t": bms.TWIN, "p": bms.PRESS,
    "M": bms.MULTI, "^": bms.BLOCK, "h": bms.HEART, "n": bms.MUSIC_ITEM,
}  # fmt: skip


class Arranger:
    """Starts with a plain enemy on every chosen cue; each pass then turns some of them into something else."""

    def __init__(self, score, rank):
        self.score = score
        self.level = score.levels[rank - 1]
        self.cues = {cue.step: cue for cue in rhythm.choose(score, rank)}
        self.entries = [Entry(cue.step, cue.lane, self._enemy_for(cue)) for cue in self.cues.values()]

    def arrange(self):
        self._place_multi_hits()
        self._place_charges()
        self._place_presses()
        self._place_twins()
        self._place_shots()
        self._place_blocks()
        self._hide_notes()
        self._place_items()
        self._place_hearts()
        self._announce_boss()
        return self.entries

    def _steps(self, seconds):
        return math.ceil(seconds / self.score.step_seconds)

    def _bar_in_section(self, step):
        return (step - self.score.section_at(step).start) // self.score.bar_steps

    def _boss_move(self, step):
        moves = self.score.section_at(step).lines.get("boss", "").split()
        return moves[self._bar_in_section(step)] if moves else None

    def _of(self, *values):
        return sorted((entry for entry in self.entries if entry.value in values), key=lambda entry: entry.step)

    def _near(self, entry, before, after):
        """The other entries that come closer to this one than the given seconds."""
        start, end = entry.step - self._steps(before), entry.end + self._steps(after)
        return [other for other in self.entries if other is not entry and other.end > start and other.step < end]

    def _remove(self, unwanted):
        self.entries = [entry for entry in self.entries if entry not in unwanted]

    def _enemy_for(self, cue):
        """The longer and more stressed the sound, the bigger the enemy."""
        variant = self._bar_in_section(cue.step) // 2 % 2
        is_lively = self.score.section_at(cue.step).energy >= 3
        if is_lively and cue.step % self.score.bar_steps == 0:
            return bms.LARGE[variant]
        if cue.source == "tune" and (cue.length >= 3 or (is_lively and cue.step % self.score.beat_steps == 0)):
            return bms.MEDIUM[variant]
        if abs(cue.leap) >= 5:
            return bms.SWOOPING if cue.lane == AIR else bms.POPPING
        return bms.SMALL

    def _place_multi_hits(self):
        """A drum roll is a multi-hit; the boss's last one drives it off."""
        for section in self.score.sections:
            if not section.lines.get("fill", "").startswith("roll"):
                continue
            start = section.end - self.score.bar_steps
            value = bms.MULTI
            if self._boss_move(start):
                value = bms.BOSS_MULTI if self._boss_move(section.end) else bms.BOSS_LAST_MULTI
            multi = Entry(start, GROUND, value, self.score.bar_steps - self._steps(AFTER_MULTI))
            self._remove(self._near(multi, BEFORE_MULTI, AFTER_MULTI))
            self.entries.append(multi)

    def _place_charges(self):
        openers = {}
        for entry in self._of(*ENEMIES):
            if self._boss_move(entry.step) == "c":
                openers.setdefault(entry.step // self.score.bar_steps, entry)
        for index, entry in enumerate(openers.values()):
            entry.value, entry.lane = bms.CHARGES[index % 2], GROUND
            self._remove(self._near(entry, AROUND_TWIN, AROUND_TWIN))

    def _place_presses(self):
        for entry in self._of(*ENEMIES):
            cue = self.cues[entry.step]
            length = cue.length - max(self._steps(AFTER_PRESS), self.score.beat_steps // 2)
            if cue.length <= self.score.beat_steps or self.score.seconds(length) < SHORTEST_PRESS:
                continue
            press = Entry(entry.step, entry.lane, bms.PRESS, length)
            covered = [other for other in self._near(press, 0.01, AFTER_PRESS) if other is not entry]
            if any(other.value not in ENEMIES for other in covered) or entry not in self.entries:
                continue
            self._remove([entry, *covered])
            self.entries.append(press)
            if self.level >= TWO_HANDED_LEVEL:
                self._give_to_free_hand(press, covered)

    def _give_to_free_hand(self, press, entries):
        for entry in entries:
            entry.lane = 1 - press.lane
            neighbours = self._near(entry, rhythm.SAME_LANE_SECONDS, rhythm.SAME_LANE_SECONDS)
            if all(other is press for other in neighbours):
                self.entries.append(entry)

    def _place_twins(self):
        """Both lanes on a cymbal crash; at high levels also where the tune meets a snare in the loudest sections."""
        accents = {hit.step for hit in self.score.hits if hit.drum == "crash"}
        if self.level >= 7:
            accents |= {
                hit.step
                for hit in self.score.hits
                if hit.drum in ("snare", "clap") and hit.strength == 1 and self.score.section_at(hit.step).energy == 4
                if hit.step in self.cues and self.cues[hit.step].source == "tune"
                if self.level >= 9 or self._bar_in_section(hit.step) % 2 == 0
            }
        for entry in self._of(*ENEMIES):
            if entry.step in accents and not self._near(entry, AROUND_TWIN, AROUND_TWIN):
                entry.value = bms.TWIN
                self.entries.append(Entry(entry.step, 1 - entry.lane, bms.TWIN))

    def _place_shots(self):
        """Enemies become the boss's shots wherever it has time to fire them."""
        last_weapon, last_step = None, -math.inf
        for entry in self._of(*ENEMIES):
            weapon = self._boss_move(entry.step)
            is_switching = weapon != last_weapon and self.score.seconds(entry.step - last_step) < WEAPON_SWITCH
            near = self._near(entry, AFTER_CHARGE, BEFORE_CHARGE)
            is_busy = any(other.value in (*bms.CHARGES, bms.BOSS_MULTI, bms.BOSS_LAST_MULTI) for other in near)
            if weapon not in ("1", "2") or is_switching or is_busy:
                continue
            second = bms.HEAVY_SHOT if entry.value in (*bms.LARGE, *bms.MEDIUM) else bms.SECOND_SHOT
            entry.value = bms.FIRST_SHOT if weapon == "1" else second
            last_weapon, last_step = weapon, entry.step

    def _place_blocks(self):
        """At most one in a few bars, opposite a note whose hit dodges it. Blocks on the ground come first."""
        taken = set()
        for entry in sorted(self._of(*ENEMIES, *SHOTS), key=lambda entry: entry.lane != AIR):
            bars = entry.step // ((2 if self.level > 3 else 4) * self.score.bar_steps)
            is_quiet = self.score.section_at(entry.step).energy == 1
            if bars in taken or is_quiet or (entry.lane == GROUND and self.level < 4):
                continue
            near = self._near(entry, AROUND_BLOCK, AROUND_BLOCK)
            if any(other.lane != entry.lane or other.value not in (*ENEMIES, *SHOTS) for other in near):
                continue
            taken.add(bars)
            value = bms.BOSS_BLOCK if entry.value in SHOTS else bms.BLOCK
            self.entries.append(Entry(entry.step, 1 - entry.lane, value))

    def _hide_notes(self):
        for entry in self._of(*ENEMIES):
            is_ghostly = "hidden" in self.score.section_at(entry.step).lines
            if is_ghostly and self.level > 1 and entry.step % (2 * self.score.beat_steps) == 0:
                entry.value = bms.HIDDEN

    def _resting_lane(self, step, ignored):
        """The lane that the runner is in at the step without doing anything, or None when that is uncertain."""
        earlier = [entry for entry in self.entries if entry.end < step and entry not in ignored]
        last = max((entry.end for entry in earlier), default=-math.inf)
        previous = [entry for entry in earlier if entry.end == last]
        since = self.score.seconds(step - last)
        if since >= SURELY_LANDED:
            return GROUND
        lanes = {entry.lane for entry in previous}
        if lanes == {AIR} and previous[0].value in (*ENEMIES, *SHOTS) and since <= STILL_AIRBORNE:
            return AIR
        return GROUND if lanes == {GROUND} and previous[0].value not in (*bms.MULTIS, *bms.CHARGES) else None

    def _is_backing(self, entry):
        return entry.value in ENEMIES and self.cues[entry.step].source not in ("tune", "fill")

    def _try_item(self, step, may_displace):
        """Puts a music item in the runner's way, if need be in place of enemies that are no part of the tune."""
        item = Entry(step, GROUND, bms.MUSIC_ITEM)
        displaced = self._near(item, AROUND_ITEM, AROUND_ITEM)
        if not all(may_displace and self._is_backing(entry) for entry in displaced):
            return False
        if any(entry.value in bms.BLOCKS for entry in self._near(item, AROUND_BLOCK, AROUND_BLOCK)):
            return False
        item.lane = self._resting_lane(step, displaced)
        if item.lane is None:
            return False
        self._remove(displaced)
        self.entries.append(item)
        return True

    def _place_items(self):
        """Music items pick up spare sounds in calm bars and at the ends of phrases, one in a bar."""
        filled = set()
        for step in sorted({cue.step for cue in rhythm.all_cues(self.score)}):
            bar = step // self.score.bar_steps
            is_calm = self.score.section_at(step).energy <= 2
            if bar not in filled and (is_calm or self._bar_in_section(step) % 4 == 3):
                if self._try_item(step, may_displace=is_calm and bar % 2 == 1 and self.level > 2):
                    filled.add(bar)

    def _place_hearts(self):
        """One lies in the middle of the song, and one rides on the last enemy before the boss."""
        if items := self._of(bms.MUSIC_ITEM):
            min(items, key=lambda item: abs(item.step - self.score.length / 2)).value = bms.HEART
        boss_start = next(section.start for section in self.score.sections if section.lines.get("boss"))
        [entry for entry in self._of(*ENEMIES) if entry.step < boss_start][-1].carries_heart = True

    def _announce_boss(self):
        first = self._of(*SHOTS, *bms.CHARGES, bms.BOSS_MULTI, bms.BOSS_LAST_MULTI)[0]
        step = first.step - self._steps(BOSS_ENTRANCE)
        self.entries.append(Entry(step - step % self.score.beat_steps, GROUND, bms.BOSS_IN))


def _written_chart(score):
    """The chart that a score spells out in its "air" and "ground" lines."""
    return [
        Entry(section.start + match.start(), lane, WRITTEN_SYMBOLS[match[0][0]], len(match[0]) - 1)
        for section in score.sections
        for lane, key in ((AIR, "air"), (GROUND, "ground"))
        for match in re.finditer(r"[^.-]-*", symbols_of(section.lines.get(key) or ".", section))
    ]


def chart(score, rank):
    return _written_chart(score) or Arranger(score, rank).arrange()
