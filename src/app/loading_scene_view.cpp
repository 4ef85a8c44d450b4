/*
 * Builds the title screen from code: a backdrop, a moving title and a footer with animated bars
 * above the loading text. The backdrop hangs on the canvas and the rest on a content box, so the
 * fade-in touches only the content. The component that times the departure is added to the canvas
 * last.
 */
#include "app/loading_scene.h"
#include "core/style.h"
#include "engine/tween/tween.h"

namespace {

void addTitle(Node& parent) {
    Image& title = style::image(parent, "Title", "ui/title").at(Anchor::Center, {0, 120});
    tween::scale(title.node().setScale(0.85f), 1, 0.6f).ease(Ease::OutBack);
    tween::moveLocalY(title, 136, 1.4f).ease(Ease::InOutSine).loops(Tween::FOREVER, Loop::Yoyo);
}

// A wave that runs through a row of level-meter bars.
void addBeatBars(Node& parent) {
    constexpr int BARS = 7;
    Box& row = style::row(parent, "BeatBars", 12).size(FIT, 64);
    for (int i = 0; i < BARS; ++i) {
        // The share runs from 0 at the first bar through 0.5 at the fourth to 1 at the last.
        // Without the cast, integer division would make it 0 for all but the last.
        const Color color = mix(style::MINT, style::ROSE, float(i) / (BARS - 1));
        Node& bar = style::shape(row, "Bar", color, ROUND).size(12, 64);
        bar.setScale({1, 0.25f, 1});
        // Each bar starts 0.08 s after its neighbour, the last at 0.48 s, when the first has
        // finished its 0.35 s climb and is shrinking again.
        tween::scaleY(bar, 1, 0.35f).delay(0.08f * float(i)).ease(Ease::InOutSine).loops(Tween::FOREVER, Loop::Yoyo);
    }
}

}  // namespace

LoadingScene& buildLoadingScene(Node& parent) {
    Node& canvas = style::canvas(parent, "LoadingScene", style::ORDER_SCENE).node();
    style::backdrop(canvas);
    Box& content = style::box(canvas, "Content");
    addTitle(content);
    Box& footer = style::column(content, "Footer", style::MARGIN).at(Anchor::Bottom, {0, 160});
    addBeatBars(footer);
    style::label(footer, "TextLoading", tr("loading"), style::FONT_BODY, style::QUIET);

    CanvasGroup& group = CanvasGroup::of(content);
    group.setAlpha(0);
    tween::fade(group, 1, 0.4f);
    return canvas.add<LoadingScene>();
}
