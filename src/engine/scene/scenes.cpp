/*
 * Holds the scene's root, the persistent root and at most one request. `load` only records a name,
 * and a later one replaces it; `finishLoading` then destroys the old root and builds the new
 * scene, so the code that asked can finish in its own scene.
 */
#include "engine/scene/scenes.h"

#include <map>
#include <optional>

#include "engine/io/log.h"
#include "engine/scene/node.h"

namespace scenes {
namespace {

std::map<std::string, Template> table;
std::optional<std::string> requested;
std::string current;
Node* sceneRoot = nullptr;
Node* persistentRoot = nullptr;

void destroyRoot(Node*& node) {
    if (node) node->destroy();
    node = nullptr;
    routines::freeEnded();
    Lifecycle::freeDestroyed();
}

}  // namespace

void define(std::string name, Template build) {
    table[std::move(name)] = std::move(build);
}

bool isDefined(const std::string& name) {
    return table.contains(name);
}

void load(const std::string& name) {
    if (isDefined(name)) {
        requested = name;
    } else {
        Log::error("There is no scene named \"{}\"", name);
    }
}

const std::string& currentName() {
    return current;
}

Node& root() {
    if (!sceneRoot) sceneRoot = new Node("Scene");
    return *sceneRoot;
}

Node& persistent() {
    if (!persistentRoot) persistentRoot = new Node("Persistent");
    return *persistentRoot;
}

bool finishLoading() {
    if (!requested) return false;
    // The request is cleared before the template runs, so a `load` called while building is kept
    // for the next `finishLoading`.
    const std::string name = *std::exchange(requested, std::nullopt);
    destroyRoot(sceneRoot);
    current = name;
    instantiate(table.at(name), root());
    return true;
}

void destroyAll() {
    requested.reset();
    destroyRoot(sceneRoot);
    destroyRoot(persistentRoot);
    current.clear();
}

}  // namespace scenes
