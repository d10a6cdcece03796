// The state rows of the kinds' `zs` builtins: one table (objects/builtins_tipos.cpp), a
// block per kind, bound a block at a time. The rows are the kit of objects/familia.h; the
// routines a kind needs beyond the kit are its own, declared here and written in the kind's
// file (objects/<kind>_builtins.cpp, the group's in objects/grupo.cpp). The rows that need
// the toolkit (a picture held by a script) are the window side's (objects/tipos.cpp).
//
//     vincularBuiltinsEstado(TIPO_LISTA);  // binds the zslista rows, before wEngineStart
#pragma once

#include <cstdint>

#include "objects/lista.h"
#include "objects/poligono.h"
#include "objects/tabla.h"
#include "objects/texto.h"
#include "objects/video.h"

// Binds the block of the kind's rows, in the table's order; nothing for a kind with none.
void vincularBuiltinsEstado(int32_t tipo);

// ---- Each kind's own routines ----

// Button: size, style, weight, underline, face, then the normal caption colour.
void bBotonObtFuente();

// Image: the state shown, then redrawn.
void bImagenEstEstado();

// List: name, text, position.
template <void (PLista::*Op)(const char *, int)>
void bListaTextoEn();
void bListaObtTexto();
void bListaObtTextoSeleccionado();
void bListaObtTextosSeleccionados();
void bListaObtFuente();
void bListaEstValor();
void bListaBuscar();

// Polygon.
void bPoligonoAdicionarPunto();
// name, n, x, y.
template <void (PPoligono::*Op)(int, int, int)>
void bPoligonoPuntoN();
void bPoligonoObtPunto();

// Table.
template <void (PTabla::*Op)(int, int)>
void bTablaDimension();
template <int (PTabla::*Op)(int) const>
void bTablaObtDimension();
template <void (PTabla::*Op)(int, int, RegistroColor)>
void bTablaColorCelda();
void bTablaEstValorCelda();
void bTablaObtValorCelda();
void bTablaEstFuenteCelda();
void bTablaObtFuenteCelda();
void bTablaObtColorFuenteCelda();

// Multi-line text.
void bTextoSeleccionar();
void bTextoReemplazar();
void bTextoObtTextoLinea();
void bTextoObtLongitudLinea();
template <bool EstiloTexto::*Con, RegistroColor EstiloTexto::*Color, int Desde>
void bTextoColorSeleccionado();
void bTextoEstEstiloSeleccion();
void bTextoEstEstilo();
void bTextoObtEstiloSeleccion();
void bTextoObtFuente();

// Video: the routines, and what three getters answer as scripts read it.
void bVideoCargar();
void bVideoPosicionar();
void bVideoEstVolumen();
void bVideoObtDuracion();
void bVideoObtDimensionesOptimas();
float videoPosicion(const PVideo &v);
float videoVolumen(const PVideo &v);
float videoTasa(const PVideo &v);

// Group: zsgrupoadicionarobjeto.
void bGrupoAdicionarObjeto();
