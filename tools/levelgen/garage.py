"""The "garage" key of a level description: the main menu's garage, a showroom floor with a
turning platform, a rest and a rim close-up pose for its camera, and the catalogue: one BusData
record per bus (its model on the platform, its rim sets, paints, wraps, body material and price).

    "garage": {"at": [x, z], "catalogue": "catalogue/Buses.json", "wrapList": "Canvas/..."}

The catalogue file (relative to the description) holds "paints" ([[r, g, b], ...]), "wraps" (texture
names) and "buses" ([{"model": "TownBus", "price": 2000}, ...]); they may also stand in the key.

Every bus's first rim set is its own four wheels; sets 1..6 are the kit's Rim1..Rim6 wheels
scaled to the bus's wheel radius, placed at its wheel pivots and hidden until bought. Each bus's
body draws the shared material GarageBody<i> that the game makes, so a paint or a wrap the
garage puts on it shows on every part of the body. The same paints, wraps and rims go on the
level buses (player_bus_fields) so the bus the player drives looks the way it left the garage."""


import emit
from kit import LevelError, read_json

KEYS = ("garage",)
RIM_STYLES = 6
WHEELS = (("FL", "WheelFrontLeft"), ("FR", "WheelFrontRight"), ("RR", "WheelRearRight"), ("RL", "WheelRearLeft"))


def _rgba(c):
    return emit.vec(*(list(c) + [1])[:4])


def _bus_objects(i, spec, kit, paints, wraps, wrap_list):
    model = kit.models.get(spec.get("model"))
    if model is None:
        raise LevelError(f"garage: bus {i}: '{spec.get('model')}' is not a mesh-kit model")
    parts = {p["name"]: p for p in model["parts"]}
    root = f"Garage/Turntable/Bus{i}"
    rims = []
    children = []
    # Set 0: the model's own wheels (parts of the model prefab).
    own = {key: {"ref": f"{root}/{part}"} for key, part in WHEELS}
    rims.append(emit.obj("Set0", components=[emit.component("Rims", **own)]))
    for style in range(1, RIM_STYLES + 1):
        refs = {}
        for key, part in WHEELS:
            pivot = parts[part]["pivot"]
            r = pivot[1]
            name = f"Rim{style}{key}"
            # The kit's wheels turn their axle along x; the right-hand ones are mirrored.
            yaw = 180 if pivot[0] < 0 else 0
            children.append(emit.obj(name, position=pivot, rotation=(0, yaw, 0), scale=(r, r, r), active=False,
                                     components=[emit.component("MeshRenderer", mesh=f"Rim{style}")]))
            refs[key] = {"ref": f"{root}/{name}"}
        rims.append(emit.obj(f"Set{style}", components=[emit.component("Rims", **refs)]))
    overrides = {"Body": {"MeshRenderer": {"materials": [f"GarageBody{i}"]}}}
    bus = {"prefab": emit.prefab_name(model["name"]), "overrides": overrides}
    bus.update(emit.obj(f"Bus{i}", active=i == 0, children=children))
    entry = emit.obj(f"Bus{i}", components=[emit.component(
        "BusData", Bus={"ref": root}, price=int(spec.get("price", 0)),
        paints=[_rgba(c) for c in paints], wraps=list(wraps), White="PlainWhite", BusMats=[f"GarageBody{i}"],
        Unlocked=True, WrapList={"ref": wrap_list},
        rims=[{"ref": f"Garage/Catalogue/Bus{i}/Set{s}"} for s in range(RIM_STYLES + 1)])], children=rims)
    return bus, entry


def build(desc, kit, folder="."):
    spec = desc.get("garage")
    if spec is None:
        return []
    if isinstance(spec, dict) and isinstance(spec.get("catalogue"), str):  # the buses, paints and wraps
        catalogue = read_json(folder, spec["catalogue"], "garage: ")
        spec = {**catalogue, **{k: v for k, v in spec.items() if k != "catalogue"}}
    if not isinstance(spec, dict) or not isinstance(spec.get("buses"), list) or not spec["buses"]:
        raise LevelError("garage: needs \"buses\", a list of {\"model\", \"price\"}")
    x, z = spec.get("at", [0, 0])
    paints = spec.get("paints", [])
    wraps = spec.get("wraps", [])
    wrap_list = spec.get("wrapList", "Canvas/GaragePanel/WrapsOptions")
    buses, entries = [], []
    for i, bus in enumerate(spec["buses"]):
        shown, entry = _bus_objects(i, bus, kit, paints, wraps, wrap_list)
        buses.append(shown)
        entries.append(entry)
    turntable = emit.obj("Turntable", components=[emit.component(
        "AnimatedObject", isRotating=True, rotationSpeed=[0, 0.25, 0])],
        children=[emit.obj("Platform", position=(0, -0.26, 0),
                           components=[emit.component("MeshRenderer", mesh="TurnPlatform")])] + buses)
    floor = emit.band("Floor", [[-40, 0], [40, 0]], 60, y=-0.2, color=[0.16, 0.17, 0.2, 1], collider=False)
    lights = [emit.obj(f"Lamp{k}", position=p, components=[emit.component(
        "Light", type=2, intensity=2.2, range=26, shadows=0, color=[1.0, 0.97, 0.9, 1])])
        for k, p in enumerate(((-8, 7, -8), (8, 7, -8), (0, 9, 8)))]
    camera = emit.obj("GarageCamera", position=(-16, 6, -12), rotation=(16, 53, 0), active=False, components=[
        emit.component("Camera", fieldOfView=50, farClipPlane=600),
        emit.component("CameraRotate", target={"ref": "Garage/Turntable"}, speed=0.05, inGarage=True,
                       startposition=emit.vec(x - 16, 6, z - 12), startrotation=[16, 53, 0],
                       garageManager={"ref": "GarageManager"})])
    rim_pose = emit.obj("RimCamAngle", position=(-13, 3.2, 0), rotation=(14, 90, 0))
    catalogue = emit.obj("Catalogue", children=entries)
    return [emit.obj("Garage", position=(x, 0, z), children=[floor, turntable, camera, rim_pose, catalogue] + lights)]


def player_bus_fields(i, spec):
    """The GarageBus fields of level bus `i`: its catalogue number and the garage's looks."""
    return {"busIndex": i, "paints": [_rgba(c) for c in spec.get("paints", [])], "wraps": list(spec.get("wraps", [])),
            "White": "PlainWhite", "BusMats": [f"GarageBody{i}"]}
