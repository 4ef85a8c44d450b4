/*
 * Floats short texts upwards from pooled items. The end of the fade-in starts the fade-out, whose
 * end gives the item back to the pool, so counts in quick succession each have their own item.
 */
#include "gameplay/hud/flying_counter.h"

#include "engine/tween/tween.h"
#include "gameplay/hud/hud_style.h"

void IconTextFader::fadeIn(float time, float delay, std::function<void()> onComplete) {
    tween::fade(group, 1, time).delay(delay).onComplete(std::move(onComplete));
}

void IconTextFader::fadeOut(float time, float delay, std::function<void()> onComplete) {
    tween::fade(group, 0, time).delay(delay).onComplete(std::move(onComplete));
}

void IconTextFader::setAlpha(float alpha) {
    group->setAlpha(alpha);
}

void FlyingCounter::onCreate() {
    pool_.fill(node(), itemTemplate, initCount);
}

void FlyingCounter::count(Text text) {
    IconTextFader& item = pool_.take();
    item.text->setText(std::move(text));
    item.setAlpha(0);
    // The multiplier stretches all phases alike. At 2, the rise takes 0.4 seconds, the fade-in
    // 0.2, the wait 0.6 and the fade-out 0.4, so the item is back after 1.2.
    tween::moveLocalY(item.node().setLocalY(0), flyingOffset * hud::UNIT, multiplier * 0.2f);
    item.fadeIn(multiplier * 0.1f, 0, [this, &item] {
        item.fadeOut(multiplier * 0.2f, multiplier * 0.3f, [this, &item] { pool_.give(item); });
    });
}
