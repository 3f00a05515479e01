"""The mesh kit as content/meshkit.json lists it (written by tools/meshkit-dump): models with
their parts, pivots and bounds, and single meshes with their bounds."""

import json
import math
import os


class LevelError(Exception):
    """A fault in a level description; the message names the road, placement or area."""


def read_json(folder, name, where):
    """The JSON value of the file `name`, relative to `folder` (a description's other files: its
    regions, ui files, sites, catalogue). One that cannot be read or parsed fails as "WHERE" + name."""
    try:
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError) as e:
        raise LevelError(f"{where}{name}: {e}")


class Kit:
    def __init__(self, path):
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        self.models = {m["name"]: m for m in data["models"]}
        self.meshes = {m["name"]: m for m in data["meshes"]}

    def bounds(self, name):
        """(min, max) of a model or single mesh, in its own space (metres)."""
        item = self.models.get(name) or self.meshes.get(name)
        return item["min"], item["max"]

    def has(self, name):
        return name in self.models or name in self.meshes

    def is_model(self, name):
        return name in self.models

    def radius(self, name):
        """Half the diagonal of the footprint on the ground: what two things must keep apart."""
        lo, hi = self.bounds(name)
        return 0.5 * math.hypot(hi[0] - lo[0], hi[2] - lo[2])

    def length(self, name):
        """Extent along the model's facing axis (z), metres."""
        lo, hi = self.bounds(name)
        return hi[2] - lo[2]

    def check(self, name, where):
        if not isinstance(name, str) or not self.has(name):
            known = ", ".join(sorted(list(self.models) + list(self.meshes)))
            raise LevelError(f"{where}: '{name}' is not a mesh-kit model or mesh (known: {known})")
