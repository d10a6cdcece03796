"""The behaviour editor's pictures, 32 units a side: the events (folder "eventos"), the page
transitions (folder "tran") and the mouse pointers (folder "cursores"). DIBUJOS maps a file
name under "recursos" to (design units, function)."""
import math

from dibujos_herramientas import flecha_puntero, lapiz
from lienzo_png import Anillo, Circulo, Girada, Poligono, Rect, Resta, Trazo
from trazos_editor import (AMARILLO, AZUL, AZUL_CLARO, AZUL_OSCURO, BLANCO, CLARO, GRIS, GRIS_CLARO, GRIS_OSCURO,
                           MARRON, NARANJA, NARANJA_CLARO, NEGRO, ROJO, ROJO_CLARO, VERDE, VERDE_CLARO, aspa, barra,
                           cuadricula, figura, flecha, flecha_curva, fotograma, globo, letra, lineas, marco, ojo,
                           pagina, raton, reloj, tecla, trazo_con_borde, triangulo_reproducir)

DIBUJOS = {}


def dibujo(nombre):
    def registrar(f):
        DIBUJOS[nombre] = (32, f)
        return f
    return registrar


# ---- Events ----

def marcas_clic(l, cx, cy, veces):
    """Short strokes fanning out of a click, once or twice."""
    for v in range(veces):
        r0, r1 = 2.5 + v * 3.5, 4.5 + v * 3.5
        for a in (200, 245, 290):
            t = math.radians(a)
            l.pintar(Trazo([(cx + r0 * math.cos(t), cy + r0 * math.sin(t)),
                            (cx + r1 * math.cos(t), cy + r1 * math.sin(t))], 1.4), NARANJA)


@dibujo("eventos/evento_mouse_down")
def raton_abajo(l):
    raton(l, True)
    flecha(l, 28, 4, 28, 17, AZUL, 2.2, 5)


@dibujo("eventos/evento_mouse_up")
def raton_arriba(l):
    raton(l, True, VERDE_CLARO)
    flecha(l, 28, 17, 28, 4, AZUL, 2.2, 5)


@dibujo("eventos/evento_mouse_clic")
def raton_clic(l):
    raton(l, True)
    marcas_clic(l, 12, 9, 1)


@dibujo("eventos/evento_mouse_doble_clic")
def raton_doble_clic(l):
    raton(l, True)
    marcas_clic(l, 12, 9, 2)
    letra(l, "2", 25, 3, 30.5, 11, AZUL_OSCURO, 1.8)


@dibujo("eventos/mouse_arrastrado")
def raton_arrastrado(l):
    # A box carried along by the pointer, its former place dashed.
    for x in range(2, 14, 3):
        barra(l, x, 2, x + 1.8, GRIS)
        barra(l, x, 12, x + 1.8, GRIS)
    for y in range(2, 13, 3):
        l.pintar(Rect(2, y, 3, y + 1.8), GRIS)
        l.pintar(Rect(13, y, 14, y + 1.8), GRIS)
    marco(l, 13, 13, 25, 23, AZUL_CLARO, AZUL_OSCURO)
    flecha(l, 8, 8, 15, 15, NARANJA, 1.8, 4)
    flecha_puntero(l, 20, 17, 0.95)


def caja_objeto(l):
    marco(l, 4, 4, 26, 24, AZUL_CLARO, AZUL_OSCURO)


@dibujo("eventos/evento_mouse_over")
def raton_encima(l):
    caja_objeto(l)
    flecha_puntero(l, 14, 11, 1.1)


@dibujo("eventos/evento_mouse_in")
def raton_entra(l):
    caja_objeto(l)
    flecha(l, 30, 30, 19, 19, VERDE, 2.4, 5.5, BLANCO)
    flecha_puntero(l, 9, 8, 0.9)


@dibujo("eventos/evento_mouse_out")
def raton_sale(l):
    caja_objeto(l)
    flecha(l, 17, 17, 30, 30, ROJO_CLARO, 2.4, 5.5, BLANCO)
    flecha_puntero(l, 9, 8, 0.9)


@dibujo("eventos/teclado_abajo")
def tecla_abajo(l):
    tecla(l, 2, 6, 24, 28)
    letra(l, "A", 8, 10, 18, 20, NEGRO, 2)
    flecha(l, 28.5, 3, 28.5, 18, AZUL, 2.2, 5)


@dibujo("eventos/teclado_arriba")
def tecla_arriba(l):
    tecla(l, 2, 6, 24, 28)
    letra(l, "A", 8, 10, 18, 20, NEGRO, 2)
    flecha(l, 28.5, 18, 28.5, 3, AZUL, 2.2, 5)


@dibujo("eventos/enter")
def tecla_intro(l):
    tecla(l, 3, 4, 29, 28)
    l.pintar(Trazo([(22, 9), (22, 17), (10, 17)], 2.2), NEGRO)
    l.pintar(Poligono([(7, 17), (12, 13), (12, 21)]), NEGRO)


@dibujo("eventos/permitido_caracteres")
def caracteres_permitidos(l):
    tecla(l, 2, 4, 24, 26)
    letra(l, "A", 8, 8, 18, 18, NEGRO, 2)
    trazo_con_borde(l, [(17, 23), (21.5, 28), (30, 17)], 2.6, VERDE)


@dibujo("eventos/muestra")
def muestra(l):
    ojo(l, 16, 16, 28)


@dibujo("eventos/ocultar")
def ocultar(l):
    ojo(l, 16, 16, 28)
    trazo_con_borde(l, [(5, 27), (27, 5)], 2.5, ROJO)


@dibujo("eventos/resizado")
def redimensionado(l):
    marco(l, 2, 2, 20, 20, CLARO, GRIS)
    marco(l, 2, 2, 29, 29, (0, 0, 0, 0), AZUL_OSCURO)
    flecha(l, 14, 14, 27, 27, NARANJA, 2.2, 5)
    flecha(l, 20, 20, 8, 8, NARANJA, 2.2, 5)


@dibujo("eventos/rotar")
def rotar(l):
    marco(l, 10, 10, 22, 22, AZUL_CLARO, AZUL_OSCURO)
    flecha_curva(l, 16, 16, 12, 200, 490, NARANJA, 2.4, 5.5)


@dibujo("eventos/evento_cambiar")
def cambiar(l):
    marco(l, 2, 9, 26, 23, BLANCO, GRIS_OSCURO)
    barra(l, 5, 15, 14, NEGRO, 2)
    lapiz(l, 30, 2, 17, 19)


@dibujo("eventos/cargar")
def cargar(l):
    l.pintar(Poligono([(3, 17), (3, 29), (29, 29), (29, 17), (26, 17), (26, 26), (6, 26), (6, 17)]), GRIS_OSCURO)
    flecha(l, 16, 2, 16, 23, VERDE, 3.5, 8, BLANCO)


@dibujo("eventos/obj_destroy")
def destruir(l):
    caja_objeto(l)
    aspa(l, 7, 7, 25, 25, 3.8, ROJO)


@dibujo("eventos/lista_seleccion")
def seleccion_lista(l):
    marco(l, 2, 2, 30, 30, BLANCO, GRIS_OSCURO)
    l.pintar(Rect(3, 12, 29, 19), AZUL)
    for i, largo in enumerate([16, 14, 18]):
        barra(l, 6, 6.5 + i * 7, 6 + largo, BLANCO if i == 1 else GRIS_OSCURO, 1.5)
    flecha_puntero(l, 19, 15, 0.85)


@dibujo("eventos/evento_weblink")
def enlace_web(l):
    globo(l, 16, 16, 13.5)


@dibujo("eventos/reloj")
def reloj_evento(l):
    l.pintar(Rect(14, 1, 18, 4), GRIS_OSCURO)
    reloj(l, 16, 17.5, 13)


def hoja(l):
    pagina(l, 9, 3, 27, 29, 5)
    lineas(l, 12, 11, [11, 9, 11, 7], 4, GRIS, 1.5)


@dibujo("eventos/entrada_pag")
def entrada_pagina(l):
    hoja(l)
    flecha(l, 1, 16, 17, 16, VERDE, 3, 7, BLANCO)


@dibujo("eventos/pagina_salida")
def salida_pagina(l):
    pagina(l, 2, 3, 20, 29, 5)
    lineas(l, 5, 11, [11, 9, 11, 7], 4, GRIS, 1.5)
    flecha(l, 14, 16, 31, 16, ROJO_CLARO, 3, 7, BLANCO)


def rejilla(l):
    marco(l, 2, 4, 30, 28, BLANCO, GRIS_OSCURO)
    cuadricula(l, 2, 4, 30, 28, 3, 4)


@dibujo("eventos/evento_modificar_columna")
def modificar_columna(l):
    rejilla(l)
    marco(l, 11, 4, 21, 28, (252, 233, 79, 200), NARANJA, grosor=1.5)


@dibujo("eventos/evento_modificar_fila")
def modificar_fila(l):
    rejilla(l)
    marco(l, 2, 10, 30, 17, (252, 233, 79, 200), NARANJA, grosor=1.5)


def pelicula(l):
    fotograma(l, 1, 2, 25, 24)


def insignia(l):
    """The round badge at the lower right that carries a film event's sign."""
    l.pintar(Circulo(23, 23, 8.5), BLANCO)
    l.pintar(Circulo(23, 23, 7.5), GRIS_OSCURO)


@dibujo("eventos/evento_play_video")
def video_reproducir(l):
    pelicula(l)
    insignia(l)
    triangulo_reproducir(l, 23.8, 23, 4, VERDE_CLARO)


@dibujo("eventos/evento_pause_video")
def video_pausa(l):
    pelicula(l)
    insignia(l)
    l.pintar(Rect(19.5, 19, 22, 27), AMARILLO)
    l.pintar(Rect(24, 19, 26.5, 27), AMARILLO)


@dibujo("eventos/evento_stop_video")
def video_parar(l):
    pelicula(l)
    insignia(l)
    l.pintar(Rect(19.5, 19.5, 26.5, 26.5), ROJO_CLARO)


@dibujo("eventos/evento_load_video")
def video_cargar(l):
    pelicula(l)
    insignia(l)
    flecha(l, 23, 17.5, 23, 28, AZUL_CLARO, 2.4, 5)


@dibujo("eventos/evento_finished_video")
def video_terminado(l):
    pelicula(l)
    insignia(l)
    l.pintar(Trazo([(19, 23), (22, 26.5), (27.5, 19.5)], 2.4), VERDE_CLARO)


@dibujo("eventos/evento_change_state_video")
def video_cambio_estado(l):
    pelicula(l)
    insignia(l)
    flecha_curva(l, 23, 23, 4, 180, 420, AMARILLO, 1.6, 3)


@dibujo("eventos/enlazar")
def enlazar(l):
    # Two links of a chain.
    for cx, cy in ((11.5, 20.5), (20.5, 11.5)):
        exterior = Rect(cx - 9, cy - 5, cx + 9, cy + 5, 5)
        interior = Rect(cx - 6, cy - 2, cx + 6, cy + 2, 2)
        l.pintar(Girada(Resta(exterior, interior), -45, cx, cy), GRIS_OSCURO)
        l.pintar(Girada(Resta(Rect(cx - 8, cy - 4, cx + 8, cy + 4, 4), Rect(cx - 7, cy - 3, cx + 7, cy + 3, 3)),
                        -45, cx, cy), GRIS_CLARO)


# ---- Page transitions ----

# The screen the transition happens on, and its two halves by side.
PANTALLA = (3, 6, 29, 26)
MITADES = {
    "der": (16, 6, 29, 26), "izq": (3, 6, 16, 26), "arrib": (3, 6, 29, 16), "abaj": (3, 16, 29, 26),
    "esq_sup_der": (16, 6, 29, 16), "esq_sup_izq": (3, 6, 16, 16),
    "esq_inf_der": (16, 16, 29, 26), "esq_inf_izq": (3, 16, 16, 26),
}
# The way the new page moves when it comes from that side.
SENTIDOS = {
    "der": (-1, 0), "izq": (1, 0), "arrib": (0, 1), "abaj": (0, -1),
    "esq_sup_der": (-1, 1), "esq_sup_izq": (1, 1), "esq_inf_der": (-1, -1), "esq_inf_izq": (1, -1),
}
VIEJA, NUEVA = CLARO, AZUL_CLARO


def pantalla_vieja(l, x0=3, y0=6, x1=29, y1=26):
    l.pintar(Rect(x0, y0, x1, y1), VIEJA)
    for y in range(int(y0) + 4, int(y1) - 2, 4):
        barra(l, x0 + 3, y, x1 - 4, GRIS_CLARO, 1.5)


def borde_pantalla(l):
    x0, y0, x1, y1 = PANTALLA
    marco(l, x0 - 1, y0 - 1, x1 + 1, y1 + 1, (0, 0, 0, 0), GRIS_OSCURO)


def flecha_en(l, caja, sentido, color=BLANCO):
    x0, y0, x1, y1 = caja
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    dx, dy = sentido
    n = math.hypot(dx, dy)
    d = min(x1 - x0, y1 - y0) * 0.36
    flecha(l, cx - dx / n * d, cy - dy / n * d, cx + dx / n * d, cy + dy / n * d, color, 2.2, 4.5, AZUL_OSCURO)


def entrada(lado):
    def dibujar(l):
        pantalla_vieja(l)
        caja = MITADES[lado]
        marco(l, *caja, NUEVA, AZUL_OSCURO)
        borde_pantalla(l)
        flecha_en(l, caja, SENTIDOS[lado])
    return dibujar


def pagina_que_sale(lado):
    """The half of the screen away from `lado`, and where the old page lies as it leaves that
    way (pushed out past the screen's edge)."""
    dx, dy = SENTIDOS[lado]
    resto = MITADES[{"der": "izq", "izq": "der", "arrib": "abaj", "abaj": "arrib"}[lado]]
    return resto, (resto[0] + dx * 3, resto[1] + dy * 3, resto[2] + dx * 3, resto[3] + dy * 3)


def empuje(lado):
    """The new page pushes the old one out: both move, the old one leaves the screen."""
    def dibujar(l):
        caja = MITADES[lado]
        resto, fuera = pagina_que_sale(lado)
        pantalla_vieja(l, *fuera)
        marco(l, *caja, NUEVA, AZUL_OSCURO)
        borde_pantalla(l)
        flecha_en(l, caja, SENTIDOS[lado])
        flecha_en(l, resto, SENTIDOS[lado], GRIS_CLARO)
    return dibujar


def descubrir(lado):
    """The old page leaves toward the far side and uncovers the new one from `lado`."""
    def dibujar(l):
        l.pintar(Rect(*PANTALLA), NUEVA)
        _, fuera = pagina_que_sale(lado)
        pantalla_vieja(l, *fuera)
        marco(l, *fuera, (0, 0, 0, 0), GRIS)
        borde_pantalla(l)
        flecha_en(l, fuera, SENTIDOS[lado], GRIS_OSCURO)
    return dibujar


def persianas(horizontales):
    def dibujar(l):
        x0, y0, x1, y1 = PANTALLA
        pantalla_vieja(l)
        if horizontales:
            for y in range(y0, y1, 5):
                l.pintar(Rect(x0, y, x1, y + 2.5), NUEVA)
                barra(l, x0, y + 2.5, x1, AZUL_OSCURO, 0.8)
        else:
            for x in range(x0, x1, 5):
                l.pintar(Rect(x, y0, x + 2.5, y1), NUEVA)
                l.pintar(Rect(x + 2.5, y0, x + 3.3, y1), AZUL_OSCURO)
        borde_pantalla(l)
    return dibujar


@dibujo("tran/sin_trans")
def sin_transicion(l):
    x0, y0, x1, y1 = PANTALLA
    l.pintar(Rect(x0, y0, x1, y1), NUEVA)
    for y in range(y0 + 4, y1 - 2, 4):
        barra(l, x0 + 3, y, x1 - 4, BLANCO, 1.5)
    borde_pantalla(l)


for _lado, _sufijo in [("der", "der"), ("izq", "izq"), ("arrib", "arrib"), ("abaj", "abaj"),
                       ("esq_sup_der", "esq_sup_der"), ("esq_sup_izq", "esq_sup_izq"),
                       ("esq_inf_der", "esq_inf_der"), ("esq_inf_izq", "esq_inf_izq")]:
    DIBUJOS["tran/ent_" + _sufijo] = (32, entrada(_lado))
for _lado in ("der", "izq", "arrib", "abaj"):
    DIBUJOS["tran/emp_" + _lado] = (32, empuje(_lado))
    DIBUJOS["tran/des_" + _lado] = (32, descubrir(_lado))
DIBUJOS["tran/pers_h"] = (32, persianas(True))
DIBUJOS["tran/pers_v"] = (32, persianas(False))


# ---- Mouse pointers ----

def doble_flecha(l, x0, y0, x1, y1):
    """A black arrow with a point at each end, edged in white."""
    for color, ancho, punta in ((BLANCO, 4.6, 8.6), (NEGRO, 2.2, 6.5)):
        largo = math.hypot(x1 - x0, y1 - y0)
        ux, uy = (x1 - x0) / largo, (y1 - y0) / largo
        nx, ny = -uy, ux
        l.pintar(Trazo([(x0 + ux * punta * 0.6, y0 + uy * punta * 0.6),
                        (x1 - ux * punta * 0.6, y1 - uy * punta * 0.6)], ancho), color)
        for (px, py), s in (((x0, y0), 1), ((x1, y1), -1)):
            ex, ey = px - ux * s * (1.4 if color == BLANCO else 0), py - uy * s * (1.4 if color == BLANCO else 0)
            bx, by = ex + ux * s * punta, ey + uy * s * punta
            l.pintar(Poligono([(ex, ey), (bx + nx * punta * 0.6, by + ny * punta * 0.6),
                               (bx - nx * punta * 0.6, by - ny * punta * 0.6)]), color)


@dibujo("cursores/seleccionador")
def cursor_flecha(l):
    flecha_puntero(l, 10, 4, 1.7)


@dibujo("cursores/mano")
def cursor_mano(l):
    partes = [(13, 3, 18, 20, 2.5), (18, 11, 22.5, 20, 2.2), (22.5, 12, 27, 21, 2.2), (27, 14, 30.5, 22, 1.7),
              (11, 15, 30.5, 29, 4.5)]
    pulgar = (5, 15, 10, 26, 2.5)
    for ensanche, color in ((1.3, NEGRO), (0, BLANCO)):
        for x0, y0, x1, y1, r in partes:
            l.pintar(Rect(x0 - ensanche, y0 - ensanche, x1 + ensanche, y1 + ensanche, r + ensanche), color)
        x0, y0, x1, y1, r = pulgar
        l.pintar(Girada(Rect(x0 - ensanche, y0 - ensanche, x1 + ensanche, y1 + ensanche, r + ensanche), -40, 10, 24),
                 color)
    for x, y in ((18, 13), (22.5, 14), (27, 16)):
        l.pintar(Rect(x - 0.5, y, x + 0.5, y + 5), NEGRO)


@dibujo("cursores/textoss")
def cursor_texto(l):
    trazos = [[(16, 6), (16, 26)], [(11, 5), (13.5, 5), (16, 7), (18.5, 5), (21, 5)],
              [(11, 27), (13.5, 27), (16, 25), (18.5, 27), (21, 27)]]
    for ancho, color in ((4.2, BLANCO), (2, NEGRO)):
        for t in trazos:
            l.pintar(Trazo(t, ancho), color)


@dibujo("cursores/prohibido")
def cursor_prohibido(l):
    l.pintar(Circulo(16, 16, 13), BLANCO)
    l.pintar(Anillo(16, 16, 10.5, 4), ROJO)
    l.pintar(Trazo([(9, 9), (23, 23)], 4), ROJO)


@dibujo("cursores/ayuda")
def cursor_ayuda(l):
    flecha_puntero(l, 4, 3, 1.5)
    l.pintar(Circulo(24, 21, 7.5), AZUL_OSCURO)
    l.pintar(Circulo(24, 21, 6.5), AZUL)
    letra(l, "?", 21.5, 16.5, 26.5, 26, BLANCO, 2)


# The pointers that resize: a double arrow from one end to the other.
for _nombre, _extremos in {"nwse": (5, 5, 27, 27), "nesw": (27, 5, 5, 27), "ns": (16, 2, 16, 30),
                           "ewe": (2, 16, 30, 16)}.items():
    DIBUJOS["cursores/" + _nombre] = (32, lambda l, e=_extremos: doble_flecha(l, *e))


@dibujo("cursores/cross")
def cursor_cruz(l):
    for ancho, color in ((3.4, BLANCO), (1.4, NEGRO)):
        l.pintar(Trazo([(16, 3), (16, 13)], ancho), color)
        l.pintar(Trazo([(16, 19), (16, 29)], ancho), color)
        l.pintar(Trazo([(3, 16), (13, 16)], ancho), color)
        l.pintar(Trazo([(19, 16), (29, 16)], ancho), color)


def reloj_arena(l, x0, y0, escala):
    def p(puntos):
        return [(x0 + a * escala, y0 + b * escala) for a, b in puntos]
    figura(l, p([(3, 2), (19, 2), (11, 14), (19, 26), (3, 26), (11, 14)]), BLANCO, NEGRO, 1.2 * escala)
    l.pintar(Poligono(p([(6.5, 6), (15.5, 6), (11, 12.5)])), NARANJA_CLARO)
    l.pintar(Poligono(p([(11, 18), (17, 25), (5, 25)])), NARANJA)
    for y in (0, 26):
        l.pintar(Rect(x0 + 0.5 * escala, y0 + y * escala, x0 + 21.5 * escala, y0 + (y + 2.5) * escala, escala), MARRON)


@dibujo("cursores/ocupado")
def cursor_ocupado(l):
    reloj_arena(l, 5, 1.5, 1)


@dibujo("cursores/segundo")
def cursor_segundo_plano(l):
    flecha_puntero(l, 4, 2, 1.5)
    reloj_arena(l, 18, 14, 0.58)


def flecha_gruesa(l, hacia_izquierda):
    puntos = [(2, 16), (14, 5), (14, 11), (30, 11), (30, 21), (14, 21), (14, 27)]
    if not hacia_izquierda:
        puntos = [(32 - x, y) for x, y in puntos]
    figura(l, puntos, BLANCO, NEGRO, 1.8)


@dibujo("cursores/izquierdo")
def cursor_izquierdo(l):
    flecha_gruesa(l, True)


@dibujo("cursores/derecho")
def cursor_derecho(l):
    flecha_gruesa(l, False)

