"""The career region: bus stations hung off a highway, the route instructions and driving routes
between them, the player's buses and the driving camera.

A station is a one-way loop road (in the description's `roads`) that leaves the highway and comes
back to it; its arrival bay and its departure bay are stretches of the loop's right-hand lane, so a
bus passing through on the highway never enters a bay. The station building, its shelter and the
waiting passengers stand inside the loop, on the bays' door side."""

import math
import random

import careerguide as guide
import careermarks as marks
import careersign
import emit
import geometry as g
import placing
from careerroutes import Network, lane_line
from kit import LevelError
from roads import KERB, KERB_HEIGHT

KEYS = ("stations", "routes")
BAY_LENGTH = 16.0  # metres of lane a bay takes
CLOTHES = [[0.85, 0.15, 0.12], [0.20, 0.60, 0.25], [0.92, 0.92, 0.90], [0.95, 0.78, 0.20], [0.35, 0.35, 0.38],
           [0.10, 0.35, 0.80], [0.60, 0.30, 0.65], [0.95, 0.50, 0.15]]
SAND = [0.86, 0.78, 0.62, 1]


def _ref(path):
    return {"ref": path}


class Station:
    def __init__(self, spec, roads):
        if not isinstance(spec, dict) or not isinstance(spec.get("name"), str) or "/" in spec["name"]:
            raise LevelError("stations: every station needs a name without '/'")
        self.name = spec["name"]
        where = f"station '{self.name}'"
        unknown = set(spec) - {"name", "id", "stationName", "loop", "arrival", "departure", "passengers"}
        if unknown:
            raise LevelError(f"{where}: unknown key '{sorted(unknown)[0]}'")
        self.id = spec.get("id")
        self.station_name = spec.get("stationName")
        if not isinstance(self.id, int) or not isinstance(self.station_name, str):
            raise LevelError(f"{where}: needs a whole-number 'id' and a 'stationName'")
        loops = [r for r in roads if r.name == spec.get("loop")]
        if not loops or not loops[0].one_way or loops[0].lanes != 2 or loops[0].pavement < 2.0:
            raise LevelError(f"{where}: 'loop' names a one-way road of 2 lanes with pavements")
        self.loop = loops[0]
        self.arrival = float(spec.get("arrival", 0))
        self.departure = float(spec.get("departure", 0))
        if not BAY_LENGTH < self.arrival < self.departure - BAY_LENGTH < self.loop.length - 2 * BAY_LENGTH:
            raise LevelError(f"{where}: 'arrival' and 'departure' are metres along loop '{self.loop.name}', "
                             f"arrival first, both well inside it")
        self.passengers = spec.get("passengers", 14)
        if not isinstance(self.passengers, int) or not 10 <= self.passengers <= 20:
            raise LevelError(f"{where}: 'passengers' is 10 to 20")
        self.path = f"Stations/{self.name}"

    def lane_pose(self, s):
        p, d = self.loop.pose(s, self.loop.lane_offset(0))
        return p, d

    def pavement_point(self, s, into, along=0.0):
        """A point on the pavement on the bays' door side (the right), `into` metres from the kerb."""
        p, d = self.loop.pose(s + along, -(self.loop.half + KERB + into))
        return p, d


def _stations(desc, roads):
    spec = desc.get("stations")
    if not isinstance(spec, dict) or not isinstance(spec.get("list"), list) or not spec["list"]:
        raise LevelError("stations: needs a 'list' of stations and the 'highway' they hang off")
    unknown = set(spec) - {"highway", "list", "buses", "parked"}
    if unknown:
        raise LevelError(f"stations: unknown key '{sorted(unknown)[0]}'")
    highways = [r for r in roads if r.name == spec.get("highway")]
    if not highways:
        raise LevelError(f"stations: no highway road named '{spec.get('highway')}'")
    stations = [Station(s, roads) for s in spec["list"]]
    if len({s.name for s in stations}) != len(stations):
        raise LevelError("stations: a station name is used twice")
    return spec, highways[0], stations


def _walkers(station, kit, ground, seed):
    """The passengers waiting on the pavement by the departure bay's front door, facing the road."""
    rng = random.Random(f"{seed}:{station.name}:walkers")
    door = station.departure + 5.0  # the front door is 5.75 m ahead of the bus's middle
    out = []
    rows = 2
    per_row = int(math.ceil(station.passengers / rows))
    for i in range(station.passengers):
        row, col = i % rows, i // rows
        along = (col - (per_row - 1) / 2) * 1.15 + rng.uniform(-0.2, 0.2)
        into = 0.7 + row * 1.1 + rng.uniform(-0.15, 0.15)
        q, dd = station.pavement_point(door, into, along)
        towards = g.left_of(dd)  # the road is to the left of someone facing out of its right side
        yaw = g.yaw_facing(towards) + rng.uniform(-20, 20)
        name = f"Passenger{i:02d}"
        spot = placing.Spot(name, "Person", q[0], KERB_HEIGHT, q[1], yaw, CLOTHES[rng.randrange(len(CLOTHES))] + [1],
                            rng.uniform(0.93, 1.06))
        spot.extra = {"components": [emit.component("Animator"),
                                     emit.component("PassengerAI", anim=_ref(f"{station.path}/Passengers/{name}"))]}
        ground.take(q, 0.45)
        out.append(emit.spot_object(spot, kit))
    return out


def _arrival_bay(station):
    p, d = station.lane_pose(station.arrival)
    yaw = g.yaw_bus(d)
    base = f"{station.path}/ArrivalBay"
    exit_point, _ = station.pavement_point(station.arrival, 2.0, 2.0)
    lane = station.loop.width / station.loop.lanes
    # From 3.3 m ahead of the dock: the front of the shortest catalogue bus, the minibus, reaches it
    # with its centre on the dock; a longer bus enters it a little earlier and is set on the dock.
    trigger = emit.component("BoxCollider", isTrigger=True, center=[0, 1.5, 8.65], size=emit.vec(lane - 0.5, 3, 10.7))
    activity = emit.component("CarrerModeActivity", BusStation=_ref(f"{base}/Stop"), resetPos=_ref(f"{base}/DockPose"))
    unloading = emit.component("ArrivalUnloading", ExitPoint=_ref(f"{base}/ExitPoint"))
    stop = emit.obj("Stop", components=[emit.component("BusStopManager", particle=_ref(f"{base}/Stop/Marker"))],
                    children=[marks.ring("Marker", 2.6, marks.GREEN)])
    children = [stop, emit.obj("DockPose"),
                emit.obj("ExitPoint", position=emit.vec(*g.to_local(p, yaw, exit_point, KERB_HEIGHT)))]
    return emit.obj("ArrivalBay", active=False, position=(p[0], 0, p[1]), rotation=(0, yaw, 0),
                    components=[trigger, activity, unloading], children=children)


def _buildings(station, kit, ground):
    """The station building inside the loop, the shelter over the queue and the bay outlines."""
    out = []
    # Inside the loop, beyond the pavement on the arrival side, its front to the road.
    centre, cd = station.pavement_point(station.arrival + 20.0, station.loop.pavement + 7.0)
    building = placing.Spot("Building", "Building", centre[0], 0, centre[1], g.yaw_facing(g.left_of(cd)), SAND)
    ground.take(centre, kit.radius("Building"))
    out.append(emit.spot_object(building, kit))
    roof_from = station.pavement_point(station.departure - 2.0, station.loop.pavement * 0.5)[0]
    roof_to = station.pavement_point(station.departure + 12.0, station.loop.pavement * 0.5)[0]
    out.append(emit.band("ShelterRoof", [roof_from, roof_to], station.loop.pavement + 0.4, y=2.9,
                         color=[0.2, 0.45, 0.7, 1], collider=False))
    for i, s in enumerate((station.departure - 1.5, station.departure + 11.5)):
        q, qd = station.pavement_point(s, station.loop.pavement - 0.3)
        post = placing.Spot(f"ShelterPost{i}", "RoadSign", q[0], KERB_HEIGHT, q[1], g.yaw_facing(qd), None, 1.15)
        out.append(emit.spot_object(post, kit))
    board_at, bd = station.pavement_point(station.arrival + 20.0, station.loop.pavement + 1.2)
    out.append(careersign.sign("StationSign", f"{station.station_name.upper()} BUS STATION", board_at, g.left_of(bd),
                               height=0.9, base=4.2, board=(0.1, 0.3, 0.6, 1)))
    lane = station.loop.width / station.loop.lanes
    outlines = []
    for label, s in (("ArrivalBayLines", station.arrival + BAY_LENGTH * 0.5 - 2.0),
                     ("DepartureBayLines", station.departure + 2.0)):
        c, cd = station.lane_pose(s)
        outlines.append(marks.line(label, marks.rectangle(c, cd, lane * 0.5 - 0.3, BAY_LENGTH * 0.5), 0.2,
                                   marks.BAY_YELLOW, loop=True))
    out.append(emit.obj("BayMarks", children=outlines))
    return out


def _station_object(station, kit, ground, seed):
    base = station.path
    start, d = station.lane_pose(station.departure)
    walkers = _walkers(station, kit, ground, seed)
    marker_c, md = station.lane_pose(station.departure + 2.0)
    lane = station.loop.width / station.loop.lanes
    departure_marker = marks.line("DepartureMarker", marks.rectangle(marker_c, md, lane * 0.5 - 0.1, 8.5), 0.4,
                                  marks.GREEN, loop=True, active=False)
    exit_line = lane_line(station.loop, 0, station.departure + 12.0, station.loop.length - 8.0)
    guide = [marks.chevron(f"Arrow{i:02d}", p, dd) for i, (p, dd) in enumerate(marks.chevrons_along(exit_line, 20.0))]
    paths = emit.obj("Paths", children=[emit.obj("ExitGuide", active=False, children=guide)])
    fields = {"Station": _ref(base), "id": station.id, "stationName": station.station_name,
              "startPoint": _ref(f"{base}/BusStart"), "Paths": [_ref(f"{base}/Paths/ExitGuide")],
              "Passegers": [_ref(f"{base}/Passengers/Passenger{i:02d}") for i in range(len(walkers))],
              "StartPoint": _ref(f"{base}/DepartureMarker"), "DestinationPoint": _ref(f"{base}/ArrivalBay")}
    children = [emit.obj("BusStart", position=(start[0], 0, start[1]), rotation=(0, g.yaw_bus(d), 0)), paths,
                emit.obj("Passengers", children=walkers), departure_marker, _arrival_bay(station)]
    children += _buildings(station, kit, ground)
    return emit.obj(station.name, components=[emit.component("StationsData", **fields)], children=children)


def _instructions(spec, network, stations):
    """PathInstructions/Instruction<nn>: arrows along every route a shared index serves, and a sign
    at each of those routes' departure naming the destination."""
    routes = spec.get("instructions")
    if not isinstance(routes, list):
        raise LevelError("routes: 'instructions' lists, per index, the route keys it serves")
    spacing = float(spec.get("spacing", 25.0))
    by_key = {}
    for a in stations:
        for b in stations:
            if a is not b:
                by_key[a.name + b.name] = (a, b)
    out = []
    for i, keys in enumerate(routes):
        taken, children, signs = [], [], []
        for key in keys:
            if key not in by_key:
                raise LevelError(f"routes: instruction {i}: '{key}' is not a pair of station names")
            a, b = by_key[key]
            points = network.route(a.name, b.name)
            for p, d in marks.chevrons_along(points, spacing, 14.0, taken):
                children.append(marks.chevron(f"Arrow{len(children):03d}", p, d))
            # A gantry over the loop ahead of the departure bay, facing the bus leaving it.
            q, qd = a.loop.pose(a.departure + 34.0, 0.0)
            signs.append(careersign.sign(f"SignTo{b.name}", f"TO {b.station_name.upper()}", q, g.scale(qd, -1),
                                         height=0.8, base=5.4, posts=a.loop.half + KERB + 0.6))
        out.append(emit.obj(f"Instruction{i:02d}", active=False, children=signs + children))
    return emit.obj("PathInstructions", children=out)


def _routes(network, stations):
    # Each route's points are road points a stuck bus is put back on (CreateLine takes its children).
    out = []
    for a in stations:
        for b in stations:
            if a is b:
                continue
            points = network.route(a.name, b.name)
            out.append(emit.obj(f"{a.name}-{b.name}", components=[emit.component("CreateLine")],
                                children=[emit.obj(f"P{i:03d}", position=(p[0], 0, p[1]))
                                          for i, p in enumerate(points)]))
    return emit.obj("DrivingRoutes", children=out)


def _buses(spec, stations):
    first = stations[0]
    p, d = first.lane_pose(first.departure)
    out = []
    for bus in spec.get("buses", []):
        # A catalogue bus (its own prefab, dressed by the garage) or the city bus in a paint.
        overrides = {".": {"VehicleController": {"engineRunning": False}}}
        if "paint" in bus:
            paint = {"name": "Paint", "color": list(bus["paint"]) + [1] * (4 - len(bus["paint"])),
                     "floats": emit.SHINY_PAINT}
            overrides["Model/Body"] = {"MeshRenderer": {"materials": [paint]}}
        out.append({"prefab": bus.get("prefab", "PlayerBus"), **emit.obj(bus["name"], position=(p[0], 0.05, p[1]),
                                                                         rotation=(0, g.yaw_bus(d), 0), tag="Player",
                                                                         active=False),
                    "overrides": overrides})
    # The cabin view from the driver's seat, on the bus's left across the aisle from the doors.
    camera = emit.obj("DrivingCamera", tag="MainCamera", position=(p[0], 5, p[1]),
                      components=[emit.component("Camera", farClipPlane=700, fieldOfView=60),
                                  emit.component("VehicleCamera", cabinEye=[-0.75, 2.1, 4.7])])
    return [emit.obj("Buses", children=out), camera]


def _traffic(spec, kit, roads, ground, seed):
    cars = []
    for i, parked in enumerate(spec.get("parked", [])):
        entry = {"name": f"Parked{i}", "road": parked["road"], "count": parked.get("count", 3), "parked": True,
                 "lanes": parked.get("lanes", [0]), "gap": 2.0, "items": ["Hatchback", "Sedan"],
                 "paints": [[0.85, 0.12, 0.10], [0.12, 0.35, 0.80], [0.95, 0.95, 0.95], [0.15, 0.15, 0.17]]}
        for spot in placing.traffic(entry, kit, roads, ground, seed):
            spot.name = f"Car{len(cars):02d}"
            cars.append(emit.spot_object(spot, kit))
    return emit.obj("TrafficHolder", children=cars)


def build(desc, kit, roads, ground, seed):
    """The career region's objects, or none when the description has no stations."""
    if "stations" not in desc:
        if "routes" in desc:
            raise LevelError("routes: needs 'stations'")
        return []
    spec, highway, stations = _stations(desc, roads)
    network = Network(highway, stations)
    objects = [emit.obj("Stations", children=[_station_object(s, kit, ground, seed) for s in stations])]
    objects.append(_instructions(desc.get("routes", {}), network, stations))
    objects.append(_routes(network, stations))
    objects += [guide.navigation(), guide.guidance(), guide.directions(network, stations)]
    objects += _buses(spec, stations)
    objects.append(_traffic(spec, kit, roads, ground, seed))
    return objects


def finish(desc, objects, roads):
    """After the scatter: the stations' scenery goes into sections switched on near each station."""
    if "stations" not in desc:
        return
    guide.sections(objects, _stations(desc, roads)[2])
