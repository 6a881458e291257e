#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the benchmarks' JSON as one table: each case beside its baseline.

The rows are listed here, in the order the table shows them, so that it
reads the same from run to run. A case is timed in turn with its baseline
in the same benchmark, whose counters carry the baseline's figures
("baseline_us", "baseline_peak_kB", ...); rows that start with "…" set it
beside a further yardstick, another benchmark, and carry no target.
"""
import json
import re
import sys


def base_name(name):
    return re.sub(r"/(min_time|iterations|repeats|manual_time|real_time)[^/]*", "", name)


def micros(entry):
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[entry["time_unit"]]
    return entry["real_time"] * scale


def show_time(us):
    if us >= 1e6:
        return f"{us / 1e6:.2f} s"
    return f"{us / 1000:.2f} ms" if us >= 1000 else f"{us:.1f} µs"


# A row's baseline: the figures its benchmark took of the baseline, in turn
# with the case.
PAIRED = "paired"


def baseline_of(entry):
    """The baseline's figures of a paired benchmark, read as an entry."""
    return {"real_time": entry["baseline_us"], "time_unit": "us",
            "peak_kB": entry.get("baseline_peak_kB", 0),
            "own_kB": entry.get("baseline_own_kB", 0),
            "stopped": entry.get("baseline_stopped", 0)}


def time_of(entry):
    us = micros(entry)
    return us, show_time(us)


def peak_of(entry):
    mb = entry["peak_kB"] / 1024
    return mb, f"{mb:.1f} MB"


def own_of(entry):
    mb = entry["own_kB"] / 1024
    return mb, f"{mb:.1f} MB"


# (row, run, figure, baseline run, figure of the baseline, target ratio)
ROWS = []


def row(name, target, figure=time_of):
    ROWS.append((name, name, figure, PAIRED, figure, target))


def yardstick(name, run, base, figure=time_of, base_figure=None):
    ROWS.append((name, run, figure, base, base_figure or figure, None))


GROWTH = ["", ", starter list", ", maximal list"]

for g in GROWTH:
    row("load" + g, 1.2)
    if not g:
        yardstick("… against the file's bytes read in one go", "load",
                  "load/reference: the file's bytes read in one go")
for g in GROWTH:
    row("save" + g, 1.3)
for g in ["", ", question 199 of 200", ", starter list"]:
    if g != ", question 199 of 200":
        row("board: forward answer" + g, 1.5)
    row("board: changed answer" + g, 1.5)
for g in GROWTH:
    row("lists: questions, window opened" + g, 1.2)
for g in GROWTH:
    row("lists: objects, first click" + g, 1.2)
row("lists: objects, again", 1.2)
row("lists: questions, again", 1.2)
for g in GROWTH:
    row("editor: show" + g, 1.3)
row("editor: slider", 1.3)
for g in GROWTH:
    row("START: first press" + g, 1.0)
ROWS.append(("START: later press", "START: later press", time_of, None, None, None))
row("start-up", 1.10)
yardstick("… against the one-label program", "start-up",
          "start-up/reference: the one-label program")
row("memory", 1.05, peak_of)
row("memory, maximal list", 1.05, peak_of)
yardstick("… of it the program's own (anonymous) memory", "memory", PAIRED, own_of)
yardstick("… against the one-label program", "memory",
          "start-up/reference: the one-label program", peak_of)
yardstick("… against the start window alone", "memory", "start-up", peak_of)
for refusal in ["refusal: 4 GB sparse list", "refusal: link to /dev/zero"]:
    # Beside the game's normal first press, timed in turn with it.
    ROWS.append((refusal, refusal, time_of, PAIRED, time_of, 1))
    ROWS.append((refusal + ", peak", refusal, peak_of, PAIRED, peak_of, 1))

# Extra targets beside the ratio.
UNDER_1_MS = {"load"}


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
        name = base_name(b.get("run_name", b["name"]))
        # With one repetition there is no median: the run itself stands.
        if b.get("run_type") == "aggregate" or name not in runs:
            runs[name] = b
    print("| case | time or peak | baseline | ratio | target | met |")
    print("|---|---:|---:|---:|---|---|")
    for row, run, figure, base_run, base_figure, target in ROWS:
        case = runs.get(run)
        if case is None:
            continue  # not in this run (a filter left it out)
        mine, mine_text = figure(case)
        # The guard stopped the process before it reported: the figure is
        # where it was stopped, a lower bound.
        if case.get("stopped", 0) > 0:
            mine_text = f"stopped at {mine_text}"
        if base_run == PAIRED:
            base = baseline_of(case) if "baseline_us" in case else None
        else:
            base = runs.get(base_run) if base_run else None
        if base is None:
            ratio, base_text, ratio_text = None, "—", "—"
        else:
            theirs, base_text = base_figure(base)
            if base.get("stopped", 0) > 0:
                base_text = f"stopped at {base_text}"
            ratio = mine / theirs
            ratio_text = f"{ratio:.2f}"
        if target is None and row.startswith("…"):
            print(f"| {row} | {mine_text} | {base_text} | {ratio_text} | | |")
            continue
        if target is None:
            print(f"| {row} | {mine_text} | {base_text} | {ratio_text} | — | — |")
            continue
        target_text = f"ratio ≤ {target:g}"
        met = (ratio is not None and ratio <= target and not case.get("stopped", 0)
               and not base.get("stopped", 0))
        if row in UNDER_1_MS:
            target_text += ", < 1 ms"
            met = met and micros(case) < 1000
        print(f"| {row} | {mine_text} | {base_text} | {ratio_text} | {target_text} "
              f"| {'yes' if met else 'no'} |")
        # Yardsticks of this case that the list above does not name (the
        # other build that PONDERIX_BENCH_OTHER_GAME names, say), each
        # timed in turn with a process of this build.
        listed = {r[3] for r in ROWS}
        for other, ref in runs.items():
            if other.startswith(run + "/reference: ") and other not in listed:
                ours, ours_text = figure(ref)
                theirs, ref_text = figure(baseline_of(ref))
                print(f"| … against {other[len(run) + 12:]} | {ours_text} | {ref_text} "
                      f"| {ours / theirs:.2f} | | |")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
