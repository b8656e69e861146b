"""The chart file: its values and channels, and how it is written. See docs/charts.md."""

import math
from collections import defaultdict
from dataclasses import dataclass

import paths

GROUND, AIR = 0, 1

SMALL, SWOOPING, POPPING = "01", "02", "03"
MEDIUM, LARGE = ("0A", "0B"), ("0C", "0D")
TWIN, PRESS, MULTI, BLOCK = "0E", "0F", "0G", "0H"
CHARGES = ("11", "12")
FIRST_SHOT, SECOND_SHOT, HEAVY_SHOT = "13", "14", "15"
BOSS_MULTI, BOSS_LAST_MULTI, BOSS_BLOCK = "16", "17", "18"
HIDDEN, HEART, MUSIC_ITEM = "21", "22", "23"
BOSS_IN = "B1"

BLOCKS = (BLOCK, BOSS_BLOCK)
MULTIS = (MULTI, BOSS_MULTI, BOSS_LAST_MULTI)


@dataclass
class Entry:
    step: int
    lane: int
    value: str
    length: int = 0
    carries_heart: bool = False

    @property
    def end(self):
        return self.step + self.length

    @property
    def channel(self):
        if self.value in (BOSS_IN, *CHARGES):
            return "15"
        return ("5" if self.length else "3" if self.carries_heart else "1") + ("3" if self.lane == AIR else "4")


def chart_path(score, rank):
    return paths.CHARTS / f"{score.name}_map{rank}.bms"


def _note_lines(entries, bar_steps):
    rows = defaultdict(dict)
    for entry in entries:
        for step in {entry.step, entry.end}:
            rows[step // bar_steps, entry.channel][step % bar_steps] = entry.value
    for (measure, channel), values in sorted(rows.items()):
        stride = math.gcd(bar_steps, *values)
        yield f"#{measure:03}{channel}:" + "".join(values.get(step, "00") for step in range(0, bar_steps, stride))


def write(score, rank, entries):
    headers = {
        "PLAYER": 1,
        "GENRE": score.head["scene"],
        "TITLE": score.head["title"],
        "ARTIST": score.head["author"],
        "BPM": score.bpm,
        "PLAYLEVEL": score.levels[rank - 1],
        "RANK": rank,
        "WAV10": f"{score.name}_music.ogg",
    }
    lines = [f"Generated from tools/music/scores/{score.name}.score; make changes there."]
    lines += [
        f"Lesson at {score.seconds(section.start):g} s: {section.lines['lesson']}"
        for section in score.sections
        if "lesson" in section.lines
    ]
    lines += ["", *(f"#{key} {value}" for key, value in headers.items()), "", *_note_lines(entries, score.bar_steps)]
    paths.CHARTS.mkdir(parents=True, exist_ok=True)
    chart_path(score, rank).write_text("\n".join(lines) + "\n", encoding="utf-8")


def read_onsets(path):
    """The time in seconds at which each note of a one-tempo chart begins."""
    onsets = []
    open_notes = set()
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith("#BPM "):
            bar_seconds = 240 / float(line.split()[1])
        if not line.startswith("#") or " " in line:
            continue
        measure, channel, data = int(line[1:4]), line[4:6], line[7:]
        for index in range(0, len(data), 2):
            value = data[index : index + 2]
            if value in ("00", BOSS_IN):
                continue
            if channel.startswith("5"):
                open_notes ^= {(channel, value)}
                if (channel, value) not in open_notes:
                    continue
            onsets.append((measure + index / len(data)) * bar_seconds)
    return sorted(onsets)
