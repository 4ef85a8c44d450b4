/*
 * Builds the nodes of the global canvas and hands them to its component, which shows and hides
 * them later. Popups and the busy indicator share one canvas, and the scene fade has another.
 */
#include "core/style.h"
#include "ui/popups/back_press_handler.h"
#include "ui/popups/canvas_global.h"

CanvasGlobal& buildCanvasGlobal(Node& parent) {
    Node& root = parent.addChild("CanvasGlobal");
    auto& global = root.add<CanvasGlobal>();
    root.add<BackPressHandler>();
    global.canvasExpand = &style::canvas(root, "CanvasExpand", style::ORDER_POPUPS).node();

    // Hidden at first, since `isBusy` reads whether this node is active.
    Shape& indicator = style::shape(*global.canvasExpand, "Indicator", style::NIGHT.withAlpha(0.92f)).solid().hidden();
    indicator.column(32).align(Anchor::Center).padding(64);
    style::fadeStates(indicator).unscaled = true;
    style::spinner(indicator, 96);
    global.indicator = &indicator.node();
    global.textIndicator = &style::paragraph(indicator, "TextIndicator", {});

    // On a canvas of its own, so that it still fades while a run hides the popups.
    Canvas& transition = style::canvas(root, "SceneTransition", style::ORDER_TRANSITION).hidden();
    // The cover stays solid; the fading is done by the alpha of the group around it.
    style::shape(transition, "Cover", style::NIGHT).solid();
    global.groupSceneTransition = &CanvasGroup::of(transition);
    return global;
}
