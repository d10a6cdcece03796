// A thin layer over the SQLite 3 C library for the database script classes: a connection
// to one database file, the result sets it hands out, and the error it throws. Text crosses
// as UTF-8 inside SQLite and as CP1252 outside: SQL, file names, table and field names and
// values go in as CP1252; results come back as CP1252 ("?" for a character CP1252 lacks,
// bytes that are not UTF-8 as they are). The layer never pastes a value into SQL; the SQL
// it is given runs as written.
//
//     ConexionSqlite db;
//     db.abrir("notas.db");                         // SQLite creates a missing file
//     db.consulta("create table t(a integer, b text); insert into t values(1, 'x')");
//     std::unique_ptr<ResultadoSqlite> r = db.consultaConResultado("select a, b from t");
//     while (r->proximo()) std::printf("%lld %s\n", (long long)r->entero("A"), r->texto("b").c_str());
//     db.cerrar();                                  // r stays, without rows
//
// Every failure throws ErrorSqlite; nothing is reported through a return value but "the
// connection is not open".
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class ErrorSqlite : public std::runtime_error {
public:
    enum class Tipo {
        sql,      // SQLite refused a statement, a step, a commit or a rollback
        fichero,  // the database file could not be opened
        campo,    // the result has no field of that name, or no current row
    };
    // `mensaje` in CP1252; for SQLite's errors "SQLite <code>: <SQLite's text>".
    ErrorSqlite(Tipo tipo, int codigo, std::string mensaje)
        : std::runtime_error(std::move(mensaje)), tipo(tipo), codigo(codigo) {}
    Tipo tipo;
    int codigo;  // SQLite's result code (0 for the layer's own errors)
};

class ConexionSqlite;

// The rows of the last statement of a query, produced one by one. It belongs to its
// connection by handle: closing the connection finalizes its statement, after which it has
// no rows, but the object itself stays with whoever holds it. A result made without a
// connection (a script's placeholder) has no rows either.
class ResultadoSqlite {
public:
    ResultadoSqlite() = default;
    ~ResultadoSqlite();
    ResultadoSqlite(const ResultadoSqlite &) = delete;
    ResultadoSqlite &operator=(const ResultadoSqlite &) = delete;

    // Advances to the next row: true when a row is now current. Once the end was reported
    // it stays at the end (SQLite would start the query again).
    bool proximo();
    // Fields of the current row by column name, matched without case (ASCII).
    int64_t entero(std::string_view campo);
    double real(std::string_view campo);
    std::string texto(std::string_view campo);
    bool nulo(std::string_view campo);

private:
    friend class ConexionSqlite;
    enum class Estado { antes, fila, fin };
    // The column of the current row, or ErrorSqlite::campo.
    int columna(std::string_view campo);
    // Finalizes the statement and forgets the connection (closing, or destruction).
    void soltar();

    ConexionSqlite *conexion_ = nullptr;
    sqlite3_stmt *sentencia_ = nullptr;
    Estado estado_ = Estado::antes;
    // Column names in CP1252, built once at the first field read.
    std::vector<std::string> nombres_;
    bool indexado_ = false;
};

class ConexionSqlite {
public:
    ConexionSqlite() = default;
    ~ConexionSqlite();
    ConexionSqlite(const ConexionSqlite &) = delete;
    ConexionSqlite &operator=(const ConexionSqlite &) = delete;

    // Opens (or creates) the file, closing an open one first. Throws ErrorSqlite::fichero.
    bool abrir(std::string_view fichero);
    // Closes the handle after finalizing every result set handed out. True.
    bool cerrar();
    bool abierta() const { return db_ != nullptr; }
    // Runs every statement of the text in turn, collecting no rows; false when the
    // connection is not open. Statements are split by SQLite's own parser; empty ones are
    // skipped; the first failure stops the run and throws.
    bool consulta(std::string_view sql);
    // Runs every statement but the last and hands back a result over the last one (a
    // result without rows when the connection is not open or the text holds no
    // statement). A failing earlier statement throws, as in consulta.
    std::unique_ptr<ResultadoSqlite> consultaConResultado(std::string_view sql);
    // Whether the database holds a table of that name (the name is bound, never pasted).
    bool existeTabla(std::string_view tabla);
    void confirmar() { consulta("commit transaction;"); }
    void atras() { consulta("rollback transaction;"); }

private:
    friend class ResultadoSqlite;
    [[noreturn]] void fallo() const;
    // Runs a prepared statement to its end, dropping any rows; finalizes it.
    void ejecutar(sqlite3_stmt *s);

    sqlite3 *db_ = nullptr;
    std::vector<ResultadoSqlite *> resultados_;
};
