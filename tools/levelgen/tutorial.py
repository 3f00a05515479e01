"""The guided tutorial's road side, from the description's `tutorial` key: the volumes that move
the tutorial on as the bus drives through them, and, for a practice level of its own, the routes
the computer drives and the guide line the minimap shows. With the key and the tutorial's ui file
(content/levels/ui/TutorialUi.json) any level carries the tutorial.

    "tutorial": {"parent": "TutorialSteps",
                 "steps": [{"road": "Country", "at": 40, "step": true}, ...],
                 "routes": [{"name": "Start-Station", "road": "Country", "from": 20, "to": 600}],
                 "guide": {"name": "TutorialGuide", "road": "Country", "from": 400, "to": 600}}

`"under": PATH` puts `<parent>` under an object the level makes (a level object of a shared scene,
so the volumes are there only while that level plays).

A step volume stands across the lanes of the travel direction (`direction`: along, the default,
or against), `length` metres deep (default 4). Its objects are `<parent>/<name>` (default
`Step<i>`), routes `DrivingRoutes/<name>/P000...` on the right-hand lane centre, at most `spacing`
metres apart (default 8), and the guide a LineRenderer over the same lane. A fault names the entry
and exits 1."""

import math

import emit
import geometry as g
from kit import LevelError

KEYS = ("tutorial",)
ZONE_HEIGHT = 4.0
GUIDE_COLOR = [0.16, 0.78, 0.36, 1]


def _number(value, where, what):
    if isinstance(value, bool) or not isinstance(value, (int, float)) or not math.isfinite(value):
        raise LevelError(f"tutorial: {where}: {what} must be a number")
    return float(value)


def _road(spec, roads, where):
    name = spec.get("road")
    for road in roads:
        if road.name == name:
            return road
    raise LevelError(f"tutorial: {where}: no road named {name!r}")


def _along(road, s, where, what="'at'"):
    if not 0.0 <= s <= road.length:
        raise LevelError(f"tutorial: {where}: {what} {s:g} is off road '{road.name}' (0 to {road.length:.0f} m)")
    return s


def _name(spec, default, where):
    name = spec.get("name", default)
    if not isinstance(name, str) or not name or "/" in name:
        raise LevelError(f"tutorial: {where}: a name without '/' is needed")
    return name


def _lane_line(road, start, end, spacing):
    """Points on the right-hand lane's centre from `start` to `end` metres (either way along)."""
    forward = end >= start
    lateral = -road.width / 4 if not road.one_way else 0.0
    if not forward:
        lateral = -lateral
    count = max(1, math.ceil(abs(end - start) / spacing))
    out = []
    for i in range(count + 1):
        s = start + (end - start) * i / count
        p, _ = road.pose(s, lateral)
        out.append(p)
    return out


def _step(i, spec, roads):
    where = f"step {i}"
    if not isinstance(spec, dict):
        raise LevelError(f"tutorial: {where}: must be an object")
    unknown = set(spec) - {"name", "road", "at", "step", "direction", "length"}
    if unknown:
        raise LevelError(f"tutorial: {where}: unknown key '{sorted(unknown)[0]}'")
    road = _road(spec, roads, where)
    s = _along(road, _number(spec.get("at"), where, "'at'"), where)
    direction = spec.get("direction", "along")
    if direction not in ("along", "against"):
        raise LevelError(f"tutorial: {where}: 'direction' is along or against")
    depth = _number(spec.get("length", 4.0), where, "'length'")
    step = spec.get("step", False)
    if not isinstance(step, bool):
        raise LevelError(f"tutorial: {where}: 'step' is true or false")
    sign = 1.0 if direction == "along" else -1.0
    lateral = 0.0 if road.one_way else -sign * road.width / 4
    width = road.width if road.one_way else road.width / 2
    p, d = road.pose(s, lateral)
    d = d if sign > 0 else g.scale(d, -1)
    box = emit.component("BoxCollider", isTrigger=True, center=[0, ZONE_HEIGHT / 2, 0],
                         size=emit.vec(width + 1.0, ZONE_HEIGHT, depth))
    return emit.obj(_name(spec, f"Step{i}", where), position=(p[0], 0, p[1]), rotation=(0, g.yaw_facing(d), 0),
                    components=[box, emit.component("TutorialStep", step=step)])


def _route(i, spec, roads):
    where = f"route {i}"
    if not isinstance(spec, dict):
        raise LevelError(f"tutorial: {where}: must be an object")
    road = _road(spec, roads, where)
    start = _along(road, _number(spec.get("from"), where, "'from'"), where, "'from'")
    end = _along(road, _number(spec.get("to"), where, "'to'"), where, "'to'")
    spacing = _number(spec.get("spacing", 8.0), where, "'spacing'")
    if spacing <= 0:
        raise LevelError(f"tutorial: {where}: 'spacing' must be above 0")
    points = _lane_line(road, start, end, spacing)
    children = [emit.obj(f"P{k:03d}", position=(p[0], 0.05, p[1])) for k, p in enumerate(points)]
    return emit.obj(_name(spec, f"Route{i}", where), children=children)


def _guide(spec, roads):
    where = "guide"
    if not isinstance(spec, dict):
        raise LevelError(f"tutorial: {where}: must be an object")
    road = _road(spec, roads, where)
    start = _along(road, _number(spec.get("from"), where, "'from'"), where, "'from'")
    end = _along(road, _number(spec.get("to"), where, "'to'"), where, "'to'")
    points = [emit.vec(p[0], 0.12, p[1]) for p in _lane_line(road, start, end, 6.0)]
    line = emit.component("LineRenderer", positions=points, startWidth=0.6, endWidth=0.6,
                          startColor=GUIDE_COLOR, endColor=GUIDE_COLOR, useWorldSpace=True)
    return emit.obj(_name(spec, "TutorialGuide", where), components=[line])


def build(desc, roads):
    spec = desc.get("tutorial")
    if spec is None:
        return []
    if not isinstance(spec, dict):
        raise LevelError("tutorial: must be an object with 'parent' and 'steps'")
    unknown = set(spec) - {"parent", "under", "steps", "routes", "guide"}
    if unknown:
        raise LevelError(f"tutorial: unknown key '{sorted(unknown)[0]}'")
    parent = _name({"name": spec.get("parent", "TutorialSteps")}, "", "'parent'")
    steps = spec.get("steps", [])
    if not isinstance(steps, list) or not steps:
        raise LevelError("tutorial: 'steps' must be a list of at least one volume")
    volumes = [_step(i, s, roads) for i, s in enumerate(steps)]
    names = [v["name"] for v in volumes]
    if len(set(names)) != len(names):
        raise LevelError(f"tutorial: a step name is used twice: {sorted(n for n in names if names.count(n) > 1)[0]}")
    objects = [emit.obj(parent, children=volumes)]
    routes = spec.get("routes", [])
    if not isinstance(routes, list):
        raise LevelError("tutorial: 'routes' must be a list")
    if routes:
        objects.append(emit.obj("DrivingRoutes", children=[_route(i, r, roads) for i, r in enumerate(routes)]))
    if "guide" in spec:
        objects.append(_guide(spec["guide"], roads))
    return objects


def nest(desc, objects):
    """Moves the volumes under the object named by the key's `under`, once the level has made it."""
    spec = desc.get("tutorial")
    if not isinstance(spec, dict) or "under" not in spec:
        return
    under = spec["under"]
    if not isinstance(under, str) or not under:
        raise LevelError("tutorial: 'under' is the path of an object the level makes")
    parent = spec.get("parent", "TutorialSteps")
    root = next(o for o in objects if o.get("name") == parent)
    holder, level = None, objects
    for part in under.split("/"):
        holder = next((o for o in level if o.get("name") == part), None)
        if holder is None:
            raise LevelError(f"tutorial: 'under': no object '{under}' in the level")
        level = holder.setdefault("children", [])
    objects.remove(root)
    holder["children"].append(root)
