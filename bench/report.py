#!/usr/bin/env python3
"""Prints the benchmarks' JSON as one table: each case beside its baseline.

A case "X" is paired with "X/baseline"; "X/reference: Y" rows compare it with
a further yardstick and carry no target.
"""
import json
import re
import sys

ONE_MS_US = 1000.0


def base_name(name):
    return re.sub(r"/(min_time|iterations|repeats|manual_time|real_time)[^/]*", "", name)


def micros(entry):
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[entry["time_unit"]]
    return entry["real_time"] * scale


def show_time(us):
    return f"{us / 1000:.2f} ms" if us >= 1000 else f"{us:.1f} µs"


def figures(name, entry):
    """The figure a row compares and how it reads."""
    if name.startswith("memory"):
        mb = entry["peak_kB"] / 1024
        return mb, f"{mb:.1f} MB"
    us = micros(entry)
    return us, show_time(us)


def target_for(name):
    """The target and the test of a case's figure and its ratio."""
    if name.startswith("start-up") or name.startswith("memory"):
        return "ratio ≤ 1.2", lambda mine, ratio: ratio is not None and ratio <= 1.2
    return "ratio ≤ 2, < 1 ms", lambda mine, ratio: (ratio is None or ratio <= 2) and mine < ONE_MS_US


def main(path):
    with open(path) as f:
        data = json.load(f)
    runs = {}
    for b in data["benchmarks"]:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        if b.get("error_occurred"):
            print(f"{b['name']}: {b.get('error_message', 'failed')}", file=sys.stderr)
            return 1
        runs[base_name(b.get("run_name", b["name"]))] = b
    print("| case | time or peak | baseline | ratio | target | met |")
    print("|---|---:|---:|---:|---|---|")
    for name, case in runs.items():
        if "/" in name:
            continue
        mine, mine_text = figures(name, case)
        target, met = target_for(name)
        base = runs.get(name + "/baseline")
        if base is None:
            ratio, base_text, ratio_text = None, "—", "—"
        else:
            theirs, base_text = figures(name, base)
            ratio = mine / theirs
            ratio_text = f"{ratio:.2f}"
        print(f"| {name} | {mine_text} | {base_text} | {ratio_text} | {target} "
              f"| {'yes' if met(mine, ratio) else 'no'} |")
        if name.startswith("memory") and base is not None:
            print(f"| … of it the program's own (anonymous) memory | {case['own_kB'] / 1024:.1f} MB "
                  f"| {base['own_kB'] / 1024:.1f} MB | {case['own_kB'] / base['own_kB']:.2f} | | |")
        prefix = name + "/reference: "
        for other, ref in runs.items():
            if other.startswith(prefix):
                theirs, ref_text = figures(name, ref)
                print(f"| … against {other[len(prefix):]} | {mine_text} | {ref_text} "
                      f"| {mine / theirs:.2f} | | |")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
