#pragma once
// The battle place's effect objects of the main scene: the hit effects with their particle
// pools and projectile pictures (arrows, spells, bombs, catapult rocks), the first skill's
// fireball, the coin bursts and the world canvas with its damage numbers, handed to the world's
// slots so the drawn lane shows hits, flights, numbers and rebirths.
namespace solvane {

class World;

// Builds the objects under the world's object and fills `hitEffect`, `skillFireVfx`,
// `coinEffect` and `canvas`.
void BuildWorldEffects(World& world);

}  // namespace solvane
