/*
 * Builds the nodes of an interface: a call adds a child to the parent, puts its component there
 * and returns it, so that the caller can chain settings. Apart from the canvas, the pieces start
 * from box(), so a Box is on the node before a Shape, Image, Label or ScrollView joins it.
 */
#include "engine/ui/build.h"

namespace ui {

Canvas& canvas(Node& parent, std::string name, int order) {
    return parent.addChild(std::move(name)).add<Canvas>(order);
}

Box& box(Node& parent, std::string name) {
    return parent.addChild(std::move(name)).add<Box>();
}

Box& row(Node& parent, std::string name, float gap) {
    return box(parent, std::move(name)).height(FIT).row(gap);
}

Box& column(Node& parent, std::string name, float gap) {
    return box(parent, std::move(name)).height(FIT).column(gap);
}

Box& grid(Node& parent, std::string name, int columns, float gap) {
    return box(parent, std::move(name)).height(FIT).grid(columns, gap);
}

Box& spacer(Node& parent, float length) {
    // One length serves both axes, so the same spacer works in a row and in a column.
    return box(parent, "Spacer").size(length);
}

Shape& shape(Node& parent, std::string name, const Paint& fill, float radius) {
    return box(parent, std::move(name)).node().add<Shape>(fill, radius);
}

Image& image(Node& parent, std::string name, std::string_view picture) {
    return box(parent, std::move(name))
        .size(FIT)
        .node()
        .add<Image>(picture.empty() ? Picture() : Picture::load(picture));
}

Label& label(Node& parent, std::string name, Text text, float fontSize, Color color) {
    return box(parent, std::move(name)).size(FIT).node().add<Label>(std::move(text), fontSize, color);
}

ScrollView& scrollView(Node& parent, std::string name, ScrollView::Axis axis) {
    return box(parent, std::move(name)).node().add<ScrollView>(axis);
}

}  // namespace ui
