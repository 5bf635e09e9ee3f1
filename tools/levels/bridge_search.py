#!/usr/bin/env python3
"""Finds reference bridges for the levels of the catalogue with the level checker
(trestle --verify-levels), sets each budget from the cheapest one, and writes
assets/solutions/level-NN.json.

  tools/levels/bridge_search.py TRESTLE [--levels 5-9,12] [--write] [--jobs 6]

Each level's geometry (anchors, piers, additional anchors) follows its camera size. The
candidates are a flat road deck and trusses of the unlocked kinds over it (Warren, Pratt and
stacked, with and without struts from the anchors below the deck), each played with an
unlimited budget. The cheapest that pass are then pruned: bars are taken away one at a time,
the one whose loss leaves the lowest load first, while the bridge still passes. The cheapest
bridge that carries every load the train can draw, and is not another level's, becomes
`three-stars`; the budget leaves 200 over it (three stars) and a little more, under a tenth
of its cost. `one-star` and `two-stars` are passing bridges whose cost leaves less; `pass` the
sturdiest one within the budget; `without-steel`, from the level where steel opens, the
cheapest wood-and-road bridge found, kept where it fails or costs more than the budget.
The gem kind is tried only on the levels of GEM_LEVELS.
"""
import argparse, concurrent.futures, itertools, json, math, os, re, shutil, subprocess, sys, tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")
ROAD, WOOD, STEEL, GEM = 0, 1, 2, 3
# Kind: longest bar, price a unit (gems for the gem kind), opens from level.
KINDS = {ROAD: (3, 20, 0), WOOD: (2, 8, 5), STEEL: (4, 30, 15), GEM: (3, 0, 5)}
GEM_LEVELS = {27, 30}
THREE_STARS_LEFT, TWO_STARS_LEFT = 200, 100
GENEROUS_UNTIL = 2  # the first levels keep a generous budget
SLACK = 0.1
STAR_BRIDGES_FROM = 5
# Camera size: left bank x, bank y, right bank x, active piers.
CAMERA = {3: (-6, -1, 3, []), 4: (-7, -2, 4, []), 5: (-8, -3, 5, []),
          5.5: (-9, -4, 6, [(0, -3)]), 6: (-10, -4, 7, [(-6, -4), (3, -4)]),
          6.5: (-11, -5, 8, [(-6, -4), (3, -4), (0, -4)]), 7: (-12, -5, 9, [(-6, -4), (3, -4), (0, -4)])}
LINE = re.compile(r"level\s+(\d+)\s+(\S+)\s+(\S+)\s+stars (\d)\s+money\s+(-?\d+)\s+cost\s+(-?\d+)\s+time\s+([\d.]+) s\s+load ([\d.]+)")
LOADS = re.compile(r"level\s+(\d+)\s+(\S+)\s+loads\s+(\d+)\s+failed\s+(\d+)\s+passed\s+(\d+)\s+highest load ([\d.]+)")


def geometry(level):
    x1, y, x2, piers = CAMERA[level["cam_size"]]
    left, right = (x1 + 2, y + 1), (x2 - 2, y + 1)
    below = [(left[0], left[1] - 1), (right[0], right[1] - 1)] if level["dop_points"] else []
    return left, right, piers, below


def bar(kind, a, b):
    return {"kind": kind, "from": [a[0], a[1]], "to": [b[0], b[1]]}


def length(b):
    return math.dist(b["from"], b["to"])


def ends(b):
    """The bar's two points, whatever its kind and direction: two bars there cannot both stand."""
    return tuple(sorted((tuple(b["from"]), tuple(b["to"]))))


def cost(bars):
    """Money: the gem kind is paid in gems."""
    return sum(length(b) * KINDS[b["kind"]][1] for b in bars if b["kind"] != GEM)


def key(bars):
    """The bars on their points, whatever order and direction they are drawn in."""
    return tuple(sorted({(b["kind"],) + tuple(sorted((tuple(b["from"]), tuple(b["to"])))) for b in bars}))


def deck_row(left, right, piers):
    row = left[1]
    return row, sorted({left[0], right[0]} | {p[0] for p in piers if p[1] == row})


def deck_nodes(left, right, piers, panel):
    row, fixed = deck_row(left, right, piers)
    xs = []
    for a, b in zip(fixed, fixed[1:]):
        x = a
        while x < b:
            xs.append(x)
            x += min(panel, b - x)
    return xs + [fixed[-1]]


def road_deck(xs, row):
    return [bar(ROAD, (a, row), (b, row)) for a, b in zip(xs, xs[1:])]


def road_splits(left, right, piers, limit=400):
    """Every way of laying the deck in bars of 1 to 3 between its fixed points."""
    row, fixed = deck_row(left, right, piers)

    def parts(n):
        if n == 0:
            yield []
            return
        for k in (3, 2, 1):
            if k <= n:
                for rest in parts(n - k):
                    yield [k] + rest
    spans = [list(parts(b - a)) for a, b in zip(fixed, fixed[1:])]
    out = []
    for combo in itertools.islice(itertools.product(*spans), limit):
        xs = [fixed[0]]
        for split in combo:
            for k in split:
                xs.append(xs[-1] + k)
        out.append(road_deck(xs, row))
    return out


def warren(xs, row, kind, height, chords=True):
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
    if chords:
        for p, q in zip(apexes, apexes[1:]):
            if p and q and p != q:
                bars.append(bar(kind, p, q))
    return bars


def pratt(xs, row, kind, height):
    """Posts at every deck node, a top chord over them and a diagonal in every panel,
    sloping down towards the middle."""
    middle = (xs[0] + xs[-1]) / 2
    bars = [bar(kind, (x, row), (x, row + height)) for x in xs[1:-1]]
    bars += [bar(kind, (a, row + height), (b, row + height)) for a, b in zip(xs[1:-1], xs[2:-1])]
    for a, b in zip(xs, xs[1:]):
        top, low = ((a, b) if b <= middle else (b, a))
        if (top == xs[0] or top == xs[-1]):
            continue
        bars.append(bar(kind, (top, row + height), (low, row)))
    ends = [(xs[0], xs[1]), (xs[-1], xs[-2])]
    bars += [bar(kind, (e, row), (n, row + height)) for e, n in ends if n not in (xs[0], xs[-1])]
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
    """From each anchor or pier below the deck to the deck nodes it can reach."""
    longest = KINDS[kind][0]
    return [bar(kind, p, (x, row)) for p in points if p[1] != row for x in xs
            if math.dist(p, (x, row)) <= longest + 1e-6]


def fits(bars, level_index):
    for b in bars:
        longest, _, opens = KINDS[b["kind"]]
        if level_index < opens or length(b) > longest + 1e-6 or length(b) == 0:
            return False
        if max(b["from"][1], b["to"][1]) > 4:
            return False
    return True


def candidates(level_index, level):
    left, right, piers, below = geometry(level)
    row = left[1]
    out = {"naive": road_deck(deck_nodes(left, right, piers, 3), row)}
    if level_index < KINDS[WOOD][2]:
        for i, deck in enumerate(road_splits(left, right, piers)):
            out[f"road-{i}"] = deck
        return out
    low = below + [p for p in piers if p[1] != row]
    kinds = [k for k in (WOOD, STEEL) if level_index >= KINDS[k][2]]
    strut_kinds = kinds + ([GEM] if level_index in GEM_LEVELS else [])
    for panel in (2, 3):
        xs = deck_nodes(left, right, piers, panel)
        deck = road_deck(xs, row)
        for kind in kinds:
            frames = {}
            for height in (1, 2):
                if panel == 2:
                    frames[f"warren{height}"] = warren(xs, row, kind, height)
                    frames[f"warren{height}open"] = warren(xs, row, kind, height, chords=False)
                frames[f"pratt{height}"] = pratt(xs, row, kind, height)
            if panel == 2:
                for rows in (2, 3):
                    frames[f"stacked{rows}"] = stacked(xs, row, kind, rows)
            frames["none"] = []
            for fname, frame in frames.items():
                out[f"p{panel}-{kind}-{fname}"] = deck + frame
                for skind in strut_kinds:
                    low_bars = struts(xs, row, low, skind)
                    if low_bars:
                        out[f"p{panel}-{kind}-{fname}-s{skind}"] = deck + frame + low_bars
    return {k: v for k, v in out.items() if fits(v, level_index)}


def bridge_text(bridges):
    """One bar a line, as the game writes them."""
    parts = []
    for name in sorted(bridges):
        bars = ",\n".join("    " + json.dumps(b) for b in bridges[name])
        parts.append(f'  "{name}": [\n{bars}\n  ]')
    return "{\n" + ",\n".join(parts) + "\n}\n"


def run_checker(trestle, level_index, bridges, catalogue, budget=100000, one_load=True):
    """Plays the named bridges on one level of a copy of the catalogue with the given budget."""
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
        cat["levellist"][level_index]["budget"] = budget
        json.dump(cat, open(os.path.join(copy, "levels", "catalogue.json"), "w"))
        with open(os.path.join(copy, "solutions", f"level-{level_index:02d}.json"), "w") as f:
            json.dump(bridges, f)
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        args = [trestle, "--scene", os.path.join(copy, "scene", "main.json"), "--verify-levels", "--level",
                str(level_index)] + (["--one-load"] if one_load else [])
        out = subprocess.run(args, capture_output=True, text=True, env=env).stdout
    finally:
        shutil.rmtree(work)
    results = {}
    for line in out.splitlines():
        m = LINE.match(line)
        if m:
            results[m[2]] = {"outcome": m[3], "cost": int(m[6]), "time": float(m[7]), "load": float(m[8]),
                             "every": m[3] == "passed", "loads": 1}
        m = LOADS.match(line)
        if m and m[2] in results:
            r = results[m[2]]
            r["every"] = r["outcome"] == "passed" and int(m[5]) == int(m[3])
            r["loads"] = int(m[3])
            r["load"] = max(r["load"], float(m[6]))
    return results


class Player:
    """Plays batches of bridges on one level, split over a few processes."""

    def __init__(self, trestle, level_index, catalogue, jobs):
        self.trestle, self.level_index, self.catalogue, self.jobs = trestle, level_index, catalogue, jobs
        self.pool = concurrent.futures.ThreadPoolExecutor(jobs)

    def play(self, bridges, one_load=True, budget=100000):
        names = sorted(bridges)
        if not names:
            return {}
        size = max(1, math.ceil(len(names) / self.jobs))
        chunks = [names[i:i + size] for i in range(0, len(names), size)]
        futures = [self.pool.submit(run_checker, self.trestle, self.level_index, {n: bridges[n] for n in chunk},
                                    self.catalogue, budget, one_load) for chunk in chunks]
        results = {}
        for f in futures:
            results.update(f.result())
        return results


def prune(player, bars, rounds=40):
    """Takes bars away, the one whose loss leaves the lowest load first, while the bridge
    passes its first load; returns every stage, the last the leanest."""
    stages = [bars]
    for _ in range(rounds):
        trials = {f"drop-{i}": bars[:i] + bars[i + 1:] for i, b in enumerate(bars) if b["kind"] != ROAD}
        res = player.play(trials)
        ok = [(r["load"], -length(bars[int(n[5:])]) * KINDS[bars[int(n[5:])]["kind"]][1], n)
              for n, r in res.items() if r["outcome"] == "passed"]
        if not ok:
            break
        bars = trials[min(ok)[2]]
        stages.append(bars)
    return stages


def lean(player, passing, taken, count=3, tries=10, sound=None):
    """The cheapest bridge that carries every load, from the cheapest passing candidates and
    their pruned stages, none of those in taken (other levels' cheapest): the first count
    candidates that give one, out of tries at most. Every stage that carries every load is
    added to sound."""
    best, found = None, 0
    for name, bars in passing[:tries]:
        stages = prune(player, bars)
        pool = {f"stage-{i}": s for i, s in enumerate(stages) if key(s) not in taken}
        every = player.play(pool, one_load=False)
        good = [pool[n] for n, r in every.items() if r["every"]]
        if sound is not None:
            sound += good
        if good:
            found += 1
            cheapest = min(good, key=cost)
            if best is None or cost(cheapest) < cost(best):
                best = cheapest
        if found >= count:
            break
    return best


def plan_budget(index, cheapest, below=None):
    """Three stars need 200 left; the threshold lies under a tenth above the cheapest bridge,
    and under the cost of below (the cheapest without steel) when there is one."""
    if index < GENEROUS_UNTIL:
        return int(math.ceil((cheapest + 400) / 100.0)) * 100
    floor = math.ceil(cheapest) + THREE_STARS_LEFT
    top = cheapest * (1 + SLACK) + THREE_STARS_LEFT
    if below is not None:
        top = min(top, below + THREE_STARS_LEFT - 1)
    for step in (25, 10, 5, 1):
        budget = int(math.ceil(floor / step)) * step
        if budget <= top:
            return budget
    return floor


def padded(bars, low, high, extra_pool=()):
    """The bridge with others' bars beside its own (a bar on the two points of one already
    there is refused), until its cost lies in (low, high]; None when no such choice is found."""
    have = {ends(b) for b in bars}
    chosen, total = [], cost(bars)
    if total > high:
        return None
    for b in extra_pool:
        if total > low:
            break
        price = length(b) * KINDS[b["kind"]][1]
        if b["kind"] in (WOOD, STEEL) and ends(b) not in have and total + price <= high:
            have.add(ends(b))
            chosen.append(b)
            total += price
    return bars + chosen if total > low else None


def links(bars):
    """Wood bars between the bridge's own points, two apart at most, not yet joined and not
    passing over another point: they stiffen it without points of their own."""
    nodes = sorted({tuple(b["from"]) for b in bars} | {tuple(b["to"]) for b in bars})
    have = {ends(b) for b in bars}
    out = []
    for a, b in itertools.combinations(nodes, 2):
        new = bar(WOOD, a, b)
        through = any(n not in (a, b) and abs(math.dist(a, n) + math.dist(n, b) - math.dist(a, b)) < 1e-6 for n in nodes)
        if 0 < math.dist(a, b) <= KINDS[WOOD][0] and ends(new) not in have and not through:
            out.append(new)
    return sorted(out, key=lambda b: (abs(b["from"][1] - b["to"][1]) == 0, length(b)))


def star_bridges(player, three, budget, passing, sound, pool=()):
    """A passing bridge for one and for two stars: a searched one or a pruning stage whose
    cost fits, else the three-star one with some bars doubled or added."""
    out = {}
    for name, low, high in (("two-stars", budget - THREE_STARS_LEFT, budget - TWO_STARS_LEFT),
                            ("one-star", budget - TWO_STARS_LEFT, budget)):
        fit = [b for b in [bars for _, bars in passing] + sound if low < math.floor(cost(b)) < high]
        tries = {f"c{i}": bars for i, bars in enumerate(fit)}
        others = [b for _, bars in passing for b in bars] + [b for bars in pool for b in bars]
        below = sorted((b for b in sound if cost(b) <= high), key=cost, reverse=True)[:6]
        for i, base in enumerate([three] + below + [bars for _, bars in passing[:6]]):
            p = padded(base, low + 1, high - 1, links(base) + others)
            if p:
                tries[f"pad{i}"] = p
        res = player.play(tries, one_load=False, budget=budget)
        good = sorted((r["load"], n) for n, r in res.items() if r["every"])
        if good:
            out[name] = tries[good[0][1]]
    return out


def money_only(bars):
    return not any(b["kind"] == GEM for b in bars)


def wood_only(bars):
    return all(b["kind"] in (ROAD, WOOD) for b in bars)


def same_layout(catalogue, i):
    """The three-star bridges of the other levels laid out as level i."""
    level, out = catalogue["levellist"][i], {}
    for j, other in enumerate(catalogue["levellist"]):
        path = os.path.join(ASSETS, "solutions", f"level-{j:02d}.json")
        if j != i and (other["cam_size"], other["dop_points"]) == (level["cam_size"], level["dop_points"]) \
                and os.path.exists(path):
            bridges = json.load(open(path))
            if "three-stars" in bridges and fits(bridges["three-stars"], i):
                out[f"level-{j}"] = bridges["three-stars"]
    return out


def search(trestle, i, catalogue, taken, jobs):
    level = catalogue["levellist"][i]
    player = Player(trestle, i, catalogue, jobs)
    # Other levels' cheapest bridges on the same layout are candidates too: pruned for this
    # train they may give its own, and none of them must be cheaper than the one chosen.
    others = same_layout(catalogue, i)
    cands = dict(candidates(i, level), **others)
    res = player.play(cands)
    passing = sorted(((cost(cands[n]), n) for n, r in res.items() if r["outcome"] == "passed"))
    named = [(n, cands[n]) for _, n in passing]
    print(f"level {i:2d}: {len(cands)} candidates, {len(passing)} pass; cheapest "
          + ", ".join(f"{n} {c:.0f}" for c, n in passing[:4]), flush=True)
    if not passing:
        return None
    sound = []  # bridges found to carry every load
    if i < KINDS[WOOD][2]:
        pool = {n: b for n, b in named if key(b) not in taken}
        every = player.play(pool, one_load=False)
        three = min((pool[n] for n, r in every.items() if r["every"]), key=cost, default=None)
    else:
        three = lean(player, named, taken, sound=sound)
    if three is None:
        return None
    beaten = player.play({n: b for n, b in others.items() if cost(b) < cost(three) and money_only(b)}, one_load=False)
    for n, r in sorted(beaten.items()):
        if n in others and r["every"]:
            print(f"level {i:2d}: WARNING {n}'s three-star bridge ({cost(others[n]):.0f}) is cheaper here", flush=True)
    out = {"naive": cands["naive"], "three-stars": three}
    below = None
    if i >= KINDS[STEEL][2] and any(b["kind"] == STEEL for b in three):
        # The cheapest wood-and-road bridge found; steel is needed for three stars when the
        # budget can leave it short of them.
        wood = [(n, b) for n, b in named if wood_only(b)]
        below = lean(player, wood, set()) if wood else None
        if below is not None and cost(below) > cost(three):
            out["without-steel"] = below
            below = cost(below)
        else:
            below = None
    plain = three
    if not money_only(three):
        # The budget follows the cheapest bridge of money alone, which passes with three
        # stars; the gem kind leaves more.
        plain = lean(player, [(n, b) for n, b in named if money_only(b)], taken, sound=sound)
        if plain is None:
            return None
    budget = plan_budget(i, cost(plain), below)
    if i >= STAR_BRIDGES_FROM:
        out.update(star_bridges(player, plain, budget, [(n, b) for n, b in named if money_only(b)],
                                [b for b in sound if money_only(b)]))
    # The sturdiest bridge the budget affords, of money alone, is the one to pass with.
    sturdy = {n: b for n, b in named if cost(b) <= budget and money_only(b)}
    sturdy.update({k: v for k, v in out.items() if k not in ("naive", "without-steel") and money_only(v)})
    res_s = player.play(sturdy, one_load=False, budget=budget)
    good = sorted((r["load"], cost(sturdy[n]), n) for n, r in res_s.items() if r["every"])
    if good:
        out["pass"] = sturdy[good[0][2]] if plain is three else plain
    return budget, out


def restar(trestle, i, catalogue, jobs):
    """The one-star, two-star and pass bridges again for a level whose others stay."""
    level = catalogue["levellist"][i]
    path = os.path.join(ASSETS, "solutions", f"level-{i:02d}.json")
    out = json.load(open(path))
    player = Player(trestle, i, catalogue, jobs)
    cands = candidates(i, level)
    res = player.play(cands)
    named = [(n, cands[n]) for _, n in sorted((cost(cands[n]), n) for n, r in res.items()
                                                if r["outcome"] == "passed" and money_only(cands[n]))]
    plain = out["three-stars"] if money_only(out["three-stars"]) else out["pass"]
    budget = level["budget"]
    for name in ("one-star", "two-stars", "pass"):
        out.pop(name, None)
    out.update(star_bridges(player, plain, budget, named, [],
                            [b for n, b in sorted(cands.items()) if money_only(b) and n != "naive"]))
    sturdy = {n: b for n, b in named if cost(b) <= budget}
    sturdy.update({k: v for k, v in out.items() if k not in ("naive", "without-steel") and money_only(v)})
    res_s = player.play(sturdy, one_load=False, budget=budget)
    good = sorted((r["load"], cost(sturdy[n]), n) for n, r in res_s.items() if r["every"])
    if good:
        out["pass"] = sturdy[good[0][2]] if plain is out["three-stars"] else plain
    return budget, out


def set_budget(index, budget):
    path = os.path.join(ASSETS, "levels", "catalogue.json")
    text = open(path).read()
    pattern = re.compile(r'("id_level": %d,\s*"budget": )-?\d+' % index)
    open(path, "w").write(pattern.sub(lambda m: m[1] + str(budget), text, count=1))


def taken_by_others(levels, count):
    taken = set()
    for j in range(count):
        if j in levels:
            continue
        path = os.path.join(ASSETS, "solutions", f"level-{j:02d}.json")
        if os.path.exists(path):
            bridges = json.load(open(path))
            if "three-stars" in bridges:
                taken.add(key(bridges["three-stars"]))
    return taken


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("trestle")
    ap.add_argument("--levels", default="")
    ap.add_argument("--write", action="store_true")
    ap.add_argument("--jobs", type=int, default=6)
    ap.add_argument("--fresh", action="store_true", help="let the levels' cheapest bridges repeat other levels'")
    ap.add_argument("--stars-only", action="store_true", help="find the one-star, two-star and pass bridges again")
    a = ap.parse_args()
    catalogue = json.load(open(os.path.join(ASSETS, "levels", "catalogue.json")))
    count = len(catalogue["levellist"])
    levels = range(count)
    if a.levels:
        levels = []
        for part in a.levels.split(","):
            lo, _, hi = part.partition("-")
            levels += range(int(lo), int(hi or lo) + 1)
    status = 0
    for i in levels:
        # Read afresh for each level, as other runs may be writing other levels.
        taken = set() if a.fresh else taken_by_others({i}, count)
        found = (restar if a.stars_only else lambda *x: search(*x[:3], taken, x[3]))(a.trestle, i, catalogue, a.jobs)
        if not found:
            print(f"level {i:2d}: no bridge found")
            status = 1
            continue
        budget, bridges = found
        print(f"level {i:2d}: budget {budget}, " + ", ".join(f"{n} {cost(b):.0f}" for n, b in sorted(bridges.items())),
              flush=True)
        if a.write:
            with open(os.path.join(ASSETS, "solutions", f"level-{i:02d}.json"), "w") as f:
                f.write(bridge_text(bridges))
            set_budget(i, budget)
    return status


if __name__ == "__main__":
    sys.exit(main())
