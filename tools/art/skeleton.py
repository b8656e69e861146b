"""Builds and writes skeleton files. Positions are world units with y up; angles are degrees anticlockwise."""

import json

from svg import write

COLUMNS = 120
CLEAR = "#ffffff00"
OPAQUE = "#ffffffff"


def bone(name, parent=None, position=None, **more):
    fields = {"name": name, "parent": parent, "position": position, **more}
    return {key: value for key, value in fields.items() if value is not None}


def slot(name, on, picture, **more):
    return {"name": name, "bone": on, "picture": f"{picture}.svg", **more}


def animation(name, duration, bones, slots=None):
    return {"name": name, "duration": duration, "bones": bones, **({"slots": slots} if slots else {})}


def skeleton(bones, slots, animations, **parameters):
    declared = {"parameters": parameters} if parameters else {}
    return {**declared, "kind": "SkeletonData", "bones": bones, "slots": slots, "animations": animations}


def blended(seconds, *animations):
    """The animations, each cross-fading in from whatever was showing."""
    return [{"name": entry["name"], "mix": seconds, **entry} for entry in animations]


def include(part, **parameters):
    return {"include": f"{part}.part.json", **({"with": parameters} if parameters else {})}


def sway(first, second, duration, cycles=1, ease="inOutSine"):
    """Keys that go from one value to the other and back, `cycles` times."""
    return [(duration * i / (2 * cycles), second if i % 2 else first, ease) for i in range(2 * cycles + 1)]


def timed(moments, ease):
    """(time, pose, ease) keys from moments that may leave out their ease."""
    return [(*moment, ease)[:3] for moment in moments]


def track(keys, value):
    """One value of timed poses, without the keys in the middle of a stretch over which it does not change."""
    values = [value(pose) for _, pose, _ in keys]
    if len(set(values)) == 1:
        return [(0, values[0])]
    return [(time, values[i]) if ease == "linear" else (time, values[i], ease) for i, (time, _, ease) in enumerate(keys)
            if len(set(values[max(i - 1, 0):i + 2])) > 1]


def changes(keys, value):
    """The same for a value that jumps, such as a picture."""
    values = [value(pose) for _, pose, _ in keys]
    return [(key[0], values[i]) for i, key in enumerate(keys) if i == 0 or values[i] != values[i - 1]]


def fade(start, end, colour=OPAQUE):
    return {"color": [(start, colour), (end, colour[:7] + "00")]}


def _rounded(value):
    if isinstance(value, float):
        value = round(value, 3)
        return int(value) if value.is_integer() else value
    if isinstance(value, dict):
        return {key: _rounded(item) for key, item in value.items()}
    if isinstance(value, (list, tuple)):
        return [_rounded(item) for item in value]
    return value


def _layout(value, indent, used):
    """JSON text with everything on one line that fits there, and long runs of keys filled like a paragraph."""
    flat = json.dumps(value, ensure_ascii=False)
    if used + len(flat) < COLUMNS or not isinstance(value, (dict, list)):
        return flat
    inner = indent + "  "
    if isinstance(value, dict):
        rows = [f'"{key}": {_layout(item, inner, len(inner) + len(key) + 4)}' for key, item in value.items()]
    else:
        rows = []
        for item in value:
            text = _layout(item, inner, len(inner))
            if rows and isinstance(item, list) and len(inner + rows[-1] + text) + 3 < COLUMNS:
                rows[-1] += ", " + text
            else:
                rows.append(text)
    return flat[0] + "\n" + ",\n".join(inner + row for row in rows) + "\n" + indent + flat[-1]


def save_json(name, source, value):
    write(f"{name}.json", f"// Written by tools/art/{source}.py.\n{_layout(_rounded(value), '', 0)}\n")
