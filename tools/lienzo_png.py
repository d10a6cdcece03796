"""A small vector painter for the editor's pictures, without outside packages: shapes are
tests of a point (is it inside?), a picture is a list of shapes painted in order, each in one
colour, and the painter samples every pixel on a grid of points (four by four) so that the
edges come out smooth. The result is written as a PNG with an alpha channel, so that a
picture lies on whatever background the toolbar, menu or list has.

Coordinates are those of a design square of `unidad` units (20 for the tools, 32 for the
event, transition and cursor pictures), with y growing downwards; a picture of another
size is the same drawing scaled. Integer coordinates are pixel edges at the design size, so
a 1-unit bar between two integers is one crisp pixel.

    l = Lienzo(20)
    l.pintar(Rect(2, 3, 18, 17), BLANCO)
    l.pintar(Trazo([(4, 4), (16, 16)], 1.5), NEGRO)
    datos = l.png(20)
"""
import math
import struct
import zlib


class Forma:
    """A set of points with the box that holds it (x0, y0, x1, y1); the box lets the painter
    skip the shape for points far from it."""

    caja = (-math.inf, -math.inf, math.inf, math.inf)

    def dentro(self, x, y):
        raise NotImplementedError

    def contiene(self, x, y):
        x0, y0, x1, y1 = self.caja
        return x0 <= x <= x1 and y0 <= y <= y1 and self.dentro(x, y)


class Rect(Forma):
    """The rectangle [x0, x1] x [y0, y1], its corners rounded with `radio`."""

    def __init__(self, x0, y0, x1, y1, radio=0.0):
        self.caja = (x0, y0, x1, y1)
        self.radio = min(radio, (x1 - x0) / 2, (y1 - y0) / 2)

    def dentro(self, x, y):
        if self.radio <= 0:
            return True
        x0, y0, x1, y1 = self.caja
        r = self.radio
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


class Circulo(Forma):
    def __init__(self, cx, cy, r):
        self.c = (cx, cy, r)
        self.caja = (cx - r, cy - r, cx + r, cy + r)

    def dentro(self, x, y):
        cx, cy, r = self.c
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


class Anillo(Forma):
    """A ring of radius `r` (to the middle of the line) and line width `ancho`; with `desde`
    and `hasta` (degrees, 0 to the right, growing clockwise) only that arc of it."""

    def __init__(self, cx, cy, r, ancho, desde=None, hasta=None):
        self.c = (cx, cy, r - ancho / 2, r + ancho / 2)
        self.arco = None if desde is None else (desde % 360, (hasta - desde) % 360 or 360)
        e = r + ancho / 2
        self.caja = (cx - e, cy - e, cx + e, cy + e)

    def dentro(self, x, y):
        cx, cy, ri, re = self.c
        d = (x - cx) ** 2 + (y - cy) ** 2
        if not ri * ri <= d <= re * re:
            return False
        if self.arco is None:
            return True
        a = math.degrees(math.atan2(y - cy, x - cx)) % 360
        return (a - self.arco[0]) % 360 <= self.arco[1]


class Poligono(Forma):
    """A polygon filled by the even-odd rule."""

    def __init__(self, puntos):
        self.p = list(puntos)
        xs = [p[0] for p in self.p]
        ys = [p[1] for p in self.p]
        self.caja = (min(xs), min(ys), max(xs), max(ys))

    def dentro(self, x, y):
        d = False
        p = self.p
        j = len(p) - 1
        for i in range(len(p)):
            xi, yi = p[i]
            xj, yj = p[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                d = not d
            j = i
        return d


class Trazo(Forma):
    """A line through the points, `ancho` wide, with round ends and joints; `cerrado` joins
    the last point to the first."""

    def __init__(self, puntos, ancho, cerrado=False):
        p = list(puntos)
        self.tramos = list(zip(p, p[1:] + p[:1] if cerrado else p[1:])) or [(p[0], p[0])]
        self.r2 = (ancho / 2) ** 2
        e = ancho / 2
        self.caja = (min(q[0] for q in p) - e, min(q[1] for q in p) - e,
                     max(q[0] for q in p) + e, max(q[1] for q in p) + e)

    def dentro(self, x, y):
        for (ax, ay), (bx, by) in self.tramos:
            dx, dy = bx - ax, by - ay
            n = dx * dx + dy * dy
            t = 0.0 if n == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / n))
            if (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= self.r2:
                return True
        return False


class Union(Forma):
    def __init__(self, *formas):
        self.formas = formas
        cajas = [f.caja for f in formas]
        self.caja = (min(c[0] for c in cajas), min(c[1] for c in cajas),
                     max(c[2] for c in cajas), max(c[3] for c in cajas))

    def dentro(self, x, y):
        return any(f.contiene(x, y) for f in self.formas)


class Resta(Forma):
    """The points of `a` that are not in `b`."""

    def __init__(self, a, b):
        self.a, self.b = a, b
        self.caja = a.caja

    def dentro(self, x, y):
        return self.a.contiene(x, y) and not self.b.contiene(x, y)


class Recorte(Forma):
    """The points of `a` that are in `b`."""

    def __init__(self, a, b):
        self.a, self.b = a, b
        self.caja = a.caja

    def dentro(self, x, y):
        return self.a.contiene(x, y) and self.b.contiene(x, y)


class Girada(Forma):
    """`forma` turned by `grados` (clockwise) around (cx, cy)."""

    def __init__(self, forma, grados, cx, cy):
        self.forma, self.c = forma, (cx, cy)
        a = math.radians(grados)
        self.cos, self.sin = math.cos(a), math.sin(a)
        x0, y0, x1, y1 = forma.caja
        esquinas = [self._directo(px, py) for px in (x0, x1) for py in (y0, y1)]
        self.caja = (min(e[0] for e in esquinas), min(e[1] for e in esquinas),
                     max(e[0] for e in esquinas), max(e[1] for e in esquinas))

    def _directo(self, x, y):
        cx, cy = self.c
        dx, dy = x - cx, y - cy
        return cx + dx * self.cos - dy * self.sin, cy + dx * self.sin + dy * self.cos

    def dentro(self, x, y):
        cx, cy = self.c
        dx, dy = x - cx, y - cy
        return self.forma.contiene(cx + dx * self.cos + dy * self.sin, cy - dx * self.sin + dy * self.cos)


class Lienzo:
    """A picture: shapes painted in order over a transparent ground."""

    MUESTRAS = 4

    def __init__(self, unidad):
        self.unidad = unidad
        self.capas = []

    def pintar(self, forma, color):
        """Paints the shape in an RGB colour, or RGBA for a see-through one."""
        self.capas.append((forma, tuple(color) + (255,) * (4 - len(color))))

    def pixeles(self, lado):
        escala = self.unidad / lado
        m = self.MUESTRAS
        pasos = [(i + 0.5) / m for i in range(m)]
        filas = []
        for y in range(lado):
            fila = []
            for x in range(lado):
                r = g = b = a = 0.0
                for py in pasos:
                    for px in pasos:
                        sx, sy = (x + px) * escala, (y + py) * escala
                        cr = cg = cb = ca = 0.0
                        for forma, (R, G, B, A) in self.capas:
                            if forma.contiene(sx, sy):
                                al = A / 255
                                cr, cg, cb = R * al + cr * (1 - al), G * al + cg * (1 - al), B * al + cb * (1 - al)
                                ca = al + ca * (1 - al)
                        r, g, b, a = r + cr, g + cg, b + cb, a + ca
                if a <= 0:
                    fila.append((0, 0, 0, 0))
                else:
                    fila.append((round(r / a), round(g / a), round(b / a), round(255 * a / (m * m))))
            filas.append(fila)
        return filas

    def png(self, lado):
        return png_rgba(self.pixeles(lado))


def png_rgba(filas):
    """PNG bytes of rows of (r, g, b, a) pixels."""
    return _png(filas, 6)


def png_rgb(ancho, alto, pixel):
    """PNG bytes of an opaque picture whose pixel (x, y) is pixel(x, y) = (r, g, b)."""
    return _png([[pixel(x, y) for x in range(ancho)] for y in range(alto)], 2)


def _png(filas, tipo_color):
    alto, ancho = len(filas), len(filas[0])
    crudo = b"".join(b"\0" + bytes(c for p in fila for c in p) for fila in filas)

    def trozo(tipo, datos):
        return struct.pack(">I", len(datos)) + tipo + datos + struct.pack(">I", zlib.crc32(tipo + datos))

    return (b"\x89PNG\r\n\x1a\n" + trozo(b"IHDR", struct.pack(">IIBBBBB", ancho, alto, 8, tipo_color, 0, 0, 0))
            + trozo(b"IDAT", zlib.compress(crudo, 9)) + trozo(b"IEND", b""))
