#!/usr/bin/env python3
"""Redraws the game's pictures and skeletons into content/AssetBundles. It needs nothing but Python."""

import sys

sys.dont_write_bytecode = True

import bosses
import couriers
import effects
import elfins
import icons
import lettering
import notes
import post
import stages
import stills
import widgets

if __name__ == "__main__":
    for subject in (couriers, elfins, notes, bosses, stages, effects, stills, widgets, icons, lettering, post):
        subject.draw()
