// Creation, reset, look-ups and field setters of the book model.
#include "book/registro_libro.h"

#include <cstring>
#include <string>

#include "book/descripcion_tipo.h"
#include "book/formato.h"
#include "book/lector_libro.h"

namespace {

// Names keep every byte but A..Z, which become a..z (never locale-dependent).
CadenaC minusculas(const char *texto) {
    // Works on its own copy, and datos() is tested because it can be null. In CP1252 "PÁGINA"
    // becomes "pÁgina": the accented letter lies outside A..Z and keeps its byte.
    CadenaC c(texto);
    if (char *p = c.datos())
        for (; *p; ++p)
            if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p - 'A' + 'a');
    return c;
}

// The size a kind's objects always have (a timer's 32 x 32); 0 for any size.
int32_t ladoFijo(int32_t tipo) {
    // A kind missing from the table also gives 0, so callers treat it as free to take any size and
    // can use the result directly as a condition.
    const DescripcionTipo *d = buscarDescripcionTipo(tipo);
    return d ? d->lado : 0;
}

// normalizarRuta hands over a new buffer and tomar takes charge of it, so there is nothing to free
// here.
void fijarRuta(CadenaC &campo, const char *ruta) { campo.tomar(normalizarRuta(ruta)); }

// A null object and an object holding another kind of block both give null, so the setters need a
// single test for the two cases.
template <class Bloque>
Bloque *bloque(RegistroObjeto *objeto) {
    return objeto ? objeto->propiedadesDe<Bloque>() : nullptr;
}

// One field of a kind block: written only when the object is of that kind.
template <class Bloque, class Campo, class Valor>
int fijar(RegistroObjeto *objeto, Campo Bloque::*campo, const Valor &valor) {
    // The answer is 1 even when nothing was written, so a caller cannot use it to learn whether
    // the object was of the right kind.
    if (Bloque *b = bloque<Bloque>(objeto)) b->*campo = valor;
    return 1;
}

// Sets a field that objects of any kind have. Here a null object answers 0, unlike in the
// kind-block setters, which answer 1.
template <class Campo, class Valor>
int fijarComun(RegistroObjeto *objeto, Campo RegistroObjeto::*campo, const Valor &valor) {
    if (!objeto) return 0;
    objeto->*campo = valor;
    return 1;
}

// Like fijar, but the path is normalised before it is stored, so records filled through these
// setters hold paths in one form.
template <class Bloque>
int fijarRutaBloque(RegistroObjeto *objeto, CadenaC Bloque::*campo, const char *ruta) {
    if (Bloque *b = bloque<Bloque>(objeto)) fijarRuta(b->*campo, ruta);
    return 1;
}

}  // namespace

bool nombrePaginaValido(const char *nombre) {
    if (!nombre || !*nombre) return false;
    // As part of a path these two would mean the folder itself and its parent instead of a page.
    if (std::strcmp(nombre, ".") == 0 || std::strcmp(nombre, "..") == 0) return false;
    for (const char *p = nombre; *p; ++p) {
        // Without the cast, where char is signed, CP1252 letters above 127 would be negative, fall
        // below 32 and be refused. The same test catches line breaks, which would split the name
        // over two lines of the book file.
        unsigned char c = static_cast<unsigned char>(*p);
        if (c < 32 || c == '/' || c == '\\') return false;
    }
    // The name is written as a line of the book file ("#listapaginas") and of its page: a
    // name the reader would take for a tag ("<endfile>") would read back as one, and the
    // pages after it would be lost.
    const std::string linea = std::string(minusculas(nombre).c_str()) + "\n";
    // Tested in the form it will be stored and written, lowercase and with its line end:
    // "<EndFile>" is checked as "<endfile>" plus a newline.
    return !esEtiqueta(linea.c_str());
}

// Tells whether a page can take this name. Pass the page being renamed as salvo, so that its own
// present name does not count as a clash; pass null for a new page.
bool nombrePaginaLibre(const RegistroLibro &libro, const char *nombre, const RegistroPagina *salvo) {
    if (!nombrePaginaValido(nombre)) return false;
    // estNombrePagina stores names in lowercase, so the candidate is lowered before comparing:
    // "Intro" clashes with a page named "intro".
    const CadenaC minuscula = minusculas(nombre);
    for (const RegistroPagina *p : libro.paginas)
        if (p != salvo && p->nombre == minuscula) return false;
    return true;
}

// ---- Creation and reset ----

RegistroLibro::RegistroLibro() : lector(std::make_unique<LectorLibro>(this)) {}

// Defined in this file because lector_libro.h is included here: destroying lector needs the
// complete LectorLibro type.
RegistroLibro::~RegistroLibro() = default;

// Empties the book for another use. Pages are taken from the end and moved to paginasRetiradas_
// instead of being destroyed, so page and object pointers handed out earlier stay valid until
// liberarRetirados or the end of the book.
void RegistroLibro::limpiar() {
    // A new reader replaces the old one, so no reading state passes from one book to the next.
    lector = std::make_unique<LectorLibro>(this);
    while (paginas.cantidad() > 0) paginasRetiradas_.push_back(paginas.quitar(paginas.cantidad()));
    recursosCodigo.vaciar();
    recursosDatos.vaciar();
    // Variables are destroyed at once, unlike pages. obtVariable gives out copies, so those
    // obtained earlier are not affected.
    variables.vaciar();
    nombre = "";
    script = "";
    ancho = 0;
    alto = 0;
}

// Ends the life of what was retired. Call it when no one still holds a pointer to a retired page
// or to anything inside it.
void RegistroLibro::liberarRetirados() {
    paginasRetiradas_.clear();
    objetosRetirados_.clear();
}

// The list owns the page; the pointer returned is for filling it in and must not be deleted.
RegistroPagina *RegistroLibro::agregarPagina() { return paginas.agregar(std::make_unique<RegistroPagina>()); }

RegistroPagina *RegistroLibro::insertarPagina(int n) {
    auto pagina = std::make_unique<RegistroPagina>();
    // Inserting needs an existing position, so it does not serve to append: with three pages, n =
    // 4 is outside and agregarPagina is the one to use.
    if (n >= 1 && n <= paginas.cantidad()) return paginas.insertar(n, std::move(pagina));
    // Outside the book, but still the caller's to use: kept until the book goes.
    paginasRetiradas_.push_back(std::move(pagina));
    // The page keeps its address when the vector grows, since only the owning pointers move.
    // limpiar does not touch it, but liberarRetirados destroys it.
    return paginasRetiradas_.back().get();
}

// The new object has just its default values: estTipoObjeto gives it a kind and a block, and
// iniciarObjeto its place, size and common settings. The page owns it.
RegistroObjeto *RegistroLibro::crearObjeto(RegistroPagina *pagina) {
    if (!pagina) return nullptr;
    return pagina->objetos.agregar(std::make_unique<RegistroObjeto>());
}

// Changes the kind of an object and gives it a new block, so the values of the earlier block are
// lost even when the kind is the same.
int RegistroLibro::estTipoObjeto(RegistroObjeto *objeto, int32_t tipo) {
    if (!objeto) return 0;
    objeto->tipo = tipo;
    // When the kind has no block, the earlier one stays although tipo has changed. Code that uses
    // propiedades through tipo must compare tipoBloque first, as camposFichero does.
    if (auto b = PropiedadesObjeto::crear(tipo)) objeto->propiedades = std::move(b);
    // Written here because estDimensionesObjeto ignores sizes for these kinds. The result is then
    // the same whichever comes first: a timer given 100 x 50 by iniciarObjeto before its kind is
    // set still ends at 32 x 32.
    if (const int32_t lado = ladoFijo(tipo)) {
        objeto->ancho = lado;
        objeto->alto = lado;
    }
    return 1;
}

// Gives an object its place and size and puts common settings at their starting values. The name,
// the hue angle and the kind block are left as they were.
int RegistroLibro::iniciarObjeto(RegistroObjeto *objeto, int32_t x, int32_t y, int32_t an, int32_t al) {
    if (!objeto) return 0;
    estPosicionObjeto(objeto, x, y);
    estDimensionesObjeto(objeto, an, al);
    objeto->visible = 1;
    objeto->script = "";
    objeto->bloqueado = 0;
    objeto->cursor = 1;
    objeto->opacidad = 100;
    objeto->rotacion = 0.0f;
    return 1;
}

// ---- Look-ups ----

int RegistroLibro::obtCantidadPaginas() const { return paginas.cantidad(); }

RegistroPagina *RegistroLibro::obtPagina(int n) const { return paginas.obt(n); }

// Answers a position from 1, or -1 when there is none, so the result must not be tested as a
// boolean. The comparison is exact while estNombrePagina stores lowercase, so the text should come
// in lowercase too.
int RegistroLibro::buscarPagina(const char *texto) const {
    if (!texto) return -1;
    for (int i = 1; i <= paginas.cantidad(); ++i)
        if (paginas.obt(i)->nombre == texto) return i;
    return -1;
}

// A null page counts as empty, so a loop from 1 to this count does nothing for it.
int RegistroLibro::obtCantidadObjetos(const RegistroPagina *pagina) const {
    return pagina ? pagina->objetos.cantidad() : 0;
}

RegistroObjeto *RegistroLibro::obtObjeto(const RegistroPagina *pagina, int n) const {
    return pagina ? pagina->objetos.obt(n) : nullptr;
}

// Object names are not checked for repeats when they are set, so with two equal names the first in
// the list is found.
int RegistroLibro::buscarObjeto(const RegistroPagina *pagina, const char *texto) const {
    if (!pagina || !texto) return -1;
    for (int i = 1; i <= pagina->objetos.cantidad(); ++i)
        if (pagina->objetos.obt(i)->nombre == texto) return i;
    return -1;
}

DimensionesLibro RegistroLibro::obtDimensiones() const { return {ancho, alto}; }

// Flag 0 reads the variables of the book and any other value those of the page, which is required
// just in that case. The result is a copy the caller owns: changing it does not change the book.
std::unique_ptr<RegistroVariable> RegistroLibro::obtVariable(int flag, const RegistroPagina *pagina, int n) const {
    const ListaRegistros<RegistroVariable> *lista = &variables;
    if (flag != 0) {
        if (!pagina) return nullptr;
        lista = &pagina->variables;
    }
    // A position outside the list gives null, and that is passed on as an empty result.
    const RegistroVariable *v = lista->obt(n);
    return v ? std::make_unique<RegistroVariable>(*v) : nullptr;
}

// Searches by row and column and returns a copy. Null means that no cell is recorded there; the
// position is not compared with the row and column counts of the table.
std::unique_ptr<RegistroCelda> RegistroLibro::obtCeldaTabla(const RegistroObjeto *objeto, int32_t fila,
                                                            int32_t columna) const {
    const PropiedadesTabla *t = objeto ? objeto->propiedadesDe<PropiedadesTabla>() : nullptr;
    if (!t) return nullptr;
    for (const RegistroCelda *c : t->celdas)
        if (c->fila == fila && c->columna == columna) return std::make_unique<RegistroCelda>(*c);
    return nullptr;
}

// ---- Book setters ----

int RegistroLibro::estNombre(const char *texto) {
    // The book's name is lowered but not validated, whereas a page name must pass
    // nombrePaginaValido.
    nombre = minusculas(texto);
    return 1;
}

int RegistroLibro::estDimensiones(int32_t an, int32_t al) {
    ancho = an;
    alto = al;
    return 1;
}

int RegistroLibro::estScript(const char *texto) {
    script = texto;
    return 1;
}

// Appends without looking for an equal name, so variables stay in the order of the calls and a
// repeated name gives two entries.
int RegistroLibro::agregarVariable(const char *n, const char *t, const char *v) {
    variables.agregar(std::make_unique<RegistroVariable>(n, t, v));
    return 1;
}

// ---- Page setters ----

int RegistroLibro::estNombrePagina(RegistroPagina *pagina, const char *texto) {
    // Checks the form of the name but not whether another page has it: call nombrePaginaLibre
    // first. A refused name leaves the old one in place.
    if (!pagina || !nombrePaginaValido(texto)) return 0;
    pagina->nombre = minusculas(texto);
    return 1;
}

int RegistroLibro::estScriptPagina(RegistroPagina *pagina, const char *texto) {
    if (!pagina) return 0;
    pagina->script = texto;
    return 1;
}

// The path is normalised on its way in, so the stored text can differ from the one given.
int RegistroLibro::estFondoPagina(RegistroPagina *pagina, const char *ruta) {
    if (!pagina) return 0;
    fijarRuta(pagina->fondo, ruta);
    return 1;
}

int RegistroLibro::estFondoHeredablePagina(RegistroPagina *pagina, int32_t valor) {
    if (!pagina) return 0;
    pagina->fondoHeredable = valor;
    return 1;
}

int RegistroLibro::agregarVariablePagina(RegistroPagina *pagina, const char *n, const char *t, const char *v) {
    if (!pagina) return 0;
    pagina->variables.agregar(std::make_unique<RegistroVariable>(n, t, v));
    return 1;
}

// ---- Object setters ----

int RegistroLibro::estNombreObjeto(RegistroPagina *, RegistroObjeto *objeto, const char *texto) {
    if (!objeto) return 0;
    objeto->nombre = minusculas(texto);
    return 1;
}

int RegistroLibro::estPosicionObjeto(RegistroObjeto *objeto, int32_t x, int32_t y) {
    if (!objeto) return 0;
    objeto->x = x;
    objeto->y = y;
    return 1;
}

int RegistroLibro::estDimensionesObjeto(RegistroObjeto *objeto, int32_t an, int32_t al) {
    if (!objeto) return 0;
    // Answers 1 although the size is ignored, so callers do not take it for a failure.
    if (ladoFijo(objeto->tipo)) return 1;  // a timer is always 32 x 32
    objeto->ancho = an;
    objeto->alto = al;
    return 1;
}

// These common setters store the value as it comes, without limiting its range, and answer 0 just
// for a null object.
int RegistroLibro::estVisibleObjeto(RegistroObjeto *o, int32_t v) { return fijarComun(o, &RegistroObjeto::visible, v); }
int RegistroLibro::estCursorObjeto(RegistroObjeto *o, int32_t v) { return fijarComun(o, &RegistroObjeto::cursor, v); }
int RegistroLibro::estOpacidadObjeto(RegistroObjeto *o, int32_t v) { return fijarComun(o, &RegistroObjeto::opacidad, v); }
int RegistroLibro::estBloqueadoObjeto(RegistroObjeto *o, int32_t v) { return fijarComun(o, &RegistroObjeto::bloqueado, v); }
int RegistroLibro::estAnguloHueObjeto(RegistroObjeto *o, int32_t v) { return fijarComun(o, &RegistroObjeto::anguloHue, v); }
int RegistroLibro::estRotacionObjeto(RegistroObjeto *o, float v) { return fijarComun(o, &RegistroObjeto::rotacion, v); }
int RegistroLibro::estScriptObjeto(RegistroObjeto *o, const char *t) { return fijarComun(o, &RegistroObjeto::script, t); }

// ---- Kind-block setters ----

int RegistroLibro::estImagen1Imagen(RegistroObjeto *o, const char *r) { return fijarRutaBloque(o, &PropiedadesImagen::imagen1, r); }
int RegistroLibro::estImagen2Imagen(RegistroObjeto *o, const char *r) { return fijarRutaBloque(o, &PropiedadesImagen::imagen2, r); }
int RegistroLibro::estTipoImagen(RegistroObjeto *o, int32_t v) { return fijar(o, &PropiedadesImagen::tipo, v); }

int RegistroLibro::estImagen1Boton(RegistroObjeto *o, const char *r) { return fijarRutaBloque(o, &PropiedadesBoton::imagen1, r); }
int RegistroLibro::estImagen2Boton(RegistroObjeto *o, const char *r) { return fijarRutaBloque(o, &PropiedadesBoton::imagen2, r); }
int RegistroLibro::estImagen3Boton(RegistroObjeto *o, const char *r) { return fijarRutaBloque(o, &PropiedadesBoton::imagen3, r); }
int RegistroLibro::estTextoBoton(RegistroObjeto *o, const char *t) { return fijar(o, &PropiedadesBoton::caption, t); }
int RegistroLibro::estFuenteBoton(RegistroObjeto *o, const RegistroFuente &f) { return fijar(o, &PropiedadesBoton::fuente, f); }
int RegistroLibro::estColorFuente1Boton(RegistroObjeto *o, RegistroColor c) { return fijar(o, &PropiedadesBoton::colorFuente1, c); }
int RegistroLibro::estColorFuente2Boton(RegistroObjeto *o, RegistroColor c) { return fijar(o, &PropiedadesBoton::colorFuente2, c); }
int RegistroLibro::estColorFuente3Boton(RegistroObjeto *o, RegistroColor c) { return fijar(o, &PropiedadesBoton::colorFuente3, c); }

int RegistroLibro::estTextoEtiqueta(RegistroObjeto *o, const char *t) { return fijar(o, &PropiedadesEtiqueta::caption, t); }
int RegistroLibro::estColorFuente1Etiqueta(RegistroObjeto *o, RegistroColor c) { return fijar(o, &PropiedadesEtiqueta::colorFuente1, c); }
int RegistroLibro::estColorFuente2Etiqueta(RegistroObjeto *o, RegistroColor c) { return fijar(o, &PropiedadesEtiqueta::colorFuente2, c); }
int RegistroLibro::estColorFuente3Etiqueta(RegistroObjeto *o, RegistroColor c) { return fijar(o, &PropiedadesEtiqueta::colorFuente3, c); }
int RegistroLibro::estFuenteEtiqueta(RegistroObjeto *o, const RegistroFuente &f) { return fijar(o, &PropiedadesEtiqueta::fuente, f); }

int RegistroLibro::estTextoCajaTexto(RegistroObjeto *o, const char *t) { return fijar(o, &PropiedadesCajaTexto::caption, t); }
// The length is also the object's width: 120 sets both largo and ancho to 120. A later
// estDimensionesObjeto changes ancho alone, so the order of the two calls decides the final width.
int RegistroLibro::estLargoCajaTexto(RegistroObjeto *o, int32_t v) {
    if (auto *b = bloque<PropiedadesCajaTexto>(o)) {
        b->largo = v;
        o->ancho = v;
    }
    return 1;
}
int RegistroLibro::estFuenteCajaTexto(RegistroObjeto *o, const RegistroFuente &f) { return fijar(o, &PropiedadesCajaTexto::fuente, f); }
int RegistroLibro::estColorFuenteCajaTexto(RegistroObjeto *o, RegistroColor c) { return fijar(o, &PropiedadesCajaTexto::colorFuente, c); }
int RegistroLibro::estColorMarcoCajaTexto(RegistroObjeto *o, RegistroColor c) { return fijar(o, &PropiedadesCajaTexto::colorMarco, c); }
// Writes colorMarco, the same field as estColorMarcoCajaTexto, so the later of the two calls
// decides the colour.
int RegistroLibro::estColorLineaCajaTexto(RegistroObjeto *o, RegistroColor c) { return fijar(o, &PropiedadesCajaTexto::colorMarco, c); }
int RegistroLibro::estMarcoVisibleCajaTexto(RegistroObjeto *o, int32_t v) { return fijar(o, &PropiedadesCajaTexto::marcoVisible, v); }

int RegistroLibro::estPaginaHtml(RegistroObjeto *o, const char *r) { return fijarRutaBloque(o, &PropiedadesHtml::pagina, r); }

int RegistroLibro::estFicheroVideo(RegistroObjeto *o, const char *r) { return fijarRutaBloque(o, &PropiedadesVideo::video, r); }
int RegistroLibro::estEstiloVideo(RegistroObjeto *o, int32_t v) { return fijar(o, &PropiedadesVideo::estilo, v); }
// Widening keeps the value of the float, not the decimal it was written from: 0.1f is stored as
// about 0.1000000015.
int RegistroLibro::estVolumenVideo(RegistroObjeto *o, float v) { return fijar(o, &PropiedadesVideo::volumen, static_cast<double>(v)); }

int RegistroLibro::estEstiloPoligono(RegistroObjeto *o, int32_t v) { return fijar(o, &PropiedadesPoligono::estilo, v); }
int RegistroLibro::estEntramadoPoligono(RegistroObjeto *o, int32_t v) { return fijar(o, &PropiedadesPoligono::entramado, v); }
int RegistroLibro::estEstiloLineaPoligono(RegistroObjeto *o, int32_t v) { return fijar(o, &PropiedadesPoligono::estiloLinea, v); }
int RegistroLibro::estGrosorPoligono(RegistroObjeto *o, int32_t v) { return fijar(o, &PropiedadesPoligono::grosor, v); }
int RegistroLibro::estColorFondoPoligono(RegistroObjeto *o, RegistroColor c) { return fijar(o, &PropiedadesPoligono::colorFondo, c); }
int RegistroLibro::estColorLineaPoligono(RegistroObjeto *o, RegistroColor c) { return fijar(o, &PropiedadesPoligono::colorLinea, c); }

// Points go to the end of the list, so the order of the calls is the order of the polygon's
// points.
int RegistroLibro::agregarPuntoPoligono(RegistroObjeto *o, int32_t x, int32_t y) {
    if (auto *b = bloque<PropiedadesPoligono>(o)) b->puntos.agregar(std::make_unique<RegistroPunto>(RegistroPunto{x, y}));
    return 1;
}

int RegistroLibro::estPuntoPoligono(RegistroObjeto *o, int32_t x, int32_t y, int n) {
    auto *b = bloque<PropiedadesPoligono>(o);
    // An object that is not a polygon answers 1, as in the other kind setters. A 0 therefore means
    // that the polygon has no point n.
    if (!b) return 1;
    return b->puntos.reemplazar(n, std::make_unique<RegistroPunto>(RegistroPunto{x, y})) ? 1 : 0;
}

int RegistroLibro::eliminarPuntoPoligono(RegistroObjeto *o, int n) {
    auto *b = bloque<PropiedadesPoligono>(o);
    if (!b) return 1;
    // quitar hands over the point, which is destroyed at the end of this statement. Later points
    // move down one place: after removing 2 of 4, the old point 3 is point 2, so remove several
    // from the highest position down.
    return b->puntos.quitar(n) ? 1 : 0;
}

// Changes the two counts and nothing else. Going from 5 rows to 3 leaves the cells and row sizes
// recorded for the others in their lists.
int RegistroLibro::estFilasColumnasTabla(RegistroObjeto *o, int32_t filas, int32_t columnas) {
    if (auto *b = bloque<PropiedadesTabla>(o)) {
        b->filas = filas;
        b->columnas = columnas;
    }
    return 1;
}
int RegistroLibro::estFilasTabla(RegistroObjeto *o, int32_t v) { return fijar(o, &PropiedadesTabla::filas, v); }
int RegistroLibro::estColumnasTabla(RegistroObjeto *o, int32_t v) { return fijar(o, &PropiedadesTabla::columnas, v); }
int RegistroLibro::estColorLineaTabla(RegistroObjeto *o, RegistroColor c) { return fijar(o, &PropiedadesTabla::colorLinea, c); }
int RegistroLibro::estColorFuenteTabla(RegistroObjeto *o, RegistroColor c) { return fijar(o, &PropiedadesTabla::colorFuente, c); }
int RegistroLibro::estColorFondoTabla(RegistroObjeto *o, RegistroColor c) { return fijar(o, &PropiedadesTabla::colorFondo, c); }
int RegistroLibro::estFuenteTabla(RegistroObjeto *o, const RegistroFuente &f) { return fijar(o, &PropiedadesTabla::fuente, f); }
int RegistroLibro::estEditableTabla(RegistroObjeto *o, int32_t v) { return fijar(o, &PropiedadesTabla::editable, v); }

// Appends without looking for a cell at the same row and column, and obtCeldaTabla would then
// return the earlier one. Use estCeldaTabla to replace a cell.
int RegistroLibro::agregarCeldaTabla(RegistroObjeto *o, const RegistroCelda &celda) {
    if (auto *b = bloque<PropiedadesTabla>(o)) b->celdas.agregar(std::make_unique<RegistroCelda>(celda));
    return 1;
}

// Leaves a single cell at the given row and column, removing those already recorded there. The new
// one goes to the end, so replacing the first of A, B, C gives B, C and the new A.
int RegistroLibro::estCeldaTabla(RegistroObjeto *o, const RegistroCelda &celda) {
    auto *b = bloque<PropiedadesTabla>(o);
    if (!b) return 1;
    auto nueva = std::make_unique<RegistroCelda>(celda);  // the cell given may be one of the list's
    // Runs backwards because quitar moves later cells down. With matches at 2 and 3, it removes 3
    // and then 2; going forwards, removing 2 would bring the other match to 2 and the loop would
    // pass it by.
    for (int i = b->celdas.cantidad(); i >= 1; --i) {
        const RegistroCelda *c = b->celdas.obt(i);
        if (c->fila == nueva->fila && c->columna == nueva->columna) b->celdas.quitar(i);
    }
    b->celdas.agregar(std::move(nueva));
    return 1;
}

// Adds a row size after those already recorded. The row count is kept apart in filas and does not
// change here.
int RegistroLibro::agregarDimensionFilaTabla(RegistroObjeto *o, RegistroDimension d) {
    if (auto *b = bloque<PropiedadesTabla>(o)) b->dimensionesFilas.agregar(std::make_unique<RegistroDimension>(d));
    return 1;
}

// The counterpart for columns: columnas stays as it is and has to be set on its own.
int RegistroLibro::agregarDimensionColumnaTabla(RegistroObjeto *o, RegistroDimension d) {
    if (auto *b = bloque<PropiedadesTabla>(o)) b->dimensionesColumnas.agregar(std::make_unique<RegistroDimension>(d));
    return 1;
}

int RegistroLibro::estIntervaloReloj(RegistroObjeto *o, int32_t v) { return fijar(o, &PropiedadesReloj::intervalo, v); }

int RegistroLibro::estElementosLista(RegistroObjeto *o, const char *t) { return fijar(o, &PropiedadesLista::elementos, t); }
int RegistroLibro::estTooltipLista(RegistroObjeto *o, const char *t) { return fijar(o, &PropiedadesLista::tooltip, t); }
int RegistroLibro::estFuenteLista(RegistroObjeto *o, const RegistroFuente &f) { return fijar(o, &PropiedadesLista::fuente, f); }
int RegistroLibro::estColorFondoLista(RegistroObjeto *o, RegistroColor c) { return fijar(o, &PropiedadesLista::colorFondo, c); }
int RegistroLibro::estColorFuenteLista(RegistroObjeto *o, RegistroColor c) { return fijar(o, &PropiedadesLista::colorFuente, c); }
int RegistroLibro::estEstiloLista(RegistroObjeto *o, int32_t v) { return fijar(o, &PropiedadesLista::estilo, v); }

// Text goes in as given; the path setters are the ones that normalise what they store.
int RegistroLibro::estTextoTexto(RegistroObjeto *o, const char *t) { return fijar(o, &PropiedadesTexto::texto, t); }
int RegistroLibro::estFuenteTexto(RegistroObjeto *o, const RegistroFuente &f) { return fijar(o, &PropiedadesTexto::fuente, f); }
int RegistroLibro::estEditableTexto(RegistroObjeto *o, int32_t v) { return fijar(o, &PropiedadesTexto::editable, v); }
int RegistroLibro::estColorFuenteTexto(RegistroObjeto *o, RegistroColor c) { return fijar(o, &PropiedadesTexto::colorFuente, c); }
int RegistroLibro::estColorFondoTexto(RegistroObjeto *o, RegistroColor c) { return fijar(o, &PropiedadesTexto::colorFondo, c); }

// ---- Resource lists ----

namespace {

// Keeps one entry for each file name, whatever its folder, because collecting uses the bare name:
// "a/x.inc" and "b/x.inc" would both become x.inc in the same folder. The second is refused with
// 0.
int agregarRecurso(ListaTextos &lista, const char *ruta) {
    char *normal = normalizarRuta(ruta);
    // The name is read from inside normal, so that buffer has to live until the search is over.
    const char *nombre = nombreFicheroRuta(normal);
    for (int i = 1; i <= lista.cantidad(); ++i) {
        // Case counts in this comparison: names that differ in capitals are two entries.
        if (std::strcmp(nombreFicheroRuta(lista.obt(i)), nombre) == 0) {
            // A refused path was not taken by the list, so its buffer is freed here.
            wMemFree(normal);
            return 0;
        }
    }
    // From here the list owns the buffer, and freeing it as well would release it twice.
    lista.tomar(normal);
    return 1;
}

}  // namespace

// The lists are searched separately, so one file name may be in both. They do not collide when
// collected: include files go to "datos/include" and data files to "datos".
int RegistroLibro::agregarRecursoCodigo(const char *ruta) { return agregarRecurso(recursosCodigo, ruta); }
int RegistroLibro::agregarRecursoDato(const char *ruta) { return agregarRecurso(recursosDatos, ruta); }
