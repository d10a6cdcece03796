// Runs a real program of the project, as a user would, and collects what it did.
#pragma once

#include <string>
#include <vector>

struct ProcessResult {
    int exitCode = -1;  // -1 when the process did not end normally
    std::string out;    // standard output, bytes as written
    std::string err;    // standard error, bytes as written
};

struct ProcessOptions {
    std::string workDir;                // empty: the current folder
    std::vector<std::string> unsetEnv;  // variables removed from the environment
    std::vector<std::string> setEnv;    // "NAME=value" entries added
    std::string input;                  // standard input
};

ProcessResult runProcess(const std::vector<std::string> &argv, const ProcessOptions &opts = {});

// Path of a built program of the project, by target name.
std::string builtProgram(const std::string &name);

// Whether the tests run under the address sanitizer (g++ names it by a macro, clang by a
// feature). It reserves far more address space than a limit such as "prlimit --as" leaves
// a program, so tests that run one under such a limit skip there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kUnderSanitizers = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kUnderSanitizers = true;
#else
inline constexpr bool kUnderSanitizers = false;
#endif
#else
inline constexpr bool kUnderSanitizers = false;
#endif
