#pragma once
// The battle place's effect objects of the main scene: the hit effects with their particle
// pools and the world canvas with its damage numbers, handed to the world's slots so the drawn
// fighters show hits, numbers and rebirths.
namespace solvane {

class World;

// Builds the objects under the world's object and fills `hitEffect` and `canvas`.
void BuildWorldEffects(World& world);

}  // namespace solvane
