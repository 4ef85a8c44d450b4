// The real backend of tools/backend, on a port and a database of its own. It ends with the test, however that ends.
//
//     Backend backend;
//     game.config = backend.config();
//     backend.order("seed", {{"count", 20}});
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "support/process.h"

class Backend {
public:
    using Json = nlohmann::json;

    Backend();
    ~Backend();

    const Json& config() const { return config_; }
    const std::filesystem::path& configFile() const { return configFile_; }

    /// The orders are listed in docs/backend.md. One that fails throws.
    Json order(const std::string& name, const Json& details = Json::object()) const;
    /// "refuse", "stall", "error", "portal" or "hollow", until "none".
    void setFault(const std::string& name) const { order("fault", {{"name", name}}); }

private:
    Process process_;
    std::filesystem::path configFile_;
    Json config_;
};
