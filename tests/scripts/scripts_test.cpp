// Runs every script case of the folders here through the console host zsrun, each in a fresh
// temporary working folder, and compares what it did with what the case expects (the file
// format is in README.md).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/process.h"
#include "tests/support/script_cases.h"

namespace {

const std::filesystem::path kCases = std::filesystem::path(TARVO_TEST_DATA) / "scripts";

class Script : public ::testing::TestWithParam<std::string> {};

TEST_P(Script, Runs) { runScriptCase(kCases, GetParam(), builtProgram("zsrun")); }

INSTANTIATE_TEST_SUITE_P(Cases, Script, ::testing::ValuesIn(scriptCaseNames(kCases)), scriptCaseTestName);

}  // namespace
