#!/usr/bin/env python3
"""Proposes built-in levels: road trees with car-ports, colours, spray-shops and sequences,
works out the arrows each junction needs, dresses the board in its theme's scenery and writes
the banks as level text. Every proposal is run headless by `corvanel-tool level check`; only
levels that pass are kept. The build never runs this: the committed text files are the levels.

    tools/level_designer.py TOOL LANES OUTDIR [--seed N]

TOOL is corvanel-tool, LANES the built lane table. BANKS=1,2 designs only those banks;
LEVELS=7:2,8:8 designs only those levels (bank:level) again in place, with as many arrows,
its name, rating and place kept; TIMED=1 designs the timed bank instead, keeping
OUTDIR/timed.toml's level 10 as it is. `level check` refuses a level that another placement
of its arrows wins, so every level kept has one winning placement.

    tools/level_designer.py --dress DIR BANK:LEVEL... [--seed N]

dresses the named levels of DIR/bank-NN.toml (written by hand, say) in their bank's scenery in
place: their scenery is drawn again around their roads, everything else is kept. Another seed
gives another dressing.

    tools/level_designer.py --clear DIR

takes out of every level of DIR/*.toml the decorations that would hide a piece or push one
off the playfield: one drawn over a car-port or a spray-shop (in either drive side), and one
reaching past the board's sides, above its top or below its last row. Dressing clears the
same way.
"""
import os
import random
import re
import subprocess
import sys
import tempfile

N, E, S, W = 1, 2, 4, 8
SIDES = [N, E, S, W]
STEP = {N: (0, -1), E: (1, 0), S: (0, 1), W: (-1, 0)}
OPPOSITE = {N: S, S: N, E: W, W: E}
SIDE_NAME = {N: "north", E: "east", S: "south", W: "west"}
COLS, ROWS = 8, 9
# Tile symbols by the mask of sides a tile's road leaves by.
SYMBOL = {0: ".", N | S: "│", E | W: "─", N | E: "└", N | W: "┘", S | E: "┌", S | W: "┐",
          N | E | S: "├", E | S | W: "┬", N | S | W: "┤", N | E | W: "┴", N | E | S | W: "┼",
          N: "╵", E: "╶", S: "╷", W: "╴"}
# Sides of the tiles the designer never lays, for levels written by hand: the mini-roundabout
# and the three-arm pieces.
HAND_ROADS = {"○": N | E | S | W, "╟": N | E | S, "╤": E | S | W, "╢": S | W | N, "╧": W | N | E}
ROAD_OF_SYMBOL = {**{symbol: mask for mask, symbol in SYMBOL.items() if mask}, **HAND_ROADS}
COLOUR_NAME = {1: "red", 2: "green", 3: "yellow", 4: "blue", 5: "magenta", 6: "cyan", 7: "white",
               8: "emergency"}


def popcount(x):
    return bin(x).count("1")


def arms(mask):
    return [s for s in SIDES if mask & s]


class Design:
    def __init__(self):
        self.roads = {}  # (c, r) -> side mask
        self.ports = []  # dicts: tile, facing, send, send_count, receive, receive_count
        self.shops = []  # dicts: tile, facing, paint (from, to)
        self.arrows = []  # (tile, side, colour set)

    def free(self, c, r):
        return 0 <= c < COLS and 0 <= r < ROWS and (c, r) not in self.roads

    def link(self, a, b, side):
        self.roads[a] = self.roads.get(a, 0) | side
        self.roads[b] = self.roads.get(b, 0) | OPPOSITE[side]


# ---- road trees -----------------------------------------------------------------------------

def lonely(d, c, r, allowed, dense):
    """A free tile whose road neighbours are only the allowed ones (roads stay apart), or any
    free tile on a dense board."""
    if not d.free(c, r):
        return False
    if dense:
        return True
    for s in SIDES:
        n = (c + STEP[s][0], r + STEP[s][1])
        if n in d.roads and n not in allowed:
            return False
    return True


def grow_branch(rng, d, start, side, length, bends, dense):
    """A road from a junction tile out to a car-port; False (and nothing kept) when blocked."""
    path, c, r, s = [], start[0], start[1], side
    for i in range(length):
        c2, r2 = c + STEP[s][0], r + STEP[s][1]
        allowed = {(c, r)} | set(path)
        if not lonely(d, c2, r2, allowed, dense):
            return False
        path.append((c2, r2))
        c, r = c2, r2
        if bends and i < length - 1 and rng.random() < 0.3:
            s = rng.choice([x for x in SIDES if x not in (s, OPPOSITE[s])])
    prev = start
    for t in path:
        dx, dy = t[0] - prev[0], t[1] - prev[1]
        d.link(prev, t, [x for x in SIDES if STEP[x] == (dx, dy)][0])
        prev = t
    return True


def make_tree(rng, junctions, crossroads, bends, dense):
    d = Design()
    for _ in range(6):
        d.roads = {}
        horizontal = rng.random() < 0.6
        if horizontal:
            r = rng.randrange(2, ROWS - 2)
            a = rng.randrange(0, 2)
            b = rng.randrange(COLS - 2, COLS)
            tiles = [(c, r) for c in range(a, b + 1)]
            side = E
        else:
            c = rng.randrange(2, COLS - 2)
            a = rng.randrange(0, 2)
            b = rng.randrange(ROWS - 2, ROWS)
            tiles = [(c, r) for r in range(a, b + 1)]
            side = S
        for t0, t1 in zip(tiles, tiles[1:]):
            d.link(t0, t1, side)
        made, tries = 0, 0
        while made < junctions and tries < 80:
            tries += 1
            road = [t for t in d.roads if popcount(d.roads[t]) == 2 and
                    d.roads[t] in (N | S, E | W)]
            if crossroads:
                road += [t for t in d.roads if popcount(d.roads[t]) == 3]
            if not road:
                break
            t = rng.choice(road)
            if popcount(d.roads[t]) == 3 and not crossroads:
                continue
            free_sides = [s for s in SIDES if not d.roads[t] & s]
            s = rng.choice(free_sides)
            if grow_branch(rng, d, t, s, rng.randrange(1, 4), bends, dense):
                made += 1
        if made == junctions:
            return d
    return None


def leaves(d):
    return sorted(t for t, m in d.roads.items() if popcount(m) == 1)


def path_between(d, a, b):
    """Tiles from a to b along the tree, with the side each step leaves by."""
    prev = {a: None}
    queue = [a]
    while queue:
        t = queue.pop(0)
        if t == b:
            break
        for s in arms(d.roads[t]):
            n = (t[0] + STEP[s][0], t[1] + STEP[s][1])
            if n not in prev:
                prev[n] = (t, s)
                queue.append(n)
    steps = []
    t = b
    while prev[t]:
        p, s = prev[t]
        steps.append((p, s))
        t = p
    return list(reversed(steps))  # (tile, side it is left by)


# ---- flows and arrows -----------------------------------------------------------------------

def trace(d, sender, receiver, colour):
    """The junction visits (tile, entry side, colour, exit side) of one car and its final colour."""
    visits = []
    steps = path_between(d, sender, receiver)
    entry = None
    for tile, out in steps:
        for shop in d.shops:
            if shop["tile"] == tile and colour == shop["paint"][0]:
                colour = shop["paint"][1]
        if entry is not None and popcount(d.roads[tile]) >= 3:
            visits.append((tile, entry, colour, out))
        entry = OPPOSITE[out]
    return visits, colour


def arrow_for(mask, flows, sets):
    """None when the cars find their way alone; else the (side, set) that steers them all; else False."""
    def ok(arrow):
        for entry, colour, out in flows:
            if arrow and arrow[0] != entry and (arrow[1] & colour) == colour:
                if out != arrow[0]:
                    return False
            elif not (mask & OPPOSITE[entry]) or out != OPPOSITE[entry]:
                return False
        return True
    if ok(None):
        return None
    options = [(side, s) for side in arms(mask) for s in sets if ok((side, s))]
    if not options:
        return False
    least = min(popcount(s) for _, s in options)
    return min((o for o in options if popcount(o[1]) == least), key=lambda o: (o[1], o[0]))


# ---- one level ------------------------------------------------------------------------------

class Spec:
    def __init__(self, **kw):
        self.junctions = kw.get("junctions", 2)
        self.crossroads = kw.get("crossroads", False)
        self.bends = kw.get("bends", True)
        self.senders = kw.get("senders", 1)
        self.palette = kw.get("palette", [1, 2, 4])
        self.colours = kw.get("colours", 2)
        self.shops = kw.get("shops", 0)
        self.sequences = kw.get("sequences", 0)
        self.emergency = kw.get("emergency", False)
        self.per_colour = kw.get("per_colour", 2)
        self.dense = kw.get("dense", False)


def propose(rng, spec):
    d = make_tree(rng, spec.junctions, spec.crossroads, spec.bends, spec.dense)
    if not d:
        return None
    ends = leaves(d)
    if len(ends) < spec.senders + 2:
        return None
    rng.shuffle(ends)
    senders, receivers = ends[:spec.senders], ends[spec.senders:]
    # each receiver is fed by one sender, each sender by turns feeding at least one receiver
    feeds = {x: [] for x in senders}
    for i, r in enumerate(receivers):
        feeds[senders[i] if i < len(senders) else rng.choice(senders)].append(r)
    if any(not v for v in feeds.values()):
        return None
    for _ in range(12):
        d.shops, d.arrows, d.ports = [], [], []
        if colour_in(rng, d, spec, ends, senders, receivers, feeds):
            d.measure = measures(d)
            return d
    return None


def colour_in(rng, d, spec, ends, senders, receivers, feeds):
    """Colours, spray-shops, sequences, arrows and car-port orders for a tree whose senders and
    receivers are chosen; False when this draw of colours cannot be steered."""
    source = {r: x for x in senders for r in feeds[x]}
    # colours: two receivers whose cars would meet at a junction from the same side and part
    # there need different colours; the first colours of the palette go first
    visits = {r: trace(d, source[r], r, 0)[0] for r in receivers}
    def clash(a, b):
        ways = {(t, e): o for t, e, _, o in visits[a]}
        return any(ways.get((t, e), o) != o for t, e, _, o in visits[b])
    full = spec.palette + [c for c in (1, 2, 4, 3, 5, 6, 7) if c not in spec.palette]
    colour_of = {}
    order = list(receivers)
    rng.shuffle(order)
    if spec.emergency:
        colour_of[order.pop()] = 8
    used = full[:spec.colours]
    for r in order:
        fits = [c for c in used if all(colour_of[x] != c or not clash(r, x) for x in colour_of)]
        unused = [c for c in used if c not in colour_of.values()]
        pick = [c for c in fits if c in unused] or fits
        if not pick:
            more = [c for c in full if c not in used]
            if not more:
                return False
            used.append(more[0])
            pick = [more[0]]
        colour_of[r] = rng.choice(pick)
    palette = used
    # spray-shops on straight road of a flow: the sender sends the colour the shop paints over
    sent = {(s, r): colour_of[r] for s in senders for r in feeds[s]}
    shop_tiles = set()
    for _ in range(spec.shops):
        pairs = [p for p in sent if sent[p] == colour_of[p[1]] and colour_of[p[1]] != 8]
        rng.shuffle(pairs)
        for s, r in pairs:
            straight = [t for t, _ in path_between(d, s, r)[1:]
                        if d.roads[t] in (N | S, E | W) and t not in shop_tiles]
            if straight:
                break
        else:
            return False
        tile = rng.choice(straight)
        # paint over a colour that no other car passing the shop has
        passing = {sent[(x, y)] for x in senders for y in feeds[x]
                   if any(t == tile for t, _ in path_between(d, x, y))}
        others = [c for c in palette + [1, 2, 4, 3, 5, 6] if c != colour_of[r] and c not in passing
                  and all(colour_of[x] != c or not clash(r, x) for x in receivers)]
        if not others:
            return False
        paint = rng.choice(others[:4])
        facing = rng.choice([N, S] if d.roads[tile] == E | W else [E, W])
        d.shops.append({"tile": tile, "facing": facing, "paint": (paint, colour_of[r])})
        shop_tiles.add(tile)
        sent[(s, r)] = paint
    # sequences: a receiver that expects two colours in turn (two cars each), fed by a sender
    # that feeds at most one other receiver, so that its eight-colour order can interleave them
    sequence_of = {}
    for _ in range(spec.sequences):
        fit = [(s, r) for s in senders if len(feeds[s]) <= 2 and not any(x in sequence_of for x in feeds[s])
               for r in feeds[s] if colour_of[r] != 8 and sent[(s, r)] == colour_of[r]]
        if not fit:
            return False
        s, r = rng.choice(fit)
        first = colour_of[r]
        seconds = [c for c in palette + [3, 5, 6] if c != first
                   and all(colour_of[x] != c or not clash(r, x) for x in receivers if x != r)]
        if not seconds:
            return False
        second = rng.choice(seconds[:4])
        sequence_of[r] = (first, second)
    # every car's path; the arrows the junctions need
    flows = {}
    for s in senders:
        for r in feeds[s]:
            colours = sequence_of.get(r, (sent[(s, r)],))
            for colour in colours:
                visits, got = trace(d, s, r, colour)
                want = colour if r in sequence_of else colour_of[r]
                if got != want:
                    return False
                for tile, entry, c, out in visits:
                    flows.setdefault(tile, set()).add((entry, c, out))
    # also the cars that pass a spray-shop they were not meant for
    for tile, fl in flows.items():
        seen = {}
        for entry, c, out in fl:
            if seen.setdefault((entry, c), out) != out:
                return False
    sets = list(range(1, 8)) + ([8] if spec.emergency else [])
    for tile in sorted(flows):
        a = arrow_for(d.roads[tile], flows[tile], sets)
        if a is False:
            return False
        if a:
            d.arrows.append((tile, a[0], a[1]))
    # car-ports: what each sends and expects
    arrived = {}
    for t in ends:
        port = {"tile": t, "facing": d.roads[t], "send": [], "send_count": 0, "receive": [], "receive_count": 0}
        if t in senders:
            seq = [r for r in feeds[t] if r in sequence_of]
            if seq:
                first, second = sequence_of[seq[0]]
                other = [sent[(t, r)] for r in feeds[t] if r not in sequence_of]
                for r in feeds[t]:
                    arrived[r] = 2 if r in sequence_of else 4
                port["send"] = sum(([*other, c] for c in (first, first, second, second)), [])
                port["send_count"] = len(port["send"])
            else:
                port["send"] = [sent[(t, r)] for r in feeds[t]]
                port["send_count"] = len(port["send"]) * spec.per_colour
                for r in feeds[t]:
                    arrived[r] = spec.per_colour
        d.ports.append(port)
    for p in d.ports:
        t = p["tile"]
        if t in receivers:
            p["receive"] = list(sequence_of.get(t, (colour_of[t],)))
            p["receive_count"] = arrived[t]
    # single-colour receivers of one colour share one count: the cars single-colour senders send
    # in it, when there are any, else the sum of their own counts (which is then the arrivals)
    arrivals = {}
    for r in receivers:
        if r not in sequence_of:
            arrivals[colour_of[r]] = arrivals.get(colour_of[r], 0) + arrived[r]
    for p in d.ports:
        if len(p["send"]) == 1:
            c = p["send"][0]
            total = sum(q["send_count"] for q in d.ports if q["send"] == [c])
            if c in arrivals and total != arrivals[c]:
                return False
    return bool(d.arrows)


def measures(d):
    colours = set()
    for p in d.ports:
        colours.update(p["send"])
        colours.update(p["receive"])
    return {
        "arrows": len(d.arrows),
        "colours": len(colours),
        "ports": len(d.ports),
        "shops": len(d.shops),
        "junctions": sum(1 for m in d.roads.values() if popcount(m) >= 3),
        "sequences": sum(1 for p in d.ports if len(p["receive"]) > 1),
        "mixed": sum(1 for a in d.arrows if popcount(a[2]) > 1),
    }


def load(m):
    """The weight the level puts on a player: what the level tests check rises."""
    return 4 * m["arrows"] + m["colours"] + m["ports"] + 3 * m["shops"] + m["junctions"] + \
        3 * m["sequences"] + 2 * m["mixed"]


# ---- scenery ---------------------------------------------------------------------------------

def read_sizes(path):
    sizes = {}
    for line in open(path):
        m = re.match(r"rect scenery_(\d+)_\w+@\d+ \d+ \d+ (\d+) (\d+)", line)
        if m:
            sizes[int(m.group(1))] = (int(m.group(2)), int(m.group(3)))
    return sizes


THEMES = {
    # ground cover, water, buildings, trees and small things, lamps
    "suburb": dict(ground=[102, 102, 103, 104, 105], water=[110], buildings=[111, 112, 113, 114, 116, 115],
                   green=[117, 125, 126, 117], lamps=[118]),
    "park": dict(ground=[62, 62, 63, 64, 65], water=[70], buildings=[24, 25, 27, 26, 23],
                 green=[18, 19, 20, 21, 22, 28], lamps=[29]),
    "city": dict(ground=[72, 73, 74, 75, 80], water=[16], buildings=[30, 31, 100, 101, 120, 34, 119],
                 green=[33, 3, 4, 5, 6], lamps=[32]),
    "seaside": dict(ground=[81, 81, 83, 84], water=[82], buildings=[43, 44, 48, 47, 49],
                    green=[45, 46, 50, 0, 1], lamps=[51]),
    "farm": dict(ground=[90, 91, 92, 93, 98], water=[], buildings=[35, 36, 37, 38, 39, 40],
                 green=[121, 122, 123, 41], lamps=[42]),
    "winter": dict(ground=[52, 52, 53, 54, 55], water=[60], buildings=[9, 10, 13, 17],
                   green=[7, 8, 11, 12, 14, 15], lamps=[17]),
}


def dress(rng, d, theme, sizes):
    t = THEMES[theme]
    groups = {}

    def put(kind, x, y):
        groups.setdefault(kind, []).append([x, y])  # a negative x draws the sprite mirrored

    empty = [(c, r) for c in range(COLS) for r in range(ROWS) if (c, r) not in d.roads]
    near = [e for e in empty if any((e[0] + STEP[s][0], e[1] + STEP[s][1]) in d.roads for s in SIDES)]
    used_cols = [c for c, _ in d.roads]
    used_rows = [r for _, r in d.roads]
    c0, c1 = max(0, min(used_cols) - 1), min(COLS - 1, max(used_cols) + 1)
    r0, r1 = max(0, min(used_rows) - 1), min(ROWS - 1, max(used_rows) + 1)
    inside = [e for e in empty if c0 <= e[0] <= c1 and r0 <= e[1] <= r1]
    rng.shuffle(inside)
    taken = set()
    # a pond or the sea in a corner of the used area, when the theme has water
    if t["water"] and inside:
        e = inside[0]
        kind = rng.choice(t["water"])
        w, h = sizes[kind]
        put(kind, 64 * e[0] + 32, 48 * e[1] + 24 + h // 2)
        taken.add(e)
    # buildings face the roads; trees and small things fill the rest; lamps light the corners
    for e in near:
        if e in taken or rng.random() < 0.25:
            continue
        kind = rng.choice(t["buildings"])
        w, h = sizes[kind]
        above = (e[0], e[1] - 1)
        if h > 52 and (e[1] == 0 or above in d.roads):
            kind = t["buildings"][0]
            w, h = sizes[kind]
        x = 64 * e[0] + 32
        put(kind, -x if rng.random() < 0.5 else x, 48 * e[1] + 44)
        taken.add(e)
    lamps = 0
    for e in near:
        if lamps >= 3 or rng.random() < 0.5:
            continue
        kind = t["lamps"][0]
        x = 64 * e[0] + (8 if rng.random() < 0.5 else 56)
        put(kind, x, 48 * e[1] + 46)
        lamps += 1
    for e in inside:
        if e in taken:
            continue
        if rng.random() < 0.55 and t["ground"]:
            kind = rng.choice(t["ground"])
            w, h = sizes[kind]
            put(kind, 64 * e[0] + 32, 48 * e[1] + 24 + h // 2)
        for k in range(rng.randrange(1, 3)):
            kind = rng.choice(t["green"])
            x = 64 * e[0] + 16 + 32 * k + rng.randrange(-4, 5)
            put(kind, x, 48 * e[1] + 30 + 12 * k + rng.randrange(0, 5))
    return cleared(groups, sizes, [(p["tile"], SIDE_NAME[p["facing"]]) for p in d.ports],
                   [(s["tile"], SIDE_NAME[s["facing"]]) for s in d.shops])


# Decorations drawn among the cars (sorted with the pieces by their bottom edges), and the
# overhead ones drawn above everything; the others lie on the ground, under the pieces.
UPPER_TYPES = set(range(0, 52)) | {100, 101} | set(range(111, 124)) | {125, 126}
OVERHEAD_TYPES = {61, 71, 99, 124}
BOARD_W, BOARD_H = 64 * COLS, 48 * ROWS
SOFT_RIM = 12  # pixels of a decoration's soft rim that may lie over a piece's edge


def sprite_box(kind, x, y, sizes):
    w, h = sizes[kind]
    left = abs(x) - w // 2
    return left, y - h, left + w, y


# Each piece's drawn bounds by piece and facing, the same in both drive sides: (left, top, right,
# bottom) in board pixels from its tile's top-left corner, right and bottom exclusive. They bound
# the pixels the game draws for the piece (a car-port with every lamp and sign it may show, a
# spray-shop with both sides' signs), and of those its lamps, which the game lays beneath every
# upper decoration; the rest of a piece is sorted with the upper decorations by its bottom edge.
# Measured by the test
#   BoardDecorationPixels.TheLevelDesignerKnowsEachPieceByItsDrawnBounds
# (tests/game_flow/board_decoration_pixels_test.cpp), which fails when a row differs from what
# the game draws.
PIECE_BOUNDS = {
    ("car-port", "east"): (0, -9, 64, 49),
    ("car-port", "south"): (1, -8, 63, 49),
    ("car-port", "west"): (5, -9, 64, 49),
    ("car-port", "north"): (1, -6, 63, 49),
    ("spray-shop", "east"): (-16, -5, 79, 52),
    ("spray-shop", "south"): (-16, -17, 79, 46),
    ("spray-shop", "west"): (-16, -5, 79, 52),
    ("spray-shop", "north"): (-16, -17, 79, 46),
    ("car-port lamps", "east"): (40, 9, 63, 45),
    ("car-port lamps", "south"): (15, 27, 60, 45),
    ("car-port lamps", "west"): (10, 9, 33, 45),
    ("car-port lamps", "north"): (15, -1, 60, 17),
    ("spray-shop lamps", "east"): (-16, -5, 79, 33),
    ("spray-shop lamps", "south"): (-16, -13, 79, 23),
    ("spray-shop lamps", "west"): (-16, -5, 79, 33),
    ("spray-shop lamps", "north"): (-16, -13, 79, 23),
}


def piece_boxes(ports, shops):
    """(drawn box, lamps' box) of each car-port and spray-shop in board pixels, from their tiles
    and facings."""
    def box(kind, tile, facing):
        left, top, right, bottom = PIECE_BOUNDS[(kind, facing)]
        return 64 * tile[0] + left, 48 * tile[1] + top, 64 * tile[0] + right, 48 * tile[1] + bottom
    pieces = [("car-port", t, f) for t, f in ports] + [("spray-shop", t, f) for t, f in shops]
    return [(box(kind, t, f), box(kind + " lamps", t, f)) for kind, t, f in pieces]


def overlap(a, b):
    w, h = min(a[2], b[2]) - max(a[0], b[0]), min(a[3], b[3]) - max(a[1], b[1])
    return w * h if w > 0 and h > 0 else 0


def hides_a_piece(kind, x, y, sizes, pieces):
    """An overhead decoration over a piece's box, or an upper one over its lamps or over its box
    from below its bottom edge, by more than a soft rim's pixels."""
    if kind not in UPPER_TYPES and kind not in OVERHEAD_TYPES:
        return False
    sprite = sprite_box(kind, x, y, sizes)
    for box, lamps in pieces:
        if overlap(sprite, box) > SOFT_RIM and (kind in OVERHEAD_TYPES or sprite[3] > box[3]):
            return True
        if overlap(sprite, lamps) > SOFT_RIM:
            return True
    return False


MIRRORED_FACING = {"east": "west", "west": "east", "north": "north", "south": "south"}
ROOF = 9  # a piece's sprite rises this far above its tile
CENTRING_DROP = 5  # the game puts the board this far below the playfield's middle


def keeps_clear(kind, x, y, sizes, ports, shops, floor=BOARD_H):
    """A decoration that stays on the board, above floor, and hides no piece in either drive side
    (the game mirrors a level's columns and east-west facings, and a decoration's centre to
    512 - |x|). Pieces are (tile, facing name)."""
    left, top, right, bottom = sprite_box(kind, x, y, sizes)
    if left < 0 or right > BOARD_W or top < 0 or bottom > floor:
        return False
    mirrored = lambda pieces: [((COLS - 1 - c, r), MIRRORED_FACING[f]) for (c, r), f in pieces]
    mx = x - BOARD_W if x >= 0 else x + BOARD_W
    return not hides_a_piece(kind, x, y, sizes, piece_boxes(ports, shops)) and \
        not hides_a_piece(kind, mx, y, sizes, piece_boxes(mirrored(ports), mirrored(shops)))


def floor_for(ports, shops, bottom_row_used):
    """How low decorations may reach: the game centres the board on its tiles and decorations
    5 pixels below the middle, so a piece in the top row keeps its roof on the screen only when
    they end a roof's height above the board's bottom; a board whose roads fill the last row
    leaves no such room."""
    top_row = any(r == 0 for (_, r), _ in ports + shops)
    return BOARD_H - 2 * (ROOF - CENTRING_DROP) if top_row and not bottom_row_used else BOARD_H


def cleared(groups, sizes, ports, shops, floor=BOARD_H):
    out = {}
    for kind, points in groups.items():
        kept = [p for p in points if keeps_clear(kind, p[0], p[1], sizes, ports, shops, floor)]
        if kept:
            out[kind] = kept
    return out


def clear_levels(folder, sizes):
    """The decorations that hide a piece or leave the board taken out of every level there."""
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".toml"):
            continue
        path = os.path.join(folder, name)
        blocks = level_blocks(open(path).read())
        for i in range(1, len(blocks)):
            blocks[i] = cleared_level_text(blocks[i], sizes)
        with open(path, "w") as f:
            f.write("".join(blocks))


def cleared_level_text(block, sizes):
    """One level's text with its scenery cleared; everything else kept as written."""
    def pieces(kind):
        out = []
        for body in re.findall(r"(?ms)^\[\[level\.%s\]\]\n(.*?)(?=^\[\[|\Z)" % kind, block):
            c, r = re.search(r"(?m)^tile = \[(\d+), (\d+)\]", body).groups()
            out.append(((int(c), int(r)), re.search(r'(?m)^facing = "(\w+)"', body).group(1)))
        return out
    ports, shops = pieces("car_port"), pieces("spray_shop")
    groups = {}
    for kind, pts in re.findall(r"(?m)^\[\[level\.scenery\]\]\ntype = (\d+)\npoints = \[(.*)\]$", block):
        groups[int(kind)] = [[int(a), int(b)] for a, b in re.findall(r"\[(-?\d+), (-?\d+)\]", pts)]
    if not groups:
        return block
    rows = [r.replace(" ", "") for r in re.search(r'(?s)tiles = """\n(.*?)"""', block).group(1).split("\n") if r.strip()]
    floor = floor_for(ports, shops, any(symbol != "." for symbol in rows[-1]))
    tail = "\n" if block.endswith("\n\n") else ""
    kept = re.sub(r"(?ms)^\[\[level\.scenery\]\]\n.*?(?=^\[\[|\Z)", "", block).rstrip("\n")
    return "\n".join([kept] + scenery_lines(cleared(groups, sizes, ports, shops, floor), True)) + "\n" + tail


# ---- text -----------------------------------------------------------------------------------

def colour_list(colours):
    return "[" + ", ".join('"%s"' % COLOUR_NAME[c] for c in colours) + "]"


def level_text(d, name, subtitle, rating, requirement, groups, hint_after):
    out = ["[[level]]", 'name = "%s"' % name, 'subtitle = "%s"' % subtitle, "rating = %d" % rating]
    if requirement:
        out.append("requirement = %d" % requirement)
    out.append('tiles = """')
    for r in range(ROWS):
        out.append("".join(SYMBOL[d.roads.get((c, r), 0)] for c in range(COLS)))
    out.append('"""')
    order = sorted(d.arrows, key=lambda a: (a[2], a[1], a[0][1], a[0][0]))
    out.append("arrows = [")
    for tile, side, cs in order:
        out.append('  { direction = "%s", colours = "%s" },' % (SIDE_NAME[side], COLOUR_NAME[cs]))
    out.append("]")
    if hint_after and len(order) >= 3:
        out.append("hints = [")
        for i, minutes in enumerate(hint_after[:len(order) - 1]):
            tile = order[i][0]
            out.append("  { arrow = %d, tile = [%d, %d], minutes = %d }," % (i, tile[0], tile[1], minutes))
        out.append("]")
    out.append("solution = [")
    for tile, side, cs in sorted(d.arrows, key=lambda a: (a[0][1], a[0][0])):
        out.append('  { tile = [%d, %d], direction = "%s", colours = "%s" },' %
                   (tile[0], tile[1], SIDE_NAME[side], COLOUR_NAME[cs]))
    out.append("]")
    for p in d.ports:
        out += ["", "[[level.car_port]]", "tile = [%d, %d]" % p["tile"], 'facing = "%s"' % SIDE_NAME[p["facing"]]]
        if p["send"]:
            out += ["send = " + colour_list(p["send"]), "send_count = %d" % p["send_count"]]
        if p["receive"]:
            out += ["receive = " + colour_list(p["receive"]), "receive_count = %d" % p["receive_count"]]
    for s in d.shops:
        pair = '["%s", "%s"]' % (COLOUR_NAME[s["paint"][0]], COLOUR_NAME[s["paint"][1]])
        out += ["", "[[level.spray_shop]]", "tile = [%d, %d]" % s["tile"], 'facing = "%s"' % SIDE_NAME[s["facing"]],
                "side_a = " + pair, "side_b = " + pair]
    return "\n".join(out + scenery_lines(groups)) + "\n"


def scenery_lines(groups, in_order=False):
    """The groups as text, by type or (in_order) in the order given, which is the order the game
    draws the ground-layer ones in."""
    out = []
    for kind in (groups if in_order else sorted(groups)):
        pts = ", ".join("[%d, %d]" % tuple(p) for p in groups[kind])
        out += ["", "[[level.scenery]]", "type = %d" % kind, "points = [%s]" % pts]
    return out


def subtitle_for(d):
    m = d.measure
    if m["shops"]:
        s = d.shops[0]["paint"]
        return "The paint shop turns %s to %s" % (COLOUR_NAME[s[0]], COLOUR_NAME[s[1]])
    if m["sequences"]:
        return "One car-port wants its colours in turn"
    if m["mixed"]:
        return "One arrow can steer two colours"
    words = {1: "One", 2: "Two", 3: "Three", 4: "Four", 5: "Five", 6: "Six", 7: "Seven", 8: "Eight",
             9: "Nine", 10: "Ten", 11: "Eleven", 12: "Twelve"}
    a = m["arrows"]
    return "%s arrow%s, %s colours" % (words.get(a, str(a)), "" if a == 1 else "s", words[m["colours"]].lower())


def check(tool, lanes, path, solutions_only=False):
    r = subprocess.run([tool, "level", "check"] + (["--solutions"] if solutions_only else []) + [lanes, path],
                       capture_output=True, text=True)
    bad = set()
    for line in r.stdout.splitlines():
        m = re.search(r" level (\d+) ", line)
        if m:
            bad.add(int(m.group(1)))
    if r.returncode != 0 and not bad:
        raise SystemExit(r.stderr)
    return bad


# ---- the banks ------------------------------------------------------------------------------

# theme, bank name, title, palette (first colours first), arrows per level, senders per level,
# spray-shops per level, sequences per level, crossroads, level names
BANKS = [
    ("suburb", "Laburnum Grove", "Quiet Streets", [1, 4, 2, 3],
     [1, 1, 2, 2, 2, 3, 3, 3, 3, 4], [1] * 10, [0] * 10, [0] * 10, False,
     ["Corner Shop", "School Run", "Garden Gate", "Milk Round", "Cul-de-sac", "Post Office",
      "Paper Boy", "Church Green", "Bus Stop", "Village Hall"]),
    ("park", "Elmwood Avenue", "Paths in the Park", [1, 2, 4, 3],
     [2, 2, 3, 3, 3, 4, 4, 4, 5, 5], [1, 1, 1, 1, 1, 1, 2, 2, 2, 2], [0] * 10, [0] * 10, False,
     ["Bandstand", "Duck Pond", "Rose Garden", "Boating Lake", "Picnic Lawn", "Oak Walk",
      "Fountain Court", "Kite Hill", "Tea Rooms", "Keeper's Lodge"]),
    ("farm", "Haywain Lane", "Down on the Farm", [2, 1, 4, 3],
     [2, 3, 3, 3, 4, 4, 4, 5, 5, 5], [1, 1, 1, 1, 1, 2, 2, 2, 2, 2], [0, 0, 0, 1, 0, 0, 1, 0, 1, 1],
     [0] * 10, False,
     ["Hen House", "Cow Shed", "Muddy Track", "Red Barn", "Hay Loft", "Sheep Dip",
      "Mill Pond", "Orchard", "Harvest Home", "Market Day"]),
    ("seaside", "Esplanade Drive", "Along the Front", [1, 4, 3, 2, 6],
     [3, 3, 4, 4, 4, 5, 5, 5, 6, 6], [1, 1, 1, 2, 2, 2, 2, 2, 2, 2], [0, 0, 1, 0, 0, 1, 0, 1, 0, 1],
     [0] * 10, False,
     ["Beach Huts", "Pier Head", "Rock Pools", "Lifeboat Slip", "Harbour Wall", "Deck Chairs",
      "Sand Castles", "Lighthouse", "Crab Lines", "Promenade"]),
    ("city", "Exchange Square", "Into Town", [1, 4, 2, 3, 5],
     [3, 4, 4, 4, 5, 5, 5, 6, 6, 6], [1, 1, 2, 2, 2, 2, 2, 2, 3, 3], [0, 0, 0, 1, 0, 1, 0, 1, 1, 1],
     [0] * 10, True,
     ["Taxi Rank", "Town Hall", "Market Cross", "Office Blocks", "Car Park", "Tram Lines",
      "Shopping Arcade", "Station Forecourt", "Rush Hour", "City Lights"]),
    ("winter", "Frostfield Crescent", "Snow on the Roads", [4, 1, 6, 2, 5],
     [4, 4, 4, 5, 5, 5, 6, 6, 6, 7], [1, 2, 2, 2, 2, 2, 2, 2, 3, 3], [0, 0, 1, 0, 0, 1, 0, 0, 1, 1],
     [0, 0, 0, 1, 0, 0, 1, 0, 0, 1], False,
     ["First Snow", "Sledge Run", "Ice Rink", "Snowman Hill", "Log Cabins", "Frozen Pond",
      "Reindeer Yard", "Festive Lights", "Igloo Camp", "Blizzard"]),
    ("suburb", "Sycamore Drive", "Busy Neighbours", [1, 2, 4, 3, 5, 6],
     [4, 4, 5, 5, 5, 6, 6, 6, 7, 7], [2, 2, 2, 2, 2, 2, 2, 3, 3, 3], [0, 1, 0, 0, 1, 0, 1, 0, 1, 1],
     [0, 0, 1, 0, 0, 1, 0, 1, 0, 1], True,
     ["Bin Day", "Car Wash", "Garden Party", "Two Drives", "School Gates", "Roadworks",
      "Hedgerows", "Street Party", "Moving Day", "Neighbourhood Watch"]),
    ("park", "Willow Walk Road", "Green and Pleasant", [2, 1, 4, 6, 3, 5],
     [4, 5, 5, 5, 6, 6, 6, 7, 7, 7], [2, 2, 2, 2, 3, 3, 3, 3, 3, 3], [0, 1, 0, 1, 0, 1, 0, 1, 1, 2],
     [0, 0, 1, 0, 1, 0, 1, 0, 1, 1], True,
     ["Birch Copse", "Model Boats", "Statue Square", "Aviary", "Maze Garden", "Pavilion",
      "Pine Ridge", "Ice Cream Van", "Brass Band", "Fireworks Night"]),
    ("farm", "Millstone Road", "Harvest Traffic", [1, 2, 3, 4, 5, 6],
     [5, 5, 5, 6, 6, 6, 6, 7, 7, 7], [2, 2, 2, 2, 3, 3, 3, 3, 3, 3], [1, 0, 1, 0, 1, 1, 0, 1, 1, 2],
     [0, 1, 0, 1, 0, 1, 1, 0, 1, 1], True,
     ["Silo Row", "Tractor Lane", "Windmill Hill", "Sheepfold", "Grain Store", "Scarecrow Field",
      "Ploughing Match", "Cattle Grid", "Threshing Barn", "Harvest Moon"]),
    ("seaside", "Harbour Boulevard", "High Tide", [4, 1, 6, 3, 2, 5],
     [5, 5, 6, 6, 6, 6, 7, 7, 7, 7], [2, 2, 3, 3, 3, 3, 3, 3, 3, 3], [1, 0, 1, 1, 0, 1, 1, 1, 1, 2],
     [1, 0, 1, 0, 1, 1, 0, 1, 1, 1], True,
     ["Fish Market", "Jetty End", "Smugglers' Cove", "Bunting", "Boat Yard", "Campfire Beach",
      "Palm Terrace", "Regatta", "Storm Warning", "Coastguard"]),
    ("city", "Cathedral Place", "Gridlock Avoided", [1, 2, 4, 5, 6, 3],
     [5, 6, 6, 6, 6, 7, 7, 7, 7, 7], [2, 3, 3, 3, 3, 3, 3, 3, 3, 3], [1, 1, 0, 1, 1, 1, 2, 1, 1, 2],
     [1, 1, 1, 1, 0, 1, 1, 1, 1, 1], True,
     ["Ring Road", "One Way", "Neon Alley", "Bus Station", "Skyscrapers", "Hotel Entrance",
      "Multi-storey", "Theatre Land", "Late Night", "City Centre"]),
    ("winter", "Glacier Lane", "The Long Winter", [4, 6, 1, 5, 2, 3],
     [6, 6, 6, 6, 7, 7, 7, 7, 7, 8], [3, 3, 3, 3, 3, 3, 3, 3, 3, 3], [1, 1, 1, 2, 1, 1, 2, 1, 2, 2],
     [1, 1, 1, 1, 1, 1, 1, 1, 1, 1], True,
     ["Snow Plough", "Toboggan Track", "Frosted Pines", "Lantern Cabins", "Deep Drifts", "Northern Lights",
      "Ice Palace", "Avalanche", "Polar Night", "Midwinter"]),
    ("city", "Grand Boulevard", "The Final Test", [1, 2, 4, 3, 5, 6, 7],
     [6, 6, 7, 7, 7, 7, 7, 8, 8, 8], [3, 3, 3, 3, 3, 3, 3, 3, 3, 3], [1, 1, 2, 1, 2, 1, 2, 2, 2, 2],
     [1, 1, 1, 1, 1, 1, 1, 1, 1, 1], True,
     ["Spaghetti Junction", "Tower Hill", "Capital Ring", "Embassy Row", "Stock Exchange", "Grand Hotel",
      "Central Station", "Midnight Traffic", "Carnival", "Grandmaster"]),
]


def colours_for(bank, level, palette):
    return min(len(palette), 2 + (bank + level) // 4)


def spec_for(bank, level, plan):
    theme, _, _, palette, arrows, senders, shops, sequences, crossroads, _ = plan
    a = arrows[level]
    return a, Spec(junctions=a + (level % 3 == 2) + (bank >= 4), crossroads=crossroads and level >= 2,
                   senders=senders[level], palette=palette, colours=colours_for(bank, level, palette),
                   shops=shops[level], sequences=sequences[level], per_colour=2 if bank < 6 else 3,
                   dense=bank >= 6 and level >= 3)


def rating_for(bank, level):
    return min(10, 1 + (10 * (bank - 1) + level) * 9 // 129)


def find(rng, spec, arrows, tries=3000):
    """A design with that many arrows, trying trees with up to three junctions more than arrows
    (the junctions cars pass straight through are the level's decoys); else the nearest."""
    best = None
    for _ in range(tries):
        spec.junctions = arrows + rng.choice([0, 1, 1, 2, 2, 3])
        d = propose(rng, spec)
        if not d:
            continue
        if d.measure["arrows"] == arrows:
            return d
        if not best or abs(d.measure["arrows"] - arrows) < abs(best.measure["arrows"] - arrows):
            best = d
    return best


def design_bank(tool, lanes, rng, b, plan, sizes):
    theme, name, title, palette, arrows, _, _, _, _, names = plan
    levels = []
    for i in range(10):
        target, spec = spec_for(b, i, plan)
        while True:
            candidates = [d for d in (find(rng, spec, target) for _ in range(3)) if d]
            text = 'name = "Trial Road"\n\n' + "\n".join(
                level_text(d, "Trial %d" % k, "", 1, 0, {}, None) for k, d in enumerate(candidates))
            with tempfile.NamedTemporaryFile("w", suffix=".toml", delete=False) as f:
                f.write(text)
            bad = check(tool, lanes, f.name)
            os.unlink(f.name)
            good = [d for k, d in enumerate(candidates) if k not in bad]
            if good:
                levels.append(max(good, key=lambda d: (d.measure["arrows"], load(d.measure))))
                break
            print("  bank %d level %d: retrying" % (b, i), file=sys.stderr)
    # the play order: fewer arrows first, then the lighter load
    levels.sort(key=lambda d: (d.measure["arrows"], load(d.measure)))
    out = ["# Bank %d: %s, in the %s scenery. Written by tools/level_designer.py and checked headless;" % (b, name, theme),
           "# the form is described in tools/level_text_format.md; levels keep to the left as stored.",
           'name = "%s"' % name, 'title = "%s"' % title, "requirement = %d" % (b - 1), ""]
    for i, d in enumerate(levels):
        groups = dress(rng, d, theme, sizes)
        out.append(level_text(d, names[i], subtitle_for(d), rating_for(b, i), max(0, i - 1), groups,
                              [5, 10, 15] if d.measure["arrows"] >= 3 else None))
    return "\n".join(out), levels


TIMED_NAMES = ["High Street", "Market Row", "Station Road", "Canal Street", "Two Bridges", "Parallel Lines",
               "Mill Lane", "Hospital Hill", "Fire Station", "Ambulance Run", None, "Emergency Ward"]
TIMED_THEMES = ["suburb", "city", "park", "seaside", "farm", "winter", "suburb", "city", "park", "seaside",
                None, "city"]


def tutorial_level(path):
    """The timed tutorial's level, kept as written: its cues point at its tiles."""
    text = open(path).read()
    blocks = re.split(r"(?m)^(?=\[\[level\]\]$)", text)
    return blocks[11].rstrip() + "\n"


def design_timed(tool, lanes, rng, sizes, tutorial):
    """Levels for requests at speed: four arrows and more, car-ports of several colours, and an
    emergency route that the emergency cars take through the junctions."""
    out = ["# The timed bank: levels for requests at speed. Each has at least four arrows, car-ports",
           "# of several colours and an emergency route; level 10 is the timed tutorial's. Written by",
           "# tools/level_designer.py and checked headless; the form is described in",
           "# tools/level_text_format.md; levels keep to the left as stored.",
           'name = "Rush Hour Road"', 'title = "Against the Clock"', "requirement = 0", ""]
    for i, name in enumerate(TIMED_NAMES):
        if name is None:
            out.append(tutorial)
            continue
        target = 4 + i // 4
        spec = Spec(senders=2, palette=[1, 2, 4, 3, 5, 6], colours=3 + i // 4, emergency=True,
                    crossroads=i >= 4, dense=i >= 6, per_colour=2)
        while True:
            d = find(rng, spec, target)
            if d and d.measure["arrows"] >= 4 and d.measure["junctions"] >= 4:
                text = 'name = "Trial Road"\n\n' + level_text(d, "Trial", "", 1, 0, {}, None)
                with tempfile.NamedTemporaryFile("w", suffix=".toml", delete=False) as f:
                    f.write(text)
                bad = check(tool, lanes, f.name, solutions_only=True)
                os.unlink(f.name)
                if not bad:
                    break
        groups = dress(rng, d, TIMED_THEMES[i], sizes)
        subtitle = "Clear the way for the emergency cars" if i % 2 else "Several colours at once"
        out.append(level_text(d, name, subtitle, min(10, 2 + i // 2), 0, groups, None))
    return "\n".join(out)


def level_blocks(text):
    return re.split(r"(?m)^(?=\[\[level\]\]$)", text)


def redesign_level(tool, lanes, rng, b, i, plan, sizes, path):
    """Level i of bank b designed again with as many arrows, keeping its name, rating and place."""
    blocks = level_blocks(open(path).read())
    old = blocks[i + 1]
    name = re.search(r'(?m)^name = "(.*)"$', old).group(1)
    rating = int(re.search(r"(?m)^rating = (\d+)$", old).group(1))
    arrows = len(re.findall(r"(?m)^  \{ direction", old))
    _, spec = spec_for(b, i, plan)
    while True:
        d = find(rng, spec, arrows)
        if not d or d.measure["arrows"] != arrows:
            continue
        with tempfile.NamedTemporaryFile("w", suffix=".toml", delete=False) as f:
            f.write('name = "Trial Road"\n\n' + level_text(d, "Trial", "", rating, 0, {}, None))
        bad = check(tool, lanes, f.name)
        os.unlink(f.name)
        if not bad:
            break
        print("  bank %d level %d: retrying" % (b, i), file=sys.stderr)
    text = level_text(d, name, subtitle_for(d), rating, max(0, i - 1), dress(rng, d, plan[0], sizes),
                      [5, 10, 15] if arrows >= 3 else None)
    blocks[i + 1] = text + ("\n" if i + 2 < len(blocks) else "")
    with open(path, "w") as f:
        f.write("".join(blocks))


def redress_level(rng, b, i, sizes, path):
    """Level i of bank b dressed again in the bank's scenery, everything else kept."""
    blocks = level_blocks(open(path).read())
    if not 0 <= i < len(blocks) - 1:
        raise SystemExit("%s has no level %d" % (path, i))
    old = blocks[i + 1]
    rows = re.search(r'(?s)^tiles = """\n(.*?)"""', old, re.M).group(1).split("\n")
    d = Design()
    for r, row in enumerate(row.replace(" ", "") for row in rows if row.strip()):
        for c, symbol in enumerate(row):
            if symbol in ROAD_OF_SYMBOL:
                d.roads[(c, r)] = ROAD_OF_SYMBOL[symbol]
    kept = re.sub(r"(?ms)^\[\[level\.scenery\]\]\n.*?(?=^\[\[|\Z)", "", old).rstrip("\n")
    text = cleared_level_text("\n".join([kept] + scenery_lines(dress(rng, d, BANKS[b - 1][0], sizes))) + "\n", sizes)
    blocks[i + 1] = text + ("\n" if i + 2 < len(blocks) else "")
    with open(path, "w") as f:
        f.write("".join(blocks))


def dress_levels(args, sizes):
    seed = 1
    if len(args) > 2 and args[-2] == "--seed":
        seed, args = int(args[-1]), args[:-2]
    if len(args) < 2:
        raise SystemExit(__doc__)
    for item in args[1:]:
        b, i = (int(x) for x in item.split(":"))
        if not 1 <= b <= len(BANKS):
            raise SystemExit("bank %d has no scenery of the designer's" % b)
        redress_level(random.Random(seed * 1000 + b * 50 + i), b, i, sizes, os.path.join(args[0], "bank-%02d.toml" % b))


def main():
    sizes = read_sizes(os.path.join(os.path.dirname(__file__), "..", "data", "gui", "images.gui"))
    if len(sys.argv) > 1 and sys.argv[1] == "--dress":
        return dress_levels(sys.argv[2:], sizes)
    if len(sys.argv) == 3 and sys.argv[1] == "--clear":
        return clear_levels(sys.argv[2], sizes)
    if len(sys.argv) < 4:
        raise SystemExit(__doc__)
    tool, lanes, outdir = sys.argv[1:4]
    seed = int(sys.argv[5]) if len(sys.argv) > 5 and sys.argv[4] == "--seed" else 1
    only = [int(x) for x in os.environ.get("BANKS", "").split(",") if x]
    if os.environ.get("TIMED"):
        rng = random.Random(seed * 1000)
        text = design_timed(tool, lanes, rng, sizes, tutorial_level(os.path.join(outdir, "timed.toml")))
        with open(os.path.join(outdir, "timed.toml"), "w") as f:
            f.write(text)
        return
    levels = [tuple(int(x) for x in item.split(":")) for item in os.environ.get("LEVELS", "").split(",") if item]
    for b, i in levels:
        rng = random.Random(seed * 1000 + b * 50 + i)
        redesign_level(tool, lanes, rng, b, i, BANKS[b - 1], sizes, os.path.join(outdir, "bank-%02d.toml" % b))
    if levels:
        return
    for b, plan in enumerate(BANKS, start=1):
        if only and b not in only:
            continue
        rng = random.Random(seed * 1000 + b)
        text, levels = design_bank(tool, lanes, rng, b, plan, sizes)
        with open(os.path.join(outdir, "bank-%02d.toml" % b), "w") as f:
            f.write(text)
        print("bank %d: %s" % (b, " ".join(str(d.measure["arrows"]) for d in levels)), file=sys.stderr)


if __name__ == "__main__":
    main()
