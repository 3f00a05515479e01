"""Driving routes between career stations, computed over the road network: out of the departure
station's one-way loop, along the highway in the right-hand lane of the way travelled, into the
destination's loop, ending at its arrival bay. Turns are rounded into arcs a bus can follow, and
the points are at most STEP metres apart, on the lane centres (y is the road surface, 0)."""

import math

import geometry as g
from kit import LevelError

STEP = 8.0  # metres between route points on the straights (the contract allows 10)
ARC_STEP = 2.5  # metres between points on a turn's arc
LEFT_TURN_RADIUS = 30.0  # metres; a left turn crosses the oncoming lanes and has room
RIGHT_TURN_RADIUS = 21.0  # metres; a right turn between the lanes furthest from the inner kerb
LANE_CHANGE = 40.0  # metres of highway a lane change takes


def lane_line(road, lane, start=0.0, end=None):
    """The centre line of `lane` from `start` to `end` metres along the road, in the road's own
    direction (a one-way road's lanes all run that way)."""
    end = road.length if end is None else end
    return g.offset_polyline(g.cut(road.points, start, end), road.lane_offset(lane))


def _line_meet(p, d, q, e):
    """Where the line through p along d meets the line through q along e."""
    denom = d[0] * e[1] - d[1] * e[0]
    if abs(denom) < 1e-6:
        raise LevelError("a station loop meets the highway in parallel; it must leave it at an angle")
    w = g.sub(q, p)
    t = (w[0] * e[1] - w[1] * e[0]) / denom
    return g.add(p, g.scale(d, t))


def fillet(points, index, radius):
    """The polyline with the corner at `index` replaced by an arc of `radius` metres tangent to both
    legs, the points within the arc's reach dropped (the legs are straight there); the radius
    shrinks when a leg is too short for it."""
    v = points[index]
    d1 = g.normalize(g.sub(v, points[index - 1]))
    d2 = g.normalize(g.sub(points[index + 1], v))
    turn = math.acos(max(-1.0, min(1.0, g.dot(d1, d2))))
    if turn < 1e-3:
        return points
    room = min(g.length(g.sub(v, points[0])), g.length(g.sub(points[-1], v))) * 0.95
    tangent = min(radius * math.tan(turn / 2), room)
    radius = tangent / math.tan(turn / 2)
    first = index - 1
    while first > 0 and g.length(g.sub(v, points[first])) < tangent:
        first -= 1
    last = index + 1
    while last < len(points) - 1 and g.length(g.sub(points[last], v)) < tangent:
        last += 1
    start = g.sub(v, g.scale(d1, tangent))
    # The arc's centre lies on the side the road turns to.
    normal = g.left_of(d1) if g.dot(d2, g.left_of(d1)) > 0 else g.scale(g.left_of(d1), -1)
    centre = g.add(start, g.scale(normal, radius))
    steps = max(2, int(math.ceil(radius * turn / ARC_STEP)))
    a0 = math.atan2(start[1] - centre[1], start[0] - centre[0])
    # The point goes round the centre the way the heading turns: counter-clockwise in (x, z) when
    # d2 lies counter-clockwise of d1.
    sign = 1.0 if d1[0] * d2[1] - d1[1] * d2[0] > 0 else -1.0
    arc = [(centre[0] + radius * math.cos(a0 + sign * turn * i / steps),
            centre[1] + radius * math.sin(a0 + sign * turn * i / steps)) for i in range(steps + 1)]
    return points[:first + 1] + arc + points[last:]


def resample(points, step=STEP):
    """The polyline with long legs split so no two neighbours are more than `step` apart, and
    near-duplicates dropped."""
    out = [points[0]]
    for p in points[1:]:
        gap = g.length(g.sub(p, out[-1]))
        if gap < 0.5:
            continue
        n = int(math.ceil(gap / step))
        a = out[-1]
        for i in range(1, n + 1):
            out.append(g.add(a, g.scale(g.sub(p, a), i / n)))
    return out


class Network:
    """The highway and the stations hung off it (each a one-way loop road that leaves the highway
    and comes back to it)."""

    def __init__(self, highway, stations):
        self.highway = highway
        self.stations = {s.name: s for s in stations}
        if highway.lanes != 4 or highway.one_way:
            raise LevelError(f"stations: the highway '{highway.name}' must be a two-way road of 4 lanes")
        for station in stations:
            self._check_side(station)

    def _check_side(self, station):
        """The routes take a loop to leave the highway to its left and come back further along it:
        then the loop turns right, its inside (where the station stands) is on its right, and so is
        every bay's kerb."""
        loop = station.loop
        s_from, s_to = self._highway_s(loop.points[0]), self._highway_s(loop.points[-1])
        side = g.closest(self.highway.points, loop.points[1])[2]
        if side < 0 or s_to <= s_from:
            raise LevelError(f"station '{station.name}': loop '{loop.name}' must leave highway "
                             f"'{self.highway.name}' to its left and come back to it further along")

    def _highway_s(self, point):
        dist, s, _ = g.closest(self.highway.points, point)
        if dist > 0.5:
            raise LevelError(f"stations: a loop road must start and end on highway '{self.highway.name}'")
        return s

    @staticmethod
    def _stretch(road, s_from, s_to, lateral):
        """Points along `road` from s_from to s_to, `lateral(metres done, metres left)` metres left
        of its centre line."""
        total = abs(s_to - s_from)
        n = max(2, int(math.ceil(total / STEP)))
        out = []
        for i in range(n + 1):
            s = s_from + (s_to - s_from) * i / n
            p, _ = road.pose(s, lateral(total * i / n, total * (n - i) / n))
            out.append(p)
        return out

    def route(self, origin, destination):
        """The waypoints (x, z) from `origin`'s bus start to `destination`'s dock pose."""
        a, b = self.stations[origin], self.stations[destination]
        s_out = self._highway_s(a.loop.points[-1])
        s_in = self._highway_s(b.loop.points[0])
        hw = self.highway
        if s_in > s_out:
            # Eastward: lane 0 all the way, on the loops too; both turns are left turns across the
            # oncoming lanes, with room for a wide arc.
            def lateral(done, left):
                return hw.lane_offset(0)
            loop_lane, turn = 0, LEFT_TURN_RADIUS
        else:
            # Westward the right-hand lane is 3; the right turns off and on are made between the
            # loop's far lane (1) and the highway's lane 2, whose lines leave the inner kerb room
            # for a bus's sweep, with gentle changes of lane either side of them.
            inner, outer = hw.lane_offset(2), hw.lane_offset(3)

            def lateral(done, left):
                edge = min(done - 30.0, left - 40.0)  # metres into the stretch in lane 3
                return inner + (outer - inner) * max(0.0, min(1.0, edge / LANE_CHANGE))
            loop_lane, turn = 1, RIGHT_TURN_RADIUS
        lane0, far = a.loop.lane_offset(0), a.loop.lane_offset(loop_lane)

        def leaving(done, left):  # from the departure bay's lane to the lane of the turn
            return lane0 + (far - lane0) * max(0.0, min(1.0, (done - 25.0) / LANE_CHANGE))

        def arriving(done, left):  # from the lane of the turn to the arrival bay's lane
            b0, b_far = b.loop.lane_offset(0), b.loop.lane_offset(loop_lane)
            return b0 + (b_far - b0) * max(0.0, min(1.0, (left - 25.0) / LANE_CHANGE))
        out_leg = self._stretch(a.loop, a.departure, a.loop.length, leaving)
        in_leg = self._stretch(b.loop, 0.0, b.arrival, arriving)
        turn_out = turn_in = turn
        # The corners: where the loop's lane lines cross the highway lane they join.
        hp, hd = hw.pose(s_out, lateral(0.0, 1e9))
        corner_out = _line_meet(out_leg[-2], g.normalize(g.sub(out_leg[-1], out_leg[-2])), hp, hd)
        hq, he = hw.pose(s_in, lateral(1e9, 0.0))
        corner_in = _line_meet(in_leg[1], g.normalize(g.sub(in_leg[1], in_leg[0])), hq, he)
        s_a = g.closest(hw.points, corner_out)[1]
        s_b = g.closest(hw.points, corner_in)[1]
        middle = self._stretch(hw, s_a, s_b, lateral)
        points = out_leg[:-1] + [corner_out] + middle[1:-1] + [corner_in] + in_leg[1:]
        i_out = len(out_leg) - 1
        i_in = i_out + len(middle) - 1
        points = fillet(points, i_in, turn_in)  # the later corner first keeps the earlier index
        points = fillet(points, i_out, turn_out)
        points = resample(points)
        return points
