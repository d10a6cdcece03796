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
import tempfile
import platform
import signal
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAMS_DIR = os.path.join(HERE, "programs")
# Two sets of the same kinds of work, in the same order: calls, loops, strings, tables,
# lists, methods, many small containers.
PROGRAMS = ["fib", "loop", "strings", "tables", "lists", "methods", "small_tables",
            "tak", "count", "text", "wordcount", "quicksort", "accounts", "small_lists"]
# The goals: the median of engine/lua, the worst engine/lua, and every engine/python.
GOAL_MEDIAN_LUA = 1.0
GOAL_WORST_LUA = 2.0
GOAL_PYTHON = 1.0
LUA = "lua5.4"
PYTHON = "/usr/bin/python3"
TIME = "/usr/bin/time"


def tool_version(cmd):
    try:
        done = subprocess.run(cmd, capture_output=True, text=True, timeout=10)
    except (OSError, subprocess.TimeoutExpired):
        return "not found"
    text = (done.stdout.strip() or done.stderr.strip()).splitlines()
    return text[0].split("  ")[0] if text else "unknown version"


def run_once(cmd, timeout, cwd=PROGRAMS_DIR):
    """Runs one program; returns (seconds, peak resident MB, stdout, error text or None).

    GNU time measures the peak: a child of this interpreter would count its pages too."""
    with tempfile.NamedTemporaryFile(mode="r", suffix=".rss") as rss:
        start = time.perf_counter()
        try:
            proc = subprocess.Popen([TIME, "-f", "%M", "-o", rss.name] + cmd, stdout=subprocess.PIPE,
                                    stderr=subprocess.PIPE, cwd=cwd, start_new_session=True)
        except OSError as exc:
            return None, None, "", str(exc)
        try:
            out, err = proc.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)
            proc.communicate()
            return None, None, "", "timed out after %g s" % timeout
        seconds = time.perf_counter() - start
        out = out.decode("utf-8", "replace").strip()
        if proc.returncode != 0:
            err = err.decode("utf-8", "replace").strip()
            return None, None, out, "exit code %d: %s" % (proc.returncode, err[:600])
        # The last line of time's report is the peak resident size in KB.
        lines = rss.read().split()
        return seconds, float(lines[-1]) / 1024.0 if lines else None, out, None


def fmt_time(values):
    return "%.3f" % statistics.median(values) if values else "-"


def fmt_mb(values):
    values = [v for v in values if v is not None]
    return "%.0f" % statistics.median(values) if values else "-"


def write_large_book(folder, pages, objects):
    """A book folder of `pages` pages of `objects` objects each (buttons with a name, a
    position, a size, a caption and a script); returns the size of its files in bytes."""
    names = ["pagina%d" % n for n in range(1, pages + 1)]
    with open(os.path.join(folder, "grande.qbk"), "w") as f:
        f.write("<file>\n<libro>\n#nombre\ngrande\n#dimensiones\n800\n600\n#listapaginas\n")
        f.write("".join(n + "\n" for n in names) + "<endfile>\n")
    for name in names:
        lines = ["<file>", "<pagina>", "#nombre", name]
        for o in range(1, objects + 1):
            lines += ["<objeto>", "#tipoobjeto", "1", "#nombre", "boton%d" % o, "#posicion", str(o % 700), str(o % 500),
                      "#dimensiones", "80", "24", "#caption", "Boton %d" % o,
                      "#script", "sub alpulsar()", "  print \"%s %d\"" % (name, o), "end sub"]
        lines.append("<endfile>")
        with open(os.path.join(folder, name), "w") as f:
            f.write("\n".join(lines) + "\n")
    return sum(os.path.getsize(os.path.join(folder, n)) for n in os.listdir(folder))


def book_memory(reader, timeout):
    """Reads a large generated book with the reader alone; prints its size and peak memory."""
    with tempfile.TemporaryDirectory(prefix="bench-libro-") as folder:
        size = write_large_book(folder, 200, 250)
        seconds, peak, out, error = run_once([reader, "grande.qbk"], timeout, cwd=folder)
    print("large book: 200 pages of 250 objects, %.1f MB of files" % (size / 1048576.0))
    if error:
        print("FAIL large book: %s" % error)
        return 1
    print("  %s; read in %.3f s, peak %.0f MB (%.1f times its size)" % (out, seconds, peak, peak * 1048576.0 / size))
    return 0


def print_goals(lua_ratios, py_ratios):
    """Prints each measure beside its goal (OVER when above it); returns how many are over."""
    measures = []
    if lua_ratios:
        measures.append(("median engine/lua", "", statistics.median(lua_ratios.values()), GOAL_MEDIAN_LUA, False))
        worst = max(lua_ratios, key=lua_ratios.get)
        measures.append(("worst engine/lua", worst, lua_ratios[worst], GOAL_WORST_LUA, False))
    if py_ratios:
        measures.append(("median engine/python", "", statistics.median(py_ratios.values()), None, False))
        worst = max(py_ratios, key=py_ratios.get)
        measures.append(("worst engine/python", worst, py_ratios[worst], GOAL_PYTHON, True))
    print()
    print("%-22s %-13s %6s  %-10s %s" % ("measure", "program", "value", "goal", "check"))
    over = 0
    for name, program, value, goal, strict in measures:
        if goal is None:
            print("%-22s %-13s %6.2f" % (name, program, value))
            continue
        ok = value < goal if strict else value <= goal
        over += not ok
        print("%-22s %-13s %6.2f  %-10s %s" % (name, program, value, ("under %.1f" if strict else "%.1f or less") % goal,
                                              "ok" if ok else "OVER"))
    return over


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=5, help="rounds (default 5)")
    parser.add_argument("--zsrun", default="", help="the engine's console host; omitted: no engine column")
    parser.add_argument("--timeout", type=float, default=120.0, help="seconds allowed for one run")
    parser.add_argument("--only", nargs="*", default=None, help="programs to run (default: all)")
    parser.add_argument("--leerlibro", default="", help="the book reader alone; omitted: no book figures")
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
    peaks = {(p, l): [] for p in programs for l, _ in langs}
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
                seconds, peak, out, error = run_once(build(p), args.timeout)
                if error:
                    failures[(p, lang)] = error
                    continue
                times[(p, lang)].append(seconds)
                peaks[(p, lang)].append(peak)
                outputs[(p, lang)].add(out)

    names = [l for l, _ in langs]
    header = ["program"] + ["%s s" % l for l in names]
    if "engine" in names:
        header += ["engine/lua", "engine/py"]
    header += ["%s MB" % l for l in names]
    if "engine" in names:
        header += ["goal"]
    header += ["check"]
    rows = []
    lua_ratios, py_ratios = {}, {}  # program -> ratio, for the programs that answered right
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
                        bucket[p] = ratio
                    row.append("%.2f" % ratio)
                else:
                    row.append("-")
        for l in names:
            row.append("FAIL" if (p, l) in failures else fmt_mb(peaks[(p, l)]))
        if "engine" in names:
            # The program's own goals: engine/lua at most GOAL_WORST_LUA, engine/py under GOAL_PYTHON.
            if p in lua_ratios and p in py_ratios:
                met = lua_ratios[p] <= GOAL_WORST_LUA and py_ratios[p] < GOAL_PYTHON
                row.append("ok" if met else "OVER")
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
    over = 0
    if "engine" in names:
        print("(ratio = engine time / other time: above 1 the engine is slower)")
        over = print_goals(lua_ratios, py_ratios)
    for (p, l), error in sorted(failures.items()):
        print("FAIL %s in %s: %s" % (p, l, error))
    for text in problems:
        print("MISMATCH " + text)
    book_failed = 0
    if args.leerlibro:
        print()
        book_failed = book_memory(os.path.abspath(args.leerlibro), args.timeout)
    return 1 if failures or problems or book_failed or over else 0


if __name__ == "__main__":
    sys.exit(main())
