#!/usr/bin/env python3
"""Finds reference bridges for the levels of the catalogue by trying truss layouts with the
level checker (trestle --verify-levels), and writes assets/solutions/level-NN.json.

  tools/levels/bridge_search.py TRESTLE [--levels 5-9] [--write]

Each level's geometry (anchors, piers, additional anchors) follows its camera size. Candidate
layouts are a flat road deck and Warren trusses of the unlocked kinds over it, with and without
struts to the anchors below the deck; each is played with an unlimited budget, and the cheapest
one that passes becomes `three-stars`, a sturdier one `pass`.
"""
import argparse, json, math, os, re, shutil, subprocess, sys, tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")
ROAD, WOOD, STEEL = 0, 1, 2
# Kind: longest bar, unlocked from level.
KINDS = {ROAD: (3, 0), WOOD: (2, 5), STEEL: (4, 15)}
# Camera size: left bank x, bank y, right bank x, active piers.
CAMERA = {3: (-6, -1, 3, []), 4: (-7, -2, 4, []), 5: (-8, -3, 5, []),
          5.5: (-9, -4, 6, [(0, -3)]), 6: (-10, -4, 7, [(-6, -4), (3, -4)]),
          6.5: (-11, -5, 8, [(-6, -4), (3, -4), (0, -4)]), 7: (-12, -5, 9, [(-6, -4), (3, -4), (0, -4)])}
LINE = re.compile(r"level\s+(\d+)\s+(\S+)\s+(\S+)\s+stars (\d)\s+money\s+(-?\d+)\s+cost\s+(-?\d+)\s+time\s+([\d.]+) s\s+load ([\d.]+)")


def geometry(level):
    x1, y, x2, piers = CAMERA[level["cam_size"]]
    left, right = (x1 + 2, y + 1), (x2 - 2, y + 1)
    below = [(left[0], left[1] - 1), (right[0], right[1] - 1)] if level["dop_points"] else []
    return left, right, piers, below


def bar(kind, a, b):
    return {"kind": kind, "from": [a[0], a[1]], "to": [b[0], b[1]]}


def deck_nodes(left, right, piers, panel):
    row = left[1]
    fixed = sorted({left[0], right[0]} | {p[0] for p in piers if p[1] == row})
    xs = []
    for a, b in zip(fixed, fixed[1:]):
        x = a
        while x < b:
            xs.append(x)
            x += min(panel, b - x)
    return xs + [fixed[-1]]


def road_deck(xs, row):
    return [bar(ROAD, (a, row), (b, row)) for a, b in zip(xs, xs[1:])]


def base_deck(xs, row):
    return road_deck(xs, row)


def warren(xs, row, kind, height):
    """Triangles over each deck panel of width 2 (apex above its middle), chords between apexes."""
    bars, apexes = [], []
    for a, b in zip(xs, xs[1:]):
        if b - a == 2:
            top = (a + 1, row + height)
            bars += [bar(kind, (a, row), top), bar(kind, top, (b, row))]
        elif b - a == 1 and height == 1:
            # A one-unit panel hangs from a post over its outer end.
            post = b if b == xs[-1] else a
            top = (post, row + 1)
            bars += [bar(kind, (post, row), top), bar(kind, (a + b - post, row), top)]
        else:
            apexes.append(None)
            continue
        apexes.append(top)
    for p, q in zip(apexes, apexes[1:]):
        if p and q:
            bars.append(bar(kind, p, q))
    return bars


def stacked(xs, row, kind, rows):
    """Warren rows stacked on the deck, each row's nodes half a panel along from the one below,
    with a chord along the top row: a deeper truss, so the deck carries less tension."""
    bars, below = [], [x for x in xs if (x - xs[0]) % 2 == 0 or x == xs[-1]]
    for r in range(1, rows + 1):
        nodes = list(range(xs[0] + r, xs[-1] - r + 1, 2))
        for x in nodes:
            for bx in below:
                if abs(bx - x) == 1:
                    bars.append(bar(kind, (bx, row + r - 1), (x, row + r)))
        below = nodes
    top = row + rows
    bars += [bar(kind, (a, top), (b, top)) for a, b in zip(below, below[1:])]
    return bars


def struts(xs, row, points, kind):
    """From each anchor or pier below the deck to the nearest deck nodes it can reach."""
    longest = KINDS[kind][0]
    out = []
    for p in points:
        if p[1] == row:
            continue
        for x in xs:
            if math.dist(p, (x, row)) <= longest and x != p[0] or (x == p[0] and abs(p[1] - row) <= longest):
                out.append(bar(kind, p, (x, row)))
    return out


def fits(bars, level_index):
    for b in bars:
        longest, unlocked = KINDS[b["kind"]]
        if level_index < unlocked or math.dist(b["from"], b["to"]) > longest + 1e-6:
            return False
        if max(b["from"][1], b["to"][1]) > 4:
            return False
    return True


def candidates(level_index, level):
    left, right, piers, below = geometry(level)
    row = left[1]
    out = {"naive": road_deck(deck_nodes(left, right, piers, 3), row)}
    kinds = [k for k in (WOOD, STEEL) if level_index >= KINDS[k][1]]
    for kind in kinds:
        for height in (1, 2):
            xs = deck_nodes(left, right, piers, 2)
            base = road_deck(xs, row) + warren(xs, row, kind, height)
            out[f"warren-{kind}-{height}"] = base
            low = struts(xs, row, below + [p for p in piers if p[1] != row], kind)
            if low:
                out[f"warren-{kind}-{height}-struts"] = base + low
            for rows in (2, 3):
                out[f"stacked-{kind}-{rows}"] = base_deck(xs, row) + stacked(xs, row, kind, rows)
            for skind in kinds:
                if skind != kind:
                    out[f"warren-{kind}-{height}-struts{skind}"] = base + struts(xs, row, below + [p for p in piers if p[1] != row], skind)
    return {k: v for k, v in out.items() if fits(v, level_index)}


def plan_budget(index, cheapest):
    """Three stars need 200 left; above that the slack shrinks from 200 to 25 over the levels."""
    slack = max(25, 200 - 6 * index)
    return int(math.ceil((cheapest + 200 + slack) / 25.0)) * 25


def set_budget(index, budget):
    path = os.path.join(ASSETS, "levels", "catalogue.json")
    text = open(path).read()
    pattern = re.compile(r'("id_level": %d,\s*"budget": )-?\d+' % index)
    open(path, "w").write(pattern.sub(lambda m: m[1] + str(budget), text, count=1))


def bridge_text(bridges):
    """One bar a line, as the game writes them."""
    parts = []
    for name in sorted(bridges):
        bars = ",\n".join("    " + json.dumps(b) for b in bridges[name])
        parts.append(f'  "{name}": [\n{bars}\n  ]')
    return "{\n" + ",\n".join(parts) + "\n}\n"


def play(trestle, level_index, bridges, catalogue):
    """Plays the named bridges on one level of a copy of the catalogue with an unlimited budget."""
    work = tempfile.mkdtemp(prefix="trestle-search-")
    try:
        copy = os.path.join(work, "assets")
        os.mkdir(copy)
        for name in os.listdir(ASSETS):
            if name not in ("levels", "solutions"):
                os.symlink(os.path.join(ASSETS, name), os.path.join(copy, name))
        os.mkdir(os.path.join(copy, "levels"))
        os.mkdir(os.path.join(copy, "solutions"))
        cat = json.loads(json.dumps(catalogue))
        cat["levellist"][level_index]["budget"] = 100000
        json.dump(cat, open(os.path.join(copy, "levels", "catalogue.json"), "w"))
        with open(os.path.join(copy, "solutions", f"level-{level_index:02d}.json"), "w") as f:
            json.dump(dict(bridges, **{"pass": [], "three-stars": []}), f)
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        out = subprocess.run([trestle, "--scene", os.path.join(copy, "scene", "main.json"), "--verify-levels",
                              "--level", str(level_index)], capture_output=True, text=True, env=env).stdout
    finally:
        shutil.rmtree(work)
    results = {}
    for line in out.splitlines():
        m = LINE.match(line)
        if m:
            results[m[2]] = {"outcome": m[3], "cost": int(m[6]), "time": float(m[7]), "load": float(m[8])}
    return results


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("trestle")
    ap.add_argument("--levels", default="")
    ap.add_argument("--write", action="store_true")
    a = ap.parse_args()
    catalogue = json.load(open(os.path.join(ASSETS, "levels", "catalogue.json")))
    levels = range(len(catalogue["levellist"]))
    if a.levels:
        lo, _, hi = a.levels.partition("-")
        levels = range(int(lo), int(hi or lo) + 1)
    for i in levels:
        level = catalogue["levellist"][i]
        cands = candidates(i, level)
        res = play(a.trestle, i, cands, catalogue)
        passing = sorted((r["cost"], n) for n, r in res.items() if r["outcome"] == "passed")
        summary = " ".join(f"{n}:{r['outcome'][0]}{r['cost']}/{r['load']:.2f}" for n, r in sorted(res.items()))
        print(f"level {i:2d} budget {level['budget']:5d}  {summary}")
        if a.write and passing:
            cheapest = passing[0][1]
            budget = plan_budget(i, passing[0][0])
            # The sturdiest bridge the budget affords passes; the cheapest earns three stars.
            sturdy = min((c for c in passing if c[0] <= budget), key=lambda c: (res[c[1]]["load"], c[0]))[1]
            path = os.path.join(ASSETS, "solutions", f"level-{i:02d}.json")
            bridges = {"naive": cands["naive"], "pass": cands[sturdy], "three-stars": cands[cheapest]}
            with open(path, "w") as f:
                f.write(bridge_text(bridges))
            set_budget(i, budget)
    return 0


if __name__ == "__main__":
    sys.exit(main())
