// Inputs too large to keep as script cases, made here and run through the console host
// zsrun: a chain of include files, a source full of unclosed "[", a line without end on
// the standard input, and runs that meet the end of memory (under an address-space limit).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/temp_folder.h"

namespace {

ProcessResult runScript(const TempFolder &work, const std::string &name, const std::string &input = "",
                        const std::string &addressSpace = "") {
    std::vector<std::string> argv = {"/usr/bin/timeout", "-s", "KILL", "300"};
    if (!addressSpace.empty()) argv.insert(argv.end(), {"/usr/bin/prlimit", "--as=" + addressSpace});
    argv.push_back(builtProgram("zsrun"));
    argv.push_back(name);
    ProcessOptions opts;
    opts.workDir = work.path.string();
    opts.input = input;
    return runProcess(argv, opts);
}

// A chain of include files, each naming the next; the last one prints.
void writeChain(const TempFolder &work, int files) {
    for (int i = 1; i < files; ++i)
        work.write(std::string("f").append(std::to_string(i)).append(".zs"),
                   std::string("include \"f").append(std::to_string(i + 1)).append(".zs\"\n"));
    work.write(std::string("f").append(std::to_string(files)).append(".zs"), "Print \"fondo\"\n");
}

TEST(Limits, IncludeChainsNestAFewHundredFilesDeep) {
    TempFolder work;
    writeChain(work, 200);
    ProcessResult r = runScript(work, "f1.zs");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "fondo\n");

    TempFolder deep;
    writeChain(deep, 1000);
    r = runScript(deep, "f1.zs");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("[Error de fichero]\nDemasiados ficheros incluidos unos dentro de otros (más de 256)"),
              std::string::npos)
        << r.err;
    EXPECT_TRUE(deep.exists("wx.err"));
}

TEST(Limits, AnIncludeFileBeyond256MBIsRefusedUnread) {
    TempFolder work;
    work.write("principal.zs", "include \"enorme.zs\"\nPrint \"no\"\n");
    std::filesystem::resize_file(work.write("enorme.zs", "Print 1\n"), (size_t{256} << 20) + 1);  // sparse
    ProcessResult r = runScript(work, "principal.zs");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.rfind("[Error de fichero]\nEl fichero \"enorme.zs\" pasa de 256 MB o no deja de crecer\n", 0), 0u)
        << r.err;
}

TEST(Limits, UnclosedBracketsFailWithoutWalkingTheWholeSource) {
    TempFolder work;
    std::string source;
    for (int i = 0; i < 100000; ++i) source += "a.b[\n";
    work.write("corchetes.zs", source);
    ProcessResult r = runScript(work, "corchetes.zs");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.rfind("[Error de sintaxis]\n", 0), 0u) << r.err;
}

TEST(Limits, AKeyboardLineWithoutEndIsAFileError) {
    TempFolder work;
    work.write("teclado.zs",
               "Try\n  Input x\nCatch 7\n  Print \"atrapado\"\nEnd Try\n");
    ProcessResult r = runScript(work, "teclado.zs", std::string(17 << 20, '0'));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "? atrapado\n");  // Input's prompt, then the Catch
}

TEST(Limits, MemoryRunOutIsTheEngineMemoryError) {
    if (kUnderSanitizers) GTEST_SKIP() << "an address-space limit does not fit the sanitizers";
    TempFolder work;
    // A block the system refuses (the engine's own) and one the C++ library cannot grow
    // (a text being made) are both the memory error, which a Try catches.
    work.write("memoria.zs",
               "s = space$(300000000)\n"
               "Try\n  t = s & s\nCatch 8\n  Print \"bloque: atrapado\"\nEnd Try\n"
               "Try\n  t = tostring([s, s])\nCatch 8\n  Print \"texto: atrapado\"\nEnd Try\n"
               "t = s & s\n");
    ProcessResult r = runScript(work, "memoria.zs", "", "1000000000");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "bloque: atrapado\ntexto: atrapado\n");
    EXPECT_EQ(r.err.rfind("[Error de Memoria]\nMemoria agotada\n", 0), 0u) << r.err;
    // The report shows the start of the huge string and its size, not the whole of it.
    const std::string log = work.read("wx.err");
    EXPECT_EQ(log.rfind("Error de Memoria: Memoria agotada\n", 0), 0u) << log.substr(0, 200);
    EXPECT_NE(log.find(" ... (longitud: 300000000)\n"), std::string::npos);
    EXPECT_LT(log.size(), 4096u);

    // A list appended to without end.
    work.write("lista.zs", "l = []\nWhile 1\n  l.append(1)\nWend\n");
    r = runScript(work, "lista.zs", "", "500000000");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.rfind("[Error de Memoria]\nMemoria agotada\n", 0), 0u) << r.err;
    EXPECT_NE(work.read("wx.err").find(" ... (elementos: "), std::string::npos);
}

}  // namespace
