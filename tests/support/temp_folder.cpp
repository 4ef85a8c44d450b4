/*
 * Makes a uniquely named folder in the system's temporary directory, and removes it without
 * throwing if removal fails.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <stdexcept>

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "zumbrel-test-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("Can't make " + name);
    path_ = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
