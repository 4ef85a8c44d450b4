/*
 * Watches a label's text and, at the end of a frame in which it changed, measures it at its
 * smallest size. Text that is still too wide is put under a clipping node once, then moved between
 * two ends by tweens that restart each other.
 */
#include "core/widgets/magic_align.h"

#include "engine/tween/tween.h"

void MagicAlign::onCreate() {
    if (!textRef) textRef = node().get<Label>();
    fullSize_ = textRef->fontSize();
    smallestSize_ = textRef->minFontSize();
}

void MagicAlign::lateUpdate() {
    // lastString_ changes only inside the routine, so a text set while the label is inactive is
    // picked up once it is active.
    if (textRef->text() != lastString_) applyAlignment();
}

void MagicAlign::applyAlignment() {
    if (!alignCorotine_.isRunning() && textRef->node().isActive()) alignCorotine_ = startRoutine(alignTheText());
}

Routine MagicAlign::alignTheText() {
    co_await endOfFrame();
    if (textRef->text() == lastString_) co_return;
    lastString_ = textRef->text();

    Node& text = textRef->node();
    const bool masked = text.parent()->name() == maskContainer;
    tween::kill(text);
    if (masked) text.setLocalPosition(Vec3(0));
    textRef->fontSize(fullSize_).box().editLayout().overflows = false;

    const float room = textRef->box().rect().width();
    // A width of 300 at size 30, with a smallest size of 20 and room for 150, leaves 50 over: the
    // text runs between x = 25 and x = -25.
    const float excess = textRef->naturalWidth() * smallestSize_ / fullSize_ - room;
    if (excess <= 0) co_return;
    if (!masked) moveIntoMask();
    textRef->fontSize(smallestSize_).box().editLayout().overflows = true;
    text.setLocalX(excess / 2);
    applyRunning(-excess / 2);
}

// The mask takes over the label's place in the layout.
void MagicAlign::moveIntoMask() {
    Node& text = textRef->node();
    Node& mask = text.parent()->addChild(maskContainer).setLocalPosition(text.localPosition());
    mask.setSiblingIndex(text.siblingIndex());
    Box::of(mask).editLayout() = std::exchange(textRef->box().editLayout(), {});
    Box::of(mask).clip();
    text.setParent(mask);
    textRef->size(FIT).at(Anchor::Center);
}

void MagicAlign::applyRunning(float toX) {
    tween::moveLocalX(textRef->node(), toX, speed)
        .speedBased()
        .ease(Ease::Linear)
        .delay(1)
        .onComplete([self = Ref(*this), toX] {
            if (self) self->applyRunning(-toX);
        });
}
