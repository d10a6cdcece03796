/*
 * Makes a uniquely named folder on construction and deletes it with its contents on destruction;
 * the file helpers take names relative to it.
 */
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string tmpl = (fs::temp_directory_path() / "tarvo-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so tmpl then holds the real name.
    if (!mkdtemp(tmpl.data())) std::abort();
    path = tmpl;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code form reports failure without throwing, which a destructor must not do.
    fs::remove_all(path, ec);
}

std::string TempFolder::write(const std::string &name, const std::string &bytes) const {
    fs::path p = path / name;
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of this statement, so the file is flushed before its
    // path is returned.
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
}

std::string TempFolder::read(const std::string &name) const {
    std::ifstream in(path / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> TempFolder::files() const {
    std::vector<std::string> names;
    // Iteration order is unspecified, hence the sort; subfolders are listed but not entered.
    for (const auto &e : fs::directory_iterator(path)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
