#!/usr/bin/env python3
"""Draws frame cost against bar count as an SVG from frame_bench's JSON output:

    frame_bench --benchmark_filter=GameFrameByBars --benchmark_format=json > bars.json
    bench/plot_bars.py bars.json docs/frame-cost-by-bars.svg

The engine's line is the whole headless frame; Box2D's is the time Box2D itself spent
stepping in the same frames."""
import json
import sys

W, H, PAD = 640, 400, 60


def points(runs):
    rows = sorted((r["bars"], r["median ms"], r["box2d ms"]) for r in runs if r["name"].startswith("GameFrameByBars"))
    return [(b, e) for b, e, _ in rows], [(b, x) for b, _, x in rows]


def svg(engine, box2d):
    xmax = max(b for b, _ in engine) * 1.05
    ymax = max(v for _, v in engine + box2d) * 1.15 or 1
    sx = lambda b: PAD + (W - 2 * PAD) * b / xmax
    sy = lambda v: H - PAD - (H - 2 * PAD) * v / ymax
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" font-family="sans-serif" font-size="12">',
           f'<rect width="{W}" height="{H}" fill="white"/>',
           f'<line x1="{PAD}" y1="{H - PAD}" x2="{W - PAD}" y2="{H - PAD}" stroke="black"/>',
           f'<line x1="{PAD}" y1="{PAD}" x2="{PAD}" y2="{H - PAD}" stroke="black"/>',
           f'<text x="{W / 2}" y="{H - 20}" text-anchor="middle">bars in the bridge</text>',
           f'<text x="18" y="{H / 2}" transform="rotate(-90 18 {H / 2})" text-anchor="middle">median frame cost (ms)</text>']
    for i in range(6):
        v = ymax * i / 5
        out.append(f'<text x="{PAD - 6}" y="{sy(v) + 4:.1f}" text-anchor="end">{v:.2f}</text>')
    shown = -W
    for b, _ in engine:  # a label too close to the one before would run into it
        if sx(b) - shown < 30:
            continue
        shown = sx(b)
        out.append(f'<text x="{sx(b):.1f}" y="{H - PAD + 16}" text-anchor="middle">{b:.0f}</text>')
    for series, colour, label, row in ((engine, "#c0392b", "engine: whole frame", 0), (box2d, "#2471a3", "Box2D's step in those frames", 1)):
        path = " ".join(f"{sx(b):.1f},{sy(v):.1f}" for b, v in series)
        out.append(f'<polyline points="{path}" fill="none" stroke="{colour}" stroke-width="2"/>')
        out += [f'<circle cx="{sx(b):.1f}" cy="{sy(v):.1f}" r="3" fill="{colour}"/>' for b, v in series]
        out.append(f'<text x="{PAD + 10}" y="{PAD + 14 + 16 * row}" fill="{colour}">{label}</text>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main():
    runs = json.load(open(sys.argv[1]))["benchmarks"]
    engine, box2d = points(runs)
    open(sys.argv[2], "w").write(svg(engine, box2d))


if __name__ == "__main__":
    main()
