// A temporary folder for one test: made empty, removed with everything in it when the test
// is done. The one helper of the kind; the tests of every library use it.
//
//     TempFolder t;
//     t.write("main.zs", "Print 1\n");     // folders on the way are made
//     run(t.folder() + "main.zs");          // folder() ends in "/", as the engine keeps folders
//     EXPECT_EQ(t.read("salida.txt"), "1\n");
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct TempFolder {
    std::filesystem::path path;

    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    // The folder with a trailing "/".
    std::string folder() const { return path.string() + "/"; }
    // The path of a file of the folder.
    std::string operator/(const std::string &name) const { return (path / name).string(); }

    // Writes a file (bytes as they are) and returns its path.
    std::string write(const std::string &name, const std::string &bytes) const;
    // The bytes of a file of the folder, "" when it cannot be read.
    std::string read(const std::string &name) const;
    bool exists(const std::string &name) const { return std::filesystem::exists(path / name); }
    // The names of the entries of the folder, sorted.
    std::vector<std::string> files() const;
};
