/*
 * Builds space-separated word lists, in which a "?n" suffix carries the image number, and answers
 * the caret triggers from them. prepararMetadatos must run first, once the metadata is loaded.
 * reconstruir then starts from listaBase, scans the book and the current page, and keeps the
 * result in listaScript and variablesObjetoScript. actualizarAmbitoLocal restarts from listaScript
 * and adds the names of the routine around the caret, so moving elsewhere drops them again. The
 * triggers read what the last of these steps left in the shared lists, and the call-tip texts
 * carry the state from one typed comma to the next.
 */
#include "editor/script/asistente_codigo.h"

#include <algorithm>
#include <vector>

#include "book/registro_libro.h"
#include "book/tipo_objeto.h"

namespace {

// Object kinds in the completion lists: the class of an object variable and the image.
struct FilaTipo {
    const char *clase;
    int imagen;
};
// The position is the object kind, so the empty rows at 6 and 11 must stay to keep the later ones
// aligned: kind 1 gives "zsboton" with image 6, kind 12 gives "zstexto" with image 15.
constexpr FilaTipo kTipos[] = {
    {"zsimagen", 16},   {"zsboton", 6},  {"zsetiqueta", 9}, {"zsctexto", 11}, {"zshtml", 7},
    {"zsvideo", 8},     {nullptr, 0},    {"zspoligono", 14}, {"zstabla", 13},  {"zstimer", 12},
    {"zslista", 10},    {nullptr, 0},    {"zstexto", 15},
};

// Kinds outside the table, negative ones included, give null. An empty row still gives a valid
// pointer, so callers must also expect a null clase.
const FilaTipo *filaTipo(int32_t tipo) {
    return tipo >= 0 && tipo < static_cast<int32_t>(std::size(kTipos)) ? &kTipos[tipo] : nullptr;
}

// The text before " as " (any case), or the whole text.
std::string_view antesDeAs(std::string_view v) {
    // The blanks on both sides protect names that merely contain "as": "b As Foo" gives "b", while
    // "base" comes back whole.
    size_t p = buscarSinMayusculas(v, " as ");
    return p == std::string_view::npos ? v : v.substr(0, p);
}

// Start of the word (letters, digits, "_") that ends at `fin` in the text.
size_t inicioPalabra(std::string_view t, size_t fin) {
    while (fin > 0 && esCaracterPalabra(static_cast<unsigned char>(t[fin - 1]))) --fin;
    return fin;
}

// Closing lines pass too, since "End Sub" holds the word "sub"; buscarBloque tells them apart by
// "end". "Exit Sub" must not pass, or the upward search would stop there and miss the declarations
// above it.
bool tieneCabeceraDeBloque(std::string_view l) {
    return (tienePalabra(l, "sub") || tienePalabra(l, "function") || tienePalabra(l, "class")) &&
           primeraPalabra(l) != "exit";
}

// True when a word of the list (lower-cased) begins with the prefix (lower-cased).
bool algunaEmpiezaCon(std::string_view lista, std::string_view prefijo) {
    const std::string p = minusculas(prefijo);
    for (std::string_view w : palabrasDe(lista))
        if (w.size() >= p.size() && minusculas(w.substr(0, p.size())) == p) return true;
    return false;
}

// Without a comma the whole text is the first piece, and the splitting loops recognise their last
// piece by that equal length. Both results are views into the argument, which must outlive them.
std::pair<std::string_view, std::string_view> partirEnComa(std::string_view s) {
    size_t c = s.find(',');
    if (c == std::string_view::npos) return {s, {}};
    return {s.substr(0, c), s.substr(c + 1)};
}

}  // namespace

const char *claseDeTipo(int32_t tipo) {
    const FilaTipo *f = filaTipo(tipo);
    return f ? f->clase : nullptr;
}

int imagenDeTipo(int32_t tipo) {
    const FilaTipo *f = filaTipo(tipo);
    return f ? f->imagen : 0;
}

void AsistenteCodigo::prepararMetadatos() {
    // The scan builds its DocumentoCodigo with these sets, so they have to be filled before
    // escanearScript runs.
    for (int n = 0; n < 4; ++n) conjuntos.estConjunto(n, meta.conjuntoPalabras(n));
    listaBase = meta.listaTodas();
    listaCompletar = listaBase;
}

// ---- Rebuilding ----

void AsistenteCodigo::reconstruir(const RegistroLibro *libro, bool autocompletar) {
    // Restarting from listaBase drops the words of the previous scan and of the last routine
    // visited.
    listaCompletar = listaBase;
    if (!autocompletar) return;
    escanearLibro(libro);
    // Sorting waits until the scan has finished appending, and the copies come last, because
    // actualizarAmbitoLocal goes back to them.
    listaCompletar = ordenarPalabras(listaCompletar);
    listaScript = listaCompletar;
    variablesObjetoScript = variablesObjeto;
}

void AsistenteCodigo::escanearLibro(const RegistroLibro *libro) {
    variablesObjeto.clear();
    variablesObjetoScript.clear();
    miembrosVariables.clear();
    // Names of an earlier scan go too, so that a removed declaration is no longer offered.
    variablesObtObjeto.clear();
    variablesConClase.clear();
    clasesUsuario.clear();
    auto variables = [this](const ListaRegistros<RegistroVariable> &lista) {
        for (const RegistroVariable *v : lista)
            if (!contienePalabra(v->nombre.c_str(), listaCompletar, true))
                ((listaCompletar += ' ') += v->nombre.c_str()) += "?17";
    };
    // The book's script goes first: it fills clasesUsuario, which registrarDeclaracion needs to
    // recognise variables of those classes in the page's scripts.
    if (libro) {
        escanearScript(libro->script.c_str(), true);
        variables(libro->variables);
    }
    if (pagina) {
        escanearScript(pagina->script.c_str(), false);
        for (const RegistroObjeto *o : pagina->objetos) escanearScript(o->script.c_str(), false);
        variables(pagina->variables);
    }
}

void AsistenteCodigo::escanearScript(std::string_view texto, bool esLibro) {
    const DocumentoCodigo doc(texto, conjuntos);
    fueraDeBloque = true;
    for (int i = 0; i < doc.numLineas(); ++i) {
        const std::string crudo = doc.linea(i);
        const std::string_view l = recortarDerecha(crudo);
        // Runs before the line is classified, so "Sub x" already counts as inside and "End Sub" as
        // outside. A Dim is therefore taken below only between routines.
        actualizarBloque(l);
        const std::vector<std::string_view> w = palabrasDe(l);
        if (w.size() >= 2) {
            const std::string_view w1 = w[0];
            const std::string w2 = cortarEnSimbolo(w[1]);
            if (igualesSinMayusculas(w1, "class") && fueraDeBloque && esLibro) {
                dentroDeClase = true;
                claseActual = w2;
                if (!w2.empty() && !contienePalabra(w2, listaCompletar, true)) ((listaCompletar += ' ') += w2) += "?18";
                if (!w2.empty() && !contienePalabra(w2, clasesUsuario, true)) {
                    miembrosClaseActual.clear();
                    (clasesUsuario += ' ') += w2;
                }
            } else if (igualesSinMayusculas(w1, "end") && igualesSinMayusculas(w2, "class") && fueraDeBloque && esLibro) {
                // The members are filed under the class name before both are emptied;
                // completarAlEscribir later offers them after a "." on a variable of this class.
                dentroDeClase = false;
                miembrosClases.estEnTabla(claseActual, miembrosClaseActual);
                claseActual.clear();
                miembrosClaseActual.clear();
            } else if (igualesSinMayusculas(w1, "dim") && fueraDeBloque) {
                std::string &destino = dentroDeClase ? miembrosClaseActual : listaCompletar;
                auto agregar = [&](const std::string &nombre) {
                    if (!nombre.empty() && !contienePalabra(nombre, listaCompletar, true)) ((destino += ' ') += nombre) += "?17";
                };
                // "Dim a, b" is split at its commas. With a "(" the comma may separate array
                // bounds, as in "Dim m(3,4)", so only the word after Dim is used.
                if (l.find(',') != std::string_view::npos && l.find('(') == std::string_view::npos) {
                    // w1 is a view into l, so the pointer difference is its offset: in "Dim a, b"
                    // it is 0, and the rest starts at 0 + 3 as " a, b".
                    std::string_view resto = l.substr(static_cast<size_t>(w1.data() - l.data()) + w1.size());
                    while (true) {
                        auto [parte, tras] = partirEnComa(resto);
                        std::string nombre = sinBlancos(cortarEnSimbolo(antesDeAs(parte)));
                        // A trailing comma leaves an empty last piece, which esCodigoEnLinea
                        // rejects, as it does a name standing in a comment or string.
                        if (esCodigoEnLinea(doc, nombre, i)) agregar(nombre);
                        if (parte.size() == resto.size()) break;
                        resto = tras;
                    }
                } else {
                    agregar(w2);
                }
            } else if (igualesSinMayusculas(w1, "sub") || igualesSinMayusculas(w1, "function")) {
                // The parameters are also stored under the class name, because in "New Foo(" the
                // word before the bracket is the class.
                if (igualesSinMayusculas(w2, "new") && dentroDeClase) {
                    miembrosClaseActual += " new?2";
                    miembrosVariables += " new";
                    registrarParametros(claseActual, crudo);
                    registrarParametros(w2, crudo);
                }
                if (!w2.empty() && !contienePalabra(w2, listaCompletar, true)) {
                    if (dentroDeClase) {
                        ((miembrosClaseActual += ' ') += w2) += "?2";
                        (miembrosVariables += ' ') += w2;
                        registrarParametros(w2, crudo);
                    } else {
                        // Routines named event_object handle events and are not offered.
                        size_t guion = w2.find('_');
                        if (guion == std::string::npos || !contienePalabra(w2.substr(0, guion), meta.palabrasEventos, true)) {
                            ((listaCompletar += ' ') += w2) += "?2";
                            registrarParametros(w2, crudo);
                        }
                    }
                }
            }
        }
        // Typed declarations inside routines wait for actualizarAmbitoLocal, whereas obtobjeto
        // assignments are followed inside routines too.
        if (fueraDeBloque) registrarDeclaracion(doc, l, i);
        if (minusculas(l).find("obtobjeto") != std::string::npos) registrarObtObjeto(l);
    }
}

void AsistenteCodigo::cargarObjetosPagina(bool todos) {
    objetosPagina.clear();
    if (!pagina) return;
    std::vector<std::string> entradas;
    if (contienePalabra(palabraEvento, meta.eventosPagina, true)) entradas.push_back(std::string(pagina->nombre.c_str()) + "?5");
    for (const RegistroObjeto *o : pagina->objetos) {
        const std::string *eventos = meta.eventosDe(o->tipo);
        if (eventos && (todos || contienePalabra(palabraEvento, *eventos, true)))
            entradas.push_back(std::string(o->nombre.c_str()) + "?" + std::to_string(imagenDeTipo(o->tipo)));
    }
    std::sort(entradas.begin(), entradas.end());
    for (const std::string &e : entradas) {
        // front() is valid because each entry holds at least its "?n" suffix.
        if (e.front() == '?') continue;  // an object without a name
        if (!objetosPagina.empty()) objetosPagina += ' ';
        objetosPagina += e;
    }
}

// ---- Per line ----

void AsistenteCodigo::actualizarBloque(std::string_view l) {
    // A line with neither "sub" nor "function" leaves the state alone. "Exit Sub" sets it to
    // inside, which it already is within a routine.
    const bool fin = tienePalabra(l, "end");
    const bool sub = tienePalabra(l, "sub"), funcion = tienePalabra(l, "function");
    if (fin && (sub || funcion)) fueraDeBloque = true;
    else if (sub || funcion) fueraDeBloque = false;
}

void AsistenteCodigo::buscarBloque(const LineasCodigo &lineas, int n) {
    lineaCabecera = 0;
    fueraDeBloque = true;
    for (int i = std::min(n, lineas.numLineas() - 1); i >= 0; --i) {
        const std::string crudo = lineas.linea(i);
        const std::string_view l = recortarDerecha(crudo);
        const bool cabecera = tieneCabeceraDeBloque(l);
        if (cabecera && tienePalabra(l, "end")) {
            lineaCabecera = 0;
            fueraDeBloque = true;
            return;
        }
        if (cabecera) {
            lineaCabecera = i + 1;
            fueraDeBloque = false;
            return;
        }
        fueraDeBloque = true;
    }
}

void AsistenteCodigo::registrarParametros(std::string_view clave, std::string_view linea) {
    std::string p;
    // Takes the text from the first "(" to the next ")", or to the end of the line while the
    // bracket is still open. A line without "(" stores an empty text.
    size_t a = linea.find('(');
    if (a != std::string_view::npos) {
        size_t c = linea.find(')', a + 1);
        p = std::string(linea.substr(a + 1, c == std::string_view::npos ? std::string_view::npos : c - a - 1));
    }
    // The result grows in a separate string, so inserted text is not searched again; otherwise
    // replacing "," by ", " would keep finding its own comma.
    auto reemplazar = [&p](std::string_view de, std::string_view por) {
        std::string s;
        size_t i = 0;
        for (size_t k; (k = p.find(de, i)) != std::string::npos; i = k + de.size()) (s += p.substr(i, k - i)) += por;
        p = s + p.substr(i);
    };
    // Separators become ", " in two steps: "a,b, c" turns into "a,b,c" and then "a, b, c". The
    // highlight offsets of the call tip count on that single blank.
    if (p.find(", ") != std::string::npos) reemplazar(", ", ",");
    if (p.find(',') != std::string::npos) reemplazar(",", ", ");
    meta.parametros.estEnTabla(clave, std::move(p));
}

bool AsistenteCodigo::esCodigoEnLinea(const LineasCodigo &lineas, std::string_view palabra, int n) const {
    if (palabra.empty()) return false;
    const std::string l = lineas.linea(n);
    // Only the first occurrence is judged, and the word must be spelled exactly as in the line.
    size_t p = l.find(palabra);
    if (p == std::string::npos) return false;
    // A number, signed or not, is no name: "12" and "-3" are rejected. The size test matters for a
    // lone sign, since all_of is true for an empty range.
    size_t d = (palabra[0] == '+' || palabra[0] == '-') ? 1 : 0;
    if (d < palabra.size() && std::all_of(palabra.begin() + static_cast<long>(d), palabra.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    return !esComentarioOCadena(lineas.estiloEn(n, p));
}

void AsistenteCodigo::registrarDeclaracion(const LineasCodigo &lineas, std::string_view linea, int n) {
    std::string s = separarSimbolos(linea);
    if (tienePalabra(s, "class")) return;
    std::string tipo;
    // The first word that names a known class decides the type. It keeps the line's spelling,
    // because the code below searches for it again.
    for (std::string_view w : palabrasDe(s))
        if (contienePalabra(w, clasesUsuario, true) || contienePalabra(w, meta.nombresClases, true)) {
            tipo = w;
            break;
        }
    if (tipo.empty() || !esCodigoEnLinea(lineas, tipo, n)) return;

    std::string v;
    if (tienePalabra(s, "dim")) {
        if (s.find(',') != std::string::npos && s.find('(') == std::string::npos) {
            std::string_view resto = s;
            while (true) {
                auto [parte, tras] = partirEnComa(resto);
                if (parte.find(tipo) != std::string_view::npos) {
                    // Only the piece with the type is kept, and "dim " goes back in front for the
                    // offset arithmetic below: "Dim a, b As Foo" becomes "dim  b As Foo".
                    s = "dim " + std::string(parte);
                    break;
                }
                if (parte.size() == resto.size()) break;
                resto = tras;
            }
        }
        size_t igual = s.find('=');
        // The name lies before "=" or, without one, before the type. "Dim b As Foo" gives "Dim b
        // As ", skipping four characters leaves "b As ", and antesDeAs leaves "b".
        v = igual != std::string::npos ? s.substr(0, igual) : s.substr(0, s.find(tipo));
        size_t d = buscarSinMayusculas(s, "dim");
        // substr throws when its start lies past the end, hence the length test.
        v = d + 4 <= v.size() ? v.substr(d + 4) : std::string();
        v = std::string(antesDeAs(v));
    } else {
        // Without Dim only an assignment can tie a variable to the class, and the variable is what
        // stands left of the first "=".
        size_t igual = s.find('=');
        if (igual == std::string::npos) return;
        v = s.substr(0, igual);
    }
    v = std::string(recortarDerecha(sinBlancos(v)));
    if (v.empty() || !esCodigoEnLinea(lineas, v, n)) return;
    v = cortarEnSimbolo(v);
    // Only metadata classes enter variablesConClase, which makes mostrarAyudaLlamada read the
    // parameters from the class's own methods; for book classes it uses meta.parametros.
    if (contienePalabra(tipo, meta.nombresClases, true)) {
        int k = meta.buscarClase(tipo);
        if (k == -1) return;
        miembrosVariables += listaMetodos(k);
        (variablesConClase += v) += ' ';
    }
    tiposVariables.estEnTabla(v, tipo);
    if (variablesObjeto.find(v) == std::string::npos) (variablesObjeto += ' ') += v;
    if (!contienePalabra(v, listaCompletar, false)) ((listaCompletar += ' ') += v) += "?17";
}

void AsistenteCodigo::registrarObtObjeto(std::string_view linea) {
    if (!pagina) return;
    const std::string s = separarSimbolos(linea);
    const std::string menor = minusculas(s);
    size_t k, largo;
    // The longer name contains the shorter one and is tried first, so that k marks where the whole
    // call begins. k is found in the lower-cased copy but used in s, which relies on equal
    // lengths.
    if (s.find("zsobtobjeto") != std::string::npos) {
        k = menor.find("zsobtobjeto");
        largo = 11;
    } else if (s.find("obtobjeto") != std::string::npos) {
        k = menor.find("obtobjeto");
        largo = 9;
    } else {
        return;
    }
    std::string v = s.substr(0, k);
    v = v.substr(0, v.find('='));
    if (tienePalabra(v, "dim")) {
        size_t d = buscarSinMayusculas(s, "dim");
        v = d + 4 <= v.size() ? v.substr(d + 4) : std::string();
        v = std::string(antesDeAs(v));
    }
    v = std::string(recortarDerecha(sinBlancos(v)));
    // An index is dropped, so an assignment to "b[0]" registers "b".
    v = v.substr(0, v.find('['));
    if (v.empty()) return;

    // The object must be named by a literal. A missing first quote passes on as npos, so the
    // single test on q2 covers both quotes.
    size_t q1 = s.find('"', k + largo);
    size_t q2 = q1 == std::string::npos ? q1 : s.find('"', q1 + 1);
    if (q2 == std::string::npos) return;
    const std::string objeto = sinBlancos(s.substr(q1 + 1, q2 - q1 - 1));

    const char *clase = nullptr;
    // An object whose kind has no class is passed over. Without a match on the page nothing is
    // registered.
    for (const RegistroObjeto *o : pagina->objetos)
        if (igualesSinMayusculas(o->nombre.c_str(), objeto) && claseDeTipo(o->tipo)) {
            clase = claseDeTipo(o->tipo);
            break;
        }
    if (!clase) return;
    int c = meta.buscarClase(clase);
    if (c == -1) return;
    miembrosVariables += listaMetodos(c);
    (variablesConClase += v) += ' ';
    tiposVariables.estEnTabla(v, clase);
    if (!contienePalabra(v, variablesObjeto, true)) (variablesObjeto += ' ') += v;
    // Kept apart from variablesObjeto, which actualizarAmbitoLocal resets outside routines before
    // adding these names back.
    if (!contienePalabra(v, variablesObtObjeto, true)) (variablesObtObjeto += ' ') += v;
    if (!contienePalabra(v, listaCompletar, false)) ((listaCompletar += ' ') += v) += "?17 ";
}

void AsistenteCodigo::actualizarAmbitoLocal(const LineasCodigo &lineas, int lineaActual) {
    // Sets lineaCabecera and fueraDeBloque, on which the rest of the method depends.
    buscarBloque(lineas, lineaActual);
    listaCompletar = listaScript;
    if (fueraDeBloque) {
        variablesObjeto = variablesObjetoScript;
        // A name returns only if the script-level list offers it as a variable. The suffix makes
        // the prefix test match whole names: "b?17" does not match "boton?17".
        for (std::string_view nombre : palabrasDe(variablesObtObjeto))
            if (algunaEmpiezaCon(listaCompletar, std::string(nombre) + "?17")) (variablesObjeto += ' ') += nombre;
        return;
    }
    // With the caret on the header line, lineaCabecera lies below it and the loop does not run.
    for (int n = lineaActual; n >= lineaCabecera; --n) {
        const std::string l = lineas.linea(n);
        // On the caret's own line this step would offer the name that is still being typed.
        if (n != lineaActual) {
            const std::vector<std::string_view> w = palabrasDe(l);
            for (size_t j = 0; j + 1 < w.size(); ++j) {
                if (!igualesSinMayusculas(w[j], "dim")) continue;
                std::string nombre = cortarEnSimbolo(recortarDerecha(w[j + 1]));
                if (!nombre.empty() && !contienePalabra(nombre, listaCompletar, true)) ((listaCompletar += ' ') += nombre) += "?17";
            }
        }
        const std::string s = separarSimbolos(l);
        registrarDeclaracion(lineas, s, n);
        if (minusculas(s).find("obtobjeto") != std::string::npos) registrarObtObjeto(s);
    }
}

// ---- Triggers ----

std::optional<ListaCompletar> AsistenteCodigo::completarAlEscribir(const CursorCodigo &c, bool autocompletar) {
    if (!autocompletar) return std::nullopt;
    const std::string_view antes = c.antes;
    const size_t pos = antes.size();
    const size_t inicio = inicioPalabra(antes, pos);
    // At least four characters must be typed, and a list already open is not replaced.
    if (pos - inicio > 3 && !c.listaAbierta) {
        const std::string_view escrito = antes.substr(inicio);
        if (contienePalabra(escrito, listaCompletar, false)) {
            listaFiltrada = filtrarPalabras(escrito, listaCompletar);
            if (!listaFiltrada.empty()) return ListaCompletar{listaFiltrada, static_cast<int>(pos - inicio)};
        } else if (antes.back() == '_') {
            // "_" belongs to the word, so "abcd_" spans 5 characters and palabraEvento takes the
            // first 4. It must be set before cargarObjetosPagina, which reads it.
            palabraEvento = minusculas(antes.substr(inicio, pos - 1 - inicio));
            if (contienePalabra(palabraEvento, meta.palabrasEventos, true) && pagina) {
                cargarObjetosPagina(false);
                if (!objetosPagina.empty()) return ListaCompletar{objetosPagina, 0};
            }
        }
    }
    // No minimum length applies here: with "b." pos is 2 and palabraObjeto becomes "b".
    if (pos >= 1 && antes[pos - 1] == '.') {
        palabraObjeto = minusculas(antes.substr(inicioPalabra(antes, pos - 1), pos - 1 - inicioPalabra(antes, pos - 1)));
        if (contienePalabra(palabraObjeto, variablesObjeto, true)) {
            const std::string tipo = tiposVariables.obt(palabraObjeto);
            std::string miembros = contienePalabra(tipo, meta.nombresClases, true)
                                       ? listaMetodos(meta.buscarClase(tipo))
                                       : miembrosClases.obt(tipo);
            miembros = ordenarPalabras(miembros);
            if (!miembros.empty()) return ListaCompletar{miembros, 0};
        }
    }
    return std::nullopt;
}

ReaccionAyuda AsistenteCodigo::mostrarAyudaLlamada(const CursorCodigo &c) {
    const std::string_view antes = c.antes;
    const size_t pos = antes.size();
    if (pos < 2 || antes[pos - 1] != '(') return {};
    // The search starts one character before the end of the name, so a name of one character gets
    // no tip. For "foo(" pos is 4, ws is 0 and n is "foo".
    const size_t ws = inicioPalabra(antes, pos - 2);
    if (ws == pos - 2) return {};
    std::string n = minusculas(antes.substr(ws, pos - 1 - ws));
    if (n == "obtobjeto" || n == "zsobtobjeto") return ReaccionAyuda(ReaccionAyuda::ListaObjetos);
    const std::string antesGuion = n.substr(0, n.find('_'));
    // For a name of the form event_object the event word alone is looked up, so the tip shows the
    // parameters of the event. Application events keep their full name.
    if (contienePalabra(antesGuion, meta.palabrasEventos, true) && !contienePalabra(antesGuion, meta.eventosAplicacion, true))
        n = n.find('_') != std::string::npos ? antesGuion : std::string();
    if (!contienePalabra(n, listaCompletar, true) && !contienePalabra(n, miembrosVariables, true) &&
        !contienePalabra(n, clasesUsuario, true) && !contienePalabra(n, meta.nombresClases, true))
        return {};
    // The object before a "." in front of the routine's name.
    std::string objeto;
    // In "b.foo(" ws is 2, so the word ending at index 1 is "b".
    if (ws >= 1) objeto = minusculas(antes.substr(inicioPalabra(antes, ws - 1), ws - 1 - inicioPalabra(antes, ws - 1)));
    if (contienePalabra(objeto, variablesConClase, true) && !contienePalabra(n, meta.nombresClases, true)) {
        // An unknown class or method gives -1 and leaves the text empty, which is then treated
        // like a routine without parameters.
        int k = meta.buscarClase(tiposVariables.obt(objeto));
        int m = buscarMetodo(n, k);
        ayudaTexto = k >= 0 && m >= 0 ? meta.clases[static_cast<size_t>(k)].metodos[static_cast<size_t>(m)].parametros : "";
    } else {
        ayudaTexto = meta.parametros.obt(n);
    }
    if (ayudaTexto.empty()) {
        if (!c.ayudaAbierta) return {};
        olvidarAyuda();
        return ReaccionAyuda(ReaccionAyuda::Cerrar);
    }
    // For "a, b, c" the highlighted part becomes "a, " and the tip opens with 0 to 3 marked, while
    // " b, c" waits in ayudaRestante with its leading blank.
    auto [primero, resto] = partirEnComa(ayudaTexto);
    ayudaResaltada = std::string(primero) + ", ";
    ayudaRestante = std::string(resto);
    return ReaccionAyuda(ReaccionAyuda::Mostrar, ayudaTexto, 0, ayudaResaltada.size());
}

ReaccionAyuda AsistenteCodigo::avanzarParametro(const CursorCodigo &c) {
    if (!c.ayudaAbierta || c.antes.empty() || c.antes.back() != ',') return {};
    if (ayudaRestante.empty()) {
        olvidarAyuda();
        return ReaccionAyuda(ReaccionAyuda::Cerrar);
    }
    // Continuing "a, b, c", the next piece is " b" and ayudaTrabajo grows to 6 characters, so 3 to
    // 6 is marked. The pieces are views into ayudaRestante and must be used before it is
    // overwritten.
    auto [siguiente, resto] = partirEnComa(ayudaRestante);
    ayudaTrabajo = ayudaResaltada + std::string(siguiente) + ",";
    ReaccionAyuda r(ReaccionAyuda::Resaltar, {}, ayudaResaltada.size(), ayudaTrabajo.size());
    ayudaRestante = std::string(resto);
    ayudaResaltada = ayudaTrabajo;
    ayudaTrabajo.clear();
    return r;
}

ReaccionAyuda AsistenteCodigo::cerrarAyudaLlamada(const CursorCodigo &c) {
    // The bracket counts on either side of the caret: just typed before it, or standing right
    // after it.
    const bool cierre = (!c.despues.empty() && c.despues.front() == ')') || (c.antes.size() >= 2 && c.antes.back() == ')');
    if (!cierre || !c.ayudaAbierta) return {};
    olvidarAyuda();
    return ReaccionAyuda(ReaccionAyuda::Cerrar);
}

std::optional<ListaCompletar> AsistenteCodigo::completarCodigo(const CursorCodigo &c, int estiloEnCursor, bool autocompletar) {
    if (!autocompletar || esComentarioOCadena(estiloEnCursor)) return std::nullopt;
    const size_t pos = c.antes.size();
    const size_t inicio = inicioPalabra(c.antes, pos);
    // The command needs no minimum length: one character is enough to filter, and with none the
    // whole list opens.
    if (pos <= inicio) {
        if (listaCompletar.empty()) return std::nullopt;
        return ListaCompletar{listaCompletar, 0};
    }
    const std::string_view escrito = c.antes.substr(inicio);
    if (!contienePalabra(escrito, listaCompletar, false)) return std::nullopt;
    listaFiltrada = filtrarPalabras(escrito, listaCompletar);
    if (listaFiltrada.empty()) return std::nullopt;
    return ListaCompletar{listaFiltrada, static_cast<int>(pos - inicio)};
}

void AsistenteCodigo::olvidarAyuda() {
    ayudaTexto.clear();
    ayudaResaltada.clear();
    ayudaRestante.clear();
    ayudaTrabajo.clear();
}

// ---- Look-ups ----

std::string AsistenteCodigo::filtrarPalabras(std::string_view prefijo, std::string_view lista) const {
    const std::string p = minusculas(prefijo);
    std::string s;
    for (std::string_view w : palabrasDe(lista)) {
        if (w.size() < p.size() || minusculas(w.substr(0, p.size())) != p) continue;
        // Without a page there are no objects to complete an event word with.
        if (!pagina && contienePalabra(w, meta.palabrasEventos, true)) continue;
        (s += w) += ' ';
    }
    return ordenarPalabras(s);
}

std::string AsistenteCodigo::listaMetodos(int clase) const {
    std::string s;
    // The range check also absorbs the -1 of a failed class search, giving an empty list.
    if (clase < 0 || clase >= static_cast<int>(meta.clases.size())) return s;
    for (const MetodoScript &m : meta.clases[static_cast<size_t>(clase)].metodos) (s += m.nombre) += "?2 ";
    return s;
}

int AsistenteCodigo::buscarMetodo(std::string_view nombre, int clase) const {
    if (clase < 0 || clase >= static_cast<int>(meta.clases.size())) return -1;
    const auto &metodos = meta.clases[static_cast<size_t>(clase)].metodos;
    for (size_t m = 0; m < metodos.size(); ++m)
        if (metodos[m].nombre == nombre) return static_cast<int>(m);
    return -1;
}
