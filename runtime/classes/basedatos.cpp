// `zsbasedatos` (a connection to one SQLite file) and `zsresultado` (the rows of a query)
// over the layer in conexion_sqlite.h. Every failure the layer throws becomes an engine
// error a script can catch: SQL, execution, commit and rollback category 4 "SQLite <code>:
// <text>"; a file that cannot be opened category 7; a field the result lacks, or read with
// no current row, category 6.
#include <memory>
#include <string>

#include "engine/error.h"
#include "runtime/classes/conexion_sqlite.h"
#include "runtime/classes/enlace.h"
#include "runtime/classes/miembros.h"

namespace {

int categoria(ErrorSqlite::Tipo t) {
    switch (t) {
    case ErrorSqlite::Tipo::fichero: return W_ERR_FILE;
    case ErrorSqlite::Tipo::campo: return W_ERR_MISSING;
    case ErrorSqlite::Tipo::sql: break;
    }
    return W_ERR_COMMAND;
}

// Runs one call of the layer; its failure leaves as an engine error.
template <class F>
auto capturar(F &&f) -> decltype(f()) {
    try {
        return f();
    } catch (const ErrorSqlite &e) {
        wErrorRaiseText(categoria(e.tipo), e.what());
    }
}

// ---- zsbasedatos ----

void conexionNueva() {
    Metodo m;
    auto *c = new ConexionSqlite;
    // Bound first: an instance whose file failed to open is a closed connection.
    m.enlazar(c);
    capturar([&] { return c->abrir(m.texto(1)); });
    m.sinResultado();
}
void conexionFinalizar() {
    Metodo m;
    delete static_cast<ConexionSqlite *>(m.nativoYo());
    m.soltarNativo();
    m.sinResultado();
}
void abrir() {
    Metodo m;
    ConexionSqlite &c = m.yo<ConexionSqlite>();
    m.devolverBandera(capturar([&] { return c.abrir(m.texto(1)); }));
}
void cerrar() {
    Metodo m;
    m.devolverBandera(m.yo<ConexionSqlite>().cerrar());
}
void abierta() {
    Metodo m;
    m.devolverBandera(m.yo<ConexionSqlite>().abierta());
}
void consulta() {
    Metodo m;
    ConexionSqlite &c = m.yo<ConexionSqlite>();
    m.devolverBandera(capturar([&] { return c.consulta(m.texto(1)); }));
}
void consultaConResultado() {
    Metodo m;
    ConexionSqlite &c = m.yo<ConexionSqlite>();
    std::unique_ptr<ResultadoSqlite> r = capturar([&] { return c.consultaConResultado(m.texto(1)); });
    m.devolverNuevo(clase::zsresultado, r.release());
}
void existeTabla() {
    Metodo m;
    ConexionSqlite &c = m.yo<ConexionSqlite>();
    m.devolverBandera(capturar([&] { return c.existeTabla(m.texto(1)); }));
}
void confirmar() {
    Metodo m;
    ConexionSqlite &c = m.yo<ConexionSqlite>();
    capturar([&] { c.confirmar(); });
    m.sinResultado();
}
void atras() {
    Metodo m;
    ConexionSqlite &c = m.yo<ConexionSqlite>();
    capturar([&] { c.atras(); });
    m.sinResultado();
}

// ---- zsresultado ----

void resultadoNuevo() {
    Metodo m;
    m.enlazar(new ResultadoSqlite);
    m.sinResultado();
}
void resultadoFinalizar() {
    Metodo m;
    delete static_cast<ResultadoSqlite *>(m.nativoYo());
    m.soltarNativo();
    m.sinResultado();
}
void proximo() {
    Metodo m;
    ResultadoSqlite &r = m.yo<ResultadoSqlite>();
    m.devolverBandera(capturar([&] { return r.proximo(); }));
}
void campoTexto() {
    Metodo m;
    ResultadoSqlite &r = m.yo<ResultadoSqlite>();
    auto *t = new std::string(capturar([&] { return r.texto(m.texto(1)); }));
    m.devolverNuevo(clase::zscc, t);
}
void campoEntero() {
    Metodo m;
    ResultadoSqlite &r = m.yo<ResultadoSqlite>();
    m.devolverNumero(static_cast<float>(capturar([&] { return r.entero(m.texto(1)); })));
}
void campoReal() {
    Metodo m;
    ResultadoSqlite &r = m.yo<ResultadoSqlite>();
    m.devolverNumero(static_cast<float>(capturar([&] { return r.real(m.texto(1)); })));
}
void campoNulo() {
    Metodo m;
    ResultadoSqlite &r = m.yo<ResultadoSqlite>();
    m.devolverBandera(capturar([&] { return r.nulo(m.texto(1)); }));
}

}  // namespace

const MiembroClase kMiembrosBaseDatos[] = {
    {"new", conexionNueva, 1, 0, "fichero as string"},
    {"abrir", abrir, 1, 0, "fichero as string"},
    {"cerrar", cerrar, 0, 0, ""},
    {"abierta", abierta, 0, 0, ""},
    {"consulta", consulta, 1, 0, "consulta as string"},
    {"consultaconresultado", consultaConResultado, 1, 0, "consulta as string"},
    {"existetabla", existeTabla, 1, 0, "tabla as string"},
    {"confirmar", confirmar, 0, 0, ""},
    {"atras", atras, 0, 0, ""},
    {"finalize", conexionFinalizar, 0, 0, ""},
    {},
};

const MiembroClase kMiembrosResultado[] = {
    {"new", resultadoNuevo, 0, 0, ""},
    {"proximo", proximo, 0, 0, ""},
    {"resultadozscc", campoTexto, 1, 0, "campo as string"},
    {"resultadoentero", campoEntero, 1, 0, "campo as string"},
    {"resultadonumber", campoReal, 1, 0, "campo as string"},
    {"camponulo", campoNulo, 1, 0, "campo as string"},
    {"finalize", resultadoFinalizar, 0, 0, ""},
    {},
};
