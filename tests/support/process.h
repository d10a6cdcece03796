// Runs a real program of the project, as a user would, and collects what it did.
#pragma once

#include <string>
#include <vector>

struct ProcessResult {
    int exitCode = -1;  // -1 when the process did not end normally
    std::string out;    // standard output, bytes as written
    std::string err;    // standard error, bytes as written
    long peakRssKb = 0;  // the most memory the process held resident, in KiB
};

struct ProcessOptions {
    std::string workDir;                // empty: the current folder
    std::vector<std::string> unsetEnv;  // variables removed from the environment
    std::vector<std::string> setEnv;    // "NAME=value" entries added
    std::string input;                  // standard input
};

ProcessResult runProcess(const std::vector<std::string> &argv, const ProcessOptions &opts = {});

// A program started and left running (a window a test drives), its output collected
// meanwhile.
class RunningProcess {
public:
    RunningProcess(const std::vector<std::string> &argv, const ProcessOptions &opts = {});
    // Kills the program when it still runs.
    ~RunningProcess();
    RunningProcess(const RunningProcess &) = delete;
    RunningProcess &operator=(const RunningProcess &) = delete;

    int pid() const { return pid_; }
    // Waits at most `seconds` for the end; past that the program is killed and the exit
    // code is -1.
    ProcessResult wait(int seconds);

private:
    int pid_ = -1;
    struct Reader;
    Reader *reader_ = nullptr;
};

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
