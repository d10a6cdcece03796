/*
 * Runs SQL on one SQLite file through functions looked up at run time, and hands rows out one at a
 * time. Opening a file fills the function table, and later calls go through it. SQLite cuts a
 * query's text into statements; the last can live on inside a result object, which the connection
 * lists so that closing can finalize it first. Connection and result point at each other, and
 * whichever goes first undoes both links. Failures leave as exceptions that carry SQLite's own
 * code and text.
 */
#include "runtime/classes/conexion_sqlite.h"

#include <dlfcn.h>

#include <algorithm>
#include <utility>

#include <sqlite3.h>

#include "engine/text.h"

namespace {

// SQLite is loaded when a script first opens a database, not linked into the program: most
// books open none, and a linked library costs every start its loading. These are the
// functions the layer calls, each through the table below.
#define FUNCIONES_SQLITE(X)                                                                                \
    X(open_v2) X(close) X(close_v2) X(errcode) X(errmsg) X(errstr) X(prepare_v2) X(step) X(finalize)      \
    X(bind_text) X(column_int64) X(column_double) X(column_text) X(column_bytes) X(column_count)          \
    X(column_name) X(column_type)

struct ApiSqlite {
// Each name in the list becomes a pointer of the type that sqlite3.h declares: X(step) gives
// `decltype(&sqlite3_step) step`. decltype needs the declaration alone, so it creates no link to
// the library. A function added to the list gets both its field here and its lookup in
// cargarSqlite.
#define CAMPO(f) decltype(&sqlite3_##f) f = nullptr;
    FUNCIONES_SQLITE(CAMPO)
#undef CAMPO
};

struct CargaSqlite {
    ApiSqlite api;
    std::string error;  // empty when every function was found
};

CargaSqlite cargarSqlite() {
    CargaSqlite c;
    // RTLD_NOW makes a symbol the library itself cannot resolve fail here and not in a later call.
    // The library is not closed again, since the table points into it.
    void *biblioteca = dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!biblioteca) {
        const char *e = dlerror();
        c.error = e ? e : "libsqlite3.so.0";
        return c;
    }
// The first missing function ends the load with its name as the error, such as "sqlite3_close_v2".
// The pointers after it stay null, so abrir tests `error` before it calls through the table.
#define RESOLVER(f)                                                                             \
    c.api.f = reinterpret_cast<decltype(&sqlite3_##f)>(dlsym(biblioteca, "sqlite3_" #f));       \
    if (!c.api.f) {                                                                             \
        c.error = "sqlite3_" #f;                                                                \
        return c;                                                                               \
    }
    FUNCIONES_SQLITE(RESOLVER)
#undef RESOLVER
    return c;
}

// Loaded once for the process, as the dynamic linker holds a library once.
const CargaSqlite &cargaSqlite() {
    // A failed load is kept too: a later abrir reports the same error without trying again.
    static const CargaSqlite carga = cargarSqlite();
    return carga;
}

// The table, for calls that follow an open connection (the library was loaded to open it).
const ApiSqlite &sq() { return cargaSqlite().api; }

std::string mensajeSqlite(int codigo, const char *texto) {
    return "SQLite " + std::to_string(codigo) + ": " + wUtf8ToCp1252(texto ? texto : "");
}

// ASCII letters without case; other bytes exactly.
bool igualSinCaso(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Closes a statement on every way out of a scope.
struct Sentencia {
    sqlite3_stmt *s = nullptr;
    ~Sentencia() {
        if (s) sq().finalize(s);
    }
    // Gives the statement up without finalizing it; the null left behind makes the destructor do
    // nothing. Used when ejecutar or a result takes over the ownership.
    sqlite3_stmt *soltar() { return std::exchange(s, nullptr); }
};

}  // namespace

// ---- the connection ----

ConexionSqlite::~ConexionSqlite() { cerrar(); }

void ConexionSqlite::fallo() const {
    // The exception, text included, is complete before unwinding starts, so a Sentencia finalized
    // on the way out cannot change the error reported.
    throw ErrorSqlite(ErrorSqlite::Tipo::sql, sq().errcode(db_), mensajeSqlite(sq().errcode(db_), sq().errmsg(db_)));
}

bool ConexionSqlite::abrir(std::string_view fichero) {
    // As the old file is closed first and db_ is set on success alone, a failed open leaves the
    // connection closed, not on the previous file.
    cerrar();
    const CargaSqlite &carga = cargaSqlite();
    if (!carga.error.empty())
        throw ErrorSqlite(ErrorSqlite::Tipo::fichero, 0,
                          "No se pudo cargar la biblioteca de SQLite: " + wUtf8ToCp1252(carga.error));
    sqlite3 *db = nullptr;
    const std::string nombre = wCp1252ToUtf8(fichero);
    const int rc = sq().open_v2(nombre.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // The handle (when SQLite made one) carries the text of the failure.
        std::string mensaje = mensajeSqlite(rc, db ? sq().errmsg(db) : sq().errstr(rc));
        // A failed open can still leave a handle to release. The message is built first because
        // its text belongs to that handle; closing a null handle does nothing.
        sq().close(db);
        throw ErrorSqlite(ErrorSqlite::Tipo::fichero, rc, std::move(mensaje));
    }
    db_ = db;
    return true;
}

bool ConexionSqlite::cerrar() {
    // Each result forgets this connection as its statement goes.
    while (!resultados_.empty()) resultados_.back()->soltar();
    // No result holds a statement by now: each soltar above also took its entry out of
    // resultados_, which is what ends the loop. A second call finds an empty list and a null
    // handle.
    if (db_) sq().close_v2(db_);
    db_ = nullptr;
    return true;
}

void ConexionSqlite::ejecutar(sqlite3_stmt *s) {
    // Owns the statement from here on, so it is finalized both at the normal end and when fallo
    // throws. The caller must not use `s` afterwards.
    Sentencia guardia{s};
    int rc;
    while ((rc = sq().step(s)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) fallo();
}

bool ConexionSqlite::consulta(std::string_view sql) {
    if (!db_) return false;
    const std::string texto = wCp1252ToUtf8(sql);
    const char *resto = texto.c_str();
    const char *fin = resto + texto.size();
    while (resto < fin) {
        sqlite3_stmt *s = nullptr;
        // Compiles one statement and moves `resto` past it. Each runs before the next is compiled,
        // so in "create table t(a); insert into t values(1)" the insert finds t in place.
        if (sq().prepare_v2(db_, resto, static_cast<int>(fin - resto), &s, &resto) != SQLITE_OK) fallo();
        if (s) ejecutar(s);  // null for an empty statement or a comment
    }
    return true;
}

std::unique_ptr<ResultadoSqlite> ConexionSqlite::consultaConResultado(std::string_view sql) {
    auto r = std::make_unique<ResultadoSqlite>();
    if (!db_) return r;
    const std::string texto = wCp1252ToUtf8(sql);
    const char *resto = texto.c_str();
    const char *fin = resto + texto.size();
    // The statement prepared last waits until the parser finds another after it.
    Sentencia ultima;
    while (resto < fin) {
        sqlite3_stmt *s = nullptr;
        if (sq().prepare_v2(db_, resto, static_cast<int>(fin - resto), &s, &resto) != SQLITE_OK) fallo();
        if (!s) continue;
        if (ultima.s) ejecutar(ultima.soltar());
        ultima.s = s;
    }
    if (ultima.s) {
        r->sentencia_ = ultima.soltar();
        r->conexion_ = this;
        // A plain pointer: the caller owns the result, and its soltar must take this entry out
        // before the object goes.
        resultados_.push_back(r.get());
    }
    return r;
}

bool ConexionSqlite::existeTabla(std::string_view tabla) {
    if (!db_) return false;
    Sentencia s;
    if (sq().prepare_v2(db_, "SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name=?;", -1, &s.s,
                           nullptr) != SQLITE_OK)
        fallo();
    const std::string nombre = wCp1252ToUtf8(tabla);
    if (sq().bind_text(s.s, 1, nombre.data(), static_cast<int>(nombre.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        fallo();
    // COUNT(*) gives one row even when nothing matches, so a step without a row is a failure and
    // not a "no".
    if (sq().step(s.s) != SQLITE_ROW) fallo();
    return sq().column_int64(s.s, 0) > 0;
}

// ---- the result ----

ResultadoSqlite::~ResultadoSqlite() { soltar(); }

void ResultadoSqlite::soltar() {
    if (conexion_) {
        auto &lista = conexion_->resultados_;
        // conexion_ is set where the result joins the list, so the search has an entry to find.
        lista.erase(std::find(lista.begin(), lista.end(), this));
    }
    if (sentencia_) sq().finalize(sentencia_);
    sentencia_ = nullptr;
    conexion_ = nullptr;
    estado_ = Estado::fin;
}

bool ResultadoSqlite::proximo() {
    if (!sentencia_ || estado_ == Estado::fin) {
        estado_ = Estado::fin;
        return false;
    }
    const int rc = sq().step(sentencia_);
    if (rc == SQLITE_ROW) {
        estado_ = Estado::fila;
        return true;
    }
    // Set before fallo can throw: after a failed step the result stays at its end and the next
    // call gives false.
    estado_ = Estado::fin;
    if (rc != SQLITE_DONE) conexion_->fallo();
    return false;
}

int ResultadoSqlite::columna(std::string_view campo) {
    // Also keeps the field readers from a null statement: `fila` is set after a step that gave a
    // row, and soltar replaces it with `fin`.
    if (estado_ != Estado::fila) throw ErrorSqlite(ErrorSqlite::Tipo::campo, 0, "No current row in the resultset");
    if (!indexado_) {
        const int n = sq().column_count(sentencia_);
        nombres_.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            const char *nombre = sq().column_name(sentencia_, i);
            nombres_.push_back(wUtf8ToCp1252(nombre ? nombre : ""));
        }
        indexado_ = true;
    }
    // The first match wins: with columns "a" and "A", either spelling reads column 0.
    for (size_t i = 0; i < nombres_.size(); ++i)
        if (igualSinCaso(nombres_[i], campo)) return static_cast<int>(i);
    throw ErrorSqlite(ErrorSqlite::Tipo::campo, 0, "Field '" + std::string(campo) + "' not found in the resultset");
}

int64_t ResultadoSqlite::entero(std::string_view campo) { return sq().column_int64(sentencia_, columna(campo)); }

double ResultadoSqlite::real(std::string_view campo) { return sq().column_double(sentencia_, columna(campo)); }

std::string ResultadoSqlite::texto(std::string_view campo) {
    const int i = columna(campo);
    // The text is asked for before its length because column_text may convert the value: the
    // integer 12 becomes "12", and column_bytes then counts 2. NULL gives a null pointer and so an
    // empty string; nulo tells it from a stored "".
    const auto *s = reinterpret_cast<const char *>(sq().column_text(sentencia_, i));
    const int n = sq().column_bytes(sentencia_, i);
    return s ? wUtf8ToCp1252(std::string_view(s, static_cast<size_t>(n))) : std::string();
}

bool ResultadoSqlite::nulo(std::string_view campo) {
    return sq().column_type(sentencia_, columna(campo)) == SQLITE_NULL;
}
