/*
 * Takes stock of what the canvases show, turns a name or path into a screen point that a press can
 * reach, and plays taps and drags as input reports. reach first tries the nodes as they lie and
 * only then scrolls lists. Finger runs a frame after each report, so that the game sees press,
 * moves and release one by one. The rectangles describe one moment, so they are gathered again
 * after a list is moved.
 */
#include "support/finger.h"

#include <gtest/gtest.h>

#include <ranges>

#include "engine/io/input.h"
#include "engine/ui/build.h"
#include "support/pacing.h"
#include "support/stage.h"

namespace {

struct Seen {
    Node* node;
    Rect rect;
};

std::vector<Seen> everythingSeen() {
    std::vector<Seen> seen;
    for (Canvas* canvas : Canvas::all()) {
        canvas->forEachVisible([&](Box& box, const Rect& rect) { seen.push_back({&box.node(), rect}); });
    }
    return seen;
}

// The middle comes first; the other points get past a child button or a popup that lies there.
template <class Accept>
std::optional<Vec2> pointIn(const Rect& rect, Accept accept) {
    // At most sixteen points are tried. For a rectangle from (100, 200) of size 200 x 100 the
    // first is (200, 250) and the next (160, 250).
    for (const float y : {0.5f, 0.15f, 0.85f, 0.03f}) {
        for (const float x : {0.5f, 0.3f, 0.7f, 0.04f}) {
            if (const Vec2 point = rect.min + rect.size() * Vec2(x, y); accept(point)) return point;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> pressPoint(const Seen& seen) {
    // Only a node with a handler of its own qualifies, and the press has to land on it rather than
    // on a child.
    if (!seen.node->get<PointerHandler>()) return std::nullopt;
    return pointIn(seen.rect, [&](Vec2 point) { return ui::pressTargetAt(point) == seen.node; });
}

std::optional<Vec2> uncoveredPoint(const Node& node, const std::vector<Seen>& everything) {
    const auto seen = std::ranges::find(everything, &node, &Seen::node);
    if (seen == everything.end()) return std::nullopt;
    if (const auto point = pressPoint(*seen)) return point;
    // For a node that takes no press itself, a point will do if the box there is the node,
    // something within it or something around it. A label on a button is thus reached through the
    // button.
    return pointIn(seen->rect, [&](Vec2 point) {
        const Box* hit = ui::boxAt(point);
        return !hit || hit->node().isWithin(node) || node.isWithin(hit->node());
    });
}

bool matches(const Node& node, std::string_view path) {
    const size_t slash = path.rfind('/');
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    if (node.name() != path.substr(slash + 1)) return false;
    if (slash == path.npos) return true;
    // The ancestor need not be the direct parent. The search goes on upwards after a mismatch,
    // since a nearer node of the right name may lack the rest of the path above it.
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (matches(*above, path.substr(0, slash))) return true;
    }
    return false;
}

void collect(Node& node, std::string_view path, std::vector<Node*>& found) {
    // An inactive node hides its whole subtree from the search.
    if (!node.isActive()) return;
    if (matches(node, path)) found.push_back(&node);
    for (Node* child : node.children()) collect(*child, path, found);
}

std::vector<ScrollView*> listsAround(const Node& node) {
    std::vector<ScrollView*> lists;
    // The innermost list comes first.
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (auto* list = above->get<ScrollView>()) lists.push_back(list);
    }
    return lists;
}

// Leaves the lists as they were if scrolling does not help.
std::optional<Vec2> scrollIntoReach(Node& node) {
    const std::vector<ScrollView*> lists = listsAround(node);
    if (lists.empty()) return std::nullopt;
    std::vector<float> offsets;
    for (ScrollView* list : lists) {
        offsets.push_back(list->offset());
        list->reveal(node);
    }
    // The scrolling has moved the rectangles, so they are gathered anew.
    const auto point = uncoveredPoint(node, everythingSeen());
    for (size_t i = 0; !point && i < lists.size(); ++i) lists[i]->setOffset(offsets[i]);
    return point;
}

std::string textOf(const Node& node) {
    auto* label = node.get<Label>();
    // A fully transparent label counts as having no text.
    return label && label->alpha() > 0 ? label->text() : "";
}

}  // namespace

std::vector<VisibleNode> visibleInterface() {
    const std::vector<Seen> seen = everythingSeen();
    std::vector<VisibleNode> nodes;
    for (auto entry = seen.begin(); entry != seen.end(); ++entry) {
        const Node& node = *entry->node;
        bool pressable = false;
        forEachEnabled<PointerHandler>(node, [&](PointerHandler& handler) { pressable |= handler.isPressable(); });
        std::string text = textOf(node);
        // A control without text of its own borrows the first text within it. The scan runs
        // forward from its own entry, so it relies on the contents being visited after the
        // control.
        for (auto inner = entry; node.get<Control>() && text.empty() && inner != seen.end(); ++inner) {
            if (inner->node->isWithin(node)) text = textOf(*inner->node);
        }
        // An enabled handler is not enough: some point of the node must also be free to press.
        nodes.push_back({node.name(), text, entry->rect, pressable && pressPoint(*entry)});
    }
    return nodes;
}

bool shows(std::string_view nameOrWords) {
    return std::ranges::any_of(everythingSeen(), [&](const Seen& seen) {
        return seen.node->name() == nameOrWords || textOf(*seen.node).find(nameOrWords) != std::string::npos;
    });
}

std::optional<Vec2> reach(std::string_view path) {
    std::vector<Node*> candidates;
    // Canvases are searched from last to first, so a match on a later canvas wins over one on an
    // earlier canvas.
    for (Canvas* canvas : Canvas::all() | std::views::reverse) collect(canvas->node(), path, candidates);
    const std::vector<Seen> seen = everythingSeen();
    for (Node* node : candidates) {
        if (const auto point = uncoveredPoint(*node, seen)) {
            for (ScrollView* list : listsAround(*node)) list->setOffset(list->offset());  // holds it still
            // Setting the offsets may have shifted the node, so its point is looked up again; the
            // earlier one serves if that fails.
            return uncoveredPoint(*node, everythingSeen()).value_or(*point);
        }
    }
    // Scrolling is the last resort, so no list moves while some candidate can be reached as it is.
    for (Node* node : candidates) {
        if (const auto point = scrollIntoReach(*node)) return point;
    }
    return std::nullopt;
}

Finger::Finger() : runFrame_([] { Stage::runFrames(); }) {}

bool Finger::tap(std::string_view path, double holdSeconds) const {
    const auto point = reach(path);
    if (point) tap(*point, holdSeconds);
    return point.has_value();
}

void Finger::drag(Vec2 from, Vec2 to, double seconds) const {
    if (input::pointer().isDown) {  // there is one pointer, and the bot is dragging it
        input::reportRelease(input::pointer().position);
        // The release gets a frame to itself, before the new press is reported.
        runFrame_();
    }
    input::reportPress(from);
    runFrame_();
    // A drag makes at least one move, so that it arrives before the release, while a tap may have
    // none. Over 4 frames from x = 100 to 200 the moves go to 125, 150, 175 and 200.
    const int frames = std::max(framesIn(seconds), from == to ? 0 : 1);
    for (int frame = 1; frame <= frames; ++frame) {
        input::reportMove(from + (to - from) * (float(frame) / float(frames)));
        runFrame_();
    }
    input::reportRelease(to);
    runFrame_();
}

void tap(std::string_view path, double holdSeconds) {
    // A failure is recorded but does not stop the test.
    EXPECT_TRUE(Finger().tap(path, holdSeconds)) << path << " is hidden or covered";
}
