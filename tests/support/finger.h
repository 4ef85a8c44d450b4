// Finds things on the interface as a player sees it, and works them through the real input path.
// A path names a node, after any of its ancestors: "ButtonPlay" or "paper_comet_e/ButtonPlay".
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/math.h"

struct VisibleNode {
    std::string name;
    std::string text;  // its own, or for something pressable the first within it
    Rect rect;         // screen pixels, y up
    bool pressable = false;
};

/// In drawing order. What is covered is listed too, but is not pressable.
std::vector<VisibleNode> visibleInterface();
/// Whether a visible node has that name, or a text that holds those words.
bool shows(std::string_view nameOrWords);

/// A screen point at which a press reaches the first such node that is neither hidden nor covered. Lists are scrolled
/// if that is what it takes.
std::optional<Vec2> reach(std::string_view path);

class Finger {
public:
    /// Runs the frames of a `Stage`.
    Finger();
    explicit Finger(std::function<void()> runFrame) : runFrame_(std::move(runFrame)) {}

    /// Returns false, having pressed nothing, when the node cannot be reached.
    [[nodiscard]] bool tap(std::string_view path, double holdSeconds = 0) const;
    void tap(Vec2 point, double holdSeconds = 0) const { drag(point, point, holdSeconds); }
    void drag(Vec2 from, Vec2 to, double seconds) const;

private:
    std::function<void()> runFrame_;
};

/// For a `Stage`. Fails the test when the node cannot be reached.
void tap(std::string_view path, double holdSeconds = 0);
