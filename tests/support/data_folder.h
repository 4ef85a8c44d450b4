// A fresh data folder for one test, open as the game's own and removed afterwards.
#pragma once

#include <cstdlib>
#include <stdexcept>

#include "engine/io/files.h"

class DataFolder {
public:
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zumbrel-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
        path_ = pattern;
        files::openDataFolder(path_);
    }
    DataFolder(const DataFolder&) = delete;
    ~DataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const files::Path& path() const { return path_; }
    files::Path operator/(const files::Path& name) const { return path_ / name; }

private:
    files::Path path_;
};
