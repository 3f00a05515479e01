"""The lanes the road traffic drives: every road's lane centre lines between its junctions, in the
way each lane is driven, and the paths across every junction that join them (straight on, right
turns from the rightmost lane into the rightmost, left turns from the leftmost into the leftmost),
with a turn-round at the dead end of a two-way road. They go into the scene as `TrafficLane`
objects under `TrafficHolder/Lanes`, beside the `TrafficSystem` that drives cars along them.

The description's `roadTraffic` key turns it on:
    {"density": 20, "cars": ["Sedan", "Hatchback", "Van"], "paints": [[r, g, b], ...],
     "speeds": {"Highway": 80}, "roads": ["Highway", ...]}
`roads` (default every road) picks the roads cars drive; `speeds` (km/h) overrides the default
speed of a road (80 on roads of four lanes or more, 30 on one-way roads, 45 elsewhere)."""

import math

import emit
import geometry as g
from kit import LevelError
from roads import MIN_PIECE

KEY = "roadTraffic"
PARKED_SHIFT = 0.7  # metres a lane with parked cars is moved away from the kerb, clear of them
TURN_SAMPLES = 8  # segments of a turn's curve
DEFAULT_PAINTS = [[0.85, 0.12, 0.10], [0.12, 0.35, 0.80], [0.95, 0.95, 0.95], [0.15, 0.15, 0.17],
                  [0.70, 0.72, 0.75], [0.20, 0.55, 0.30], [0.90, 0.75, 0.20]]


def _default_speed(road):
    if road.lanes >= 4:
        return 80.0
    return 30.0 if road.one_way else 45.0


def parked_lanes(desc):
    """(road name, lane) of every lane with cars parked along its kerb."""
    out = set()
    spec = desc.get("stations")
    for entry in (spec.get("parked", []) if isinstance(spec, dict) else []):
        for lane in entry.get("lanes", [0]):
            out.add((entry.get("road"), lane))
    for entry in desc.get("traffic", []):
        if isinstance(entry, dict) and entry.get("parked"):
            for lane in entry.get("lanes", [0]):
                out.add((entry.get("road"), lane))
    return out


class Lane:
    def __init__(self, index, points, speed, junction=-1, yields=False):
        self.index = index
        self.points = points
        self.speed = speed
        self.junction = junction
        self.yields = yields
        self.next = []


def _bezier(p, d_in, q, d_out):
    k = 0.4 * g.length(g.sub(q, p))
    c1, c2 = g.add(p, g.scale(d_in, k)), g.sub(q, g.scale(d_out, k))
    out = []
    for i in range(TURN_SAMPLES + 1):
        t = i / TURN_SAMPLES
        u = 1 - t
        out.append((u * u * u * p[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t * t * t * q[0],
                    u * u * u * p[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t * t * t * q[1]))
    return out


def _u_turn(p, d_in, q):
    """Round from `p` (heading d_in) to `q` heading back the other way, bulging ahead of both."""
    k = max(3.0, 0.9 * g.length(g.sub(q, p)))
    c1, c2 = g.add(p, g.scale(d_in, k)), g.add(q, g.scale(d_in, k))
    out = []
    for i in range(TURN_SAMPLES + 1):
        t = i / TURN_SAMPLES
        u = 1 - t
        out.append((u * u * u * p[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t * t * t * q[0],
                    u * u * u * p[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t * t * t * q[1]))
    return out


def _heading(points, at_end):
    a, b = (points[-2], points[-1]) if at_end else (points[0], points[1])
    return g.normalize(g.sub(b, a))


class _Builder:
    def __init__(self, roads, junctions, speeds, parked):
        self.lanes = []
        self.roads = roads
        self.junctions = junctions
        self.speeds = speeds
        self.parked = parked
        # (road name, lane, piece index) -> Lane driven in the lane's own direction
        self.segments = {}

    def add(self, points, speed, junction=-1, yields=False):
        lane = Lane(len(self.lanes), points, speed, junction, yields)
        self.lanes.append(lane)
        return lane

    def lateral(self, road, k):
        offset = road.lane_offset(k)
        if (road.name, k) in self.parked and offset != 0:
            offset -= math.copysign(PARKED_SHIFT, offset)
        return offset

    def line(self, road, k, a, b):
        points = g.offset_polyline(g.cut(road.points, a, b), self.lateral(road, k))
        return points if road.lane_forward(k) else list(reversed(points))

    def road_lanes(self):
        for road in self.roads:
            speed = self.speeds.get(road.name, _default_speed(road))
            pieces = road.pieces()
            for k in range(road.lanes):
                chain = []
                for p, (a, b) in enumerate(pieces):
                    self.segments[(road.name, k, p)] = self.add(self.line(road, k, a, b), speed)
                    chain.append(p)

    @staticmethod
    def order_from_right(road, forward):
        """The lane numbers driven one way, from the driver's right."""
        if forward:
            return [k for k in range(road.lanes) if road.lane_forward(k)]
        return [k for k in reversed(range(road.lanes)) if not road.lane_forward(k)]

    def arms(self, road, s):
        """Approaches into and exits out of the junction at `s` metres along `road`:
        [(heading, [lanes from the right])], each lane a Lane ending (or starting) at the junction."""
        pieces = road.pieces()
        before = [i for i, (a, b) in enumerate(pieces) if b <= s + 1e-6]
        after = [i for i, (a, b) in enumerate(pieces) if a >= s - 1e-6]
        prev = before[-1] if before else None
        nxt = after[0] if after else None
        approaches, exits = [], []
        for forward in (True, False):
            order = self.order_from_right(road, forward)
            if not order:
                continue
            into, out = (prev, nxt) if forward else (nxt, prev)
            if into is not None:
                lanes = [self.segments[(road.name, k, into)] for k in order]
                approaches.append((road, forward, _heading(lanes[0].points, True), lanes))
            if out is not None:
                lanes = [self.segments[(road.name, k, out)] for k in order]
                exits.append((road, forward, _heading(lanes[0].points, False), lanes))
        return approaches, exits, prev is not None and nxt is not None

    def junction(self, junction):
        approaches, exits, through = [], [], {}
        for road, s, _ in junction.arms:
            a, e, t = self.arms(road, s)
            approaches += a
            exits += e
            through[road.name] = t
        # The main road keeps right of way on its straight: the one with more lanes, else the one
        # that goes on through, else the first.
        names = [r.name for r, _, _ in junction.arms]
        major = max(names, key=lambda n: (next(r.lanes for r, _, _ in junction.arms if r.name == n), through[n],
                                          -names.index(n)))
        for road, forward, d_in, ins in approaches:
            fed = set()
            for out_road, out_forward, d_out, outs in exits:
                if out_road is road and out_forward != forward:
                    continue  # no turning round inside a junction
                side = g.dot(d_out, g.left_of(d_in))
                if out_road is road or (abs(side) < 0.35 and g.dot(d_in, d_out) > 0):
                    pairs = list(zip(ins, outs))
                    yields = road.name != major
                elif side < 0:
                    pairs = [(ins[0], outs[0])]
                    yields = True
                else:
                    pairs = [(ins[-1], outs[-1])]
                    yields = True
                for lane_in, lane_out in pairs:
                    self.connect(lane_in, lane_out, junction.index, yields, out_road is road)
                    fed.add(lane_in.index)
            for lane_in in ins:  # a lane with no way on takes the turns of the rightmost one
                if lane_in.index not in fed and ins[0].next:
                    for c in ins[0].next:
                        target = c.next[0]
                        self.connect(lane_in, target, junction.index, True, False)

    def connect(self, lane_in, lane_out, junction, yields, straight):
        p, q = lane_in.points[-1], lane_out.points[0]
        if straight:
            points = [p, q]
        else:
            points = _bezier(p, _heading(lane_in.points, True), q, _heading(lane_out.points, False))
        link = self.add(points, min(lane_in.speed, lane_out.speed), junction, yields)
        lane_in.next.append(link)
        link.next.append(lane_out)

    def dead_ends(self):
        """A two-way road that ends with no junction: cars turn round there."""
        index = len(self.junctions)
        for road in self.roads:
            if road.one_way or road.lanes < 2:
                continue
            pieces = road.pieces()
            for at_end, piece in ((True, len(pieces) - 1), (False, 0)):
                a, b = pieces[piece]
                if (road.length - b > MIN_PIECE) if at_end else (a > MIN_PIECE):
                    continue  # a junction is there
                forward = at_end
                ins = [self.segments[(road.name, k, piece)] for k in self.order_from_right(road, forward)]
                outs = [self.segments[(road.name, k, piece)] for k in self.order_from_right(road, not forward)]
                lane_out = outs[-1]
                for lane_in in ins:
                    points = _u_turn(lane_in.points[-1], _heading(lane_in.points, True), lane_out.points[0])
                    link = self.add(points, min(lane_in.speed, 20.0), index, yields=lane_in is not ins[-1])
                    lane_in.next.append(link)
                    link.next.append(lane_out)
                index += 1


def build(desc, roads, junctions, kit):
    """The `TrafficSystem` component and the `Lanes` object for TrafficHolder, or None."""
    spec = desc.get(KEY)
    if spec is None:
        return None
    if not isinstance(spec, dict):
        raise LevelError(f"{KEY}: must be an object")
    unknown = set(spec) - {"density", "cars", "paints", "speeds", "roads"}
    if unknown:
        raise LevelError(f"{KEY}: unknown key '{sorted(unknown)[0]}'")
    names = spec.get("roads", [r.name for r in roads])
    by_name = {r.name: r for r in roads}
    for n in names:
        if n not in by_name:
            raise LevelError(f"{KEY}: no road named '{n}'")
    chosen = [by_name[n] for n in names]
    chosen_names = set(names)
    speeds = spec.get("speeds", {})
    if not isinstance(speeds, dict) or any(not isinstance(v, (int, float)) or v <= 0 for v in speeds.values()):
        raise LevelError(f"{KEY}: 'speeds' maps road names to km/h above 0")
    builder = _Builder(chosen, junctions, {k: float(v) for k, v in speeds.items()}, parked_lanes(desc))
    builder.road_lanes()
    for junction in junctions:
        if all(r.name in chosen_names for r, _, _ in junction.arms):
            builder.junction(junction)
    builder.dead_ends()

    cars = spec.get("cars", ["Sedan", "Hatchback"])
    if not isinstance(cars, list) or not cars:
        raise LevelError(f"{KEY}: 'cars' lists kit models")
    sizes = []
    for car in cars:
        kit.check(car, f"{KEY}: car")
        lo, hi = kit.bounds(car)
        sizes.append(emit.vec(hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]))
    paints = spec.get("paints", DEFAULT_PAINTS)
    density = spec.get("density", 20)
    if isinstance(density, bool) or not isinstance(density, int) or density < 0:
        raise LevelError(f"{KEY}: 'density' is a whole number of cars")
    system = emit.component("TrafficSystem", density=density, carPrefabs=[emit.prefab_name(c) for c in cars],
                            carSizes=sizes, paints=[emit.vec(*(list(p) + [1] * (4 - len(p)))) for p in paints])
    children = []
    for lane in builder.lanes:
        fields = {"points": [emit.vec(p[0], 0, p[1]) for p in lane.points], "speed": emit.r3(lane.speed),
                  "next": [{"ref": f"TrafficHolder/Lanes/L{n.index:03d}"} for n in lane.next]}
        if lane.junction >= 0:
            fields["junction"] = lane.junction
        if lane.yields:
            fields["yields"] = True
        children.append(emit.obj(f"L{lane.index:03d}", components=[emit.component("TrafficLane", **fields)]))
    return system, emit.obj("Lanes", children=children)


def attach(objects, built):
    """Puts the system and the lanes on TrafficHolder, made if the level has none yet."""
    if built is None:
        return
    system, lanes = built
    holder = next((o for o in objects if o.get("name") == "TrafficHolder"), None)
    if holder is None:
        holder = emit.obj("TrafficHolder")
        objects.append(holder)
    holder["components"] = holder.get("components", []) + [system]
    holder["children"] = [lanes] + holder.get("children", [])
