"""The editor's small pictures, 20 units a side: the twelve tools of the object toolbar
(the pointer and the eleven kinds of object), the pictures of the book explorer, the menus
and toolbars of the shell and of the script editor, the images of the script editor's
completion list and the window icon. Each is a function that paints on a Lienzo; DIBUJOS
maps a file name to (design units, function)."""
import math

from lienzo_png import Anillo, Circulo, Poligono, Rect, Resta, Trazo, Union
from trazos_editor import (AMARILLO, AMARILLO_OSCURO, AZUL, AZUL_CLARO, AZUL_OSCURO, BLANCO, CIELO, CLARO, GRIS,
                           GRIS_CLARO, GRIS_OSCURO, MARRON, MARRON_CLARO, MORADO, MORADO_CLARO, NARANJA,
                           NARANJA_CLARO, NARANJA_OSCURO, NEGRO, ROJO, ROJO_CLARO, VERDE, VERDE_CLARO, aspa, barra,
                           figura, flecha, flecha_curva, fotograma, letra, lineas, marco, pagina, reloj,
                           trazo_con_borde, triangulo_reproducir)

DIBUJOS = {}


def dibujo(nombre, unidad=20):
    def registrar(f):
        DIBUJOS[nombre] = (unidad, f)
        return f
    return registrar


# ---- The object toolbar: the pointer and the eleven kinds ----

def flecha_puntero(l, x, y, escala=1.0, relleno=BLANCO, borde=NEGRO):
    """The pointer's arrow with its tip at (x, y)."""
    p = [(0, 0), (0, 13.5), (3.4, 10.4), (5.8, 15.6), (8, 14.6), (5.7, 9.6), (10, 9.6)]
    figura(l, [(x + a * escala, y + b * escala) for a, b in p], relleno, borde, 1.2 * max(1.0, escala * 0.8))


@dibujo("puntero")
def puntero(l):
    flecha_puntero(l, 6, 2.5)


def paisaje(l, x0, y0, x1, y1):
    """A framed picture: sky, sun and a green hill."""
    marco(l, x0, y0, x1, y1, CIELO, GRIS_OSCURO)
    w, h = x1 - x0, y1 - y0
    l.pintar(Circulo(x0 + w * 0.7, y0 + h * 0.32, h * 0.14), AMARILLO_OSCURO)
    l.pintar(Circulo(x0 + w * 0.7, y0 + h * 0.32, h * 0.1), AMARILLO)
    l.pintar(Poligono([(x0 + 1, y1 - 1), (x0 + 1, y0 + h * 0.75), (x0 + w * 0.35, y0 + h * 0.45),
                       (x0 + w * 0.6, y0 + h * 0.72), (x0 + w * 0.75, y0 + h * 0.6), (x1 - 1, y0 + h * 0.82),
                       (x1 - 1, y1 - 1)]), VERDE)


@dibujo("imagen")
def imagen(l):
    paisaje(l, 1, 3, 19, 17)


@dibujo("boton")
def boton(l):
    l.pintar(Rect(1, 5, 19, 16, 3), GRIS_OSCURO)
    l.pintar(Rect(2, 6, 18, 15, 2.2), AZUL_CLARO)
    l.pintar(Rect(2, 6, 18, 10, 2.2), (160, 192, 228))
    barra(l, 3, 14, 17, GRIS)  # its shade under the face
    barra(l, 6, 10, 14, NEGRO, 1.3)
    flecha_puntero(l, 12, 11, 0.55)


@dibujo("etiqueta")
def etiqueta(l):
    letra(l, "A", 3.5, 3, 16.5, 17, AZUL_OSCURO, 2.6)


@dibujo("cajat")
def caja_texto(l):
    marco(l, 1, 5, 19, 15, BLANCO, GRIS_OSCURO)
    barra(l, 2, 6, 18, GRIS_CLARO)  # the inner shade along its top
    lineas(l, 3.5, 9, [6], 1, GRIS_OSCURO, 2)
    l.pintar(Rect(11, 7.5, 12, 12.5), NEGRO)  # the caret
    barra(l, 10, 7.5, 13, NEGRO)
    barra(l, 10, 12, 13, NEGRO)


@dibujo("html")
def html(l):
    marco(l, 1, 3, 19, 17, BLANCO, GRIS_OSCURO)
    l.pintar(Rect(2, 4, 18, 7), AZUL)
    l.pintar(Circulo(16, 5.5, 0.8), BLANCO)
    letra(l, "<", 3.5, 9, 7, 15, NARANJA_OSCURO, 1.5)
    letra(l, "/", 8.5, 9, 11.5, 15, GRIS_OSCURO, 1.4)
    letra(l, ">", 13, 9, 16.5, 15, NARANJA_OSCURO, 1.5)


@dibujo("video")
def video(l):
    fotograma(l, 1, 3, 19, 17)
    triangulo_reproducir(l, 10.3, 10, 2.6)


@dibujo("poligono")
def poligono(l):
    puntos = [(10, 2.5), (17.5, 8), (15, 17), (5, 17), (2.5, 8)]
    figura(l, puntos, NARANJA_CLARO, NARANJA_OSCURO, 1.3)
    for x, y in puntos:
        l.pintar(Rect(x - 1.3, y - 1.3, x + 1.3, y + 1.3), NEGRO)
        l.pintar(Rect(x - 0.6, y - 0.6, x + 0.6, y + 0.6), BLANCO)


@dibujo("tabla")
def tabla(l):
    marco(l, 1, 3, 19, 17, BLANCO, GRIS_OSCURO)
    l.pintar(Rect(2, 4, 18, 7), AZUL_CLARO)
    l.pintar(Rect(2, 7, 18, 8), GRIS_OSCURO)
    cuadros = [(7, 4, 8, 16), (13, 4, 14, 16), (2, 11, 18, 12)]
    for x0, y0, x1, y1 in cuadros:
        l.pintar(Rect(x0, y0, x1, y1), GRIS_OSCURO)


@dibujo("timer")
def timer(l):
    l.pintar(Rect(8.5, 0.5, 11.5, 2.5), GRIS_OSCURO)
    reloj(l, 10, 11, 8)


@dibujo("lista")
def lista(l):
    marco(l, 1, 2, 19, 18, BLANCO, GRIS_OSCURO)
    l.pintar(Rect(14, 3, 18, 17), GRIS_CLARO)  # the scroll bar and its thumb
    l.pintar(Rect(14.5, 4, 17.5, 9), GRIS)
    l.pintar(Rect(2, 8, 14, 12), AZUL)
    lineas(l, 4, 5, [7, 0, 0, 0, 8, 0, 0, 6], 1.5, GRIS_OSCURO, 1)
    barra(l, 4, 9.5, 11, BLANCO)


@dibujo("texto")
def texto(l):
    marco(l, 1, 1, 19, 19, BLANCO, GRIS_OSCURO)
    letra(l, "T", 3, 3.3, 8.5, 9.5, AZUL_OSCURO, 1.8)
    lineas(l, 10, 4, [6, 5, 6], 2.3, GRIS_OSCURO)
    lineas(l, 3, 11, [14, 12, 14, 9], 2, GRIS_OSCURO)


# ---- The book explorer and the shell's menus and toolbars ----

@dibujo("pag")
def pag(l):
    pagina(l, 4, 2, 16, 18)
    lineas(l, 6, 8, [7, 6, 7, 5], 2.3, GRIS)


@dibujo("libro")
def libro(l):
    marco(l, 5, 3, 18, 18, BLANCO, GRIS_OSCURO)  # the leaves
    lineas(l, 6, 16, [11], 1, GRIS_CLARO)
    marco(l, 3, 2, 16, 17, AZUL, AZUL_OSCURO)  # the cover
    l.pintar(Rect(4, 3, 6, 16), AZUL_OSCURO)  # the spine
    marco(l, 8, 5, 14, 9, CLARO, AZUL_OSCURO)


@dibujo("variables")
def variables(l):
    marco(l, 1, 4, 19, 16, MORADO_CLARO, MORADO, radio=2)
    letra(l, "x", 4, 7.5, 8.5, 12.5, NEGRO, 1.5)
    barra(l, 11, 8, 16, MORADO)
    barra(l, 11, 11, 16, MORADO)


@dibujo("var", 16)
def var(l):
    marco(l, 1, 2, 15, 14, MORADO_CLARO, MORADO, radio=2)
    letra(l, "x", 4.5, 5, 11.5, 11, NEGRO, 1.6)


def hoja_codigo(l, x0, y0, x1, y1):
    pagina(l, x0, y0, x1, y1)
    colores = [AZUL, VERDE, NARANJA_OSCURO, AZUL]
    sangrias = [0, 2, 2, 0]
    largos = [6, 6, 4, 5]
    for i in range(4):
        barra(l, x0 + 2 + sangrias[i], y0 + 4 + i * 3, x0 + 2 + sangrias[i] + largos[i], colores[i], 1.2)


@dibujo("script")
def script(l):
    hoja_codigo(l, 3, 2, 17, 18)


def rayo(l, x=0.0, y=0.0, escala=1.0):
    puntos = [(11, 1), (4, 11), (9, 11), (7, 19), (16, 8), (11, 8), (13, 1)]
    figura(l, [(x + a * escala, y + b * escala) for a, b in puntos], AMARILLO, AMARILLO_OSCURO, 1.2)


@dibujo("comportamiento")
def comportamiento(l):
    rayo(l)


@dibujo("galeria")
def galeria(l):
    paisaje(l, 6, 1, 19, 11)
    paisaje(l, 1, 7, 14, 18)


@dibujo("mensajes")
def mensajes(l):
    globo_dialogo(l)


def globo_dialogo(l):
    l.pintar(Union(Rect(1, 2, 19, 14, 3), Poligono([(4, 13), (4, 19), (10, 13)])), GRIS_OSCURO)
    l.pintar(Union(Rect(2, 3, 18, 13, 2.2), Poligono([(5, 12), (5, 16.5), (9, 12)])), BLANCO)
    lineas(l, 4.5, 5.5, [11, 8, 10], 2.5, GRIS)


@dibujo("exploradorlib")
def explorador(l):
    l.pintar(Rect(4, 6, 5, 16), GRIS_OSCURO)
    barra(l, 4, 9, 9, GRIS_OSCURO)
    barra(l, 4, 15, 9, GRIS_OSCURO)
    marco(l, 1, 1, 9, 7, AZUL, AZUL_OSCURO)
    l.pintar(Rect(2, 2, 3.5, 6), AZUL_OSCURO)
    for y in (6, 12):
        pagina(l, 9, y, 16, y + 6.5, 2)


@dibujo("propiedades")
def propiedades(l):
    marco(l, 1, 1, 19, 19, BLANCO, GRIS_OSCURO)
    l.pintar(Rect(2, 2, 8, 18), GRIS_CLARO)
    l.pintar(Rect(8, 2, 9, 18), GRIS)
    for y in (6, 10, 14):
        barra(l, 2, y, 18, GRIS)
    for i, (a, b) in enumerate([(4, 5), (5, 3), (3, 5), (4, 4)]):
        barra(l, 3, 3.5 + i * 4, 3 + a, GRIS_OSCURO)
        barra(l, 10, 3.5 + i * 4, 10 + b + 3, AZUL)


@dibujo("barraob")
def barra_objetos(l):
    marco(l, 5, 0.5, 15, 19.5, CLARO, GRIS_OSCURO, radio=1)
    for i, c in enumerate([AZUL, VERDE, NARANJA, ROJO]):
        l.pintar(Rect(7, 2.5 + i * 4.3, 13, 6 + i * 4.3, 0.8), c)


def mas(l, cx, cy, r=3.5, color=VERDE):
    l.pintar(Rect(cx - r - 1, cy - 2, cx + r + 1, cy + 2, 0.6), BLANCO)
    l.pintar(Rect(cx - 2, cy - r - 1, cx + 2, cy + r + 1, 0.6), BLANCO)
    l.pintar(Rect(cx - r, cy - 1, cx + r, cy + 1), color)
    l.pintar(Rect(cx - 1, cy - r, cx + 1, cy + r), color)


@dibujo("agregarpag")
def agregar_pagina(l):
    pagina(l, 2, 1, 14, 17)
    lineas(l, 4, 7, [7, 6, 7], 2.3, GRIS)
    mas(l, 14.5, 14.5)


@dibujo("insertarp")
def insertar_pagina(l):
    pagina(l, 7, 1, 19, 19)
    lineas(l, 9, 7, [7, 6, 7, 5], 2.3, GRIS)
    flecha(l, 0.5, 10, 10.5, 10, AZUL, 2.2, 4.5, BLANCO)


@dibujo("duplicarp")
def duplicar_pagina(l):
    pagina(l, 6, 1, 18, 15, 3)
    pagina(l, 2, 5, 14, 19, 3)
    lineas(l, 4, 10, [7, 6, 7], 2.3, GRIS)


@dibujo("importarobj")
def importar_objeto(l):
    l.pintar(Poligono([(1, 9), (1, 19), (19, 19), (19, 9), (17, 9), (17, 17), (3, 17), (3, 9)]), GRIS_OSCURO)
    marco(l, 6, 10, 14, 16, NARANJA_CLARO, NARANJA_OSCURO)
    flecha(l, 10, 0.5, 10, 10.5, VERDE, 2.4, 4.5, BLANCO)


@dibujo("borrar")
def borrar(l):
    aspa(l, 4, 4, 16, 16, 2.6, ROJO_CLARO, (164, 0, 0))


def pila(l, cajas, destacada):
    """Boxes drawn in order (the last in front), the one at index `destacada` in colour."""
    for i, (x, y) in enumerate(cajas):
        if i == destacada:
            marco(l, x, y, x + 10, y + 10, AZUL_CLARO, AZUL_OSCURO)
        else:
            marco(l, x, y, x + 10, y + 10, CLARO, GRIS)


@dibujo("enviaralfrente")
def al_frente(l):
    pila(l, [(1, 1), (5, 5), (9, 9)], 2)


@dibujo("enviaralfondo")
def al_fondo(l):
    pila(l, [(1, 1), (5, 5), (9, 9)], 0)


@dibujo("enviaralante")
def adelante(l):
    pila(l, [(1, 9), (6, 5)], 1)
    flecha(l, 17, 18, 17, 2, VERDE, 2.2, 4.5)


@dibujo("enviaratras")
def atras(l):
    pila(l, [(1, 5), (6, 9)], 0)
    flecha(l, 17, 2, 17, 18, VERDE, 2.2, 4.5)


@dibujo("exportar")
def encuadernar(l):
    # A parcel tied with string.
    figura(l, [(1, 7), (10, 3.5), (19, 7), (10, 10.5)], MARRON_CLARO, MARRON, 1.1)
    figura(l, [(1, 7), (10, 10.5), (10, 19), (1, 15.5)], (215, 160, 80), MARRON, 1.1)
    figura(l, [(19, 7), (10, 10.5), (10, 19), (19, 15.5)], (193, 125, 17), MARRON, 1.1)
    l.pintar(Trazo([(5.5, 5.2), (14.5, 8.8), (14.5, 17.3)], 1.2), ROJO)


def carpeta(l, x0, y0, x1, y1):
    figura(l, [(x0, y0 + 1), (x0 + 5, y0 + 1), (x0 + 6.5, y0 + 3), (x1, y0 + 3), (x1, y1), (x0, y1)],
           AMARILLO, AMARILLO_OSCURO, 1.1)
    l.pintar(Rect(x0 + 0.7, y0 + 5, x1 - 0.7, y0 + 6), AMARILLO_OSCURO)


@dibujo("gestionarrecu")
def gestionar_recursos(l):
    carpeta(l, 1, 5, 19, 18)
    flecha_curva(l, 10, 12, 3.6, 200, 500, AZUL, 1.6, 2.6)


@dibujo("recursoscodigo")
def recursos_codigo(l):
    pagina(l, 3, 1, 17, 19)
    letra(l, "{", 5, 6, 9, 16, AZUL, 1.5)
    letra(l, "}", 11, 6, 15, 16, AZUL, 1.5)


@dibujo("recursosdatos")
def recursos_datos(l):
    # A drum of data: a cylinder ringed in three layers.
    l.pintar(Union(Rect(3, 4, 17, 16), _elipse(10, 16, 7, 2.5)), AZUL_OSCURO)
    l.pintar(Union(Rect(4, 4, 16, 16), _elipse(10, 16, 6, 1.6)), AZUL_CLARO)
    for y in (8, 12):
        l.pintar(Resta(_elipse(10, y, 7, 2.5), _elipse(10, y - 1.1, 7, 2.5)), AZUL_OSCURO)
    l.pintar(_elipse(10, 4, 7, 2.5), AZUL_OSCURO)
    l.pintar(_elipse(10, 4, 6, 1.6), CIELO)


def _elipse(cx, cy, rx, ry):
    return Poligono([(cx + rx * math.cos(2 * math.pi * i / 32), cy + ry * math.sin(2 * math.pi * i / 32))
                     for i in range(32)])


@dibujo("limpiar_rec")
def limpiar_recientes(l):
    pagina(l, 2, 1, 14, 17)
    lineas(l, 4, 7, [7, 6, 7], 2.3, GRIS)
    aspa(l, 11, 11, 18, 18, 2, ROJO, BLANCO, 0.8)


@dibujo("ejecutar")
def ejecutar(l):
    figura(l, [(5, 2.5), (17.5, 10), (5, 17.5)], VERDE_CLARO, VERDE, 1.4)


@dibujo("ejecpag")
def ejecutar_pagina(l):
    pagina(l, 1, 1, 13, 19)
    lineas(l, 3, 7, [7, 6, 7, 5], 2.3, GRIS)
    figura(l, [(10, 8), (19, 13.5), (10, 19)], VERDE_CLARO, VERDE, 1.3)


@dibujo("ayuda")
def ayuda(l):
    l.pintar(Circulo(10, 10, 9), AZUL_OSCURO)
    l.pintar(Circulo(10, 10, 8), AZUL)
    letra(l, "?", 7, 4.5, 13, 15.5, BLANCO, 2)


@dibujo("acercade")
def acerca_de(l):
    l.pintar(Circulo(10, 10, 9), AZUL_OSCURO)
    l.pintar(Circulo(10, 10, 8), AZUL)
    letra(l, "i", 8, 4.5, 12, 15.5, BLANCO, 2.2)


@dibujo("palab_ayuda")
def ayuda_palabra(l):
    # A word marked among lines of text, and the question about it.
    lineas(l, 1, 8, [6, 0, 0, 0, 14, 0, 0, 0, 11], 1, GRIS, 1.5)
    l.pintar(Rect(1, 11, 11, 14.5), AMARILLO)
    barra(l, 2, 12, 10, NEGRO, 1.5)
    l.pintar(Circulo(14, 6, 5.8), AZUL_OSCURO)
    l.pintar(Circulo(14, 6, 4.8), AZUL)
    letra(l, "?", 12, 2.5, 16, 9.5, BLANCO, 1.6)


@dibujo("cerrar")
def cerrar(l):
    pagina(l, 2, 1, 14, 17)
    lineas(l, 4, 7, [7, 6, 7], 2.3, GRIS)
    l.pintar(Circulo(14.5, 14.5, 5), GRIS_OSCURO)
    for a, b in (((12.5, 12.5), (16.5, 16.5)), ((16.5, 12.5), (12.5, 16.5))):
        l.pintar(Trazo([a, b], 1.6), BLANCO)


@dibujo("salir")
def salir(l):
    marco(l, 2, 1, 12, 19, MARRON_CLARO, MARRON)  # a door
    l.pintar(Poligono([(3, 2), (9, 4), (9, 19), (3, 18)]), (193, 125, 17))
    l.pintar(Circulo(7.6, 11, 0.9), AMARILLO_OSCURO)
    flecha(l, 9, 10, 19.5, 10, ROJO_CLARO, 2.2, 4.5, BLANCO)


@dibujo("nuevo")
def nuevo(l):
    pagina(l, 3, 1, 17, 19)
    destello(l, 15, 15, 4.5)


def destello(l, cx, cy, r):
    puntas = []
    for i in range(16):
        a = math.pi * i / 8
        rr = r if i % 2 == 0 else r * 0.38
        puntas.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    figura(l, puntas, AMARILLO, AMARILLO_OSCURO, 0.9)


@dibujo("abrir")
def abrir(l):
    figura(l, [(1, 4), (6, 4), (7.5, 6), (17, 6), (17, 9), (1, 9)], AMARILLO_OSCURO, AMARILLO_OSCURO, 1.0)
    pagina(l, 4, 2, 15, 12, 2.5)
    figura(l, [(1, 8), (17, 8), (19, 9.5), (16, 17.5), (1, 17.5)], AMARILLO, AMARILLO_OSCURO, 1.1)


def disquete(l, x0, y0, lado):
    k = lado / 18
    marco(l, x0, y0, x0 + lado, y0 + lado, AZUL, AZUL_OSCURO, radio=1.2 * k)
    marco(l, x0 + 3 * k, y0 + 1 * k, x0 + 15 * k, y0 + 8 * k, BLANCO, GRIS)
    l.pintar(Rect(x0 + 4 * k, y0 + 11 * k, x0 + 14 * k, y0 + lado - 0.5), GRIS_CLARO)
    l.pintar(Rect(x0 + 10.5 * k, y0 + 12 * k, x0 + 12.5 * k, y0 + lado - 1.5 * k), GRIS_OSCURO)


@dibujo("guardar")
def guardar(l):
    disquete(l, 1, 1, 18)


@dibujo("guardarcomo")
def guardar_como(l):
    disquete(l, 1, 1, 15)
    lapiz(l, 18.5, 8, 9, 18)


def lapiz(l, x0, y0, x1, y1):
    """A pencil from its end at (x0, y0) to its point at (x1, y1)."""
    largo = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / largo, (y1 - y0) / largo
    nx, ny = -uy * 1.6, ux * 1.6
    bx, by = x1 - ux * 3.5, y1 - uy * 3.5
    figura(l, [(x0 + nx, y0 + ny), (bx + nx, by + ny), (bx - nx, by - ny), (x0 - nx, y0 - ny)], NARANJA,
           NARANJA_OSCURO, 0.9)
    figura(l, [(bx + nx, by + ny), (x1, y1), (bx - nx, by - ny)], MARRON_CLARO, NARANJA_OSCURO, 0.9)
    l.pintar(Circulo(x1 - ux * 0.8, y1 - uy * 0.8, 0.9), NEGRO)


@dibujo("cortar")
def cortar(l):
    l.pintar(Trazo([(5.5, 1), (13, 12.5)], 1.8), GRIS_OSCURO)
    l.pintar(Trazo([(14.5, 1), (7, 12.5)], 1.8), GRIS)
    for cx in (5.5, 14.5):
        l.pintar(Anillo(cx, 15, 3.2, 1.8), ROJO)
    l.pintar(Circulo(10, 8.7, 0.8), NEGRO)


@dibujo("copiar")
def copiar(l):
    pagina(l, 7, 1, 18, 14, 3)
    lineas(l, 9, 6, [6, 5], 2.3, GRIS)
    pagina(l, 2, 6, 13, 19, 3)
    lineas(l, 4, 11, [6, 5, 6], 2.3, GRIS)


@dibujo("pegar")
def pegar(l):
    marco(l, 2, 3, 16, 19, MARRON_CLARO, MARRON, radio=1)
    marco(l, 6, 1, 12, 5, GRIS_CLARO, GRIS_OSCURO, radio=1)
    pagina(l, 8, 7, 19, 19, 3)
    lineas(l, 10, 12, [6, 5], 2.3, GRIS)


@dibujo("undo")
def deshacer(l):
    flecha_curva(l, 10, 11, 6.5, 360, 165, AZUL, 2.6, 4.5)


@dibujo("redo")
def rehacer(l):
    flecha_curva(l, 10, 11, 6.5, 180, 375, AZUL, 2.6, 4.5)


def lupa(l, cx, cy, r, ancho=1.8):
    l.pintar(Circulo(cx, cy, r), (220, 236, 252))
    l.pintar(Anillo(cx, cy, r, ancho), GRIS_OSCURO)
    d = r * 0.72 + ancho / 2
    l.pintar(Trazo([(cx + d, cy + d), (cx + d + r * 0.9, cy + d + r * 0.9)], ancho * 1.6), NEGRO)


@dibujo("bhbuscar", 16)
def buscar(l):
    lupa(l, 6.5, 6.5, 4.5)


@dibujo("buscar2")
def buscar_reemplazar(l):
    pagina(l, 2, 1, 15, 18)
    lineas(l, 4, 6, [8, 7, 8], 2.3, GRIS)
    lupa(l, 11.5, 11.5, 4)


# ---- The script editor's own menus and tools ----

@dibujo("aplicar")
def aplicar(l):
    trazo_con_borde(l, [(3, 10.5), (8, 15.5), (17, 4.5)], 2.2, VERDE_CLARO, VERDE)


@dibujo("ir_lin")
def ir_a_linea(l):
    lineas(l, 8, 3, [9, 0, 0, 0, 0, 0, 10], 2.3, GRIS)
    l.pintar(Rect(7, 8, 19, 12), AMARILLO)
    barra(l, 8, 9.5, 17, NEGRO)
    flecha(l, 0.5, 10, 6.5, 10, AZUL, 2, 3.8)


def sangria(l, hacia_dentro):
    lineas(l, 1, 2, [16, 0, 0, 0, 0, 0, 0, 16], 2.2, GRIS_OSCURO)
    lineas(l, 8, 6.5, [10, 8, 10], 2.3, GRIS_OSCURO)
    if hacia_dentro:
        flecha(l, 1, 10.5, 6.5, 10.5, AZUL, 1.8, 3.5)
    else:
        flecha(l, 6.5, 10.5, 1, 10.5, AZUL, 1.8, 3.5)


@dibujo("a_iden")
def aumentar_sangria(l):
    sangria(l, True)


@dibujo("d_iden")
def disminuir_sangria(l):
    sangria(l, False)


def lista_emergente(l, x0, y0):
    marco(l, x0, y0, x0 + 12, y0 + 11, BLANCO, GRIS_OSCURO)
    l.pintar(Rect(x0 + 1, y0 + 4, x0 + 11, y0 + 7), AZUL)
    for i, c in enumerate([GRIS_OSCURO, BLANCO, GRIS_OSCURO]):
        barra(l, x0 + 2.5, y0 + 2 + i * 3, x0 + 9 - i, c)


@dibujo("autocom")
def completar(l):
    lineas(l, 1, 3, [5], 1, NEGRO, 2)
    l.pintar(Rect(6.5, 1, 7.5, 6), NEGRO)  # the caret
    lista_emergente(l, 6, 7)


@dibujo("mostrar_autoc")
def mostrar_completar(l):
    lista_emergente(l, 7, 7)
    rayo(l, 0, 0, 0.55)


@dibujo("conv_a_may")
def a_mayusculas(l):
    letra(l, "a", 1, 11, 6, 18, GRIS_OSCURO, 1.4)
    letra(l, "A", 8, 3, 19, 18, AZUL_OSCURO, 2.2)
    flecha(l, 3.5, 9, 3.5, 1.5, VERDE, 1.5, 3)


@dibujo("conv_a_min")
def a_minusculas(l):
    letra(l, "A", 1, 3, 10, 16, GRIS_OSCURO, 1.6)
    letra(l, "a", 12, 10, 19, 18, AZUL_OSCURO, 1.8)
    flecha(l, 15.5, 1.5, 15.5, 8, VERDE, 1.5, 3)


@dibujo("prop")
def opciones(l):
    engranaje(l, 10, 10, 9, 6.8, 8)


def engranaje(l, cx, cy, rexterior, rinterior, dientes):
    puntos = []
    for i in range(dientes * 4):
        a = 2 * math.pi * (i + 0.5) / (dientes * 4)
        r = rexterior if i % 4 in (1, 2) else rinterior
        puntos.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    figura(l, puntos, GRIS_CLARO, GRIS_OSCURO, 1.1)
    l.pintar(Anillo(cx, cy, rinterior * 0.42, 1.2), GRIS_OSCURO)


@dibujo("ver_num_lin")
def numeros_linea(l):
    l.pintar(Rect(1, 1, 7, 19), GRIS_CLARO)
    for i, n in enumerate("123"):
        letra(l, n, 2.5, 2.5 + i * 6, 5.5, 6.5 + i * 6, AZUL_OSCURO, 1.1)
        barra(l, 9, 4 + i * 6, 9 + [9, 7, 10][i], GRIS_OSCURO, 1.2)


@dibujo("event")
def panel_eventos(l):
    marco(l, 1, 1, 19, 19, BLANCO, GRIS_OSCURO)
    for i in range(3):
        rayo(l, 1.7, 2 + i * 5.5, 0.27)
        barra(l, 8, 4 + i * 5.5, 17 - i * 2, GRIS_OSCURO, 1.3)


# ---- The completion list's own images (16 units) ----

@dibujo("zs", 16)
def palabra_clave(l):
    marco(l, 1, 1, 15, 15, AZUL, AZUL_OSCURO, radio=2)
    letra(l, "Z", 4.5, 4.5, 11.5, 11.5, BLANCO, 1.6)


@dibujo("met", 16)
def metodo(l):
    figura(l, [(8, 1.5), (14.5, 8), (8, 14.5), (1.5, 8)], MORADO_CLARO, MORADO, 1.3)
    figura(l, [(8, 5), (11, 8), (8, 11), (5, 8)], MORADO, MORADO, 0.5)


@dibujo("const", 16)
def constante(l):
    marco(l, 1, 2, 15, 14, (180, 220, 220), (32, 120, 120), radio=1)
    barra(l, 4, 5.5, 12, (32, 120, 120), 1.5)
    barra(l, 4, 9, 12, (32, 120, 120), 1.5)


@dibujo("evt", 16)
def evento(l):
    rayo(l, 0, 0, 0.8)


@dibujo("clase", 16)
def clase(l):
    l.pintar(Trazo([(8, 6), (8, 9), (4, 9), (4, 10)], 1.0), GRIS_OSCURO)
    l.pintar(Trazo([(8, 9), (12, 9), (12, 10)], 1.0), GRIS_OSCURO)
    marco(l, 5, 1, 11, 6.5, NARANJA_CLARO, NARANJA_OSCURO)
    marco(l, 1, 9.5, 7, 15, NARANJA_CLARO, NARANJA_OSCURO)
    marco(l, 9, 9.5, 15, 15, NARANJA_CLARO, NARANJA_OSCURO)


# ---- The window icon (32 units) ----

@dibujo("tarvo", 32)
def icono_ventana(l):
    # An open book with a bookmark.
    l.pintar(Poligono([(2, 8), (16, 10), (30, 8), (30, 27), (16, 29), (2, 27)]), AZUL_OSCURO)
    figura(l, [(3, 6), (16, 9), (16, 27), (3, 24)], BLANCO, GRIS_OSCURO, 1.0)
    figura(l, [(29, 6), (16, 9), (16, 27), (29, 24)], CLARO, GRIS_OSCURO, 1.0)
    for i in range(4):
        l.pintar(Trazo([(5.5, 11 + i * 3.2), (13.5, 13 + i * 3.2)], 1.0), GRIS)
        l.pintar(Trazo([(18.5, 13 + i * 3.2), (26.5, 11 + i * 3.2)], 1.0), GRIS)
    l.pintar(Poligono([(21, 7.6), (25, 6.6), (25, 16), (23, 14), (21, 16.5)]), ROJO)
