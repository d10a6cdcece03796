#!/usr/bin/env python3
"""Draws the editor's pictures into editor/recursos: PNG content in files without extension.
The drawings themselves live in dibujos_herramientas.py (20 units: the object toolbar, the
book explorer, the menus and toolbars of the shell and of the script editor; 16 units: the
completion list's own images and the search button; 32: the window icon "tarvo") and in
dibujos_eventos.py (32 units: the behaviour editor's events, transitions and pointers); the
painter is lienzo_png.py. Each picture is written at its design size, which is the size the
program loads it at. The splash screen "splash/splashpro.png" is a wash of colour.

The standard actions (new, open, save, cut, copy, paste, undo, find, run...) are shown from
the desktop's icon theme where it has them; the drawings of those names are what the editor
shows without a theme.

Run again after changing a drawing; the files are committed. A file under recursos that no
drawing writes is named on standard error."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import dibujos_eventos  # noqa: E402
import dibujos_herramientas  # noqa: E402
from lienzo_png import Lienzo, png_rgb  # noqa: E402

# Files under recursos that are not drawings.
OTROS = {"LEEME", "splash/splashpro.png"}


def presentacion(ancho, alto):
    """The splash screen: a vertical wash between the colours its labels stand on, with a
    dark band under the name and a frame."""
    arriba, abajo = (239, 245, 246), (214, 234, 236)

    def pixel(x, y):
        if x in (0, ancho - 1) or y in (0, alto - 1):
            return (60, 90, 100)
        if 106 <= y <= 109 and 20 <= x <= ancho - 20:
            return (60, 120, 140)
        t = y / (alto - 1)
        return tuple(round(a + (b - a) * t) for a, b in zip(arriba, abajo))
    return png_rgb(ancho, alto, pixel)


def escribir(ruta, datos):
    os.makedirs(os.path.dirname(ruta), exist_ok=True)
    with open(ruta, "wb") as f:
        f.write(datos)


def main():
    raiz = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "editor", "recursos"))
    escritos = set(OTROS)
    for dibujos in (dibujos_herramientas.DIBUJOS, dibujos_eventos.DIBUJOS):
        for nombre, (unidad, dibujar) in dibujos.items():
            lienzo = Lienzo(unidad)
            dibujar(lienzo)
            escribir(os.path.join(raiz, nombre), lienzo.png(unidad))
            escritos.add(nombre)
    escribir(os.path.join(raiz, "splash", "splashpro.png"), presentacion(420, 300))
    for carpeta, _, ficheros in os.walk(raiz):
        for f in ficheros:
            nombre = os.path.relpath(os.path.join(carpeta, f), raiz)
            if nombre not in escritos:
                print("sin dibujo: recursos/" + nombre, file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
