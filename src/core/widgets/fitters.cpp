/*
 * Each component reads the current size of its parent or camera in lateUpdate and adapts its node
 * to it.
 */
#include "core/widgets/fitters.h"

void ImageFitter::lateUpdate() {
    auto* image = node().get<Image>();
    if (!image) return;
    const Vec2 native = imageHeight > 0 ? Vec2(imageWidth, imageHeight) : image->picture().size();
    if (native.x <= 0 || native.y <= 0) return;
    const Vec2 ratio = Box::of(*node().parent()).rect().size() / native;
    // The larger ratio covers both sides: 100 x 50 in a parent of 200 x 200 has ratios 2 and 4 and
    // becomes 400 x 200.
    const Vec2 covering = native * std::max(ratio.x, ratio.y);
    if (covering != image->box().layout().size) image->size(covering.x, covering.y);
}

void SpriteFitter::lateUpdate() {
    if (refCamera && spriteRenderer) spriteRenderer->setSize(refCamera->viewSize());
}

void AnchorByWidth::lateUpdate() {
    if (!targetCamera || !targetCamera->orthographic) return;
    const float width = targetCamera->viewSize().x;
    // Stores the new width and compares the old one, so a change to the offset or direction alone
    // waits for the next change of width.
    if (width == std::exchange(anchoredToWidth_, width)) return;
    const float fromCentre = width / 2 - anchorOffset;
    node().setLocalX(anchorDirection == AnchorDirection::Left ? -fromCentre : fromCentre);
}
