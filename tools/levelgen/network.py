"""The road network as scene objects: road pieces with kerbs and lane lines, their pavements, and
junctions of open asphalt with paved corners."""

import geometry as g
from emit import PAVING, band, obj
from roads import KERB, KERB_HEIGHT, MIN_PIECE


def road_objects(road):
    children = []
    for i, (a, b) in enumerate(road.pieces()):
        line = g.cut(road.points, a, b)
        children.append(band(f"Piece{i}", line, road.width, lanes=road.lanes, markings=road.markings,
                             kerbs=road.kerbs))
        if road.pavement > 0:
            for side, label in ((1.0, "Left"), (-1.0, "Right")):
                edge = g.offset_polyline(line, side * (road.half + KERB + road.pavement * 0.5))
                children.append(band(f"Pavement{label}{i}", edge, road.pavement, y=KERB_HEIGHT, color=PAVING))
    return obj(road.name, children=children)


def _arms(road, s, c, d):
    """Directions in which a road leaves a junction: forward and back where it goes on."""
    out = []
    if s + c < road.length - MIN_PIECE:
        out.append(d)
    if s - c > MIN_PIECE:
        out.append(g.scale(d, -1))
    return out


def _side_strip(name, road, s, c, d, side, j):
    """Kerb and pavement along a road's side where no other road leaves the junction."""
    a, b = max(-c, -s), min(c, road.length - s)
    lateral = g.scale(g.left_of(d), side * (road.half + (KERB + road.pavement) * 0.5))
    p0 = g.add(g.add(j, g.scale(d, a)), lateral)
    p1 = g.add(g.add(j, g.scale(d, b)), lateral)
    return band(name, [p0, p1], KERB + road.pavement, y=KERB_HEIGHT, color=PAVING)


def junction_objects(junction):
    (ra, sa, da), (rb, sb, db) = junction.arms
    j = junction.point
    sine = abs(da[0] * db[1] - da[1] * db[0])
    ca, cb = rb.half_total / sine, ra.half_total / sine
    children = []
    for road, s, c in ((ra, sa, ca), (rb, sb, cb)):
        patch = g.cut(road.points, max(0.0, s - c), min(road.length, s + c))
        if len(patch) >= 2:
            children.append(band(f"Patch{road.name}", patch, road.width, lanes=road.lanes))
    arms_a, arms_b = _arms(ra, sa, ca, da), _arms(rb, sb, cb, db)
    sides_b = {1.0 if g.dot(arm, g.left_of(da)) > 0 else -1.0 for arm in arms_b}  # sides of A that B leaves by
    sides_a = {1.0 if g.dot(arm, g.left_of(db)) > 0 else -1.0 for arm in arms_a}
    n = 0
    for arm in arms_a:
        for side in sorted(sides_b):
            centre = g.add(j, g.scale(arm, rb.half + (KERB + rb.pavement) * 0.5))
            centre = g.add(centre, g.scale(g.left_of(da), side * (ra.half + (KERB + ra.pavement) * 0.5)))
            half = g.scale(arm, (KERB + rb.pavement) * 0.5)
            children.append(band(f"Corner{n}", [g.sub(centre, half), g.add(centre, half)], KERB + ra.pavement,
                                 y=KERB_HEIGHT, color=PAVING))
            n += 1
    for road, s, c, d, sides in ((ra, sa, ca, da, sides_b), (rb, sb, cb, db, sides_a)):
        for side in (1.0, -1.0):
            if side not in sides:
                label = "Left" if side > 0 else "Right"
                children.append(_side_strip(f"Side{road.name}{label}", road, s, c, d, side, j))
    return obj(f"Junction{junction.index}", children=children)
