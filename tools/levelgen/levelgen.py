#!/usr/bin/env python3
"""Builds a scene file from a compact level description.

    levelgen.py content/levels/Showcase.json --out content/scenes/Showcase.json \
        --prefabs content/prefabs [--seed N] [--meshkit content/meshkit.json]

A description holds roads (polylines with lanes, width and pavements; junctions where they
cross), single placements along roads, seeded scatter of props, cars in lanes, people on
pavements, the camera, the sun, the environment and an optional title. The same description and
seed always give the same bytes. A fault names its road or placement and exits 1.

--prefabs also writes one prefab per mesh-kit model (CityBusModel, HatchbackModel, ...): the
model's parts as children at their pivots, which the scene's vehicles and people instance."""

import argparse
import json
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree

import career  # noqa: E402
import countryside  # noqa: E402
import emit  # noqa: E402
import garage  # noqa: E402
import lanes  # noqa: E402
import missions  # noqa: E402
import network  # noqa: E402
import placing  # noqa: E402
import race  # noqa: E402
import regions  # noqa: E402
import roadrules  # noqa: E402
import tutorial  # noqa: E402
import ui  # noqa: E402
from kit import Kit, LevelError  # noqa: E402
from roads import build_network  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_KIT = os.path.join(HERE, "..", "..", "content", "meshkit.json")
TOP_KEYS = ({"name", "seed", "clear", "environment", "sun", "ground", "roads", "placements", "scatter", "traffic",
             "people", "camera", "title", "sounds", "ui", lanes.KEY, regions.KEY} | set(career.KEYS) | set(roadrules.KEYS)
            | set(garage.KEYS) | set(missions.KEYS))
TOP_KEYS |= set(tutorial.KEYS)
TOP_KEYS |= set(race.KEYS)
TOP_KEYS |= set(countryside.KEYS)


def _group(name, spots, kit):
    return emit.obj(name, children=[emit.spot_object(s, kit) for s in spots])


def _sun(spec):
    spec = spec or {}
    fields = {"type": 1, "shadows": spec.get("shadows", 2), "intensity": spec.get("intensity", 1.0),
              "shadowStrength": spec.get("shadowStrength", 0.8)}
    if "color" in spec:
        fields["color"] = spec["color"]
    return emit.obj("Sun", rotation=spec.get("rotation", [50, -30, 0]), components=[emit.component("Light", **fields)])


def _environment(spec):
    spec = spec or {}
    preset = spec.get("preset", 0)
    if preset not in (0, 1, 2):
        raise LevelError("environment: 'preset' is 0 (countryside), 1 (snow) or 2 (desert city)")
    fields = {"preset": preset}
    if "roadSurface" in spec:
        # How the roads look under the level's weather: 0 by the preset, 1 dry, 2 wet, 3 snowy.
        if spec["roadSurface"] not in (0, 1, 2, 3):
            raise LevelError("environment: 'roadSurface' is 0 (by preset), 1 (dry), 2 (wet) or 3 (snowy)")
        fields["roadSurface"] = spec["roadSurface"]
    return emit.obj("Environment", components=[emit.component("Environment", **fields)])


def _ground(spec):
    size = float(spec.get("size", 800))
    cx, cz = spec.get("centre", [0, 0])
    line = [(cx - size / 2, cz), (cx + size / 2, cz)]
    return emit.band("Ground", line, size, y=spec.get("height", -0.03), color=spec.get("color", emit.GRASS))


def _camera(spec, names):
    target = spec.get("target")
    if target not in names:
        raise LevelError(f"camera: target '{target}' is not a placement")
    orbit = {"target": {"ref": target}}
    for key in ("radius", "height", "degreesPerSecond", "angle", "lookAtOffset"):
        if key in spec:
            orbit[key] = spec[key]
    camera = {"fieldOfView": spec.get("fieldOfView", 55), "farClipPlane": spec.get("farClipPlane", 900)}
    return emit.obj("Camera", tag="MainCamera", position=(0, 5, -15),
                    components=[emit.component("Camera", **camera), emit.component("OrbitCamera", **orbit)])


def _title(spec):
    """Big bold text at the top left, over a soft shadow copy that keeps it readable on the sky."""
    if not isinstance(spec, dict) or not isinstance(spec.get("text"), str):
        raise LevelError("title: needs a 'text'")
    size = spec.get("fontSize", 72)

    def text(name, offset, color):
        rect = emit.component("RectTransform", anchorMin=[0, 1], anchorMax=[0, 1], pivot=[0, 1],
                              anchoredPosition=[40 + offset, -28 - offset], sizeDelta=[900, size * 1.4])
        label = emit.component("Text", text=spec["text"], fontSize=size, bold=True, alignment=0, color=color,
                               raycastTarget=False)
        return emit.obj(name, components=[rect, label])

    return emit.obj("Canvas", components=[emit.component("Canvas", referenceResolution=[1280, 720])],
                    children=[text("TitleShadow", 3, [0, 0, 0, 0.45]), text("Title", 0, [1, 1, 1, 1])])


def _sound(spec):
    """A sound that plays from the start: the level's music or an ambient loop."""
    if not isinstance(spec, dict) or not isinstance(spec.get("name"), str) or not spec["name"] or "/" in spec["name"]:
        raise LevelError("sounds: every entry needs a name without '/'")
    clip = spec.get("clip")
    if not isinstance(clip, str) or not clip:
        raise LevelError(f"sound '{spec['name']}': needs a 'clip' name")
    volume = spec.get("volume", 1.0)
    if not isinstance(volume, (int, float)) or not 0 <= volume <= 1:
        raise LevelError(f"sound '{spec['name']}': 'volume' is between 0 and 1")
    source = emit.component("AudioSource", clip=clip, volume=volume, loop=bool(spec.get("loop", True)),
                            playOnAwake=True)
    return emit.obj(spec["name"], components=[source])


def build(desc, kit, seed, folder="."):
    if not isinstance(desc, dict):
        raise LevelError("a level description is a JSON object")
    unknown = set(desc) - TOP_KEYS
    if unknown:
        raise LevelError(f"unknown key '{sorted(unknown)[0]}' (known: {', '.join(sorted(TOP_KEYS))})")
    desc = regions.expand(desc, folder)  # the scene's further parts, each in a file of its own
    unknown = set(desc) - TOP_KEYS
    if unknown:
        raise LevelError(f"a region: unknown key '{sorted(unknown)[0]}' (known: {', '.join(sorted(TOP_KEYS))})")
    desc = race.expand(desc)  # the race's circuit joins the roads
    roads, junctions = build_network(desc.get("roads"))
    ground = placing.Ground(kit, roads)
    for i, zone in enumerate(desc.get("clear", [])):
        try:
            (x, z), radius = zone["at"], float(zone["radius"])
        except (TypeError, KeyError, ValueError):
            raise LevelError(f"clear zone {i}: must be {{\"at\": [x, z], \"radius\": metres}}")
        ground.clear.append((float(x), float(z), radius))
    objects = [_environment(desc.get("environment")), _sun(desc.get("sun"))]
    if "ground" in desc:
        objects.append(_ground(desc["ground"]))
    objects.append(emit.obj("Roads", children=[network.road_objects(r) for r in roads]))
    if junctions:
        objects.append(emit.obj("Junctions", children=[network.junction_objects(j) for j in junctions]))
    counts = {"placements": 0, "props": 0, "cars": 0, "people": 0}
    names = set()
    for spec in desc.get("placements", []):
        if not isinstance(spec, dict):
            raise LevelError(f"placements: every entry is an object, not {spec!r}")
        spot = placing.place_one(spec, kit, roads, ground)
        if spot.name in names:
            raise LevelError(f"placement '{spot.name}': the name is used twice")
        names.add(spot.name)
        objects.append(emit.spot_object(spot, kit))
        counts["placements"] += 1
    objects.extend(roadrules.build(desc, kit, roads))
    objects.extend(tutorial.build(desc, roads))
    objects.extend(career.build(desc, kit, roads, ground, seed))  # stations, routes, buses: before the scatter
    objects.extend(race.build(desc, kit, roads, folder, seed))  # the race course and its buses
    objects.extend(countryside.build(desc, kit, roads, ground, seed))  # the courtesy and school-bus levels
    tutorial.nest(desc, objects)  # the tutorial's volumes into the level that carries it
    groups = (("traffic", placing.traffic, "cars"), ("scatter", placing.scatter, "props"),
              ("people", placing.people, "people"))
    for key, make, counter in groups:
        for spec in desc.get(key, []):
            if not isinstance(spec, dict) or not isinstance(spec.get("name"), str) or "/" in spec["name"]:
                raise LevelError(f"{key}: every entry needs a name without '/'")
            if spec["name"] in names:
                raise LevelError(f"{key} '{spec['name']}': the name is used twice")
            names.add(spec["name"])
            spots = make(spec, kit, roads, ground, seed)
            objects.append(_group(spec["name"], spots, kit))
            counts[counter] += len(spots)
    lanes.attach(objects, lanes.build(desc, roads, junctions, kit))  # the lanes the road traffic drives
    career.finish(desc, objects, roads)  # the stations' scenery into sections
    objects.extend(garage.build(desc, kit, folder))
    objects.extend(missions.build(desc, roads, objects, folder))  # after the stations and routes they may name
    if "ui" in desc:  # the screens and the controller; a file name is relative to the description
        objects.extend(ui.objects(desc["ui"], folder))
    race.finish(desc, objects)  # the ranking on the controller, the countryside under its switch
    if "camera" in desc:
        objects.append(_camera(desc["camera"], names))
    if "title" in desc:
        objects.append(_title(desc["title"]))
    sounds = desc.get("sounds", [])
    if not isinstance(sounds, list):
        raise LevelError("sounds: a list of {\"name\", \"clip\", \"volume\", \"loop\"}")
    objects.extend(_sound(spec) for spec in sounds)
    return {"objects": objects}, counts


def write(path, value):
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(emit.write_json(value) + "\n")


def main(argv):
    parser = argparse.ArgumentParser(description="Builds a scene file from a level description.")
    parser.add_argument("description")
    parser.add_argument("--out", required=True, help="the scene file to write")
    parser.add_argument("--prefabs", help="folder to write the mesh-kit model prefabs into")
    parser.add_argument("--seed", type=int, help="overrides the description's seed")
    parser.add_argument("--meshkit", default=DEFAULT_KIT, help="the kit's parts and bounds (content/meshkit.json)")
    args = parser.parse_args(argv)
    try:
        kit = Kit(args.meshkit)
    except (OSError, ValueError, KeyError) as e:
        print(f"levelgen: {args.meshkit}: cannot read the mesh kit: {e}", file=sys.stderr)
        return 1
    try:
        with open(args.description, encoding="utf-8") as f:
            desc = json.load(f)
    except (OSError, ValueError) as e:
        print(f"levelgen: {args.description}: {e}", file=sys.stderr)
        return 1
    try:
        seed = args.seed if args.seed is not None else desc.get("seed", 1) if isinstance(desc, dict) else 1
        scene, counts = build(desc, kit, seed, os.path.dirname(os.path.abspath(args.description)))
    except LevelError as e:
        print(f"levelgen: {args.description}: {e}", file=sys.stderr)
        return 1
    except (KeyError, TypeError, ValueError, AttributeError) as e:
        # A shape the checks above do not cover yet: still a clean failure, never a half-written file.
        print(f"levelgen: {args.description}: malformed description ({type(e).__name__}: {e})", file=sys.stderr)
        return 1
    write(args.out, scene)
    if args.prefabs:
        for model in kit.models.values():
            write(os.path.join(args.prefabs, emit.prefab_name(model["name"]) + ".json"), emit.model_prefab(model))
    summary = ", ".join(f"{v} {k}" for k, v in counts.items())
    print(f"levelgen: {args.out}: {summary}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
