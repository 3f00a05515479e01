"""The mission levels of the gameplay scene: one `Missions/<name>` object per mission, switched off
until that mission is played. It carries the mission's record (StationsData: title, start pose,
passengers, start marker, destination), its level settings (LevelStartingScript: fuel, dirt,
objective) and whatever the mission needs on the road (`objects`, under `Site`, switched on with the
mission's Paths). The career never sees any of it.

    "missions": {"list": [{"name": "FuelRun", "title": "FUEL RUN", "objective": "...",
                           "start": {"road": "Highway", "at": 800, "lane": 0}, "fuel": 7,
                           "destination": {"road": "Highway", "at": 1500, "lane": 0},
                           "route": [{"road": "Highway", "from": 800, "to": 1500, "lane": 0}]}]}

A pose is {"road", "at", "lane"} (or "lateral": metres left of the centre line), {"ref": PATH} for
an object of the scene (the start only), or {"route": PATH, "back": METRES}: on a driving route of
the scene, that far before its end. `route` (legs along roads, joined) becomes `Route/P000...`,
the way a computer driver takes through the mission. `passengers`: {"station": NAME, "count": N},
the station's waiting passengers; "seated": true starts with them in their seats. A destination with
"drop": true lets the passengers off there. `site`: {"file": FILE (relative to the description),
"at": [x, z]}, the objects the mission meets on the road; "crane": the site's crane, by its path in
the site."""

import json

import emit
import geometry as g
from careerroutes import resample
from kit import LevelError, read_json

KEYS = ("missions",)
ROOT = "Missions"
# The zone that ends a mission: across the lanes of one way, long enough that a bus at speed
# cannot skip it between two physics steps.
END_ZONE = [7.5, 3.0, 8.0]


def _ref(path):
    return {"ref": path}


def _road(roads, name, where):
    found = [r for r in roads if r.name == name]
    if not found:
        raise LevelError(f"{where}: no road named '{name}'")
    return found[0]


def _lateral(road, spec, where):
    if "lateral" in spec:
        return float(spec["lateral"])
    lane = spec.get("lane", 0)
    if not isinstance(lane, int) or not 0 <= lane < road.lanes:
        raise LevelError(f"{where}: 'lane' is 0 to {road.lanes - 1} on road '{road.name}'")
    return road.lane_offset(lane)


def _find(objects, path):
    """The object at `path` among the scene's root objects, or None."""
    parts = path.split("/")
    level = objects
    found = None
    for part in parts:
        found = next((o for o in level if o.get("name") == part), None)
        if found is None:
            return None
        level = found.get("children", [])
    return found


def _pose(spec, roads, objects, where):
    """(point, direction) of a road or route pose; the direction is the way the bus faces."""
    if not isinstance(spec, dict):
        raise LevelError(f"{where}: a pose is an object")
    if "route" in spec:
        route = _find(objects, spec["route"])
        points = [(c["position"][0], c["position"][2]) for c in (route or {}).get("children", []) if "position" in c]
        if len(points) < 2:
            raise LevelError(f"{where}: no driving route '{spec['route']}' of two points or more")
        back = float(spec.get("back", 0))
        total = g.polyline_length(points)
        if not 0 <= back < total:
            raise LevelError(f"{where}: 'back' is 0 up to the route's {total:.0f} m")
        return g.point_at(points, total - back)
    road = _road(roads, spec.get("road"), where)
    at = float(spec.get("at", -1))
    if not 0 <= at <= road.length:
        raise LevelError(f"{where}: 'at' is metres along road '{road.name}' (0 to {road.length:.0f})")
    p, d = road.pose(at, _lateral(road, spec, where))
    if spec.get("facing", "along") == "against":
        d = g.scale(d, -1)
    return p, d


def _bus_yaw(d):
    """Yaw that turns a bus (forward +z) to drive along `d`."""
    return g.yaw_facing(g.scale(d, -1))


def _route(legs, roads, where):
    points = []
    for i, leg in enumerate(legs):
        at = f"{where}: route leg {i}"
        road = _road(roads, leg.get("road"), at)
        a, b = float(leg.get("from", 0)), float(leg.get("to", road.length))
        lateral = _lateral(road, leg, at)
        if not (0 <= a <= road.length and 0 <= b <= road.length):
            raise LevelError(f"{at}: 'from' and 'to' are metres along road '{road.name}'")
        line = g.offset_polyline(g.cut(road.points, min(a, b), max(a, b)), lateral)
        points += line if a <= b else list(reversed(line))
    if len(points) < 2:
        raise LevelError(f"{where}: 'route' needs a leg")
    return emit.obj("Route", children=[emit.obj(f"P{i:03d}", position=emit.vec(p[0], 0, p[1]))
                                       for i, p in enumerate(resample(points))])


def _destination(spec, path, roads, objects, where):
    p, d = _pose(spec, roads, objects, where)
    drop = bool(spec.get("drop", False))
    trigger = {"LevelCompleteTrigger": _ref(f"{path}/Destination/Marker"), "DropPassengers": drop}
    marker = emit.obj("Marker", position=(0, 0.05, 0), scale=(3.2, 0.25, 3.2),
                      components=[emit.component("MeshRenderer", mesh="Cone", materials=[
                          {"name": "MissionEndMarker", "shader": "Unlit", "color": [0.16, 0.86, 0.36, 1]}])])
    return emit.obj("Destination", position=(p[0], 0, p[1]), rotation=(0, g.yaw_facing(d), 0), active=False,
                    # The panel first: the end-of-route trigger switches its object off as it fires.
                    components=[emit.component("BoxCollider", isTrigger=True, center=[0, 1.5, 0], size=END_ZONE),
                                emit.component("ActiveScene", scene=_ref("Canvas/MissionComplete")),
                                emit.component("LeveCompleteTrigger", **trigger)],
                    children=[marker])


def _site(spec, path, folder, where):
    """The mission's things on the road: the objects of a site file (refs written from the scene's
    root, `Missions/<name>/Site/...`), moved to `at`. Switched off until the mission plays."""
    if spec is None:
        return emit.obj("Site", active=False)
    if not isinstance(spec, dict) or not isinstance(spec.get("file"), str):
        raise LevelError(f"{where}: 'site' is {{\"file\": FILE, \"at\": [x, z]}}")
    part = read_json(folder, spec["file"], f"{where}: site ")
    site = part.get("objects") if isinstance(part, dict) else None
    if not isinstance(site, list) or not all(isinstance(o, dict) and "name" in o for o in site):
        raise LevelError(f"{where}: site {spec['file']}: 'objects' is a list of scene objects")
    text = json.dumps(site)
    if '"ref": "Missions/' in text and f'"ref": "{path}/Site/' not in text:
        raise LevelError(f"{where}: site {spec['file']}: its refs name another mission's site")
    x, z = spec.get("at", [0, 0])
    return emit.obj("Site", position=(float(x), 0, float(z)), active=False, children=site)


def _mission(index, spec, roads, objects, folder):
    if not isinstance(spec, dict) or not isinstance(spec.get("name"), str) or "/" in spec["name"]:
        raise LevelError(f"missions: mission {index} needs a name without '/'")
    where = f"mission '{spec['name']}'"
    unknown = set(spec) - {"name", "title", "objective", "reward", "start", "fuel", "dirt", "seated", "passengers",
                           "destination", "route", "site", "crane"}
    if unknown:
        raise LevelError(f"{where}: unknown key '{sorted(unknown)[0]}'")
    if not isinstance(spec.get("title"), str) or not isinstance(spec.get("objective"), str):
        raise LevelError(f"{where}: needs a 'title' and an 'objective'")
    reward = spec.get("reward", 0)
    if not isinstance(reward, int) or isinstance(reward, bool) or reward < 0:
        raise LevelError(f"{where}: 'reward' is a whole number of coins, 0 or more")
    path = f"{ROOT}/{spec['name']}"
    children = []
    start = spec.get("start")
    if isinstance(start, dict) and "ref" in start:
        found = _find(objects, start["ref"])
        if found is None:
            raise LevelError(f"{where}: no start object '{start['ref']}'")
        start_ref, start_at = start["ref"], found.get("position", [0, 0, 0])
    else:
        p, d = _pose(start, roads, objects, f"{where}: start")
        children.append(emit.obj("Start", position=(p[0], 0, p[1]), rotation=(0, _bus_yaw(d), 0)))
        start_ref, start_at = f"{path}/Start", emit.vec(p[0], 0, p[1])
    riders = []
    if "passengers" in spec:
        station, count = spec["passengers"].get("station"), spec["passengers"].get("count", 0)
        riders = [f"Stations/{station}/Passengers/Passenger{i:02d}" for i in range(count)]
        missing = [r for r in riders if _find(objects, r) is None]
        if missing:
            raise LevelError(f"{where}: no passenger '{missing[0]}'")
    # The start marker stands where the bus starts (the station's own markers stand at its bays).
    children.append(emit.obj("StartMarker", position=start_at, active=False, children=[emit.obj(
        "Ring", scale=(2.6, 0.2, 2.6), components=[emit.component("MeshRenderer", mesh="Cone", materials=[
            {"name": "MissionStartMarker", "shader": "Unlit", "color": [0.98, 0.75, 0.18, 1]}])])]))
    if "destination" not in spec:
        raise LevelError(f"{where}: needs a 'destination'")
    children.append(_destination(spec["destination"], path, roads, objects, f"{where}: destination"))
    if "route" in spec:
        children.append(_route(spec["route"], roads, where))
    children.append(_site(spec.get("site"), path, folder, where))
    record = emit.component(
        "StationsData", Station=_ref(path), id=index, stationName=spec["name"], startPoint=_ref(start_ref),
        Paths=[_ref(f"{path}/Site")], Passegers=[_ref(r) for r in riders], StartPoint=_ref(f"{path}/StartMarker"),
        DestinationPoint=_ref(f"{path}/Destination"), t=spec["title"], reward=reward)
    settings = emit.component(
        "LevelStartingScript", LevelStartPoint=_ref(start_ref), VehicleCamera=_ref("DrivingCamera"),
        LevelObjective=spec["objective"], fuelAmount=float(spec.get("fuel", 100)), haveDirt=bool(spec.get("dirt")),
        haveSittingPassenger=bool(spec.get("seated")))
    if "crane" in spec:  # the level's crane, handed to the controller
        settings["fields"].update(haveCrane=True, Crane=_ref(f"{path}/Site/{spec['crane']}"))
    # The title on the driving screen belongs to the mission being played.
    title = emit.component("Object_Events", On_Enable=[
        {"target": "Canvas/MissionTitle", "component": "GameObject", "operation": "SetActive", "args": [True]}])
    return emit.obj(spec["name"], active=False, components=[record, settings, title], children=children)


def build(desc, roads, objects, folder="."):
    """The `Missions` root, or nothing when the description has no missions. `objects` are the
    scene's objects made so far (the stations and their routes), which poses may name."""
    if "missions" not in desc:
        return []
    spec = desc["missions"]
    if not isinstance(spec, dict) or not isinstance(spec.get("list"), list) or not spec["list"]:
        raise LevelError("missions: needs a 'list' of missions")
    names = [m.get("name") for m in spec["list"] if isinstance(m, dict)]
    if len(set(names)) != len(names):
        raise LevelError("missions: a mission name is used twice")
    return [emit.obj(ROOT, children=[_mission(i, m, roads, objects, folder) for i, m in enumerate(spec["list"])])]

