"""The race course: a closed circuit of one lap, its grid, start gate, finish line and finish
volume, the waypoints the ranking counts and the racing line the computer drivers follow, the
camera sweep, the player's buses and the three computer buses, and the hazards along the way.

    "race": {"road": {"name", "width", "lanes"}, "corners": [[x, z, radius], ...],
             "grid": metres, "finish": metres, "spacing": metres, "runOff": metres,
             "buses": [...], "racers": [...], "barriers": [...], "cones": [...], "water": [...],
             "jungle": [scatter names]}

The circuit runs through the corners in order and closes on the first, which has no radius (it
lies on a straight); each other corner is rounded into an arc of its radius. `grid` is where the
front row stands and `finish` where the lap ends, both metres from the first corner; the one lap
ends before the grid, so nobody crosses the finish line on the way to the first bend."""

import copy
import json
import math
import os

import emit
import geometry as g
from kit import LevelError
from roads import KERB

KEYS = ("race",)
ROW_GAP = 16.0      # metres between the grid's two rows
ZONE_HEIGHT = 4.0   # metres of the finish volumes
RACER_PARTS = ("Wheels", "Model")  # what a computer bus keeps of a player's bus
RACER_COMPONENTS = ("BoxCollider", "Rigidbody", "VehicleController")


def _yaw_forward(d):
    """Yaw that turns an object whose forward is +z (a bus, the camera rig) to point along `d`."""
    return g.yaw_facing(g.scale(d, -1))


def _yaw_x(v):
    """Yaw that turns an object's +x (a barrier's boom) to point along `v`."""
    return math.degrees(math.atan2(-v[1], v[0]))


def _spec(desc):
    spec = desc.get("race")
    if not isinstance(spec, dict):
        raise LevelError("race: an object")
    return spec


def circuit_points(corners):
    """The closed centre line through `corners` ([x, z, radius]; the first without a radius)."""
    if not isinstance(corners, list) or len(corners) < 3:
        raise LevelError("race: 'corners' lists at least three [x, z, radius] corners")
    pts = []
    for i, c in enumerate(corners):
        if not isinstance(c, list) or len(c) != 3 or not all(isinstance(v, (int, float)) for v in c):
            raise LevelError(f"race: corner {i} must be [x, z, radius]")
        pts.append(((float(c[0]), float(c[1])), float(c[2])))
    if pts[0][1] != 0:
        raise LevelError("race: the first corner lies on a straight: its radius is 0")
    out = [pts[0][0]]
    n = len(pts)
    for i in range(1, n + 1):
        (c, r) = pts[i % n]
        if i == n:
            out.append(c)
            break
        p, q = pts[i - 1][0], pts[(i + 1) % n][0]
        d1, d2 = g.normalize(g.sub(c, p)), g.normalize(g.sub(q, c))
        turn = math.acos(max(-1.0, min(1.0, g.dot(d1, d2))))
        if r <= 0 or turn < 1e-3:
            out.append(c)
            continue
        t = r * math.tan(turn / 2)
        if t > 0.5 * min(g.length(g.sub(c, p)), g.length(g.sub(q, c))):
            raise LevelError(f"race: corner {i} is too tight for its radius {r:g} m")
        a, b = g.sub(c, g.scale(d1, t)), g.add(c, g.scale(d2, t))
        side = 1.0 if d1[0] * d2[1] - d1[1] * d2[0] > 0 else -1.0
        centre = g.add(a, g.scale(g.left_of(d1), side * r))
        a0 = math.atan2(a[1] - centre[1], a[0] - centre[0])
        a1 = math.atan2(b[1] - centre[1], b[0] - centre[0])
        sweep = (a1 - a0 + math.pi) % (2 * math.pi) - math.pi
        steps = max(2, int(math.ceil(abs(sweep) * r / 6.0)))
        for k in range(steps + 1):
            ang = a0 + sweep * k / steps
            out.append((centre[0] + r * math.cos(ang), centre[1] + r * math.sin(ang)))
    return [(round(x, 2), round(z, 2)) for x, z in g.clean(out)]


def expand(desc):
    """The description with the circuit added to its roads."""
    if "race" not in desc:
        return desc
    spec = _spec(desc)
    road = dict(spec.get("road", {}))
    road.setdefault("name", "Circuit")
    road["points"] = [list(p) for p in circuit_points(spec.get("corners"))]
    road["oneWay"] = True
    out = dict(desc)
    out["roads"] = list(desc.get("roads", [])) + [road]
    return out


class Course:
    def __init__(self, desc, roads):
        spec = _spec(desc)
        name = spec.get("road", {}).get("name", "Circuit")
        self.road = next(r for r in roads if r.name == name)
        self.length = self.road.length
        self.grid = float(spec.get("grid", 110))
        self.finish = float(spec.get("finish", 50))
        self.spacing = float(spec.get("spacing", 20))
        self.run_off = float(spec.get("runOff", 300))
        if not 0 < self.finish < self.grid - ROW_GAP - 20 < self.length:
            raise LevelError("race: the finish lies before the grid's back row, both on the first straight")

    def pose(self, s, lateral=0.0):
        return self.road.pose(s % self.length, lateral)

    def lap_points(self, start, end, step):
        """Centre-line points from `start` to `end` metres (past the lap's end it wraps)."""
        out, s = [], start
        while s < end - 1e-6:
            out.append(self.pose(s)[0])
            s += step
        out.append(self.pose(end)[0])
        return out


def _points_object(name, prefix, points, y=0.0):
    return emit.obj(name, children=[emit.obj(f"{prefix}{i:03d}", position=(p[0], y, p[1]))
                                    for i, p in enumerate(points)])


def _volume(name, course, s, depth, tag=None, components=None):
    p, d = course.pose(s)
    box = emit.component("BoxCollider", isTrigger=True, center=[0, ZONE_HEIGHT / 2, 0],
                         size=emit.vec(course.road.width + 2 * KERB, ZONE_HEIGHT, depth))
    extra = {"tag": tag} if tag else {}
    return emit.obj(name, position=(p[0], 0, p[1]), rotation=(0, _yaw_forward(d), 0),
                    components=[box] + (components or []), **extra)


def _checkers(course, s):
    """The finish line painted across the road: two rows of black and white squares."""
    p, d = course.pose(s)
    left = g.left_of(d)
    half = course.road.half
    squares, size = [], 1.0
    count = int(2 * half / size)
    for row in range(2):
        for k in range(count):
            colour = [0.05, 0.05, 0.05, 1] if (k + row) % 2 else [0.97, 0.97, 0.97, 1]
            centre = g.add(p, g.add(g.scale(left, -half + size * (k + 0.5)), g.scale(d, size * (row - 0.5))))
            a, b = g.sub(centre, g.scale(d, size / 2)), g.add(centre, g.scale(d, size / 2))
            squares.append(emit.band(f"Square{row}{k:02d}", [a, b], size, y=0.012, color=colour, collider=False))
    return emit.obj("Checkers", children=squares)


def _course(course):
    line_end = course.length + course.finish
    waypoints = course.lap_points(course.grid + course.spacing, line_end, course.spacing)
    racing = course.lap_points(course.grid + course.spacing, line_end + course.run_off, course.spacing)
    finish = _volume("FinishLine", course, course.finish, 3.0, tag="RaceFinish")
    finish["children"] = [_checkers(course, course.finish)]
    # Just past the line, so the table has the player's row before the congratulations show.
    end = _volume("RaceEnd", course, course.finish + 8.0, 4.0, components=[emit.component("RaceEnd")])
    return emit.obj("Course", children=[_points_object("Waypoints", "W", waypoints),
                                        _points_object("RacingLine", "P", racing), finish, end]), len(waypoints)


def _slot(course, row, side):
    """A grid box: row 0 at the grid line, `side` -1 the right half, +1 the left half."""
    return course.pose(course.grid - row * ROW_GAP, side * course.road.width / 4)


def _grid(course):
    p, d = _slot(course, 0, -1)
    boxes = []
    for row in range(2):
        for side in (-1, 1):
            q, e = _slot(course, row, side)
            front = g.add(q, g.scale(e, 7.0))
            boxes.append(emit.band(f"Box{row}{'R' if side < 0 else 'L'}", [g.sub(front, g.scale(e, 0.3)), front],
                                   course.road.width / 2 - 1.0, y=0.011, color=[0.95, 0.95, 0.95, 1], collider=False))
    start = emit.obj("StartPoint", position=(p[0], 0.05, p[1]), rotation=(0, _yaw_forward(d), 0))
    return emit.obj("Grid", children=[start] + boxes)


def _model(name, model, p, yaw, y=0.0, paint=None):
    out = {"prefab": emit.prefab_name(model), **emit.obj(name, position=(p[0], y, p[1]), rotation=(0, yaw, 0))}
    if paint is not None:
        out["overrides"] = {"Base": {"MeshRenderer": {"materials": [{"name": "Paint", "color": paint}]}}}
    return out


def _mesh(name, mesh, p, y=0.0, yaw=0.0, scale=None, color=None, shader=None):
    fields = {"mesh": mesh}
    if color is not None:
        material = {"name": name, "color": color}
        if shader:
            material["shader"] = shader
        fields["materials"] = [material]
    return emit.obj(name, position=(p[0], y, p[1]), rotation=(0, yaw, 0), scale=scale,
                    components=[emit.component("MeshRenderer", **fields)])


def _start_gate(course):
    """Two booms across the road ahead of the front row under a gantry of lamps: red, red, red
    with the numbers, green and the booms up with GO."""
    s = course.grid + 9.0
    p, d = course.pose(s)
    left = g.left_of(d)
    edge = course.road.half + KERB + 0.4
    parts = []
    for name, side, along in (("BoomRight", -1, 0.0), ("BoomLeft", 1, 0.5)):
        base = g.add(p, g.add(g.scale(left, side * edge), g.scale(d, along)))
        parts.append(_model(name, "CrossingBarrier", base, _yaw_x(g.scale(left, -side))))
    gantry = _mesh("Gantry", "TollCanopy", p, yaw=g.yaw_facing(d), color=[0.2, 0.22, 0.26, 1])
    lamps = []
    for i, k in enumerate((-1.5, 0.0, 1.5)):
        q = g.add(p, g.add(g.scale(left, k), g.scale(d, -4.6)))
        lamp = _mesh(f"Red{i + 1}", "GlareRed", q, y=5.2, yaw=g.yaw_facing(g.scale(d, -1)), scale=[2.2, 2.2, 2.2],
                     color=[1, 0.1, 0.05, 1], shader="Unlit")
        lamp["active"] = False
        lamps.append(lamp)
    green = _mesh("Green", "GlareGreen", g.add(p, g.scale(d, -4.6)), y=4.1, yaw=g.yaw_facing(g.scale(d, -1)),
                  scale=[4.0, 1.6, 1.6], color=[0.1, 1, 0.2, 1], shader="Unlit")
    green["active"] = False
    lamps.append(green)
    animator = dict(emit.component("Animator", controller="RaceStartGate"), enabled=False)
    return emit.obj("StartGate", components=[animator], children=parts + [gantry, emit.obj("Lights", children=lamps)])


def _camera_sweep(course):
    """The sweep's rig over the middle of the grid: the race start animation turns it and brings
    its camera down behind the buses (its first pose is the animation's first)."""
    p, d = course.pose(course.grid - ROW_GAP / 2)
    camera = emit.obj("Camera", tag="MainCamera", position=(0, 16, -46), rotation=(18, 0, 0), components=[
        emit.component("Camera", fieldOfView=55, farClipPlane=900, depth=1)])
    rig = emit.obj("Rig", rotation=(0, 170, 0), components=[
        dict(emit.component("Animator", controller="RaceCameraSweep"), enabled=False)], children=[camera])
    return emit.obj("CameraSweep", position=(p[0], 0, p[1]), rotation=(0, _yaw_forward(d), 0), children=[rig])


def _buses(spec, course):
    p, d = _slot(course, 0, -1)
    out = []
    for bus in spec.get("buses", []):
        out.append({"prefab": bus.get("prefab", "PlayerBus"),
                    **emit.obj(bus["name"], position=(p[0], 0.05, p[1]), rotation=(0, _yaw_forward(d), 0),
                               tag="Player", active=False),
                    "overrides": {".": {"VehicleController": {"engineRunning": False}}}})
    return emit.obj("Buses", children=out)


def _rebase(value, base):
    """The prefab's own references (paths below its root) as scene paths below `base`."""
    if isinstance(value, dict):
        if set(value) == {"ref"} and isinstance(value["ref"], str):
            return {"ref": base if value["ref"] == "." else f"{base}/{value['ref']}"}
        return {k: _rebase(v, base) for k, v in value.items()}
    if isinstance(value, list):
        return [_rebase(v, base) for v in value]
    return value


def _strip_rims(node):
    node = copy.deepcopy(node)
    for wheel in node.get("children", []):
        wheel["children"] = [c for c in wheel.get("children", []) if not c.get("name", "").startswith("Rim")]
    return node


def _racer(entry, index, course, prefabs):
    """A computer bus: the player's bus of that model as the vehicle (the same body, engine, tyres
    and top speed), without the cabin, with its own paint, a computer driver on the racing line
    and its name tag."""
    where = f"race: racer {index}"
    model = entry.get("model")
    path = os.path.join(prefabs, f"PlayerBus{model}.json")
    try:
        with open(path, encoding="utf-8") as f:
            root = json.load(f)["root"]
    except (OSError, ValueError, KeyError):
        raise LevelError(f"{where}: no player's bus prefab {path} for model '{model}'")
    name = f"Racer{index}"
    base = f"Racers/{name}"
    components = [_rebase(c, base) for c in root["components"] if c["type"] in RACER_COMPONENTS]
    for c in components:
        if c["type"] == "VehicleController":
            c["fields"]["engineRunning"] = True
    children = []
    for child in root.get("children", []):
        if child.get("name") not in RACER_PARTS:
            continue
        child = _strip_rims(child) if child["name"] == "Wheels" else copy.deepcopy(child)
        if child["name"] == "Model":
            for part in child.get("children", []):
                if part.get("name") == "Body":
                    part["components"][0]["fields"]["materials"] = [
                        {"name": f"{name}Paint", "color": list(entry["paint"]) + [1], "floats": emit.SHINY_PAINT}]
        children.append(_rebase(child, base))
    row, side = (0, 1) if index == 0 else (1, -1) if index == 1 else (1, 1)
    p, d = _slot(course, row, side)
    driver = {k: entry[k] for k in ("targetSpeed", "lateralGrip", "minimumBendSpeed", "laneOffset", "skill") if k in entry}
    # A racer races: it passes the buses ahead on the straights, takes the bends on its line and
    # backs out of a spin or a wall, within the circuit's own road.
    driver.update(overtake=["Racer", "Player"], roadHalfWidth=course.road.half, raceLine=True, recover=True)
    tag = f"Canvas/NameTags/Tag{index}/Plate"
    components += [
        dict(emit.component("ComputerDriver", waypoints=[emit.vec(q[0], 0, q[1]) for q in course.racing],
                            reachRadius=8.0, frontDistance=6.5, obstacleGap=6.0, yieldTo=["Racer", "Player"],
                            **driver), enabled=True),
        emit.component("AiStats", no=index, rank={"ref": f"{tag}/Rank"}, name={"ref": f"{tag}/Name"},
                       avatar={"ref": f"{tag}/Avatar"}),
    ]
    for c in components:
        if c["type"] == "ComputerDriver":
            c["fields"]["driving"] = False
    return emit.obj(name, tag="Racer", position=(p[0], 0.05, p[1]), rotation=(0, _yaw_forward(d), 0),
                    components=components, children=children)


def _barriers(spec, course):
    """Rows of barriers on the outside of the tight bends ([corner index, metres each way]); each
    piece holds the buses off the grass with its own collider."""
    rows = []
    corners = spec.get("corners", [])
    for i, entry in enumerate(spec.get("barriers", [])):
        corner, span = int(entry[0]), float(entry[1])
        if not 0 < corner < len(corners):
            raise LevelError(f"race: barrier row {i} names no corner")
        # The corner point lies outside its rounded bend: the barriers go on that side.
        _, at, side = g.closest(course.road.points, (corners[corner][0], corners[corner][1]))
        pieces, s, k = [], at - span, 0
        while s < at + span:
            p, d = course.pose(s, side * (course.road.half + KERB + 0.8))
            piece = _model(f"Rail{k:02d}", "Barrier", p, _yaw_x(d), paint=[0.9, 0.15, 0.1, 1])
            piece["components"] = [emit.component("BoxCollider", center=[2.0, 0.5, 0], size=[4.2, 1.0, 0.4])]
            pieces.append(piece)
            s, k = s + 4.0, k + 1
        rows.append(emit.obj(f"Barriers{i}", children=pieces))
    cones = []
    for i, entry in enumerate(spec.get("cones", [])):
        start, end, lateral = float(entry[0]), float(entry[1]), float(entry[2])
        s = start
        while s <= end:
            p, _ = course.pose(s, lateral)
            cones.append(_mesh(f"Cone{len(cones):03d}", "Cone", p, scale=[1.6, 1.6, 1.6]))
            s += 6.0
    water = []
    for i, entry in enumerate(spec.get("water", [])):
        s, depth = float(entry[0]), float(entry[1])
        a, _ = course.pose(s - depth / 2)
        b, _ = course.pose(s + depth / 2)
        water.append(emit.band(f"Splash{i}", [a, b], course.road.width + 2, y=0.02, color=[0.25, 0.5, 0.8, 1],
                               collider=False))
    return [emit.obj("Barriers", children=rows), emit.obj("Cones", children=cones),
            emit.obj("Water", children=water)]


def _hills(spec, seed):
    out = []
    for i, entry in enumerate(spec.get("hills", [])):
        x, z, size = entry
        out.append(_mesh(f"Hill{i:02d}", "ScreeSlope", (x, z), y=-0.5, yaw=(i * 67 + seed) % 360,
                         scale=[size, size * 0.6, size], color=[0.33, 0.55, 0.24, 1]))
    return emit.obj("Hills", children=out)


def build(desc, kit, roads, folder, seed):
    if "race" not in desc:
        return []
    spec = _spec(desc)
    course = Course(desc, roads)
    course_obj, _ = _course(course)
    course.racing = course.lap_points(course.grid + course.spacing, course.length + course.finish + course.run_off,
                                      course.spacing)
    prefabs = os.path.normpath(os.path.join(folder, spec.get("prefabs", "../prefabs")))
    racers = [_racer(r, i, course, prefabs) for i, r in enumerate(spec.get("racers", []))]
    if len(racers) != 3:
        raise LevelError("race: 'racers' lists the three computer buses")
    objects = [course_obj, _grid(course), _start_gate(course), _camera_sweep(course), _buses(spec, course),
               emit.obj("Racers", children=racers), _hills(spec, seed)]
    objects += _barriers(spec, course)
    return objects


def finish(desc, objects):
    """After the screens: the ranking joins the level controller, and the countryside (the
    scatter named in `jungle` and the hills) goes under RaceModeJungle with its environment,
    which the level switches on for the jungle course."""
    if "race" not in desc:
        return
    spec = _spec(desc)
    by_name = {o.get("name"): o for o in objects}
    controller = by_name.get("GameController")
    if controller is None:
        raise LevelError("race: the screens make no GameController for the ranking")
    waypoints = by_name["Course"]["children"][0]["children"]
    controller.setdefault("components", []).append(emit.component(
        "RankingSystem", racers=[{"ref": f"Racers/Racer{i}"} for i in range(3)],
        waypoints=[{"ref": f"Course/Waypoints/{w['name']}"} for w in waypoints], margin=float(spec.get("margin", 8))))
    jungle = [n for n in spec.get("jungle", [])] + ["Hills"]
    moved = [o for o in objects if o.get("name") in jungle]
    for o in moved:
        objects.remove(o)
    environment = emit.component("Environment", preset=0, priority=1)
    objects.append(emit.obj("RaceModeJungle", active=False, components=[environment], children=moved))
