"""Reads a text score into timed notes. docs/music.md describes the notation."""

import functools
import re
from dataclasses import dataclass, field

import harmony
import paths

DRUM_STRENGTHS = {"X": 1.0, "x": 0.8, "o": 0.45}
ARPEGGIO = "abcdefgh"


@dataclass(frozen=True)
class Note:
    step: int
    length: int
    pitch: int
    strength: float


@dataclass(frozen=True)
class Hit:
    step: int
    drum: str
    strength: float
    in_fill: bool = False


@dataclass
class Track:
    sounds: list
    level: float = 0  # dB against the tune
    floor: int = 55  # the lowest pitch that a pattern uses
    pan: float = 0
    reverb: float = 0.2
    echo: float = 0
    duck: float = 0  # how far the kick drum pushes the track down, 0 to 1
    gate: float = 0.92  # the share of its length that a note is held
    notes: list = field(default_factory=list)

    @staticmethod
    def parse(text):
        sounds, *options = text.split()
        pairs = (option.split("=") for option in options)
        values = {key: harmony.pitch(value) if key == "floor" else float(value) for key, value in pairs}
        return Track(sounds.split("+"), **values)


@dataclass
class Section:
    name: str
    lines: dict
    start: int
    bar_steps: int

    def __post_init__(self):
        self.bars = [[harmony.Chord.parse(name) for name in bar.split(",")] for bar in self.lines["chords"].split()]
        self.length = len(self.bars) * self.bar_steps
        self.end = self.start + self.length
        self.energy = int(self.lines["energy"])

    def chord_at(self, offset):
        bar, step = divmod(offset % self.length, self.bar_steps)
        return self.bars[bar][step * len(self.bars[bar]) // self.bar_steps]


def read_blocks(path):
    """The file as {block: {key: value}}; the head is the block "". [b: a] starts as a copy of [a]."""
    blocks = {"": {}}
    block = blocks[""]
    text = re.sub(r"(?m)^#.*$", "", path.read_text(encoding="utf-8"))
    for line in filter(None, re.sub(r"\n +", " ", text).splitlines()):
        if heading := re.fullmatch(r"\[([\w-]+)(?:: ([\w-]+))?\]", line):
            block = blocks[heading[1]] = dict(blocks[heading[2]]) if heading[2] else {}
        else:
            key, value = line.split(":", 1)
            block[key] = value.strip()
    return blocks


@functools.cache
def grooves():
    return read_blocks(paths.SCORES / "grooves.txt")


def symbols_of(pattern, section):
    """A pattern as one symbol per step, repeated to the section's length."""
    symbols = re.sub(r"[ |]", "", pattern)
    if len(symbols) % section.bar_steps and section.bar_steps % len(symbols):
        raise ValueError(f"[{section.name}] '{pattern}' does not fill its bars")
    return (symbols * section.length)[: section.length]


def _melody(text, section):
    """Yields (offset, length, pitch). A note without a length keeps the one before."""
    offset = length = 0
    for bar in text.split("|"):
        for word in bar.split():
            name, _, written = word.partition(":")
            length = int(written or length)
            if name != "r":
                yield offset, length, harmony.pitch(name)
            offset += length
        if offset % section.bar_steps:
            raise ValueError(f"[{section.name}] '{bar.strip()}' does not fill its bar")
    if offset != section.length:
        raise ValueError(f"[{section.name}] a melody is not as long as the chords")


def _pitches(symbol, section, offset, length, floor):
    chord = section.chord_at(offset)
    voicing = chord.voicing(floor)
    if symbol == "x":
        return voicing
    if symbol == "X":
        return [chord.degree(1, floor - 12), *voicing]
    if symbol == "p":
        return [harmony.lowest_from(floor, chord.root) + interval for interval in (0, 7, 12)]
    if symbol == ">":
        return [section.chord_at(offset + length).degree(1, floor) - 1]
    if symbol in ARPEGGIO:
        octave, voice = divmod(ARPEGGIO.index(symbol), len(voicing))
        return [voicing[voice] + 12 * octave]
    return [chord.degree(int(symbol), floor)]


def _accompaniment(pattern, section, floor):
    """Yields (offset, length, pitch). A note held over a change of chord is struck again."""
    for match in re.finditer(r"[^.-]-*", symbols_of(pattern, section)):
        held = range(match.start() + 1, match.end())
        changes = [step for step in held if section.chord_at(step) != section.chord_at(step - 1)]
        for start, end in zip([match.start(), *changes], [*changes, match.end()]):
            for pitch in _pitches(match[0][0], section, start, end - start, floor):
                yield start, end - start, pitch


def _groove(name, section, in_fill=False):
    return [
        Hit(section.start + offset, drum, DRUM_STRENGTHS[symbol], in_fill)
        for drum, pattern in grooves()[name].items()
        for offset, symbol in enumerate(symbols_of(pattern, section))
        if symbol != "."
    ]


class Score:
    def __init__(self, path):
        blocks = read_blocks(path)
        self.name = path.stem
        self.head = blocks[""]
        self.bpm = int(self.head["bpm"])
        self.bar_steps = int(self.head.get("steps", 16))
        self.beat_steps = self.bar_steps // 4
        self.step_seconds = 60 / self.bpm / self.beat_steps
        self.levels = [int(level) for level in self.head.get("levels", "").split()]
        self.tracks = {key.split()[1]: Track.parse(text) for key, text in self.head.items() if key.startswith("track ")}
        self.sections = []
        self.hits = []
        self.length = 0
        for name in self.head["form"].split():
            self._append(Section(name, blocks[name], self.length, self.bar_steps))

    def seconds(self, steps):
        return steps * self.step_seconds

    def section_at(self, step):
        return next(section for section in self.sections if step < section.end)

    def _append(self, section):
        self.sections.append(section)
        self.length = section.end
        self._append_drums(section)
        shift = int(section.lines.get("transpose", 0))
        for name, track in self.tracks.items():
            for offset, length, pitch in self._line(name, section):
                accent = 1 if offset % self.beat_steps == 0 or length > 2 else 0.88
                strength = accent * (0.68 + 0.08 * section.energy)
                track.notes.append(Note(section.start + offset, length, pitch + shift, strength))

    def _line(self, track, section):
        text = section.lines.get(track)
        if not text:
            return []
        if text.startswith("~"):
            return _accompaniment(text[1:], section, self.tracks[track].floor)
        if text.startswith("="):
            source, shift = text[1:].split()
            return [(offset, length, pitch + int(shift)) for offset, length, pitch in self._line(source, section)]
        return _melody(text, section)

    def _append_drums(self, section):
        hits = _groove(section.lines["drums"], section) if section.lines.get("drums") else []
        if section.lines.get("fill"):
            last_bar = section.end - self.bar_steps
            fill = [hit for hit in _groove(section.lines["fill"], section, True) if hit.step >= last_bar]
            hits = [hit for hit in hits if hit.step < min(each.step for each in fill)] + fill
        for bar in section.lines.get("crash", "").split():
            hits.append(Hit(section.start + (int(bar) - 1) * self.bar_steps, "crash", 1))
        self.hits += hits


def all_scores():
    return [Score(path) for path in sorted(paths.SCORES.glob("*.score"))]
