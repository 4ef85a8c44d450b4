// The scene being shown, the table of those that can be loaded, and what outlives them.
#pragma once

#include <functional>
#include <string>

class Node;

namespace scenes {

/// Builds a scene under its root. The name and the root are already current when it runs.
using Template = std::function<void(Node& root)>;

void define(std::string name, Template build);
bool isDefined(const std::string& name);

/// Replaces the current scene at the end of this frame. An unknown name is logged and changes nothing.
void load(const std::string& name);

const std::string& currentName();
Node& root();
/// The parent of nodes that survive scene changes.
Node& persistent();

/// Carries out the last `load`, if there was one. The loop's to call.
bool finishLoading();
/// Destroys every node, the persistent ones too.
void destroyAll();

}  // namespace scenes
