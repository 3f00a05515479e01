"""Roads of a level: polylines with lanes, kerbs and pavements, split where they meet so that a
junction is open asphalt (no kerb or lane line runs across it) with paved corners."""

import math

import geometry as g
from kit import LevelError

KERB = 0.3  # metres of kerb beyond the road's width on each side (the engine's road ribbon)
KERB_HEIGHT = 0.15
MIN_PIECE = 0.5  # metres; shorter leftovers between junctions are not worth a mesh


def _number(value, where, what, low=None):
    if isinstance(value, bool) or not isinstance(value, (int, float)) or not math.isfinite(value):
        raise LevelError(f"{where}: {what} must be a number")
    if low is not None and value <= low:
        raise LevelError(f"{where}: {what} must be above {low}")
    return float(value)


class Road:
    def __init__(self, spec):
        if not isinstance(spec, dict):
            raise LevelError("a road must be an object")
        self.name = spec.get("name")
        if not isinstance(self.name, str) or not self.name or "/" in self.name:
            raise LevelError(f"road {self.name!r}: needs a name without '/'")
        where = f"road '{self.name}'"
        unknown = set(spec) - {"name", "points", "lanes", "width", "pavement", "oneWay", "markings", "kerbs"}
        if unknown:
            raise LevelError(f"{where}: unknown key '{sorted(unknown)[0]}'")
        raw = spec.get("points")
        if not isinstance(raw, list):
            raise LevelError(f"{where}: 'points' must be a list of [x, z] points")
        points = []
        for i, p in enumerate(raw):
            if not isinstance(p, list) or len(p) != 2:
                raise LevelError(f"{where}: point {i} must be [x, z]")
            points.append((_number(p[0], where, f"point {i} x"), _number(p[1], where, f"point {i} z")))
        self.points = g.clean(points)
        if len(self.points) < 2:
            raise LevelError(f"{where}: needs at least 2 distinct points")
        self.width = _number(spec.get("width", 7.0), where, "'width'", 0.0)
        lanes = spec.get("lanes", 2)
        if isinstance(lanes, bool) or not isinstance(lanes, int) or lanes < 1:
            raise LevelError(f"{where}: 'lanes' must be a whole number of at least 1")
        self.lanes = lanes
        pavement = spec.get("pavement", 0.0)
        self.pavement = 0.0 if pavement == 0 else _number(pavement, where, "'pavement'", 0.0)
        self.one_way = bool(spec.get("oneWay", False))
        self.markings = bool(spec.get("markings", True))
        self.kerbs = bool(spec.get("kerbs", True))
        self.length = g.polyline_length(self.points)
        self.cuts = []  # (from, to) metres along the road taken by junctions

    @property
    def half(self):
        return self.width * 0.5

    @property
    def half_total(self):
        """From the centre line to the outer edge of the pavement (or the kerb), metres."""
        return self.half + KERB + self.pavement

    def lane_offset(self, lane):
        """Offset of a lane's centre from the centre line, metres (positive left). Lane 0 is the
        rightmost; on a two-way road the right half drives along the road, the left half against."""
        return -self.half + self.width * (lane + 0.5) / self.lanes

    def lane_forward(self, lane):
        return self.one_way or self.lanes == 1 or lane < self.lanes // 2

    def pose(self, s, lateral):
        """Point `lateral` metres left of the centre line at `s` metres along, and the direction."""
        p, d = g.point_at(self.points, s)
        return g.add(p, g.scale(g.left_of(d), lateral)), d

    def pieces(self):
        """The stretches between junctions, as (from, to) metres."""
        out, at = [], 0.0
        for a, b in sorted(self.cuts):
            if a - at >= MIN_PIECE:
                out.append((at, a))
            at = max(at, b)
        if self.length - at >= MIN_PIECE:
            out.append((at, self.length))
        return out

    def in_junction(self, s, margin=0.0):
        return any(a - margin <= s <= b + margin for a, b in self.cuts)


class Junction:
    def __init__(self, index, point, arms):
        self.index = index
        self.point = point
        self.arms = arms  # [(road, s, direction)] of the two roads that meet here


def build_network(specs):
    if not isinstance(specs, list) or not specs:
        raise LevelError("'roads' must be a list of at least one road")
    roads = [Road(s) for s in specs]
    names = set()
    for r in roads:
        if r.name in names:
            raise LevelError(f"road '{r.name}': the name is used twice")
        names.add(r.name)
    junctions = []
    for i, a in enumerate(roads):
        for b in roads[i + 1:]:
            for point, sa, sb, da, db in g.crossings(a.points, b.points):
                junction = Junction(len(junctions), point, [(a, sa, da), (b, sb, db)])
                sine = abs(da[0] * db[1] - da[1] * db[0])
                if sine < 0.5:
                    raise LevelError(f"road '{a.name}' meets road '{b.name}' at under 30 degrees; "
                                     f"junctions need a steeper angle")
                a.cuts.append((sa - b.half_total / sine, sa + b.half_total / sine))
                b.cuts.append((sb - a.half_total / sine, sb + a.half_total / sine))
                junctions.append(junction)
    return roads, junctions
