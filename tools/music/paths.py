"""Where the sources are and where the rendered content goes."""

from pathlib import Path

SCORES = Path(__file__).resolve().parent / "scores"
CONTENT = Path(__file__).resolve().parents[2] / "content"
CHARTS = CONTENT / "map"
MUSIC = CONTENT / "AssetBundles" / "music"
SOUNDS = CONTENT / "AssetBundles" / "sounds"
TABLES = CONTENT / "AssetBundles" / "tables"
SOUND_BANK = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
