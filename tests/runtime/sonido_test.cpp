// Script sounds played by the real runtime in a book run (their events run only while a
// book plays), with each back end of the media seam: the fixture book of sonido/libro is
// copied into a temporary folder with "corto.wav", a WAV of half a second written here, and
// must print the same with both back ends, end by itself, and print nothing on the error
// stream.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/files.h"
#include "tests/support/process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wav.h"

namespace fs = std::filesystem;

namespace {

const fs::path kLibro = fs::path(TARVO_TEST_DATA) / "runtime" / "sonido";

class Sonido : public ::testing::TestWithParam<std::string> {};

TEST_P(Sonido, SusEventosPorNombre) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    TempFolder carpeta;
    fs::copy(kLibro / "libro", carpeta.path, fs::copy_options::recursive);
    carpeta.write("corto.wav", wavMedioSegundo());
    ProcessOptions o;
    o.workDir = carpeta.path.string();
    o.setEnv = {"NO_AT_BRIDGE=1", "TARVO_MEDIOS=" + GetParam()};
    RunningProcess p({builtProgram("runtime"), "-i", "-p", "sonido.qbk"}, o);
    const ProcessResult r = p.wait(30);
    std::string esperado;
    ASSERT_TRUE(readFile(kLibro / "sonido.out", esperado));
    EXPECT_EQ(r.out, esperado);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(Runtime, Sonido, ::testing::Values("simulado", "gstreamer"));

}  // namespace
