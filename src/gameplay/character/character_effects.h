// What goes with a character, in its own colours and for a body of the given radius. Each is built on a new node.
#pragma once

#include "gameplay/character/character_model.h"

class ParticleSystem;
class TrailFx;

/// Hidden at first. The parent is the body's centre and must not spin; a ship's may bank.
TrailFx& buildCharacterTrail(Node& parent, const CharacterLook& look, float radius);
/// Lies on the ground at the parent.
Node& buildCharacterShadow(Node& parent, const CharacterLook& look, float radius);
/// A ripple on the ground, for each time that it is played.
ParticleSystem& buildCharacterJumpFx(Node& parent, const CharacterLook& look, float radius);
/// An explosion one radius above its node. It plays by itself, for 1.5 s.
Node& buildCharacterDieFx(Node& parent, const CharacterLook& look, float radius);
