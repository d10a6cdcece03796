#!/usr/bin/env python3
"""The runtime's script classes against CPython on the same loops.

Every measure is a program in two languages (NAME.zs for the runtime, NAME.py for
Python) that takes its count as its last argument and prints one checksum line.
Each is run with the count and with 0: the difference of the processor times is
the loop's cost, start-up left out. Rounds interleave the runs; the table gives
the medians and the runtime's cost divided by Python's, against its target.
"""

import argparse
import os
import statistics
import subprocess
import sys
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
PYTHON = "/usr/bin/python3"

# name, count, target ratio (runtime / Python), what it measures
MEASURES = [
    ("puntos", 1000000, 1.5, "1,000,000 zspunto temporaries made and read with obtx"),
]


def correr(cmd):
    """Runs a program; returns (processor seconds, stdout)."""
    env = dict(os.environ, NO_AT_BRIDGE="1")
    p = subprocess.Popen(cmd, cwd=HERE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
    salidas = {}

    def leer(nombre, flujo):
        salidas[nombre] = flujo.read()

    hilos = [threading.Thread(target=leer, args=(n, f)) for n, f in (("out", p.stdout), ("err", p.stderr))]
    for h in hilos:
        h.start()
    _, estado, uso = os.wait4(p.pid, 0)
    p.returncode = os.waitstatus_to_exitcode(estado)
    for h in hilos:
        h.join()
    if p.returncode != 0:
        raise RuntimeError("%s: exit %d\n%s" % (" ".join(cmd), p.returncode,
                                                salidas["err"].decode("utf-8", "replace")[:800]))
    return uso.ru_utime + uso.ru_stime, salidas["out"].decode("utf-8", "replace").strip()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--bin", required=True, help="folder of the Release build")
    args = parser.parse_args()
    runtime = os.path.join(os.path.abspath(args.bin), "runtime", "runtime")

    tiempos = {(n, k): [] for n, _, _, _ in MEASURES for k in ("zs", "zs0", "py", "py0")}
    fallos = 0
    for ronda in range(args.runs):
        for nombre, cuenta, _, _ in MEASURES:
            zs = [runtime, nombre + ".zs"]
            py = [PYTHON, nombre + ".py"]
            t_zs, out_zs = correr(zs + [str(cuenta)])
            t_py, out_py = correr(py + [str(cuenta)])
            if out_zs != out_py:
                print("%s: outputs differ: %r / %r" % (nombre, out_zs, out_py), file=sys.stderr)
                fallos += 1
            tiempos[(nombre, "zs")].append(t_zs)
            tiempos[(nombre, "py")].append(t_py)
            tiempos[(nombre, "zs0")].append(correr(zs + ["0"])[0])
            tiempos[(nombre, "py0")].append(correr(py + ["0"])[0])
        print("round %d of %d done" % (ronda + 1, args.runs), file=sys.stderr)

    print("%-56s %10s %10s %7s %7s  %s" % ("measure", "runtime s", "python s", "ratio", "target", "check"))
    for nombre, _, objetivo, texto in MEASURES:
        med = {k: statistics.median(tiempos[(nombre, k)]) for k in ("zs", "zs0", "py", "py0")}
        zs = med["zs"] - med["zs0"]
        py = med["py"] - med["py0"]
        razon = zs / py if py > 0 else float("inf")
        ok = razon <= objetivo
        fallos += not ok
        print("%-56s %10.3f %10.3f %7.2f %7.2f  %s" % (texto, zs, py, razon, objetivo, "ok" if ok else "OVER"))
    return 1 if fallos else 0


if __name__ == "__main__":
    sys.exit(main())
