"""Marks painted on the career region's roads: green chevrons along a route, bay outlines, the
arrival ring. They are LineRenderer ribbons lying just above the asphalt, which the renderer draws
all together in one call, so a route of a hundred arrows costs no more than one."""

import math

import emit
import geometry as g

GREEN = [0.15, 0.95, 0.35, 1]
BAY_YELLOW = [1.0, 0.82, 0.1, 1]
LIFT = 0.04  # metres above the road, clear of the lane markings


def line(name, points, width, color, loop=False, world=True, y=LIFT, active=None):
    """A ribbon through ground points (x, z); world points unless `world` is False."""
    fields = {"positions": [emit.vec(p[0], y, p[1]) for p in points], "startWidth": width, "endWidth": width,
              "startColor": color, "endColor": color, "useWorldSpace": world}
    if loop:
        fields["loop"] = True
    extra = {} if active is None else {"active": active}
    return emit.obj(name, components=[emit.component("LineRenderer", castShadows=False, **fields)], **extra)


def chevron(name, p, d, size=1.4):
    """An arrow head on the road at `p` pointing along `d`."""
    side = g.left_of(d)
    tip = g.add(p, g.scale(d, size * 0.7))
    back = g.sub(p, g.scale(d, size * 0.7))
    return line(name, [g.add(back, g.scale(side, size)), tip, g.sub(back, g.scale(side, size))], 0.45, GREEN)


def chevrons_along(points, spacing, skip=6.0, taken=None):
    """(point, direction) every `spacing` metres along a polyline, leaving out those within 8 m of
    an arrow already in `taken` pointing the same way (routes that share a road share arrows)."""
    taken = [] if taken is None else taken
    out = []
    total = g.polyline_length(points)
    s = skip
    while s < total - skip:
        p, d = g.point_at(points, s)
        s += spacing
        if any(g.length(g.sub(p, q)) < 8.0 and g.dot(d, e) > 0.7 for q, e in taken):
            continue
        taken.append((p, d))
        out.append((p, d))
    return out


def rectangle(centre, d, half_width, half_length):
    """The corners of a box on the ground around `centre`, long along `d`."""
    side = g.left_of(d)
    corners = []
    for a, b in ((1, 1), (1, -1), (-1, -1), (-1, 1)):
        corners.append(g.add(centre, g.add(g.scale(d, a * half_length), g.scale(side, b * half_width))))
    return corners


def ring(name, radius, color, active=None, segments=20):
    """A circle round its object's origin, in the object's space."""
    points = [(radius * math.cos(2 * math.pi * i / segments), radius * math.sin(2 * math.pi * i / segments))
              for i in range(segments)]
    return line(name, points, 0.35, color, loop=True, world=False, y=0.06, active=active)
