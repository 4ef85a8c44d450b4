/*
 * Builds the ball's skin: the character model under a rolling node and, if the setting allows, a
 * spark trail with smoke. Both effects start from the same wake settings and then override their
 * own. They do not play on being enabled, so the trail waits for the skin to start it.
 */
#include "core/game_setting.h"
#include "engine/scene/node.h"
#include "gameplay/character/character_model.h"
#include "gameplay/effects/bursts.h"
#include "gameplay/hop/ball.h"
#include "gameplay/hop/ball_hop.h"
#include "gameplay/hop/platform_hop_view.h"
#include "state/planet_helper.h"

namespace {

ParticleSettings wake(std::string_view picture, const CharacterLook& look) {
    return {.picture = Picture::load(picture),
            .sortingOrder = HOP_BALL_ORDER - 2,
            .playOnEnable = false,
            .maxParticles = 64,
            .space = ParticleSpace::World,
            .shape = EmitterShape::Sphere,
            .startColor = look.color,
            .otherStartColor = look.accent,
            .sizeOverLife = {{0, 1}, {1, 0.2f}},
            .colorOverLife = Gradient::fadeOut()};
}

void addTrail(BallHop& skin, const CharacterLook& look) {
    ParticleSettings sparks = wake("fx/spark", look);
    sparks.radius = 0.7f;
    sparks.lifetime = {0.25f, 0.4f};
    sparks.speed = {0.5f, 2};
    sparks.size = {0.5f, 1};
    skin.trailFx = &addParticles(skin.node(), "Trail", sparks);

    // Radius and lifetime are left out here, because updateTrailFx sets them with the progress.
    ParticleSettings smoke = wake("fx/glow", look);
    smoke.rateOverDistance = 3;
    smoke.maxParticles = 96;
    smoke.size = {1.5f, 1.9f};
    smoke.colorOverLife = Gradient::fadeOut(Color::white().withAlpha(0.55f));
    // Hung under the trail's node, so that switching that node off hides the smoke as well.
    skin.smokeFx = &addParticles(skin.trailFx->node(), "Smoke", smoke);
}

}  // namespace

BallHop& buildBallHop(Node& parent, const PlanetInfo& planet) {
    auto& skin = parent.addChild("BallHop").add<BallHop>();
    const CharacterLook look = lookOf(planet);
    skin.canRoll = planet.canRoll;
    skin.groupRolling = &skin.node().addChild("Body").addChild("Rolling");
    // Shifting by the difference keeps the parts' order among themselves: one at CHARACTER_ORDER +
    // 1 ends at HOP_BALL_ORDER + 1.
    buildCharacterModel(*skin.groupRolling, look, Ball::RADIUS).forEach<Renderer>([](Renderer& part) {
        part.sortingOrder += HOP_BALL_ORDER - CHARACTER_ORDER;
    });
    if (GameSetting::trailFx()) addTrail(skin, look);
    return skin;
}
