"""Road signs with words on them ("TO SHARJAH", "DUBAI BUS STATION"): a board and the letters of a
small stroke font, each stroke a LineRenderer ribbon standing in the air, so the words read from
the road without any text drawing in the 3D view."""

import emit
import geometry as g

# Letters as strokes in a box 0.6 wide and 1 high (x right, y up).
FONT = {
    "A": [[(0, 0), (0.3, 1), (0.6, 0)], [(0.12, 0.4), (0.48, 0.4)]],
    "B": [[(0, 0), (0, 1), (0.45, 1), (0.55, 0.9), (0.55, 0.6), (0.45, 0.5), (0, 0.5)],
          [(0.45, 0.5), (0.6, 0.4), (0.6, 0.1), (0.5, 0), (0, 0)]],
    "D": [[(0, 0), (0, 1), (0.35, 1), (0.6, 0.75), (0.6, 0.25), (0.35, 0), (0, 0)]],
    "H": [[(0, 0), (0, 1)], [(0.6, 0), (0.6, 1)], [(0, 0.5), (0.6, 0.5)]],
    "I": [[(0.3, 0), (0.3, 1)], [(0.1, 1), (0.5, 1)], [(0.1, 0), (0.5, 0)]],
    "J": [[(0.6, 1), (0.6, 0.2), (0.45, 0), (0.15, 0), (0, 0.2)]],
    "M": [[(0, 0), (0, 1), (0.3, 0.5), (0.6, 1), (0.6, 0)]],
    "N": [[(0, 0), (0, 1), (0.6, 0), (0.6, 1)]],
    "O": [[(0.15, 0), (0.45, 0), (0.6, 0.2), (0.6, 0.8), (0.45, 1), (0.15, 1), (0, 0.8), (0, 0.2), (0.15, 0)]],
    "R": [[(0, 0), (0, 1), (0.45, 1), (0.6, 0.85), (0.6, 0.65), (0.45, 0.5), (0, 0.5)], [(0.3, 0.5), (0.6, 0)]],
    "S": [[(0.6, 0.85), (0.45, 1), (0.15, 1), (0, 0.85), (0, 0.62), (0.15, 0.5), (0.45, 0.5), (0.6, 0.38),
           (0.6, 0.15), (0.45, 0), (0.15, 0), (0, 0.15)]],
    "T": [[(0, 1), (0.6, 1)], [(0.3, 1), (0.3, 0)]],
    "U": [[(0, 1), (0, 0.2), (0.15, 0), (0.45, 0), (0.6, 0.2), (0.6, 1)]],
    "0": [[(0.15, 0), (0.45, 0), (0.6, 0.2), (0.6, 0.8), (0.45, 1), (0.15, 1), (0, 0.8), (0, 0.2), (0.15, 0)]],
    "1": [[(0.1, 0.8), (0.35, 1), (0.35, 0)], [(0.1, 0), (0.55, 0)]],
    "2": [[(0, 0.8), (0.15, 1), (0.45, 1), (0.6, 0.8), (0.6, 0.6), (0, 0), (0.6, 0)]],
    "3": [[(0, 0.9), (0.15, 1), (0.45, 1), (0.6, 0.85), (0.6, 0.6), (0.45, 0.5), (0.2, 0.5)],
          [(0.45, 0.5), (0.6, 0.4), (0.6, 0.15), (0.45, 0), (0.15, 0), (0, 0.1)]],
    "4": [[(0.45, 0), (0.45, 1), (0, 0.3), (0.6, 0.3)]],
    "5": [[(0.6, 1), (0.05, 1), (0, 0.55), (0.45, 0.55), (0.6, 0.4), (0.6, 0.15), (0.45, 0), (0.15, 0), (0, 0.1)]],
    "6": [[(0.55, 1), (0.2, 1), (0, 0.7), (0, 0.2), (0.15, 0), (0.45, 0), (0.6, 0.2), (0.6, 0.4), (0.45, 0.55),
           (0.1, 0.55), (0, 0.45)]],
    "7": [[(0, 1), (0.6, 1), (0.2, 0)]],
    "8": [[(0.3, 0.5), (0.1, 0.6), (0.05, 0.85), (0.2, 1), (0.4, 1), (0.55, 0.85), (0.5, 0.6), (0.3, 0.5),
           (0.05, 0.35), (0, 0.15), (0.15, 0), (0.45, 0), (0.6, 0.15), (0.55, 0.35), (0.3, 0.5)]],
    "9": [[(0.6, 0.55), (0.45, 0.45), (0.15, 0.45), (0, 0.6), (0, 0.8), (0.15, 1), (0.45, 1), (0.6, 0.8),
           (0.6, 0.3), (0.4, 0), (0.05, 0)]],
}
ADVANCE, SPACE = 0.85, 0.6  # letter heights
WHITE = [1, 1, 1, 1]


def text_width(text):
    return sum(SPACE if ch == " " else ADVANCE for ch in text) - (ADVANCE - 0.6)


def numerals(name, text, at, facing, height, base, color, stand_off=0.1):
    """`text` in the sign font without a board: strokes of `color` standing `stand_off` metres in
    front of whatever plate is behind them at `base` metres up (the number on a round sign)."""
    for ch in text:
        if ch != " " and ch not in FONT:
            raise ValueError(f"sign '{name}': no letter '{ch}' in the sign font")
    right = g.left_of(facing)
    front = g.scale(facing, stand_off)
    width = text_width(text) * height
    strokes = []
    x = 0.0
    for ch in text:
        if ch == " ":
            x += SPACE
            continue
        for stroke in FONT[ch]:
            points = []
            for u, w in stroke:
                p = g.add(g.add(at, g.scale(right, (x + u) * height - width / 2)), front)
                points.append(emit.vec(p[0], base + (w - 0.5) * height, p[1]))
            strokes.append(emit.obj(f"Stroke{len(strokes):02d}", components=[emit.component(
                "LineRenderer", castShadows=False, positions=points, startWidth=0.16 * height,
                endWidth=0.16 * height, startColor=list(color), endColor=list(color))]))
        x += ADVANCE
    return emit.obj(name, children=strokes)


def sign(name, text, at, facing, height=0.7, base=3.2, board=(0.1, 0.45, 0.2, 1), posts=None):
    """A board with `text` in white, `base` metres up at ground point `at`, read by someone facing
    the opposite way of `facing` (the board's front looks along `facing`); its two posts stand
    `posts` metres either side of `at` (at the board's ends without)."""
    for ch in text:
        if ch != " " and ch not in FONT:
            raise ValueError(f"sign '{name}': no letter '{ch}' in the sign font")
    right = g.left_of(facing)  # a reader's right: the reader faces against the board's front
    front = g.scale(facing, 0.08)
    width = text_width(text) * height
    pad = height * 0.45

    def world(u, w, lift=0.0):
        p = g.add(g.add(at, g.scale(right, u * height - width / 2)), front)
        return emit.vec(p[0], base + w * height + lift, p[1])

    strokes = []
    x = 0.0
    for ch in text:
        if ch == " ":
            x += SPACE
            continue
        for stroke in FONT[ch]:
            points = [world(x + u, w) for u, w in stroke]
            strokes.append(emit.obj(f"Stroke{len(strokes):02d}", components=[emit.component(
                "LineRenderer", castShadows=False, positions=points, startWidth=0.14 * height,
                endWidth=0.14 * height, startColor=WHITE, endColor=WHITE)]))
        x += ADVANCE
    left_end = g.sub(at, g.scale(right, width / 2 + pad))
    right_end = g.add(at, g.scale(right, width / 2 + pad))
    tall = height + 2 * pad * 0.7
    board_line = emit.component("LineRenderer", castShadows=False,
                                positions=[emit.vec(p[0], base + height / 2, p[1]) for p in (left_end, right_end)],
                                startWidth=tall, endWidth=tall, startColor=list(board), endColor=list(board))
    half = width / 2 + pad * 0.4 if posts is None else posts
    legs = []
    for i, side in enumerate((-1.0, 1.0)):
        foot = g.add(at, g.scale(right, side * half))
        legs.append(emit.obj(f"Post{i}", components=[emit.component(
            "LineRenderer", castShadows=False,
            positions=[emit.vec(foot[0], 0, foot[1]), emit.vec(foot[0], base + height / 2, foot[1])],
            startWidth=0.16, endWidth=0.16, startColor=[0.55, 0.57, 0.6, 1], endColor=[0.55, 0.57, 0.6, 1])]))
    grey = [0.55, 0.57, 0.6, 1]
    ends = [g.add(at, g.scale(right, side * half)) for side in (-1.0, 1.0)]
    beam = emit.obj("Beam", components=[emit.component(
        "LineRenderer", castShadows=False, positions=[emit.vec(p[0], base + height / 2, p[1]) for p in ends],
        startWidth=0.2, endWidth=0.2, startColor=grey, endColor=grey)])
    return emit.obj(name, children=[beam, emit.obj("Board", components=[board_line])] + legs + strokes)
