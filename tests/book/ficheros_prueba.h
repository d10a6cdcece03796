// What the tests of book files share: file helpers, the fixture books, and a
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
#include "tests/support/temp_folder.h"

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
