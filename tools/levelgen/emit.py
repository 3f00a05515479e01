"""Scene and prefab objects in the engine's file format (docs/scene-format.md), and a writer whose
output depends only on its input: the same description and seed give the same bytes."""

import json


PAVING = [0.62, 0.60, 0.56, 1.0]
GRASS = [0.40, 0.62, 0.28, 1.0]
SHINY_PAINT = {"_Shine": 0.8}
# Buses: the kit's two and the garage's catalogue (src/game/art/GarageBuses.h).
BUS_MODELS = ("CityBus", "Coach", "TownBus", "MetroBus", "SchoolBus", "MiniBus", "TouringCoach", "DoubleDecker",
              "ArticulatedBus", "AirportShuttle", "ElectricBus")
# Solid props get a box the bus can hit; the rest are left to the eye.
SOLID = ("Building", "BuildingSmall", "BuildingTall", "Rock1", "Rock2", "Rock3")


def r3(v):
    """Millimetres are enough, and fixed digits keep the file stable."""
    x = round(float(v), 3)
    return int(x) if x == int(x) and abs(x) < 1e9 else x


def vec(*vs):
    return [r3(v) for v in vs]


def component(type_name, **fields):
    return {"type": type_name, "fields": fields} if fields else {"type": type_name}


def obj(name, position=None, rotation=None, scale=None, components=None, children=None, **extra):
    out = {"name": name}
    out.update(extra)
    if position is not None and any(r3(v) != 0 for v in position):
        out["position"] = vec(*position)
    if rotation is not None and any(r3(v) != 0 for v in rotation):
        out["rotation"] = vec(*rotation)
    if scale is not None and any(r3(v) != 1 for v in scale):
        out["scale"] = vec(*scale)
    if components:
        out["components"] = components
    if children:
        out["children"] = children
    return out


def band(name, points, width, y=0.0, lanes=1, markings=False, kerbs=False, color=None, collider=True):
    """A RoadRenderer band: a road, a pavement, a junction patch or the ground."""
    fields = {"points": [vec(p[0], 0, p[1]) for p in points], "width": r3(width), "lanes": lanes,
              "markings": markings, "kerbs": kerbs}
    if color is not None:
        fields["surfaceColor"] = vec(*color)
    comps = [component("MeshCollider")] if collider else []
    comps.append(component("RoadRenderer", **fields))
    return obj(name, position=(0, y, 0), components=comps)


def model_prefab(model):
    """A kit model as a prefab: one child per part at its pivot, drawing the part's mesh."""
    children = []
    for part in model["parts"]:
        fields = {"mesh": part["mesh"]}
        if part["name"] == "Windows" and model["name"] in BUS_MODELS:
            # A bus body is closed behind its panes: see-through glass would show the paint
            # through them, so the panes are dark, glossy and opaque.
            fields["materials"] = [{"name": "BusGlass", "color": [0.55, 0.65, 0.8, 1], "floats": {"_Shine": 1}}]
        elif part["name"] == "Windows":
            fields["materials"] = [{"name": "Glass", "shader": "Glass"}]
        if part["name"] in ("Headlights", "BrakeLights"):
            fields["castShadows"] = False
        renderer = component("MeshRenderer", **fields)
        if part["name"] in ("IndicatorLeft", "IndicatorRight"):
            renderer["enabled"] = False  # a car's indicators are dark until its driver blinks
        children.append(obj(part["name"], position=part["pivot"], components=[renderer]))
    return {"root": obj(model["name"], children=children)}


def prefab_name(model_name):
    return model_name + "Model"


# Parts a paint goes on. Vehicle bodies come out of the kit white, so the paint is their colour;
# clothes come in the kit's cloth colour, so the tint is the paint over that colour.
PAINTED_PARTS = {"Person": ("Torso", "ArmLeft", "ArmRight")}


def _paint_overrides(spot, kit):
    model = kit.models[spot.item]
    overrides = {}
    for part in model["parts"]:
        if part["name"] not in PAINTED_PARTS.get(spot.item, ("Body",)):
            continue
        if spot.item in PAINTED_PARTS:
            base = part.get("color", [1, 1, 1, 1])
            color = [p / max(b, 0.02) for p, b in zip(spot.paint[:3], base[:3])] + [1]
            paint = {"name": "Cloth", "color": vec(*color)}
        else:
            paint = {"name": "Paint", "color": vec(*spot.paint), "floats": SHINY_PAINT}
        overrides[part["name"]] = {"MeshRenderer": {"materials": [paint]}}
    return overrides


def spot_object(spot, kit):
    """A placed thing: a prefab instance for content prefabs and kit models with parts, a mesh
    object for the rest; with the tag, components and children its description adds."""
    out = _spot_body(spot, kit)
    extra = spot.extra
    if "tag" in extra:
        out["tag"] = extra["tag"]
    for key in ("components", "children"):
        if key in extra:
            out[key] = out.get(key, []) + list(extra[key])
    return out


def _spot_body(spot, kit):
    pose = dict(position=(spot.x, spot.y, spot.z), rotation=(0, spot.yaw, 0),
                scale=(spot.scale, spot.scale, spot.scale))
    if spot.prefab is not None or kit.is_model(spot.item):
        out = {"prefab": spot.prefab or prefab_name(spot.item)}
        out.update(obj(spot.name, **pose))
        if spot.paint is not None:
            out["overrides"] = _paint_overrides(spot, kit)
        return out
    comps = [component("MeshRenderer", mesh=spot.item)]
    if spot.paint is not None:
        comps[0]["fields"]["materials"] = [{"name": "Paint", "color": vec(*spot.paint)}]
    if spot.item in SOLID:
        lo, hi = kit.bounds(spot.item)
        comps.append(component("BoxCollider", center=vec(*[(a + b) / 2 for a, b in zip(lo, hi)]),
                               size=vec(*[b - a for a, b in zip(lo, hi)])))
    return obj(spot.name, components=comps, **pose)


def _inline(value):
    return json.dumps(value, separators=(", ", ": "), ensure_ascii=False)


def write_json(value, indent=0, width=110):
    """JSON with short objects and arrays kept on one line, longer ones broken one item a line."""
    flat = _inline(value)
    if len(flat) + indent <= width or not isinstance(value, (dict, list)) or not value:
        return flat
    pad, inner = " " * indent, " " * (indent + 1)
    if isinstance(value, list):
        if all(not isinstance(v, (dict, list)) for v in value):
            return flat
        items = [inner + write_json(v, indent + 1, width) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    items = [inner + _inline(k) + ": " + write_json(v, indent + 1, width) for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + pad + "}"
