"""The "regions" key of a level description: further parts of the same scene, each in a file of
its own, so one big scene (the gameplay scene with the career highway, the countryside of the
courtesy and school-bus levels and the mission roads) is written as several small descriptions.

    "regions": ["regions/Countryside.json", "regions/Missions.json"]

A region file holds the same keys as a description, minus the scene-wide ones (name, seed,
environment, sun, ground, camera, title). Its lists are appended to the description's (roads,
placements, scatter, ui files, ...); its objects are merged key by key, a list inside appended and
any other value only where the description leaves it unset. A fault names the region's file."""

import os

from kit import LevelError, read_json

KEY = "regions"
SCENE_WIDE = {"name", "seed", "environment", "sun", "ground", "camera", "title", KEY}


def _as_list(value):
    return value if isinstance(value, list) else [value]


def _merge(into, part, where, path=""):
    for key, value in part.items():
        at = f"{path}{key}"
        if key not in into:
            into[key] = value
        elif key == "ui" and not path:
            into[key] = _as_list(into[key]) + _as_list(value)
        elif isinstance(into[key], list) and isinstance(value, list):
            into[key] = into[key] + value
        elif isinstance(into[key], dict) and isinstance(value, dict):
            merged = dict(into[key])
            _merge(merged, value, where, at + ".")
            into[key] = merged
        elif into[key] != value:
            raise LevelError(f"{where}: '{at}' is already set to another value by the description")


def _load(name, folder):
    if not isinstance(name, str) or not name:
        raise LevelError("regions: a list of file names, relative to the description")
    part = read_json(folder, name, "regions: ")
    if not isinstance(part, dict):
        raise LevelError(f"regions: {name}: a region is a JSON object")
    wide = sorted(set(part) & SCENE_WIDE)
    if wide:
        raise LevelError(f"regions: {name}: '{wide[0]}' belongs to the scene, not to a region")
    return part


def expand(desc, folder):
    """The description with every region merged in, in the order listed; `desc` is not changed.
    A region's ui files are named relative to the region file."""
    if KEY not in desc:
        return desc
    names = desc[KEY]
    if not isinstance(names, list):
        raise LevelError("regions: a list of file names, relative to the description")
    out = {k: v for k, v in desc.items() if k != KEY}
    for name in names:
        part = _load(name, folder)
        if "ui" in part:
            base = os.path.dirname(name)
            part["ui"] = [os.path.join(base, u) if isinstance(u, str) else u for u in _as_list(part["ui"])]
        _merge(out, part, f"regions: {name}")
    return out
