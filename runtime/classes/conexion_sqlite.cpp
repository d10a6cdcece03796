#include "runtime/classes/conexion_sqlite.h"

#include <algorithm>
#include <utility>

#include <sqlite3.h>

#include "engine/text.h"

namespace {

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
    ~Sentencia() { sqlite3_finalize(s); }
    sqlite3_stmt *soltar() { return std::exchange(s, nullptr); }
};

}  // namespace

// ---- the connection ----

ConexionSqlite::~ConexionSqlite() { cerrar(); }

void ConexionSqlite::fallo() const {
    throw ErrorSqlite(ErrorSqlite::Tipo::sql, sqlite3_errcode(db_), mensajeSqlite(sqlite3_errcode(db_), sqlite3_errmsg(db_)));
}

bool ConexionSqlite::abrir(std::string_view fichero) {
    cerrar();
    sqlite3 *db = nullptr;
    const std::string nombre = wCp1252ToUtf8(fichero);
    const int rc = sqlite3_open_v2(nombre.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // The handle (when SQLite made one) carries the text of the failure.
        std::string mensaje = mensajeSqlite(rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        throw ErrorSqlite(ErrorSqlite::Tipo::fichero, rc, std::move(mensaje));
    }
    db_ = db;
    return true;
}

bool ConexionSqlite::cerrar() {
    // Each result forgets this connection as its statement goes.
    while (!resultados_.empty()) resultados_.back()->soltar();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    return true;
}

void ConexionSqlite::ejecutar(sqlite3_stmt *s) {
    Sentencia guardia{s};
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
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
        if (sqlite3_prepare_v2(db_, resto, static_cast<int>(fin - resto), &s, &resto) != SQLITE_OK) fallo();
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
        if (sqlite3_prepare_v2(db_, resto, static_cast<int>(fin - resto), &s, &resto) != SQLITE_OK) fallo();
        if (!s) continue;
        if (ultima.s) ejecutar(ultima.soltar());
        ultima.s = s;
    }
    if (ultima.s) {
        r->sentencia_ = ultima.soltar();
        r->conexion_ = this;
        resultados_.push_back(r.get());
    }
    return r;
}

bool ConexionSqlite::existeTabla(std::string_view tabla) {
    if (!db_) return false;
    Sentencia s;
    if (sqlite3_prepare_v2(db_, "SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name=?;", -1, &s.s,
                           nullptr) != SQLITE_OK)
        fallo();
    const std::string nombre = wCp1252ToUtf8(tabla);
    if (sqlite3_bind_text(s.s, 1, nombre.data(), static_cast<int>(nombre.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        fallo();
    if (sqlite3_step(s.s) != SQLITE_ROW) fallo();
    return sqlite3_column_int64(s.s, 0) > 0;
}

// ---- the result ----

ResultadoSqlite::~ResultadoSqlite() { soltar(); }

void ResultadoSqlite::soltar() {
    if (conexion_) {
        auto &lista = conexion_->resultados_;
        lista.erase(std::find(lista.begin(), lista.end(), this));
    }
    sqlite3_finalize(sentencia_);
    sentencia_ = nullptr;
    conexion_ = nullptr;
    estado_ = Estado::fin;
}

bool ResultadoSqlite::proximo() {
    if (!sentencia_ || estado_ == Estado::fin) {
        estado_ = Estado::fin;
        return false;
    }
    const int rc = sqlite3_step(sentencia_);
    if (rc == SQLITE_ROW) {
        estado_ = Estado::fila;
        return true;
    }
    estado_ = Estado::fin;
    if (rc != SQLITE_DONE) conexion_->fallo();
    return false;
}

int ResultadoSqlite::columna(std::string_view campo) {
    if (estado_ != Estado::fila) throw ErrorSqlite(ErrorSqlite::Tipo::campo, 0, "No current row in the resultset");
    if (!indexado_) {
        const int n = sqlite3_column_count(sentencia_);
        nombres_.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            const char *nombre = sqlite3_column_name(sentencia_, i);
            nombres_.push_back(wUtf8ToCp1252(nombre ? nombre : ""));
        }
        indexado_ = true;
    }
    for (size_t i = 0; i < nombres_.size(); ++i)
        if (igualSinCaso(nombres_[i], campo)) return static_cast<int>(i);
    throw ErrorSqlite(ErrorSqlite::Tipo::campo, 0, "Field '" + std::string(campo) + "' not found in the resultset");
}

int64_t ResultadoSqlite::entero(std::string_view campo) { return sqlite3_column_int64(sentencia_, columna(campo)); }

double ResultadoSqlite::real(std::string_view campo) { return sqlite3_column_double(sentencia_, columna(campo)); }

std::string ResultadoSqlite::texto(std::string_view campo) {
    const int i = columna(campo);
    const auto *s = reinterpret_cast<const char *>(sqlite3_column_text(sentencia_, i));
    const int n = sqlite3_column_bytes(sentencia_, i);
    return s ? wUtf8ToCp1252(std::string_view(s, static_cast<size_t>(n))) : std::string();
}

bool ResultadoSqlite::nulo(std::string_view campo) {
    return sqlite3_column_type(sentencia_, columna(campo)) == SQLITE_NULL;
}
