"""The characters' wordless chatter: hummed syllables shaped by vowel formants."""

import numpy as np

import dsp

# The first two formants, in Hz.
VOWELS = ((850, 1400), (520, 2200), (360, 2800), (520, 950), (380, 1100))

# One speaking pitch per character.
PITCHES = (67, 70, 64, 62, 72, 65, 60, 69, 63, 71, 58, 66)

# Each syllable is (semitones at its start, semitones at its end, seconds); None is a breath.
MOODS = {
    "greet": ((2, 5, 0.13), (7, 4, 0.22), None, (2, 2, 0.1), (4, 4, 0.1), (5, 9, 0.3)),
    "happy": ((4, 5, 0.1), (7, 7, 0.1), (9, 7, 0.2), None, (7, 7, 0.1), (5, 5, 0.1), (4, 4, 0.1), (2, 4, 0.18),
              None, (4, 4, 0.1), (7, 7, 0.1), (9, 12, 0.16), (12, 7, 0.34)),
    "curious": ((0, -2, 0.36), None, None, (2, 2, 0.11), (0, 0, 0.11), (2, 3, 0.11), (0, -1, 0.2),
                None, (0, 0, 0.11), (-1, -1, 0.11), (0, 7, 0.38)),
}  # fmt: skip
BREATH_SECONDS = 0.13


def _syllable(start, end, seconds, formants):
    time = dsp.timeline(seconds)
    frequencies = dsp.hertz(start + (end - start) * (time / seconds) ** 1.5 + 0.2 * np.sin(2 * np.pi * 7 * time))
    buzz = dsp.saw(frequencies)
    vowel = sum(dsp.bandpass(buzz, formant * 0.82, formant * 1.22) for formant in formants)
    mouth = np.minimum(1, time / 0.035)
    return dsp.faded(0.3 * dsp.sine(frequencies) + vowel * mouth, 0.008, seconds * 0.45)


def _line(character, syllables):
    random = np.random.default_rng(character + 100 * len(syllables))
    pitch = PITCHES[character]
    throat = 2 ** ((pitch - 64) / 40)
    parts = []
    for syllable in syllables:
        if syllable is None:
            parts.append(np.zeros(dsp.samples(BREATH_SECONDS)))
            continue
        start, end, seconds = syllable
        formants = random.choice(VOWELS) * throat
        parts.append(_syllable(pitch + start, pitch + end, seconds * random.uniform(0.9, 1.2), formants))
    return dsp.peaking_at(np.concatenate(parts), 0.4)


def all_voices():
    """Yields (name, sound)."""
    for character in range(len(PITCHES)):
        for mood, syllables in MOODS.items():
            yield f"voice_{character:02}_{mood}", _line(character, syllables)
