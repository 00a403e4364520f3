#!/usr/bin/env python3
"""The opening of every form beside its plain Qt floor, as a Markdown table.

    bench/open_figures.py [--bench build/kelvaro-bench] [--old OLD_BENCH]
                          [--rounds 5] [--min-time 0.3] [--forms F1,F2]
    bench/open_figures.py --instructions [--jobs 3] [--forms F1,F2]

Wall time: for each form, round after round, runs open/<form> and
floor/<form> of BENCH (and open/<form> of OLD_BENCH, an earlier build, when
given) one after the other, each in a process of its own, so that every
figure of a form sees the same machine. Prints the median over the rounds of
each benchmark's wall time, the median of the rounds' ratios open / floor
(each taken from an open and a floor of the same round, so that a load that
comes and goes between rounds cancels out), the same for the CPU time and
for the fastest single opening (the `fastest` counter, which a busy machine
moves least), and the parts of the opening (build, Load and show; first
paint) of the last round.

--instructions: the instructions of one opening instead, counted by
valgrind's callgrind (which a busy machine does not change): each benchmark
runs once with one opening and once with OPENINGS (`--openings` of the
benchmark), the freeing of the window before left out, and one opening is
the difference over OPENINGS - 1, past everything the first opening of a
form fills for good (fonts, glyphs, pictures).
"""

import argparse
import concurrent.futures
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile


def run(bench, kind, name, min_time, optional=False):
    """Wall ms, CPU ms and counters of one benchmark, in a fresh process
    (None when `optional` and BENCH has no such benchmark)."""
    out = subprocess.run(
        [bench, "--benchmark_filter=^" + kind + "/" + name + "$", "--benchmark_format=json",
         "--benchmark_min_time=%g" % min_time],
        check=True, capture_output=True, text=True).stdout
    results = json.loads(out)["benchmarks"] if out.strip() else []
    if not results and optional:
        return None
    if len(results) != 1:
        sys.exit("open_figures.py: %s/%s ran %d benchmarks, not one" % (kind, name, len(results)))
    result = results[0]
    if result.get("error_occurred"):
        sys.exit("open_figures.py: %s/%s: %s" % (kind, name, result.get("error_message")))
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[result["time_unit"]]
    return result["real_time"] * scale, result["cpu_time"] * scale, result


def instructions(bench, kind, name, openings, folder):
    """The instructions that `openings` openings of kind/name execute."""
    out = os.path.join(folder, "%s-%s-%d.callgrind" % (kind, name, openings))
    log = subprocess.run(
        ["valgrind", "--tool=callgrind", "--toggle-collect=*timeOpening*", "--toggle-collect=*untimed*",
         "--callgrind-out-file=" + out, bench, "--openings=%d" % openings,
         "--benchmark_filter=^" + kind + "/" + name + "(/|$)"],
        check=True, capture_output=True, text=True).stderr
    counted = re.search(r"Collected : (\d+)", log)
    if not counted:
        sys.exit("open_figures.py: callgrind counted nothing for %s/%s" % (kind, name))
    os.remove(out)
    return int(counted.group(1))


def forms(bench):
    out = subprocess.run([bench, "--benchmark_list_tests=true", "--benchmark_filter=^open/"],
                         check=True, capture_output=True, text=True).stdout
    return [line[len("open/"):] for line in out.split() if line.startswith("open/")]


def table(head, rows, worst):
    print("| " + " | ".join(head) + " |")
    print("|" + "---|" * len(head))
    for row in rows:
        print("| " + " | ".join(row) + " |")
    print("\nlargest open / floor: %.2f (%s)" % worst)


def wall(args, names):
    times = {name: {"open": [], "floor": [], "old": [], "ratio": [], "cpu": [], "fastest": []} for name in names}
    parts = {}
    for _ in range(args.rounds):
        for name in names:
            if args.old:
                earlier = run(args.old, "open", name, args.min_time, optional=True)
                if earlier:
                    times[name]["old"].append(earlier[0])
            opened, opened_cpu, result = run(args.bench, "open", name, args.min_time)
            parts[name] = (result.get("show", 0.0), result.get("paint", 0.0))
            floor, floor_cpu, floor_result = run(args.bench, "floor", name, args.min_time)
            for key, value in (("open", opened), ("floor", floor), ("ratio", opened / floor),
                               ("cpu", opened_cpu / floor_cpu),
                               ("fastest", result["fastest"] / floor_result["fastest"])):
                times[name][key].append(value)

    head = ["form", "open ms", "floor ms", "open / floor", "CPU open / floor", "fastest open / floor",
            "show ms", "paint ms"]
    if args.old:
        head += ["old open ms", "new / old"]
    rows = []
    for name in names:
        t = {key: statistics.median(values) for key, values in times[name].items() if values}
        row = [name, "%.2f" % t["open"], "%.2f" % t["floor"], "%.2f" % t["ratio"], "%.2f" % t["cpu"],
               "%.2f" % t["fastest"], "%.2f" % parts[name][0], "%.2f" % parts[name][1]]
        if args.old:
            row += ["%.2f" % t["old"], "%.2f" % (t["open"] / t["old"])] if "old" in t else ["-", "-"]
        rows.append((t["open"], t["ratio"], row))
    rows.sort(key=lambda r: r[0])
    worst = max((r[1], r[2][0]) for r in rows)
    table(head, [r[2] for r in rows], worst)


def counted(args, names):
    jobs = [(kind, name, n) for name in names for kind in ("open", "floor") for n in (1, args.openings)]
    with tempfile.TemporaryDirectory() as folder, \
            concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        done = dict(zip(jobs, pool.map(lambda job: instructions(args.bench, *job, folder), jobs)))
    per = lambda kind, name: (done[(kind, name, args.openings)] - done[(kind, name, 1)]) / (args.openings - 1)
    rows = []
    for name in names:
        opened, floor = per("open", name), per("floor", name)
        rows.append((opened, opened / floor, [name, "%.2f" % (opened / 1e6), "%.2f" % (floor / 1e6),
                                              "%.3f" % (opened / floor)]))
    rows.sort(key=lambda r: r[0])
    worst = max((r[1], r[2][0]) for r in rows)
    table(["form", "open M instr.", "floor M instr.", "open / floor"], [r[2] for r in rows], worst)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--bench", default="build/kelvaro-bench")
    parser.add_argument("--old", help="an earlier build's kelvaro-bench, for its open/<form>")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--min-time", type=float, default=0.3)
    parser.add_argument("--forms", help="these forms only, separated by commas")
    parser.add_argument("--instructions", action="store_true", help="count instructions under callgrind")
    parser.add_argument("--openings", type=int, default=4, help="openings counted under callgrind")
    parser.add_argument("--jobs", type=int, default=3, help="callgrind runs at once")
    args = parser.parse_args()

    names = args.forms.split(",") if args.forms else forms(args.bench)
    if args.instructions:
        counted(args, names)
    else:
        wall(args, names)


if __name__ == "__main__":
    main()
