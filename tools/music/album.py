"""The song list and its translations, built from the heads of the scores."""

import json

import paths

LANGUAGES = ("ChineseS", "ChineseT", "Japanese")


def _row(index, score, language):
    return {
        "id": str(index),
        "uid": score.head["uid"],
        "name": score.head[f"title {language}" if language else "title"],
        "author": score.head["author"],
        "bpm": str(score.bpm),
        "cover": f"{score.name}_cover",
        "music": f"{score.name}_music",
        "demo": f"{score.name}_demo",
        "noteJson": f"{score.name}_map",
        "scene": score.head["scene"],
        **{f"difficulty{rank}": str(level) for rank, level in enumerate(score.levels, 1)},
        "unlockLevel": score.head["unlock"],
    }


def write(scores):
    """A translation repeats every column, because some readers take whole rows from it."""
    songs = sorted((score for score in scores if "uid" in score.head), key=lambda score: score.head["uid"])
    paths.TABLES.mkdir(parents=True, exist_ok=True)
    for language in (None, *LANGUAGES):
        rows = [_row(index, score, language) for index, score in enumerate(songs)]
        path = paths.TABLES / (f"ALBUM1_{language}.json" if language else "ALBUM1.json")
        path.write_text(json.dumps(rows, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")
