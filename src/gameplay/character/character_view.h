// The looks of the planets and spaceships in the rolling modes.
#pragma once

class Character;
class Node;
struct PlanetInfo;

/// On a new node under the parent, laid out as `Character` describes. The rush mode's form is larger.
Character& buildCharacter(Node& parent, const PlanetInfo& planet, bool isRush);
