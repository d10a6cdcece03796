// Script cases run by a real program: a folder of concerns, each holding NAME.zs cases with
// the files that say what a run must do (the format is in tests/scripts/README.md). The
// script tests run them through the console host zsrun, the runtime's tests through the
// runtime itself:
//
//     class Caso : public ::testing::TestWithParam<std::string> {};
//     TEST_P(Caso, Runs) { runScriptCase(kRoot, GetParam(), builtProgram("zsrun")); }
//     INSTANTIATE_TEST_SUITE_P(Cases, Caso, ::testing::ValuesIn(scriptCaseNames(kRoot)),
//                              scriptCaseTestName);
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/process.h"
#include "tests/support/temp_folder.h"

// Every case under root as its folder and name ("values/division"), in order.
inline std::vector<std::string> scriptCaseNames(const std::filesystem::path &root) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto &e : fs::recursive_directory_iterator(root, ec)) {
        if (!e.is_regular_file() || e.path().extension() != ".zs") continue;
        const fs::path rel = fs::relative(e.path(), root);
        // Files a case brings along are no cases.
        if (rel.parent_path().has_parent_path()) continue;
        names.push_back((rel.parent_path() / rel.stem()).string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The test's name for a case: "values/division" gives "values_division".
inline std::string scriptCaseTestName(const ::testing::TestParamInfo<std::string> &info) {
    std::string n = info.param;
    for (char &c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

// What a run must show: the bytes expected, the bytes got, and where they differ.
inline std::string scriptCaseDifference(const std::string &what, const std::string &want, const std::string &got) {
    size_t at = 0;
    while (at < want.size() && at < got.size() && want[at] == got[at]) ++at;
    std::ostringstream o;
    o << what << " differs at byte " << at << "\n--- expected ---\n" << want << "\n--- got ---\n" << got << "\n---";
    return o.str();
}

// Runs the case in a fresh temporary working folder with the program and compares what it
// did with what the case expects. `env` holds "NAME=value" entries for the program. Lines of
// standard error that begin with `notices` (when not empty) are left out before it is
// compared: what one program says and the other has no cause to.
inline void runScriptCase(const std::filesystem::path &root, const std::string &caseName, const std::string &program,
                          const std::vector<std::string> &env = {}, const std::string &notices = "") {
    namespace fs = std::filesystem;
    auto fileOr = [](const fs::path &p, const std::string &fallback) {
        std::string s;
        return readFile(p, s) ? s : fallback;
    };
    const fs::path folder = root / fs::path(caseName).parent_path();
    const std::string name = fs::path(caseName).filename().string();
    TempFolder work;

    // The case, and the files it brings along (include files, data files).
    fs::copy_file(folder / (name + ".zs"), work.path / (name + ".zs"));
    if (fs::is_directory(folder / (name + ".files")))
        fs::copy(folder / (name + ".files"), work.path, fs::copy_options::recursive);

    std::vector<std::string> argv = {"/usr/bin/timeout", "-s", "KILL", "300", program};
    std::string args;
    if (readFile(folder / (name + ".args"), args)) {
        std::istringstream lines(args);
        for (std::string line; std::getline(lines, line);) argv.push_back(line == "$SCRIPT" ? name + ".zs" : line);
    } else {
        argv.push_back(name + ".zs");
    }

    ProcessOptions opts;
    opts.workDir = work.path.string();
    opts.input = fileOr(folder / (name + ".in"), "");
    opts.setEnv = env;
    std::string extraEnv;
    if (readFile(folder / (name + ".env"), extraEnv)) {
        std::istringstream lines(extraEnv);
        for (std::string line; std::getline(lines, line);)
            if (!line.empty()) opts.setEnv.push_back(line);
    }
    ProcessResult r = runProcess(argv, opts);
    if (!notices.empty()) {
        std::istringstream lines(r.err);
        std::string kept;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind(notices, 0) == 0) continue;
            kept += line;
            if (!lines.eof()) kept += '\n';  // the last line keeps its missing end
        }
        r.err = kept;
    }

    const std::string out = fileOr(folder / (name + ".out"), "");
    const std::string err = fileOr(folder / (name + ".err"), "");
    const int code = std::atoi(fileOr(folder / (name + ".code"), "0").c_str());
    EXPECT_EQ(r.exitCode, code) << "exit code; standard error:\n" << r.err;
    EXPECT_TRUE(r.out == out) << scriptCaseDifference("standard output", out, r.out);
    EXPECT_TRUE(r.err == err) << scriptCaseDifference("standard error", err, r.err);

    std::string wxerr;
    if (readFile(folder / (name + ".wxerr"), wxerr)) {
        std::string got;
        EXPECT_TRUE(readFile(work.path / "wx.err", got)) << "no wx.err written";
        EXPECT_TRUE(got == wxerr) << scriptCaseDifference("wx.err", wxerr, got);
    } else if (code == 0) {
        EXPECT_FALSE(fs::exists(work.path / "wx.err")) << "wx.err written by a run that ended normally";
    }

    // Files the script must have written, byte for byte.
    const fs::path written = folder / (name + ".written");
    if (fs::is_directory(written))
        for (const auto &e : fs::recursive_directory_iterator(written)) {
            if (!e.is_regular_file()) continue;
            fs::path rel = fs::relative(e.path(), written);
            std::string want, got;
            readFile(e.path(), want);
            EXPECT_TRUE(readFile(work.path / rel, got)) << rel << " not written";
            EXPECT_TRUE(got == want) << scriptCaseDifference(rel.string(), want, got);
        }
}
