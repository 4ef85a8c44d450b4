/*
 * Puts a character together for the rolling modes: a node on the ground, a body in it, and a
 * rolling group one radius up that holds the model. The trail is attached at once, while shadow,
 * explosion and jump effect are left as functions to be called later.
 */
#include "gameplay/character/character_view.h"

#include "engine/render/particle_system.h"
#include "gameplay/character/character.h"
#include "gameplay/character/character_effects.h"
#include "state/planet_helper.h"

Character& buildCharacter(Node& parent, const PlanetInfo& planet, bool isRush) {
    const CharacterLook look = lookOf(planet);
    const float radius = isRush ? Character::RUSH_RADIUS : Character::RADIUS;
    const bool isShip = look.form == CharacterForm::Ship;
    // In the rush mode a ship shrinks to 0.6 * 0.25 = 0.15, but still flies at the full radius's
    // height.
    const float size = isShip && isRush ? 0.6f * radius : radius;  // its wings must clear the obstacles

    auto& character = parent.addChild(planet.filePrefab).add<Character>();
    Node& body = character.node().addChild("Body");
    Node& groupRolling = body.addChild("GroupRolling").setLocalY(radius);
    buildCharacterModel(groupRolling, look, size);
    // A planet's rolling group spins, so its trail gets a still node at the same centre; a ship's
    // trail banks with it.
    character.trailFx =
        &buildCharacterTrail(isShip ? groupRolling : body.addChild("Centre").setLocalY(radius), look, size);

    // Captured by value, as these functions outlive the locals.
    character.prefabShadow = [=](Node& under) -> Node& { return buildCharacterShadow(under, look, size); };
    character.prefabDieFx = [=](Node& under) -> Node& { return buildCharacterDieFx(under, look, size); };
    // Never larger than on the other tracks: the rush mode's camera is close behind.
    character.prefabJumpFx = [=](Node& under) -> ParticleSystem& {
        return buildCharacterJumpFx(under, look, Character::RADIUS);
    };
    return character;
}
