"""Polylines on the ground plane: points are (x, z) in metres, as the engine's RoadRenderer and
road ribbon take them. "Left" is the driver's left of the direction of travel: the engine's axes
are left-handed (y up, forward +z, right +x), so for travel along +x the left is +z."""

import math


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def scale(a, k):
    return (a[0] * k, a[1] * k)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1]


def length(a):
    return math.hypot(a[0], a[1])


def normalize(a):
    n = length(a)
    return (a[0] / n, a[1] / n) if n > 0 else (0.0, 0.0)


def left_of(d):
    """The unit normal to the driver's left of travel direction `d`."""
    return (-d[1], d[0])


def clean(points):
    """Drops consecutive points closer than a millimetre (they would give a joint no direction)."""
    out = []
    for p in points:
        if not out or length(sub(p, out[-1])) > 1e-3:
            out.append(p)
    return out


def polyline_length(points):
    return sum(length(sub(points[i + 1], points[i])) for i in range(len(points) - 1))


def point_at(points, s):
    """Point and unit direction at `s` metres along the polyline (clamped to its ends)."""
    s = max(0.0, s)
    for i in range(len(points) - 1):
        seg = length(sub(points[i + 1], points[i]))
        if s <= seg or i == len(points) - 2:
            d = normalize(sub(points[i + 1], points[i]))
            t = min(s, seg)
            return add(points[i], scale(d, t)), d
        s -= seg
    raise ValueError("a polyline needs two points")


def cut(points, start, end):
    """The part of the polyline between `start` and `end` metres along it."""
    out = []
    at = 0.0
    for i in range(len(points) - 1):
        seg = length(sub(points[i + 1], points[i]))
        s0, s1 = at, at + seg
        at = s1
        if s1 < start or s0 > end or seg <= 0:
            continue
        a, b = max(start, s0), min(end, s1)
        if b - a < 1e-4:
            continue
        d = normalize(sub(points[i + 1], points[i]))
        pa = add(points[i], scale(d, a - s0))
        pb = add(points[i], scale(d, b - s0))
        if not out or length(sub(out[-1], pa)) > 1e-4:
            out.append(pa)
        out.append(pb)
    return out


def offset_polyline(points, offset, miter_limit=3.0):
    """The polyline moved sideways by `offset` metres (positive to the left), mitred at joints the
    way the engine's road ribbon mitres them, so pavements meet their road's kerbs."""
    n = len(points)
    out = []
    for i in range(n):
        d_in = normalize(sub(points[max(i, 1)], points[i - 1 if i > 0 else 0]))
        d_out = normalize(sub(points[min(i + 1, n - 1)], points[i if i + 1 < n else i - 1]))
        n_in, n_out = left_of(d_in), left_of(d_out)
        miter = add(n_in, n_out)
        m = length(miter)
        miter = n_out if m < 1e-4 else scale(miter, 1.0 / m)
        cos_half = max(dot(miter, n_out), 1.0 / max(miter_limit, 1.0))
        out.append(add(points[i], scale(miter, offset / cos_half)))
    return out


def closest(points, p):
    """(distance, s along the polyline, lateral side: +1 left / -1 right) of the nearest point."""
    best = (float("inf"), 0.0, 1.0)
    at = 0.0
    for i in range(len(points) - 1):
        a, b = points[i], points[i + 1]
        ab = sub(b, a)
        seg = length(ab)
        if seg <= 0:
            continue
        t = max(0.0, min(1.0, dot(sub(p, a), ab) / (seg * seg)))
        q = add(a, scale(ab, t))
        dist = length(sub(p, q))
        if dist < best[0]:
            side = 1.0 if dot(sub(p, q), left_of(scale(ab, 1.0 / seg))) >= 0 else -1.0
            best = (dist, at + t * seg, side)
        at += seg
    return best


def segment_crossing(a0, a1, b0, b1, eps=1e-6):
    """(t, u) where a0 + t (a1 - a0) meets b0 + u (b1 - b0), both in 0..1, or None."""
    r, s = sub(a1, a0), sub(b1, b0)
    denom = r[0] * s[1] - r[1] * s[0]
    if abs(denom) < eps:
        return None
    q = sub(b0, a0)
    t = (q[0] * s[1] - q[1] * s[0]) / denom
    u = (q[0] * r[1] - q[1] * r[0]) / denom
    if -eps <= t <= 1 + eps and -eps <= u <= 1 + eps:
        return (min(max(t, 0.0), 1.0), min(max(u, 0.0), 1.0))
    return None


def crossings(pa, pb):
    """Every place the two polylines cross or touch: (point, s along a, s along b, dir a, dir b)."""
    found = []
    sa = 0.0
    for i in range(len(pa) - 1):
        la = length(sub(pa[i + 1], pa[i]))
        sb = 0.0
        for j in range(len(pb) - 1):
            lb = length(sub(pb[j + 1], pb[j]))
            hit = segment_crossing(pa[i], pa[i + 1], pb[j], pb[j + 1])
            if hit is not None:
                t, u = hit
                point = add(pa[i], scale(sub(pa[i + 1], pa[i]), t))
                if all(length(sub(point, f[0])) > 0.5 for f in found):
                    found.append((point, sa + t * la, sb + u * lb, normalize(sub(pa[i + 1], pa[i])),
                                  normalize(sub(pb[j + 1], pb[j]))))
            sb += lb
        sa += la
    return found


def yaw_facing(d):
    """Euler yaw (degrees) that turns a kit model, which faces -z, to face direction `d`."""
    return math.degrees(math.atan2(-d[0], -d[1]))


def yaw_bus(d):
    """Yaw that turns a bus (forward +z) to drive along `d`; kit models face -z."""
    return yaw_facing(scale(d, -1))


def to_local(origin, yaw, p, y=0.0):
    """World ground point `p` in the space of an object at `origin` turned by `yaw` degrees, as
    [x, y, z]."""
    a = math.radians(-yaw)
    dx, dz = p[0] - origin[0], p[1] - origin[1]
    return [dx * math.cos(a) + dz * math.sin(a), y, -dx * math.sin(a) + dz * math.cos(a)]
