/*
 * Checks how the command line is read: which options set which global, where the file argument
 * lies, which options end the run with a text, and what the script gets as its arguments. The
 * option tests go through a helper that resets the globals, runs the reader and copies the
 * outcome, so no case inherits from the one before. The folder and argument tests call their
 * functions directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host.h"
#include "engine/memory.h"
#include "player/options.h"

namespace {

struct Parsed {
    LecturaOpciones r;
    unsigned char proyecto, ide;
    int metadatos, pagina;
};

// The program name goes in before the pointers are taken, because growing the vector afterwards
// would leave them dangling. The start page is reset to 1, which is what the cases without a page
// number expect back.
Parsed parse(std::vector<std::string> args) {
    modoProyecto = 0;
    wIdeMode = 0;
    modoMetadatos = 0;
    paginaInicial = 1;
    args.insert(args.begin(), "runtime");
    std::vector<char *> argv;
    for (auto &a : args) argv.push_back(a.data());
    Parsed p{analizarOpcionesRuntime(static_cast<int>(argv.size()), argv.data()), 0, 0, 0, 0};
    p.proyecto = modoProyecto;
    p.ide = wIdeMode;
    p.metadatos = modoMetadatos;
    p.pagina = paginaInicial;
    return p;
}

}  // namespace

TEST(Options, Table) {
    // After "-pag" the next argument that is no known option gives the page, with its dash
    // skipped: "-4" gives 4 and "-x" gives 0 instead of an unknown option. The index is that of
    // the file, so "-pag -4 -p libro" gives 4.
    struct Case {
        std::vector<std::string> args;
        int indice;
        unsigned char proyecto, ide;
        int metadatos, pagina;
    } cases[] = {
        {{}, 1, 0, 0, 0, 1},
        {{"-p"}, 1, 1, 0, 0, 1},                    // every argument an option: result 1
        {{"libro"}, 1, 0, 0, 0, 1},
        {{"-p", "-i", "libro"}, 3, 1, 1, 0, 1},
        {{"--proyecto", "---ide", "libro"}, 3, 1, 1, 0, 1},
        {{"-pag", "-4", "-p", "libro"}, 4, 1, 0, 0, 4},
        {{"-pag", "4", "libro"}, 2, 0, 0, 0, 1},     // bare digits are the file argument
        {{"-pag", "-i", "-5"}, 1, 0, 1, 0, 5},       // known options keep the page armed
        {{"-pag", "-x"}, 1, 0, 0, 0, 0},             // read as atoi: 0
        {{"-c"}, 1, 0, 0, 1, 1},
        {{"libro", "-zz"}, 1, 0, 0, 0, 1},           // nothing after the file is read
    };
    for (const auto &c : cases) {
        Parsed p = parse(c.args);
        std::string what = ::testing::PrintToString(c.args);
        EXPECT_FALSE(p.r.terminar) << what;
        EXPECT_EQ(p.r.indice, c.indice) << what;
        EXPECT_EQ(p.proyecto, c.proyecto) << what;
        EXPECT_EQ(p.ide, c.ide) << what;
        EXPECT_EQ(p.metadatos, c.metadatos) << what;
        EXPECT_EQ(p.pagina, c.pagina) << what;
    }
}

TEST(Options, InformationalAndUnknown) {
    Parsed p = parse({"--ayuda", "libro"});
    EXPECT_TRUE(p.r.terminar);
    EXPECT_EQ(p.r.codigoSalida, 0);
    EXPECT_EQ(p.r.texto.rfind("----Ayuda----\n", 0), 0u);

    // Without "-pag" before it, the same "-x" ends the run with code 2.
    p = parse({"-x", "libro"});
    EXPECT_TRUE(p.r.terminar);
    EXPECT_EQ(p.r.codigoSalida, 2);
    EXPECT_EQ(p.r.texto, "Directiva desconocida -x\n");

    p = parse({"-v"});
    EXPECT_TRUE(p.r.terminar);
    EXPECT_EQ(p.r.texto, "\n");
}

TEST(Options, FolderPart) {
    struct Case { const char *path; const char *dir; } cases[] = {
        {"/libro.qbk", nullptr},  // a separator only at position 0 is never looked at
        {"libro.qbk", nullptr},
        {"a/b/libro.qbk", "a/b/"},
        {"/a/libro", "/a/"},
        {"a/", "a/"},
    };
    for (const auto &c : cases) {
        char *d = obtDirectorio(c.path);
        if (c.dir) {
            ASSERT_NE(d, nullptr) << c.path;
            EXPECT_STREQ(d, c.dir);
        } else {
            EXPECT_EQ(d, nullptr) << c.path;
        }
        wMemFree(d);
    }
}

TEST(Options, ScriptArguments) {
    std::vector<std::string> args = {"/usr/bin/runtime", "-i", "dir/prueba.zs", "uno", "dos"};
    std::vector<char *> argv;
    for (auto &a : args) argv.push_back(a.data());
    estArgumentosScript(5, argv.data(), 2);
    // The program path and the arguments from index 2 on: 1 + 3 = 4. The option "-i" before the
    // file is left out.
    ASSERT_EQ(wScriptArgs->count, 4);
    EXPECT_EQ(wPtrArrayGet(wScriptArgs, 1), argv[0]);  // the program path is not copied
    EXPECT_STREQ(static_cast<char *>(wPtrArrayGet(wScriptArgs, 2)), "dir/prueba.zs");
    EXPECT_STREQ(static_cast<char *>(wPtrArrayGet(wScriptArgs, 4)), "dos");
    // The name is kept without its folder, whereas argument 2 keeps the path as given.
    EXPECT_STREQ(wScriptFileName, "prueba.zs");
}
