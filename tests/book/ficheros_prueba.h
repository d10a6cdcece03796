// What the tests of book files share: a temporary folder, the fixture books, and a
// fixture that captures the reports of the book model and puts back the process state
// the reader changes (working folder, book folder, script folder, messages).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "book/mensajes.h"
#include "engine/source.h"

namespace prueba {

namespace fs = std::filesystem;

inline std::string leer(const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void escribir(const fs::path &p, const std::string &bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

inline fs::path fixture(const std::string &nombre) { return fs::path(TARVO_TEST_DATA) / "book" / "fixtures" / nombre; }

struct CarpetaTemporal {
    fs::path ruta;
    CarpetaTemporal() {
        std::string plantilla = (fs::temp_directory_path() / "tarvo-libro-XXXXXX").string();
        ruta = mkdtemp(plantilla.data());
    }
    ~CarpetaTemporal() {
        std::error_code ec;
        fs::remove_all(ruta, ec);
    }
    CarpetaTemporal(const CarpetaTemporal &) = delete;
    CarpetaTemporal &operator=(const CarpetaTemporal &) = delete;

    std::string carpeta() const { return ruta.string() + "/"; }
    std::string operator/(const std::string &nombre) const { return (ruta / nombre).string(); }
    // The files of the folder, by name, sorted.
    std::vector<std::string> ficheros() const {
        std::vector<std::string> r;
        for (const auto &e : fs::directory_iterator(ruta)) r.push_back(e.path().filename().string());
        std::sort(r.begin(), r.end());
        return r;
    }
};

struct Mensaje {
    ClaseMensaje clase;
    std::string texto;
};

// Captures reports and restores what the reader changes.
struct ConMensajes : ::testing::Test {
    std::vector<Mensaje> mensajes;
    fs::path carpetaInicial = fs::current_path();
    ReceptorMensajes anterior;

    void SetUp() override {
        textoMensajes.clear();
        carpetaLibro.clear();
        anterior = conectarReceptorMensajes(
            [this](ClaseMensaje c, const char *t) { mensajes.push_back({c, t}); });
    }
    void TearDown() override {
        conectarReceptorMensajes(anterior);
        textoMensajes.clear();
        carpetaLibro.clear();
        wScriptFolder = static_cast<char *>(wMemFree(wScriptFolder));
        fs::current_path(carpetaInicial);
    }

    // The one report, or "" when there was none (a second report fails the test).
    std::string unicoMensaje() const {
        EXPECT_LE(mensajes.size(), 1u);
        return mensajes.empty() ? std::string() : mensajes.front().texto;
    }
};

}  // namespace prueba
