#!/usr/bin/env python3
"""Prints the benchmarks' JSON as one table: each case beside its baseline."""
import json
import re
import sys

# Start-up and memory must stay close to a bare Qt program; the rest within
# twice the simplest way, and every action under a millisecond.
ONE_MS_US = 1000.0


def base_name(name):
    return re.sub(r"/(min_time|iterations|repeats|manual_time|real_time)[^/]*", "", name)


def micros(entry):
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[entry["time_unit"]]
    return entry["real_time"] * scale


def show_time(us):
    return f"{us / 1000:.2f} ms" if us >= 1000 else f"{us:.1f} µs"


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
    print("| case | time | baseline | ratio | target | met |")
    print("|---|---:|---:|---:|---|---|")
    for name, case in runs.items():
        if name.endswith("/baseline"):
            continue
        base = runs.get(name + "/baseline")
        if name.startswith("memory"):
            mine, theirs = case["peak_kB"] / 1024, base["peak_kB"] / 1024
            ratio = mine / theirs
            met = ratio <= 1.2
            print(f"| {name} (peak resident) | {mine:.1f} MB | {theirs:.1f} MB | {ratio:.2f} "
                  f"| ≤ 1.2 | {'yes' if met else 'no'} |")
            continue
        mine, theirs = micros(case), micros(base)
        ratio = mine / theirs
        if name.startswith("start-up"):
            target, met = "≤ 1.2", ratio <= 1.2
        else:
            target, met = "≤ 2, < 1 ms", ratio <= 2 and mine < ONE_MS_US
        print(f"| {name} | {show_time(mine)} | {show_time(theirs)} | {ratio:.2f} | {target} "
              f"| {'yes' if met else 'no'} |")
    for name, case in runs.items():
        if name.startswith("start-up") and "peak_kB" in case:
            print(f"\nPeak resident memory, {name}: {case['peak_kB'] / 1024:.1f} MB")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
