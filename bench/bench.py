#!/usr/bin/env python3
"""Side-by-side timing of the bench programs in the engine, Lua 5.4 and CPython 3.

Every program exists three times (programs/NAME.zs, .lua, .py) and prints one
checksum line. Each round runs every program once in every language, so that
load drifts on the machine hit the three columns alike; the table shows the
median wall-clock time of each column and the engine's time divided by the
others'. A program whose outputs differ between languages is flagged.

Standard library only: bench/run.sh calls this after building zsrun.
"""

import argparse
import os
import platform
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAMS_DIR = os.path.join(HERE, "programs")
PROGRAMS = ["fib", "loop", "strings", "tables", "lists", "methods"]
LUA = "lua5.4"
PYTHON = "/usr/bin/python3"


def tool_version(cmd):
    try:
        done = subprocess.run(cmd, capture_output=True, text=True, timeout=10)
    except (OSError, subprocess.TimeoutExpired):
        return "not found"
    text = (done.stdout.strip() or done.stderr.strip()).splitlines()
    return text[0].split("  ")[0] if text else "unknown version"


def run_once(cmd, timeout):
    """Runs one program; returns (seconds, stdout, error text or None)."""
    start = time.perf_counter()
    try:
        done = subprocess.run(cmd, capture_output=True, timeout=timeout, cwd=PROGRAMS_DIR)
    except subprocess.TimeoutExpired:
        return None, "", "timed out after %g s" % timeout
    except OSError as exc:
        return None, "", str(exc)
    seconds = time.perf_counter() - start
    out = done.stdout.decode("utf-8", "replace").strip()
    if done.returncode != 0:
        err = done.stderr.decode("utf-8", "replace").strip()
        return None, out, "exit code %d: %s" % (done.returncode, err[:600])
    return seconds, out, None


def fmt_time(values):
    return "%.3f" % statistics.median(values) if values else "-"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=5, help="rounds (default 5)")
    parser.add_argument("--zsrun", default="", help="the engine's console host; omitted: no engine column")
    parser.add_argument("--timeout", type=float, default=120.0, help="seconds allowed for one run")
    parser.add_argument("--only", nargs="*", default=None, help="programs to run (default: all)")
    args = parser.parse_args()
    if args.runs < 1:
        parser.error("--runs must be at least 1")
    programs = args.only or PROGRAMS
    for name in programs:
        if name not in PROGRAMS:
            parser.error("unknown program %s (known: %s)" % (name, ", ".join(PROGRAMS)))

    langs = []  # (column, command builder)
    if args.zsrun:
        zsrun = os.path.abspath(args.zsrun)
        langs.append(("engine", lambda n: [zsrun, n + ".zs"]))
    langs.append(("lua", lambda n: [LUA, n + ".lua"]))
    langs.append(("python", lambda n: [PYTHON, n + ".py"]))

    print("machine: %s, %d cpus; %s; %s" % (
        platform.machine(), os.cpu_count() or 0, tool_version([LUA, "-v"]), tool_version([PYTHON, "--version"])))
    if not args.zsrun:
        print("engine: NOT TIMED (zsrun not built); Lua and Python columns only")
    print("runs: %d per program and language, interleaved\n" % args.runs)

    times = {(p, l): [] for p in programs for l, _ in langs}
    outputs = {(p, l): set() for p in programs for l, _ in langs}
    failures = {}
    for r in range(args.runs):
        print("round %d/%d" % (r + 1, args.runs), file=sys.stderr, flush=True)
        for p in programs:
            # Rotate the language order each round so none always runs first.
            order = langs[r % len(langs):] + langs[:r % len(langs)]
            for lang, build in order:
                if (p, lang) in failures:
                    continue
                seconds, out, error = run_once(build(p), args.timeout)
                if error:
                    failures[(p, lang)] = error
                    continue
                times[(p, lang)].append(seconds)
                outputs[(p, lang)].add(out)

    names = [l for l, _ in langs]
    header = ["program"] + ["%s s" % l for l in names]
    if "engine" in names:
        header += ["engine/lua", "engine/py"]
    header += ["check"]
    rows = []
    lua_ratios, py_ratios = [], []
    problems = []
    for p in programs:
        seen = {}
        unstable = False
        for l in names:
            if len(outputs[(p, l)]) > 1:
                unstable = True
                problems.append("%s/%s: output changed between runs: %s" % (p, l, sorted(outputs[(p, l)])))
            if outputs[(p, l)] and (p, l) not in failures:
                seen[l] = next(iter(outputs[(p, l)]))
        if any((p, l) in failures for l in names):
            check = "FAIL"
        elif unstable or len(set(seen.values())) > 1:
            check = "MISMATCH"
            if not unstable:
                problems.append("%s: outputs differ: %s" % (p, "; ".join("%s=%r" % kv for kv in seen.items())))
        else:
            check = "ok"
        row = [p]
        for l in names:
            row.append("FAIL" if (p, l) in failures else fmt_time(times[(p, l)]))
        if "engine" in names:
            eng = times[(p, "engine")]
            for other, bucket in (("lua", lua_ratios), ("python", py_ratios)):
                oth = times[(p, other)]
                if eng and oth and (p, "engine") not in failures:
                    ratio = statistics.median(eng) / statistics.median(oth)
                    # A wrong answer's time says nothing: keep it out of the medians.
                    if check == "ok":
                        bucket.append(ratio)
                    row.append("%.2f" % ratio)
                else:
                    row.append("-")
        row.append(check)
        rows.append(row)

    widths = [max(len(str(r[i])) for r in [header] + rows) for i in range(len(header))]
    def line(cells):
        return "  ".join(
            str(c).ljust(w) if i == 0 or i == len(cells) - 1 else str(c).rjust(w)
            for i, (c, w) in enumerate(zip(cells, widths))).rstrip()

    print(line(header))
    print(line(["-" * w for w in widths]))
    for row in rows:
        print(line(row))
    print()
    if "engine" in names:
        if lua_ratios:
            print("median engine/lua ratio:    %.2f" % statistics.median(lua_ratios))
        if py_ratios:
            print("median engine/python ratio: %.2f" % statistics.median(py_ratios))
        print("(ratio = engine time / other time: above 1 the engine is slower)")
    for (p, l), error in sorted(failures.items()):
        print("FAIL %s in %s: %s" % (p, l, error))
    for text in problems:
        print("MISMATCH " + text)
    return 1 if failures or problems else 0


if __name__ == "__main__":
    sys.exit(main())
