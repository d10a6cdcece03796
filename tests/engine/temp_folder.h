// A temporary folder for one test: files written into it, removed with it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct TempFolder {
    std::filesystem::path path;

    TempFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tarvo-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    // The folder with a trailing "/", as the engine keeps folders.
    std::string folder() const { return path.string() + "/"; }

    std::string write(const std::string &name, const std::string &bytes) const {
        std::filesystem::path p = path / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }

    std::string read(const std::string &name) const {
        std::ifstream in(path / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    bool exists(const std::string &name) const { return std::filesystem::exists(path / name); }
};
