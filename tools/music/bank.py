"""Single notes of the General MIDI sound bank, played by the FluidSynth library."""

import ctypes
import ctypes.util
import functools

import numpy as np

import dsp
import paths

DRUM_CHANNEL = 9
RELEASE_SECONDS = 0.7


class Bank:
    def __init__(self):
        self._library = ctypes.CDLL(ctypes.util.find_library("fluidsynth"))
        self._library.new_fluid_settings.restype = ctypes.c_void_p
        self._library.new_fluid_synth.restype = ctypes.c_void_p
        settings = ctypes.c_void_p(self._library.new_fluid_settings())
        self._library.fluid_settings_setnum(settings, b"synth.sample-rate", ctypes.c_double(dsp.RATE))
        self._library.fluid_settings_setint(settings, b"synth.reverb.active", 0)
        self._library.fluid_settings_setint(settings, b"synth.chorus.active", 0)
        self._library.fluid_settings_setint(settings, b"synth.lock-memory", 0)
        self._synth = ctypes.c_void_p(self._library.new_fluid_synth(settings))
        if self._call("sfload", bytes(paths.SOUND_BANK), 1) < 0:
            raise FileNotFoundError(paths.SOUND_BANK)

    def play(self, channel, program, pitch, seconds):
        """One note with its release. It starts on its first sample, whatever silence the recording begins with."""
        self._call("program_change", channel, program)
        self._call("noteon", channel, pitch, 104)
        held = self._run(seconds)
        self._call("noteoff", channel, pitch)
        sound = np.concatenate([held, self._run(RELEASE_SECONDS)])
        self._call("all_sounds_off", channel)
        self._run(0.01)
        if not sound.any():
            raise ValueError(f"program {program} has no note {pitch}")
        return dsp.trimmed(dsp.faded(sound, fade_out=RELEASE_SECONDS / 2))

    def _call(self, name, *arguments):
        return getattr(self._library, "fluid_synth_" + name)(self._synth, *arguments)

    def _run(self, seconds):
        block = np.zeros((dsp.samples(seconds), 2), np.float32)
        address = ctypes.c_void_p(block.ctypes.data)
        self._call("write_float", len(block), address, 0, 2, address, 1, 2)
        return block


@functools.cache
def _bank():
    return Bank()


def note(program, pitch, seconds):
    return _bank().play(0, program, pitch, seconds)


def drum(kit, key, seconds=2.0):
    return _bank().play(DRUM_CHANNEL, kit, key, seconds)
