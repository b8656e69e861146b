"""Note names, chord symbols and voicings. Pitches are MIDI numbers: c4 is 60."""

import re
from dataclasses import dataclass

LETTERS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
QUALITIES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "sus4": (0, 5, 7),
    "6": (0, 4, 7, 9),
    "m6": (0, 3, 7, 9),
    "7": (0, 4, 7, 10),
    "7sus4": (0, 5, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "m7b5": (0, 3, 6, 10),
    "dim7": (0, 3, 6, 9),
    "9": (0, 4, 7, 10, 14),
    "m9": (0, 3, 7, 10, 14),
    "maj9": (0, 4, 7, 11, 14),
}


def pitch_class(name):
    return LETTERS[name[0].lower()] + name[1:].count("#") - name[1:].count("b")


def pitch(name):
    return pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def lowest_from(floor, tone):
    """The tone's octave that lies at or just above the floor."""
    return floor + (tone - floor) % 12


@dataclass(frozen=True)
class Chord:
    root: int
    intervals: tuple
    bass: int

    @staticmethod
    def parse(symbol):
        root, quality, bass = re.fullmatch(r"([A-G][#b]?)([^/]*)(?:/(.+))?", symbol).groups()
        return Chord(pitch_class(root), QUALITIES[quality], pitch_class(bass or root))

    def voicing(self, floor):
        """Every chord is folded into the same octave, so voices move by the smallest steps.

        Rich chords leave their root to the bass.
        """
        intervals = self.intervals[1:] if len(self.intervals) > 3 else self.intervals
        return sorted(lowest_from(floor, self.root + interval) for interval in intervals)

    def degree(self, number, floor):
        """Degree 1 is the bass note and 8 its octave; 3, 5 and 7 are chord tones above it."""
        bass = lowest_from(floor, self.bass)
        if number in (1, 8):
            return bass + (12 if number == 8 else 0)
        index = number // 2
        return lowest_from(bass, self.root + (self.intervals[index] if index < len(self.intervals) else 10))
