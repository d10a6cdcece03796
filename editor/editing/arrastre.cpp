/*
 * Turns each mouse event into a set of effects, keeping the drag state from one event to the next.
 * The stages run in a fixed order (selection and menus, polygon point, object move, free frame),
 * and later ones read what earlier ones set in the same call. A left press on a shape takes estado
 * from 0 to 1, the first drag motion to 2, and the left release back to 0. While a polygon point
 * is under the mouse the object stage is skipped.
 */
#include "editor/editing/arrastre.h"

#include <algorithm>
#include <cstdlib>

// Corners (50, 80) and (20, 100) give x 20, y 80, width 30 and height 20, whichever is passed
// first.
RectLienzo marcoEntre(PuntoLienzo a, PuntoLienzo b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void MaquinaArrastre::reiniciar() {
    estado = 0;
    marcoDibujado = false;
    puntoAgarrado = 0;
    arrastrePuntoActivo = false;
}

EfectosRaton MaquinaArrastre::procesar(const EntradaRaton &e) {
    EfectosRaton r;
    const bool pulsarIzq = e.clase == ClaseRaton::PulsarIzquierdo, soltarIzq = e.clase == ClaseRaton::SoltarIzquierdo;
    const bool pulsarDer = e.clase == ClaseRaton::PulsarDerecho, soltarDer = e.clase == ClaseRaton::SoltarDerecho;
    const PuntoLienzo raton{e.x, e.y};

    // A click without a drag leaves this empty rectangle for the insertion: at (300, 200) it is
    // 300, 200, 0, 0.
    if (pulsarIzq) marcoNormalizado = {e.x, e.y, 0, 0};
    puntoAgarrado = e.puntoAgarrado;
    if (puntoAgarrado > 0) {
        marcoDibujado = false;
        r.refrescarTodo = true;
    }

    // Selection and menus: the first case that fits.
    if (pulsarIzq && e.hayForma) {
        if (puntoAgarrado == 0)
            r.seleccionar = true;
        else
            arrastrePuntoActivo = true;
    } else if (pulsarDer && e.hayObjetoActual) {
        r.menuObjeto = true;
    } else if (pulsarIzq) {
        // A press on a polygon point outside any shape must keep the selection, or the point's
        // polygon would be lost.
        if (puntoAgarrado == 0) r.deseleccionar = true;
    } else if (pulsarDer) {
        r.menuPagina = true;
    } else if (soltarIzq) {
        arrastrePuntoActivo = false;
        r.cargarPropiedades = true;
    }

    // A point of the selected polygon follows the mouse.
    if (e.arrastrando && e.hayObjetoActual) ultimoMarco = {};
    // The flag is set only by a press on a shape with a point under the mouse, so a drag begun
    // elsewhere that passes over a point does not pull it.
    if (e.arrastrando && puntoAgarrado > 0 && arrastrePuntoActivo) {
        r.moverPunto = true;
        marcoDibujado = false;
    }

    // The object follows the mouse from the second motion on.
    if (puntoAgarrado == 0) {
        if (pulsarDer) inicioMarco = raton;
        if (soltarDer && estado != 2) {
            r.borrarMarco = true;
            r.marcoBorrado = ultimoMarco;
            marcoDibujado = false;
        }
        if (pulsarIzq && e.hayForma) {
            estado = 1;
            r.tomarForma = true;
            // Keeps the object from jumping to the mouse: with its origin at (100, 50), a press at
            // (110, 65) stores (10, 15), and a motion to (200, 100) then places it at (190, 85).
            desplazamiento = {e.x - e.origenForma.x, e.y - e.origenForma.y};
        } else if (pulsarIzq) {
            inicioMarco = raton;
        }
        if (soltarIzq && estado != 0) {
            // Cleared before the frame stage below, so the release that ends an object drag also
            // erases any frame left over.
            estado = 0;
            r.dibujarSeleccion = true;
            r.recargarTrasArrastre = true;
        }
        if (e.arrastrando) {
            if (estado == 1) {
                // Changing the state here also keeps this first motion from starting a frame in
                // the stage below.
                estado = 2;
            } else if (estado == 2 && !arrastrePuntoActivo) {
                r.moverObjeto = true;
                r.nuevaPosicion = {e.x - desplazamiento.x, e.y - desplazamiento.y};
                r.dibujarSeleccion = true;
            }
        }
    }

    // The frame dragged on empty canvas.
    if (e.arrastrando && estado != 2) {
        const RectLienzo marco = marcoEntre(inicioMarco, raton);
        tamanoMarco = {marco.ancho, marco.alto};
        marcoNormalizado = marco;
        r.borrarMarco = true;
        // The old rectangle has to be handed out before ultimoMarco is overwritten, or its trace
        // could not be repainted.
        r.marcoBorrado = ultimoMarco;
        ultimoMarco = marco;
        marcoDibujado = true;
        r.dibujarMarco = !arrastrePuntoActivo;
    } else if (soltarIzq && estado != 2) {
        r.borrarMarco = true;
        r.marcoBorrado = ultimoMarco;
        marcoDibujado = false;
    }
    if (soltarIzq && e.tipoPendiente) {
        r.insertar = true;
        r.rectInsercion = marcoNormalizado;
    }
    return r;
}
