"""The "ui" key of a level description: a compact widget tree that becomes a Canvas of scene
objects, plus raw scene objects (a level's controller, its sound manager) appended as written.

    "ui": "ui/CarrerModeUi.json"          (a file, relative to the description's folder)
    "ui": {"canvas": "Canvas", "widgets": [...], "objects": [...]}

A widget is {"name", "kind", "rect", "anchor", ...}; README.md ("UI") lists its keys. Positions
and sizes are units of the 1280x720 reference canvas, +x right and +y up, as the RectTransform
reads them. A fault names the widget by its path: "widget 'Canvas/RoutePanel/Row0': ..."."""


import emit
from kit import LevelError, read_json


def _hex(rgb, alpha=1.0):
    return [round(((rgb >> s) & 0xFF) / 255, 3) for s in (16, 8, 0)] + [alpha]


# The UI's named colours (the same values as the engine's UiPalette and docs/ui-look.md).
PALETTE = {
    "panel": _hex(0x1C2635, 0.92), "panelDark": _hex(0x0E141C, 0.96), "panelLight": _hex(0x2E3B4E),
    "accent": _hex(0xFFB400), "accentPressed": _hex(0xD18F00), "secondary": _hex(0x2F80ED),
    "secondaryPressed": _hex(0x2266C4), "text": _hex(0xFFFFFF), "textMuted": _hex(0xB4C0CE),
    "textOnAccent": _hex(0x15191F), "disabled": _hex(0x5E6A78), "positive": _hex(0x27C46B),
    "warning": _hex(0xFF8A1F), "danger": _hex(0xE5393B), "shadow": _hex(0x000000, 0.35),
    "white": [1, 1, 1, 1], "clear": [0, 0, 0, 0],
}
# Fills that are light enough to need dark text on them.
LIGHT_FILLS = ("accent", "accentPressed", "positive", "warning", "white", "textMuted")

# Anchor name -> the anchor point (also the pivot) in the parent, 0..1 from the bottom left.
POINTS = {
    "top-left": (0, 1), "top": (0.5, 1), "top-right": (1, 1),
    "left": (0, 0.5), "center": (0.5, 0.5), "right": (1, 0.5),
    "bottom-left": (0, 0), "bottom": (0.5, 0), "bottom-right": (1, 0),
}
BANDS = {"top-stretch": 1, "bottom-stretch": 0}  # full-width bands: the pivot's y
# Text alignment by the same names, in the order of the engine's TextAnchor.
ALIGN = {name: i for i, name in enumerate(
    ("top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom", "bottom-right"))}

KINDS = ("group", "panel", "image", "text", "label", "button")
COMMON_KEYS = {"name", "kind", "rect", "anchor", "rotation", "scale", "active", "components", "fields", "children",
               "top"}
KIND_KEYS = {
    "group": set(),
    "panel": {"color", "radius", "raycast"},
    "image": {"color", "radius", "raycast"},
    "text": {"text", "size", "bold", "align", "color", "bestFit"},
    "label": {"text", "size", "bold", "align", "color", "bestFit"},
    "button": {"color", "radius", "text", "size", "textColor", "onClick", "control", "interactable"},
}
# Defaults by kind: fill colour, corner radius; text size, bold, colour.
DEFAULTS = {
    "panel": {"color": "panel", "radius": 24},
    "image": {"color": "white", "radius": 0},
    "button": {"color": "secondary", "radius": 18, "size": 30},
    "text": {"size": 30, "bold": True, "color": "text"},
    "label": {"size": 24, "bold": False, "color": "textMuted"},
}
TOP_KEYS = {"canvas", "widgets", "objects"}


class _Widget:
    """One widget's description with its path, so every check can name it."""

    def __init__(self, spec, parent_path):
        if not isinstance(spec, dict):
            raise LevelError(f"widget under '{parent_path}': every widget is an object, not {spec!r}")
        name = spec.get("name")
        if not isinstance(name, str) or not name or "/" in name:
            raise LevelError(f"widget under '{parent_path}': needs a 'name' without '/'")
        self.spec, self.path = spec, f"{parent_path}/{name}"
        self.kind = spec.get("kind", "group")
        if self.kind not in KINDS:
            self.fail(f"'kind' is one of {', '.join(KINDS)}, not {self.kind!r}")
        unknown = set(spec) - COMMON_KEYS - KIND_KEYS[self.kind]
        if unknown:
            article = "an" if self.kind[0] in "aeiou" else "a"
            self.fail(f"unknown key '{sorted(unknown)[0]}' for {article} {self.kind}")

    def fail(self, message):
        raise LevelError(f"widget '{self.path}': {message}")

    def get(self, key):
        return self.spec.get(key, DEFAULTS.get(self.kind, {}).get(key))

    def number(self, key, low=0):
        value = self.get(key)
        if isinstance(value, bool) or not isinstance(value, (int, float)) or value < low:
            self.fail(f"'{key}' must be a number of at least {low}")
        return emit.r3(value)

    def flag(self, key, default):
        value = self.spec.get(key, default)
        if not isinstance(value, bool):
            self.fail(f"'{key}' is true or false")
        return value

    def color(self, key, fallback=None):
        value = self.spec.get(key, fallback if fallback is not None else self.get(key))
        if isinstance(value, str):
            if value not in PALETTE:
                self.fail(f"'{key}' names no palette colour: {value!r} (known: {', '.join(PALETTE)})")
            return list(PALETTE[value])
        if (isinstance(value, list) and len(value) in (3, 4)
                and all(isinstance(v, (int, float)) and not isinstance(v, bool) and 0 <= v <= 1 for v in value)):
            return emit.vec(*value) + ([] if len(value) == 4 else [1])
        self.fail(f"'{key}' is a palette name or [r, g, b(, a)] in 0..1")

    def text(self):
        value = self.spec.get("text")
        if not isinstance(value, str):
            self.fail("needs a 'text'")
        return value


def _rect(w):
    """The RectTransform of a widget from its anchor and rect."""
    anchor = w.spec.get("anchor", "stretch" if "rect" not in w.spec else "center")
    rect = w.spec.get("rect", [0, 0, 0, 0])
    if (not isinstance(rect, list) or len(rect) != 4
            or not all(isinstance(v, (int, float)) and not isinstance(v, bool) for v in rect)):
        w.fail("'rect' is [x, y, width, height] in canvas units")
    x, y, a, b = (float(v) for v in rect)
    if anchor in POINTS:
        if a <= 0 or b <= 0:
            w.fail(f"'rect' needs a width and a height above 0 for anchor '{anchor}'")
        point = list(POINTS[anchor])
        return emit.component("RectTransform", anchorMin=point, anchorMax=point, pivot=point,
                              anchoredPosition=emit.vec(x, y), sizeDelta=emit.vec(a, b))
    if anchor == "stretch":  # rect holds the insets: left, bottom, right, top
        return emit.component("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1],
                              anchoredPosition=emit.vec((x - a) / 2, (y - b) / 2), sizeDelta=emit.vec(-x - a, -y - b))
    if anchor in BANDS:  # rect holds: left inset, y, right inset, height
        if b <= 0:
            w.fail(f"'rect' needs a height above 0 for anchor '{anchor}'")
        edge = BANDS[anchor]
        return emit.component("RectTransform", anchorMin=[0, edge], anchorMax=[1, edge], pivot=[0.5, edge],
                              anchoredPosition=emit.vec((x - a) / 2, y), sizeDelta=emit.vec(-x - a, b))
    w.fail(f"'anchor' is one of {', '.join(list(POINTS) + ['stretch'] + list(BANDS))}, not {anchor!r}")


def _text_fields(w, text, size, bold, color, align):
    fields = {"text": text, "fontSize": size, "bold": bold}
    if w.flag("bestFit", w.kind == "button"):
        fields.update(bestFit=True, bestFitMinSize=min(20, size))
    fields.update(color=color, alignment=align, raycastTarget=False)
    return emit.component("Text", **fields)


def _align(w):
    align = w.spec.get("align", "center")
    if align not in ALIGN:
        w.fail(f"'align' is one of {', '.join(ALIGN)}, not {align!r}")
    return ALIGN[align]


def _image(w):
    fields = {"color": w.color("color"), "cornerRadius": w.number("radius")}
    if not w.flag("raycast", True):
        fields["raycastTarget"] = False
    return emit.component("Image", **fields)


def _actions(w):
    actions = w.spec.get("onClick", [])
    if not isinstance(actions, list):
        w.fail("'onClick' is a list of actions")
    out = []
    for i, act in enumerate(actions):
        if (not isinstance(act, dict) or set(act) - {"target", "component", "operation", "args"}
                or not all(isinstance(act.get(k), str) and act.get(k) for k in ("target", "component", "operation"))
                or not isinstance(act.get("args", []), list)):
            w.fail(f"onClick action {i}: needs 'target', 'component' and 'operation' names and an 'args' list")
        out.append({"target": act["target"], "component": act["component"], "operation": act["operation"],
                    "args": act.get("args", [])})
    return out


def _button(w):
    control = w.spec.get("control", "Button")
    if not isinstance(control, str) or not control:
        w.fail("'control' names the button's component type")
    fields = {}
    if "interactable" in w.spec:
        fields["interactable"] = w.flag("interactable", True)
    if "onClick" in w.spec or control == "Button":
        fields["onClick"] = _actions(w)
    comps = [_image(w), emit.component(control, **fields)]
    label = None
    if "text" in w.spec:
        fill = w.spec.get("color", "secondary")
        dark = isinstance(fill, str) and fill in LIGHT_FILLS
        color = w.color("textColor", "textOnAccent" if dark else "text")
        stretch = emit.component("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
        label = emit.obj("Label", components=[stretch, _text_fields(w, w.text(), w.number("size", 8), True, color, 4)])
    return comps, label


def _components(w):
    comps = [_rect(w)]
    label = None
    if w.kind in ("panel", "image"):
        comps.append(_image(w))
    elif w.kind in ("text", "label"):
        comps.append(_text_fields(w, w.text(), w.number("size", 8), w.flag("bold", w.get("bold")), w.color("color"),
                                  _align(w)))
    elif w.kind == "button":
        more, label = _button(w)
        comps.extend(more)
    _merge_fields(w, comps)
    extra = w.spec.get("components", [])
    if not isinstance(extra, list) or not all(isinstance(c, dict) and isinstance(c.get("type"), str) for c in extra):
        w.fail("'components' is a list of {\"type\": ..., \"fields\": {...}}")
    return comps + extra, label


def _merge_fields(w, comps):
    """"fields": {"Image": {"type": 3}} adds fields to a component the widget makes itself."""
    fields = w.spec.get("fields", {})
    if not isinstance(fields, dict):
        w.fail("'fields' maps a component type to its fields")
    for type_name, values in fields.items():
        target = next((c for c in comps if c["type"] == type_name), None)
        if target is None or not isinstance(values, dict):
            w.fail(f"'fields': a {w.kind} has no {type_name} component to take fields")
        target.setdefault("fields", {}).update(values)


def _widget(spec, parent_path, seen):
    w = _Widget(spec, parent_path)
    if w.path in seen:
        w.fail("the path is used twice")
    seen.add(w.path)
    comps, label = _components(w)
    children = w.spec.get("children", [])
    if not isinstance(children, list):
        w.fail("'children' is a list of widgets")
    kids = ([label] if label else []) + [_widget(c, w.path, seen) for c in children]
    extra = {} if w.flag("active", True) else {"active": False}
    size = w.number("scale", 0.001) if "scale" in spec else 1
    return emit.obj(spec["name"], rotation=(0, 0, _rotation(w)), scale=(size, size, size), components=comps,
                    children=kids, **extra)


def _rotation(w):
    """Degrees about the screen's normal, counter-clockwise: a slanted line on a map."""
    value = w.spec.get("rotation", 0)
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        w.fail("'rotation' is a number of degrees")
    return value


def _load(value, folder):
    """The ui value itself, or the file it names; a fault in a file also names the file."""
    if isinstance(value, dict):
        return value, ""
    if not isinstance(value, str) or not value:
        raise LevelError("ui: a file name or {\"canvas\", \"widgets\", \"objects\"}")
    loaded = read_json(folder, value, "ui: ")
    if not isinstance(loaded, dict):
        raise LevelError(f"ui: {value}: a ui file is a JSON object")
    return loaded, f"{value}: "


def objects(value, folder):
    """The scene objects of a description's "ui" value: its raw objects, then its Canvas.

    A list of files (or inline objects) makes one screen: their objects in order, and their
    widgets on the first one's canvas, each file's drawn above the files before it. A subsystem
    keeps its panels in a file of its own that way. A fault names the file it is in."""
    parts = value if isinstance(value, list) else [value]
    if not parts:
        raise LevelError("ui: an empty list names no ui")
    loaded = [_load(part, folder) for part in parts]
    out, children, seen = [], [], set()
    name = loaded[0][0].get("canvas", "Canvas")
    for spec, where in loaded:
        try:
            raw, widgets = _parts(spec)
            if not isinstance(name, str) or not name or "/" in name:
                raise LevelError("ui: 'canvas' is the Canvas object's name, without '/'")
            for obj in raw:
                _add_object(out, obj)
            children.extend((isinstance(w, dict) and w.get("top") is True, _widget(w, name, seen)) for w in widgets)
        except LevelError as e:
            raise LevelError(f"{where}{e}")
    # A screen that covers all others while it is up (the loading panel) says "top": it is drawn
    # above the widgets of every file, whatever the order of the files.
    children = [w for top, w in children if not top] + [w for top, w in children if top]
    if children:
        canvas = emit.component("Canvas", scaleWithScreenSize=True, referenceResolution=[1280, 720],
                                matchWidthOrHeight=0.5)
        out.append(emit.obj(name, components=[emit.component("RectTransform"), canvas], children=children))
    return out


def _add_object(out, obj):
    """Appends a raw object, or, for {"extend": NAME, ...}, adds its components and children to the
    earlier object NAME: a subsystem's file puts its own parts on the level's controller that way.
    A component of a type the object has already gets its fields merged; a field set twice fails."""
    if "extend" not in obj:
        out.append(obj)
        return
    name = obj["extend"]
    unknown = set(obj) - {"extend", "components", "children"}
    if unknown:
        raise LevelError(f"ui: extending '{name}': only 'components' and 'children' are added, not '{sorted(unknown)[0]}'")
    target = next((o for o in out if o.get("name") == name), None)
    if target is None:
        raise LevelError(f"ui: extending '{name}': no object of that name comes before it")
    for comp in obj.get("components", []):
        same = next((c for c in target.setdefault("components", []) if c.get("type") == comp.get("type")), None)
        if same is None:
            target["components"].append(comp)
            continue
        fields = same.setdefault("fields", {})
        for key, value in comp.get("fields", {}).items():
            if key in fields:
                raise LevelError(f"ui: extending '{name}': {comp.get('type')}.{key} is set twice")
            fields[key] = value
    if obj.get("children"):
        target.setdefault("children", []).extend(obj["children"])


def _check_top(spec):
    unknown = set(spec) - TOP_KEYS
    if unknown:
        raise LevelError(f"ui: unknown key '{sorted(unknown)[0]}' (known: {', '.join(sorted(TOP_KEYS))})")


def _parts(spec):
    """A ui file's raw objects and its widgets, checked."""
    _check_top(spec)
    raw = spec.get("objects", [])
    if not isinstance(raw, list) or not all(isinstance(o, dict) and ("name" in o or "prefab" in o or "extend" in o) for o in raw):
        raise LevelError("ui: 'objects' is a list of scene objects, each with a 'name', a 'prefab' or an 'extend'")
    widgets = spec.get("widgets", [])
    if not isinstance(widgets, list):
        raise LevelError("ui: 'widgets' is a list of widgets")
    return raw, widgets
