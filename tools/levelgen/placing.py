"""Where things stand: single placements along roads, seeded scatter along roads or in areas,
cars in lanes and people on pavements. Every spot is checked against what is already there, so
nothing overlaps, and against the roads, so nothing but vehicles stands on the asphalt."""

import math
import random

import geometry as g
from kit import LevelError
from roads import KERB, KERB_HEIGHT

SIDES = {"left": 1.0, "right": -1.0}


class Spot:
    """One thing to put in the scene: kit item (or a content prefab), pose on the ground, paint,
    and any components or children the description adds to it (zones, stops, triggers)."""

    def __init__(self, name, item, x, y, z, yaw, paint=None, scale=1.0):
        self.name, self.item = name, item
        self.x, self.y, self.z, self.yaw = x, y, z, yaw
        self.paint, self.scale = paint, scale
        self.prefab = None
        self.extra = {}  # "components", "children", "tag" written as they stand


class Ground:
    """What is taken: circles on the ground and stretches of lanes."""

    def __init__(self, kit, roads):
        self.kit, self.roads = kit, roads
        self.circles = []  # (x, z, radius)
        self.lanes = {}  # (road name, lane) -> [(from, to)]
        self.clear = []  # (x, z, radius) kept free of scattered props: a camera's path, a stop's forecourt

    def free(self, p, r):
        return all(math.hypot(p[0] - x, p[1] - z) >= r + rr for x, z, rr in self.circles)

    def take(self, p, r):
        self.circles.append((p[0], p[1], r))

    def clear_of_props(self, p, r):
        return all(math.hypot(p[0] - x, p[1] - z) >= r + rr for x, z, rr in self.clear)

    def off_roads(self, p, r, allow_pavement_of=None):
        """True when a footprint of radius `r` at `p` keeps clear of every road's asphalt and
        kerbs (and pavements, except those of the road named `allow_pavement_of`)."""
        for road in self.roads:
            dist, _, _ = g.closest(road.points, p)
            edge = road.half + KERB if road.name == allow_pavement_of else road.half_total
            if dist < edge + r:
                return False
        return True

    def lane_free(self, road, lane, a, b):
        return all(b <= x or a >= y for x, y in self.lanes.get((road.name, lane), []))

    def take_lane(self, road, lane, a, b):
        self.lanes.setdefault((road.name, lane), []).append((a, b))


def footprint(kit, item):
    """The radius that must stay clear around an item: a tree's canopy may overhang, its trunk not."""
    r = kit.radius(item)
    return min(r, 0.8) if item.startswith("Tree") else r


def _paint(value, where):
    if value is None:
        return None
    if not isinstance(value, list) or len(value) not in (3, 4) or not all(
            isinstance(c, (int, float)) and not isinstance(c, bool) and 0 <= c <= 1 for c in value):
        raise LevelError(f"{where}: a paint is [r, g, b] or [r, g, b, a] in 0..1")
    return list(value) + [1.0] * (4 - len(value))


def _road(roads, spec, where):
    name = spec.get("road")
    for road in roads:
        if road.name == name:
            return road
    raise LevelError(f"{where}: no road named '{name}'")


def _distance(road, value, where):
    if isinstance(value, bool) or not isinstance(value, (int, float)) or not math.isfinite(value):
        raise LevelError(f"{where}: 'at' must be a distance in metres along road '{road.name}'")
    if not 0 <= value <= road.length:
        raise LevelError(f"{where}: at {value:g} m is off road '{road.name}' ({road.length:.1f} m long)")
    return float(value)


def _lane(road, value, where):
    if isinstance(value, bool) or not isinstance(value, int) or not 0 <= value < road.lanes:
        raise LevelError(f"{where}: road '{road.name}' has lanes 0 to {road.lanes - 1}, not {value!r}")
    return value


def _yaw(facing, d, side, where, rng=None):
    """Yaw for a kit item facing: along or against the road's direction, towards or away from the
    road (for things beside it), or `random`; a number adds degrees."""
    towards = g.scale(g.left_of(d), -side)
    if facing == "along":
        return g.yaw_facing(d)
    if facing == "against":
        return g.yaw_facing(g.scale(d, -1))
    if facing == "road":
        return g.yaw_facing(towards)
    if facing == "away":
        return g.yaw_facing(g.scale(towards, -1))
    if facing == "random" and rng is not None:
        return rng.uniform(-180.0, 180.0)
    raise LevelError(f"{where}: 'facing' must be along, against, road, away or random, not {facing!r}")


def lane_pose(road, lane, s, parked=False):
    lateral = road.lane_offset(lane)
    if parked:  # tucked against the kerb on the lane's own side
        lane_width = road.width / road.lanes
        lateral += math.copysign(lane_width * 0.5 - 1.1, lateral if lateral != 0 else -1.0)
    p, d = road.pose(s, lateral)
    forward = road.lane_forward(lane)
    return p, (d if forward else g.scale(d, -1))


def side_pose(road, side, offset, s):
    """Beside the road: `offset` metres out from the kerb's outer edge; on the pavement when the
    offset is within it (raised to the kerb's height)."""
    p, d = road.pose(s, side * (road.half + KERB + offset))
    y = KERB_HEIGHT if offset < road.pavement else 0.0
    return p, d, y


def place_one(spec, kit, roads, ground):
    """A single placement: {"name", "item", "road", "at", and "lane" or "side" + "offset"}."""
    name = spec.get("name")
    where = f"placement '{name}'"
    if not isinstance(name, str) or not name or "/" in name:
        raise LevelError(f"placement {name!r}: needs a name without '/'")
    unknown = set(spec) - {"name", "item", "prefab", "radius", "length", "road", "at", "lane", "side", "offset",
                           "facing", "paint", "scale", "components", "children", "tag"}
    if unknown:
        raise LevelError(f"{where}: unknown key '{sorted(unknown)[0]}'")
    prefab = spec.get("prefab")
    if prefab is not None:
        # A content prefab (a stop, a zone): its footprint and length are given, not measured.
        if not isinstance(prefab, str) or "item" in spec:
            raise LevelError(f"{where}: 'prefab' names a prefab in content/prefabs, instead of an 'item'")
        item, r = None, float(spec.get("radius", 1.0))
        length = float(spec.get("length", 2 * r))
    else:
        item = spec.get("item")
        kit.check(item, where)
        r, length = footprint(kit, item), kit.length(item)
    road = _road(roads, spec, where)
    s = _distance(road, spec.get("at"), where)
    paint = _paint(spec.get("paint"), where)
    if prefab is not None and paint is not None:
        raise LevelError(f"{where}: a paint goes on kit items only")
    spot = _place_spot(spec, name, item, road, s, r, length, paint, ground, where)
    spot.prefab = prefab
    spot.extra = {k: spec[k] for k in ("tag", "components", "children") if k in spec}
    return spot


def _place_spot(spec, name, item, road, s, r, length, paint, ground, where):
    if "lane" in spec:
        if "side" in spec:
            raise LevelError(f"{where}: give a 'lane' or a 'side', not both")
        lane = _lane(road, spec["lane"], where)
        p, d = lane_pose(road, lane, s)
        half = length * 0.5
        if not ground.lane_free(road, lane, s - half, s + half):
            raise LevelError(f"{where}: lane {lane} of road '{road.name}' is taken at {s:g} m")
        ground.take_lane(road, lane, s - half - 1.0, s + half + 1.0)
        # In a lane only the lane's length counts: nothing but vehicles stands on the asphalt.
        return Spot(name, item, p[0], 0.0, p[1], g.yaw_facing(d), paint)
    else:
        side = SIDES.get(spec.get("side"))
        if side is None:
            raise LevelError(f"{where}: 'side' must be left or right (or give a 'lane')")
        offset = spec.get("offset", 0.0)
        if isinstance(offset, bool) or not isinstance(offset, (int, float)) or offset < 0:
            raise LevelError(f"{where}: 'offset' must be metres out from the kerb, 0 or more")
        p, d, y = side_pose(road, side, float(offset), s)
        yaw = _yaw(spec.get("facing", "road"), d, side, where)
        if y == 0.0 and not ground.off_roads(p, r):
            raise LevelError(f"{where}: stands on a road; move it further out")
        spot = Spot(name, item, p[0], y, p[1], yaw, paint)
    if not ground.free((spot.x, spot.z), r):
        raise LevelError(f"{where}: overlaps something placed before it")
    ground.take((spot.x, spot.z), r)
    return spot


def _range(spec, key, default, where):
    value = spec.get(key, default)
    if isinstance(value, (int, float)) and not isinstance(value, bool):
        value = [value, value]
    if not isinstance(value, list) or len(value) != 2 or not all(
            isinstance(v, (int, float)) and not isinstance(v, bool) for v in value) or value[0] > value[1]:
        raise LevelError(f"{where}: '{key}' must be a number or [low, high]")
    return float(value[0]), float(value[1])


def _count(spec, where):
    count = spec.get("count")
    if isinstance(count, bool) or not isinstance(count, int) or count < 0:
        raise LevelError(f"{where}: 'count' must be a whole number, 0 or more")
    return count


def _items(spec, kit, where):
    items = spec.get("items")
    if not isinstance(items, list) or not items:
        raise LevelError(f"{where}: 'items' must list mesh-kit names")
    for item in items:
        kit.check(item, where)
    return items


def _give_up(where, placed, count):
    raise LevelError(f"{where}: found room for {placed} of {count}; widen the area or lower the count")


def scatter(spec, kit, roads, ground, seed):
    """Props strewn along a road ({"road", "from", "to", "side", "offset"}) or in a rectangle
    ({"area": {"min": [x, z], "max": [x, z]}}), from the level's seed and the scatter's name."""
    name = spec.get("name")
    where = f"scatter '{name}'"
    unknown = set(spec) - {"name", "items", "count", "road", "from", "to", "side", "offset", "area", "facing",
                           "scale", "spacing", "paints"}
    if unknown:
        raise LevelError(f"{where}: unknown key '{sorted(unknown)[0]}'")
    items, count = _items(spec, kit, where), _count(spec, where)
    rng = random.Random(f"{seed}:{name}")
    lo_scale, hi_scale = _range(spec, "scale", 1.0, where)
    spacing = _range(spec, "spacing", 0.0, where)[0]
    facing = spec.get("facing", "random")
    paints = [_paint(p, where) for p in spec.get("paints", [])]
    spots = []
    if "area" in spec:
        area = spec["area"]
        try:
            (x0, z0), (x1, z1) = area["min"], area["max"]
            assert x0 < x1 and z0 < z1
        except (TypeError, KeyError, ValueError, AssertionError):
            raise LevelError(f"{where}: 'area' must be {{\"min\": [x, z], \"max\": [x, z]}} with min below max")
        pick = lambda: ((rng.uniform(x0, x1), rng.uniform(z0, z1)), None, 1.0, 0.0)
    else:
        road = _road(roads, spec, where)
        a, b = _distance(road, spec.get("from", 0.0), where), _distance(road, spec.get("to", road.length), where)
        side_name = spec.get("side", "both")
        if side_name not in ("left", "right", "both"):
            raise LevelError(f"{where}: 'side' must be left, right or both")
        lo_off, hi_off = _range(spec, "offset", [0.0, 10.0], where)

        def pick():
            side = rng.choice([1.0, -1.0]) if side_name == "both" else SIDES[side_name]
            s = rng.uniform(a, b)
            p, d, y = side_pose(road, side, rng.uniform(lo_off, hi_off), s)
            if road.in_junction(s, 1.0):
                return None
            return p, (d, side), 1.0, y
    squared = facing in ("road", "away")  # a block squared to the road keeps its depth, not its diagonal, off it
    for i in range(count):
        item = rng.choice(items)
        r = footprint(kit, item)
        lo, hi = kit.bounds(item)
        to_road = max(-lo[2], hi[2]) if squared and "area" not in spec else r
        for _ in range(400):
            picked = pick()
            if picked is None:
                continue
            p, frame, _, y = picked
            size = rng.uniform(lo_scale, hi_scale)
            if not ground.free(p, r * size + spacing) or not ground.clear_of_props(p, r * size):
                continue
            if y == 0.0 and not ground.off_roads(p, to_road * size):
                continue
            yaw = _yaw(facing, frame[0], frame[1], where, rng) if frame else rng.uniform(-180.0, 180.0)
            paint = rng.choice(paints) if paints else None
            ground.take(p, r * size)
            spots.append(Spot(f"{item}_{i:03d}", item, p[0], y, p[1], yaw, paint, size))
            break
        else:
            _give_up(where, len(spots), count)
    return spots


def traffic(spec, kit, roads, ground, seed):
    """Cars in the lanes of a road, parked against the kerb or in the middle of their lane."""
    name = spec.get("name")
    where = f"traffic '{name}'"
    unknown = set(spec) - {"name", "items", "count", "road", "lanes", "parked", "gap", "paints", "from", "to"}
    if unknown:
        raise LevelError(f"{where}: unknown key '{sorted(unknown)[0]}'")
    items, count = _items(spec, kit, where), _count(spec, where)
    road = _road(roads, spec, where)
    lanes = [_lane(road, lane, where) for lane in spec.get("lanes", list(range(road.lanes)))]
    if not lanes:
        raise LevelError(f"{where}: 'lanes' is empty")
    a, b = _distance(road, spec.get("from", 0.0), where), _distance(road, spec.get("to", road.length), where)
    gap = _range(spec, "gap", 3.0, where)[0]
    parked = bool(spec.get("parked", False))
    paints = [_paint(p, where) for p in spec.get("paints", [])]
    rng = random.Random(f"{seed}:{name}")
    spots = []
    for i in range(count):
        item = rng.choice(items)
        half = kit.length(item) * 0.5
        for _ in range(400):
            lane = rng.choice(lanes)
            s = rng.uniform(a + half, b - half)
            if road.in_junction(s, half + 2.0) or not ground.lane_free(road, lane, s - half - gap, s + half + gap):
                continue
            p, d = lane_pose(road, lane, s, parked)
            if not ground.free(p, 0.5):  # a prop in the lane (cones, a barrier) keeps it clear
                continue
            ground.take_lane(road, lane, s - half, s + half)
            paint = rng.choice(paints) if paints else None
            spots.append(Spot(f"{item}_{i:03d}", item, p[0], 0.0, p[1], g.yaw_facing(d), paint))
            break
        else:
            _give_up(where, len(spots), count)
    return spots


def people(spec, kit, roads, ground, seed):
    """People standing on the pavements of the roads named, facing along, across or at the road."""
    name = spec.get("name")
    where = f"people '{name}'"
    unknown = set(spec) - {"name", "items", "count", "roads", "scale", "from", "to", "side", "paints", "facing"}
    if unknown:
        raise LevelError(f"{where}: unknown key '{sorted(unknown)[0]}'")
    items, count = _items(spec, kit, where), _count(spec, where)
    names = spec.get("roads")
    if not isinstance(names, list) or not names:
        raise LevelError(f"{where}: 'roads' must name the roads whose pavements they stand on")
    chosen = [_road(roads, {"road": n}, where) for n in names]
    for road in chosen:
        if road.pavement < 1.0:
            raise LevelError(f"{where}: road '{road.name}' has no pavement of 1 m or more to stand on")
    lo_scale, hi_scale = _range(spec, "scale", [0.92, 1.06], where)
    paints = [_paint(p, where) for p in spec.get("paints", [])]
    side_name = spec.get("side", "both")
    if side_name not in ("left", "right", "both"):
        raise LevelError(f"{where}: 'side' must be left, right or both")
    facings = [spec["facing"]] if "facing" in spec else ["along", "against", "road", "road"]
    start, end = spec.get("from", 0.0), spec.get("to", 1e9)
    if not all(isinstance(v, (int, float)) and not isinstance(v, bool) for v in (start, end)) or start > end:
        raise LevelError(f"{where}: 'from' and 'to' must be metres along the roads, 'from' first")
    rng = random.Random(f"{seed}:{name}")
    weights = [road.length for road in chosen]
    spots = []
    for i in range(count):
        item = rng.choice(items)
        for _ in range(400):
            road = rng.choices(chosen, weights)[0]
            side = rng.choice([1.0, -1.0]) if side_name == "both" else SIDES[side_name]
            s = rng.uniform(min(start, road.length), min(end, road.length))
            if road.in_junction(s, 0.5):
                continue
            p, d, _ = side_pose(road, side, rng.uniform(0.4, road.pavement - 0.4), s)
            if not ground.free(p, 0.45) or not ground.off_roads(p, 0.3, allow_pavement_of=road.name):
                continue
            yaw = _yaw(rng.choice(facings), d, side, where) + rng.uniform(-25, 25)
            ground.take(p, 0.45)
            paint = rng.choice(paints) if paints else None
            spots.append(Spot(f"{item}_{i:03d}", item, p[0], KERB_HEIGHT, p[1], yaw, paint,
                              rng.uniform(lo_scale, hi_scale)))
            break
        else:
            _give_up(where, len(spots), count)
    return spots
