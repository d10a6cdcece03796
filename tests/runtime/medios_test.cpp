// Media played by the real runtime through each back end of the media seam: the simulated
// one (TARVO_MEDIOS=simulado) and GStreamer. Every case of tests/medios/ (<case>.zs, with
// the standard output it must print in <case>.out) runs in a temporary folder that holds
// "corto.wav", a WAV of half a second, and must print the same with both back ends, end by
// itself, with exit code 0, nothing on the error stream and no toolkit assertion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wav.h"

namespace fs = std::filesystem;

namespace {

const fs::path kCasos = fs::path(TARVO_TEST_DATA) / "medios";

struct Caso {
    std::string nombre;
    std::string motor;  // the value of TARVO_MEDIOS
};

void PrintTo(const Caso &c, std::ostream *os) { *os << c.nombre << "/" << c.motor; }

std::vector<Caso> casos() {
    std::vector<std::string> nombres;
    std::error_code ec;
    for (const auto &f : fs::directory_iterator(kCasos, ec))
        if (f.path().extension() == ".zs") nombres.push_back(f.path().stem().string());
    std::sort(nombres.begin(), nombres.end());
    std::vector<Caso> r;
    for (const std::string &n : nombres)
        for (const char *motor : {"simulado", "gstreamer"}) r.push_back({n, motor});
    return r;
}

class Medios : public ::testing::TestWithParam<Caso> {};

TEST_P(Medios, MismaSalidaConCadaMotor) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    const Caso &c = GetParam();
    TempFolder carpeta;
    fs::copy(kCasos, carpeta.path, fs::copy_options::recursive);
    carpeta.write("corto.wav", wavMedioSegundo());
    ProcessOptions o;
    o.workDir = carpeta.path.string();
    o.setEnv = {"NO_AT_BRIDGE=1", "TARVO_MEDIOS=" + c.motor};
    RunningProcess p({builtProgram("runtime"), c.nombre + ".zs"}, o);
    const ProcessResult r = p.wait(30);
    std::string esperado;
    ASSERT_TRUE(readFile(kCasos / (c.nombre + ".out"), esperado));
    EXPECT_EQ(r.out, esperado);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(Runtime, Medios, ::testing::ValuesIn(casos()),
                         [](const ::testing::TestParamInfo<Caso> &i) { return i.param.nombre + "_" + i.param.motor; });

}  // namespace
