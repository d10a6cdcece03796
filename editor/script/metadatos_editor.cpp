/*
 * Turns the metadata text into word lists, whose words carry an image mark such as "?18", and into
 * tables of parameters and help. leerMetadatos splits the text into lines and finds everything
 * after the classes by its distance from the first separator; leerClase and leerFilaEventos take
 * single lines apart at "@". The results gather in one MetadatosEditor, which its methods then
 * serve in two forms: conjuntoPalabras without marks for highlighting, listaTodas with them for
 * completion.
 */
#include "editor/script/metadatos_editor.h"

#include "book/catalogo_eventos.h"
#include "book/descripcion_tipo.h"

const char *const ficherosImagenesCompletar[NUM_IMAGENES_COMPLETAR] = {
    "recursos/zs",    "recursos/met",   "recursos/const",  "recursos/evt",      "recursos/pag",   "recursos/boton",
    "recursos/html",  "recursos/video", "recursos/etiqueta", "recursos/lista",  "recursos/cajat", "recursos/timer",
    "recursos/tabla", "recursos/poligono", "recursos/texto", "recursos/imagen", "recursos/var",   "recursos/clase",
};

const char *const palabrasTipos = "Variant Integer Number String DateTime Object Routine Array Table List";

const char *const eventosAplicacionFijos =
    "appmousedown appmouseup appmousedc appmouseclick appmouseover appmousedragging appkeydown appkeyup ";

namespace {

// The views point into `texto`, which must outlive them. A final "\n" adds no empty line.
std::vector<std::string_view> lineasDe(std::string_view texto) {
    std::vector<std::string_view> lineas;
    size_t i = 0;
    while (i < texto.size()) {
        size_t fin = texto.find('\n', i);
        if (fin == std::string_view::npos) fin = texto.size();
        std::string_view l = texto.substr(i, fin - i);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        lineas.push_back(l);
        i = fin + 1;
    }
    return lineas;
}

// The event lines read, counted from the separator after the classes, and the list each
// fills; lines 2 and 3 (buttons, labels) are not read. A kind's row names its line.
struct LineaEventos {
    size_t linea;
    // A pointer to member lets one table serve both the filling in leerMetadatos and the lookup in
    // eventosDe.
    std::string MetadatosEditor::*lista;
};
constexpr LineaEventos kLineasEventos[] = {
    {1, &MetadatosEditor::eventosImagen},    {4, &MetadatosEditor::eventosCajaTexto},
    {5, &MetadatosEditor::eventosHtml},      {6, &MetadatosEditor::eventosVideo},
    {7, &MetadatosEditor::eventosPoligono},  {8, &MetadatosEditor::eventosTabla},
    {9, &MetadatosEditor::eventosReloj},     {10, &MetadatosEditor::eventosLista},
    {11, &MetadatosEditor::eventosTexto},    {12, &MetadatosEditor::eventosPagina},
};
constexpr size_t kLineaEventosPagina = 12;

bool esSeparador(std::string_view linea) { return recortarDerecha(linea) == "#"; }

// Text before and after the first "@" (the whole text and "" without one).
std::pair<std::string_view, std::string_view> partirEnArroba(std::string_view s) {
    size_t a = s.find('@');
    if (a == std::string_view::npos) return {s, {}};
    return {s.substr(0, a), s.substr(a + 1)};
}

// After the name come pairs of method and parameters: "Punto@new@x,y@mover@z" gives class Punto
// with new("x,y") and mover("z"). A name among the built-in types is refused before anything is
// stored, since those words are keywords.
bool leerClase(std::string_view linea, MetadatosEditor &m) {
    auto [nombre, resto] = partirEnArroba(linea);
    if (contienePalabra(nombre, palabrasTipos, true)) return false;
    ClaseScript clase;
    clase.nombre = std::string(nombre);
    (m.palabrasClases += clase.nombre) += "?18 ";
    (m.nombresClases += clase.nombre) += " ";
    resto = recortarDerecha(resto);
    while (!resto.empty()) {
        auto [metodo, tras] = partirEnArroba(resto);
        auto [params, tras2] = partirEnArroba(tras);
        // Cut again after each pair, so that white space behind the last "@" does not become a
        // method without a name.
        resto = recortarDerecha(tras2);
        clase.metodos.push_back({std::string(metodo), std::string(params)});
        // The parameters of "new" are filed under the class name as written, so looking up the
        // class finds its constructor's parameters.
        if (igualesSinMayusculas(metodo, "new")) m.parametros.estEnTabla(clase.nombre, std::string(params));
    }
    m.clases.push_back(std::move(clase));
    return true;
}

// The text before the first "@" is skipped; each piece after it is an event. "x@click@load"
// returns "click load ".
std::string leerFilaEventos(std::string_view linea, MetadatosEditor &m) {
    std::string lista;
    std::string_view resto = partirEnArroba(linea).second;
    while (!resto.empty()) {
        auto [pieza, tras] = partirEnArroba(resto);
        resto = tras;
        if (pieza.empty()) continue;
        (lista += pieza) += ' ';
        std::string marcada = std::string(pieza) + "?4 ";
        if (m.palabrasEventos.find(marcada) == std::string::npos) m.palabrasEventos += marcada;
    }
    return lista;
}

}  // namespace

void leerMetadatos(std::string_view texto, MetadatosEditor &m) {
    const std::vector<std::string_view> lineas = lineasDe(texto);
    // Reads past the end give an empty view, so a short file needs no checks below.
    auto linea = [&](size_t n) { return n < lineas.size() ? lineas[n] : std::string_view(); };

    m.palabrasClave += linea(0);
    m.palabrasConstantes += linea(2);
    m.palabrasRutinas += linea(4);

    // Without a separator h stops at lineas.size(); the event rows then read as empty and the
    // loops after them find nothing.
    size_t h = 6;
    while (h < lineas.size() && !esSeparador(lineas[h])) leerClase(lineas[h++], m);

    // These lists are replaced on each read, while the word lists above grow.
    for (const LineaEventos &l : kLineasEventos) m.*l.lista = leerFilaEventos(linea(h + l.linea), m);

    m.eventosAplicacion = eventosAplicacionFijos;
    for (std::string_view e : palabrasDe(eventosAplicacionFijos)) ((m.palabrasEventos += ' ') += e) += "?4";

    size_t i = h + 14;
    for (; i < lineas.size() && !esSeparador(lineas[i]); ++i) {
        auto [clave, valor] = partirEnArroba(lineas[i]);
        // Keys are stored in lower case and the table compares bytes, so a routine or event must
        // be looked up in lower case.
        m.parametros.estEnTabla(minusculas(clave), std::string(valor));
    }

    std::string ayuda;
    // The help is joined again because an entry may run over several lines. The ++i steps over the
    // separator.
    for (++i; i < lineas.size(); ++i) (ayuda += lineas[i]) += '\n';
    size_t inicio = 0;
    while (inicio <= ayuda.size()) {
        size_t fin = ayuda.find('%', inicio);
        if (fin == std::string::npos) fin = ayuda.size();
        std::string_view entrada = std::string_view(ayuda).substr(inicio, fin - inicio);
        if (!entrada.empty()) {
            auto [clave, valor] = partirEnArroba(entrada);
            // "abrir@Abre%cerrar@Cierra" files "Abre" under "abrir" and "Cierra" under "cerrar"; a
            // repeated key keeps the later text.
            m.ayuda.estEnTabla(clave, std::string(valor));
        }
        inicio = fin + 1;
    }
}

void MetadatosEditor::completarTipos() {
    // The leading blank parts these words from the last keyword read.
    palabrasClave += " Variant?1 Integer?1 Number?1 String?1 DateTime?1 Object?1 Routine?1 Array?1 Table?1 List?1 ";
}

const std::string *MetadatosEditor::eventosDe(int32_t tipo) const {
    size_t linea = 0;
    if (tipo == FILA_EVENTOS_PAGINA) linea = kLineaEventosPagina;
    else if (const DescripcionTipo *d = buscarDescripcionTipo(tipo)) linea = static_cast<size_t>(d->lineaMetadatos);
    for (const LineaEventos &l : kLineasEventos)
        if (l.linea == linea) return &(this->*l.lista);
    return nullptr;
}

std::string MetadatosEditor::conjuntoPalabras(int n) const {
    // "If?1 Then?1" becomes "If Then  if then "; the doubled blank is harmless to a reader that
    // splits as palabrasDe does.
    auto conMinusculas = [](const std::string &lista) {
        std::string s = quitarImagenes(lista, true);
        return s + " " + minusculas(s);
    };
    switch (n) {
    case 0: return conMinusculas(palabrasClave);
    case 1: return quitarImagenes(palabrasRutinas, true);
    case 2: return conMinusculas(palabrasConstantes);
    case 3: return quitarImagenes(palabrasClases, true);
    default: return {};
    }
}

std::string MetadatosEditor::listaTodas() const {
    return palabrasClave + " " + palabrasRutinas + " " + palabrasConstantes + " " + palabrasEventos + " " + palabrasClases;
}

// Classes with equal names give the first slot.
int MetadatosEditor::buscarClase(std::string_view nombre) const {
    for (size_t k = 0; k < clases.size(); ++k)
        if (clases[k].nombre == nombre) return static_cast<int>(k);
    return -1;
}
