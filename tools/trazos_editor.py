"""Pieces the editor's drawings are made of (dibujos_editor.py): the colours, framed boxes,
pages, text lines, arrows, a few letters drawn as strokes, and the recurring subjects (a
mouse, a key, a film frame, a clock, a grid). Every helper paints on a Lienzo in design
units (lienzo_png.py)."""
import math

from lienzo_png import Anillo, Circulo, Poligono, Recorte, Rect, Resta, Trazo

NEGRO = (46, 52, 54)
GRIS_OSCURO = (85, 87, 83)
GRIS = (136, 138, 133)
GRIS_CLARO = (211, 215, 207)
CLARO = (238, 238, 236)
BLANCO = (255, 255, 255)
CIELO = (186, 214, 242)
AZUL = (52, 101, 164)
AZUL_OSCURO = (32, 74, 135)
AZUL_CLARO = (114, 159, 207)
VERDE = (78, 154, 6)
VERDE_CLARO = (138, 226, 52)
ROJO = (204, 0, 0)
ROJO_CLARO = (239, 41, 41)
NARANJA = (245, 121, 0)
NARANJA_OSCURO = (206, 92, 0)
NARANJA_CLARO = (252, 175, 62)
AMARILLO = (252, 233, 79)
AMARILLO_OSCURO = (196, 160, 0)
MORADO = (117, 80, 123)
MORADO_CLARO = (220, 205, 230)
MARRON = (143, 89, 2)
MARRON_CLARO = (233, 185, 110)


def marco(l, x0, y0, x1, y1, relleno, borde=NEGRO, radio=0.0, grosor=1.0):
    """A box filled with `relleno` and framed in `borde`, `grosor` wide inside its edge (a
    see-through `relleno` leaves what lies below visible)."""
    dentro = Rect(x0 + grosor, y0 + grosor, x1 - grosor, y1 - grosor, max(0.0, radio - grosor))
    l.pintar(Resta(Rect(x0, y0, x1, y1, radio), dentro), borde)
    l.pintar(dentro, relleno)


def figura(l, puntos, relleno, borde=NEGRO, ancho=1.2):
    """A polygon filled and outlined."""
    l.pintar(Poligono(puntos), relleno)
    l.pintar(Trazo(puntos, ancho, cerrado=True), borde)


def trazo_con_borde(l, puntos, ancho, color, borde=BLANCO, grosor_borde=1.0):
    """A line edged on both sides in `borde`, so that it stands out from what lies below."""
    l.pintar(Trazo(puntos, ancho + 2 * grosor_borde), borde)
    l.pintar(Trazo(puntos, ancho), color)


def aspa(l, x0, y0, x1, y1, ancho, color, borde=BLANCO, grosor_borde=1.0):
    """A cross from corner to corner of the box, each stroke edged."""
    for a, b in (((x0, y0), (x1, y1)), ((x1, y0), (x0, y1))):
        trazo_con_borde(l, [a, b], ancho, color, borde, grosor_borde)


def barra(l, x0, y, x1, color, grosor=1.0):
    l.pintar(Rect(x0, y, x1, y + grosor), color)


def lineas(l, x0, y0, largos, paso, color, grosor=1.0):
    """Lines of text: one bar a row, `largos` giving each row's length."""
    for i, largo in enumerate(largos):
        barra(l, x0, y0 + i * paso, x0 + largo, color, grosor)


def pagina(l, x0, y0, x1, y1, doblez=4.0, relleno=BLANCO, borde=GRIS_OSCURO):
    """A sheet with its top right corner folded."""
    d = doblez
    l.pintar(Poligono([(x0, y0), (x1 - d, y0), (x1, y0 + d), (x1, y1), (x0, y1)]), borde)
    l.pintar(Poligono([(x0 + 1, y0 + 1), (x1 - d - 0.4, y0 + 1), (x1 - 1, y0 + d + 0.4), (x1 - 1, y1 - 1),
                       (x0 + 1, y1 - 1)]), relleno)
    figura(l, [(x1 - d, y0), (x1 - d, y0 + d), (x1, y0 + d)], GRIS_CLARO, borde, 1.0)


def flecha(l, x0, y0, x1, y1, color, ancho=2.0, punta=4.0, borde=None):
    """An arrow from (x0, y0) to its point at (x1, y1); `borde` outlines it."""
    largo = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / largo, (y1 - y0) / largo
    nx, ny = -uy, ux
    bx, by = x1 - ux * punta, y1 - uy * punta
    ancho_cabeza = punta * 0.65
    cabeza = [(x1, y1), (bx + nx * ancho_cabeza, by + ny * ancho_cabeza),
              (bx - nx * ancho_cabeza, by - ny * ancho_cabeza)]
    asta = [(x0, y0), (bx + ux * 0.5, by + uy * 0.5)]
    if borde:
        l.pintar(Trazo(asta, ancho + 2), borde)
        l.pintar(Trazo(cabeza, 2.0, cerrado=True), borde)
    l.pintar(Trazo(asta, ancho), color)
    l.pintar(Poligono(cabeza), color)


def flecha_curva(l, cx, cy, r, desde, hasta, color, ancho=2.0, punta=4.0):
    """An arc from angle `desde` to `hasta` (degrees, clockwise from the right) ending in a
    point; a `hasta` below `desde` turns the other way."""
    horario = hasta > desde
    a, b = (desde, hasta) if horario else (hasta, desde)
    l.pintar(Anillo(cx, cy, r, ancho, a, b), color)
    t = math.radians(hasta)
    px, py = cx + r * math.cos(t), cy + r * math.sin(t)
    s = 1 if horario else -1
    ux, uy = -math.sin(t) * s, math.cos(t) * s  # the way the arc runs at its end
    nx, ny = math.cos(t), math.sin(t)
    l.pintar(Poligono([(px + ux * punta, py + uy * punta), (px + nx * punta * 0.7, py + ny * punta * 0.7),
                       (px - nx * punta * 0.7, py - ny * punta * 0.7)]), color)


def _circulo_trazo(cx, cy, rx, ry, pasos=16):
    return [(cx + rx * math.cos(2 * math.pi * i / pasos), cy + ry * math.sin(2 * math.pi * i / pasos))
            for i in range(pasos + 1)]


# Letters as strokes in a box one unit wide and one high.
GLIFOS = {
    "A": [[(0, 1), (0.5, 0), (1, 1)], [(0.2, 0.64), (0.8, 0.64)]],
    "a": [_circulo_trazo(0.45, 0.62, 0.42, 0.38), [(0.9, 0.2), (0.9, 1)]],
    "T": [[(0, 0), (1, 0)], [(0.5, 0), (0.5, 1)]],
    "Z": [[(0, 0), (1, 0), (0, 1), (1, 1)]],
    "x": [[(0, 0), (1, 1)], [(1, 0), (0, 1)]],
    "i": [[(0.5, 0.02)], [(0.5, 0.4), (0.5, 1)]],
    "1": [[(0.1, 0.25), (0.6, 0), (0.6, 1)]],
    "2": [[(0.05, 0.22), (0.25, 0.02), (0.7, 0.0), (0.95, 0.25), (0.9, 0.45), (0.05, 1), (1, 1)]],
    "3": [[(0.05, 0.03), (0.9, 0.03), (0.45, 0.42), (0.85, 0.55), (0.95, 0.78), (0.7, 0.98), (0.05, 0.95)]],
    "<": [[(1, 0), (0, 0.5), (1, 1)]],
    ">": [[(0, 0), (1, 0.5), (0, 1)]],
    "/": [[(1, 0), (0, 1)]],
    "=": [[(0, 0.3), (1, 0.3)], [(0, 0.7), (1, 0.7)]],
    "{": [[(0.9, 0), (0.55, 0.05), (0.5, 0.42), (0.1, 0.5), (0.5, 0.58), (0.55, 0.95), (0.9, 1)]],
    "}": [[(0.1, 0), (0.45, 0.05), (0.5, 0.42), (0.9, 0.5), (0.5, 0.58), (0.45, 0.95), (0.1, 1)]],
    "?": [[(0.05, 0.25), (0.2, 0.04), (0.5, 0), (0.8, 0.04), (0.95, 0.25), (0.85, 0.42), (0.5, 0.58), (0.5, 0.72)],
          [(0.5, 0.97)]],
}


def letra(l, ch, x0, y0, x1, y1, color, ancho=1.6):
    """A letter of GLIFOS drawn in the box (x0, y0)-(x1, y1)."""
    for t in GLIFOS[ch]:
        l.pintar(Trazo([(x0 + px * (x1 - x0), y0 + py * (y1 - y0)) for px, py in t], ancho), color)


def cuadricula(l, x0, y0, x1, y1, columnas, filas, borde=GRIS_OSCURO):
    """The inner lines of a grid of that many columns and rows."""
    for c in range(1, columnas):
        x = round(x0 + (x1 - x0) * c / columnas)
        l.pintar(Rect(x, y0, x + 1, y1), borde)
    for f in range(1, filas):
        y = round(y0 + (y1 - y0) * f / filas)
        l.pintar(Rect(x0, y, x1, y + 1), borde)


def reloj(l, cx, cy, r, horas=(0, -4.5), minutos=(3.5, 1.5)):
    """A clock face with its hands; `horas` and `minutos` are the hands' ends from the centre."""
    l.pintar(Circulo(cx, cy, r), NEGRO)
    l.pintar(Circulo(cx, cy, r - 1.3), BLANCO)
    for a in range(0, 360, 90):
        t = math.radians(a)
        l.pintar(Trazo([(cx + (r - 2.6) * math.cos(t), cy + (r - 2.6) * math.sin(t)),
                        (cx + (r - 1.8) * math.cos(t), cy + (r - 1.8) * math.sin(t))], 1.2), GRIS_OSCURO)
    escala = r / 8
    l.pintar(Trazo([(cx, cy), (cx + horas[0] * escala, cy + horas[1] * escala)], 1.5 * escala), NEGRO)
    l.pintar(Trazo([(cx, cy), (cx + minutos[0] * escala, cy + minutos[1] * escala)], 1.3 * escala), ROJO)
    l.pintar(Circulo(cx, cy, 1.1 * escala), NEGRO)


def fotograma(l, x0, y0, x1, y1):
    """A strip of film with its holes along the top and bottom and a frame between."""
    l.pintar(Rect(x0, y0, x1, y1, 1), NEGRO)
    alto = y1 - y0
    hueco = max(1.0, alto / 8)
    paso = hueco * 2.2
    x = x0 + hueco * 0.8
    while x + hueco <= x1 - hueco * 0.5:
        l.pintar(Rect(x, y0 + hueco * 0.6, x + hueco, y0 + hueco * 1.6), CLARO)
        l.pintar(Rect(x, y1 - hueco * 1.6, x + hueco, y1 - hueco * 0.6), CLARO)
        x += paso
    l.pintar(Rect(x0 + hueco * 0.8, y0 + hueco * 2.3, x1 - hueco * 0.8, y1 - hueco * 2.3), AZUL_CLARO)


def triangulo_reproducir(l, cx, cy, r, color=BLANCO):
    l.pintar(Poligono([(cx - r * 0.6, cy - r), (cx + r, cy), (cx - r * 0.6, cy + r)]), color)


def raton(l, boton=None, color_boton=ROJO_CLARO):
    """A mouse seen from above (32 units), its left button in `color_boton` when `boton`."""
    l.pintar(Rect(8, 4, 24, 29, 7.5), NEGRO)
    l.pintar(Rect(9.3, 5.3, 22.7, 27.7, 6.2), BLANCO)
    if boton:
        l.pintar(Recorte(Rect(9.3, 5.3, 22.7, 27.7, 6.2), Rect(9, 5, 15.6, 13.2)), color_boton)
    l.pintar(Rect(9, 13, 23, 14.2), NEGRO)
    l.pintar(Rect(15.4, 4.5, 16.6, 13.5), NEGRO)


def tecla(l, x0, y0, x1, y1):
    """A key of the keyboard, lit from above."""
    l.pintar(Rect(x0, y0, x1, y1, 3), NEGRO)
    l.pintar(Rect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, 2.4), GRIS)
    l.pintar(Rect(x0 + 2.2, y0 + 1.6, x1 - 2.2, y1 - 4, 2), CLARO)


def ojo(l, cx, cy, ancho):
    """An open eye."""
    h = ancho * 0.42
    borde = [(cx - ancho / 2 + ancho * i / 12, cy - h * math.sin(math.pi * i / 12)) for i in range(13)]
    borde += [(cx + ancho / 2 - ancho * i / 12, cy + h * math.sin(math.pi * i / 12)) for i in range(1, 12)]
    figura(l, borde, BLANCO, NEGRO, 1.5)
    l.pintar(Circulo(cx, cy, h * 0.75), AZUL)
    l.pintar(Circulo(cx, cy, h * 0.35), NEGRO)
    l.pintar(Circulo(cx - h * 0.25, cy - h * 0.25, h * 0.15), BLANCO)


def globo(l, cx, cy, r):
    """The earth with its meridians, for the web."""
    l.pintar(Circulo(cx, cy, r), AZUL_OSCURO)
    l.pintar(Circulo(cx, cy, r - 1.1), AZUL_CLARO)
    l.pintar(Trazo(_circulo_trazo(cx, cy, r * 0.45, r - 1, 24), 1.0), AZUL_OSCURO)
    l.pintar(Rect(cx - 0.5, cy - r + 1, cx + 0.5, cy + r - 1), AZUL_OSCURO)
    for dy in (-r * 0.45, 0, r * 0.45):
        ancho = math.sqrt(max(0.0, (r - 1) ** 2 - dy ** 2))
        l.pintar(Rect(cx - ancho, cy + dy - 0.5, cx + ancho, cy + dy + 0.5), AZUL_OSCURO)

