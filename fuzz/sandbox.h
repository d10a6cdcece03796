// Confines what a fuzz target may change on disk: once called, the process (and whatever
// it starts) may create, write, rename and remove files only beneath the given folders,
// and write /dev/null. Reading stays free. Run scripts write files, make and remove
// folders; this keeps them in the target's own folders whatever paths they name.
#pragma once

#include <string>
#include <vector>

// False, with the reason on standard error, when the kernel cannot confine the process.
bool confinarEscrituras(const std::vector<std::string> &carpetas);

// The folders libFuzzer itself writes, from its command line: the first corpus folder
// and the folders of -artifact_prefix, -exact_artifact_path, -merge_control_file and
// -features_dir.
std::vector<std::string> carpetasDeLibFuzzer(int argc, char **argv);

// True for the process that only starts and watches jobs (-fork=, -jobs=): it runs no
// input, and a confinement would pass to the jobs it starts, which confine themselves
// to their own folders.
bool esSupervisorLibFuzzer(int argc, char **argv);
