// Runs every script case of the folders here through the console host zsrun, each in a fresh
// temporary working folder, and compares what it did with what the case expects (the file
// format is in README.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/process.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

const fs::path kCases = fs::path(TARVO_TEST_DATA) / "scripts";

std::string fileOr(const fs::path &p, const std::string &fallback) {
    std::string s;
    return readFile(p, s) ? s : fallback;
}

// Every case as its folder and name ("values/division"), in order.
std::vector<std::string> caseNames() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto &e : fs::recursive_directory_iterator(kCases, ec)) {
        if (!e.is_regular_file() || e.path().extension() != ".zs") continue;
        const fs::path rel = fs::relative(e.path(), kCases);
        // Files a case brings along are no cases.
        if (rel.parent_path().has_parent_path()) continue;
        names.push_back((rel.parent_path() / rel.stem()).string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// What a run must show: the bytes expected, the bytes got, and where they differ.
std::string difference(const std::string &what, const std::string &want, const std::string &got) {
    size_t at = 0;
    while (at < want.size() && at < got.size() && want[at] == got[at]) ++at;
    std::ostringstream o;
    o << what << " differs at byte " << at << "\n--- expected ---\n" << want << "\n--- got ---\n" << got << "\n---";
    return o.str();
}

class Script : public ::testing::TestWithParam<std::string> {};

TEST_P(Script, Runs) {
    const fs::path folder = kCases / fs::path(GetParam()).parent_path();
    const std::string name = fs::path(GetParam()).filename().string();
    TempFolder work;

    // The case, and the files it brings along (include files, data files).
    fs::copy_file(folder / (name + ".zs"), work.path / (name + ".zs"));
    if (fs::is_directory(folder / (name + ".files")))
        fs::copy(folder / (name + ".files"), work.path, fs::copy_options::recursive);

    std::vector<std::string> argv = {"/usr/bin/timeout", "-s", "KILL", "300", builtProgram("zsrun")};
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
    ProcessResult r = runProcess(argv, opts);

    const std::string out = fileOr(folder / (name + ".out"), "");
    const std::string err = fileOr(folder / (name + ".err"), "");
    const int code = std::atoi(fileOr(folder / (name + ".code"), "0").c_str());
    EXPECT_EQ(r.exitCode, code) << "exit code; standard error:\n" << r.err;
    EXPECT_TRUE(r.out == out) << difference("standard output", out, r.out);
    EXPECT_TRUE(r.err == err) << difference("standard error", err, r.err);

    std::string wxerr;
    if (readFile(folder / (name + ".wxerr"), wxerr)) {
        std::string got;
        EXPECT_TRUE(readFile(work.path / "wx.err", got)) << "no wx.err written";
        EXPECT_TRUE(got == wxerr) << difference("wx.err", wxerr, got);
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
            EXPECT_TRUE(got == want) << difference(rel.string(), want, got);
        }
}

INSTANTIATE_TEST_SUITE_P(Cases, Script, ::testing::ValuesIn(caseNames()),
                         [](const ::testing::TestParamInfo<std::string> &info) {
                             std::string n = info.param;
                             for (char &c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

}  // namespace
