"""The road rules along a level's roads, from the description's `roadrules` list: signalised
junctions, speed-limit stretches with their police checkpoint, toll plazas, railway crossings with
their announcement, accident warnings and traffic thinning zones. Each entry becomes one object
under `RoadRules` in world space, posed from its road; a fault names the entry and exits 1."""

import math

import careersign
import emit
import geometry as g
from kit import LevelError

KEYS = ("roadrules",)
KINDS = ("signal", "speedlimit", "toll", "crossing", "accident", "thinning")
ZONE_HEIGHT = 4.0
SIGNAL_ZONE = 70.0  # metres of approach before a stop line: a bus at highway speed halts inside it
STOP_GAP = 1.0  # metres between a junction's asphalt patch and its stop line
TRACK_HALF = 200.0  # metres of railway either side of the road


def _ref(path):
    return {"ref": path}


def _zone(name, p, d, width, length, components, active=None):
    """A trigger box over the lanes, `length` along the travel direction `d`, centred at `p`."""
    box = emit.component("BoxCollider", isTrigger=True, center=[0, ZONE_HEIGHT / 2, 0],
                         size=emit.vec(width, ZONE_HEIGHT, length))
    extra = {} if active is None else {"active": active}
    return emit.obj(name, position=(p[0], 0, p[1]), rotation=(0, g.yaw_facing(d), 0),
                    components=[box] + components, **extra)


def _mesh(name, mesh, p, yaw=0.0, y=0.0, active=None, materials=None):
    fields = {"mesh": mesh}
    if materials:
        fields["materials"] = materials
    extra = {} if active is None else {"active": active}
    return emit.obj(name, position=(p[0], y, p[1]), rotation=(0, yaw, 0),
                    components=[emit.component("MeshRenderer", **fields)], **extra)


def _parts(kit, model):
    return {part["name"]: part for part in kit.models[model]["parts"]}


def _model(kit, name, model, p, yaw, children_of=None, y=0.0):
    """A kit model written out part by part (so the scene can name its parts: a lamp, a boom)."""
    children = []
    for part in kit.models[model]["parts"]:
        pivot = part["pivot"]
        extra = (children_of or {}).get(part["name"], {})
        comps = [emit.component("MeshRenderer", mesh=part["mesh"])] + extra.get("components", [])
        children.append(emit.obj(part["name"], position=pivot, components=comps, children=extra.get("children"),
                                 **({"active": extra["active"]} if "active" in extra else {})))
    return emit.obj(name, position=(p[0], y, p[1]), rotation=(0, yaw, 0), children=children)


class Approach:
    """Travel along one side of a road at a point: the lanes' centre, their width, the direction."""

    def __init__(self, road, s, forward):
        self.road, self.s, self.forward = road, s, forward
        sign = 1.0 if forward else -1.0
        self.half_width = road.width / 2 if not road.one_way else road.width
        lateral = -road.width / 4 if not road.one_way else 0.0
        self.p, d = road.pose(s, lateral * sign)
        self.d = d if forward else g.scale(d, -1)
        self.sign = sign

    def at(self, ahead, out=0.0):
        """The point `ahead` metres further in the travel direction and `out` metres to the right of
        the lanes' outer edge (negative: into the lanes from it)."""
        road = self.road
        s = self.s + self.sign * ahead
        s = max(0.0, min(road.length, s))
        edge = road.width / 2 + out
        p, _ = road.pose(s, -edge * self.sign)
        return p

    def centre(self, ahead):
        lateral = (-self.road.width / 4 if not self.road.one_way else 0.0) * self.sign
        return self.road.pose(max(0.0, min(self.road.length, self.s + self.sign * ahead)), lateral)[0]


class Builder:
    def __init__(self, kit, roads):
        self.kit = kit
        self.roads = {r.name: r for r in roads}
        self.zones = []  # signal zones, their countdown at start, for the scene's signal clock
        self.counts = []
        self.cycles = []

    def road(self, spec, where):
        road = self.roads.get(spec.get("road"))
        if road is None:
            raise LevelError(f"{where}: 'road' must name one of the roads, not {spec.get('road')!r}")
        return road

    def number(self, spec, key, where, default=None, low=None, high=None):
        value = spec.get(key, default)
        if not isinstance(value, (int, float)) or isinstance(value, bool):
            raise LevelError(f"{where}: '{key}' must be a number")
        if (low is not None and value < low) or (high is not None and value > high):
            raise LevelError(f"{where}: '{key}' must be within {low} and {high}")
        return float(value)

    def directions(self, spec, where):
        value = spec.get("direction", "both")
        if value not in ("along", "against", "both"):
            raise LevelError(f"{where}: 'direction' is along, against or both, not {value!r}")
        return [True, False] if value == "both" else [value == "along"]

    # ---- Signalised junctions ----
    def signal(self, spec, name, where):
        road = self.road(spec, where)
        at = self.number(spec, "at", where, low=0, high=road.length)
        if not road.cuts:
            raise LevelError(f"{where}: road '{road.name}' has no junction")
        a, b = min(road.cuts, key=lambda cut: abs((cut[0] + cut[1]) / 2 - at))
        if abs((a + b) / 2 - at) > 30:
            raise LevelError(f"{where}: no junction of road '{road.name}' within 30 m of {at:g} m")
        centre = road.pose((a + b) / 2, 0.0)[0]
        groups = {"A": [], "B": []}
        if a > SIGNAL_ZONE + 5:
            groups["A"].append(Approach(road, a - STOP_GAP, True))
        if b < road.length - SIGNAL_ZONE - 5 and not road.one_way:
            groups["A"].append(Approach(road, b + STOP_GAP, False))
        cross = self.roads.get(spec.get("cross"))
        if cross is not None:
            best = None
            for c0, c1 in cross.cuts:
                mid = cross.pose((c0 + c1) / 2, 0.0)[0]
                dist = g.length(g.sub(mid, centre))
                if best is None or dist < best[0]:
                    best = (dist, c0, c1)
            if best is None or best[0] > 30:
                raise LevelError(f"{where}: road '{cross.name}' does not cross '{road.name}' here")
            _, c0, c1 = best
            if c0 > 20:
                groups["B"].append(Approach(cross, c0 - STOP_GAP, True))
            if c1 < cross.length - 20 and not cross.one_way:
                groups["B"].append(Approach(cross, c1 + STOP_GAP, False))
        green = self.number(spec, "green", where, 12, 3, 120)
        yellow = self.number(spec, "yellow", where, 3, 1, 10)
        all_red = self.number(spec, "allRed", where, 1.5, 0, 10)
        offset = self.number(spec, "offset", where, 0, 0, 600)
        period = 2 * (green + yellow + all_red)
        base = f"RoadRules/{name}"
        children, cycle = [], {}
        index = 0
        for group, approaches in groups.items():
            for key in ("red", "yellow", "green", "zones", "stopLines"):
                cycle[f"{key}{group}"] = []
            for approach in approaches:
                head = f"Head{index}"
                glare = {"LampRed": "GlareRed", "LampAmber": "GlareAmber", "LampGreen": "GlareGreen"}
                lamps = {part: {"children": [_mesh("Glare", mesh, (0, -0.03), active=False,
                                                   materials=[{"name": "Glow", "shader": "Unlit"}])]}
                         for part, mesh in glare.items()}
                pole = approach.at(0.0, 1.2)
                children.append(_model(self.kit, head, "TrafficLight", pole, g.yaw_facing(g.scale(approach.d, -1)),
                                       lamps))
                lamp = {k: _ref(f"{base}/{head}/{part}") for k, part in
                        (("Red", "LampRed"), ("Yellow", "LampAmber"), ("Green", "LampGreen"))}
                cycle[f"red{group}"].append(lamp["Red"])
                cycle[f"yellow{group}"].append(lamp["Yellow"])
                cycle[f"green{group}"].append(lamp["Green"])
                zone = f"Zone{index}"
                length = SIGNAL_ZONE if group == "A" else 25.0
                children.append(_zone(zone, approach.centre(-length / 2), approach.d, approach.half_width, length,
                                      [emit.component("TrafficLightStatus", **lamp)]))
                cycle[f"zones{group}"].append(_ref(f"{base}/{zone}"))
                line = f"StopLine{index}"
                children.append(emit.obj(line, position=(approach.p[0], 0, approach.p[1]), components=[
                    emit.component("TrafficStopLine", radius=emit.r3(approach.half_width / 2 + 0.5))]))
                cycle[f"stopLines{group}"].append(_ref(f"{base}/{line}"))
                self.zones.append(_ref(f"{base}/{zone}"))
                self.counts.append(emit.r3(self._first_red(offset, group == "A", green, yellow, all_red, period)))
                index += 1
        first = next((h for h in ("Head0",) if index > 0), None)
        holder = {"signals": cycle["zonesA"] + cycle["zonesB"]}
        if first:
            holder.update(red=_ref(f"{base}/{first}/LampRed"), yellow=_ref(f"{base}/{first}/LampAmber"),
                          green=_ref(f"{base}/{first}/LampGreen"))
        children.append(emit.obj("Holder", components=[emit.component("TrafficLightHolder", **holder)]))
        cycle.update(green=green, yellow=yellow, allRed=all_red, offset=offset)
        children.append(emit.obj("Cycle", components=[emit.component("SignalLightCycle", **cycle)]))
        self.cycles.append(_ref(f"{base}/Cycle"))
        return emit.obj(name, children=children)

    @staticmethod
    def _first_red(offset, group_a, green, yellow, all_red, period):
        """Seconds of red a zone's group shows from the cycle's start (a full red when it starts on
        another colour: the cycle gives the countdown afresh at each red)."""
        at = math.fmod(offset + (0 if group_a else period / 2), period)
        red_from = green + yellow
        return period - at if at >= red_from else green + yellow + 2 * all_red

    # ---- Speed limits and police checkpoints ----
    def speedlimit(self, spec, name, where):
        road = self.road(spec, where)
        start = self.number(spec, "from", where, low=0, high=road.length)
        end = self.number(spec, "to", where, low=0, high=road.length)
        if abs(end - start) < 100:
            raise LevelError(f"{where}: a stretch is at least 100 m from 'from' to 'to'")
        limit = int(self.number(spec, "limit", where, 80, 20, 200))
        fine = int(self.number(spec, "fine", where, 200, 0, 100000))
        forward = end > start
        base = f"RoadRules/{name}"
        entry = Approach(road, start, forward)
        post = Approach(road, end, forward)
        children = []
        facing = g.scale(entry.d, -1)
        sign_at = entry.at(0.0, 1.5)
        yaw = g.yaw_facing(facing)
        children.append(_mesh("Sign", "SpeedSign", sign_at, yaw))
        children.append(careersign.numerals("Limit", str(limit), sign_at, facing, 0.42, 2.4, [0.05, 0.05, 0.05, 1],
                                            stand_off=0.1))
        children.append(_zone("Start", entry.centre(5.0), entry.d, entry.half_width, 10.0, [emit.component(
            "StartCheckingSppedLimit", speedLimit=limit, currentPoliceStop=_ref(f"{base}/Checkpoint"))]))
        children.append(self._checkpoint(post, base, fine))
        return emit.obj(name, children=children)

    def _checkpoint(self, post, base, fine):
        kit = self.kit
        yaw = g.yaw_facing(post.d)
        parts = []
        hinge = post.at(0.0, 0.4)
        parts.append(_model(kit, "Barrier", "CrossingBarrier", hinge, yaw))
        parts.append(_zone("Check", post.centre(-7.0), post.d, post.half_width, 12.0, [emit.component(
            "OverspeedingFine", ClosingBarrier=_ref(f"{base}/Checkpoint/Barrier/Boom"), fine=fine)]))
        car_at = post.at(-14.0, 2.6)
        roof = kit.bounds("Sedan")[1][1]
        car = {"prefab": "SedanModel"}
        car.update(emit.obj("PoliceCar", position=(car_at[0], 0, car_at[1]), rotation=(0, yaw, 0)))
        car["overrides"] = {"Body": {"MeshRenderer": {"materials": [
            {"name": "Paint", "color": [0.96, 0.97, 1, 1], "floats": emit.SHINY_PAINT}]}}}
        parts.append(car)
        parts.append(_mesh("PoliceLights", "PoliceLights", car_at, yaw, y=roof - 0.02))
        officers = []
        for i, (ahead, out) in enumerate(((-2.0, 1.2), (-5.0, 2.0))):
            p = post.at(ahead, out)
            person = {"prefab": "PersonModel"}
            person.update(emit.obj(f"Officer{i}", position=(p[0], 0, p[1]),
                                   rotation=(0, g.yaw_facing(g.left_of(post.d)), 0)))
            cloth = kit.models["Person"]["parts"]
            base_color = next(p["color"] for p in cloth if p["name"] == "Torso")
            navy = [0.08, 0.12, 0.3]
            tint = emit.vec(*[c / max(b, 0.02) for c, b in zip(navy, base_color[:3])]) + [1]
            person["overrides"] = {part: {"MeshRenderer": {"materials": [{"name": "Cloth", "color": tint}]}}
                                   for part in ("Torso", "ArmLeft", "ArmRight")}
            officers.append(person)
        parts.append(emit.obj("Officers", active=False, children=officers))
        parts.append(_zone("Arrival", post.centre(-80.0), post.d, post.half_width, 10.0, [emit.component(
            "activePolice", o=_ref(f"{base}/Checkpoint/Officers"))]))
        return emit.obj("Checkpoint", active=False, children=parts)

    # ---- Toll plazas ----
    def toll(self, spec, name, where):
        """One toll lane per carriageway, as wide as it: a bus that drifts across the lane lines in
        the plaza stays in one lane's zone and pays once."""
        road = self.road(spec, where)
        at = self.number(spec, "at", where, low=60, high=road.length - 60)
        paid = bool(spec.get("paid", True))
        base = f"RoadRules/{name}"
        centre, d = road.pose(at, 0.0)
        children = [_mesh("Canopy", "TollCanopy", centre, g.yaw_facing(d))]
        for index, forward in enumerate(self.directions(spec, where)):
            approach = Approach(road, at, forward)
            yaw = g.yaw_facing(approach.d)
            lane_name = f"Lane{index}"
            children.append(_mesh(f"Booth{index}", "TollBooth", approach.at(-2.0, 1.4), yaw))
            children.append(_model(self.kit, f"Barrier{index}", "CrossingBarrier", approach.at(0.0, 0.3), yaw))
            children[-1]["components"] = [emit.component("Animator", controller="TollBarrier")]
            marker = _mesh("Marker", "MarkerArrow", (0, 3.0), 0.0, y=0.3)
            marker["scale"] = [0.8, 0.8, 0.8]
            children.append(_zone(lane_name, approach.centre(-7.0), approach.d, approach.half_width - 0.4, 10.0,
                                  [emit.component("ToolPlaza", anim=_ref(f"{base}/Barrier{index}"), PaidPlaza=paid,
                                                  particles=[_ref(f"{base}/{lane_name}/Marker")],
                                                  stopLine=_ref(f"{base}/StopLine{index}"))]))
            children[-1]["children"] = [marker]
            children.append(emit.obj(f"StopLine{index}", position=(approach.p[0], 0, approach.p[1]), components=[
                emit.component("TrafficStopLine", radius=emit.r3(approach.half_width / 2 + 0.5), closed=True)]))
        return emit.obj(name, children=children)

    # ---- Railway crossings ----
    def crossing(self, spec, name, where):
        road = self.road(spec, where)
        at = self.number(spec, "at", where, low=60, high=road.length - 60)
        announce = self.number(spec, "announce", where, 150, 40, 600)
        hold = self.number(spec, "hold", where, 22, 12, 60)
        base = f"RoadRules/{name}"
        centre, d = road.pose(at, 0.0)
        across = g.left_of(d)
        track_yaw = g.yaw_facing(d)  # turns local x to the road's left: along the track, across the road
        children = []
        segments = int(2 * TRACK_HALF / 20.0)
        track = []
        for i in range(segments):
            u = -TRACK_HALF + 10.0 + 20.0 * i
            p = g.add(centre, g.scale(across, u))
            track.append(_mesh(f"Rail{i:02d}", "RailTrack", p, track_yaw, y=0.01))
        children.append(emit.obj("Track", children=track))
        # The train waits out of sight along the track until the crossing starts its pass.
        train_parts = [_mesh("Locomotive", "Locomotive", (0, 0), 0.0, y=0.2)]
        for i in range(3):
            train_parts.append(_mesh(f"Wagon{i}", "Wagon", (-16.5 - 14.5 * i, 0), 0.0, y=0.2))
        train = emit.obj("Train", position=(-160.0, 0, 0), children=train_parts)
        children.append(emit.obj("Pass", position=(centre[0], 0, centre[1]), rotation=(0, track_yaw, 0), components=[
            dict(emit.component("Animator", controller="TrainPass"), enabled=False),
            emit.component("TrainPass", crossing=_ref(f"{base}/Crossing"),
                           barriers=[_ref(f"{base}/Barrier0"), _ref(f"{base}/Barrier1")],
                           stopLines=[_ref(f"{base}/StopLine0"), _ref(f"{base}/StopLine1")])],
            children=[train]))
        for i, forward in enumerate((True, False)):
            approach = Approach(road, at - (1 if forward else -1) * 6.0, forward)
            yaw = g.yaw_facing(approach.d)
            children.append(_model(self.kit, f"Barrier{i}", "CrossingBarrier", approach.at(0.0, 0.4), yaw))
            children[-1]["components"] = [emit.component("Animator", controller="CrossingBarrier")]
            children.append(_mesh(f"Sign{i}", "CrossingSign", approach.at(-4.0, 1.4), g.yaw_facing(g.scale(approach.d, -1))))
            children.append(emit.obj(f"StopLine{i}", position=(approach.p[0], 0, approach.p[1]), components=[
                emit.component("TrafficStopLine", radius=emit.r3(approach.half_width / 2 + 0.5))]))
            children.append(_zone(f"Announce{i}", Approach(road, at, forward).centre(-announce), approach.d,
                                  approach.half_width, 10.0, [emit.component("ActiveTrainArea")]))
        # One zone over both approaches: the bus is held where it drives in, whichever way it comes.
        children.append(emit.obj("Crossing", position=(centre[0], 0, centre[1]), rotation=(0, g.yaw_facing(d), 0),
                                 components=[
            emit.component("BoxCollider", isTrigger=True, center=[0, ZONE_HEIGHT / 2, 0],
                           size=emit.vec(road.width, ZONE_HEIGHT, 2 * hold)),
            emit.component("TrainActivator", train=_ref(f"{base}/Pass"), trainStick1=_ref(f"{base}/Barrier0"),
                           trainStick2=_ref(f"{base}/Barrier1"), ringsSound=_ref(f"{base}/Crossing/Bells"),
                           TrainSound=_ref(f"{base}/Crossing/TrainSound"))],
            children=[
                emit.obj("Bells", components=[emit.component("AudioSource", clip="CrossingBells", loop=False,
                                                             playOnAwake=False, volume=0.9)]),
                emit.obj("TrainSound", components=[emit.component("AudioSource", clip="TrainPassing", loop=False,
                                                                  playOnAwake=False, volume=1.0)])]))
        return emit.obj(name, children=children)

    # ---- Accident warnings and traffic thinning ----
    def accident(self, spec, name, where):
        road = self.road(spec, where)
        at = self.number(spec, "at", where, low=0, high=road.length)
        children = []
        for i, forward in enumerate(self.directions(spec, where)):
            approach = Approach(road, at, forward)
            children.append(_zone(f"Warning{i}", approach.centre(0.0), approach.d, approach.half_width, 10.0,
                                  [emit.component("AccidentPopUp")]))
            # The wreck on the shoulder ahead, coned off.
            wreck = approach.at(160.0, 2.4)
            yaw = g.yaw_facing(approach.d)
            car = {"prefab": "HatchbackModel"}
            car.update(emit.obj(f"Wreck{i}", position=(wreck[0], 0, wreck[1]), rotation=(8, yaw + 35, 0)))
            children.append(car)
            for k in range(4):
                cone = approach.at(150.0 + 4.0 * k, 0.8 - 0.5 * k)
                children.append(_mesh(f"Cone{i}{k}", "Cone", cone))
        return emit.obj(name, children=children)

    def thinning(self, spec, name, where):
        road = self.road(spec, where)
        at = self.number(spec, "at", where, low=0, high=road.length)
        p, d = road.pose(at, 0.0)
        return emit.obj(name, children=[_zone("Zone", p, d, road.width, 10.0, [emit.component("DecreaseTraffic")])])

    def clock(self):
        """The scene's signal clock: the zones' first countdowns and the cycles to restart."""
        return emit.obj("SignalClock", components=[emit.component(
            "SignalTimeCount", signalTimeCheck=self.zones, count=self.counts, signals=self.cycles)])


def build(desc, kit, roads):
    specs = desc.get("roadrules")
    if specs is None:
        return []
    if not isinstance(specs, list):
        raise LevelError("roadrules: a list of entries with a 'kind' and a 'name'")
    builder = Builder(kit, roads)
    children, names = [], set()
    for spec in specs:
        if not isinstance(spec, dict) or not isinstance(spec.get("name"), str) or "/" in spec["name"]:
            raise LevelError("roadrules: every entry needs a name without '/'")
        name = spec["name"]
        where = f"roadrule '{name}'"
        if name in names:
            raise LevelError(f"{where}: the name is used twice")
        names.add(name)
        kind = spec.get("kind")
        if kind not in KINDS:
            raise LevelError(f"{where}: 'kind' is one of {', '.join(KINDS)}, not {kind!r}")
        children.append(getattr(builder, kind)(spec, name, where))
    if builder.zones:
        children.append(builder.clock())
    return [emit.obj("RoadRules", children=children)]
