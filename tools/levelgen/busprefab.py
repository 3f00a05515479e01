"""The player-bus prefab of every catalogue bus, PlayerBus<Model>.json, made from the city bus's
hand-built content/prefabs/PlayerBus.json: the same vehicle, cabin, cameras, passenger routes and
tyre-change tools, moved onto the other model's parts (its doors, axles, lamps, floor and size),
with a GarageBus that dresses and tunes it as the garage left catalogue bus `i`.

The template's bus space is the kit's turned half round (its Model child is turned 180 degrees):
a kit point (x, y, z) is (-x, y, -z) on the bus."""

import copy
import json
import os

import emit
from kit import LevelError

TEMPLATE_MODEL = "CityBus"
RIM_STYLES = 6
WHEEL_KEYS = {"WheelFrontLeft": "FL", "WheelFrontRight": "FR", "WheelRearRight": "RR", "WheelRearLeft": "RL"}
KIT_PREFIX = TEMPLATE_MODEL + "/"


def _bus(p):
    return [-p[0], p[1], -p[2]]


class _Fit:
    """Where the template's anchors are and where the model's are, in bus space."""

    def __init__(self, kit, model):
        self.city = {p["name"]: p for p in kit.models[TEMPLATE_MODEL]["parts"]}
        self.parts = {p["name"]: p for p in kit.models[model]["parts"]}
        self.model = model
        cb, nb = self.city["Body"], self.parts["Body"]
        self.front = -nb["min"][2] - (-cb["min"][2])  # the bus front is the kit's lowest z
        self.half_width = (nb["max"][0] - nb["min"][0] - (cb["max"][0] - cb["min"][0])) * 0.5
        self.length = (nb["max"][2] - nb["min"][2]) / (cb["max"][2] - cb["min"][2])
        self.half_length = (nb["max"][2] - nb["min"][2]) * 0.5
        self.floor = self.parts["DriverSeat"]["pivot"][1] - self.city["DriverSeat"]["pivot"][1]
        self.height = nb["max"][1] - cb["max"][1]

    def door(self, name):
        def centre(parts):
            p = parts[name]
            return -(p["pivot"][2] + (p["max"][2] + p["min"][2]) * 0.5)
        return centre(self.parts) - centre(self.city)

    def axle(self, wheel):
        return -self.parts[wheel]["pivot"][2] - (-self.city[wheel]["pivot"][2])

    def side(self, x):
        """An x outside the body moves out with the body's side."""
        return x + (self.half_width if x > 0 else -self.half_width) if abs(x) > 1.0 else x


def _rename_meshes(node, fit):
    for comp in node.get("components", []):
        mesh = comp.get("fields", {}).get("mesh")
        if isinstance(mesh, str) and mesh.startswith(KIT_PREFIX):
            comp["fields"]["mesh"] = fit.model + "/" + mesh[len(KIT_PREFIX):]
    for child in node.get("children", []):
        _rename_meshes(child, fit)


def _part_of(node):
    for comp in node.get("components", []):
        mesh = comp.get("fields", {}).get("mesh")
        if isinstance(mesh, str) and mesh.startswith(KIT_PREFIX):
            return mesh[len(KIT_PREFIX):]
    return None


def _kit_moved(node, fit):
    """An object drawn in the kit's space: it keeps its offset from its part's pivot."""
    part = _part_of(node)
    pos = node.get("position", [0, 0, 0])
    if part is None:
        if pos != [0, 0, 0]:  # a headlamp's beam: with the headlights
            dz = fit.parts["Headlights"]["pivot"][2] - fit.city["Headlights"]["pivot"][2]
            node["position"] = emit.vec(pos[0], pos[1], pos[2] + dz)
        return
    new, old = fit.parts[part]["pivot"], fit.city[part]["pivot"]
    node["position"] = emit.vec(*[n + (p - o) for n, p, o in zip(new, pos, old)])


def _shift(node, dz, dy=0.0, outward=True, fit=None):
    pos = node.get("position", [0, 0, 0])
    x = fit.side(pos[0]) if outward and fit is not None else pos[0]
    node["position"] = emit.vec(x, pos[1] + dy, pos[2] + dz)


def _route(node, dz, fit):
    inner = fit.half_length - 0.8
    for point in node.get("children", []):
        x, y, z = point.get("position", [0, 0, 0])
        inside = abs(x) <= 1.0
        y = y + fit.floor if inside else y
        z = max(-inner, min(inner, z + dz)) if inside else z + dz
        point["position"] = emit.vec(fit.side(x), y, z)


def make(template, kit, model, index, garage_fields):
    if model not in kit.models:
        raise LevelError(f"bus prefabs: '{model}' is not a mesh-kit model")
    fit = _Fit(kit, model)
    root = copy.deepcopy(template["root"])
    root["name"] = "PlayerBus"
    body = fit.parts["Body"]
    for comp in root["components"]:
        if comp["type"] == "BoxCollider":
            lo, hi = body["min"], body["max"]
            comp["fields"] = {"size": emit.vec(hi[0] - lo[0], hi[1] - lo[1] - 0.1, hi[2] - lo[2]),
                              "center": emit.vec(0, (lo[1] + hi[1]) * 0.5, -(lo[2] + hi[2]) * 0.5)}
    rim_sets = {0: {}}
    fields = dict(garage_fields)
    fields["rims"] = [{"ref": f"GarageRims/Set{k}"} for k in range(RIM_STYLES + 1)]
    root["components"].append(emit.component("GarageBus", **fields))
    for child in root["children"]:
        name = child["name"]
        if name == "Wheels":
            for wheel in child["children"]:
                part = _part_of(wheel["children"][0])
                # The Tyre under WheelFrontLeft draws the kit's WheelFrontRight: match by axle.
                kit_wheel = {"WheelFrontLeft": "WheelFrontLeft", "WheelFrontRight": "WheelFrontRight",
                             "WheelRearLeft": "WheelRearLeft", "WheelRearRight": "WheelRearRight"}[wheel["name"]]
                new, old = fit.parts[kit_wheel]["pivot"], fit.city[kit_wheel]["pivot"]
                pos = wheel["position"]
                wheel["position"] = emit.vec(*[p + (n - o) for p, n, o in zip(pos, _bus(new), _bus(old))])
                for comp in wheel["components"]:
                    if comp["type"] == "VehicleWheel":
                        comp["fields"]["radius"] = emit.r3(new[1])
                assert part is not None
                # The garage's rim sets ride on the wheel, hidden until the record names one.
                key = WHEEL_KEYS[wheel["name"]]
                rim_sets[0][key] = {"ref": f"Wheels/{wheel['name']}/Tyre"}
                r = new[1]
                for style in range(1, RIM_STYLES + 1):
                    wheel["children"].append(emit.obj(f"Rim{style}", scale=(r, r, r), active=False, components=[
                        emit.component("MeshRenderer", mesh=f"Rim{style}")]))
                    rim_sets.setdefault(style, {})[key] = {"ref": f"Wheels/{wheel['name']}/Rim{style}"}
        elif name in ("Model", "Lamps"):
            stack = list(child.get("children", []))
            while stack:
                node = stack.pop()
                if node.get("children") and _part_of(node) is None and name == "Lamps":
                    stack.extend(node["children"])
                    continue
                _kit_moved(node, fit)
                if node["name"] == "Body":
                    for comp in node["components"]:
                        if comp["type"] == "MeshRenderer":
                            comp["fields"]["materials"] = [f"GarageBody{index}"]
        elif name in ("CabinLight", "Screens"):
            _shift(child, 0.0, fit.height, outward=False)
        elif name == "SchoolBusText":  # on the roof behind the front
            _shift(child, fit.front, fit.height, outward=False)
        elif name in ("MirrorView", "WashCam"):
            _shift(child, fit.front, fit.height, fit=fit)
        elif name == "PassengerCam":
            _shift(child, fit.door("FrontDoor"), fit.floor, fit=fit)
        elif name == "PassengerRoute":
            _route(child, fit.door("FrontDoor"), fit)
        elif name in ("PassengerRouteMidDoor", "PassengerRouteExit"):
            _route(child, fit.door("MiddleDoor"), fit)
        elif name == "SittingPassengers":
            for seated in child["children"]:
                x, y, z = seated["position"]
                seated["position"] = emit.vec(x, y + fit.floor, z * fit.length)
        elif name == "TyreChange":
            for tool in child["children"]:
                _shift(tool, fit.axle("WheelFrontRight"), 0.0, fit=fit)
    root["children"].append(emit.obj("GarageRims", children=[
        emit.obj(f"Set{k}", components=[emit.component("Rims", **rim_sets[k])]) for k in range(RIM_STYLES + 1)]))
    _rename_meshes(root, fit)
    return {"root": root}


def write_all(catalogue_path, prefabs, kit, write):
    """Writes PlayerBus<Model>.json for every bus of the catalogue into the folder `prefabs`."""
    import garage  # noqa: E402 - the catalogue's looks, shared with the garage

    with open(catalogue_path, encoding="utf-8") as f:
        catalogue = json.load(f)
    with open(os.path.join(prefabs, "PlayerBus.json"), encoding="utf-8") as f:
        template = json.load(f)
    names = []
    for i, bus in enumerate(catalogue["buses"]):
        prefab = make(template, kit, bus["model"], i, garage.player_bus_fields(i, catalogue))
        write(os.path.join(prefabs, "PlayerBus" + bus["model"] + ".json"), prefab)
        names.append("PlayerBus" + bus["model"])
    return names


def main(argv):
    import argparse
    import sys

    from kit import Kit

    parser = argparse.ArgumentParser(description="Writes the player-bus prefab of every catalogue bus.")
    parser.add_argument("catalogue")
    parser.add_argument("--prefabs", required=True)
    parser.add_argument("--meshkit", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                                          "content", "meshkit.json"))
    args = parser.parse_args(argv)
    try:
        names = write_all(args.catalogue, args.prefabs, Kit(args.meshkit), _write)
    except (OSError, ValueError, KeyError, LevelError) as e:
        print(f"busprefab: {args.catalogue}: {e}", file=sys.stderr)
        return 1
    print(f"busprefab: {len(names)} player buses written")
    return 0


def _write(path, value):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(emit.write_json(value) + "\n")


if __name__ == "__main__":
    import sys

    sys.dont_write_bytecode = True
    sys.exit(main(sys.argv[1:]))
