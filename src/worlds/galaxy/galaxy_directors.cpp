/*
 * Chooses how strongly the world bends as the run proceeds. Restarts, stars and new laps each map
 * to a curve level, and `updateCurveParams` turns that level into random bends for the
 * `CurveController`. Other handling of laps and game codes stays with `PackDirector`.
 */
#include "worlds/galaxy/galaxy_directors.h"

#include "engine/scene/rng.h"
#include "worlds/scenery/curve_controller.h"

void Theme1Director::OnEvent(EnterNewLapEvent event) {
    // The levels continue from the stars: one and two stars give 2 and 3, and a lap numbered 2
    // gives 4.
    if (!isZigZag()) updateCurveParams(event.lapNumber + 2, false);
    PackDirector::OnEvent(event);
}

void Theme1Director::OnEvent(int code) {
    PackDirector::OnEvent(code);
    if (code == GameEvent::RESTART_GAME) updateCurveParams(1, true);
    if (code == GameEvent::GAME_ENDED) CurveController::stopUpdating();
}

void Theme1Director::OnEvent(UpdateStarCount event) {
    if (event.stars >= 1 && event.stars <= 2 && !isZigZag()) updateCurveParams(event.stars + 1, false);
}

void Theme1Director::updateCurveParams(int curveLevel, bool immediately) {
    if (!curveController) return;
    const float progress = curveProgress(curveLevel);
    // Rises quickly at first and flattens towards 40: a progress of 0.5 already gives 40 * 0.5 *
    // 1.5 = 30. The sideways bend is then 15 to 30 and the vertical one at most 12, each with a
    // random sign.
    const float limit = 40 * progress * (2 - progress);
    float upDownSize = rng::range(0.0f, 0.4f) * limit;
    float leftRightSize = rng::range(0.5f, 1.0f) * limit;
    leftRightSize *= float(rng::sign());
    upDownSize *= float(rng::sign());
    if (immediately) {
        curveController->updateTheCurveParamsImmediately(upDownSize, leftRightSize);
    } else {
        curveController->updateTheCurveParams(upDownSize, leftRightSize, curveLevel);
    }
}
