// The row tables of the property grid: one per kind, plus the general rows and the table
// of general rows each kind removes.
#include "editor/editing/tablas_propiedades.h"

#include <cmath>
#include <string_view>

#include "engine/text.h"

namespace {

template <class B>
const B &de(const RegistroObjeto &o) {
    return *o.propiedadesDe<B>();
}
int32_t entero(const ValorFila &v) { return static_cast<int32_t>(v.entero); }
const char *texto(const ValorFila &v) { return v.texto.c_str(); }

using PI = PropiedadesImagen;
using PB = PropiedadesBoton;
using PE = PropiedadesEtiqueta;
using PC = PropiedadesCajaTexto;
using PH = PropiedadesHtml;
using PV = PropiedadesVideo;
using PP = PropiedadesPoligono;
using PT = PropiedadesTabla;
using PR = PropiedadesReloj;
using PL = PropiedadesLista;
using PX = PropiedadesTexto;
using L = RegistroLibro;
using O = RegistroObjeto;
using V = ValorFila;
constexpr TipoFila kTexto = TipoFila::Texto, kEntero = TipoFila::Entero, kBool = TipoFila::Booleano,
                   kEnum = TipoFila::Enumeracion, kColor = TipoFila::Color, kFuente = TipoFila::Fuente,
                   kFichero = TipoFila::Fichero;

// NOMBRE is applied by the caller (it needs the page and the explorer); its setter here is
// never run.
const FilaTabla kGenerales[] = {
    {"NOMBRE", "Nombre", kTexto, "nombre", [](const O &o, V &v) { v.texto = o.nombre.c_str(); },
     [](L &, O *, const V &) { return 1; }},
    {"X", "x", kEntero, "xy", [](const O &o, V &v) { v.entero = o.x; },
     [](L &l, O *o, const V &v) { return l.estPosicionObjeto(o, entero(v), o->y); }},
    {"Y", "y", kEntero, "xy", [](const O &o, V &v) { v.entero = o.y; },
     [](L &l, O *o, const V &v) { return l.estPosicionObjeto(o, o->x, entero(v)); }},
    {"W", "Ancho", kEntero, "hw", [](const O &o, V &v) { v.entero = o.ancho; },
     [](L &l, O *o, const V &v) { return l.estDimensionesObjeto(o, entero(v), o->alto); }},
    {"H", "Alto", kEntero, "hw", [](const O &o, V &v) { v.entero = o.alto; },
     [](L &l, O *o, const V &v) { return l.estDimensionesObjeto(o, o->ancho, entero(v)); }},
    {"BLOQUEADO", "Bloqueado", kBool, "", [](const O &o, V &v) { v.entero = o.bloqueado != 0; },
     [](L &l, O *o, const V &v) { return l.estBloqueadoObjeto(o, entero(v)); }},
    {"VISIBLE", "Visible", kBool, "", [](const O &o, V &v) { v.entero = o.visible != 0; },
     [](L &l, O *o, const V &v) { return l.estVisibleObjeto(o, entero(v)); }},
    {"CURSOR", "Cursor", kEnum, "", [](const O &o, V &v) { v.entero = o.cursor; },
     [](L &l, O *o, const V &v) { return l.estCursorObjeto(o, entero(v)); }},
    {"OPACIDAD", "Opacidad", kEntero, "vol_op", [](const O &o, V &v) { v.entero = o.opacidad; },
     [](L &l, O *o, const V &v) { return l.estOpacidadObjeto(o, entero(v)); }},
    // Shown truncated towards zero: 45.9 is 45, -45.9 is -45.
    {"ROTACION", "Rotación"_cp, kEntero, "xy",
     [](const O &o, V &v) { v.entero = static_cast<long long>(std::trunc(o.rotacion)); },
     [](L &l, O *o, const V &v) { return l.estRotacionObjeto(o, static_cast<float>(v.entero)); }},
};

const FilaTabla kAnguloHue = {"ANGULOHUE", "Rotación de colores"_cp, kEntero, "vol_op",
                              [](const O &o, V &v) { v.entero = o.anguloHue; },
                              [](L &l, O *o, const V &v) { return l.estAnguloHueObjeto(o, entero(v)); }};

const FilaTabla kImagen[] = {
    {"IMAGENIMAGEN1", "Imagen1", kFichero, "", [](const O &o, V &v) { v.texto = de<PI>(o).imagen1.c_str(); },
     [](L &l, O *o, const V &v) { return l.estImagen1Imagen(o, texto(v)); }},
    {"IMAGENIMAGEN2", "Imagen2", kFichero, "", [](const O &o, V &v) { v.texto = de<PI>(o).imagen2.c_str(); },
     [](L &l, O *o, const V &v) { return l.estImagen2Imagen(o, texto(v)); }},
    {"IMAGENTIPO", "Tipo de imagen", kEnum, "hw", [](const O &o, V &v) { v.entero = de<PI>(o).tipo; },
     [](L &l, O *o, const V &v) { return l.estTipoImagen(o, entero(v)); }},
    kAnguloHue,
};

const FilaTabla kBoton[] = {
    {"BOTONIMAGEN1", "Imagen1", kFichero, "", [](const O &o, V &v) { v.texto = de<PB>(o).imagen1.c_str(); },
     [](L &l, O *o, const V &v) { return l.estImagen1Boton(o, texto(v)); }},
    {"BOTONIMAGEN2", "Imagen2", kFichero, "", [](const O &o, V &v) { v.texto = de<PB>(o).imagen2.c_str(); },
     [](L &l, O *o, const V &v) { return l.estImagen2Boton(o, texto(v)); }},
    {"BOTONIMAGEN3", "Imagen3", kFichero, "", [](const O &o, V &v) { v.texto = de<PB>(o).imagen3.c_str(); },
     [](L &l, O *o, const V &v) { return l.estImagen3Boton(o, texto(v)); }},
    {"BOTONTEXTO", "Texto", kTexto, "", [](const O &o, V &v) { v.texto = de<PB>(o).caption.c_str(); },
     [](L &l, O *o, const V &v) { return l.estTextoBoton(o, texto(v)); }},
    {"BOTONCOLOR1", "Color1", kColor, "", [](const O &o, V &v) { v.color = de<PB>(o).colorFuente1; },
     [](L &l, O *o, const V &v) { return l.estColorFuente1Boton(o, v.color); }},
    {"BOTONCOLOR2", "Color2", kColor, "", [](const O &o, V &v) { v.color = de<PB>(o).colorFuente2; },
     [](L &l, O *o, const V &v) { return l.estColorFuente2Boton(o, v.color); }},
    {"BOTONCOLOR3", "Color3", kColor, "", [](const O &o, V &v) { v.color = de<PB>(o).colorFuente3; },
     [](L &l, O *o, const V &v) { return l.estColorFuente3Boton(o, v.color); }},
    {"BOTONFUENTE", "Fuente", kFuente, "", [](const O &o, V &v) { v.fuente = de<PB>(o).fuente; },
     [](L &l, O *o, const V &v) { return l.estFuenteBoton(o, v.fuente); }},
    kAnguloHue,
};

const FilaTabla kEtiqueta[] = {
    {"ETIQUETATEXTO", "Texto", kTexto, "", [](const O &o, V &v) { v.texto = de<PE>(o).caption.c_str(); },
     [](L &l, O *o, const V &v) { return l.estTextoEtiqueta(o, texto(v)); }},
    {"ETIQUETACOLOR1", "Color1", kColor, "", [](const O &o, V &v) { v.color = de<PE>(o).colorFuente1; },
     [](L &l, O *o, const V &v) { return l.estColorFuente1Etiqueta(o, v.color); }},
    {"ETIQUETACOLOR2", "Color2", kColor, "", [](const O &o, V &v) { v.color = de<PE>(o).colorFuente2; },
     [](L &l, O *o, const V &v) { return l.estColorFuente2Etiqueta(o, v.color); }},
    {"ETIQUETACOLOR3", "Color3", kColor, "", [](const O &o, V &v) { v.color = de<PE>(o).colorFuente3; },
     [](L &l, O *o, const V &v) { return l.estColorFuente3Etiqueta(o, v.color); }},
    {"ETIQUETAFUENTE", "Fuente", kFuente, "", [](const O &o, V &v) { v.fuente = de<PE>(o).fuente; },
     [](L &l, O *o, const V &v) { return l.estFuenteEtiqueta(o, v.fuente); }},
};

const FilaTabla kCajaTexto[] = {
    {"INPUTTEXTO", "Texto", kTexto, "", [](const O &o, V &v) { v.texto = de<PC>(o).caption.c_str(); },
     [](L &l, O *o, const V &v) { return l.estTextoCajaTexto(o, texto(v)); }},
    {"INPUTW", "largo", kEntero, "hw", [](const O &o, V &v) { v.entero = de<PC>(o).largo; },
     [](L &l, O *o, const V &v) { return l.estLargoCajaTexto(o, entero(v)); }},
    {"INPUTFUENTE", "Fuente", kFuente, "", [](const O &o, V &v) { v.fuente = de<PC>(o).fuente; },
     [](L &l, O *o, const V &v) { return l.estFuenteCajaTexto(o, v.fuente); }},
    {"INPUTCOLORFUENTE", "Color de fuente", kColor, "", [](const O &o, V &v) { v.color = de<PC>(o).colorFuente; },
     [](L &l, O *o, const V &v) { return l.estColorFuenteCajaTexto(o, v.color); }},
    {"INPUTCOLORMARCO", "Color de marco", kColor, "", [](const O &o, V &v) { v.color = de<PC>(o).colorMarco; },
     [](L &l, O *o, const V &v) { return l.estColorLineaCajaTexto(o, v.color); }},
    {"MARCOVISIBLE", "Marco visible", kBool, "", [](const O &o, V &v) { v.entero = de<PC>(o).marcoVisible != 0; },
     [](L &l, O *o, const V &v) { return l.estMarcoVisibleCajaTexto(o, entero(v)); }},
};

const FilaTabla kHtml[] = {
    {"HTMLFICHERO", "Fichero", kFichero, "", [](const O &o, V &v) { v.texto = de<PH>(o).pagina.c_str(); },
     [](L &l, O *o, const V &v) { return l.estPaginaHtml(o, texto(v)); }},
};

const FilaTabla kVideo[] = {
    {"VIDEOVIDEO", "Fichero", kFichero, "", [](const O &o, V &v) { v.texto = de<PV>(o).video.c_str(); },
     [](L &l, O *o, const V &v) { return l.estFicheroVideo(o, texto(v)); }},
    {"VIDEOVOLUMEN", "Volumen (%)", kEntero, "vol_op",
     [](const O &o, V &v) { v.entero = static_cast<long long>(std::trunc(de<PV>(o).volumen)); },
     [](L &l, O *o, const V &v) { return l.estVolumenVideo(o, static_cast<float>(v.entero)); }},
    {"VIDEOESTILO", "Estilo", kEnum, "estilo", [](const O &o, V &v) { v.entero = de<PV>(o).estilo; },
     [](L &l, O *o, const V &v) { return l.estEstiloVideo(o, entero(v)); }},
};

const FilaTabla kPoligono[] = {
    {"POLIGONOESTILO", "Estilo", kEnum, "hw", [](const O &o, V &v) { v.entero = de<PP>(o).estilo; },
     [](L &l, O *o, const V &v) { return l.estEstiloPoligono(o, entero(v)); }},
    {"POLIGONOENTRAMADO", "Entramado", kEnum, "", [](const O &o, V &v) { v.entero = de<PP>(o).entramado; },
     [](L &l, O *o, const V &v) { return l.estEntramadoPoligono(o, entero(v)); }},
    {"POLIGONOESTILOLINEA", "Estilo de línea"_cp, kEnum, "", [](const O &o, V &v) { v.entero = de<PP>(o).estiloLinea; },
     [](L &l, O *o, const V &v) { return l.estEstiloLineaPoligono(o, entero(v)); }},
    {"POLIGONOCOLORFONDO", "Color de fondo", kColor, "", [](const O &o, V &v) { v.color = de<PP>(o).colorFondo; },
     [](L &l, O *o, const V &v) { return l.estColorFondoPoligono(o, v.color); }},
    {"POLIGONOCOLORLINEA", "Color de línea"_cp, kColor, "", [](const O &o, V &v) { v.color = de<PP>(o).colorLinea; },
     [](L &l, O *o, const V &v) { return l.estColorLineaPoligono(o, v.color); }},
    {"POLIGONOGROSORLINEA", "Grosor de línea"_cp, kEntero, "gl", [](const O &o, V &v) { v.entero = de<PP>(o).grosor; },
     [](L &l, O *o, const V &v) { return l.estGrosorPoligono(o, entero(v)); }},
};

// Every valid change of the row or column count makes the table 50 pixels taller or wider.
constexpr int32_t kCrecimientoTabla = 50;

const FilaTabla kTabla[] = {
    {"TABLAFILAS", "Filas", kEntero, "filacol", [](const O &o, V &v) { v.entero = de<PT>(o).filas; },
     [](L &l, O *o, const V &v) {
         l.estFilasTabla(o, entero(v));
         return l.estDimensionesObjeto(o, o->ancho, o->alto + kCrecimientoTabla);
     }},
    {"TABLACOLUMNAS", "Columnas", kEntero, "filacol", [](const O &o, V &v) { v.entero = de<PT>(o).columnas; },
     [](L &l, O *o, const V &v) {
         l.estColumnasTabla(o, entero(v));
         return l.estDimensionesObjeto(o, o->ancho + kCrecimientoTabla, o->alto);
     }},
    {"TABLACOLORLINEA", "Color de línea"_cp, kColor, "", [](const O &o, V &v) { v.color = de<PT>(o).colorLinea; },
     [](L &l, O *o, const V &v) { return l.estColorLineaTabla(o, v.color); }},
    {"TABLAFUENTE", "Fuente", kFuente, "", [](const O &o, V &v) { v.fuente = de<PT>(o).fuente; },
     [](L &l, O *o, const V &v) { return l.estFuenteTabla(o, v.fuente); }},
    {"TABLACOLORFUENTE", "Color de fuente", kColor, "", [](const O &o, V &v) { v.color = de<PT>(o).colorFuente; },
     [](L &l, O *o, const V &v) { return l.estColorFuenteTabla(o, v.color); }},
    {"TABLACOLORFONDO", "Color de fondo", kColor, "", [](const O &o, V &v) { v.color = de<PT>(o).colorFondo; },
     [](L &l, O *o, const V &v) { return l.estColorFondoTabla(o, v.color); }},
    {"TABLAEDITABLE", "Editable", kBool, "", [](const O &o, V &v) { v.entero = de<PT>(o).editable != 0; },
     [](L &l, O *o, const V &v) { return l.estEditableTabla(o, v.entero ? 1 : 0); }},
};

const FilaTabla kReloj[] = {
    {"TIMERINTERVALO", "Intervalo", kEntero, "hw", [](const O &o, V &v) { v.entero = de<PR>(o).intervalo; },
     [](L &l, O *o, const V &v) { return l.estIntervaloReloj(o, entero(v)); }},
};

const FilaTabla kLista[] = {
    {"LISTAFUENTE", "Fuente", kFuente, "", [](const O &o, V &v) { v.fuente = de<PL>(o).fuente; },
     [](L &l, O *o, const V &v) { return l.estFuenteLista(o, v.fuente); }},
    {"LISTACOLORFUENTE", "Color de fuente", kColor, "", [](const O &o, V &v) { v.color = de<PL>(o).colorFuente; },
     [](L &l, O *o, const V &v) { return l.estColorFuenteLista(o, v.color); }},
    {"LISTACOLORFONDO", "Color de fondo", kColor, "", [](const O &o, V &v) { v.color = de<PL>(o).colorFondo; },
     [](L &l, O *o, const V &v) { return l.estColorFondoLista(o, v.color); }},
    {"LISTATOOLTIP", "Tooltip", kTexto, "", [](const O &o, V &v) { v.texto = de<PL>(o).tooltip.c_str(); },
     [](L &l, O *o, const V &v) { return l.estTooltipLista(o, texto(v)); }},
    {"LISTACONTENIDO", "Contenido", kTexto, "", [](const O &o, V &v) { v.texto = de<PL>(o).elementos.c_str(); },
     [](L &l, O *o, const V &v) { return l.estElementosLista(o, texto(v)); }},
    {"LISTAESTILO", "Estilo", kEnum, "", [](const O &o, V &v) { v.entero = de<PL>(o).estilo; },
     [](L &l, O *o, const V &v) { return l.estEstiloLista(o, entero(v)); }},
};

const FilaTabla kTextoMultilinea[] = {
    {"TEXTOFUENTE", "Fuente", kFuente, "", [](const O &o, V &v) { v.fuente = de<PX>(o).fuente; },
     [](L &l, O *o, const V &v) { return l.estFuenteTexto(o, v.fuente); }},
    {"TEXTOEDITABLE", "Editable", kBool, "", [](const O &o, V &v) { v.entero = de<PX>(o).editable != 0; },
     [](L &l, O *o, const V &v) { return l.estEditableTexto(o, v.entero ? 1 : 0); }},
    {"TEXTOCOLORFUENTE", "Color de fuente", kColor, "", [](const O &o, V &v) { v.color = de<PX>(o).colorFuente; },
     [](L &l, O *o, const V &v) { return l.estColorFuenteTexto(o, v.color); }},
    {"TEXTOCOLORFONDO", "Color de fondo", kColor, "", [](const O &o, V &v) { v.color = de<PX>(o).colorFondo; },
     [](L &l, O *o, const V &v) { return l.estColorFondoTexto(o, v.color); }},
};

struct FilasTipo {
    int32_t tipo;
    std::span<const FilaTabla> filas;
    std::span<const char *const> quitadas;
};

const char *const kQuitaEtiqueta[] = {"W", "H", "OPACIDAD"};
const char *const kQuitaCaja[] = {"W", "H", "OPACIDAD", "ROTACION"};
const char *const kQuitaMedios[] = {"OPACIDAD", "ROTACION", "CURSOR"};
const char *const kQuitaPoligono[] = {"ROTACION", "OPACIDAD", "W", "H"};
const char *const kQuitaReloj[] = {"ROTACION", "OPACIDAD", "CURSOR", "W", "H", "VISIBLE"};
const char *const kQuitaLista[] = {"ROTACION", "OPACIDAD"};

const FilasTipo kTipos[] = {
    {TIPO_IMAGEN, kImagen, {}},
    {TIPO_BOTON, kBoton, {}},
    {TIPO_ETIQUETA, kEtiqueta, kQuitaEtiqueta},
    {TIPO_CTEXTO, kCajaTexto, kQuitaCaja},
    {TIPO_HTML, kHtml, kQuitaMedios},
    {TIPO_VIDEO, kVideo, kQuitaMedios},
    {TIPO_POLIGONO, kPoligono, kQuitaPoligono},
    {TIPO_TABLA, kTabla, kQuitaMedios},
    {TIPO_RELOJ, kReloj, kQuitaReloj},
    {TIPO_LISTA, kLista, kQuitaLista},
    {TIPO_TEXTO, kTextoMultilinea, kQuitaLista},
};

const FilasTipo *buscar(int32_t tipo) {
    for (const FilasTipo &t : kTipos)
        if (t.tipo == tipo) return &t;
    return nullptr;
}

}  // namespace

std::span<const FilaTabla> filasGenerales() { return kGenerales; }

std::span<const char *const> filasQuitadas(int32_t tipo) {
    const FilasTipo *t = buscar(tipo);
    return t ? t->quitadas : std::span<const char *const>();
}

std::span<const FilaTabla> filasDeTipo(int32_t tipo) {
    const FilasTipo *t = buscar(tipo);
    return t ? t->filas : std::span<const FilaTabla>();
}
