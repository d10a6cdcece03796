#!/usr/bin/env python3
"""Draws the editor's pictures into editor/recursos: PNG content in files without extension
(the behaviour editor's event pictures, transition effects, cursors and the page picture; the
script editor's menu and tool pictures and the images of its completion list; the shell's menu
and toolbar pictures, the window icon "tarvo" and the splash screen "splash/splashpro.png").
Each small picture is a framed tile whose colour and mark come from its name, so that
neighbouring rows differ. A name shared by a tool and the completion list is drawn once, at
the tools' size; the script editor scales it. Run again after adding a name; the files are
committed."""
import os
import struct
import sys
import zlib
import hashlib

EVENTOS = """evento_mouse_down evento_mouse_up evento_mouse_doble_clic evento_mouse_clic mouse_arrastrado
evento_mouse_over evento_mouse_in evento_mouse_out teclado_abajo teclado_arriba enter muestra ocultar
resizado rotar evento_cambiar cargar obj_destroy lista_seleccion evento_weblink permitido_caracteres reloj
entrada_pag pagina_salida evento_modificar_columna evento_modificar_fila evento_play_video evento_load_video
evento_stop_video evento_finished_video evento_change_state_video evento_pause_video enlazar""".split()
TRANSICIONES = """sin_trans ent_der ent_izq ent_arrib ent_abaj ent_esq_sup_der ent_esq_sup_izq ent_esq_inf_der
ent_esq_inf_izq emp_der emp_izq emp_arrib emp_abaj des_der des_izq des_arrib des_abaj pers_h pers_v""".split()
CURSORES = """mano textoss prohibido ayuda nwse ns nesw ewe cross ocupado segundo seleccionador izquierdo
derecho""".split()
# The script editor: menus and toolbar (20 x 20), then the completion list's images (16 x 16;
# its page image is the "pag" above).
HERRAMIENTAS_SCRIPT = """abrir aplicar guardarcomo salir undo redo cortar copiar pegar exploradorlib buscar2
bhbuscar ir_lin a_iden d_iden autocom conv_a_may conv_a_min prop acercade ayuda palab_ayuda ver_num_lin
mostrar_autoc event""".split()
COMPLETAR_SCRIPT = """zs met const evt boton html video etiqueta lista cajat timer tabla poligono texto imagen var
clase""".split()
# The shell's menus and toolbars, 20 x 20.
HERRAMIENTAS = """nuevo abrir guardar guardarcomo cerrar limpiar_rec recursoscodigo recursosdatos variables script
gestionarrecu exportar salir agregarpag insertarp duplicarp importarobj borrar comportamiento enviaralfrente
enviaratras enviaralante enviaralfondo imagen boton etiqueta cajat html video poligono tabla timer lista texto
cortar copiar pegar galeria ejecutar ejecpag ayuda exploradorlib propiedades barraob mensajes puntero libro""".split()


def png(ancho, alto, pixel):
    filas = b"".join(b"\0" + bytes(c for x in range(ancho) for c in pixel(x, y)) for y in range(alto))
    def trozo(tipo, datos):
        return struct.pack(">I", len(datos)) + tipo + datos + struct.pack(">I", zlib.crc32(tipo + datos))
    return (b"\x89PNG\r\n\x1a\n" + trozo(b"IHDR", struct.pack(">IIBBBBB", ancho, alto, 8, 2, 0, 0, 0))
            + trozo(b"IDAT", zlib.compress(filas, 9)) + trozo(b"IEND", b""))


def azulejo(nombre, lado):
    h = hashlib.sha1(nombre.encode()).digest()
    fondo = (90 + h[0] % 140, 90 + h[1] % 140, 90 + h[2] % 140)
    marca = h[3] % 4  # 0 diagonal, 1 cross, 2 dot, 3 bar
    def pixel(x, y):
        if x in (0, lado - 1) or y in (0, lado - 1):
            return (40, 40, 40)
        c = lado // 2
        dentro = ((marca == 0 and abs(x - y) <= 1) or (marca == 1 and (abs(x - c) <= 1 or abs(y - c) <= 1))
                  or (marca == 2 and (x - c) ** 2 + (y - c) ** 2 <= (lado // 5) ** 2)
                  or (marca == 3 and lado // 3 <= y <= lado // 3 + 2))
        return (255, 255, 255) if dentro else fondo
    return png(lado, lado, pixel)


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
    return png(ancho, alto, pixel)


def main():
    raiz = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "editor", "recursos")
    grupos = [("eventos", EVENTOS, 32), ("tran", TRANSICIONES, 32), ("cursores", CURSORES, 32)]
    for carpeta, nombres, lado in grupos:
        os.makedirs(os.path.join(raiz, carpeta), exist_ok=True)
        for n in nombres:
            with open(os.path.join(raiz, carpeta, n), "wb") as f:
                f.write(azulejo(carpeta + "/" + n, lado))
    sueltos = [("pag", 20)] + [(n, 20) for n in HERRAMIENTAS_SCRIPT + HERRAMIENTAS]
    sueltos += [(n, 16) for n in COMPLETAR_SCRIPT if n not in HERRAMIENTAS]
    for n, lado in sueltos:
        with open(os.path.join(raiz, n), "wb") as f:
            f.write(azulejo(n, lado))
    with open(os.path.join(raiz, "tarvo"), "wb") as f:
        f.write(azulejo("tarvo", 32))
    os.makedirs(os.path.join(raiz, "splash"), exist_ok=True)
    with open(os.path.join(raiz, "splash", "splashpro.png"), "wb") as f:
        f.write(presentacion(420, 300))
    return 0


if __name__ == "__main__":
    sys.exit(main())
