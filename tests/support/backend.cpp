/*
 * Starts the backend as a child process and steers it over HTTP. The process prints the path of
 * its configuration file as its first line, and the control address read from that file is where
 * order posts its JSON.
 */
#include "support/backend.h"

#include <httplib.h>

#include <fstream>
#include <stdexcept>

// A death signal that it can catch lets it delete its database, too.
Backend::Backend()
    : process_({"setpriv", "--pdeathsig=TERM", BACKEND_FOLDER "/start", "--attached", "--store",
                builtProgram("share/zumbrel/store")}) {
    const std::optional<std::string> line = process_.readLine();
    if (!line) throw std::runtime_error("The backend did not start");
    configFile_ = *line;
    config_ = Json::parse(std::ifstream(configFile_));
}

Backend::~Backend() {
    process_.finish();
}

Backend::Json Backend::order(const std::string& name, const Json& details) const {
    const std::string url = config_["backend"]["controlUrl"];
    const size_t path = url.find("/control");
    httplib::Client client(url.substr(0, path));
    client.set_read_timeout(std::chrono::minutes(5));
    const httplib::Result answer = client.Post(url.substr(path) + "/" + name, details.dump(), "application/json");
    // An answer that never came has no body to quote, so the message then ends after the colon.
    if (!answer || answer->status != 200) throw std::runtime_error(name + " failed: " + (answer ? answer->body : ""));
    return Json::parse(answer->body);
}
