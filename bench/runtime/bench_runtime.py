#!/usr/bin/env python3
"""The runtime's speed and memory, as a report (not a test).

Generates its books in a temporary folder, then runs every measure once per round, the
measures interleaved, for the given number of rounds, under the display it is given (run.sh
starts Xvfb). Times are CPU seconds (user + system) of the whole process, from wait4; the
floor is a bare borderless frame built by the benchmark (bench_marco_vacio), shown and
closed the way the runtime closes, and the runtime's share is its time above that floor.
The same frame measuring one caption first ("texto") is timed too and printed beside the
floor, without a target: the toolkit's font start, which any page with text pays.
Peak memory is the process's maximum resident size (what /usr/bin/time -f %M reports).
The script classes are timed against Python: puntos.zs and puntos.py make and read as many
small objects and each prints its loop's own time (start-up left out, which varies more on
a busy machine than the loop costs); the runtime's is divided by Python's. pixeles.zs reads
a pixel of an image a million times and prints its loop's own time. basedatos.zs and
basedatos.py read 100,000 rows (an integer and a text) of one database in a loop, each
timing its loop in processor time; the runtime's is divided by Python's.

Standard library only: bench/runtime/run.sh calls this after building the programs.
"""

import argparse
import os
import sqlite3
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import zlib

# Targets: the runtime's share above the floor.
TARGETS = {
    "arranque_10": 0.020,     # start to first page, 1 page x 10 buttons, seconds
    "arranque_5000": 0.080,   # start to first page, 100 pages x 50 buttons, seconds
    "cambio": 0.010,          # one page change with 200 buttons, seconds
    "repintado_completo": 8.0,  # ms
    "repintado_boton": 0.5,     # ms
    "memoria_1": 40.0,        # MB above the floor after one tour of the 100 pages
    "memoria_3": 2.0,         # MB above one tour after three tours
    "puntos": 1.5,            # 1,000,000 zspunto temporaries: runtime / Python
    "pixeles": 2000.0,        # 1,000,000 getred calls on an image, the loop's ms
    "basedatos": 1.5,         # 100,000 rows read with zsresultado: runtime / Python sqlite3
}
HERE = os.path.dirname(os.path.abspath(__file__))
PYTHON = "/usr/bin/python3"
PUNTOS = 1000000
FILAS = 100000


def png(path, w, h, rgb):
    raw = b"".join(b"\x00" + bytes(rgb) * w for _ in range(h))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def boton(nombre, x, y, w, h, accion, parametro=None):
    lineas = ["<objeto>", "#tipoobjeto", "1", "#nombre", nombre, "#posicion", str(x), str(y),
              "#dimensiones", str(w), str(h)]
    for evento, rutina, valor in accion:
        lineas += ["#iconico", evento, rutina]
        if valor is not None:
            lineas += ["#separador", valor]
    lineas += ["#imagen1", "boton.png", "#caption", nombre.upper(), "#visible", "1"]
    return lineas


def escribir_libro(carpeta, nombre, script, paginas, variables=()):
    """paginas: list of (page name, list of object line lists)."""
    lineas = ["<file>", "<libro>", "#nombre", nombre, "#dimensiones", "800", "600", "#script"]
    lineas += script.strip("\n").split("\n")
    for v in variables:
        lineas += ["#variable"] + list(v)
    lineas += ["#listapaginas"] + [p for p, _ in paginas] + ["<endfile>"]
    with open(os.path.join(carpeta, nombre + ".qbk"), "w", encoding="ascii") as f:
        f.write("\n".join(lineas) + "\n")
    for pagina, objetos in paginas:
        lineas = ["<file>", "<pagina>", "#nombre", pagina]
        for o in objetos:
            lineas += o
        lineas.append("<endfile>")
        with open(os.path.join(carpeta, pagina), "w", encoding="ascii") as f:
            f.write("\n".join(lineas) + "\n")


def rejilla(prefijo, n, columnas, ancho, alto, accion):
    objetos = []
    for i in range(n):
        x = (i % columnas) * ancho + ancho // 2
        y = (i // columnas) * alto + alto // 2
        objetos.append(boton("%s%d" % (prefijo, i + 1), x, y, ancho - 4, alto - 6, accion))
    return objetos


RECORRIDO = """
dim vueltas as integer = 0
sub appready()
  if command() >= 3 then vueltas = val(command(3))
  for v = 1 to vueltas
    for p = 1 to %d
      zsnavegar(p)
    next
  next
  print "appready"
  zsaplicacionsalir()
end sub
"""

IDA_Y_VUELTA = """
sub appready()
  for i = 1 to 50
    zsnavegar(2)
    zsnavegar(1)
  next
  print "appready " & cargas
  zsaplicacionsalir()
end sub
"""


def generar(carpeta):
    png(os.path.join(carpeta, "boton.png"), 36, 24, (90, 120, 200))
    clic = [("MouseClick", "zsnavegarsiguiente", None)]
    grande = carpeta + "/grande"
    pequeno = carpeta + "/pequeno"
    cambio = carpeta + "/cambio"
    vacio = carpeta + "/vacio"
    for c in (grande, pequeno, cambio, vacio):
        os.makedirs(c)
        png(os.path.join(c, "boton.png"), 36, 24, (90, 120, 200))
    escribir_libro(grande, "grande", RECORRIDO % 100,
                   [("p%d" % k, rejilla("b", 50, 10, 80, 60, clic)) for k in range(1, 101)])
    escribir_libro(pequeno, "pequeno", RECORRIDO % 1, [("p1", rejilla("b", 10, 10, 80, 60, clic))])
    carga = [("Load", "zscodigo", "cargas = cargas + 1")]
    contador = [("cargas", "integer", "0")]
    escribir_libro(cambio, "cambio", IDA_Y_VUELTA,
                   [("uno", rejilla("u", 200, 20, 40, 60, carga)), ("dos", rejilla("d", 200, 20, 40, 60, carga))],
                   contador)
    escribir_libro(vacio, "vacio", IDA_Y_VUELTA, [("uno", []), ("dos", [])], contador)
    return {"grande": grande, "pequeno": pequeno, "cambio": cambio, "vacio": vacio}


def correr(cmd, cwd, timeout=300):
    """Runs a program; returns (cpu seconds, peak MB, stdout)."""
    env = dict(os.environ, NO_AT_BRIDGE="1")
    p = subprocess.Popen(cmd, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
    salidas = {}

    def leer(nombre, flujo):
        salidas[nombre] = flujo.read()

    hilos = [threading.Thread(target=leer, args=(n, f)) for n, f in (("out", p.stdout), ("err", p.stderr))]
    for h in hilos:
        h.start()
    temporizador = threading.Timer(timeout, p.kill)
    temporizador.start()
    # The child is reaped here, with its resource usage, before Popen would reap it.
    _, estado, uso = os.wait4(p.pid, 0)
    temporizador.cancel()
    p.returncode = os.waitstatus_to_exitcode(estado)
    for h in hilos:
        h.join()
    if p.returncode != 0:
        raise RuntimeError("%s: exit %d\n%s" % (" ".join(cmd), p.returncode,
                                                salidas["err"].decode("utf-8", "replace")[:800]))
    return uso.ru_utime + uso.ru_stime, uso.ru_maxrss / 1024.0, salidas["out"].decode("utf-8", "replace")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--bin", required=True, help="folder of the Release build")
    args = parser.parse_args()
    args.bin = os.path.abspath(args.bin)
    runtime = os.path.join(args.bin, "runtime", "runtime")
    suelo = os.path.join(args.bin, "bench", "runtime", "bench_marco_vacio")
    repintado = os.path.join(args.bin, "bench", "runtime", "bench_repintado")

    with tempfile.TemporaryDirectory(prefix="tarvo-bench-") as tmp:
        libros = generar(tmp)
        base = os.path.join(tmp, "filas.db")
        with sqlite3.connect(base) as db:
            db.execute("create table t(a integer, b text)")
            db.executemany("insert into t values(?, ?)", ((i, "fila %d" % i) for i in range(1, FILAS + 1)))
        m = {k: [] for k in ("suelo", "suelo_mb", "suelo_texto", "arranque_10", "arranque_5000", "cambio", "vacio",
                             "memoria_1", "memoria_3", "repintado_completo", "repintado_boton",
                             "puntos", "puntos_py", "pixeles",
                             "basedatos", "basedatos_py")}
        for ronda in range(args.runs):
            cpu, mb, _ = correr([suelo], tmp)
            m["suelo"].append(cpu)
            m["suelo_mb"].append(mb)
            m["suelo_texto"].append(correr([suelo, "texto"], tmp)[0])
            m["arranque_10"].append(correr([runtime, "-i", "-p", "pequeno.qbk"], libros["pequeno"])[0])
            m["arranque_5000"].append(correr([runtime, "-i", "-p", "grande.qbk"], libros["grande"])[0])
            m["cambio"].append(correr([runtime, "-i", "-p", "cambio.qbk"], libros["cambio"])[0])
            m["vacio"].append(correr([runtime, "-i", "-p", "vacio.qbk"], libros["vacio"])[0])
            m["memoria_1"].append(correr([runtime, "-i", "-p", "grande.qbk", "1"], libros["grande"])[1])
            m["memoria_3"].append(correr([runtime, "-i", "-p", "grande.qbk", "3"], libros["grande"])[1])
            salida = correr([repintado, "cambio.qbk"], libros["cambio"])[2]
            valores = dict(l.split() for l in salida.split("\n") if l.strip())
            m["repintado_completo"].append(float(valores["repintado_completo_ms"]))
            m["repintado_boton"].append(float(valores["repintado_boton_ms"]))
            for clave, cmd in (("puntos", [runtime, "puntos.zs"]), ("puntos_py", [PYTHON, "puntos.py"])):
                lineas = correr(cmd + [str(PUNTOS)], HERE)[2].split()
                if lineas[:2] != ["puntos", "498503"]:
                    raise RuntimeError("%s printed %r" % (cmd[-1], lineas))
                m[clave].append(float(lineas[3]))
            lineas = correr([runtime, "pixeles.zs", str(PUNTOS)], HERE)[2].split()
            # Column 1 of row 2 is red 3, read once in four calls.
            if lineas[:2] != ["pixeles", str(3 * (PUNTOS // 4))]:
                raise RuntimeError("pixeles.zs printed %r" % (lineas,))
            m["pixeles"].append(float(lineas[3]))
            for clave, cmd in (("basedatos", [runtime, "basedatos.zs"]), ("basedatos_py", [PYTHON, "basedatos.py"])):
                lineas = correr(cmd + [base], HERE)[2].split()
                if lineas[:3] != ["filas", "35000", "988895"]:
                    raise RuntimeError("%s printed %r" % (cmd[-1], lineas))
                m[clave].append(float(lineas[4]))
            print("round %d of %d done" % (ronda + 1, args.runs), file=sys.stderr)

    med = {k: statistics.median(v) for k, v in m.items()}
    filas = [
        ("start, 1 page x 10 buttons (ms above floor)", "arranque_10", (med["arranque_10"] - med["suelo"]) * 1000,
         TARGETS["arranque_10"] * 1000),
        ("start, 100 pages x 50 buttons (ms above floor)", "arranque_5000",
         (med["arranque_5000"] - med["suelo"]) * 1000, TARGETS["arranque_5000"] * 1000),
        ("page change, 200 buttons (ms per change)", "cambio", (med["cambio"] - med["vacio"]) * 1000 / 100,
         TARGETS["cambio"] * 1000),
        ("repaint, whole page (ms, median of 100)", "repintado_completo", med["repintado_completo"],
         TARGETS["repintado_completo"]),
        ("repaint, one button (ms, median of 100)", "repintado_boton", med["repintado_boton"],
         TARGETS["repintado_boton"]),
        ("peak memory after one tour (MB above floor)", "memoria_1", med["memoria_1"] - med["suelo_mb"],
         TARGETS["memoria_1"]),
        ("peak memory after three tours (MB above one)", "memoria_3", med["memoria_3"] - med["memoria_1"],
         TARGETS["memoria_3"]),
        ("1,000,000 zspunto temporaries (runtime / Python)", "puntos",
         med["puntos"] / med["puntos_py"], TARGETS["puntos"]),
        ("1,000,000 getred calls (ms of the loop)", "pixeles", med["pixeles"], TARGETS["pixeles"]),
        ("100,000 database rows read (runtime / Python)", "basedatos",
         med["basedatos"] / med["basedatos_py"], TARGETS["basedatos"]),
    ]
    print("floor: bare frame %.3f s CPU, %.1f MB peak (median of %d rounds)" % (med["suelo"], med["suelo_mb"],
                                                                                 args.runs))
    print("the same frame measuring one caption: %.1f ms above it (the toolkit's font start, no target)"
          % ((med["suelo_texto"] - med["suelo"]) * 1000))
    print("%-48s %10s %10s  %s" % ("measure", "value", "target", "check"))
    fallos = 0
    for texto, _, valor, objetivo in filas:
        ok = valor <= objetivo
        fallos += not ok
        print("%-48s %10.3f %10.3f  %s" % (texto, valor, objetivo, "ok" if ok else "OVER"))
    return 1 if fallos else 0


if __name__ == "__main__":
    sys.exit(main())
