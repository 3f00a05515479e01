"""The countryside of the courtesy and school-bus levels: the level objects with their start points
and candidate stops, the bus station and the school they end at, the hills and fields the two
environments dress (green in the jungle set, white in the snow set), the trees of each set, water
and a bridge.

    "countryside": {
      "roads": ["MillLane", ...],                       # the country roads (reset points on them)
      "station": {"road": "MillLane", "at": 880},       # the courtesy levels' final bay
      "school": {"road": "HillRoad", "at": 980},        # the school-bus levels' final bay
      "stops": [{"name": "Mill", "road": "MillLane", "at": 300, "direction": "along"}, ...],
      "courtesyLevels": [{"start": {"road": ..., "at": ..., "direction": ...}, "stops": ["Mill", ...],
                    "objective": "..."}, ...],
      "schoolLevels": [... the same ...],
      "hills": [{"at": [x, z], "size": [across x, height, across z]}],
      "fields": [{"min": [x, z], "max": [x, z]}],
      "water": [{"name": "Lake", "points": [[x, z], ...], "width": 60}],
      "bridges": [{"road": "ValleyRoad", "at": 700, "length": 40}],
      "trees": [{"name": ..., "area": {...} or "road": ..., "count": ...}]   # scatter entries
    }

A stop and a bay stand on the lane driven `along` the road (lane 0) or `against` it (lane 1) and
open to that lane's kerb, where the bus has its doors. Everything comes out under `Countryside`."""

import math
import random

import careermarks as marks
import emit
import geometry as g
import placing
from kit import LevelError
from roads import KERB, KERB_HEIGHT

KEYS = ("countryside",)
ROOT = "Countryside"
LEVEL_KEYS = {"start", "stops", "objective", "startCutScene"}
STOP_PASSENGERS = 4  # the level counter shows four passengers a stop
CLOTHES = [[0.85, 0.15, 0.12], [0.20, 0.60, 0.25], [0.95, 0.78, 0.20], [0.10, 0.35, 0.80], [0.60, 0.30, 0.65],
           [0.95, 0.50, 0.15]]
KIDS = [[0.95, 0.80, 0.15], [0.90, 0.25, 0.20], [0.20, 0.55, 0.90]]
WATER = [0.22, 0.45, 0.62, 1]
RIVER_BANK = [0.45, 0.38, 0.28, 1]


def _ref(path):
    return {"ref": path}


class LanePoint:
    """A spot on a lane of a two-way road: where the bus stands and the way it faces."""

    def __init__(self, spec, roads, where):
        if not isinstance(spec, dict):
            raise LevelError(f"{where}: needs {{\"road\", \"at\", \"direction\"}}")
        found = [r for r in roads if r.name == spec.get("road")]
        if not found:
            raise LevelError(f"{where}: no road named '{spec.get('road')}'")
        self.road = found[0]
        if self.road.one_way or self.road.lanes != 2:
            raise LevelError(f"{where}: road '{self.road.name}' is not a two-way road of 2 lanes")
        at = spec.get("at")
        if not isinstance(at, (int, float)) or not 20 <= at <= self.road.length - 20:
            raise LevelError(f"{where}: 'at' is metres along '{self.road.name}', at least 20 m from its ends")
        if self.road.in_junction(at, 25.0):
            raise LevelError(f"{where}: {at} m along '{self.road.name}' is within 25 m of a junction")
        direction = spec.get("direction", "along")
        if direction not in ("along", "against"):
            raise LevelError(f"{where}: 'direction' is along or against")
        self.at = float(at)
        self.lane = 0 if direction == "along" else 1
        p, d = self.road.pose(self.at, self.road.lane_offset(self.lane))
        self.point = p
        self.forward = d if self.lane == 0 else g.scale(d, -1)
        self.yaw = g.yaw_bus(self.forward)

    def kerb_point(self, ahead, out):
        """A point `out` metres beyond the kerb on the door side, `ahead` metres along the way."""
        right = g.scale(g.left_of(self.forward), -1)
        to_kerb = self.road.width / self.road.lanes * 0.5 + KERB + out
        return g.add(g.add(self.point, g.scale(self.forward, ahead)), g.scale(right, to_kerb))


def _zone_box(width):
    # From 3.3 m ahead of the pose: the front of the shortest bus reaches it with its centre there.
    return emit.component("BoxCollider", isTrigger=True, center=[0, 1.5, 8.65], size=emit.vec(width, 3, 10.7))


def _walkers(base, stop, spot, count, kit, ground, rng, clothes, scale):
    """People waiting beyond the kerb by the front door, facing the road. Named after their stop:
    once seated they are all children of the bus."""
    out, refs = [], []
    for i in range(count):
        q = spot.kerb_point(4.5 + (i - (count - 1) / 2) * 1.1 + rng.uniform(-0.15, 0.15), 0.8 + rng.uniform(0, 0.4))
        towards = g.left_of(spot.forward)  # the road, seen from its right-hand side
        yaw = g.yaw_facing(towards) + rng.uniform(-20, 20)
        name = f"{stop}Passenger{i}"
        path = f"{base}/Passengers/{name}"
        local = emit.vec(*g.to_local(spot.point, spot.yaw, q, KERB_HEIGHT))
        person = placing.Spot(name, "Person", local[0], local[1], local[2], yaw - spot.yaw,
                              clothes[rng.randrange(len(clothes))] + [1], scale * rng.uniform(0.94, 1.05))
        person.extra = {"components": [emit.component("Animator"), emit.component("PassengerAI", anim=_ref(path))]}
        ground.take(q, 0.45)
        out.append(emit.spot_object(person, kit))
        refs.append(_ref(path))
    return out, refs


def _stop(base, name, spot, kit, ground, seed, school):
    """A candidate stop, inactive until the level draws it: its passengers, a sign, the parking pose
    and the zone (with its marker ring) that counts the stop once and goes."""
    rng = random.Random(f"{seed}:{base}")
    path = f"{base}/{name}"
    walkers, refs = _walkers(path, name, spot, STOP_PASSENGERS, kit, ground, rng, KIDS if school else CLOTHES,
                             0.8 if school else 1.0)
    # Across both lanes: the guidance may bring the bus from either way (nearest stop first), and
    # the zone sets it on the stop's pose whichever way it came.
    zone = emit.obj("Zone", components=[_zone_box(2 * spot.road.width), emit.component(
        "CityBusStopPickUp", busStopManager=_ref(path), resetPos=_ref(f"{path}/ParkPose"))])
    pickup = emit.obj("Pickup", children=[zone, marks.ring("Marker", 2.6, marks.GREEN)])
    sign_at = spot.kerb_point(9.0, 0.5)
    sign = placing.Spot("Sign", "RoadSign", *emit.vec(*g.to_local(spot.point, spot.yaw, sign_at, KERB_HEIGHT)), 180.0,
                        [0.15, 0.45, 0.85, 1] if not school else [0.95, 0.78, 0.15, 1])
    manager = emit.component("BusStopManager", passengers=refs, particle=_ref(f"{path}/Pickup/Marker"))
    ground.take(sign_at, 0.6)
    return emit.obj(name, active=False, position=(spot.point[0], 0, spot.point[1]), rotation=(0, spot.yaw, 0),
                    components=[manager],
                    children=[pickup, emit.obj("ParkPose"), emit.obj("Passengers", children=walkers),
                              emit.spot_object(sign, kit)])


def _bay(name, spot, building, paint, kit, ground):
    """The end of a level: the bay the bus docks in (CarrerModeActivity, hidden until every stop is
    served), and the building behind it."""
    base = f"{ROOT}/{name}"
    exit_point = spot.kerb_point(2.0, 2.0)
    lane = spot.road.width / spot.road.lanes
    activity = emit.component("CarrerModeActivity", BusStation=_ref(f"{base}/Bay/Stop"), resetPos=_ref(f"{base}/Bay/DockPose"))
    unloading = emit.component("ArrivalUnloading", ExitPoint=_ref(f"{base}/Bay/ExitPoint"))
    stop = emit.obj("Stop", components=[emit.component("BusStopManager", particle=_ref(f"{base}/Bay/Stop/Marker"))],
                    children=[marks.ring("Marker", 2.6, marks.GREEN)])
    bay = emit.obj("Bay", active=False, components=[_zone_box(lane - 0.5), activity, unloading],
                   children=[stop, emit.obj("DockPose"),
                             emit.obj("ExitPoint",
                                      position=emit.vec(*g.to_local(spot.point, spot.yaw, exit_point, KERB_HEIGHT)))])
    at = spot.kerb_point(0.0, 14.0)
    house = placing.Spot("Building", building, *emit.vec(*g.to_local(spot.point, spot.yaw, at, 0.0)), 90.0, paint)
    ground.take(at, 12.0)
    return emit.obj(name, position=(spot.point[0], 0, spot.point[1]), rotation=(0, spot.yaw, 0),
                    children=[bay, emit.spot_object(house, kit)])


def _levels(kind, specs, stops, roads, kit, ground, seed, school):
    """The level objects, inactive (the controller switches on the record's): the bus's start and
    the level's own candidate stops. The level table (stops to serve, time, reward) is scene data
    of the level script on the controller."""
    objects = []
    prefix = "School" if school else "Courtesy"
    for i, spec in enumerate(specs):
        where = f"countryside: {kind} level {i + 1}"
        if not isinstance(spec, dict) or set(spec) - LEVEL_KEYS:
            raise LevelError(f"{where}: an object of {', '.join(sorted(LEVEL_KEYS))}")
        names = spec.get("stops")
        if not isinstance(names, list) or not names or any(n not in stops for n in names) or len(set(names)) != len(names):
            raise LevelError(f"{where}: 'stops' names candidate stops of 'stops', each once")
        start = LanePoint(spec.get("start"), roads, f"{where}: start")
        base = f"{ROOT}/Levels/{prefix}{i + 1}"
        level_stops = [_stop(f"{base}/Stops", n, stops[n], kit, ground, seed, school) for n in names]
        settings = emit.component("LevelStartingScript", LevelStartPoint=_ref(f"{base}/Start"),
                                  VehicleCamera=_ref("DrivingCamera"), haveTraffic=True, fuelAmount=100.0,
                                  haveSnow=school, disableAllExtraBtn=True,
                                  LevelObjective=spec.get("objective", "PICK UP THE PASSENGERS AT EVERY STOP"))
        if "startCutScene" in spec:  # a screen the level opens with (the first level's tutorial)
            settings["fields"].update(haveStartCutScene=True, startCutScene=_ref(spec["startCutScene"]))
        objects.append(emit.obj(f"{prefix}{i + 1}", active=False, components=[settings], children=[
            # The country roads carry light traffic: the bus starts in a thinning zone.
            emit.obj("Start", position=(start.point[0], 0.05, start.point[1]), rotation=(0, start.yaw, 0),
                     components=[emit.component("BoxCollider", isTrigger=True, center=[0, 1.5, 0], size=[8, 3, 16]),
                                 emit.component("DecreaseTraffic")]),
            emit.obj("Stops", children=level_stops)]))
    return objects


def _hill(i, spec):
    try:
        (x, z), (sx, h, sz) = spec["at"], spec["size"]
    except (TypeError, KeyError, ValueError):
        raise LevelError(f"countryside: hill {i}: needs 'at' [x, z] and 'size' [x, height, z]")
    renderer = emit.component("MeshRenderer", mesh="Hill", materials=[{"name": "Hill", "color": [1, 1, 1, 1], "texture": "MountainJungle"}])
    return emit.obj(f"Hill{i:02d}", position=(x, -0.5, z), rotation=(0, (i * 47) % 360, 0), scale=(sx, h, sz),
                    components=[renderer])


def _field(i, spec):
    try:
        (x0, z0), (x1, z1) = spec["min"], spec["max"]
        assert x0 < x1 and z0 < z1
    except (TypeError, KeyError, ValueError, AssertionError):
        raise LevelError(f"countryside: field {i}: needs 'min' and 'max' [x, z], min below max")
    renderer = emit.component("MeshRenderer", mesh="GrassField", castShadows=False,
                              materials=[{"name": "Grass", "color": [1, 1, 1, 1], "texture": "GrassJungle"}])
    # The fields lie just under the roads; the box below them is the ground a bus off the road
    # drives on.
    box = emit.component("BoxCollider", center=[0, -0.5, 0], size=[1, 1, 1])
    return emit.obj(f"Field{i:02d}", position=((x0 + x1) / 2, -0.04, (z0 + z1) / 2), scale=(x1 - x0, 1, z1 - z0),
                    components=[renderer, box])


def _water(spec, where):
    name = spec.get("name")
    if not isinstance(name, str) or "/" in name or not isinstance(spec.get("points"), list):
        raise LevelError(f"{where}: water needs a 'name' and 'points'")
    width = float(spec.get("width", 30))
    bank = emit.band(f"{name}Bank", spec["points"], width + 6, y=-0.025, color=RIVER_BANK, collider=False)
    water = emit.band(name, spec["points"], width, y=-0.018, color=WATER, collider=False)
    return [bank, water]


def _bridge(i, spec, roads):
    found = [r for r in roads if r.name == spec.get("road")]
    if not found or not isinstance(spec.get("at"), (int, float)):
        raise LevelError(f"countryside: bridge {i}: needs a 'road' and 'at'")
    road, at, length = found[0], float(spec["at"]), float(spec.get("length", 40))
    out = []
    for side in (1, -1):
        a, d = road.pose(at - length / 2, side * (road.half + KERB + 0.4))
        b, _ = road.pose(at + length / 2, side * (road.half + KERB + 0.4))
        out.append(emit.band(f"Parapet{'Left' if side > 0 else 'Right'}", [a, b], 0.5, y=0.0, color=[0.7, 0.68, 0.63, 1],
                             collider=False, kerbs=True))
    deck_a, _ = road.pose(at - length / 2, 0)
    deck_b, _ = road.pose(at + length / 2, 0)
    out.append(emit.band("Deck", [deck_a, deck_b], road.width + 2 * KERB + 1.4, y=-0.012, color=[0.6, 0.58, 0.55, 1],
                         collider=False))
    return emit.obj(f"Bridge{i}", children=out)


def _trees(specs, kit, roads, ground, seed, items, prefix):
    groups = []
    for spec in specs:
        entry = dict(spec)
        entry["name"] = f"{prefix}{spec['name']}"
        entry["items"] = [items.get(item, item) for item in spec.get("items", ["Tree1"])]
        spots = placing.scatter(entry, kit, roads, ground, seed)
        groups.append(emit.obj(spec["name"], children=[emit.spot_object(s, kit) for s in spots]))
    return groups


def _reset_points(roads, names):
    """Where a bus that left the road or got stuck is put back (BusResetSystem, through CreateLine):
    points on both lanes of every country road in the way they are driven, 40 m apart."""
    lines = []
    for road in roads:
        if road.name not in names:
            continue
        for lane, label in ((0, "Along"), (1, "Against")):
            count = max(2, int(road.length // 40))
            points = []
            for k in range(count + 1):
                s = 10 + (road.length - 20) * k / count
                s = s if lane == 0 else road.length - s
                p, _ = road.pose(s, road.lane_offset(lane))
                points.append(emit.obj(f"P{k:03d}", position=(p[0], 1.0, p[1])))
            base = f"{ROOT}/ResetPoints/{road.name}{label}"
            lines.append(emit.obj(f"{road.name}{label}", children=points, components=[emit.component(
                "CreateLine", Path=[_ref(f"{base}/P{k:03d}") for k in range(len(points))])]))
    return emit.obj("ResetPoints", children=lines)


def _environment(name, preset, children):
    env = emit.component("Environment", preset=preset, priority=1)
    return emit.obj(name, active=False, components=[env], children=children)


def build(desc, kit, roads, ground, seed):
    """The countryside's objects and the scene references the controller's ui file names, or none."""
    spec = desc.get("countryside")
    if spec is None:
        return []
    if not isinstance(spec, dict):
        raise LevelError("countryside: an object")
    stops = {}
    for i, s in enumerate(spec.get("stops", [])):
        name = s.get("name") if isinstance(s, dict) else None
        if not isinstance(name, str) or "/" in name or name in stops:
            raise LevelError(f"countryside: stop {i}: needs a name of its own without '/'")
        stops[name] = LanePoint(s, roads, f"countryside: stop '{name}'")
    station = LanePoint(spec.get("station"), roads, "countryside: station")
    school = LanePoint(spec.get("school"), roads, "countryside: school")
    objects = [_bay("BusStation", station, "Building", [0.75, 0.82, 0.9, 1], kit, ground),
               _bay("School", school, "BuildingSmall", [0.95, 0.75, 0.25, 1], kit, ground)]
    courtesy = _levels("courtesy", spec.get("courtesyLevels", []), stops, roads, kit, ground, seed, False)
    snow = _levels("school", spec.get("schoolLevels", []), stops, roads, kit, ground, seed, True)
    objects.append(emit.obj("Levels", children=courtesy + snow))
    objects.append(emit.obj("Hills", children=[_hill(i, h) for i, h in enumerate(spec.get("hills", []))]))
    objects.append(emit.obj("Fields", children=[_field(i, f) for i, f in enumerate(spec.get("fields", []))]))
    water = []
    for i, w in enumerate(spec.get("water", [])):
        water += _water(w, f"countryside: water {i}")
    objects.append(emit.obj("Water", children=water))
    objects.append(emit.obj("Bridges", children=[_bridge(i, b, roads) for i, b in enumerate(spec.get("bridges", []))]))
    trees = spec.get("trees", [])
    green = _trees(trees, kit, roads, ground, seed, {}, "Jungle")
    white = _trees(trees, kit, roads, ground, seed, {"Tree1": "SnowTree1", "Tree2": "SnowTree2"}, "Snow")
    objects.append(_reset_points(roads, spec.get("roads", [])))
    objects.append(_environment("JungleEnvironment", 0, green))
    objects.append(_environment("SnowEnvironment", 1, white))
    return [emit.obj(ROOT, children=objects)]

