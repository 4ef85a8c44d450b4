// The plain pieces of an interface, each on a new child node. See layout.h for the chained calls that place them.
#pragma once

#include <string>

#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace ui {

Canvas& canvas(Node& parent, std::string name, int order = 0);

/// FILL x FILL. Its children lie over one another, centred.
Box& box(Node& parent, std::string name);
/// FILL x FIT, all three.
Box& row(Node& parent, std::string name, float gap = 16);
Box& column(Node& parent, std::string name, float gap = 16);
Box& grid(Node& parent, std::string name, int columns, float gap = 16);
/// Takes the spare room of a row or a column, or a fixed length of it.
Box& spacer(Node& parent, float length = FILL);

/// FILL x FILL.
Shape& shape(Node& parent, std::string name, const Paint& fill, float radius = 0);
/// FIT x FIT. The picture is a resource such as "icons/gem"; an empty name leaves it to be set later.
Image& image(Node& parent, std::string name, std::string_view picture = {});
/// FIT x FIT.
Label& label(Node& parent, std::string name, Text text, float fontSize = 28, Color color = Color::white());
/// FILL x FILL.
ScrollView& scrollView(Node& parent, std::string name, ScrollView::Axis axis = ScrollView::Axis::Vertical);

}  // namespace ui
