"""The career region's route guidance: the navigation mesh over the roads, the minimap's route line,
the direction prompts before each junction of every route, the road points a stuck bus is put back
on, and the sections of scenery around each station that switch on as the bus comes near."""

import emit
import geometry as g

PROMPT_AHEAD = 60.0  # metres before a junction a direction is spoken
SECTION_REACH = 420.0  # metres either side of a station along the highway within which it is shown


def _ref(path):
    return {"ref": path}


def navigation():
    """The mesh is made from the road pieces and junction patches (not pavements or corners) at
    content-build time (busgame_navbake, stored as CarrerMode.navmesh) and read as the level starts;
    a wide agent radius keeps paths a bus's half-width off the kerbs."""
    return emit.obj("Navigation", components=[emit.component(
        "NavMeshSurface", sources=[_ref("Roads"), _ref("Junctions")], parts=["Piece", "Patch"], cellSize=0.5,
        agentRadius=1.5, storedMesh="CarrerMode")])


def guidance():
    line = emit.component("LineRenderer", startWidth=1.2, endWidth=1.2, startColor=[0.2, 0.85, 0.4, 0.85],
                          endColor=[0.2, 0.85, 0.4, 0.85], castShadows=False)
    return emit.obj("Guidance", components=[emit.component("MiniMapManager", lineRenderer=_ref("Guidance/RouteLine"))],
                    children=[emit.obj("RouteLine", position=(0, 0.12, 0), components=[line])])


def _prompt(name, points, at, flag):
    p, d = g.point_at(points, max(0.0, at))
    return emit.obj(name, position=(p[0], 1.5, p[1]), rotation=(0, g.yaw_facing(d), 0), components=[
        emit.component("BoxCollider", isTrigger=True, size=[16, 4, 3]), emit.component("GiveDirection", **{flag: True})])


def _along(points, target):
    return g.closest(points, target)[1]


def directions(network, stations):
    """Directions/<From>-<To>, inactive until that job is taken: a prompt before the turn out of
    the departure loop onto the highway, one before each station passed on the way (keep going),
    and one before the exit into the destination's loop."""
    out = []
    for a in stations:
        for b in stations:
            if a is b:
                continue
            points = network.route(a.name, b.name)
            eastward = _along(network.highway.points, b.loop.points[0]) > _along(network.highway.points,
                                                                                a.loop.points[-1])
            turn, exit_ = ("Left", "ExitLeft") if eastward else ("Right", "ExitRight")
            prompts = [_prompt("TurnOut", points, _along(points, a.loop.points[-1]) - PROMPT_AHEAD, turn)]
            s_from = _along(network.highway.points, a.loop.points[-1])
            s_to = _along(network.highway.points, b.loop.points[0])
            for c in stations:
                if c is a or c is b:
                    continue
                first = c.loop.points[0] if eastward else c.loop.points[-1]
                s_c = _along(network.highway.points, first)
                if min(s_from, s_to) < s_c < max(s_from, s_to):
                    prompts.append(_prompt(f"Pass{c.name}", points, _along(points, first) - PROMPT_AHEAD, "Forward"))
            prompts.append(_prompt("ExitIn", points, _along(points, b.loop.points[0]) - PROMPT_AHEAD, exit_))
            out.append(emit.obj(f"{a.name}-{b.name}", active=False, children=prompts))
    return emit.obj("Directions", children=out)


def sections(objects, stations):
    """Moves every root object named after a station (its shops, towers, palms, pedestrians) into
    Sections/<Station>, inactive, with a trigger around the station that switches it on."""
    out = []
    for s in stations:
        mine = [o for o in objects if isinstance(o, dict) and str(o.get("name", "")).startswith(s.name)
                and o["name"] != s.name]
        if not mine:
            continue
        for o in mine:
            objects.remove(o)
        centre = g.scale(g.add(s.loop.points[0], s.loop.points[-1]), 0.5)
        trigger = emit.obj(f"{s.name}Approach", position=(centre[0], 2, centre[1]), components=[
            emit.component("BoxCollider", isTrigger=True, size=[2 * SECTION_REACH, 8, 900]),
            emit.component("ActiveScene", scene=_ref(f"Sections/{s.name}"))])
        out.append(emit.obj(s.name, active=False, children=mine))
        out.append(trigger)
    objects.append(emit.obj("Sections", children=[o for o in out if "components" not in o]))
    objects.append(emit.obj("SectionTriggers", children=[o for o in out if "components" in o]))
